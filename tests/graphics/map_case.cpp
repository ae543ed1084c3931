/*
 * Sets up the global store, the clock and the monitor hook for the map tests, and turns recorded
 * pictures into lists of text lines to compare. SetUp swaps in a counting hook and a fixed date,
 * then a test calls build or buildChannelCase, which both end in viewDefaults and so start with a
 * show count of zero. TearDown puts the hooks back and clears the plot windows' global state. The
 * picture readers all go through lines(), so they see commands in recording order.
 */
#include "tests/graphics/map_case.h"

#include <cstring>
#include <ctime>

#include "graphics/plot_kinds.h"
#include "platform/local_date.h"
#include "store/model.h"
#include "tests/support/channel.h"

namespace {

int showCount = 0;
int monitorHandle = 0;
void *savedHandle = nullptr;
void (*savedSetText)(void *, int, const char *) = nullptr;

// Writes to other monitor items are ignored, so shows() counts updates of the program item only.
void countShows(void *, int item, const char *) {
  if (item == kItemProgram) ++showCount;
}

}  // namespace

void MapCase::SetUp() {
  SmallStore::SetUp();
  std::tm date{};
  date.tm_mday = 5;
  // Months count from 0 and years from 1900: this is 5 March 2024, as the date line tests expect.
  date.tm_mon = 2;
  date.tm_year = 124;
  platform::setFixedDate(&date);
  savedHandle = hwndMess;
  savedSetText = MonitorSetItemText;
  hwndMess = &monitorHandle;
  MonitorSetItemText = countShows;
  showCount = 0;
}

void MapCase::TearDown() {
  hwndMess = savedHandle;
  MonitorSetItemText = savedSetText;
  platform::setFixedDate(nullptr);
  for (int n = 0; n < graphics::kPlotKindCount; ++n)
    graphics::kindState(static_cast<graphics::PlotKindId>(n)) = {};
  gFlagMap = gFlagFlow = gFlagSedim = gFlagComp = 0;
  SmallStore::TearDown();
}

void MapCase::build(int x, int y, int z, int l) {
  plainStore(x, y, z, l);
  // A failed assertion leaves only this helper; the test body that called it still goes on.
  ASSERT_EQ(qzalloc(), 0);
  for (int i = 0; i <= x + 1; ++i)
    for (int j = 0; j <= y + 1; ++j) {
      xval[i][j] = 10.0 * (i - 1);
      yval[i][j] = 10.0 * (j - 1);
      for (int k = 0; k <= z + 1; ++k) {
        Xc[i][j][k] = xval[i][j];
        Yc[i][j][k] = yval[i][j];
        // Node levels 0 and 1 both lie at 0 m, so the cells at k = 2 span 0 to 1 m.
        zval[i][j][k] = k == 0 ? 0.0 : k - 1.0;
      }
    }
  viewDefaults();
}

void MapCase::buildChannelCase(int x, int y, int z) {
  plainStore(x, y, z, 1);
  ASSERT_TRUE(buildChannel());
  for (int i = 0; i <= x + 1; ++i)
    for (int j = 0; j <= y + 1; ++j)
      for (int k = 0; k <= z + 1; ++k) OBlok[i][j][k] = 1;
  viewDefaults();
}

void MapCase::viewDefaults() {
  // The control file's defaults of the view.
  graph = 'g';
  lnode = 1;
  xnode = ynode = znode = 2;
  movex = 0.0;
  movey = 0.25;
  xscale = yscale = zscale = 1.0;
  MouseScale = 1.0;
  vgscale = cgscale = dgscale = kgscale = 1.0;
  FlagPlotVertical = 0;
  FlagTFS = 0;
  stime = 0.0;
  std::strcpy(Title, "Straight channel");
  showCount = 0;  // the allocation reports through show()
}

std::vector<std::string> MapCase::lines(const platform::Picture &picture,
                                        const std::string &prefix) {
  std::vector<std::string> out;
  const std::string text = picture.text();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    start = end + 1;
  }
  return out;
}

int MapCase::count(const platform::Picture &picture, const std::string &prefix) {
  return static_cast<int>(lines(picture, prefix).size());
}

std::vector<std::string> MapCase::drawnIn(const platform::Picture &picture,
                                          const std::string &color) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string &line : lines(picture)) {
    // A colour line switches the state and is not returned itself. The whole line is compared, so
    // "gray" would not match "darkgray".
    if (line.compare(0, 6, "color ") == 0) {
      in = line == "color " + color;
      continue;
    }
    if (in) out.push_back(line);
  }
  return out;
}

std::vector<std::string> MapCase::texts(const platform::Picture &picture) {
  std::vector<std::string> out;
  for (const std::string &line : lines(picture, "text ")) {
    const std::size_t quote = line.find('"');
    // Strips both quotes: in text 70 660 3 "Map" the quote is at 14 and the size 19, which leaves
    // 3 characters.
    out.push_back(line.substr(quote + 1, line.size() - quote - 2));
  }
  return out;
}

int MapCase::shows() { return showCount; }
