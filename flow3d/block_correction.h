// Additive block correction of the current equation.
#pragma once

// Adds to `f` one correction per plane of cells so that the summed equations
// of every plane hold, for the three families of planes in turn (each family
// from the field corrected by the one before). Changes only f, pt and qt.
void BlockCorrection();
