// The two verification windows on the plot-window framework: the
// verification profile (menu 20; projections of the velocity, the
// multipliers on VarEnlarge, VarShrink, F9, F10, Ctrl with the arrows) and
// the verification map (menu 21; znode on F11 and F12, the arrow length on
// F7 and F8). The main window reads "verify" (ReadVerify) before it opens
// either of them.
#pragma once

#include "graphics/map_window.h"
#include "graphics/verify_profile_picture.h"

namespace graphics {

// vl_movex, vl_movey, vl_xscale and (as yscale) vl_zscale.
inline PlotView verifyProfileView;
// mv_movex, mv_movey, mv_xscale, mv_yscale and varf_mult_scale.
inline PlotView verifyMapView;

class VerifyProfileWindow final : public PlotWindow {
 public:
  // Takes the control file's shift and magnifications; the velocity
  // magnitude is shown first.
  VerifyProfileWindow();
  const VerifyProfileMultipliers &multipliers() const { return mult_; }

 protected:
  void created() override;
  void record(Canvas &canvas) override;
  Outcome windowCommand(int id) override;
  bool windowKey(const platform::KeyEvent &key) override;
  void varScale(bool enlarge) override;

 private:
  VerifyProfileMultipliers mult_;
};

class VerifyMapWindow final : public PlanWindow {
 public:
  VerifyMapWindow();

 protected:
  void record(Canvas &canvas) override;
};

// Open the windows. The caller (commands 9122 and 9123) has read "verify"
// and set gFlagVerifyProfile or gFlagVerifyMap to 1; the window clears it
// when it has gone. From any thread.
void openVerifyProfileWindow();
void openVerifyMapWindow();

}  // namespace graphics
