// Worker threads: the stack a small request gets, the stop token, joining.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/threads.h"

namespace {

// Recurses with a 1 KiB frame per level and formats a double on the way
// back; returns the sum of the characters written.
__attribute__((noinline)) int deepFormat(int levels) {
  char frame[1024];
  std::snprintf(frame, sizeof frame, "%.17g %le", levels * 0.1, levels * 1e-7);
  int below = levels > 0 ? deepFormat(levels - 1) : 0;
  volatile char keep = frame[levels % 16];  // the frame must stay live
  return below + static_cast<int>(std::strlen(frame)) + (keep == 0x7f);
}

TEST(Threads, ASmallStackRequestStillHoldsDeepRecursionAndFormatting) {
  std::atomic<int> written{0};
  platform::Worker worker = platform::startThread(16384, [&](std::stop_token) {
    written = deepFormat(200);  // 200 KiB of frames
  });
  worker.join();
  EXPECT_TRUE(worker.finished());
  EXPECT_GT(written, 200 * 10);
}

TEST(Threads, AStopRequestReachesTheBodysToken) {
  std::atomic<bool> started{false};
  std::atomic<long> rounds{0};
  platform::Worker worker = platform::startThread(0, [&](std::stop_token stop) {
    started = true;
    while (!stop.stop_requested()) {
      ++rounds;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  while (!started) std::this_thread::yield();
  EXPECT_FALSE(worker.finished());
  worker.requestStop();
  EXPECT_TRUE(worker.stopRequested());
  worker.join();
  EXPECT_TRUE(worker.finished());
}

TEST(Threads, ADroppedHandleLeavesTheThreadRunning) {
  std::atomic<int> done{0};
  platform::Worker keep;
  {
    platform::Worker dropped = platform::startThread(0, [&](std::stop_token) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = 1;
    });
    keep = dropped;
  }
  keep.join();
  EXPECT_EQ(done, 1);
}

}  // namespace
