/*
 * Builds the unit grid for contour tests and turns a recorded picture back into the lines that
 * were traced. A test first calls buildUnit, then sets levels and values in the global store, and
 * then records; contourLines reads the recorded text and joins the spline and polyline parts of
 * each line into one list of points. plotX and plotY need the grid too, since their scale comes
 * from its node coordinates.
 */
#include "tests/graphics/contour_case.h"

#include <sstream>

#include "graphics/contour_picture.h"
#include "graphics/contour_values.h"
#include "graphics/plot_kinds.h"
#include "store/model.h"

void ContourCase::TearDown() {
  // These globals select levels, components and blocks in later recordings, so they go back to 0
  // before the base class ends the test.
  contourNo = 0;
  ConNo = 0;
  CompNo = 0;
  NoComponents = 0;
  MBNo = 0;
  gFlagContour = 0;
  MapCase::TearDown();
}

void ContourCase::buildUnit(int x, int y, int z) {
  build(x, y, z);
  // The border nodes and cells, 0 and x + 1, are set as well; node 0 lies at -1 m.
  for (int i = 0; i <= x + 1; ++i)
    for (int j = 0; j <= y + 1; ++j) {
      xval[i][j] = i - 1.0;
      yval[i][j] = j - 1.0;
      m_armap[i][j] = 1.0;
      for (int k = 0; k <= z + 1; ++k) {
        Xc[i][j][k] = xval[i][j];
        Yc[i][j][k] = yval[i][j];
        OBlok[i][j][k] = 1;
      }
    }
}

void ContourCase::givenLevels(std::initializer_list<double> levels) {
  // The count is also the next free place. An empty list leaves it at 0, which stands for
  // automatic levels.
  contourNo = 0;
  for (double level : levels) contourLevels[contourNo++] = level;
}

platform::Picture ContourCase::record(bool textsOn) {
  graphics::PlotView view;
  graphics::resetView(view, graphics::plotKind(graphics::PlotKindId::Contour));
  platform::Picture p;
  graphics::recordContourPicture(p, view, textsOn);
  return p;
}

namespace {

std::vector<platform::Point> pointsOf(const std::string &line) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  std::vector<platform::Point> out;
  platform::Point p;
  while (in >> p.x >> p.y) out.push_back(p);
  return out;
}

}  // namespace

std::vector<ContourCase::Line> ContourCase::contourLines(const platform::Picture &picture) {
  const std::vector<std::string> all = lines(picture);
  std::vector<Line> out;
  std::string color = "default";
  for (std::size_t n = 0; n < all.size(); ++n) {
    const std::string &l = all[n];
    if (l.rfind("color ", 0) == 0) color = l.substr(6);
    if (l.rfind("move ", 0) != 0 || n + 1 == all.size()) continue;
    const std::string &next = all[n + 1];
    const bool spline = next.rfind("spline", 0) == 0;
    if (!spline && next.rfind("polyline", 0) != 0) continue;  // an outline face
    Line line;
    line.color = color;
    line.points = pointsOf(l);
    if (spline) {
      const std::vector<platform::Point> s = pointsOf(next);
      line.splinePoints = static_cast<int>(s.size());
      line.points.insert(line.points.end(), s.begin(), s.end());
      ++n;
    }
    const std::vector<platform::Point> poly = pointsOf(all[n + 1]);
    line.polylinePoints = static_cast<int>(poly.size());
    // The polyline starts where the points so far end.
    if (!poly.empty()) line.points.insert(line.points.end(), poly.begin() + 1, poly.end());
    ++n;
    out.push_back(line);
  }
  return out;
}

int ContourCase::plotX(double x) {
  const graphics::PlanTransform plan = graphics::contourTransform(graphics::PlotView{0.0, 0.25});
  return plan.at(x, 0.0).x;
}

int ContourCase::plotY(double y) {
  const graphics::PlanTransform plan = graphics::contourTransform(graphics::PlotView{0.0, 0.25});
  return plan.at(0.0, y).y;
}
