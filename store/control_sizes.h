// The grid sizes of data set G 1 of "control", found by a scan of the file
// alone (the rest of the file is not read).
#pragma once

struct GridSizes {
  int x = 0, y = 0, z = 0, l = 0;  // xnumber, ynumber, znumber, lnumber
  friend bool operator==(const GridSizes &, const GridSizes &) = default;
};

// Scans "control" character by character, at most 59,999 characters: at
// each 'G' one integer is read, and once it is 1 the four sizes follow.
// False when the file cannot be opened or holds no G 1 (sizes untouched).
bool scanGridSizes(GridSizes &sizes);
