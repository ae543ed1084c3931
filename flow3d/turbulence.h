// Source terms of the k and epsilon equations.
#pragma once

// Production of k from the velocity gradients and the dissipation sinks of
// Equation 5 (k) or 6 (epsilon), standard (TurbulenceModel 0) or RNG (1)
// model, written into source and wap of every inner cell. Nothing happens
// for TurbulenceModel 2 or more; another Equation ends the process.
void turbulence();
