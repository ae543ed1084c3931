#include "shell/first_start.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/message_box.h"
#include "platform/threads.h"
#include "shell/setup_thread.h"
#include "shell/start_dialogs.h"
#include "shell/window_starts.h"
#include "store/control_sizes.h"
#include "store/control_writer.h"
#include "store/model.h"
#include "store/scanner.h"

namespace {

constexpr long kGeodataScanBudget = 100000;  // characters of "geodata" scanned for points
constexpr std::size_t kThreadStack = 16384;  // bytes asked for the set-up thread

// The boxes and dialogs of the start-up have no owner: the main window does
// not exist yet.
platform::WindowHost *const kNoOwner = nullptr;

void firstStartBox(const char *text, const char *title) {
  platform::messageBox(kNoOwner, text, title, platform::MessageButtons::Ok,
                       platform::MessageIcon::None);
}

// A new control file from the main-parameters dialog, accepted at last.
void createControl() {
  firstStartBox("Please fill the values in the dialog box to create control file",
                "Control file not found");
  xnumber = ynumber = znumber = 4;
  lnumber = 1;
  ManningInit = 50.0;
  discharge = 1.0;
  level = 1.0;
  while (editMain(kNoOwner) != 1) {
  }
  writeControlMin();
}

struct Box2D {
  double xmin = 1e10, ymin = 1e10, xmax = -1e10, ymax = -1e10;
};

// The bounding box of the points of "geodata": at each 'E' the x and y that
// follow (the level is not used); an 'E' without both (a word, an exponent)
// is no point. Without any point the box stays inverted.
Box2D surveyBounds(FILE *file) {
  Box2D box;
  Scanner scan(file, kGeodataScanBudget);
  for (int c = scan.next(); c != EOF; c = scan.next()) {
    if (c != 'E') continue;
    double x = 0.0, y = 0.0;
    if (!scan.readDouble(x) || !scan.readDouble(y)) continue;
    if (x < box.xmin) box.xmin = x;
    if (x > box.xmax) box.xmax = x;
    if (y < box.ymin) box.ymin = y;
    if (y > box.ymax) box.ymax = y;
  }
  return box;
}

// The lines of a rectangular grid over the box at one level, i outer.
void writeRectangle(FILE *grid, const Box2D &box, double z) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j)
      std::fprintf(grid, "%d %d %lf %lf %lf\n", i, j,
                   box.xmin + (i - 1) * (box.xmax - box.xmin) / (xnumber - 1),
                   box.ymin + (j - 1) * (box.ymax - box.ymin) / (ynumber - 1), z);
}

// A rectangular grid when "koordina" is missing: over the survey points, or
// over a channel whose length and width the channel dialog asks for.
void createGrid() {
  FILE *grid = std::fopen("koordina", "w");
  if (grid == nullptr) {
    // The set-up thread's reader then ends the program: the grid is missing.
    setStatus(mc_message, "cannot open file 'koordina' ");
    return;
  }
  if (FILE *survey = std::fopen("geodata", "r")) {
    const Box2D box = surveyBounds(survey);
    std::fclose(survey);
    writeRectangle(grid, box, 0.0);
  } else {
    firstStartBox("A rectangular grid will be created.\nPlease give the dimensions in the next "
                  "dialog box.",
                  "Koordina and geodata files not found");
    do {
      channel_set(kNoOwner);
    } while (!(xdial > 1e-10 && ydial > 1e-10));
    writeRectangle(grid, {0.0, 0.0, xdial, ydial}, zdial);
  }
  std::fclose(grid);
}

// The shell's part of the run script.
void reportNotAvailable(char letter) {
  setStatus(mc_message, " run step %c is not available ", letter);
  show();
}

void waitABit(char) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

}  // namespace

void installShellHooks() {
  setupHooks = SetupHooks{};
  setupHooks.notAvailable = reportNotAvailable;
  setupHooks.waitWhileBusy = waitABit;
  setupHooks.openContour = windowStarts.contour;
}

void oneTimeStartUp() {
  if (FlagStart.exchange(1) != 0) return;
  if (FILE *control = std::fopen("control", "r")) {
    std::fclose(control);
    // Without a G 1 the sizes stay as they are; the set-up thread's reader judges them.
    GridSizes sizes{xnumber, ynumber, znumber, lnumber};
    scanGridSizes(sizes);
    xnumber = sizes.x, ynumber = sizes.y, znumber = sizes.z, lnumber = sizes.l;
  } else {
    createControl();
  }
  if (FILE *grid = std::fopen("koordina", "r"))
    std::fclose(grid);
  else
    createGrid();
  installShellHooks();
  platform::startThread(kThreadStack, [](std::stop_token) { InitialThread(); });
}
