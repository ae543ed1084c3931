// The process-wide services of the platform layer. The desktop application
// installs the Qt implementation at start; headless tests install the fakes
// (platform/fakes/fake_platform.h). Only the thread runner has a default.
#pragma once

#include <memory>
#include <string_view>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/threads.h"
#include "platform/window.h"

namespace platform {

class DialogService {
 public:
  virtual ~DialogService() = default;
  virtual std::unique_ptr<Dialog> loadDialog(const DialogTemplate &dialog, WindowHost *owner) = 0;
  // Creates the modeless results monitor from its template and installs it
  // as hwndMess and MonitorSetItemText (store/status.h).
  virtual void openMonitor(const DialogTemplate &dialog) = 0;
};

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  virtual int messageBox(WindowHost *owner, std::string_view text, std::string_view title,
                         MessageButtons buttons, MessageIcon icon) = 0;
};

class ScreenInfo {
 public:
  virtual ~ScreenInfo() = default;
  // Number of colours of the screen device.
  virtual long colorCount() = 0;
};

struct Services {
  WindowSystem *windows = nullptr;
  DialogService *dialogs = nullptr;
  MessageBoxService *messageBoxes = nullptr;
  ScreenInfo *screen = nullptr;
  ThreadRunner *threads = &posixThreads();
};

Services &services();

// Number of colours of the screen (the device capability the OpenGL commands
// test against 255).
long screenColorCount();

// Opens the results monitor (see DialogService::openMonitor).
void openMonitor(const DialogTemplate &dialog);

}  // namespace platform
