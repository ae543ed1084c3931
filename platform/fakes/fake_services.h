// Fakes of the small services: a message-box recorder, an inline thread
// runner and a fixed screen colour count.
#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

struct ShownMessage {
  WindowHost *owner;
  std::string text, title;
  MessageButtons buttons;
  MessageIcon icon;
};

class MessageBoxRecorder final : public MessageBoxService {
 public:
  // The button the next box returns; without an answer a box returns OK
  // (Cancel when that is its only button).
  void answer(int button) { answers_.push_back(button); }
  int messageBox(WindowHost *owner, std::string_view text, std::string_view title,
                 MessageButtons buttons, MessageIcon icon) override;
  const std::vector<ShownMessage> &shown() const { return shown_; }

 private:
  std::mutex lock_;
  std::deque<int> answers_;
  std::vector<ShownMessage> shown_;
};

// Runs a thread's body on the calling thread: at once, or, when deferred,
// at runPending() (so a test sees the state while the work "runs").
class InlineThreads final : public ThreadRunner {
 public:
  Worker start(std::size_t stackBytes, ThreadBody body) override;
  void setDeferred(bool deferred) { deferred_ = deferred; }
  // Runs the bodies started while deferred, in order; returns their number.
  int runPending();
  // The stack sizes asked for, in order.
  const std::vector<std::size_t> &stacks() const { return stacks_; }

 private:
  struct Pending {
    std::shared_ptr<detail::WorkerState> state;
    ThreadBody body;
  };
  bool deferred_ = false;
  std::vector<std::size_t> stacks_;
  std::vector<Pending> pending_;
};

class FixedScreen final : public ScreenInfo {
 public:
  long colors = 16777216;
  long colorCount() override { return colors; }
};

}  // namespace platform
