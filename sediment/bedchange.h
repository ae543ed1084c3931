// Moving the bed and the grid by the bed-level changes of the columns.
#pragma once

// Shares bedlevchange[0] of every column among its four corner nodes (area
// weighted, erosion kept above the non-erodible level Surfaces[3]), moves the
// bed levels and re-spaces the node columns, flattens slopes steeper than
// AngleAvalanche (IterAvalanche sweeps), applies the outlet and pressure rules
// of the transient method, appends a block to "loggfil" (FlagTSC 0) and
// recomputes metric and smetric.
void bedchange();

// Appends the block of the applied changes to "loggfil": the time stime, then
// per column (i 2..xnumber, j 2..ynumber) its change and bed fractions. When
// the file cannot be opened the status line says so and nothing is written.
void writeLoggfil();
