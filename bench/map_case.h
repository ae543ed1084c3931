// The plan-view map of a 500 by 100 grid for the picture benchmarks: a
// gently curved channel of 2 m by 1 m cells with a varying velocity field,
// the store allocated in a scratch folder (the allocation logs to "boogie").
#pragma once

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "bench/scratch_folder.h"
#include "graphics/map_picture.h"
#include "graphics/plot_kinds.h"
#include "platform/picture.h"
#include "store/model.h"

namespace bench_map {

// Builds the model once per process; graph letter and view are the caller's.
inline void buildMapCase() {
  static bool built = false;
  if (built) return;
  built = true;
  enterScratchFolder();
  xnumber = 500;
  ynumber = 100;
  znumber = 6;
  lnumber = 1;
  MBNo = 0;
  if (qzalloc() != 0) std::abort();
  for (int i = 0; i <= xnumber + 1; ++i)
    for (int j = 0; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) {
        const double s = 2.0 * (i - 1), n = 1.0 * (j - 1);
        Xc[i][j][k] = s;
        Yc[i][j][k] = n + 20.0 * std::sin(s / 300.0);
      }
  for (int i = 0; i <= xnumber + 2; ++i)
    for (int j = 0; j <= ynumber + 2; ++j)
      for (int k = 0; k <= znumber + 2; ++k) {
        xvel[i][j][k] = 1.0 + 0.3 * std::sin(0.05 * j);
        yvel[i][j][k] = 0.2 * std::cos(0.02 * i);
      }
  lnode = 1;
  xnode = ynode = znode = 2;
  vgscale = cgscale = dgscale = kgscale = 1.0;
  movex = 0.0;
  movey = 0.25;
  xscale = yscale = 1.0;
  std::strcpy(Title, "Benchmark channel");
}

inline graphics::PlotView mapCaseView() {
  graphics::PlotView view;
  graphics::resetView(view, graphics::plotKind(graphics::PlotKindId::Map));
  return view;
}

}  // namespace bench_map
