// The busy-flag rules of the main menu: which flags refuse an activity and
// which flag it raises. The command handlers, the worker threads and the run
// script claim their flags through here, so that a test of the flags and the
// raising of one are never split by another thread's claim.
#pragma once

#include <array>
#include <atomic>
#include <mutex>

struct FlagGuard {
  std::atomic<int> *raise = nullptr;  // the activity's own flag; null: it raises none
  std::array<std::atomic<int> *, 4> blockers{};  // set (or held) ones refuse it; null ends the list
  bool hold = true;  // claim holds the raised flag until release (windows clear theirs when they close)
};

// The activities of the command table (the run-script letters use the guard
// of the command that runs the same routine).
FlagGuard flowGuard();         // 5442, 5445; D, W (V waits like them)
FlagGuard sedimentGuard();     // 109; I, S (B waits like them)
FlagGuard componentsGuard();   // 1124; Q
FlagGuard readResultGuard();   // 5380, 1122 (raise gFlagRead); R; X waits like them
FlagGuard writeResultGuard();  // 5381; M
FlagGuard writeXcycGuard();    // 600
FlagGuard editorGuard();       // 5410 (the editor's own flag is tested apart)
// A window command: refused while its own flag is set.
FlagGuard windowGuard(std::atomic<int> &own);

// Held while flags are tested and raised.
std::unique_lock<std::mutex> holdFlags();

// True when the guard refuses now: gFlagInit is not 1, or one of its blockers
// is set or held. Call with holdFlags() held when a raise follows.
bool refused(const FlagGuard &guard);

// Raises the flag and holds it: a held flag refuses like a set one until it is
// released, also after the routine that runs has cleared it at its end (so no
// command can start between that clear and the caller's own). Call with
// holdFlags() held.
void raiseHeld(std::atomic<int> &flag);

// Raises the guard's flag (if any), held unless the guard says otherwise.
// Call with holdFlags() held.
void raiseFor(const FlagGuard &guard);

// Under the lock: false when the guard refuses; else raises the guard's flag
// (if any), held unless the guard says otherwise, and returns true.
bool claim(const FlagGuard &guard);

// Clears the flag and its hold.
void release(std::atomic<int> &flag);

// gFlagInit and every busy flag 0, none held (program start; tests).
void clearFlags();
