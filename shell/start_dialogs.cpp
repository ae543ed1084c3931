/*
 * Two modal dialogs for the basic set-up values. editMain reads its numbers into local copies and
 * moves them to the store only when all pass, while the title takes a separate path; channel_set
 * writes its two numbers directly. The two dialogs end with different accept codes, 1 and 3779.
 */
#include "shell/start_dialogs.h"

#include <cstring>

#include "resources/main_parameters_dialog.h"
#include "shell/dialog_entries.h"
#include "store/model.h"

using dialogs::DialogEntries;
using dialogs::Read;

namespace {

constexpr int kOk = 1;
constexpr std::size_t kTitleChars = 29;  // title characters the dialog takes
constexpr int kMostLevels = 99;          // zdistrib holds levels 1..99
constexpr int kMostSizes = 10;           // sediment sizes the control file takes

void takeTitle(DialogEntries &entries) {
  // An untouched title is left alone, so a stored one longer than 29 characters is not cut by
  // pressing OK.
  if (!entries.edited(4002)) return;
  // A text of 35 characters keeps its first 29; a shorter one is taken whole.
  const std::string text = entries.text(4002).substr(0, kTitleChars);
  // Clearing the whole array first removes the tail of a longer old title, since memcpy writes no
  // terminating zero.
  std::memset(Title, 0, sizeof Title);
  std::memcpy(Title, text.data(), text.size());
}

}  // namespace

int editMain(platform::WindowHost *owner) {
  auto dialog = platform::loadDialog(resources::kMainParametersDialog, owner);
  DialogEntries entries(*dialog);
  // strnlen stops at the array's end, so a title that fills it without a zero is not read beyond
  // it.
  entries.showText(4002, std::string_view(Title, strnlen(Title, sizeof Title)));
  entries.showShort(4003, xnumber);
  entries.showShort(4004, ynumber);
  entries.showShort(4005, znumber);
  entries.showShort(4006, lnumber);
  entries.showReal(4007, "%6.2f ", level);
  entries.showReal(4008, "%4.1f ", ManningInit);
  entries.showReal(4009, "%8.3f ", discharge);
  if (dialog->run() != kOk) return 0;

  // Done before the numbers are tested, so a new title stays even when the function returns 0.
  takeTitle(entries);
  // The copies start from the store, so an entry that yields no new value is tested with its
  // present one.
  int x = xnumber, y = ynumber, z = znumber, l = lnumber;
  double newLevel = level, manning = ManningInit, flow = discharge;
  const auto moreThan3 = [](int n) { return n > 3; };
  const auto levels = [](int n) { return n > 3 && n <= kMostLevels; };
  const auto sizes = [](int n) { return n > 0 && n <= kMostSizes; };
  const auto manningM = [](double m) { return m > 0.0 && m < 200.0; };
  const auto positive = [](double q) { return q > 0.0; };
  // A braced list is evaluated from left to right, so the entries are read in the order written.
  const Read reads[] = {
      entries.readShort(4003, "Cell walls in streamwise direction:", x, moreThan3),
      entries.readShort(4004, "Cell walls in cross-stream direction:", y, moreThan3),
      entries.readShort(4005, "Cell walls in vertical direction:", z, levels),
      entries.readShort(4006, "Sediment sizes:", l, sizes),
      entries.readReal(4007, "Downstream waterlevel (meters):", newLevel, dialogs::kAnyNumber),
      entries.readReal(4008, "Manning's M:", manning, manningM),
      entries.readReal(4009, "Water discharge (qm/s):", flow, positive)};
  // Every value, typed or kept, must pass its test; one typed outside its
  // range refuses the whole dialog.
  const bool passed = !dialogs::anyOutOfRange(reads) && moreThan3(x) && moreThan3(y) && levels(z) &&
                      sizes(l) && manningM(manning) && positive(flow);
  // Called before the refusal returns, so it also runs when the numbers are rejected.
  entries.report();
  if (!passed) return 0;
  xnumber = x;
  ynumber = y;
  znumber = z;
  lnumber = l;
  level = newLevel;
  ManningInit = manning;
  discharge = flow;
  return 1;
}

void channel_set(platform::WindowHost *owner) {
  auto dialog = platform::loadDialog(resources::kChannelDialog, owner);
  DialogEntries entries(*dialog);
  if (dialog->run() != 3779) return;
  // No range test is made on either number, so zero and negative lengths pass.
  entries.readReal(5203, "Channel length (meters)", xdial, dialogs::kAnyNumber);
  entries.readReal(5204, "Channel width (meters)", ydial, dialogs::kAnyNumber);
  entries.report();
}
