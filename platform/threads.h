// Worker threads: a start with a requested stack size and a cooperative stop
// token in place of killing a thread.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace platform {

// Every worker gets at least this stack, whatever is asked: the sizes of the
// old window threads (16,384 bytes) cannot hold the computations' frames.
constexpr std::size_t kMinStackBytes = std::size_t{8} << 20;

using ThreadBody = std::function<void(std::stop_token)>;

namespace detail {
struct WorkerState;
}

// A handle of a started thread. Dropping it leaves the thread running
// (detached); the stop request is the only way to end it early, and the
// body decides where it looks at its token.
class Worker {
 public:
  Worker() = default;
  explicit Worker(std::shared_ptr<detail::WorkerState> state) : state_(std::move(state)) {}

  void requestStop();
  bool stopRequested() const;
  // True once the body has returned (or the thread could not be started).
  bool finished() const;
  // Waits until the body has returned.
  void join();
  explicit operator bool() const { return state_ != nullptr; }

 private:
  std::shared_ptr<detail::WorkerState> state_;
};

// Starts the body on a new thread with a stack of max(stackBytes,
// kMinStackBytes), through the installed thread runner.
Worker startThread(std::size_t stackBytes, ThreadBody body);

// What starts threads: the real runner, or an inline one in tests.
class ThreadRunner {
 public:
  virtual ~ThreadRunner() = default;
  virtual Worker start(std::size_t stackBytes, ThreadBody body) = 0;
};

// The runner on POSIX threads (the default).
ThreadRunner &posixThreads();

namespace detail {

// Shared by the handle and the thread; a runner builds it.
struct WorkerState {
  std::stop_source stop;
  mutable std::mutex lock;
  mutable std::condition_variable ended;
  bool done = false;
  // Called by the runner when the body has returned.
  void finish();
};

}  // namespace detail

}  // namespace platform
