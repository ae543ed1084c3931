// Solver start-up: prepares the store for a flow computation.
#pragma once

// Marks blocked cells and walls, sets the depth flags, the openings, the
// residual norms and the relaxation factors on every call, and, while
// FlagInitialized is 0, the start fields, the bed roughness and the optional
// start-up files. Appends to "boogie"; ends the process on fatal errors.
void startup();
