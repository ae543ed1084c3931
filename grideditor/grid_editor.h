// The grid editor: a window with the plan view of the grid in which nodes
// are moved with the mouse or typed coordinates, NoMovePoints and
// attractions are marked, the generators run, survey points are shown, the
// bed is interpolated, and the edited grid is written to "koordina" and the
// model set up again from it. It edits xval, yval and the bed zval[1] in place.
#pragma once

#include "grideditor/editor_view.h"
#include "grideditor/survey_display.h"
#include "platform/threads.h"
#include "platform/window.h"

// Opens the editor (" Input Editor ", menu 1001) on the GUI thread, from any
// thread. The caller has set gFlagEdit to 1; the window clears it when it
// has gone. One editor at a time.
void EditThread();

// The window procedure of the editor window.
class ClientWinProcEdit final : public platform::WindowLogic {
 public:
  ClientWinProcEdit();

  void onCreate() override;
  void onCommand(int id) override;
  void onKey(const platform::KeyEvent &key) override;
  void onButton1Down(int x, int y) override;
  void onButton1Up(int x, int y) override;
  void onPaint(platform::Canvas &window) override;
  void onDestroy() override;

  // The state the Part names, open to the tests.
  EditorView view;
  int FlagNoMovePoint = 0;  // mouse mode: 0 hit and drag, 1 NoMovePoints, 2 and 3 zoom corners
  int FlagHit = 0;          // 1 from a hit until button 1 goes up; every paint clears it
  int iHit = 1, jHit = 1;   // the node hit last; the first node before any hit
  int FlagMapRead = 0;      // 1 while the survey points are held
  DisplayPoints survey;

 private:
  void repaint() { host().repaint(); }
  void errorBox(const char *text);
  void showSurveyPoints();
  void bedInterpolation();
  void readModifiedGrid();
  void newGridAndSetup();
  void giveCoordinates();
  void toggleNoMovePointMode();
  void generate(void (*generator)());
  bool viewCommand(int id);
  void paintCells(platform::Canvas &window) const;
  void paintMarkers(platform::Canvas &window) const;
  void paintSurvey(platform::Canvas &window) const;

  platform::Point down_;       // where button 1 went down on the hit node
  platform::Worker bedInter_;  // the bed interpolation this editor started
};
