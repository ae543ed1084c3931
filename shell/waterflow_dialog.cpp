/*
 * Edits the flow solver's settings in one modal dialog. The per-equation rows are addressed by
 * equation number 1 to 6, the free-surface mode is folded from two flags into one radio group and
 * unfolded again, and two solver letters appear as check boxes. Nothing is written unless the
 * dialog ends with kApply; after that each entry is stored on its own.
 */
#include "shell/waterflow_dialog.h"

#include <string>

#include "resources/waterflow_dialog.h"
#include "shell/dialog_entries.h"
#include "store/model.h"

using dialogs::DialogEntries;

namespace {

constexpr int kApply = 1;
constexpr int kPressure = 4;
// Indexed directly by equation number, so pressure sits at 4, the value of kPressure.
constexpr const char *kEquationNames[7] = {"",         "x-velocity",  "y-velocity", "z-velocity",
                                           "pressure", "kin. energy", "epsilon"};

// The free-surface buttons: backwater (free surface, steady), tunnel
// (closed conduit), unsteady update, unsteady with gravity.
constexpr int kBackwater = 5068, kTunnel = 5066, kUnsteady = 5069, kGravity = 5070;
constexpr int kFreeSurfaceButtons[] = {kBackwater, kTunnel, kUnsteady, kGravity};

// The button of the current mode; 0 (none) for FlagTFS 3 to 6.
int freeSurfaceButton() {
  // FlagRoof matters only while FlagTFS is 0; with FlagTFS 2 the unsteady button is selected
  // whatever FlagRoof holds.
  if (FlagTFS == 0 && FlagRoof == 1) return kBackwater;
  if (FlagTFS == 0 && FlagRoof == 0) return kTunnel;
  if (FlagTFS == 2) return kUnsteady;
  if (FlagTFS == 1) return kGravity;
  return 0;
}

// The two unsteady modes leave FlagRoof as it was. An id outside the group changes neither flag,
// so a mode without a button, such as FlagTFS 4, survives Apply.
void setFreeSurface(int button) {
  switch (button) {
    case kBackwater: FlagTFS = 0; FlagRoof = 1; break;
    case kTunnel: FlagTFS = 0; FlagRoof = 0; break;
    case kUnsteady: FlagTFS = 2; break;
    case kGravity: FlagTFS = 1; break;
    default: break;
  }
}

// A solver letter: ticked when it is not 'Y'; ticked gives 'N', else 'Y'.
void readLetter(DialogEntries &entries, int item, char &letter) {
  // The letter is written only when toggled() returns true; otherwise even a character other than
  // 'Y' or 'N' is kept.
  bool ticked = false;
  if (entries.toggled(item, ticked)) letter = ticked ? 'N' : 'Y';
}

// rowName("Relaxation", 4) gives "Relaxation pressure".
std::string rowName(const char *row, int e) { return std::string(row) + " " + kEquationNames[e]; }

}  // namespace

void editWaterflow(platform::WindowHost *owner) {
  auto dialog = platform::loadDialog(resources::kWaterflowDialog, owner);
  DialogEntries entries(*dialog);
  // Each column has its own base: for equation 2 the items are 5002, 5012, 5022 and 5032.
  for (int e = 1; e <= 6; ++e) {
    entries.showReal(5000 + e, "%4.2f ", relax[e]);
    entries.showShort(5010 + e, sweeps[e]);
    entries.showSwitch(5020 + e, blockcorr[e]);
    // Pressure has no switch in this column, so item 5034 and sou[4] are skipped both here and
    // when reading.
    if (e != kPressure) entries.showSwitch(5030 + e, sou[e]);
  }
  entries.showInteger(5100, "%d  ", iterGlobalMax);
  entries.showInteger(5071, "%d  ", IterSurface);
  entries.showReal(5052, "%8.3lf ", TimeStep);
  entries.showInteger(5053, "%d ", TransInnerIter);
  entries.showReal(5056, "%8.4lf ", XksWall);
  entries.showCheck(5050, lcray != 'Y');
  entries.showCheck(5051, simple != 'Y');
  entries.showRadio(kFreeSurfaceButtons, freeSurfaceButton());
  if (dialog->run() != kApply) return;

  // Raised on every Apply, before the entries are read, so it does not tell whether a value really
  // changed.
  FlagFlowParamChange = 1;
  // The auto parameter lets one test serve the integer entries and the real time step.
  const auto positive = [](auto n) { return n > 0; };
  for (int e = 1; e <= 6; ++e) {
    // Both limits are exclusive: 0.001 and 2.0 themselves fail, while 0.8 passes.
    entries.readReal(5000 + e, rowName("Relaxation", e).c_str(), relax[e],
                     [](double r) { return r > 0.001 && r < 2.0; });
    // Here the limits are inclusive, so 1 and 49 both pass.
    entries.readShort(5010 + e, rowName("Iterations", e).c_str(), sweeps[e],
                      [](int n) { return n >= 1 && n <= 49; });
    entries.readSwitch(5020 + e, blockcorr[e]);
    if (e != kPressure) entries.readSwitch(5030 + e, sou[e]);
  }
  entries.readInteger(5100, "Max. iterations", iterGlobalMax, positive);
  entries.readInteger(5071, "Iterations for surface", IterSurface, positive);
  entries.readReal(5052, "Time step", TimeStep, positive);
  entries.readInteger(5053, "Inner iter.", TransInnerIter, positive);
  entries.readReal(5056, "Wall roughness", XksWall, [](double ks) { return ks > 0.0 && ks < 100.0; });
  readLetter(entries, 5050, lcray);
  readLetter(entries, 5051, simple);
  // One call sets both flags from the button, so they change together for backwater and tunnel.
  setFreeSurface(entries.chosen(kFreeSurfaceButtons));
  entries.report();
}
