/*
 * Reads survey points into arrays sized by a first count of the letter 'E', then reopens the file
 * to fill them. Both passes stop at the same end letter but have separate character budgets.
 * Progress and failures go to the caller's log, which stays open.
 */
#include "grideditor/survey_points.h"

#include <cmath>
#include <new>

#include "store/scanner.h"

namespace {

constexpr double kFarX = 1e6;  // m: plan x beyond this is reported

int countPoints(FILE *file, char end, long budget) {
  Scanner scan(file, budget);
  int n = 0;
  for (int c = scan.next(); c != EOF && c != end; c = scan.next())
    if (c == 'E') ++n;
  return n;
}

// One array of n + 2 zeros within the memory limit; false when it cannot be had.
bool makeArray(std::vector<double> &a, int n, long &allocated) {
  const long bytes = long(sizeof(double)) * (n + 2L);
  if (surveyMemoryLimit >= 0 && allocated + bytes > surveyMemoryLimit) return false;
  try {
    a.assign(n + 2L, 0.0);
  } catch (const std::bad_alloc &) {
    return false;
  }
  // Counted only on success, so the log shows what was obtained: for n = 998 and a limit of 20000
  // bytes, two arrays of 8000 fit and 16000 is reported.
  allocated += bytes;
  return true;
}

bool allocatePoints(SurveyPoints &points, int n, FILE *log) {
  long allocated = 0;
  points = SurveyPoints{};
  if (makeArray(points.x, n, allocated) && makeArray(points.y, n, allocated) &&
      makeArray(points.z, n, allocated))
    return true;
  points = SurveyPoints{};
  std::fprintf(log, "Allocated %ld byte when out of memory\n", allocated);
  return false;
}

void readPoints(FILE *file, char end, long budget, SurveyPoints &points, FILE *log) {
  Scanner scan(file, budget);
  // The array size carries the counted number, which bounds m even if the file has grown since.
  const int n = int(points.x.size()) - 2;
  int m = 0;
  while (m < n) {
    const int c = scan.next();
    if (c == EOF || c == end) break;
    if (c != 'E') continue;
    double x, y, z;
    // An unreadable point ends the pass here, and the points before it are kept.
    if (!scan.readDouble(x) || !scan.readDouble(y) || !scan.readDouble(z)) break;
    ++m;
    points.x[m] = x;
    points.y[m] = y;
    points.z[m] = z;
    if (std::fabs(x) > kFarX) std::fprintf(log, "xg = %le\n", x);
  }
  points.count = m;
}

}  // namespace

// Takes over the open file and closes it, so the caller must give up its own handle first.
SurveyRead readSurvey(FILE *file, FILE *log, const SurveyLimits &limits, SurveyPoints &points) {
  const int n = countPoints(file, limits.end, limits.countBudget);
  std::fclose(file);
  std::fprintf(log, "NoGeo: %d\n", n);
  if (!allocatePoints(points, n, log)) return SurveyRead::kNoMemory;
  file = std::fopen(kSurveyFile, "r");
  if (file == nullptr) {
    std::fputs("Could not open file geodata\n", log);
    return SurveyRead::kNoFile;
  }
  // The budget grows with the count: 0 plus 50 per point allows 10000 characters for 200 points.
  readPoints(file, limits.end, limits.readBudget + limits.readPerPoint * n, points, log);
  std::fclose(file);
  std::fprintf(log, "NoGeo: %d\n", points.count);
  return SurveyRead::kDone;
}
