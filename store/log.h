// The log "boogie" and the exit codes of fatal errors.
#pragma once

#include <cstdio>
#include <string>

inline constexpr const char *kLogName = "boogie";

// Exit codes. Errors that would otherwise end with 0 end with kExitInternal.
enum ExitCode : int {
  kExitInput = 1,        // refused control data set, inconsistent maps, unbalanced openings
  kExitInternal = -8,    // unset residual norm, unhandled equation, degenerate wall
  kExitGeometry = -1,    // faulty G 7 records, too few grid nodes, degenerate joints
  kExitLimits = -2,      // table or array limits exceeded, face without area
  kExitFile = -3,        // a file cannot be opened or created, allocation failed
  kExitMissing = -4,     // control or koordina missing, sample sums, control not writable
  kExitPlanArea = -5,    // plan area below 1e-20
  kExitPorosOption = -6, // porous-bed computation without the option
  kExitResultSize = -7,  // result file of another grid size; porosity never read
  kExitBedCell = 24,     // bed cell without height in the initial diffusivity
  kExitBackwater = -9,   // radius not above 0 or negative slope in the initial backwater
};

// Opens the log for appending; null when it cannot be opened.
inline FILE *openLog() { return std::fopen(kLogName, "a"); }

// The last line of the log that holds more than white space, without its
// line end; empty when there is none.
std::string lastLogLine();

// Every fatal end of the process goes through the three routines below. Just
// before the process ends they pass the model's last message and the exit
// code to `fatalReport` when one is installed (the headless runner prints
// them on standard error). The message is the last line of the log when the
// routine wrote to it, else the status text of mc_message.
inline void (*fatalReport)(const char *message, int code) = nullptr;

// Ends the process after closing the log (if open).
[[noreturn]] void fatal(FILE *log, int code);

// Puts the routine's "cannot open" text into mc_message and ends the process.
[[noreturn]] void fatalNoLog(const char *message, int code);

// Ends the process without a message in the log or the status lines, for the
// routines that write none; `what` goes to the fatal report only.
[[noreturn]] void fatalUnlogged(const char *what, int code);
