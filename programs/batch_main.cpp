// torvu-batch: runs the case in the current folder without windows, through
// the same set-up thread routine as the desktop program: control file and
// grid, initial conditions, joints, geometry, start-up, time series, then the
// run script of data set F 2. Steps whose computation this build does not
// hold are reported and skipped; each flow step ends with a line saying how
// it ended, and a fatal error's message also goes to standard error.
#include <cstdio>
#include <cstring>
#include <string>

#include "shell/flow_step_line.h"
#include "shell/setup_thread.h"
#include "shell/version.h"
#include "store/model.h"

namespace {

// The runner's own exit statuses; fatal errors end with the model's codes.
constexpr int kStatusDone = 0;
constexpr int kStatusTimesRefused = 1;  // "timei" refused: the script did not run
constexpr int kStatusFlowFailed = 2;    // divergence, continuity failure, zero coefficient
constexpr int kStatusUsage = 2;         // an argument the runner does not know
constexpr int kStatusUnconverged = 3;   // a steady flow step stopped at its limit

constexpr const char *kUsage =
    "Usage: torvu-batch [--help | -h | --version]\n"
    "\n"
    "Runs the case in the current folder without windows. Reads \"control\" and\n"
    "\"koordina\" (and the files the control file asks for: \"timei\" when F 36 is\n"
    "above 0, \"result\" for R, \"koosurf\" and \"xcyc\" for X, ...), sets the model\n"
    "up and runs the run script of data set F 2, F 20 times (default once):\n"
    "  W  flow computation (depth-averaged when F 44 is 1)\n"
    "  D  depth-averaged flow computation\n"
    "  M  write the result file\n"
    "  R  read the result file (first two passes only)\n"
    "  V  initial conditions again (free surface only)\n"
    "  X  read \"koosurf\" and \"xcyc\"\n"
    "  I  sediment set-up     S  bed-change computation\n"
    "  B  bed change          Q  water-quality components\n"
    "A step this build cannot run is reported and skipped. The log is \"boogie\"\n"
    "in the current folder. Status lines and one line per flow step go to\n"
    "standard output; the message of a fatal error also goes to standard error.\n"
    "\n"
    "Exit status:\n"
    "  0      the run script ran; every steady flow step converged\n"
    "  1      \"timei\" refused, a refused control-file data set or another input\n"
    "         error (see \"boogie\")\n"
    "  2      a flow step diverged, failed the continuity test or met a zero\n"
    "         central coefficient; or an unknown argument\n"
    "  3      a steady flow step stopped at its iteration limit without converging\n"
    "  other  a fatal input or computation error; a negative code shows as 256\n"
    "         plus the code (-4 as 252); the README lists them\n";

// The monitor of this runner: the status lines go to standard output.
void printItem(void *, int item, const char *text) {
  if (item == kItemMessage) std::printf("%s\n", text);
}

void reportNotAvailable(char letter) {
  std::printf("run step %c is not available in this runner\n", letter);
}

std::string trimmed(const char *text) {
  const std::string s(text);
  const size_t begin = s.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return s.substr(begin, s.find_last_not_of(" \t\r\n") + 1 - begin);
}

// The message and the exit status as the shell shows it, on standard error.
void reportEnd(const char *message, int code) {
  std::fflush(stdout);
  const std::string text = trimmed(message);
  if (!text.empty()) std::fprintf(stderr, "torvu-batch: %s\n", text.c_str());
  const int shown = code & 0xff;
  if (shown == code)
    std::fprintf(stderr, "torvu-batch: exit status %d\n", code);
  else
    std::fprintf(stderr, "torvu-batch: exit status %d (%d)\n", shown, code);
}

// The status the script's flow steps give, and the line that decided it.
int scriptStatus = kStatusDone;
std::string statusLine;

void noteStep(char letter) {
  if (letter != 'W' && letter != 'D') return;
  const std::string line = flowStepLine(flowOutcome);
  if (line.empty()) return;  // the step was skipped
  std::printf("%s\n", line.c_str());
  const FlowEnd end = flowOutcome.end;
  if (end == FlowEnd::Diverged || end == FlowEnd::Continuity || end == FlowEnd::ZeroCentral) {
    if (scriptStatus != kStatusFlowFailed) statusLine = line;
    scriptStatus = kStatusFlowFailed;
  } else if (end == FlowEnd::IterationLimit && !flowOutcome.transient &&
             scriptStatus == kStatusDone) {
    scriptStatus = kStatusUnconverged;
    statusLine = line;
  }
}

// --help, -h and --version; false with the status to end with otherwise.
bool takeArguments(int argc, char **argv, int &status) {
  if (argc == 1) return true;
  const char *arg = argv[1];
  if (argc == 2 && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
    std::fputs(kUsage, stdout);
    status = kStatusDone;
  } else if (argc == 2 && std::strcmp(arg, "--version") == 0) {
    std::printf("torvu-batch %s\n", kProgramVersion);
    status = kStatusDone;
  } else {
    std::fprintf(stderr, "torvu-batch: unknown argument '%s'\n\n%s", arg, kUsage);
    status = kStatusUsage;
  }
  return false;
}

}  // namespace

int main(int argc, char **argv) {
  int status = kStatusDone;
  if (!takeArguments(argc, argv, status)) return status;

  SetArraysZero();
  int monitor = 0;
  hwndMess = &monitor;
  MonitorSetItemText = printItem;
  fatalReport = reportEnd;
  setupHooks.notAvailable = reportNotAvailable;
  setupHooks.afterStep = noteStep;

  if (InitialSetup() != 0) {
    show();
    reportEnd(lastLogLine().c_str(), kStatusTimesRefused);
    return kStatusTimesRefused;
  }
  RunScript();
  if (scriptStatus != kStatusDone) reportEnd(statusLine.c_str(), scriptStatus);
  return scriptStatus;
}
