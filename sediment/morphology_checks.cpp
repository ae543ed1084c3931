/*
 * Stops or warns about a bed-change run before it starts: the caller opens the log first and hands
 * it to the checks, which write their reason there before ending the process.
 */
#include "sediment/morphology_checks.h"

#include "store/model.h"

namespace {

constexpr int kMaxSizes = 20;  // sizes + 1 the bed-change computations hold

}  // namespace

FILE *openSedimentLog() {
  FILE *log = openLog();
  if (log == nullptr) {
    setStatus(mc_message, "cannot open file 'boogie' ");
    show();
    fatal(nullptr, kExitFile);
  }
  return log;
}

void morphologyChecks(FILE *log) {
  // Index 0 takes a place too, so 19 sizes pass and 20 stop.
  if (lnumber + 1 > kMaxSizes) {
    std::fputs("Error- Increase nsm in oqzmorp and recompile\n", log);
    fatal(log, kExitInput);
  }
  if (SedSourceNo >= 1 && lnumber > 1) {
    std::fputs("Warning, bed grain size distribution can not be \n", log);
    std::fputs("recalculated for sediments flowing into the side block\n\n", log);
  }
  if (MBNo >= 1 && OutBlockNo >= 1) {
    std::fputs("Error, Outblocking of elements can not be done for Multi-Block domain\n", log);
    fatal(log, kExitInput);
  }
}
