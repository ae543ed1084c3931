// Effective viscosity and scalar diffusivity of the equation being assembled.
#pragma once

// Writes gama (kg/(m s)) and diff (m2/s) for the current Equation and turbulence model.
void GammaCalc();
