// The sediment dialogs: size classes (6000) and transport options (6100).
#include "shell/sediment_dialogs.h"

#include "store/model.h"
#include "tests/support/dialog_test.h"

namespace {

// Drives the two sediment dialogs through a fake platform and checks both what they display and
// what they write back to the model store. A test queues an answer of typed texts, button states
// and a closing button, 3779 for OK or 3778 for Cancel, before it opens the dialog. The changes()
// wrapper then opens it and yields the names of the altered store variables, so an empty Names
// means nothing was written. What the dialog displayed is read afterwards through shown().
class SedimentDialogs : public DialogTest {};

TEST_F(SedimentDialogs, sizesBeyondLnumberShowNotApplicableAndAreNotRead) {
  // lnumber 2: rows 3 to 7 "N/A"; what is typed there is not read.
  fake.dialogs.answer({6000, {{6003, "0.25"}, {6013, "0.002"}, {6027, "1"}}, {}, 3779});
  EXPECT_EQ(changes([] { editSedimData(nullptr); }), Names{});
  const platform::ShownDialog &d = shown();
  EXPECT_EQ(d.texts.at(6001), "0.001500 ");
  EXPECT_EQ(d.texts.at(6012), "0.001100 ");
  EXPECT_EQ(d.texts.at(6022), "0.090000 ");
  EXPECT_EQ(d.texts.at(6002), "0.000000 ");  // 1e-7, kept when untouched
  for (int n = 3; n <= 7; ++n) {
    // One size class takes an item from each column: for n = 3 these are 6003, 6013 and 6023.
    for (int item : {6000 + n, 6010 + n, 6020 + n}) EXPECT_EQ(d.texts.at(item), "N/A") << item;
  }
  // Six decimals show 1e-7 as 0.000000, so reading the untouched text back would turn the inflow
  // into zero.
  EXPECT_EQ(inflow[2], 1e-7);
  EXPECT_EQ(inflow[3], 0.5);
}

// Row 1 stays editable at lnumber 0, while the 0.5 typed in row 2 is dropped, so gsize changes
// through its first element alone.
TEST_F(SedimentDialogs, theFirstSizeIsShownAndReadWithoutSediment) {
  lnumber = 0;
  fake.dialogs.answer({6000, {{6011, "0.0005"}, {6012, "0.5"}}, {}, 3779});
  EXPECT_EQ(changes([] { editSedimData(nullptr); }), Names{"gsize"});
  EXPECT_EQ(gsize[1], 0.0005);
  EXPECT_EQ(shown().texts.at(6002), "N/A");
}

TEST_F(SedimentDialogs, sizeEntriesMeetTheirRanges) {
  // An empty changed list means the entry was refused. Inflow refuses 0 but takes 1e-9, size
  // refuses both 0 and 1 but takes 0.999, and fall velocity refuses -0.01 but takes 1.5.
  struct Case {
    int item;
    const char *text;
    Names changed;
  } cases[] = {
      {6001, "0", {}},      {6001, "1e-9", {"inflow"}}, {6011, "1", {}},
      {6011, "0", {}},      {6012, "0.999", {"gsize"}}, {6021, "-0.01", {}},
      {6022, "1.5", {"fallvelo"}}, {6022, "fast", {}},
  };
  for (const Case &c : cases) {
    // Refilling the store keeps an entry accepted in one case from becoming the starting value of
    // the next.
    fillDialogParameters();
    fake.dialogs.answer({6000, {{c.item, c.text}}, {}, 3779});
    EXPECT_EQ(changes([] { editSedimData(nullptr); }), c.changed) << c.item << " " << c.text;
  }
  fake.dialogs.answer({6000, {{6001, "0.5"}}, {}, 3778});  // Cancel
  EXPECT_EQ(changes([] { editSedimData(nullptr); }), Names{});
}

TEST_F(SedimentDialogs, theOptionsShowTheStore) {
  editSedimParam(nullptr);
  const platform::ShownDialog &d = shown();
  EXPECT_EQ(d.dialog, 6100);
  const std::map<int, std::string> expected = {
      {6110, "0.015000 "}, {6111, "1.500000 "}, {6112, "0.300000 "}, {6113, "2.650000 "},
      {6114, "0.047000 "}, {6115, "0.100000 "}, {6116, "500 "},      {6133, "0.000001 "}};
  for (const auto &[item, text] : expected) EXPECT_EQ(d.texts.at(item), text) << item;
  const std::map<int, bool> checks = {
      {6101, true},  {6103, false}, {6105, false}, {6104, false}, {6102, false},
      {6117, false}, {6118, true},  {6120, true},  {6121, false}, {6122, false},
      {6123, false}, {6124, true},  {6134, false}, {6128, false}, {6130, false}, {5063, false}};
  for (const auto &[item, on] : checks) EXPECT_EQ(d.checked.at(item), on) << item;
}

TEST_F(SedimentDialogs, optionsAreTakenAsTypedAndSwitchesWhenClicked) {
  fake.dialogs.answer({6100,
                       {{6113, "0.5"}, {6116, "-3"}, {6133, "abc"}, {6111, "2.0000001"}},
                       {{6104, true}, {6117, true}, {6122, true}, {6134, true}, {6130, true}, {5063, true}},
                       3779});
  EXPECT_EQ(changes([] { editSedimParam(nullptr); }),
            (Names{"BedFlags", "ConcFormTstar", "FlagTSC", "SedimentFormula", "SedimentScheme",
                   "density", "iter_morph"}));
  EXPECT_EQ(SedimentFormula, 'Y');
  EXPECT_EQ(density, 0.5);  // no range test
  EXPECT_EQ(iter_morph, -3);
  // The text 'abc' is no number, so the old criterion stays and conv_morph is missing from the
  // changed names.
  EXPECT_EQ(conv_morph, 1e-6);
  // The seventh decimal survives, although the dialog displays six.
  EXPECT_EQ(ConcFormTstar, 2.0000001);
  EXPECT_EQ(BedFlags[0], 2);
  EXPECT_EQ(BedFlags[1], 5);
  EXPECT_EQ(BedFlags[3], 0);
  EXPECT_EQ(BedFlags[4], 1);
  EXPECT_EQ(FlagZ0Small, 1);
  EXPECT_EQ(mc_message, std::string("Refused entry Convergence criteria 'abc'"));
}

TEST_F(SedimentDialogs, aGroupWithoutTheCurrentValueOpensEmptyAndKeepsIt) {
  struct Case {
    char formula;
    int initial, recalculation;
  } cases[] = {{'S', 3, 1}, {'I', 6, 4}};
  // No button stands for these values, so every group opens unselected, and OK must not replace
  // them with a default.
  for (const Case &c : cases) {
    SedimentFormula = c.formula;
    BedFlags[0] = c.initial;
    BedFlags[1] = c.recalculation;
    fake.dialogs.answer({6100, {}, {}, 3779});
    EXPECT_EQ(changes([] { editSedimParam(nullptr); }), Names{});
    for (int button : {6101, 6103, 6105, 6104, 6102, 6120, 6121, 6122, 6123, 6124, 6134}) {
      EXPECT_FALSE(shown().checked.at(button)) << button;
    }
  }
  // The store still holds the second case, 'I' with 6 and 4. Clicking in two groups replaces the
  // formula and BedFlags[0], while the unclicked third group leaves BedFlags[1] at 4.
  fake.dialogs.answer({6100, {}, {{6105, true}, {6121, true}}, 3779});
  editSedimParam(nullptr);
  EXPECT_EQ(SedimentFormula, 'M');
  EXPECT_EQ(BedFlags[0], 1);
  EXPECT_EQ(BedFlags[1], 4);
}

TEST_F(SedimentDialogs, uniformInflowSurvivesOkAndCancelChangesNothing) {
  fake.dialogs.answer({6100, {}, {}, 3779});
  EXPECT_EQ(changes([] { editSedimParam(nullptr); }), Names{});
  EXPECT_EQ(FlagZ0Small, 1);
  // Both a typed density and a cleared box are discarded on Cancel.
  fake.dialogs.answer({6100, {{6113, "3"}}, {{6118, false}}, 3778});
  EXPECT_EQ(changes([] { editSedimParam(nullptr); }), Names{});
}

}  // namespace
