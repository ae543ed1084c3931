// Steady suspended-sediment computation on the frozen flow field.
#pragma once

// Outer iterations of every size's transport equation with the bed cell held
// by the bed concentration and composition, the trap-efficiency report, the
// bed-composition update and the sum conc[0]. Needs the coefficients
// (coeffe_setup, coeffe_setup2) and the sediment set-up (suspinit). Returns 0.
int suspsed();
