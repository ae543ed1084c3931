// The windows the main menu and the sediment runs open. Each entry opens its
// window through platform::openWindow (queued to the GUI thread, the caller
// does not wait) with its busy flag in the frame, which the platform clears
// when the window has gone. An entry is null while this build does not hold
// the window: its menu item stays disabled and nothing opens it.
#pragma once

struct WindowStarts {
  void (*editor)();         // 5410 "~GridEditor" (gFlagEdit)
  void (*openGl2D)();       // 1121 "OpenGL ~2D" (gFlagVectorColorMap)
  void (*openGl3D)();       // 108 "OpenGL ~3D" (gFlagVectorColorMap3D)
  void (*contour)();        // 9121 "C~ontour map", and after bed-change runs (gFlagContour)
  void (*colorMap)();       // 1120 "Colo~r map" (gFlagColorMap)
  void (*map)();            // 106 "~Map" (gFlagMap)
  void (*longProfile)();    // 107 "~Longitudinal profile" (gFlagLong)
  void (*crossSection)();   // 301 "~Cross-section" (gFlagCross)
  void (*verifyProfile)();  // 9122 "~VerifyProfile" (gFlagVerifyProfile)
  void (*verifyMap)();      // 9123 "Veri~fyMap" (gFlagVerifyMap)
  void (*animation)();      // 105 "~Animation" (gFlagAnim)
  // Reads "verify" before either verification window opens; 1 when it fails.
  int (*readVerify)();
};

// The windows of this build.
WindowStarts builtWindows();

// The table the main menu and the threads go through; builtWindows() at start.
extern WindowStarts windowStarts;
