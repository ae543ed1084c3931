#include "shell/window_starts.h"

WindowStarts builtWindows() {
  // The grid editor and the graphics windows fill their entries here.
  WindowStarts w{};
  return w;
}

WindowStarts windowStarts = builtWindows();
