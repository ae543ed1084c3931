// The window system on Qt: frames created on the GUI thread, at once there
// or queued from any other thread.
#pragma once

#include <set>

#include "platform/window.h"

namespace platform::qt {

class FrameWindow;

class QtWindowSystem final : public WindowSystem {
 public:
  ~QtWindowSystem() override;
  WindowHost *createWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic) override;
  void openWindow(FrameSetup setup, WindowFactory make) override;
  // Deletes the frames still open (at the end of the application).
  void closeAll();
};

}  // namespace platform::qt
