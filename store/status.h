// Status lines of the results monitor, the model-ready and busy flags, and show().
#pragma once

#include <cstdio>

inline char mc_program[72];    // the routine that runs (at most 71 characters)
inline char mc_message[72];    // the latest progress or error text
inline char mc_v2[70];         // third status text of the drivers
inline char mc_v3[72];         // caption buffer of the plot windows

// Model-ready and busy flags: plain ints, 0 at program start; the shell's rules.
inline int gFlagInit, gFlagFlow, gFlagSedim, gFlagComp, gFlagRead, gFlagWriteR,
    gFlagWriteX, gFlagEdit;
inline int gFlagMap, gFlagColorMap, gFlagContour, gFlagLong, gFlagCross,
    gFlagVerifyProfile, gFlagVerifyMap, gFlagAnim, gFlagVectorColorMap,
    gFlagVectorColorMap3D;

// Results monitor: its handle is null until the shell has created the dialog;
// the shell also installs the function that sets the text of one item.
inline void *hwndMess;
inline void (*MonitorSetItemText)(void *hwnd, int item, const char *text);

// Monitor item numbers.
constexpr int kItemProgram = 212;
constexpr int kItemMessage = 214;
constexpr int kItemResidual = 5100;  // + equation 1..6

// Copies the status lines and MaxResidual[1..6] ("%8.2e ") into the monitor.
void show();

// Writes a formatted text into a status line, cut to 71 characters.
template <class... A>
void setStatus(char (&line)[72], const char *format, A... args) {
  if constexpr (sizeof...(A) == 0) {
    std::snprintf(line, sizeof line, "%s", format);
  } else {
    std::snprintf(line, sizeof line, format, args...);
  }
}
