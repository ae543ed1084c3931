// The threads the main menu's commands start. The command has raised (and
// holds) the thread's busy flag; each body runs its routine, then releases
// the flag. They report only through the status lines and show().
#pragma once

// The depth-averaged flow when Flag2Dim is set, else the three-dimensional one.
void MBFlowThread();
// Sediment set-up, the bed-change computation, then the contour map of the
// bed-level change ('h') unless it is open.
void SedimentThread();
void ComponentsThread();  // the water-quality components
void ReadThread();        // "result"
void ReadXCYCThread();    // "koosurf" and "xcyc"
void WriteThread();       // "koosurf" and "xcyc"
void WriteResThread();    // "result"
