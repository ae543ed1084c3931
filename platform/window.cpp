/*
 * Applies the event rules between a window host and its logic, and runs the logic's long tasks on
 * a worker thread. While a task runs, WindowEvents holds back input and paints by testing busy.
 * The task's end comes back through the host's PostChannel, so the running flag is cleared on the
 * GUI thread, followed by a redraw request.
 */
#include "platform/window.h"

#include "platform/picture.h"
#include "platform/services.h"

namespace platform {

void PostChannel::post(std::function<void()> call) {
  const std::lock_guard<std::mutex> hold(lock_);
  // Delivery happens under the lock, so close waits for one in progress and none starts after it.
  // The deliver function must not call post or close on the same channel, as the mutex is not
  // recursive.
  if (deliver_) deliver_(std::move(call));
}

void PostChannel::close() {
  const std::lock_guard<std::mutex> hold(lock_);
  deliver_ = nullptr;
}

namespace detail {

struct TaskState {
  // Set on the GUI thread at the start, cleared there when the end has been
  // posted back: the window's events see a consistent value.
  std::atomic<bool> running{false};
  Worker worker;
};

}  // namespace detail

WindowLogic::WindowLogic() : task_(std::make_shared<detail::TaskState>()) {}

WindowLogic::~WindowLogic() { stopLongTask(); }

bool WindowLogic::busy() const { return task_->running; }

void WindowLogic::stopLongTask() { task_->worker.requestStop(); }

TaskStart WindowLogic::runLongTask(ThreadBody work, TaskFlags flags) {
  if (task_->running) return TaskStart::Running;
  for (const std::atomic<int> *flag : flags.blockers) {
    if (*flag != 0) return TaskStart::Blocked;
  }
  // Tested last, so a refused start leaves no flag raised. The exchange tests and claims in one
  // step: of two windows sharing the flag, the first gets 0 and starts, the second gets 1 and is
  // blocked.
  if (flags.raise && flags.raise->exchange(1) != 0) return TaskStart::Blocked;
  // Must precede startThread: a runner that works inline may finish the task before that call
  // returns.
  task_->running = true;
  // The worker captures these copies instead of this, because the logic may be destroyed before
  // the work returns.
  std::shared_ptr<PostChannel> channel = host_->channel();
  WindowHost *host = host_;
  std::shared_ptr<detail::TaskState> state = task_;
  std::atomic<int> *raise = flags.raise;
  task_->worker = startThread(
      kMinStackBytes, [work = std::move(work), channel, host, state, raise](std::stop_token stop) {
        work(stop);
        if (raise) *raise = 0;
        // The channel runs this only while the window exists.
        channel->post([host, state] {
          state->running = false;
          host->requestRedraw();
        });
      });
  return TaskStart::Started;
}

void WindowEvents::attach(WindowLogic &logic, WindowHost &host) { logic.host_ = &host; }

void WindowEvents::command(WindowLogic &logic, int id) {
  if (logic.busy() && logic.conflictsWithTask(id)) return;
  logic.onCommand(id);
}

void WindowEvents::key(WindowLogic &logic, const KeyEvent &key) {
  if (!logic.busy()) logic.onKey(key);
}

void WindowEvents::button1Down(WindowLogic &logic, int x, int y) {
  if (!logic.busy()) logic.onButton1Down(x, y);
}

void WindowEvents::button1Up(WindowLogic &logic, int x, int y) {
  if (!logic.busy()) logic.onButton1Up(x, y);
}

void WindowEvents::timer(WindowLogic &logic, int id) {
  if (!logic.busy()) logic.onTimer(id);
}

bool WindowEvents::redraw(WindowLogic &logic, Picture &picture) {
  if (logic.busy()) return false;
  logic.onRedraw(picture);
  return true;
}

bool WindowEvents::paint(WindowLogic &logic, Canvas &window) {
  if (logic.busy()) return false;
  logic.onPaint(window);
  return true;
}

bool WindowEvents::glPaint(WindowLogic &logic, GlSink &gl, Size size) {
  if (logic.busy()) return false;
  logic.onGlPaint(gl, size);
  return true;
}

void WindowEvents::destroy(WindowLogic &logic, std::atomic<int> *busyFlag) {
  logic.onDestroy();
  logic.stopLongTask();
  // Cleared last, so whoever sees 0 knows that onDestroy has finished.
  if (busyFlag) *busyFlag = 0;
}

}  // namespace platform
