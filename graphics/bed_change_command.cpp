#include "graphics/bed_change_command.h"

#include "graphics/plot_window.h"
#include "sediment/bedchange.h"
#include "store/model.h"

namespace graphics {

void moveBed() { bedchange(); }

void PlotWindow::bedchangeCommand() {
  // While it runs the bed change counts as a sediment computation, so that
  // no flow, sediment or other bed change starts on the moving grid. Like
  // the sediment command it waits for a reading of the model (results, or
  // the grid editor's new set-up), which rewrites the grid it would move.
  const platform::TaskStart start = runLongTask(
      [](std::stop_token) { moveBed(); }, {&gFlagSedim, {&gFlagFlow, &gFlagComp, &gFlagRead}});
  if (start == platform::TaskStart::Blocked) showBlockedBox(&host());
}

}  // namespace graphics
