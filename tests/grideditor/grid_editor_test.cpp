// The grid editor's window driven headless: the view transform, the hit and
// drag of nodes, NoMovePoints, the two-point zoom, keys, the view commands
// and what the paint draws.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "resources/editor_menu.h"
#include "store/model.h"
#include "tests/grideditor/editor_case.h"

using platform::Key;
using platform::Point;

namespace {

// 11 x 6 nodes 10 m by 4 m from (0, 0): xm = 100, ym = 20, so s = min(4, 11.5)
// = 4 and node (i, j) lies at X = 40 (i-1) + 100, Y = trunc(16 (j-1) + 57.5).
class EditorWindow : public EditorCase {
 protected:
  void SetUp() override {
    EditorCase::SetUp();
    grid(11, 6, 4);
  }
  // Holds only for the default view: 400 * 0.25 = 100, and 230 * 0.25 = 57.5 loses its half to
  // truncation. Node (3, 2) lies at (180, 73).
  static Point nodeAt(int i, int j) { return {40 * (i - 1) + 100, 16 * (j - 1) + 57}; }
};

TEST_F(EditorWindow, OpensWithTheControlFilesViewAndClosesItsFlag) {
  // Set before open(), because the editor takes its view from these globals when it opens. The
  // scale of 4 doubles in X to sx = 8, while sy stays 4.
  xscale = 2.0;
  movey = 0.5;
  platform::FakeHost &w = open();
  EXPECT_EQ(w.title(), " Input Editor ");
  EXPECT_EQ(w.fakeMenu().text(7226), "~New water level and grid");
  EXPECT_EQ(w.fakeMenu().text(1004), "~Generate");
  EXPECT_EQ(editor().view.e_xscale, 2.0);
  EXPECT_EQ(editor().view.e_movey, 0.5);
  EXPECT_EQ(editor().FlagNoMovePoint, 0);
  EXPECT_EQ(w.repaints(), 1);  // painted once when it opened
  EXPECT_DOUBLE_EQ(editor().view.sx, 8.0);
  EXPECT_DOUBLE_EQ(editor().view.sy, 4.0);
  EXPECT_EQ(gFlagEdit, 1);
  w.closeWindow();
  EXPECT_EQ(gFlagEdit, 0);
}

TEST_F(EditorWindow, TheTransformCountsOnlyNodesFromTwoOnAndTruncatesTowardZero) {
  xval[1][3] = -5000.0;  // i = 1 does not count
  // If this node counted, the scale would drop to about 230 / 9000 = 0.026 instead of staying at
  // 4.
  yval[4][1] = 9000.0;   // j = 1 does not count
  open();
  EXPECT_DOUBLE_EQ(editor().view.sx, 4.0);
  editor().view.e_movex = -0.30;
  editor().view.transform();
  // 0 * 4 - 120 and 1 * 4 - 120.5 (e_movey -0.52390...) toward zero.
  EXPECT_EQ(editor().view.screen(1.0, 0.0).x, -116);
  // No transform() follows this change, so screen() must use the shift as it stands now. Rounding
  // -114.6 down or to the nearest would give -115, so the -114 expected below proves truncation
  // toward zero.
  editor().view.e_movey = -0.5;
  EXPECT_EQ(editor().view.screen(0.0, 0.1).y, -114);  // 0.4 - 115 = -114.6
}

TEST_F(EditorWindow, AClickWithinFiveUnitsHitsTheNodeAndShowsItOverThePicture) {
  platform::FakeHost &w = open();
  // The reach is tested on each axis by itself and 5 is already outside. An offset of (-4, 4) hits
  // although it is about 5.7 units away, while (4, 5) misses because of Y alone.
  const Point n = nodeAt(3, 2);
  struct Case {
    int dx, dy;
    bool hits;
  } cases[] = {{4, 0, true}, {-4, 4, true}, {0, -4, true}, {5, 0, false}, {0, 5, false},
               {-5, 0, false}, {0, -5, false}, {4, 5, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << " " << c.dy);
    const int repaints = w.repaints();
    w.button1Down(n.x + c.dx, n.y + c.dy);
    EXPECT_EQ(editor().FlagHit, c.hits ? 1 : 0);
    EXPECT_EQ(w.repaints(), repaints);  // the text goes over the picture; no paint
    if (c.hits) {
      EXPECT_EQ(editor().iHit, 3);
      EXPECT_EQ(editor().jHit, 2);
      EXPECT_EQ(w.overlay().text(), "text 100 10 9 \"Hit  3  2\"\n");
    } else {
      EXPECT_EQ(w.overlay().text(), "");
    }
    // The release is needed before the next case, as a hit node would otherwise still be held.
    w.button1Up(n.x + c.dx, n.y + c.dy);  // no travel: the node stays
    w.repaint();                          // clears the overlay
  }
  EXPECT_EQ(xval[3][2], 20.0);
  EXPECT_EQ(yval[3][2], 4.0);
}

TEST_F(EditorWindow, TheFirstNodeWithinReachIsHit) {
  // Nodes 1 m apart lie 4 units apart: both (2, 1) and (3, 1) are within reach.
  grid(11, 6, 4, GridShape{0.0, 0.0, 1.0, 4.0});  // xm = 10: s = min(40, 11.5)
  open();
  const Point at = editor().view.node(2, 2);
  window().button1Down(at.x + 2, at.y);
  EXPECT_EQ(editor().iHit, 2);
  EXPECT_EQ(editor().jHit, 2);
}

TEST_F(EditorWindow, ADragMovesTheNodeInThePlanByTheTravelOverTheScaleAndKeepsItsLevels) {
  platform::FakeHost &w = open();
  const NodeCopy before = NodeCopy::take();
  const Point n = nodeAt(5, 4);
  // The press is one unit off the node and the release 10 units further on. The node moves by the
  // travel, 10 / 4 = 2.5 m, and does not jump to the pointer.
  w.button1Down(n.x + 1, n.y);
  const int repaints = w.repaints();
  w.button1Up(n.x + 11, n.y);
  EXPECT_DOUBLE_EQ(xval[5][4], 40.0 + 10.0 / 4.0);
  EXPECT_EQ(yval[5][4], 12.0);
  // A drag changes x and y only, so the node carries its bed and water levels along to the new
  // place.
  for (int k = 0; k <= znumber + 1; ++k) EXPECT_EQ(zval[5][4][k], before.Z(5, 4, k));
  EXPECT_EQ(editor().FlagHit, 0);
  EXPECT_EQ(w.repaints(), repaints + 1);
  // Up and down: dY / sy.
  w.button1Down(n.x + 10, n.y);
  // Eight units up the window are -8 / 4 = -2 m in y, from 12 to 10. The press at n.x + 10 = 270
  // is where the node now lies, 42.5 * 4 + 100.
  w.button1Up(n.x + 10, n.y - 8);
  EXPECT_DOUBLE_EQ(yval[5][4], 10.0);
  // A release without a hit moves nothing.
  w.button1Down(3, 3);
  w.button1Up(200, 200);
  EXPECT_DOUBLE_EQ(xval[5][4], 42.5);
}

// P 2 with a scale of 0 puts every node at one X: the hit node keeps its
// place (no infinity) and the zoom waits for another second corner.
TEST_F(EditorWindow, AZeroScaleNeitherDragsNorZooms) {
  xscale = 0.0;
  platform::FakeHost &w = open();
  ASSERT_EQ(editor().view.sx, 0.0);
  const Point n = editor().view.node(5, 4);
  w.button1Down(n.x, n.y);
  ASSERT_EQ(editor().FlagHit, 1);
  // With all columns at one X the node that is hit need not be (5, 4), so the test asks the editor
  // which one it took.
  const int i = editor().iHit, j = editor().jHit;
  const double x = xval[i][j], y = yval[i][j];
  w.button1Up(n.x + 10, n.y + 8);
  EXPECT_EQ(xval[i][j], x);
  // The y travel of 8 units could be converted, yet it is dropped too: a zero scale on one axis
  // cancels the whole drag.
  EXPECT_EQ(yval[i][j], y);
  const double movex = editor().view.e_movex, movey = editor().view.e_movey;
  w.command(418);
  click(100, 100);
  click(200, 120);
  // Mode 3 means that the first corner is stored and the second still awaited; a completed zoom
  // would have gone back to 0.
  EXPECT_EQ(editor().FlagNoMovePoint, 3);
  EXPECT_EQ(editor().view.e_movex, movex);
  EXPECT_EQ(editor().view.e_movey, movey);
}

TEST_F(EditorWindow, APaintBetweenHitAndReleaseEndsTheDrag) {
  platform::FakeHost &w = open();
  const Point n = nodeAt(2, 2);
  w.button1Down(n.x, n.y);
  w.repaint();
  // The paint has dropped the hit. Otherwise these 20 units of travel would move the node by 20 /
  // 4 = 5 m, to x = 15.
  w.button1Up(n.x + 20, n.y);
  EXPECT_EQ(xval[2][2], 10.0);
}

TEST_F(EditorWindow, NoMovePointModeAddsHitNodesUpTo199AndShowsTheCount) {
  platform::FakeHost &w = open();
  // The command is a switch: the same id turns the mode on here and off at the end of the test.
  w.command(7105);
  EXPECT_EQ(editor().FlagNoMovePoint, 1);
  EXPECT_TRUE(w.fakeMenu().checked(7105));
  EXPECT_NE(w.lastPaint().text().find("text 100 10 14 \"Point mode,  0\"\n"), std::string::npos);
  // The click is off the node by (-3, 2), but the marker is expected at (220, 89), the place of
  // node (4, 3) itself.
  click(nodeAt(4, 3).x - 3, nodeAt(4, 3).y + 2);
  ASSERT_EQ(FastNo, 1);
  EXPECT_EQ(iFast[1], 4);
  EXPECT_EQ(jFast[1], 3);
  EXPECT_NE(w.lastPaint().text().find("\"Point mode,  1\""), std::string::npos);
  EXPECT_NE(w.lastPaint().text().find("color blue\nmarkertype star8\nmarker 220 89\n"),
            std::string::npos);
  // Twenty units is half the column spacing of 40, so no node is within reach.
  click(nodeAt(4, 3).x + 20, nodeAt(4, 3).y);  // between nodes: nothing added
  EXPECT_EQ(FastNo, 1);
  EXPECT_EQ(xval[4][3], 30.0);  // no drag in this mode
  // The count is set directly instead of by 198 clicks. The next hit takes entry 199, the last one
  // allowed.
  FastNo = 198;
  click(nodeAt(2, 2).x, nodeAt(2, 2).y);
  EXPECT_EQ(FastNo, 199);
  click(nodeAt(2, 3).x, nodeAt(2, 3).y);  // the 200th is not added
  EXPECT_EQ(FastNo, 199);
  // Entry 199 still names node (2, 2), so the refused click did not overwrite it.
  EXPECT_EQ(iFast[199], 2);
  EXPECT_EQ(jFast[199], 2);
  // All three digits: the 14 characters of the format hold only two.
  EXPECT_NE(w.lastPaint().text().find("text 100 10 15 \"Point mode, 199\""), std::string::npos);
  w.command(7105);
  EXPECT_EQ(editor().FlagNoMovePoint, 0);
  EXPECT_FALSE(w.fakeMenu().checked(7105));
  EXPECT_EQ(w.lastPaint().text().find("Point mode"), std::string::npos);
}

TEST_F(EditorWindow, DeleteNoMovePointTakesTheLastAndDoesNothingWithNoneLeft) {
  platform::FakeHost &w = open();
  addNoMovePoint(2, 2);
  addNoMovePoint(3, 3);
  // The points are numbered from 1 and the last is removed by lowering the count, so entry 1 is
  // untouched.
  w.command(7106);
  EXPECT_EQ(FastNo, 1);
  EXPECT_EQ(iFast[1], 2);
  w.command(7106);
  EXPECT_EQ(FastNo, 0);
  const int repaints = w.repaints();
  // With none left, the count must not go below zero and there is nothing new to paint.
  w.command(7106);
  EXPECT_EQ(FastNo, 0);
  EXPECT_EQ(w.repaints(), repaints);
}

TEST_F(EditorWindow, SetNoMovePointModeFromAZoomModeReturnsToHitAndDrag) {
  platform::FakeHost &w = open();
  // FlagNoMovePoint is 0 for hit and drag, 1 for adding points, 2 while the first zoom corner is
  // awaited and 3 while the second is. Leaving mode 2 or 3 by 7105 must end in 0, not in 1.
  for (int clicks : {0, 1}) {
    w.command(418);
    if (clicks) click(10, 10);
    EXPECT_EQ(editor().FlagNoMovePoint, 2 + clicks);
    w.command(7105);
    EXPECT_EQ(editor().FlagNoMovePoint, 0);
    EXPECT_FALSE(w.fakeMenu().checked(7105));
  }
}

TEST_F(EditorWindow, TwoPointZoomEnlargesByTheLargerSpanAndKeepsTheCentre) {
  platform::FakeHost &w = open();
  w.command(418);
  EXPECT_EQ(editor().FlagNoMovePoint, 2);
  const int repaints = w.repaints();
  // Plan point under the centre (150, 110) of the corners, before the zoom.
  const EditorView before = editor().view;
  // Inverts the screen transform X = x * sx + 400 * e_movex: (150 - 100) / 4 = 12.5 m, and in y
  // (110 - 57.5) / 4 = 13.125 m. The view is copied beforehand because the clicks change it.
  const double xc = (150 - 400.0 * before.e_movex) / before.sx;
  const double yc = (110 - 230.0 * before.e_movey) / before.sy;
  click(100, 100);
  EXPECT_EQ(editor().FlagNoMovePoint, 3);
  // The first corner is only remembered, so there is no paint until the zoom is complete.
  EXPECT_EQ(w.repaints(), repaints);
  click(200, 120);  // 100 apart in X, 20 in Y: size max(100, 40) = 100, factor 4
  EXPECT_EQ(editor().FlagNoMovePoint, 0);
  EXPECT_EQ(w.repaints(), repaints + 1);
  const EditorView &after = editor().view;
  EXPECT_DOUBLE_EQ(after.e_xscale, 4.0);
  EXPECT_DOUBLE_EQ(after.e_yscale, 4.0);
  EXPECT_DOUBLE_EQ(after.sx, 16.0);  // the paint's new transform
  EXPECT_EQ(P2im, 150);
  EXPECT_EQ(P2jm, 110);
  // The point at 12.5 m now scales to 12.5 * 16 = 200, so the shift has to become (150 - 200) /
  // 400 = -0.125 to keep it at 150. In y, 13.125 * 16 = 210 needs a shift of -100 / 230.
  EXPECT_NEAR(xc * after.sx + 400.0 * after.e_movex, 150.0, 1e-9);
  EXPECT_NEAR(yc * after.sy + 230.0 * after.e_movey, 110.0, 1e-9);
}

TEST_F(EditorWindow, ZoomByTwiceTheVerticalSpanWhenThatIsLarger) {
  platform::FakeHost &w = open();
  w.command(418);
  click(300, 50);
  // The second corner lies to the left of the first, so the spans must be taken without their
  // sign. The size is max(20, 200) = 200 and the factor 400 / 200 = 2.
  click(280, 150);  // 20 in X, 2 x 100 in Y: factor 2
  EXPECT_DOUBLE_EQ(editor().view.e_xscale, 2.0);
  EXPECT_EQ(P2im, 290);
  (void)w;
}

TEST_F(EditorWindow, TwoClicksOnOneSpotKeepWaitingForTheSecondCorner) {
  platform::FakeHost &w = open();
  w.command(418);
  click(120, 80);
  const int repaints = w.repaints();
  // The same spot gives a size of 0, by which 400 cannot be divided. The click is passed over and
  // the first corner is kept.
  click(120, 80);
  EXPECT_EQ(editor().FlagNoMovePoint, 3);
  EXPECT_EQ(editor().view.e_xscale, 1.0);
  EXPECT_EQ(w.repaints(), repaints);
  click(121, 80);  // one unit: factor 400, still around the first corner
  EXPECT_EQ(editor().FlagNoMovePoint, 0);
  EXPECT_DOUBLE_EQ(editor().view.e_xscale, 400.0);
  EXPECT_EQ(P2im, 120);  // (120 + 121) / 2 in integers
}

// The expected view after an action: the two scales, then the two shifts.
struct View {
  double xscale, yscale, movex, movey;
};

// From the control file's view, the action changes the view to `to` and paints once.
template <class Action>
void expectView(platform::FakeHost &w, ClientWinProcEdit &editor, Action act, const View &to) {
  // Every case starts from the control file's view, so its result does not depend on the cases
  // before it. The paint count is taken after this, so only the action's own paint is counted.
  editor.view.home();
  const int repaints = w.repaints();
  act();
  const EditorView &v = editor.view;
  EXPECT_DOUBLE_EQ(v.e_xscale, to.xscale);
  EXPECT_DOUBLE_EQ(v.e_yscale, to.yscale);
  EXPECT_DOUBLE_EQ(v.e_movex, to.movex);
  EXPECT_DOUBLE_EQ(v.e_movey, to.movey);
  EXPECT_EQ(w.repaints(), repaints + 1);
}

TEST_F(EditorWindow, KeysMoveAndScaleTheViewAndEveryKeyPaints) {
  platform::FakeHost &w = open();
  // The steps are not symmetric: Down takes 0.21 and Up adds 0.20, Left takes 0.14 and Right adds
  // 0.16. A key and its opposite therefore do not return to the same view. F5 changes nothing but
  // still paints.
  const std::pair<Key, View> cases[] = {
      {Key::Down, {1.0, 1.0, 0.25, 0.25 - 0.21}}, {Key::Up, {1.0, 1.0, 0.25, 0.45}},
      {Key::Left, {1.0, 1.0, 0.25 - 0.14, 0.25}}, {Key::Right, {1.0, 1.0, 0.41, 0.25}},
      {Key::PageUp, {1.2, 1.2, 0.25, 0.25}},      {Key::PageDown, {0.75, 0.75, 0.25, 0.25}},
      {Key::F5, {1.0, 1.0, 0.25, 0.25}},
  };
  for (const auto &[key, view] : cases) expectView(w, editor(), [&] { w.key(key); }, view);
  w.key(Key::PageUp);
  w.key(Key::Left);
  // Home is tried after a scale and a move together, and must bring back the exact starting
  // numbers and not merely undo the last step.
  w.key(Key::Home);
  EXPECT_EQ(editor().view.e_xscale, 1.0);
  EXPECT_EQ(editor().view.e_movex, 0.25);
}

TEST_F(EditorWindow, MoveAndScaleCommandsChangeTheViewAndPaint) {
  platform::FakeHost &w = open();
  // The move commands use the same steps as the arrow keys, but 401 scales by 0.8 where PageDown
  // scales by 0.75. 406 and 407 change only the X scale, 416 and 417 only the Y scale.
  const std::pair<int, View> cases[] = {
      {408, {1.0, 1.0, 0.11, 0.25}}, {403, {1.0, 1.0, 0.41, 0.25}},
      {404, {1.0, 1.0, 0.25, 0.45}}, {405, {1.0, 1.0, 0.25, 0.04}},
      {402, {1.2, 1.2, 0.25, 0.25}}, {401, {0.8, 0.8, 0.25, 0.25}},
      {406, {1.2, 1.0, 0.25, 0.25}}, {407, {0.8, 1.0, 0.25, 0.25}},
      {416, {1.0, 1.25, 0.25, 0.25}}, {417, {1.0, 0.8, 0.25, 0.25}},
  };
  for (const auto &[id, view] : cases) {
    SCOPED_TRACE(id);
    expectView(w, editor(), [&] { w.command(id); }, view);
  }
  w.command(402);
  w.command(405);
  w.command(409);  // Back: the control file's view
  EXPECT_EQ(editor().view.e_xscale, 1.0);
  EXPECT_EQ(editor().view.e_movey, 0.25);
}

TEST_F(EditorWindow, ApplyGridChangesAndDeleteLastAttractionDoNotPaint) {
  platform::FakeHost &w = open();
  AttractNo = 2;
  FlagGridChange = 0;
  const int repaints = w.repaints();
  w.command(7224);
  EXPECT_EQ(FlagGridChange, 1);
  w.command(7111);
  EXPECT_EQ(AttractNo, 1);
  w.command(7111);
  // The third deletion meets an empty list: the count must stay at 0 and not become -1.
  w.command(7111);
  EXPECT_EQ(AttractNo, 0);
  EXPECT_EQ(w.repaints(), repaints);
  // A global that would otherwise stay set for the tests that follow.
  FlagGridChange = 0;
}

TEST_F(EditorWindow, GiveCoordinatesShowsTheNodeHitLastAndStoresWhatTheDialogGives) {
  platform::FakeHost &w = open();
  // Before any hit the first node is shown.
  w.command(7104);
  ASSERT_EQ(fake.dialogs.shown().size(), 1u);
  EXPECT_EQ(fake.dialogs.shown()[0].texts.at(5201), "1");
  EXPECT_EQ(fake.dialogs.shown()[0].owner, &w);
  // Press and release on one spot leave the node where it is. FlagHit is dropped by the release,
  // but iHit and jHit remain, and the dialog reads them.
  w.button1Down(nodeAt(4, 3).x, nodeAt(4, 3).y);
  w.button1Up(nodeAt(4, 3).x, nodeAt(4, 3).y);
  const int repaints = w.repaints();
  // Fields 5203 and 5205 take x and the bed level, and 3779 is the button that accepts. The y
  // field is left as the dialog filled it, so yval keeps its 8.0.
  fake.dialogs.answer({5200, {{5203, "31.5"}, {5205, "2.25"}}, {}, 3779});
  w.command(7104);
  EXPECT_EQ(fake.dialogs.shown()[1].texts.at(5201), "4");
  EXPECT_EQ(xval[4][3], 31.5);
  EXPECT_EQ(yval[4][3], 8.0);
  EXPECT_EQ(zval[4][3][1], 2.25);
  EXPECT_EQ(w.repaints(), repaints + 1);
  // Another node typed in the dialog takes the values.
  fake.dialogs.answer({5200, {{5201, "5"}, {5204, "-1"}}, {}, 3779});
  // Only i and y are typed. The x field still holds the 31.5 shown for node (4, 3), so node (5, 3)
  // receives that value too; typing another i does not reload the fields.
  w.command(7104);
  EXPECT_EQ(xval[5][3], 31.5);
  EXPECT_EQ(yval[5][3], -1.0);
  EXPECT_EQ(xval[4][3], 31.5);
  // A node outside the grid is a box; Cancel changes nothing.
  const NodeCopy before = NodeCopy::take();
  fake.dialogs.answer({5200, {{5201, "0"}}, {}, 3779});
  w.command(7104);
  // Closing with 3778 drops the typed 99 without a box, so the single box expected below belongs
  // to the node with i = 0.
  fake.dialogs.answer({5200, {{5203, "99"}}, {}, 3778});
  w.command(7104);
  EXPECT_EQ(boxes(), std::vector<std::string>{
                         "Error message: Something wrong in the parameters in the dialog box"});
  expectNodes(before, 0.0, [](int, int) { return true; });
}

TEST_F(EditorWindow, TheAttractionCommandsEditTheTypeAtTheNodeHitLast) {
  platform::FakeHost &w = open();
  click(nodeAt(6, 2).x, nodeAt(6, 2).y);
  // The four commands stand for types 0 to 3 in order, type = id - 7107, which the loop over the
  // stored records checks as n - 1.
  for (int id = 7107; id <= 7110; ++id) {
    const int repaints = w.repaints();
    fake.dialogs.answer({9001, {{1102, "3.5"}}, {}, 3779});
    w.command(id);
    EXPECT_EQ(w.repaints(), repaints + 1);
  }
  ASSERT_EQ(AttractNo, 4);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(Attract[n].i, 6);
    EXPECT_EQ(Attract[n].j, 2);
    EXPECT_EQ(Attract[n].type, n - 1);
    EXPECT_EQ(Attract[n].amplitude, 3.5);
  }
  // Each type its colour.
  const std::string paint = w.lastPaint().text();
  // All four attractions sit on node (6, 2), at 40 * 5 + 100 = 300 and 16 + 57 = 73, so the
  // markers are drawn over each other in the order of the records.
  EXPECT_NE(paint.find("markertype square\ncolor red\nmarker 300 73\ncolor green\nmarker 300 73\n"
                       "color pink\nmarker 300 73\ncolor cyan\nmarker 300 73\n"),
            std::string::npos);
}

TEST_F(EditorWindow, ThePaintDrawsEveryCellAsAClosedPolylineAndTheMarkers) {
  // Replaces the grid made in SetUp(). Together with the zero shifts this puts node (i, j) at X =
  // 200 (i-1), Y = 80 (j-1), which makes the expected text easy to work out.
  grid(3, 3, 4);  // x 0..20, y 0..8: s = min(20, 28.75) = 20
  movex = movey = 0.0;
  addNoMovePoint(2, 2);
  Attract[1] = {3, 1, 0, 1.0, 1.0};
  Attract[2] = {1, 3, 3, 1.0, 1.0};
  AttractNo = 2;
  platform::FakeHost &w = open();
  EXPECT_EQ(w.activations(), 1);
  // The whole text is compared, so order matters: cells with i outside j, then fixed nodes, then
  // attractions. A cell starts at its node (i, j-1) and runs over (i-1, j-1), (i-1, j) and (i, j)
  // back to the start.
  EXPECT_EQ(w.lastPaint().text(),
            "charbox 12 20\n"
            "color black\n"
            "move 200 0\npolyline 0 0 0 80 200 80 200 0\n"
            "move 200 80\npolyline 0 80 0 160 200 160 200 80\n"
            "move 400 0\npolyline 200 0 200 80 400 80 400 0\n"
            "move 400 80\npolyline 200 80 200 160 400 160 400 80\n"
            "color blue\nmarkertype star8\nmarker 200 80\n"
            "markertype square\ncolor red\nmarker 400 0\ncolor cyan\nmarker 0 160\n");
}

// Main block on lines 1..5, side block on 6..8 joined to bank j = 1.
class EditorTwoBlocks : public EditorCase {};

TEST_F(EditorTwoBlocks, JointCellsAreDrawnAsQuadrilateralsToTheMainBlocksBank) {
  twoBlocks(4);
  platform::FakeHost &w = open();
  const std::string paint = w.lastPaint().text();
  const EditorView &v = editor().view;
  // Gives a node's place as the paint text spells it, using the editor's own transform. The test
  // thus checks which nodes are joined, not where they lie.
  auto node = [&](int i, int j) {
    const Point p = v.node(i, j);
    return std::to_string(p.x) + " " + std::to_string(p.y);
  };
  int joints = 0;
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      // Zero marks an ordinary cell. Any other value is the main block column that the cell's far
      // side joins.
      const int n = Pi1MultiBlock[i][j][0];
      // Both kinds of cell end with these two corners; only the first two differ.
      const std::string own = node(i, j) + " " + node(i, j - 1) + "\n";
      if (n == 0) {
        EXPECT_NE(paint.find("polyline " + node(i - 1, j - 1) + " " + node(i - 1, j) + " " + own),
                  std::string::npos);
        continue;
      }
      ++joints;
      ASSERT_EQ(Pi1MultiBlock[i][j][1], 2);  // joined to bank j = 1 of the main block
      ASSERT_LE(n, 5);
      SCOPED_TRACE(testing::Message() << "joint cell " << i << " " << j << " to column " << n);
      // The corners on line i - 1 are replaced by nodes (n-1, 1) and (n, 1) on the main block's
      // bank, so the cell closes the gap between the blocks.
      EXPECT_NE(paint.find("move " + node(i, j - 1) + "\npolyline " + node(n - 1, 1) + " " +
                           node(n, 1) + " " + own),
                std::string::npos);
    }
  EXPECT_EQ(joints, 3);  // the joint cells meet columns 2..4
}

}  // namespace
