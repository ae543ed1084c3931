#include "shell/window_starts.h"

#include "graphics/vector_color_map.h"

WindowStarts builtWindows() {
  // The grid editor and the graphics windows fill their entries here.
  WindowStarts w{};
  w.openGl2D = VectorColorMapThread;
  return w;
}

WindowStarts windowStarts = builtWindows();
