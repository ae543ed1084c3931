// The first start's dialogs: the main parameters (4001) and the channel
// size (2001).
#include "shell/start_dialogs.h"

#include "resources/monitor_dialog.h"
#include "store/model.h"
#include "tests/support/dialog_test.h"

namespace {

class StartDialogs : public DialogTest {};

TEST_F(StartDialogs, theMainParametersShowTheStoreInTheirFormats) {
  platform::FakeHost *owner = nullptr;  // the first start has no main window yet
  EXPECT_EQ(editMain(owner), 0);        // not answered: dismissed
  const platform::ShownDialog &d = shown();
  EXPECT_EQ(d.dialog, 4001);
  EXPECT_EQ(d.owner, nullptr);
  // The padding blanks are part of the expected texts, because each item is compared as a whole
  // string. Rounding is for display only: a stored M of 50.04 appears as "50.0 ".
  const std::map<int, std::string> expected = {
      {4002, "Reservoir inlet 2 "}, {4003, "20"},      {4004, "10"},         {4005, "6"},
      {4006, "2"},                  {4007, "101.26 "}, {4008, "50.0 "},      {4009, "  12.346 "}};
  for (const auto &[item, text] : expected) EXPECT_EQ(d.texts.at(item), text) << item;
}

// One refused number holds back the other numbers, while the title is stored on its own: level
// count 3 typed with a new title and M 60 gives 0, and only Title changes. Text that is no usable
// number does not count as a refusal, so "abc" for M still lets discharge 2 through.
TEST_F(StartDialogs, theMainParametersAreTakenAllOrNothingButTheTitle) {
  struct Case {
    std::map<int, std::string> typed;
    int result;
    Names changed;
  } cases[] = {
      {{}, 1, {}},  // untouched: M 50.04 stays, though "50.0" was shown
      {{{4008, "200"}}, 0, {}},
      {{{4008, "199.9"}}, 1, {"ManningInit"}},
      {{{4008, "0"}}, 0, {}},
      {{{4005, "3"}}, 0, {}},
      {{{4005, "3"}, {4002, "Second reach"}, {4008, "60"}}, 0, {"Title"}},
      {{{4003, "4"}, {4004, "400"}, {4005, "99"}}, 1, {"xnumber", "ynumber", "znumber"}},
      {{{4005, "100"}}, 0, {}},  // zdistrib holds 99 levels
      {{{4006, "10"}}, 1, {"lnumber"}},
      {{{4006, "11"}}, 0, {}},   // the control file takes 10 sizes
      {{{4006, "0"}}, 0, {}},
      {{{4003, "40000"}}, 1, {}},  // not a 16-bit number: kept, the rest taken
      {{{4009, "0"}}, 0, {}},
      {{{4009, "0.001"}, {4007, "-3.5"}}, 1, {"discharge", "level"}},
      {{{4008, "abc"}, {4009, "2"}}, 1, {"discharge"}},  // not a number: kept
  };
  for (const Case &c : cases) {
    fillDialogParameters();
    fake.dialogs.answer({4001, c.typed, {}, 1});
    // No case expects -1, so a result that was never assigned fails the check below.
    int result = -1;
    EXPECT_EQ(changes([&] { result = editMain(nullptr); }), c.changed) << c.typed.begin()->second;
    EXPECT_EQ(result, c.result);
  }
  // The last case typed "abc" for M and "2" for the discharge, so M still has the refilled 50.04
  // and not the 50.0 on display.
  EXPECT_EQ(ManningInit, 50.04);
  EXPECT_EQ(discharge, 2.0);
}

TEST_F(StartDialogs, editMainTakesTheTypedValuesExactly) {
  // Blanks around a number are accepted, and digits beyond the displayed precision must survive.
  // 199.9 lies just under the refused 200.
  fake.dialogs.answer({4001, {{4003, " 31 "}, {4007, "99.123456789"}, {4008, "199.9"}, {4009, "0.015"}}, {}, 1});
  EXPECT_EQ(editMain(nullptr), 1);
  EXPECT_EQ(xnumber, 31);
  EXPECT_EQ(level, 99.123456789);
  EXPECT_EQ(ManningInit, 199.9);
  EXPECT_EQ(discharge, 0.015);
}

TEST_F(StartDialogs, theTitleTakesAtMost29CharactersAndOnlyWithOk) {
  fake.dialogs.answer({4001, {{4002, "Dam break"}}, {}, 2});  // Cancel
  EXPECT_EQ(changes([] { EXPECT_EQ(editMain(nullptr), 0); }), Names{});
  fake.dialogs.answer({4001, {{4002, "A title of forty characters, more or less"}}, {}, 1});
  EXPECT_EQ(editMain(nullptr), 1);
  EXPECT_STREQ(Title, "A title of forty characters, ");
  // The string is built from the whole array, so this checks that every byte from index 29 on is
  // zero. Letters left behind the terminator would fail here, though EXPECT_STREQ cannot see them.
  EXPECT_EQ(std::string(Title, sizeof Title).find_first_not_of('\0', 29), std::string::npos);
}

TEST_F(StartDialogs, aRefusedEntryIsNamedOnTheMonitor) {
  fake.dialogs.openMonitor(resources::kMonitorDialog);
  fake.dialogs.answer({4001, {{4008, "200"}}, {}, 1});
  EXPECT_EQ(editMain(nullptr), 0);
  EXPECT_EQ(fake.dialogs.monitorText(214), "Refused entry Manning's M: '200'");
}

TEST_F(StartDialogs, theChannelTakesItsProposalOrWhatIsTyped) {
  xdial = ydial = 0.0;
  EXPECT_EQ(changes([] { channel_set(nullptr); }), Names{});  // Esc
  EXPECT_EQ(shown().dialog, 2001);
  EXPECT_EQ(shown().texts.at(5203), " 10.0 ");
  EXPECT_EQ(shown().texts.at(5204), " 5.0 ");
  fake.dialogs.answer({2001, {}, {}, 3779});
  channel_set(nullptr);
  EXPECT_EQ(xdial, 10.0);
  EXPECT_EQ(ydial, 5.0);
  // "wide" is no number, so ydial ends at 5.0, which is both its previous value and the proposal.
  fake.dialogs.answer({2001, {{5203, "1234.56789"}, {5204, "wide"}}, {}, 3779});
  channel_set(nullptr);
  EXPECT_EQ(xdial, 1234.56789);
  EXPECT_EQ(ydial, 5.0);
}

}  // namespace
