/*
 * Picks the four grid sizes out of the first G 1 set in "control", leaving the model store alone.
 */
#include "store/control_sizes.h"

#include <cstdio>

#include "store/scanner.h"

bool scanGridSizes(GridSizes &sizes) {
  FILE *file = std::fopen("control", "r");
  if (file == nullptr) return false;
  Scanner scan(file, 59999);
  bool found = false;
  for (int c = scan.next(); c != EOF && !found; c = scan.next()) {
    int set = 0;
    // For "G 3" the 3 is already consumed, so scanning resumes behind it.
    if (c != 'G' || !scan.readInt(set) || set != 1) continue;
    GridSizes read = sizes;
    scan.readInt(read.x);
    scan.readInt(read.y);
    scan.readInt(read.z);
    scan.readInt(read.l);
    sizes = read;
    found = true;
  }
  std::fclose(file);
  return found;
}
