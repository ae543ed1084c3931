// Test support for the grid editor: the grid of GridCase, the control
// file's view (scales 1, offsets 0.25) and the editor opened on the fakes.
#pragma once

#include "grideditor/grid_editor.h"
#include "platform/fakes/fake_platform.h"
#include "tests/grideditor/grid_case.h"

class EditorCase : public GridCase {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Opens the editor as command 5410 does; its window and logic.
  platform::FakeHost &open();
  ClientWinProcEdit &editor() { return window_->logicAs<ClientWinProcEdit>(); }
  platform::FakeHost &window() { return *window_; }
  // Clicks (down and up) at a screen point.
  void click(int x, int y) {
    window_->button1Down(x, y);
    window_->button1Up(x, y);
  }
  // The message boxes shown so far, as "title: text".
  std::vector<std::string> boxes() const;

  platform::FakePlatform fake;

 private:
  platform::FakeHost *window_ = nullptr;
};
