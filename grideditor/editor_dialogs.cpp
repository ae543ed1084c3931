/*
 * Runs the two modal dialogs of the grid editor and takes their entries into the global model
 * data. Both follow the same order: clamp the node, show the current values, run the dialog, then
 * read and check the entries. Node indices are read into local copies first, so a node outside the
 * grid never reaches the attraction table or idial and jdial.
 */
#include "grideditor/editor_dialogs.h"

#include <algorithm>

#include "resources/editor_dialogs.h"
#include "shell/dialog_entries.h"
#include "store/model.h"

using dialogs::DialogEntries;
using dialogs::Read;

namespace {

constexpr int kOk = 3779;
// Records are counted from 1, so AttractNo is also the index of the last one.
constexpr int kMostAttractions = 199;  // Attract[1..199]

// An index within 1..count (a value below 1 becomes 1).
int clampIndex(int value, int count) { return std::max(1, std::min(value, count)); }

// The last record of that node and type; 0 when there is none.
int findAttraction(int i, int j, int type) {
  int found = 0;
  for (int n = 1; n <= AttractNo; ++n) {
    const AttractRecord &r = Attract[n];
    if (r.i == i && r.j == j && r.type == type) found = n;
  }
  return found;
}

}  // namespace

void attractset(platform::WindowHost *owner, int i, int j, int type) {
  // Clamping comes before the search, so a node outside the grid opens the record of the nearest
  // index in range.
  i = clampIndex(i, xnumber);
  j = clampIndex(j, ynumber);
  const int n = findAttraction(i, j, type);
  double amplitude = n > 0 ? Attract[n].amplitude : 1.0;
  double decay = n > 0 ? Attract[n].decay : 1.0;

  auto dialog = platform::loadDialog(resources::kAttractionDialog, owner);
  DialogEntries entries(*dialog);
  entries.showShort(1100, i);
  entries.showShort(1101, j);
  entries.showReal(1102, "%4.1f ", amplitude);
  entries.showReal(1103, "%4.1f ", decay);
  dialog->setText(1110, "I value");
  dialog->setText(1111, "J value");
  dialog->setText(1112, "Prop. Attr.");
  dialog->setText(1113, "SQ. Attr");
  if (dialog->run() != kOk) return;

  const auto inI = [](int v) { return v >= 1 && v <= xnumber; };
  const auto inJ = [](int v) { return v >= 1 && v <= ynumber; };
  const auto amplitudeRange = [](double a) { return a > -1000.0 && a < 1000.0; };
  const auto decayRange = [](double d) { return d > 0.0 && d < 1000.0; };
  const Read reads[] = {entries.readShort(1100, "I value", i, inI),
                        entries.readShort(1101, "J value", j, inJ),
                        entries.readReal(1102, "Prop. Attr.", amplitude, amplitudeRange),
                        entries.readReal(1103, "SQ. Attr", decay, decayRange)};
  // Every value, typed or kept, must lie in its range.
  const bool passed = !dialogs::anyOutOfRange(reads) && inI(i) && inJ(j) &&
                      amplitudeRange(amplitude) && decayRange(decay);
  // Reported before the check below, so rejected entries are reported as well.
  entries.report();
  if (!passed) return;

  // The record found for the node first shown is kept even if i or j was edited: changing (3, 4)
  // to (5, 4) moves it and adds no second one.
  int record = n;
  if (record == 0) {
    if (AttractNo >= kMostAttractions) {
      setStatus(mc_message, "No room for attraction %d", AttractNo + 1);
      show();
      return;
    }
    record = ++AttractNo;
  }
  Attract[record] = {i, j, type, amplitude, decay};
}

int coor_set(platform::WindowHost *owner) {
  // Stored back at once, so the clamped node remains even when the dialog is cancelled.
  idial = clampIndex(idial, xnumber);
  jdial = clampIndex(jdial, ynumber);
  auto dialog = platform::loadDialog(resources::kNodeDialog, owner);
  DialogEntries entries(*dialog);
  entries.showShort(5201, idial);
  entries.showShort(5202, jdial);
  entries.showReal(5203, "%9.4lf ", xdial);
  entries.showReal(5204, "%9.4lf ", ydial);
  entries.showReal(5205, "%9.4lf ", zdial);
  if (dialog->run() != kOk) return 0;

  int i = idial, j = jdial;
  const Read readI = entries.readShort(5201, "i-line", i, [](int v) { return v >= 1 && v <= xnumber; });
  const Read readJ = entries.readShort(5202, "j-line", j, [](int v) { return v >= 1 && v <= ynumber; });
  if (readI == Read::OutOfRange || readJ == Read::OutOfRange) {
    entries.report();
    return 2;
  }
  // Both indices are accepted together; up to here a bad i or j has left all five values
  // unchanged.
  idial = i;
  jdial = j;
  entries.readReal(5203, "x-coordinate", xdial, dialogs::kAnyNumber);
  entries.readReal(5204, "y-coordinate", ydial, dialogs::kAnyNumber);
  entries.readReal(5205, "z-coordinate", zdial, dialogs::kAnyNumber);
  entries.report();
  return 1;
}
