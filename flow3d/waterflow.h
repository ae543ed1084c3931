// Face mass fluxes from the cell velocities and pressure.
#pragma once

// Rebuilds flow1, flow2, flow3 (kg/s, positive towards rising index) with a
// Rhie-Chow pressure term; joints from MBFlow, zero at walls and blocked boxes.
void waterflow();
