// The grid editor's two modal dialogs: one attraction of the elliptic
// generator (dialog 9001) and the coordinates of one node (dialog 5200).
// Their dialog procedures, AttractProc and RelaxProc (the latter also of the
// channel dialog 2001 and the contour-values dialog 7150), do only the
// default processing, which is what every dialog of the platform layer
// does: platform::loadDialog with no procedure of its own stands for them.
#pragma once

namespace platform {
class WindowHost;
}

// Attraction types.
enum AttractionType { kPointInI = 0, kPointInJ = 1, kLineInI = 2, kLineInJ = 3 };

// Edits the attraction of `type` at node (i, j), clamped to the grid, or
// adds one (amplitude and decay 1.0 proposed). After OK the node, amplitude
// and decay must satisfy 1 <= i <= xnumber, 1 <= j <= ynumber,
// -1000 < amplitude < 1000 and 0 < decay < 1000, else nothing changes. An
// existing record takes the values (and may move); a new one is appended
// while the table has fewer than 199.
void attractset(platform::WindowHost *owner, int i, int j, int type);

// Shows node (idial, jdial), clamped to the grid and stored back, with
// xdial, ydial, zdial (its x, y and bed level). Returns 1 after OK with the
// values read into idial..zdial, 2 after OK with a node outside the grid
// (idial..zdial as they were), 0 otherwise.
int coor_set(platform::WindowHost *owner);
