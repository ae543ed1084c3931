// BedInterThread: for every grid node the nearest survey point in each plan
// quadrant; a point within InterLimit gives the level directly, otherwise the
// opposite quadrants are combined by inverse distance.
#include "grideditor/bed_interpolation.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "grideditor/survey_points.h"
#include "store/model.h"

namespace {

constexpr const char *kBedLogName = "boogie.bed";
constexpr long kReadBudget = 3600000;  // characters per pass
constexpr char kEndLetter = 'Z';
constexpr double kSearchRadius = 10000.0;  // m: farther points are not considered

enum Quadrant { kNE, kNW, kSW, kSE };

struct FileCloser {
  void operator()(FILE *file) const { std::fclose(file); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Clears the running state however the thread ends.
struct RunningState {
  ~RunningState() { tBedInter = 0; }
};

// The nearest point of each quadrant around (X, Y) among those nearer than
// the search radius; 0 where a quadrant has none. Squared plan distances.
void nearestPoints(const SurveyPoints &pts, double X, double Y, int nearest[4], double d2[4]) {
  const double limit = kSearchRadius * kSearchRadius;
  for (int q = 0; q < 4; ++q) {
    nearest[q] = 0;
    d2[q] = limit;
  }
  const double *const px = pts.x.data(), *const py = pts.y.data();
  for (int p = 1; p <= pts.count; ++p) {
    const double dx = px[p] - X, dy = py[p] - Y;
    const double r2 = dx * dx + dy * dy;
    const bool east = px[p] >= X;
    const int q = py[p] >= Y ? (east ? kNE : kNW) : (east ? kSE : kSW);
    if (r2 < d2[q]) {  // strictly nearer: the first of equally near points stays
      d2[q] = r2;
      nearest[q] = p;
    }
  }
}

// Inverse-distance value of two opposite points at distances da, db.
double pairValue(double za, double da, double zb, double db) {
  return za * db / (da + db) + zb * da / (da + db);
}

// Level of node (i, j); logs how it was found.
double nodeLevel(FILE *log, const SurveyPoints &pts, int i, int j) {
  int nearest[4];
  double d2[4];
  nearestPoints(pts, xval[i][j], yval[i][j], nearest, d2);
  double d[4];
  for (int q = 0; q < 4; ++q) d[q] = std::sqrt(d2[q]);

  for (int q : {kSE, kSW, kNW, kNE}) {
    if (nearest[q] != 0 && d[q] < InterLimit) {
      const double z = pts.z[nearest[q]];
      std::fprintf(log, "Using exact value for %d %d: %f\n", i, j, z);
      return z;
    }
  }

  std::fprintf(log, "First: %6d %6d %6d %6d %6d %6d\n", i, j, nearest[kNE], nearest[kNW],
               nearest[kSW], nearest[kSE]);
  const auto z = [&](int q) { return pts.z[nearest[q]]; };
  const bool diagonal1 = nearest[kNW] != 0 && nearest[kSE] != 0;
  const bool diagonal2 = nearest[kNE] != 0 && nearest[kSW] != 0;
  const double v1 = diagonal1 ? pairValue(z(kNW), d[kNW], z(kSE), d[kSE]) : 0.0;
  const double v2 = diagonal2 ? pairValue(z(kNE), d[kNE], z(kSW), d[kSW]) : 0.0;
  if (diagonal1 && diagonal2) return 0.5 * (v1 + v2);
  if (diagonal1) return v1;
  if (diagonal2) return v2;
  std::fprintf(log, "Warning, null value first loop for i,j=%d %d\n", i, j);
  return 0.0;
}

// The two passes over "geodata"; false (with the log line) when it fails.
bool readSurveyFile(FILE *log, SurveyPoints &pts) {
  FILE *file = std::fopen(kSurveyFile, "r");
  if (file == nullptr) {
    std::fputs("Could not open file geodata\n", log);
    return false;
  }
  const SurveyRead read = readSurvey(file, log, {kEndLetter, kReadBudget, kReadBudget, 0}, pts);
  if (read == SurveyRead::kNoFile) {
    setStatus(mc_message, "could not open file geodata ");
    show();
  }
  return read == SurveyRead::kDone;
}

}  // namespace

void BedInterThread(std::stop_token stop) {
  const RunningState running;
  File log(std::fopen(kBedLogName, "w"));
  if (!log) return;
  SurveyPoints pts;
  if (!readSurveyFile(log.get(), pts)) return;

  for (int i = 1; i <= xnumber; ++i) {
    setStatus(mc_message, " calculating section %d ", i);
    show();
    for (int j = 1; j <= ynumber; ++j) {
      if (stop.stop_requested()) return;  // the log closes, the points are freed
      zval[i][j][1] = nodeLevel(log.get(), pts, i, j);
    }
  }
  setStatus(mc_message, "Finished bed interpolation");
  show();
}
