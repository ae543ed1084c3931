// The water-flow parameters dialog (5000).
#include "shell/waterflow_dialog.h"

#include "store/model.h"
#include "tests/support/dialog_test.h"

namespace {

class WaterflowDialog : public DialogTest {
 protected:
  // Applies the dialog with these entries typed and boxes clicked; the
  // names of the parameters that changed.
  Names apply(std::map<int, std::string> typed, std::map<int, bool> ticked = {}) {
    fake.dialogs.answer({5000, std::move(typed), std::move(ticked), 1});
    return changes([] { editWaterflow(nullptr); });
  }
};

TEST_F(WaterflowDialog, showsTheSettingsInTheirFormats) {
  // The switch is turned on so that a box for it would have something to show; the count of 0 for
  // item 5034 below then proves that the dialog has no such box.
  sou[4] = 1;  // the pressure has no SOU box
  editWaterflow(nullptr);
  const platform::ShownDialog &d = shown();
  EXPECT_EQ(d.dialog, 5000);
  const std::map<int, std::string> expected = {
      {5001, "0.80 "}, {5004, "0.20 "},   {5006, "0.80 "},      {5011, "1"},
      {5014, "5"},     {5100, "40000  "}, {5071, "50000  "},    {5052, "   0.000 "},
      {5053, "1 "},    {5056, " -2.0000 "}};
  for (const auto &[item, text] : expected) EXPECT_EQ(d.texts.at(item), text) << item;
  const std::map<int, bool> checks = {{5021, false}, {5024, true},  {5031, false}, {5032, true},
                                      {5050, false}, {5051, false}, {5068, true},  {5066, false},
                                      {5069, false}, {5070, false}};
  for (const auto &[item, on] : checks) EXPECT_EQ(d.checked.at(item), on) << item;
  EXPECT_EQ(d.checked.count(5034), 0u);
}

TEST_F(WaterflowDialog, eachEntryMeetsItsRange) {
  struct Case {
    int item;
    const char *text;
    Names changed;
  } cases[] = {
      {5001, "2.0", {}},       {5001, "0.001", {}},       {5001, "1.99", {"relax"}},
      {5006, "0.0011", {"relax"}},
      {5011, "50", {}},        {5011, "49", {"sweeps"}},  {5016, "0", {}},
      {5016, "1", {}},         // 1 already
      {5100, "0", {}},         {5100, "120", {"iterGlobalMax"}},
      {5071, "-5", {}},        {5071, "25", {"IterSurface"}},
      {5052, "0", {}},         {5052, "0.015", {"TimeStep"}},
      {5053, "0", {}},         {5053, "20", {"TransInnerIter"}},
      {5056, "100", {}},       {5056, "0", {}},           {5056, "99.9", {"XksWall"}},
      {5056, "x", {}},
  };
  for (const Case &c : cases) {
    fillDialogParameters();
    EXPECT_EQ(apply({{c.item, c.text}}), c.changed) << c.item << " " << c.text;
    EXPECT_EQ(FlagFlowParamChange, 1);
  }
  fillDialogParameters();
  // All four entries are typed in one answer, after a refill, to show that they are stored
  // together and with full precision. The roughness is displayed with four decimals, so storing a
  // reformatted text would give 0.0123.
  apply({{5001, "1.99"}, {5011, "49"}, {5052, "0.015"}, {5056, "0.0123456789"}});
  EXPECT_EQ(relax[1], 1.99);
  EXPECT_EQ(sweeps[1], 49);
  EXPECT_EQ(TimeStep, 0.015);  // not the 0.01 of "%8.3lf"
  EXPECT_EQ(XksWall, 0.0123456789);
}

TEST_F(WaterflowDialog, applySetsTheChangeFlagAndCancelChangesNothing) {
  // Both the number and the tick would be taken with button 1; button 2 must drop them and leave
  // the flag at 0.
  fake.dialogs.answer({5000, {{5001, "1.5"}}, {{5050, true}}, 2});
  EXPECT_EQ(changes([] { editWaterflow(nullptr); }), Names{});
  EXPECT_EQ(FlagFlowParamChange, 0);
  // The flag goes from 0 to 1 here while the list of changes stays empty, so changes() does not
  // report the flag and it needs its own check.
  EXPECT_EQ(apply({}), Names{});
  EXPECT_EQ(FlagFlowParamChange, 1);
}

TEST_F(WaterflowDialog, boxesChangeTheirSwitchesOnlyWhenClicked) {
  // Boxes 5050 and 5051 work in reverse: a tick stores 'N', and removing it from 5050 stores 'Y'.
  // The others store 1 or 0.
  EXPECT_EQ(apply({}, {{5050, true}, {5051, true}, {5024, false}, {5035, true}}),
            (Names{"blockcorr", "lcray", "simple", "sou"}));
  EXPECT_EQ(lcray, 'N');
  EXPECT_EQ(simple, 'N');
  EXPECT_EQ(blockcorr[4], 0);
  EXPECT_EQ(sou[5], 1);
  EXPECT_EQ(sou[4], 7);  // no box
  lcray = 'L';           // shown ticked, kept unless clicked
  EXPECT_EQ(apply({}), Names{});
  // Only a click may write the switch. Storing the box state on every apply would have turned 'L'
  // into 'N' in the step before.
  EXPECT_EQ(apply({}, {{5050, false}}), Names{"lcray"});
  EXPECT_EQ(lcray, 'Y');
}

// Button 5068 stands for FlagTFS 0 with roof 1, and 5066 for 0 with roof 0. Buttons 5069 and 5070
// set FlagTFS to 2 and 1 and leave the roof alone. Values that match no button, such as FlagTFS 4
// or roof 2, open with nothing selected and must survive an apply without a click.
TEST_F(WaterflowDialog, theFreeSurfaceGroupSetsItsModeWhenSelected) {
  struct Case {
    int tfs, roof;
    int shownButton;  // 0: none selected at opening
    int click;        // 0: none
    int newTfs, newRoof;
  } cases[] = {
      {0, 1, 5068, 0, 0, 1},    {0, 1, 5068, 5066, 0, 0}, {0, 0, 5066, 5068, 0, 1},
      {0, 0, 5066, 5069, 2, 0}, {2, 1, 5069, 5070, 1, 1}, {1, 0, 5070, 5068, 0, 1},
      {4, 1, 0, 0, 4, 1},       {4, 0, 0, 5069, 2, 0},    {6, 1, 0, 0, 6, 1},
      {0, 2, 0, 0, 0, 2},
  };
  for (const Case &c : cases) {
    FlagTFS = c.tfs;
    FlagRoof = c.roof;
    std::map<int, bool> ticked;
    if (c.click) ticked[c.click] = true;
    apply({}, ticked);
    // The recorded checks are those at opening, before the click: the case that starts at (0, 1)
    // and clicks 5066 still expects 5068 here.
    for (int button : {5068, 5066, 5069, 5070}) {
      EXPECT_EQ(shown().checked.at(button), button == c.shownButton) << c.tfs << " " << button;
    }
    EXPECT_EQ(FlagTFS, c.newTfs) << c.tfs << " " << c.click;
    EXPECT_EQ(FlagRoof, c.newRoof) << c.tfs << " " << c.click;
  }
}

}  // namespace
