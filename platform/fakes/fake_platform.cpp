/*
 * Points services() at this object's fakes, and on destruction clears the monitor hooks before
 * restoring the saved services.
 */
#include "platform/fakes/fake_platform.h"

#include "store/status.h"

namespace platform {

FakePlatform::FakePlatform() : saved_(services()) {
  services() = Services{&windows, &dialogs, &messageBoxes, &screen, &threads};
}

FakePlatform::~FakePlatform() {
  hwndMess = nullptr;
  MonitorSetItemText = nullptr;
  services() = saved_;
}

}  // namespace platform
