// Test support: the headless runner torvu-batch run as a user runs it, in
// the current folder, and copies of the example cases.
#pragma once

#include <string>

// Runs torvu-batch with the given argument text; its standard output goes
// to "runner.out", its standard error to "runner.err". The exit status as
// the shell sees it (0..255), or -1 when it did not end normally.
int runBatch(const std::string &arguments = "");

// The integer right after the first (last: the last) place of `lead` in
// text; -1 when lead is not there or no integer follows it.
int integerAfter(const std::string &text, const std::string &lead, bool last = false);

// Copies examples/<name> into the current folder and appends extra data sets
// to its "control".
void copyExample(const std::string &name, const std::string &extra = "");
