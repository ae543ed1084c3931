// The reading rules of the dialog entries: what counts as a number, and that
// an untouched entry keeps its parameter bit for bit.
#include "shell/dialog_entries.h"

#include <gtest/gtest.h>

#include "platform/fakes/fake_platform.h"
#include "store/model.h"

namespace {

// The accepted rows cover blanks and tabs at either end, a single sign, a bare leading point and
// an exponent. The refused ones show that a numeric start is not enough ("12abc", "1 2"), and that
// spellings strtod itself would take, such as "nan", "inf" and "0x10", are turned down along with
// the overflowing "1e999".
TEST(DialogEntries, aRealIsTheWholeTextBetweenBlanks) {
  struct Case {
    const char *text;
    bool number;
    double value;
  } cases[] = {
      {" 0.015 ", true, 0.015},      {"199.9", true, 199.9},   {"\t-999.9\t", true, -999.9},
      {"+2", true, 2.0},             {"1e-20", true, 1e-20},   {".5", true, 0.5},
      {"123.456789012", true, 123.456789012},
      {"", false, 0},                {"   ", false, 0},        {"abc", false, 0},
      {"12abc", false, 0},           {"1.5 m", false, 0},      {"1,5", false, 0},
      {"--1", false, 0},             {"+-1", false, 0},        {"+", false, 0},
      {"nan", false, 0},             {"inf", false, 0},        {"1e999", false, 0},
      {"0x10", false, 0},            {"1 2", false, 0},
  };
  for (const Case &c : cases) {
    // 42 is a value that no row holds, so a refused text that still wrote to the caller's variable
    // would show, even if it wrote 0.
    double value = 42.0;
    EXPECT_EQ(dialogs::parseReal(c.text, value), c.number) << c.text;
    EXPECT_EQ(value, c.number ? c.value : 42.0) << c.text;
  }
}

// 2147483647 is the largest 32-bit int; the row after it is one more and must be refused, not
// wrapped to a negative number. "3.5" and "1e3" are refused whole rather than cut to 3 and 1.
TEST(DialogEntries, anIntegerIsTheWholeTextAndFitsAnInt) {
  struct Case {
    const char *text;
    bool number;
    int value;
  } cases[] = {
      {" 40000  ", true, 40000}, {"-7", true, -7},         {"+49", true, 49},
      {"2147483647", true, 2147483647},
      {"2147483648", false, 0},  {"3.5", false, 0},        {"1e3", false, 0},
      {"", false, 0},            {"x1", false, 0},
  };
  for (const Case &c : cases) {
    int value = 42;
    EXPECT_EQ(dialogs::parseInteger(c.text, value), c.number) << c.text;
    EXPECT_EQ(value, c.number ? c.value : 42) << c.text;
  }
}

// One entry of the example dialog, shown from a value and read back after
// the user typed `typed` (null: left alone).
struct EntryRun {
  dialogs::Read read;
  // The parameter after the read: the start value unless `read` is Taken.
  double value;
  std::string message;
};

// Item 10 is the entry that runEntry fills, 11 the switch, 12 and 13 one pair of radio buttons,
// and 1 the button that the scripted answers press.
constexpr platform::DialogItem kItems[] = {
    {platform::ItemKind::Entry, 10, "", 0, 0, 40, 10},
    {platform::ItemKind::CheckBox, 11, "", 0, 12, 40, 10},
    {platform::ItemKind::Radio, 12, "a", 0, 24, 40, 10, 1},
    {platform::ItemKind::Radio, 13, "b", 0, 36, 40, 10, 1},
    {platform::ItemKind::Button, 1, "OK", 0, 48, 40, 10},
};
constexpr platform::DialogTemplate kExample{77, "Example", 0, 0, 100, 60, kItems};

// The answer is queued before the dialog runs. A null `typed` leaves item 10 with the text
// showReal gave it, whereas "" replaces that text by nothing, which is a change and is read as
// one.
EntryRun runEntry(double value, const char *format, const char *typed) {
  platform::FakePlatform fake;
  platform::DialogAnswer answer{77, {}, {}, 1};
  if (typed) answer.typed[10] = typed;
  fake.dialogs.answer(answer);
  // mc_message is a global, so a refusal reported by an earlier run would otherwise still be there
  // when a test expects "".
  setStatus(mc_message, "");
  auto dialog = platform::loadDialog(kExample, nullptr);
  dialogs::DialogEntries entries(*dialog);
  entries.showReal(10, format, value);
  dialog->run();
  const dialogs::Read read =
      entries.readReal(10, "Relaxation x-velocity", value, [](double r) { return r > 0.001 && r < 2.0; });
  entries.report();
  return {read, value, mc_message};
}

TEST(DialogEntries, anUntouchedEntryKeepsItsValueAndAChangedOneIsReadWhole) {
  using dialogs::Read;
  EntryRun kept = runEntry(0.8, "%4.2f ", nullptr);
  EXPECT_EQ(kept.read, Read::Kept);
  EXPECT_EQ(kept.value, 0.8);
  // 0.123456789 is shown by "%4.2f " as "0.12 ", trailing blank included. Typing just that counts
  // as untouched, so the digits the format dropped are not lost.
  kept = runEntry(0.123456789, "%4.2f ", "0.12 ");  // the text as shown
  EXPECT_EQ(kept.read, Read::Kept);
  EXPECT_EQ(kept.value, 0.123456789);
  // Without the trailing blank the text differs from the one shown, so it is read, and the
  // parameter becomes 0.12. The comparison is of texts, not of numbers.
  const EntryRun retyped = runEntry(0.123456789, "%4.2f ", "0.12");
  EXPECT_EQ(retyped.read, Read::Taken);
  EXPECT_EQ(retyped.value, 0.12);
  const EntryRun whole = runEntry(0.8, "%4.2f ", "1.23456789012345");
  EXPECT_EQ(whole.value, 1.23456789012345);  // neither cut to 7 characters nor single precision
  EXPECT_EQ(whole.message, "");
}

TEST(DialogEntries, aRefusedEntryKeepsItsValueAndIsNamedInTheMessage) {
  using dialogs::Read;
  // 2.0 is a good number but fails the test r < 2.0 in runEntry. The message quotes the entry
  // without its surrounding blanks.
  const EntryRun range = runEntry(0.8, "%4.2f ", " 2.0 ");
  EXPECT_EQ(range.read, Read::OutOfRange);
  EXPECT_EQ(range.value, 0.8);
  EXPECT_EQ(range.message, "Refused entry Relaxation x-velocity '2.0'");
  const EntryRun text = runEntry(0.8, "%4.2f ", "");
  EXPECT_EQ(text.read, Read::NotNumber);
  EXPECT_EQ(text.value, 0.8);
  EXPECT_EQ(text.message, "Refused entry Relaxation x-velocity ''");
}

TEST(DialogEntries, switchesAndRadioGroupsChangeOnlyWhenClicked) {
  platform::FakePlatform fake;
  constexpr int kGroup[] = {12, 13};
  // `ticked` holds the states the user leaves behind. The result pairs the switch value after the
  // read with what chosen gives: the id of a newly selected button, or 0 if the selection is the
  // one shown.
  const auto run = [&](std::map<int, bool> ticked, int switchValue, int selected) {
    fake.dialogs.answer({77, {}, std::move(ticked), 1});
    auto dialog = platform::loadDialog(kExample, nullptr);
    dialogs::DialogEntries entries(*dialog);
    entries.showSwitch(11, switchValue);
    entries.showRadio(kGroup, selected);
    dialog->run();
    entries.readSwitch(11, switchValue);
    return std::pair{switchValue, entries.chosen(kGroup)};
  };
  // A switch value of 7 is shown as an unticked box. Leaving it unticked keeps the 7 instead of
  // normalising it to 0; only a real change writes 0 or 1.
  EXPECT_EQ(run({}, 7, 0), std::pair(7, 0));           // neither touched
  EXPECT_EQ(run({{11, false}}, 7, 0), std::pair(7, 0));  // left unticked
  EXPECT_EQ(run({{11, true}}, 7, 0), std::pair(1, 0));
  EXPECT_EQ(run({{11, false}}, 1, 12), std::pair(0, 0));
  EXPECT_EQ(run({{13, true}}, 0, 0), std::pair(0, 13));  // selected from none
  EXPECT_EQ(run({{12, true}}, 0, 12), std::pair(0, 0));  // the same button again
  EXPECT_EQ(run({{13, true}}, 0, 12), std::pair(0, 13));
}

}  // namespace
