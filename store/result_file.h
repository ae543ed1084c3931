// The result file "result": the flow field of every cell, written by
// sprintflow and read back by readres so that a computation can go on from it.
#pragma once

// Writes "koosurf" and "spillmid" in transient modes, then "result" or, when
// FlagInterpolVal is not 0, "interres"; clears gFlagWriteR.
void sprintflow();

// Reads "result" into the flow fields, derives diff and bedshear, sets
// FlagInitialized; clears gFlagRead. Ends the process when "result" is missing
// (-3) or was written for another grid (-7).
void readres();
