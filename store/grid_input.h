// Grid input: the grid step of the control-file reader and the grid exchange files.
#pragma once

// Reads "koordina" (and "koomin", the levels, zones and doubling) into the
// grid arrays; the last step of kread.
void readGridFiles();

// Reads "koosurf" and "xcyc" when present.
void ReadXCYC();
