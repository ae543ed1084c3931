// The contour map's dialog 7150 "Contour values" (command 7162): the number
// of given levels and the levels themselves. It runs modally in the
// window's thread; like every dialog of the platform layer it does only the
// default processing.
#pragma once

namespace platform {
class WindowHost;
}

// Shows contourNo in "No. lines" (7161) and contourLevels[0..9] in 7151
// (bottom, "Min.:") to 7160 (top, "Max.:"). After OK with a count n of
// 0..10 the first n levels become contourLevels[0..n-1] and contourNo := n
// (0: automatic levels); an entry left as shown keeps its level exactly, a
// typed one that is not a number keeps it too and is reported in
// mc_message. Any other count, Cancel and Esc change nothing. Returns 1 when
// the levels were taken, else 0.
int editContour(platform::WindowHost *owner);
