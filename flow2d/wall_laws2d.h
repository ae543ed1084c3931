// Bed and side-wall laws of the depth-averaged equations.
#pragma once

// Sets wap and source of the inner columns (slot k = 0) to 0 and adds the
// terms of the current Equation: bed friction of the momentum equations (1 to
// 3), the bed production and dissipation of k (5), epsilon fixed at its bed
// value (6); with TurbulenceModel 7 a drag law on the bed and the side walls
// (Equation 1 and 2 only). Ends the process with -8 for an Equation it does not
// handle and with -7 for an equation other than 1 or 2 under model 7.
void wallall2D();
