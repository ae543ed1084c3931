// A window logic for the platform tests: a small plot window with moves,
// a redraw timer, a values dialog, a help box, a long task and a mode tick.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "tests/platform/example_resources.h"

// Records what the host delivers in public fields, so a test can drive the window and then read
// the outcome. Commands and keys change movex, scale, lines or mode, and those that affect the
// view end in a redraw request; onRedraw then draws from movex and lines alone. Timer, menu and
// task commands return early and ask for no redraw.
class TestWindow final : public platform::WindowLogic {
 public:
  static constexpr int kTimer = 982;

  explicit TestWindow(std::atomic<int> *taskFlag = nullptr, std::atomic<int> *taskWork = nullptr)
      : taskFlag_(taskFlag), taskWork_(taskWork) {}

  double movex = 0.0, scale = 1.0;
  // Read only when command 9571 starts the timer, so a new value does not touch one already
  // running.
  unsigned period = 5000;
  int lines = 0, ticks = 0, keys = 0, mode = 0;
  std::string minimum;
  bool blockCorr = false, backwater = false, tunnel = false;
  int dialogResult = -1;
  platform::TaskStart lastTask = platform::TaskStart::Running;
  std::thread::id createdOn, clickedOn;
  platform::Point down{-1, -1}, up{-1, -1};
  platform::KeyEvent lastKey{platform::Key::F3};
  bool *destroyed = nullptr;

  void onCreate() override {
    createdOn = std::this_thread::get_id();
    host().requestRedraw();
  }

  void onCommand(int id) override {
    switch (id) {
      case 408: movex -= 0.14; break;
      case 403: movex += 0.16; break;
      case 9571: host().startTimer(kTimer, period); return;
      case 9581: host().stopTimer(kTimer); return;
      case 9511: period = 2000; return;
      case 9561: period = 100000; return;
      case 7162: editValues(); break;
      case 5632:
        platform::messageBox(&host(), "Direct on-line help is not implemented.\nSee the manual",
                             "Information message", platform::MessageButtons::Ok,
                             platform::MessageIcon::None);
        return;
      case 134: {
        // The body captures this pointer by value and not the window, so it can still run after
        // the window has closed. The counter must outlive the worker; a null one makes the body do
        // nothing.
        std::atomic<int> *work = taskWork_;
        lastTask = runLongTask([work](std::stop_token) { if (work) ++*work; },
                               platform::TaskFlags{taskFlag_, {}});
        return;
      }
      case 7105:
        mode = 1 - mode;
        host().menu().checkItem(7105, mode == 1);
        host().menu().enableItem(940, mode == 0);
        host().menu().setItemText(941, mode ? "Sand" : "~1");
        return;
      default: return;
    }
    host().requestRedraw();
  }

  // Only the help box stays available while a task runs; a second start is refused as well.
  bool conflictsWithTask(int id) const override { return id != 5632; }

  void onKey(const platform::KeyEvent &key) override {
    ++keys;
    lastKey = key;
    if (key.key == platform::Key::Left) movex -= 0.14;
    if (key.key == platform::Key::Up && key.ctrl) scale *= 1.3;
    host().requestRedraw();
  }

  void onButton1Down(int x, int y) override {
    down = {x, y};
    clickedOn = std::this_thread::get_id();
  }
  void onButton1Up(int x, int y) override { up = {x, y}; }

  void onTimer(int id) override {
    if (id != kTimer) return;
    ++ticks;
    host().requestRedraw();
  }

  void onRedraw(platform::Canvas &picture) override {
    // One step of command 403 makes movex 0.16 and moves the line's start to x = 112.
    const int x = static_cast<int>(movex * 700);
    picture.move({x, 10});
    picture.line({x + 100, 10 + lines});
  }

  void onDestroy() override {
    if (destroyed) *destroyed = true;
  }

 private:
  void editValues() {
    auto dialog = platform::loadDialog(example::kValues, &host());
    dialog->setShort(7161, lines);
    dialog->setText(7151, minimum);
    dialog->setChecked(5021, blockCorr);
    // With both flags false neither radio button is touched, so the dialog opens with none
    // selected.
    if (backwater) dialog->setChecked(5068, true);
    if (tunnel) dialog->setChecked(5066, true);
    dialogResult = dialog->run();
    // Any result but 3779 leaves the fields alone, yet dialogResult still keeps it.
    if (dialogResult != 3779) return;
    // Seeded with the current value; lines changes only if the text reads as a number.
    short n = static_cast<short>(lines);
    if (dialog->queryShort(7161, n)) lines = n;
    minimum = dialog->text(7151, 10);
    blockCorr = dialog->checked(5021);
    backwater = dialog->checked(5068);
    tunnel = dialog->checked(5066);
  }

  std::atomic<int> *taskFlag_;
  std::atomic<int> *taskWork_;
};
