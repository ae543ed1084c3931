// The main window: its menu 4096 starts every computation, file transfer,
// parameter dialog, the grid editor and the graphics windows under the
// busy-flag rules; its client area shows nothing.
#pragma once

#include "platform/window.h"

// The main window's host: owner of every message box of the shell; null
// until the main window exists.
inline platform::WindowHost *hwndMain;

// Colours of the screen, queried once at start (the OpenGL views need 255).
inline long nColors;

class MainWindow final : public platform::WindowLogic {
 public:
  // Disables the items whose routine, dialog or window this build lacks.
  void onCreate() override;
  void onCommand(int id) override;
};

// The command of menu 4096 as the main window runs it.
void mainCommand(int id);

// False for an item whose routine, dialog or window this build does not hold.
bool commandAvailable(int id);
