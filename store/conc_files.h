// Concentration files: the suspended-sediment state ("conres", with the bed
// grain fractions in "fracres") and its restart copy "conres.pre".
#pragma once

// Writes "conres" and then "fracres". 0 on success; 1 when a file cannot be
// created (the status line names it).
int writeConRes();

// Reads "conres.pre" into conc. 0 when read; 1 when it does not exist; 2 when
// it does not fit the model (a record with another number of sizes, a cell
// outside the grid, or text that is not a number): then nothing is changed.
int readConRes();
