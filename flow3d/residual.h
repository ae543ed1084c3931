// Normalised residual of the assembled system of the current equation.
#pragma once

// Sets MaxResidual[Equation] to the summed absolute cell residual divided by
// NormResidual[Equation], and reports every cell whose residual exceeds
// InputErrorLimit * NormResidual[Equation] / (xnumber * ynumber * znumber)
// to "boogie". Ends the process when the log cannot be opened or the norm
// of the equation was never set.
void Residual();
