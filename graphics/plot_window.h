// The plot-window framework: what every plot window of the result graphics
// does alike. A window records its whole picture in onRedraw (at creation
// and after every redraw request: view changes, menu commands, timer ticks)
// and the platform repaints from that recording; the commands, keys and the
// two-point zoom that all kinds share act on the window's view state; the
// picture goes to a picture file or the clipboard. A kind derives from
// PlotWindow, draws in record() and adds its own commands and keys.
#pragma once

#include "graphics/plot_geometry.h"
#include "graphics/plot_kinds.h"
#include "platform/window.h"

namespace graphics {

// How a window uses the Courier outline font (local id 333 of the old
// presentation space): made at creation only while texts are on (the map),
// at every creation, or never (the default font).
enum class CourierFont : unsigned char { WhenTextsOn, Always, Never };

struct PlotFeatures {
  CourierFont font = CourierFont::WhenTextsOn;
  // The Courier's text reads downwards with FlagPlotVertical (false: the
  // longitudinal profile's stays unturned).
  bool courierTurns = true;
  int charWidth = 12, charHeight = 20;  // character box, units
  bool twoPointZoom = false;            // 418 and the two clicks
  bool homeKey = true;                  // Home as Back (409)
  int znodeFloor = 0;                   // lowest level of Z-val k-- (965)
  // Ctrl with the arrows scales one axis alone (the profile windows): Up
  // and Down the vertical magnification by 1.3 and 0.7, Left and Right the
  // horizontal one by 0.7 and 1.3.
  bool ctrlArrowsScale = false;
};

// What a window's own command did.
enum class Outcome : unsigned char { None, Done, Redraw };

class PlotWindow : public platform::WindowLogic {
 public:
  PlotWindow(const PlotKind &kind, PlotView &view, PlotFeatures features = {});

  const PlotKind &kind() const { return kind_; }
  PlotView &view() { return view_; }
  PlotKindState &state() const { return kindState(kind_.id); }
  bool textsOn() const { return state().FlagTextOff == 0; }
  // 0 idle, 2 waiting for the first click, 3 for the second.
  int twoPointState() const { return FlagTwoPoint; }

  void onCreate() final;
  void onCommand(int id) final;
  void onKey(const platform::KeyEvent &key) final;
  void onButton1Down(int x, int y) final;
  void onTimer(int id) final;
  void onRedraw(Canvas &canvas) final;

 protected:
  // Draws the picture (the character box and font are set).
  virtual void record(Canvas &canvas) = 0;
  // At creation, before the first recording (reset per-opening state,
  // change menu items).
  virtual void created() {}
  // The window's own commands (its Graph list, sections, ...), asked before
  // the shared ones; Redraw asks for a redraw after the clamp.
  virtual Outcome windowCommand(int id) {
    (void)id;
    return Outcome::None;
  }
  // The window's own keys, asked before the shared ones; true: handled, and
  // a redraw follows.
  virtual bool windowKey(const platform::KeyEvent &key) {
    (void)key;
    return false;
  }
  // A click of button 1 (client pixels) in a kind without the two-point
  // zoom: the animation releases its particle there.
  virtual void windowClick(int x, int y) { (void)x, (void)y; }
  // Before every redraw that follows a command (the map holds znode in
  // 0..znumber).
  virtual void clampAfterCommand() {}
  // Scale VarEnlarge (414) and VarShrink (415); the map's multiplies
  // var_mult_scale by 2.1 and 0.5.
  virtual void varScale(bool enlarge);
  // Scale Back (409) and Home: the control file's shift and magnifications.
  virtual void scaleBack();
  // A tick of the kind's timer: a redraw request.
  virtual void tick();

  // Command 134 "BedchangeT+" (map, colour map): bedchange moves the bed of
  // the live model on a worker, refused with the blocked box while a flow,
  // sediment or water-quality computation runs; the window redraws when it
  // has moved (graphics/bed_change_command.cpp).
  void bedchangeCommand();

  // The level keys of the plan views: F12 raises znode while below
  // znumber, F11 lowers it while above the kind's lowest level (znodeFloor);
  // false for any other key.
  bool levelKey(const platform::KeyEvent &key);

  // The plot factors of the recording (units per metre), for the zoom.
  void setPlotFactors(double facx, double facy) {
    facx_ = facx;
    facy_ = facy;
  }
  // The font state every recording starts from (Courier, angle, mode 3).
  void selectCourier(Canvas &canvas) const;
  bool courierMade() const { return courierMade_; }

 private:
  bool sharedCommand(int id, bool &redraw);
  bool sharedKey(const platform::KeyEvent &key);
  void zoomClick(int x, int y);

  const PlotKind &kind_;
  PlotView &view_;
  PlotFeatures features_;
  int FlagTwoPoint = 0;
  bool courierMade_ = false;
  double facx_ = 1.0, facy_ = 1.0;
};

// The blocked box: "The model you are trying to start is currently blocked
// by another process" ("Information message", error icon).
void showBlockedBox(platform::WindowHost *owner);

}  // namespace graphics
