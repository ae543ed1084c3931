// Normalised residual of the depth-averaged equation being solved.
#pragma once

// Sets MaxResidual[Equation] to the summed absolute column residual (slot
// k = 0) over NormResidual[Equation]: the mass defect |source| of every inner
// column for the pressure correction (Equation 4), else the defect of the
// five-point equation over the active columns (wap < 1e15), across joints
// where there are joints. Columns above InputErrorLimit * NormResidual /
// (xnumber ynumber znumber) are reported to "boogie". A norm that was never
// set ends the process with -8.
void Residual2D();
