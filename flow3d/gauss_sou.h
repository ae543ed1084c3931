// Point Gauss-Seidel solver of the 13-point second-order upwind system.
#pragma once

// 19 passes over the field that f designates; joints follow the multi-block maps.
void WaterGaussSOU();
