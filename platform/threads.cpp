/*
 * Runs a body on a detached POSIX thread and lets handles follow it through a shared WorkerState.
 * The handle and the thread each hold that state, so either may go first. Stop requests travel
 * through its stop source, and the end is reported back through finish, which wakes those waiting
 * in join.
 */
#include "platform/threads.h"

#include <pthread.h>
#include <unistd.h>

#include <cstdio>

#include "platform/services.h"

namespace platform {

namespace detail {

void WorkerState::finish() {
  {
    const std::lock_guard<std::mutex> hold(lock);
    // Set under the lock so that a join between testing done and going to sleep cannot miss the
    // wake-up.
    done = true;
  }
  ended.notify_all();
}

}  // namespace detail

void Worker::requestStop() {
  if (state_) state_->stop.request_stop();
}

bool Worker::stopRequested() const { return state_ && state_->stop.stop_requested(); }

bool Worker::finished() const {
  if (!state_) return true;
  const std::lock_guard<std::mutex> hold(state_->lock);
  return state_->done;
}

void Worker::join() {
  if (!state_) return;
  std::unique_lock<std::mutex> hold(state_->lock);
  state_->ended.wait(hold, [this] { return state_->done; });
}

Worker startThread(std::size_t stackBytes, ThreadBody body) {
  return services().threads->start(stackBytes, std::move(body));
}

namespace {

struct Start {
  std::shared_ptr<detail::WorkerState> state;
  ThreadBody body;
};

void *runBody(void *arg) {
  std::unique_ptr<Start> start(static_cast<Start *>(arg));
  start->body(start->state->stop.get_token());
  start->body = nullptr;  // the body's captures go before the end is reported
  start->state->finish();
  return nullptr;
}

class PosixThreads final : public ThreadRunner {
 public:
  Worker start(std::size_t stackBytes, ThreadBody body) override {
    auto state = std::make_shared<detail::WorkerState>();
    std::size_t stack = stackBytes < kMinStackBytes ? kMinStackBytes : stackBytes;
    const long page = sysconf(_SC_PAGESIZE);
    // Rounds up to whole pages, as some systems refuse other sizes: with 4096-byte pages, 8388609
    // becomes 8392704.
    if (page > 0) stack = (stack + page - 1) / static_cast<std::size_t>(page) * page;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, stack);
    // No pthread_join is needed to release the thread; Worker::join waits on the state instead.
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    auto *start = new Start{state, std::move(body)};
    pthread_t thread;
    const int failed = pthread_create(&thread, &attr, runBody, start);
    pthread_attr_destroy(&attr);
    if (failed) {
      // runBody never ran to take ownership, so the block is freed here; finish then keeps join
      // from waiting forever.
      delete start;
      std::fprintf(stderr, "cannot start a thread (error %d)\n", failed);
      state->finish();
    }
    return Worker(state);
  }
};

}  // namespace

ThreadRunner &posixThreads() {
  static PosixThreads runner;
  return runner;
}

}  // namespace platform
