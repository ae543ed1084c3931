/*
 * Ends the process with an exit code after handing a last message to the installed report. With an
 * open log, the message is read back from the end of the file; otherwise it comes from the shared
 * status text, copied under its lock.
 */
#include "store/log.h"

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "store/status.h"

// Read from the end: the log may be long.
std::string lastLogLine() {
  FILE *log = std::fopen(kLogName, "rb");
  if (log == nullptr) return "";
  constexpr long kTail = 4096;  // bytes, more than any line of the log
  std::fseek(log, 0, SEEK_END);
  const long size = std::ftell(log);
  // A log of 10000 bytes is read from offset 5904, a shorter one from 0.
  const long from = size > kTail ? size - kTail : 0;
  std::fseek(log, from, SEEK_SET);
  std::string tail(static_cast<size_t>(size > from ? size - from : 0), '\0');
  tail.resize(std::fread(tail.data(), 1, tail.size(), log));
  std::fclose(log);
  const size_t end = tail.find_last_not_of(" \t\r\n");
  if (end == std::string::npos) return "";
  // For "a\nb\n", end is 2 and newline 1, so "b" is returned.
  const size_t newline = tail.find_last_of('\n', end);
  const size_t begin = newline == std::string::npos ? 0 : newline + 1;
  return tail.substr(begin, end + 1 - begin);
}

namespace {

void reportStatus(int code) {
  if (fatalReport == nullptr) return;
  char message[sizeof mc_message];
  {
    // Held for the copy only, so the report runs without the lock.
    const std::lock_guard<std::mutex> hold(statusLock);
    std::memcpy(message, mc_message, sizeof message);
  }
  message[sizeof message - 1] = '\0';
  fatalReport(message, code);
}

}  // namespace

void fatal(FILE *log, int code) {
  if (log != nullptr) {
    // Closing flushes buffered text, which lastLogLine must find in the file.
    std::fclose(log);
    if (fatalReport != nullptr) fatalReport(lastLogLine().c_str(), code);
  } else {
    reportStatus(code);
  }
  std::exit(code);
}

void fatalNoLog(const char *message, int code) {
  setStatus(mc_message, message);
  reportStatus(code);
  std::exit(code);
}

void fatalUnlogged(const char *what, int code) {
  if (fatalReport != nullptr) fatalReport(what, code);
  std::exit(code);
}
