// porbed: the bed plane of each cell from its two diagonals; the survey
// points within the cell's radius give the roughness height h (the highest
// point above the plane) and the porosities at 0.33 h and 0.67 h from the
// share of points below those heights.
#include "grideditor/porosity_file.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "grideditor/survey_points.h"
#include "store/model.h"

namespace {

constexpr const char *kPorLogName = "boogie.por";
constexpr const char *kPorosityFile = "porosity";
// Written here and renamed when every cell is done, so that the flow
// start-up never reads a partial file.
constexpr const char *kPorosityTemp = "porosity.tmp";
constexpr long kCountBudget = 500000;  // characters of the count pass
constexpr long kReadPerPoint = 50;     // characters of the read pass per counted point
constexpr char kEndLetter = 'N';
constexpr double kMinNormal = 1e-20;   // |d1 x d2| of a degenerate cell
constexpr double kPlaneGuard = 1e-10;  // keeps a vertical plane finite
constexpr double kLevel1 = 0.33, kLevel2 = 0.67;  // parts of h of the two inner levels
constexpr double kFarPoint = 8.0;      // m: points this far off the plane are reported
constexpr double kCountGuard = 0.5;    // porosity fractions (N - Nk)/(N + 0.5)

struct FileCloser {
  void operator()(FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// The bed plane and the search circle of a cell.
struct CellPlane {
  double nx, ny, nz;  // unit normal
  double xm, ym, zc;  // centroid, m
  double K;           // plane constant nx x + ny y + nz z
  double R;           // radius, m
};

// False when the diagonals of cell (i, j) span no plane.
bool cellPlane(int i, int j, CellPlane &c) {
  const auto corner = [](int a, int b, double v[3]) {
    v[0] = xval[a][b];
    v[1] = yval[a][b];
    v[2] = zval[a][b][1];
  };
  double a[3], b[3], p[3], q[3];
  corner(i, j - 1, a);
  corner(i - 1, j, b);
  corner(i, j, p);
  corner(i - 1, j - 1, q);
  const double dx1 = a[0] - b[0], dy1 = a[1] - b[1], dz1 = a[2] - b[2];
  const double dx2 = p[0] - q[0], dy2 = p[1] - q[1], dz2 = p[2] - q[2];
  const double nx = dy1 * dz2 - dz1 * dy2, ny = dz1 * dx2 - dx1 * dz2, nz = dx1 * dy2 - dy1 * dx2;
  const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
  if (!(length > kMinNormal)) return false;
  c.nx = nx / length;
  c.ny = ny / length;
  c.nz = nz / length;
  c.xm = 0.25 * (a[0] + b[0] + p[0] + q[0]);
  c.ym = 0.25 * (a[1] + b[1] + p[1] + q[1]);
  c.zc = 0.25 * (a[2] + b[2] + p[2] + q[2]);
  c.K = c.xm * c.nx + c.ym * c.ny + c.zc * c.nz;
  c.R = 0.25 * std::sqrt(dx1 * dx1 + dx2 * dx2 + dy1 * dy1 + dy2 * dy2);
  return true;
}

// The record of cell (i, j). delta is scratch for the heights of the points
// within the radius (room for every point).
void cellRecord(FILE *out, FILE *log, int i, int j, const CellPlane &c, const SurveyPoints &pts,
                std::vector<double> &delta) {
  int N = 0;
  double h = 0.0;
  for (int p = 1; p <= pts.count; ++p) {
    const double dx = pts.x[p] - c.xm, dy = pts.y[p] - c.ym;
    const double dist = std::sqrt(dx * dx + dy * dy);
    if (!(dist < c.R)) continue;
    const double d = pts.z[p] - (c.K - pts.x[p] * c.nx - pts.y[p] * c.ny) / (c.nz + kPlaneGuard);
    if (d > h) h = d;
    if (std::fabs(d) > kFarPoint) {
      std::fprintf(log, "i,j,delz = %d %d %lf\n", i, j, d);
      std::fprintf(log, "ii,xg,yg,zg = %ld %le %le %le\n", long(p), pts.x[p], pts.y[p], pts.z[p]);
      std::fprintf(log, "dist,radius,konst = %lf %lf %lf\n", dist, c.R, c.K);
      std::fprintf(log, "xm,ym,zm = %lf %lf %lf\n", c.xm, c.ym, c.zc);
      std::fprintf(log, "dx,dy,dz = %lf %lf %lf\n", c.nx, c.ny, c.nz);
    }
    delta[N++] = d;
  }
  int N1 = 0, N2 = 0;
  for (int n = 0; n < N; ++n) {
    if (delta[n] > kLevel1 * h) ++N1;
    if (delta[n] > kLevel2 * h) ++N2;
  }
  const double por1 = 1.0 - PorosMult1 * (1.0 - (N - N1) / (N + kCountGuard));
  const double por2 = 1.0 - PorosMult2 * (1.0 - (N - N2) / (N + kCountGuard));
  std::fprintf(out, "P %d %d %lf %lf %lf %lf %lf %lf %lf %lf\n", i, j, c.zc, c.zc + kLevel1 * h,
               c.zc + kLevel2 * h, c.zc + h, 0.0, por1, por2, 1.0);
}

// Every cell's record into out; false (with the two log lines) at a degenerate cell.
bool writeCells(FILE *out, FILE *log, const SurveyPoints &pts) {
  std::vector<double> delta(pts.count + 1);
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      CellPlane c;
      if (!cellPlane(i, j, c)) {
        std::fprintf(log, "Error for i,j=%d %d\n", i, j);
        std::fprintf(log, "Error for i,j=%d %d\n", i, j);
        return false;
      }
      cellRecord(out, log, i, j, c, pts, delta);
    }
  return true;
}

}  // namespace

int porbed() {
  File log(std::fopen(kPorLogName, "w"));
  if (!log) return -1;
  // The command works before the first set-up has made the grid arrays.
  if (xval == nullptr || yval == nullptr || zval == nullptr) {
    std::fputs("Error, the grid is not read\n", log.get());
    return -1;
  }
  File survey(std::fopen(kSurveyFile, "r"));
  if (!survey) {
    std::fputs("Could not open file geodata\n", log.get());
    return -1;
  }
  File out(std::fopen(kPorosityTemp, "w"));
  if (!out) {
    std::fputs("Could not open file porosity\n", log.get());
    return -1;
  }

  SurveyPoints pts;
  const SurveyLimits limits{kEndLetter, kCountBudget, 0, kReadPerPoint};
  bool done = readSurvey(survey.release(), log.get(), limits, pts) == SurveyRead::kDone &&
              writeCells(out.get(), log.get(), pts);
  const bool closed = std::fclose(out.release()) == 0;
  if (done && !(closed && std::rename(kPorosityTemp, kPorosityFile) == 0)) {
    std::fputs("Could not open file porosity\n", log.get());
    done = false;
  }
  if (!done) std::remove(kPorosityTemp);
  return done ? 0 : -1;
}
