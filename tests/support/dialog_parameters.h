// Test support for the parameter and editor dialogs: every parameter a
// dialog may write, held as bytes so that "unchanged" means bit for bit,
// and a store filled with values that the dialogs' formats round or cut.
#pragma once

#include <map>
#include <string>
#include <vector>

using ParameterBytes = std::map<std::string, std::string>;

// The bytes of every parameter the dialogs write, by name.
ParameterBytes dialogParameters();

// The names whose bytes differ between two snapshots.
std::vector<std::string> changedParameters(const ParameterBytes &before, const ParameterBytes &after);

// A 20 by 10 by 6 grid with 2 sediment sizes and parameters whose shown
// texts do not read back as the values: TimeStep 1e-20 ("%8.3lf" shows
// 0.000), conv_morph 1e-6 ("%lf" shows 0.000001, whose first 7 characters
// read 0), relaxation 0.8 (0.800000011920929 through single precision),
// Manning's M 50.04 ("%4.1f" shows 50.0), a node level of 100.123456789
// ("%9.4lf" 100.1235), switches of other values than 0 and 1, and two
// attractions.
void fillDialogParameters();
