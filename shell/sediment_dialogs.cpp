/*
 * Runs two modal dialogs that edit the sediment values of the store in place. Each loads its
 * dialog, fills the entries from the store, runs it and returns with nothing changed unless it
 * ends with kOk; otherwise the same items are read back and report() closes the pass. Radio groups
 * go through Choice tables, which translate between button ids and stored values in both
 * directions.
 */
#include "shell/sediment_dialogs.h"

#include <array>
#include <span>
#include <string>

#include "resources/sediment_dialogs.h"
#include "shell/dialog_entries.h"
#include "store/model.h"

using dialogs::DialogEntries;
using dialogs::kAnyNumber;

namespace {

constexpr int kOk = 3779;
// The dialog has rows for seven sizes; with a larger lnumber the classes from 8 on are neither
// shown nor changed.
constexpr int kShownSizes = 7;

// A radio button and the value it stands for.
struct Choice {
  int button;
  int value;
};

// The value is the letter's character code, which readChoice casts back to the type of the
// variable.
constexpr Choice kFormulas[] = {{6101, 'R'}, {6103, 'E'}, {6105, 'M'}, {6104, 'Y'}, {6102, 'A'}};
constexpr Choice kInitialDistribution[] = {{6120, 0}, {6121, 1}, {6122, 2}};
// The stored values have gaps: a flag of 1, for example, selects no button and stays 1 unless the
// user picks one.
constexpr Choice kRecalculation[] = {{6123, 0}, {6124, 3}, {6134, 5}};

// N comes from the table itself, so the group of ids follows when a row is added.
template <std::size_t N>
std::array<int, N> buttons(const Choice (&choices)[N]) {
  std::array<int, N> ids{};
  for (std::size_t n = 0; n < N; ++n) ids[n] = choices[n].button;
  return ids;
}

// Selects the button of `value`; none when no button stands for it.
template <std::size_t N>
void showChoice(DialogEntries &entries, const Choice (&choices)[N], int value) {
  // 0 is the id of no button, so an unknown value leaves the group without a selection.
  int selected = 0;
  for (const Choice &c : choices) {
    if (c.value == value) selected = c.button;
  }
  entries.showRadio(buttons(choices), selected);
}

// The value of a button the user selected anew; `value` stays otherwise.
template <std::size_t N, class T>
void readChoice(DialogEntries &entries, const Choice (&choices)[N], T &value) {
  // An id that matches no row falls through the loop and leaves the value untouched.
  const int button = entries.chosen(buttons(choices));
  for (const Choice &c : choices) {
    if (c.button == button) value = static_cast<T>(c.value);
  }
}

std::string sizeName(const char *column, int n) {
  return std::string(column) + " of size " + std::to_string(n);
}

}  // namespace

void editSedimData(platform::WindowHost *owner) {
  auto dialog = platform::loadDialog(resources::kSedimentDataDialog, owner);
  DialogEntries entries(*dialog);
  // With lnumber 3, rows 1 to 3 are editable and 4 to 7 are not; row 1 stays editable even with
  // lnumber 0.
  const auto editable = [](int n) { return n == 1 || n <= lnumber; };
  for (int n = 1; n <= kShownSizes; ++n) {
    if (editable(n)) {
      // Item ids are column base plus size: size 3 uses 6003 for inflow, 6013 for diameter and
      // 6023 for fall velocity.
      entries.showReal(6000 + n, "%lf ", inflow[n]);
      entries.showReal(6010 + n, "%lf ", gsize[n]);
      entries.showReal(6020 + n, "%lf ", fallvelo[n]);
    } else {
      for (int column = 0; column < 3; ++column) dialog->setText(6000 + 10 * column + n, "N/A");
    }
  }
  if (dialog->run() != kOk) return;
  const auto positive = [](double v) { return v > 0.0; };
  // Stopping at the first row that is not editable is enough, because the editable rows are always
  // a run starting at 1. It also keeps the "N/A" texts from being read as numbers.
  for (int n = 1; n <= kShownSizes && editable(n); ++n) {
    // Values go straight into the store one by one, so there is no all-or-nothing acceptance as in
    // editMain.
    entries.readReal(6000 + n, sizeName("Inflow", n).c_str(), inflow[n], positive);
    entries.readReal(6010 + n, sizeName("Size", n).c_str(), gsize[n],
                     [](double d) { return d > 0.0 && d < 1.0; });
    entries.readReal(6020 + n, sizeName("Fallvel.", n).c_str(), fallvelo[n], positive);
  }
  entries.report();
}

void editSedimParam(platform::WindowHost *owner) {
  // The reals ("%lf ") and the 1/0 switches, each taken as it is.
  const struct {
    // The rows hold references to the store's variables, so one table serves both showing and
    // reading and an item cannot be paired with different variables in the two passes.
    int item;
    const char *name;
    double &value;
  } reals[] = {{6110, "van Rijn coefficient", ConcFormCoeff},
               {6111, "van Rijn T*", ConcFormTstar},
               {6112, "van Rijn D*", ConcFormDstar},
               {6113, "Relative sediment density", density},
               {6114, "Shield's coefficient", shieldscoeff},
               {6115, "Max. bed change", MaxBedChange},
               {6133, "Convergence criteria", conv_morph}};
  const struct {
    int item;
    int &value;
  } switches[] = {{6117, SedimentScheme}, {6118, FlagZ0Small}, {6128, BedFlags[3]},
                  {6130, BedFlags[4]},    {5063, FlagTSC}};

  auto dialog = platform::loadDialog(resources::kSedimentParamDialog, owner);
  DialogEntries entries(*dialog);
  showChoice(entries, kFormulas, SedimentFormula);
  for (const auto &r : reals) entries.showReal(r.item, "%lf ", r.value);
  entries.showInteger(6116, "%d ", iter_morph);
  for (const auto &s : switches) entries.showSwitch(s.item, s.value);
  showChoice(entries, kInitialDistribution, BedFlags[0]);
  showChoice(entries, kRecalculation, BedFlags[1]);
  if (dialog->run() != kOk) return;

  readChoice(entries, kFormulas, SedimentFormula);
  for (const auto &r : reals) entries.readReal(r.item, r.name, r.value, kAnyNumber);
  entries.readInteger(6116, "Iterations for concentration", iter_morph, kAnyNumber);
  for (const auto &s : switches) entries.readSwitch(s.item, s.value);
  readChoice(entries, kInitialDistribution, BedFlags[0]);
  readChoice(entries, kRecalculation, BedFlags[1]);
  entries.report();
}
