// Status lines of the results monitor, the model-ready and busy flags, and show().
#pragma once

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

inline char mc_program[72];    // the routine that runs (at most 71 characters)
inline char mc_message[72];    // the latest progress or error text
inline char mc_v2[70];         // third status text of the drivers
inline char mc_v3[72];         // caption buffer of the plot windows

// Model-ready and busy flags, 0 at program start; the shell's rules. Atomic:
// the shell's threads and the computation threads set and test them.
inline std::atomic<int> gFlagInit, gFlagFlow, gFlagSedim, gFlagComp, gFlagRead, gFlagWriteR,
    gFlagWriteX, gFlagEdit;
inline std::atomic<int> gFlagMap, gFlagColorMap, gFlagContour, gFlagLong, gFlagCross,
    gFlagVerifyProfile, gFlagVerifyMap, gFlagAnim, gFlagVectorColorMap,
    gFlagVectorColorMap3D;

// 1 once the main window's one-time start-up has begun (it runs once); atomic
// like the busy flags, since the start-up's threads may look at it.
inline std::atomic<int> FlagStart;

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

// Held while a status line is written or copied: any thread writes them.
inline std::mutex statusLock;

// Writes a formatted text into a status line, cut to fit (71 characters in
// mc_program and mc_message, 69 in mc_v2).
template <std::size_t N, class... A>
void setStatus(char (&line)[N], const char *format, A... args) {
  char text[N];
  if constexpr (sizeof...(A) == 0) {
    std::snprintf(text, sizeof text, "%s", format);
  } else {
    std::snprintf(text, sizeof text, format, args...);
  }
  const std::lock_guard<std::mutex> hold(statusLock);
  std::memcpy(line, text, std::strlen(text) + 1);
}
