#include "graphics/bed_change_command.h"

#include "graphics/plot_window.h"
#include "sediment/bedchange.h"
#include "store/model.h"

namespace graphics {

void moveBed() { bedchange(); }

void PlotWindow::bedchangeCommand() {
  // While it runs the bed change counts as a sediment computation, so that
  // no flow, sediment or other bed change starts on the moving grid.
  const platform::TaskStart start =
      runLongTask([](std::stop_token) { moveBed(); }, {&gFlagSedim, {&gFlagFlow, &gFlagComp}});
  if (start == platform::TaskStart::Blocked) showBlockedBox(&host());
}

}  // namespace graphics
