// The desktop application on Qt: one QApplication whose thread is the GUI
// thread; every window is created and runs there. Constructing it installs
// the Qt services of the platform layer.
#pragma once

#include <memory>

namespace platform::qt {

class Application {
 public:
  Application(int &argc, char **argv);
  ~Application();
  Application(const Application &) = delete;
  Application &operator=(const Application &) = delete;

  // Runs the event loop until the main window is closed; returns its result.
  int run();

  struct Parts;

 private:
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform::qt
