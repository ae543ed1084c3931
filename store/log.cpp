#include "store/log.h"

#include <cstdlib>

#include "store/status.h"

void fatal(FILE *log, int code) {
  if (log != nullptr) std::fclose(log);
  std::exit(code);
}

void fatalNoLog(const char *message, int code) {
  setStatus(mc_message, message);
  std::exit(code);
}
