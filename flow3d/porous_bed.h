// The porous bed layer: drag, friction at its top and fixed turbulence values.
#pragma once

// Adds the porous-layer terms of Equation 1, 2, 3 (u, v, w), 5 (k) or 6
// (epsilon) to wap and source of the cells inside the layer. The first call
// after a model set-up reads the layer from "porosity"; transient sediment
// runs rebuild it from the moving bed at every later u call.
void extra_source();
