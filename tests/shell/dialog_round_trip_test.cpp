// Every dialog opened and accepted untouched leaves every parameter bit for
// bit as it was, however its formats round or cut the values shown.
#include "grideditor/editor_dialogs.h"
#include "shell/sediment_dialogs.h"
#include "shell/start_dialogs.h"
#include "shell/waterflow_dialog.h"
#include "store/model.h"
#include "tests/support/dialog_test.h"

namespace {

class DialogRoundTrip : public DialogTest {
 protected:
  // Accepts each dialog untouched; the names of the parameters it changed.
  void expectUnchanged() {
    const struct {
      int dialog, ok;
      void (*open)();
    } dialogs[] = {
        {4001, 1, [] { EXPECT_EQ(editMain(nullptr), 1); }},
        {5000, 1, [] { editWaterflow(nullptr); }},
        {6000, 3779, [] { editSedimData(nullptr); }},
        {6100, 3779, [] { editSedimParam(nullptr); }},
        {9001, 3779, [] { attractset(nullptr, 7, 3, kLineInJ); }},  // record 2
        {5200, 3779, [] { EXPECT_EQ(coor_set(nullptr), 1); }},
    };
    for (const auto &d : dialogs) {
      fake.dialogs.answer({d.dialog, {}, {}, d.ok});
      EXPECT_EQ(changes(d.open), Names{}) << d.dialog;
    }
    EXPECT_EQ(fake.dialogs.unanswered(), std::vector<int>{});
    EXPECT_STREQ(mc_message, "");
  }
};

TEST_F(DialogRoundTrip, untouchedDialogsKeepEveryParameter) { expectUnchanged(); }

TEST_F(DialogRoundTrip, untouchedDialogsKeepValuesNoItemCanShow) {
  TimeStep = 1.23456789e-9;
  XksWall = 0.00012345;
  relax[3] = 1.0 / 3.0;
  ManningInit = 1.0 / 7.0;
  discharge = 1e-12;
  level = -0.004999;
  conv_morph = 1e-12;
  density = 2.6543210987;
  gsize[1] = 1e-9;
  fallvelo[2] = 123456789.123;
  Attract[2].amplitude = 1e-5;
  Attract[2].decay = 999.96;  // "1000.0" would be refused if read back
  ydial = 1e15 / 3.0;
  // Values without a button or outside what a box shows.
  FlagTFS = 4;
  FlagRoof = 2;
  lcray = 'L';
  simple = 'x';
  blockcorr[1] = 2;
  sou[1] = -1;
  SedimentFormula = 'S';
  BedFlags[0] = 6;
  BedFlags[1] = 1;
  BedFlags[3] = 2;
  SedimentScheme = 5;
  FlagTSC = 3;
  expectUnchanged();
}

}  // namespace
