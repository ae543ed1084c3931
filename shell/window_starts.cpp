/*
 * Gathers the functions that open the editor and graphics windows into one table, so that callers
 * such as SedimentThread need none of the graphics headers.
 */
#include "shell/window_starts.h"

#include "graphics/animation_window.h"
#include "graphics/color_map_window.h"
#include "graphics/contour_window.h"
#include "graphics/cross_section_window.h"
#include "graphics/longitudinal_window.h"
#include "graphics/map_window.h"
#include "graphics/vector_color_map.h"
#include "graphics/vector_color_map_3d.h"
#include "graphics/verify_file.h"
#include "graphics/verify_windows.h"
#include "grideditor/grid_editor.h"

WindowStarts builtWindows() {
  // The grid editor and the graphics windows fill their entries here.
  WindowStarts w{};
  // An entry not assigned here stays null from the empty braces, and SedimentThread tests for
  // that.
  w.editor = EditThread;
  w.openGl2D = VectorColorMapThread;
  w.openGl3D = VectorColorMap3DThread;
  w.map = graphics::openMapWindow;
  w.contour = graphics::ContourThread;
  w.colorMap = graphics::openColorMapWindow;
  w.crossSection = graphics::openCrossSectionWindow;
  w.longProfile = graphics::openLongitudinalWindow;
  w.verifyProfile = graphics::openVerifyProfileWindow;
  w.verifyMap = graphics::openVerifyMapWindow;
  w.readVerify = ReadVerify;
  w.animation = graphics::AnimateThread;
  return w;
}

// Filled during dynamic initialisation; until then the entries are null, so other files' static
// initialisers must not rely on it.
WindowStarts windowStarts = builtWindows();
