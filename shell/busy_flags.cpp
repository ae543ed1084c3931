/*
 * Decides whether an activity may start and marks it as running. Each guard pairs the flag to
 * raise with the flags that refuse it; refused() tests them, raiseFor() raises, and claim() does
 * both under flagLock. A raised flag counts twice, by its own value and by its entry in heldFlags,
 * so a routine that zeroes its flag still blocks others until release().
 */
#include "shell/busy_flags.h"

#include "store/status.h"

namespace {

std::mutex flagLock;
// Flags raised by a claim and not yet released; guarded by flagLock. At most
// one per activity of the command table.
std::array<std::atomic<int> *, 16> heldFlags{};

// A null argument would match an empty slot, so callers test for null first.
bool isHeld(const std::atomic<int> *flag) {
  for (const std::atomic<int> *h : heldFlags)
    if (h == flag) return true;
  return false;
}

}  // namespace

FlagGuard flowGuard() { return {&gFlagFlow, {&gFlagFlow, &gFlagSedim, &gFlagRead}}; }
FlagGuard sedimentGuard() { return {&gFlagSedim, {&gFlagSedim, &gFlagFlow, &gFlagRead}}; }
FlagGuard componentsGuard() {
  return {&gFlagComp, {&gFlagSedim, &gFlagFlow, &gFlagRead, &gFlagComp}};
}
FlagGuard readResultGuard() { return {&gFlagRead, {&gFlagRead, &gFlagFlow}}; }
FlagGuard writeResultGuard() { return {&gFlagWriteR, {&gFlagWriteR, &gFlagRead}}; }
FlagGuard writeXcycGuard() { return {&gFlagWriteX, {&gFlagWriteX}}; }
FlagGuard editorGuard() { return {nullptr, {&gFlagRead}}; }
FlagGuard windowGuard(std::atomic<int> &own) { return {&own, {&own}, false}; }

std::unique_lock<std::mutex> holdFlags() { return std::unique_lock<std::mutex>(flagLock); }

bool refused(const FlagGuard &guard) {
  if (gFlagInit != 1) return true;
  for (const std::atomic<int> *flag : guard.blockers)
    if (flag != nullptr && (*flag != 0 || isHeld(flag))) return true;
  return false;
}

void raiseHeld(std::atomic<int> &flag) {
  flag = 1;
  // One slot per flag is enough: release() drops the hold however often the flag was raised.
  if (isHeld(&flag)) return;
  for (std::atomic<int> *&h : heldFlags)
    if (h == nullptr) {
      h = &flag;
      return;
    }
}

void raiseFor(const FlagGuard &guard) {
  if (guard.raise == nullptr) return;
  if (guard.hold)
    raiseHeld(*guard.raise);
  else
    *guard.raise = 1;
}

bool claim(const FlagGuard &guard) {
  const auto hold = holdFlags();
  if (refused(guard)) return false;
  raiseFor(guard);
  return true;
}

// Takes flagLock itself, as claim() does, and the mutex is not recursive: calling either while
// holding holdFlags() would deadlock.
void release(std::atomic<int> &flag) {
  const auto hold = holdFlags();
  flag = 0;
  for (std::atomic<int> *&h : heldFlags)
    if (h == &flag) h = nullptr;
}

void clearFlags() {
  const auto hold = holdFlags();
  for (std::atomic<int> *flag :
       {&gFlagInit, &gFlagFlow, &gFlagSedim, &gFlagComp, &gFlagRead, &gFlagWriteR, &gFlagWriteX,
        &gFlagEdit, &gFlagMap, &gFlagColorMap, &gFlagContour, &gFlagLong, &gFlagCross,
        &gFlagVerifyProfile, &gFlagVerifyMap, &gFlagAnim, &gFlagVectorColorMap,
        &gFlagVectorColorMap3D})
    *flag = 0;
  heldFlags.fill(nullptr);
}
