// Rough-wall logarithmic law for the cells next to walls, the bed, roofs and
// blocked boxes: friction in the momentum equations, production and
// dissipation of k, fixed epsilon.
#pragma once

// Every wall face of a near-wall cell contributes (FlagWallAll 0).
void wallall();

// Only the nearest wall of a near-wall cell counts (FlagWallAll not 0).
void wall();
