/*
 * Forwards the platform's free functions to the implementations installed in one shared Services
 * object. The pointer is looked up at each call, so a service must be installed before its first
 * use, and a replacement takes effect at the next call. The object holds plain pointers and frees
 * nothing.
 */
#include "platform/services.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

Services &services() {
  static Services installed;
  return installed;
}

namespace {

// A service used before the application (or a test) installed it.
template <class T>
T &need(T *service, const char *name) {
  // Ends the process with the service's name on standard error, instead of calling through a null
  // pointer.
  if (service == nullptr) {
    std::fprintf(stderr, "platform service '%s' is not installed\n", name);
    std::abort();
  }
  return *service;
}

}  // namespace

WindowHost *createWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic) {
  return need(services().windows, "windows").createWindow(std::move(setup), std::move(logic));
}

void openWindow(FrameSetup setup, WindowFactory make) {
  need(services().windows, "windows").openWindow(std::move(setup), std::move(make));
}

std::unique_ptr<Dialog> loadDialog(const DialogTemplate &dialog, WindowHost *owner) {
  return need(services().dialogs, "dialogs").loadDialog(dialog, owner);
}

void openMonitor(const DialogTemplate &dialog) {
  need(services().dialogs, "dialogs").openMonitor(dialog);
}

int messageBox(WindowHost *owner, std::string_view text, std::string_view title,
               MessageButtons buttons, MessageIcon icon) {
  return need(services().messageBoxes, "message boxes")
      .messageBox(owner, text, title, buttons, icon);
}

long screenColorCount() { return need(services().screen, "screen").colorCount(); }

}  // namespace platform
