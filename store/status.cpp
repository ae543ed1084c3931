#include "store/status.h"

#include "store/parameters.h"

void show() {
  if (hwndMess == nullptr || MonitorSetItemText == nullptr) return;
  MonitorSetItemText(hwndMess, kItemProgram, mc_program);
  MonitorSetItemText(hwndMess, kItemMessage, mc_message);
  // "%8.2e " needs at most 1 sign + 9 digits/point + "e+308" + blank + NUL.
  char text[32];
  for (int e = 1; e <= 6; ++e) {
    std::snprintf(text, sizeof text, "%8.2e ", MaxResidual[e]);
    MonitorSetItemText(hwndMess, kItemResidual + e, text);
  }
}
