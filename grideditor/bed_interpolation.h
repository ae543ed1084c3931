// Bed levels of the grid nodes interpolated from the survey points of
// "geodata"; log "boogie.bed", created anew on each run.
#pragma once

#include <atomic>
#include <stop_token>

// 1 while an interpolation runs, else 0. The starter sets it (exchange(1) tells
// whether one runs already) before it starts the thread; the thread clears it
// however it ends.
inline std::atomic<int> tBedInter;

// Thread routine: gives every node i = 1..xnumber, j = 1..ynumber the level
// zval[i][j][1] from the nearest survey point of each plan quadrant. A stop
// request is taken between nodes: the finished nodes keep their new levels.
void BedInterThread(std::stop_token stop);
