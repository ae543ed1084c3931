// Lines for the log "boogie", which is opened at the first line only: a routine
// whose normal path writes nothing does its work even when the log cannot be
// opened, and needs the log only to report.
#pragma once

#include <cstdio>

#include "store/log.h"
#include "store/status.h"

class LazyLog {
 public:
  LazyLog() = default;
  LazyLog(const LazyLog &) = delete;
  LazyLog &operator=(const LazyLog &) = delete;
  ~LazyLog() { close(); }

  // Appends a formatted text; when the log cannot be opened the status line says so.
  template <class... A>
  void write(const char *format, A... args) {
    if (!open()) return;
    if constexpr (sizeof...(A) == 0) {
      std::fputs(format, file_);
    } else {
      std::fprintf(file_, format, args...);
    }
  }

  // Closes the log (if it was opened) and ends the process.
  [[noreturn]] void fatal(int code) {
    FILE *file = file_;
    file_ = nullptr;
    ::fatal(file, code);
  }

  // Opens the log at once, as a routine that appends to it does on entry;
  // false (and the status line says so) when it cannot be opened.
  bool openNow() { return open(); }

  void close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
  }

 private:
  bool open() {
    if (file_ == nullptr && !failed_) {
      file_ = openLog();
      if (file_ == nullptr) {
        failed_ = true;
        setStatus(mc_message, "cannot open file 'boogie' ");
      }
    }
    return file_ != nullptr;
  }

  FILE *file_ = nullptr;
  bool failed_ = false;
};
