// The plain services of the platform layer: 16-bit dialog queries, code page
// 850 texts, the date line, the current directory and the monitor hooks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/current_dir.h"
#include "platform/dialog.h"
#include "platform/fakes/fake_platform.h"
#include "platform/local_date.h"
#include "platform/text_codec.h"
#include "store/model.h"
#include "tests/platform/example_resources.h"

namespace {

TEST(ParseShort, AcceptsSignedSixteenBitNumbersWithBlanksAndRefusesTheRest) {
  struct Case {
    const char *text;
    bool ok;
    short value;
  };
  // The refused cases expect 99, the value set before the call: a failed parse must leave the
  // caller's variable alone. 32767 and -32768 are the last numbers accepted on either side, and
  // 99999999999 does not fit into 32 bits either.
  const Case cases[] = {
      {"12", true, 12},        {" -7 ", true, -7},       {"+3", true, 3},
      {"32767", true, 32767},  {"-32768", true, -32768}, {"32768", false, 99},
      {"-32769", false, 99},   {"", false, 99},          {"  ", false, 99},
      {"1.5", false, 99},      {"12a", false, 99},       {"-", false, 99},
      {"99999999999", false, 99}, {"0", true, 0},
  };
  for (const Case &c : cases) {
    short value = 99;
    EXPECT_EQ(platform::parseShort(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(TextCodec, CodePage850BytesBecomeUnicodeAndBack) {
  // The literals are split because a hex escape takes every hex digit that follows: without the
  // break, the d and e of "de" would join \x94.
  const std::string cp850 = "Fl\x94" "de \x81" "ber M\x84" "ander \xf8";  // o, u, a umlaut, degree
  const std::string utf8 = platform::cp850ToUtf8(cp850);
  EXPECT_EQ(utf8, "Fl\xc3\xb6" "de \xc3\xbc" "ber M\xc3\xa4" "ander \xc2\xb0");
  EXPECT_EQ(platform::utf8ToCp850(utf8), cp850);
  EXPECT_EQ(platform::utf8ToCp850(" TORVU 1.4 "), " TORVU 1.4 ");
  EXPECT_EQ(platform::utf8ToCp850("\xe2\x82\xac"), "?");  // the euro sign is not in 850
  // Every byte, NUL and control codes included, must survive the round trip, so no two bytes may
  // share a Unicode character.
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(platform::utf8ToCp850(platform::cp850ToUtf8(one)), one) << b;
  }
}

TEST(LocalDate, FormatsTheDateLineWithEnglishMonthsAndRefusesWhatDoesNotFit) {
  std::tm date{};
  date.tm_mday = 3;
  // Months count from 0 and years from 1900, so 10 and 126 mean November 2026.
  date.tm_mon = 10;
  date.tm_year = 126;
  char line[36];
  EXPECT_EQ(platform::formatDate(line, sizeof line, "TORVU KGF-LBQ    Date: %d %b %Y", date), 34u);
  EXPECT_STREQ(line, "TORVU KGF-LBQ    Date: 03 Nov 2026");
  // The line has 34 characters and needs 35 bytes with its NUL. One byte too few gives 0 and an
  // empty text, not a shortened date.
  char small[34];
  EXPECT_EQ(platform::formatDate(small, sizeof small, "TORVU KGF-LBQ    Date: %d %b %Y", date), 0u);
  EXPECT_STREQ(small, "");
  platform::setFixedDate(&date);
  platform::formatLocalDate(line, sizeof line, "%d %b %Y %%");
  EXPECT_STREQ(line, "03 Nov 2026 %");
  // The fixed date outlives this call, so it is taken back before other tests ask for today's.
  // After that only the length can be checked.
  platform::setFixedDate(nullptr);
  EXPECT_GT(platform::formatLocalDate(line, sizeof line, "%b"), 0u);
}

TEST(CurrentDirectory, FitsIntoFortyBytesOrFails) {
  // The current directory belongs to the whole process, so it is put back at the end, before the
  // folder is removed.
  const std::filesystem::path previous = std::filesystem::current_path();
  char buffer[platform::kDirectoryBuffer];
  ASSERT_EQ(chdir("/tmp"), 0);
  EXPECT_TRUE(platform::currentDirectory(buffer));
  EXPECT_STREQ(buffer, "/tmp");
  // The folder name alone has 41 characters, so the path cannot fit into forty bytes wherever the
  // temporary folder lies.
  const std::filesystem::path deep =
      std::filesystem::temp_directory_path() / "torvu-a-folder-name-of-forty-characters-x";
  std::filesystem::create_directories(deep);
  ASSERT_EQ(chdir(deep.c_str()), 0);
  EXPECT_FALSE(platform::currentDirectory(buffer));
  EXPECT_STREQ(buffer, "");
  std::filesystem::current_path(previous);
  std::filesystem::remove(deep);
}

TEST(Monitor, ShowReachesTheMonitorOnlyOnceItExists) {
  platform::FakePlatform fake;
  setStatus(mc_program, " Water flow calculation ");
  setStatus(mc_message, "iteration %d", 3);
  MaxResidual[1] = 0.5;
  show();  // no monitor yet: nothing happens
  EXPECT_EQ(fake.dialogs.monitorText(212), "");
  const platform::DialogItem items[] = {{platform::ItemKind::Label, 212, "", 0, 72, 141, 10},
                                        {platform::ItemKind::Label, 5101, " 0.00e+00", 1, 32, 43, 10}};
  platform::openMonitor({200, " Results monitor ", 3, 3, 141, 82, items});
  // The control still shows the text from its table: the show() made before the monitor existed
  // was dropped, not kept for later.
  EXPECT_EQ(fake.dialogs.monitorText(5101), " 0.00e+00");
  show();
  EXPECT_EQ(fake.dialogs.monitorText(212), " Water flow calculation ");
  EXPECT_EQ(fake.dialogs.monitorText(214), "iteration 3");
  EXPECT_EQ(fake.dialogs.monitorText(5101), "5.00e-01 ");
}

TEST(MenuTable, EntriesAreFoundThroughTheSubmenus) {
  // 942 lies two levels down, under System and Water quality. The text comes back with its ~ mark.
  ASSERT_NE(platform::findMenuEntry(example::kMenu, 942), nullptr);
  EXPECT_STREQ(platform::findMenuEntry(example::kMenu, 942)->text, "~2");
  // The Timer menu does hold an entry with id 0, but its text is null, so a caller must not be
  // handed it.
  EXPECT_EQ(platform::findMenuEntry(example::kMenu, 0), nullptr);  // separators are not found
  EXPECT_EQ(platform::findMenuEntry(example::kMenu, 77), nullptr);
}

}  // namespace
