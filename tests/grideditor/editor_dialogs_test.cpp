// The grid editor's dialogs: one attraction (9001) and one node (5200).
#include "grideditor/editor_dialogs.h"

#include "store/model.h"
#include "tests/support/dialog_test.h"

namespace {

// The checks below rest on what DialogTest fills in: a grid of 20 by 10 nodes and two attraction
// records, the first at node (4, 5) with amplitude 2.5 and decay 0.333.
class EditorDialogs : public DialogTest {};

TEST_F(EditorDialogs, anAttractionShowsItsNodeClampedToTheGrid) {
  // No answer is queued, so the dialog is dismissed and just its texts are checked. Node (0, 500)
  // is clamped to (1, 10), where no record exists, and the two attractions show the default 1.0.
  attractset(nullptr, 0, 500, kPointInI);  // dismissed
  const platform::ShownDialog &d = shown();
  EXPECT_EQ(d.dialog, 9001);
  const std::map<int, std::string> expected = {
      {1100, "1"},       {1101, "10"},      {1102, " 1.0 "},        {1103, " 1.0 "},
      {1110, "I value"}, {1111, "J value"}, {1112, "Prop. Attr."}, {1113, "SQ. Attr"}};
  for (const auto &[item, text] : expected) EXPECT_EQ(d.texts.at(item), text) << item;
  attractset(nullptr, 4, 5, kPointInI);  // record 1
  EXPECT_EQ(shown().texts.at(1102), " 2.5 ");
  EXPECT_EQ(shown().texts.at(1103), " 0.3 ");
}

TEST_F(EditorDialogs, editingAnAttractionMovesItsRecordAndAddsNone) {
  // An answer holds the dialog, the texts typed by item and, last, the closing button: 3779
  // accepts and 3778 cancels. It has to be queued before the call that shows the dialog.
  fake.dialogs.answer({9001, {{1100, "6"}}, {}, 3779});
  // AttractNo would be named here too if the move to (6, 5) had added a record instead of changing
  // the old one.
  EXPECT_EQ(changes([] { attractset(nullptr, 4, 5, kPointInI); }), Names{"Attract"});
  EXPECT_EQ(AttractNo, 2);
  const AttractRecord &r = Attract[1];
  EXPECT_EQ(r.i, 6);
  EXPECT_EQ(r.j, 5);
  EXPECT_EQ(r.type, kPointInI);
  EXPECT_EQ(r.amplitude, 2.5);
  EXPECT_EQ(r.decay, 0.333);  // shown as 0.3, kept
  // Of two records of one node and type, the last is edited.
  Attract[3] = {6, 5, kPointInI, 9.0, 9.0};
  // Records count from 1, so the number must be raised for the search to reach Attract[3]. Record
  // 1 was moved to (6, 5) above, which makes two matches.
  AttractNo = 3;
  fake.dialogs.answer({9001, {{1102, "-4"}}, {}, 3779});
  attractset(nullptr, 6, 5, kPointInI);
  EXPECT_EQ(Attract[3].amplitude, -4.0);
  EXPECT_EQ(Attract[1].amplitude, 2.5);
  // Another type at the same node is a new record with the defaults.
  fake.dialogs.answer({9001, {}, {}, 3779});
  attractset(nullptr, 6, 5, kLineInJ);
  EXPECT_EQ(AttractNo, 4);
  EXPECT_EQ(Attract[4].type, kLineInJ);
  EXPECT_EQ(Attract[4].amplitude, 1.0);
  EXPECT_EQ(Attract[4].decay, 1.0);
}

// The limits themselves are refused: an amplitude lies strictly between -1000 and 1000, a decay
// strictly between 0 and 1000. Nodes run from 1 up to and including xnumber and ynumber.
TEST_F(EditorDialogs, anAttractionMeetsItsRanges) {
  struct Case {
    std::map<int, std::string> typed;
    int grid[2];
    bool added;
  } cases[] = {
      {{{1102, "1000"}}, {20, 10}, false},   {{{1102, "-999.9"}}, {20, 10}, true},
      {{{1103, "0"}}, {20, 10}, false},      {{{1103, "999.9"}}, {20, 10}, true},
      {{{1103, "1000"}}, {20, 10}, false},   {{{1102, "-1000"}}, {20, 10}, false},
      {{{1100, "0"}}, {20, 10}, false},      {{{1100, "21"}}, {20, 10}, false},
      {{{1101, "11"}}, {20, 10}, false},     {{{1101, "20"}}, {10, 20}, true},
      {{{1100, "x"}, {1103, "?"}}, {20, 10}, true},  // not numbers: the values shown
      {{{1102, "0.123456789"}}, {20, 10}, true},
  };
  for (const Case &c : cases) {
    // Starts each case from two records again; otherwise a record added at (2, 2) by one case
    // would be edited by the next, and the number would not rise.
    fillDialogParameters();
    // The grid of 10 by 20 shows that J is held against ynumber: 20 is taken there, while 11 is
    // refused on the grid of 20 by 10.
    xnumber = c.grid[0];
    ynumber = c.grid[1];
    fake.dialogs.answer({9001, c.typed, {}, 3779});
    attractset(nullptr, 2, 2, kLineInI);
    EXPECT_EQ(AttractNo, c.added ? 3 : 2) << c.typed.begin()->second;
  }
  // Left by the last case: the typed number is stored in full and not rounded to the one decimal
  // shown.
  EXPECT_EQ(Attract[3].amplitude, 0.123456789);
  fillDialogParameters();
  fake.dialogs.answer({9001, {{1102, "-999.9"}, {1103, "999.9"}, {1101, "10"}}, {}, 3779});
  attractset(nullptr, 2, 2, kLineInI);
  EXPECT_EQ(Attract[3].i, 2);
  EXPECT_EQ(Attract[3].j, 10);
  EXPECT_EQ(Attract[3].type, kLineInI);
  EXPECT_EQ(Attract[3].amplitude, -999.9);
  EXPECT_EQ(Attract[3].decay, 999.9);
}

TEST_F(EditorDialogs, aFullTableTakesNoNewAttractionButEditsOldOnes) {
  // Record 199 is the last the table takes, so a new node and type would need number 200. An
  // existing record needs no room and can still be edited.
  AttractNo = 199;
  Attract[199] = {9, 9, kPointInJ, 3.0, 3.0};
  fake.dialogs.answer({9001, {}, {}, 3779});
  EXPECT_EQ(changes([] { attractset(nullptr, 1, 1, kPointInJ); }), Names{});
  EXPECT_EQ(mc_message, std::string("No room for attraction 200"));
  fake.dialogs.answer({9001, {{1103, "7"}}, {}, 3779});
  attractset(nullptr, 9, 9, kPointInJ);
  EXPECT_EQ(Attract[199].decay, 7.0);
  fake.dialogs.answer({9001, {{1103, "8"}}, {}, 3778});  // Cancel
  EXPECT_EQ(changes([] { attractset(nullptr, 9, 9, kPointInJ); }), Names{});
}

TEST_F(EditorDialogs, aNodeShowsItsCoordinatesAndReturnsWhatHappened) {
  // Both are outside the grid and are clamped to 1 and 10 before the dialog is shown, so they stay
  // clamped even though the dialog returns 0.
  idial = 0;
  jdial = 500;
  EXPECT_EQ(coor_set(nullptr), 0);  // dismissed: the clamped node is kept
  EXPECT_EQ(idial, 1);
  EXPECT_EQ(jdial, 10);
  const platform::ShownDialog &d = shown();
  EXPECT_EQ(d.dialog, 5200);
  // Coordinates are shown with four decimals: 100.123456789 becomes 100.1235, and a tiny negative
  // y shows as -0.0000.
  const std::map<int, std::string> expected = {{5201, "1"},
                                               {5202, "10"},
                                               {5203, "  12.3457 "},
                                               {5204, "  -0.0000 "},
                                               {5205, " 100.1235 "}};
  for (const auto &[item, text] : expected) EXPECT_EQ(d.texts.at(item), text) << item;
}

// The results are 0 for a cancelled dialog, 1 for an accepted one and 2 for a node outside the
// grid. The refused cases also type an x, to show that nothing is taken over when the node fails.
TEST_F(EditorDialogs, aNodeOutsideTheGridGivesTwoAndChangesNothing) {
  struct Case {
    std::map<int, std::string> typed;
    int result;
    Names changed;
  } cases[] = {
      {{{5201, "0"}, {5203, "1"}}, 2, {}},
      {{{5202, "11"}, {5203, "1"}}, 2, {}},
      {{{5201, "20"}, {5202, "10"}}, 1, {"idial", "jdial"}},
      {{{5203, ""}, {5204, "7.25"}}, 1, {"ydial"}},  // an emptied x keeps x
      {{{5201, "i"}, {5205, "-1.5"}}, 1, {"zdial"}},
      {{}, 1, {}},
  };
  for (const Case &c : cases) {
    fillDialogParameters();
    fake.dialogs.answer({5200, c.typed, {}, 3779});
    // The changes call returns the names of the changed variables, so the result comes out through
    // this one; -1 is none of the expected results.
    int result = -1;
    EXPECT_EQ(changes([&] { result = coor_set(nullptr); }), c.changed);
    EXPECT_EQ(result, c.result);
  }
  // The last case accepted the dialog untouched. Reading the shown text back would have cut the
  // level to 100.1235.
  EXPECT_EQ(zdial, 100.123456789);
  fake.dialogs.answer({5200, {{5203, "5"}}, {}, 3778});
  EXPECT_EQ(changes([] { EXPECT_EQ(coor_set(nullptr), 0); }), Names{});
}

}  // namespace
