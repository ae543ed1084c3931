#include "store/status.h"

#include "store/parameters.h"

void show() {
  if (hwndMess == nullptr || MonitorSetItemText == nullptr) return;
  // Copies taken under the lock, so a line being written is never shown half done.
  char program[72], message[72];
  {
    const std::lock_guard<std::mutex> hold(statusLock);
    std::memcpy(program, mc_program, sizeof program);
    std::memcpy(message, mc_message, sizeof message);
  }
  program[71] = message[71] = '\0';
  MonitorSetItemText(hwndMess, kItemProgram, program);
  MonitorSetItemText(hwndMess, kItemMessage, message);
  // "%8.2e " needs at most 1 sign + 9 digits/point + "e+308" + blank + NUL.
  char text[32];
  for (int e = 1; e <= 6; ++e) {
    std::snprintf(text, sizeof text, "%8.2e ", MaxResidual[e]);
    MonitorSetItemText(hwndMess, kItemResidual + e, text);
  }
}
