// Shared pieces of the benchmarks that run a case from files: a temporary
// case folder and the manually timed runs.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

// A temporary folder, entered while the object lives; left and removed after.
class BenchFolder {
 public:
  BenchFolder() : previous_(std::filesystem::current_path()) {
    made_ = mkdtemp(dir_) != nullptr;
    if (made_) std::filesystem::current_path(dir_);
  }
  ~BenchFolder() {
    if (!made_) return;
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  BenchFolder(const BenchFolder &) = delete;
  BenchFolder &operator=(const BenchFolder &) = delete;
  bool made() const { return made_; }

 private:
  std::filesystem::path previous_;
  char dir_[32] = "/tmp/torvu-bench-XXXXXX";
  bool made_ = false;
};

// Runs `body` once per benchmark iteration as the manually timed part; the
// seconds of all runs.
template <class Body>
double timedRuns(benchmark::State &state, Body body) {
  double seconds = 0.0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    body();
    const auto t1 = std::chrono::steady_clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    state.SetIterationTime(s);
    seconds += s;
  }
  return seconds;
}
