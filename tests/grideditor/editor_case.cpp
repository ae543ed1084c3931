/*
 * Gives each editor test a known view and an empty selection, opens the editor on the fake
 * platform and closes it before the grid fixture is torn down.
 */
#include "tests/grideditor/editor_case.h"

void EditorCase::SetUp() {
  GridCase::SetUp();
  xscale = yscale = 1.0;
  movex = movey = 0.25;
  P2i1 = P2j1 = P2i2 = P2j2 = P2im = P2jm = 0;
  gFlagEdit = 0;
}

void EditorCase::TearDown() {
  // Null when the test did not open the editor.
  if (window_ != nullptr) window_->closeWindow();
  gFlagEdit = 0;
  GridCase::TearDown();
}

platform::FakeHost &EditorCase::open() {
  gFlagEdit = 1;
  EditThread();
  window_ = fake.windows.find(" Input Editor ");
  EXPECT_NE(window_, nullptr);
  return *window_;
}

std::vector<std::string> EditorCase::boxes() const {
  std::vector<std::string> out;
  for (const platform::ShownMessage &m : fake.messageBoxes.shown()) out.push_back(m.title + ": " + m.text);
  return out;
}
