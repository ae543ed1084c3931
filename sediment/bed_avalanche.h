// Flattening of bed slopes steeper than the angle of repose.
#pragma once

// IterAvalanche sweeps, each along i then along j: a pair of neighbouring
// nodes whose bed levels differ by more than AngleAvalanche times their plan
// distance (LineI, LineJ) is brought exactly to that slope, the volume over
// the active plan areas around the two nodes kept. Moves the node columns
// with the bed (the top node stays); Surfaces[1] is not changed.
void avalanche();
