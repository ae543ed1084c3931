// Second-order upwind coefficients (13-point) with full diffusion.
#pragma once

// Writes the twelve neighbour arrays (ae ... wat, aee ... att) from the face
// fluxes and gama. Needs the second-neighbour arrays.
void coeffe_SOU();
