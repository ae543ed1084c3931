// Bed and wall roughness of the solver start-up.
#pragma once

#include <cstdio>

// First time: ks of every column from XksWall or the column's Manning
// coefficient, and a clear bed-cell concentration. Every call: a wall
// roughness not above 0 becomes the Strickler value of ManArray[0].
void bedRoughness();

// Column roughness from "bedrough" (optional), records "B i j ks".
void readBedRoughness(FILE *log);
