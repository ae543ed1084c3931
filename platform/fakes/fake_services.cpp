/*
 * Stands in for message boxes and threads: boxes are recorded and answered from a queue, thread
 * bodies run on the caller's thread.
 */
#include "platform/fakes/fake_services.h"

namespace platform {

int MessageBoxRecorder::messageBox(WindowHost *owner, std::string_view text,
                                   std::string_view title, MessageButtons buttons,
                                   MessageIcon icon) {
  const std::lock_guard<std::mutex> hold(lock_);
  shown_.push_back({owner, std::string(text), std::string(title), buttons, icon});
  if (!answers_.empty()) {
    const int button = answers_.front();
    answers_.pop_front();
    return button;
  }
  return buttons == MessageButtons::Cancel ? kMessageCancel : kMessageOk;
}

Worker InlineThreads::start(std::size_t stackBytes, ThreadBody body) {
  stacks_.push_back(stackBytes);
  auto state = std::make_shared<detail::WorkerState>();
  if (deferred_) {
    pending_.push_back({state, std::move(body)});
  } else {
    // The body has ended before the caller gets its Worker, so a body waiting for something the
    // caller does later would hang.
    body(state->stop.get_token());
    state->finish();
  }
  return Worker(state);
}

int InlineThreads::runPending() {
  int ran = 0;
  while (!pending_.empty()) {
    Pending next = std::move(pending_.front());
    // The entry leaves the queue before its body runs, so a body may start further deferred
    // threads; this same loop runs them too.
    pending_.erase(pending_.begin());
    next.body(next.state->stop.get_token());
    next.state->finish();
    ++ran;
  }
  return ran;
}

}  // namespace platform
