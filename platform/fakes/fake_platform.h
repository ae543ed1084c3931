// Every fake installed at once for a headless test, and the previous
// services (and the monitor hooks of the store) restored afterwards.
#pragma once

#include "platform/fakes/fake_services.h"
#include "platform/fakes/fake_window.h"
#include "platform/fakes/scripted_dialogs.h"

namespace platform {

class FakePlatform {
 public:
  FakePlatform();
  ~FakePlatform();
  FakePlatform(const FakePlatform &) = delete;
  FakePlatform &operator=(const FakePlatform &) = delete;

  FakeWindowSystem windows;
  ScriptedDialogs dialogs;
  MessageBoxRecorder messageBoxes;
  InlineThreads threads;
  FixedScreen screen;

 private:
  Services saved_;
};

}  // namespace platform
