/*
 * Edits the contour count and levels on local copies, so that contourNo and contourLevels change
 * only once the count is accepted. The count is read first because it decides how many level
 * entries are read.
 */
#include "graphics/contour_dialog.h"

#include <algorithm>

#include "resources/contour_dialog.h"
#include "shell/dialog_entries.h"
#include "store/model.h"

using dialogs::DialogEntries;
using dialogs::Read;

namespace {

constexpr int kOk = 3779;
constexpr int kCountItem = 7161, kFirstLevelItem = 7151;  // 7151..7160
constexpr int kMostDialogLevels = 10;

// The names of the level entries in a refusal message.
constexpr const char *kLevelNames[kMostDialogLevels] = {
    "Min.:", "Level 2", "Level 3", "Level 4", "Level 5",
    "Level 6", "Level 7", "Level 8", "Level 9", "Max.:"};

}  // namespace

int editContour(platform::WindowHost *owner) {
  auto dialog = platform::loadDialog(resources::kContourValuesDialog, owner);
  DialogEntries entries(*dialog);
  entries.showShort(kCountItem, contourNo);
  for (int m = 0; m < kMostDialogLevels; ++m)
    entries.showReal(kFirstLevelItem + m, "%9.4lf ", contourLevels[m]);
  if (dialog->run() != kOk) return 0;

  // A count from the control file above 10, shown and left, keeps every level.
  int n = contourNo;
  const auto inDialog = [](int v) { return v >= 0 && v <= kMostDialogLevels; };
  const Read count = entries.readShort(kCountItem, "No. lines", n, inDialog);
  // inDialog is tested again for a count left as shown: 12 from the control file must not reach
  // the loop below, as levels holds 10.
  if (count == Read::NotNumber || count == Read::OutOfRange || !inDialog(n)) {
    entries.report();
    return 0;
  }
  double levels[kMostDialogLevels];
  // An entry that cannot be read keeps the value copied here.
  std::copy_n(contourLevels, kMostDialogLevels, levels);
  for (int m = 0; m < n; ++m)
    entries.readReal(kFirstLevelItem + m, kLevelNames[m], levels[m], dialogs::kAnyNumber);
  // With n = 3 only levels 0 to 2 are written back.
  std::copy_n(levels, n, contourLevels);
  contourNo = n;
  entries.report();
  return 1;
}
