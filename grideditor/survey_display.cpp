/*
 * Loads the survey points in two passes over the file, one to size the arrays and one to fill
 * them. The work is done in a local DisplayPoints, which moves to the caller once the bands are
 * set. A failed load therefore leaves the caller's points as they were.
 */
#include "grideditor/survey_display.h"

#include <cstdio>
#include <new>

#include "grideditor/survey_points.h"
#include "store/scanner.h"
#include "store/status.h"

namespace {

constexpr long kCountBudget = 900000;  // characters of the count pass

int countPoints(FILE *file) {
  Scanner scan(file, kCountBudget);
  int n = 0;
  for (int c = scan.next(); c != EOF && c != 'Z' && continuesTextScan(c); c = scan.next())
    if (c == 'E') ++n;
  return n;
}

bool allocate(DisplayPoints &points, int n) {
  // The two extra elements make index n valid when counting from 1. For n = 98 this is 3 * 4 * 100
  // = 1200 bytes.
  const long bytes = 3L * long(sizeof(float)) * (n + 2L);
  if (displayMemoryLimit >= 0 && bytes > displayMemoryLimit) return false;
  try {
    points.xg.assign(n + 2L, 0.0f);
    points.yg.assign(n + 2L, 0.0f);
    points.zg.assign(n + 2L, 0.0f);
  } catch (const std::bad_alloc &) {
    return false;
  }
  return true;
}

void readPoints(FILE *file, int n, DisplayPoints &points) {
  Scanner scan(file, -1);
  int m = 0;
  while (m < n) {
    const int c = scan.next();
    if (c == EOF || c == 'Z') break;
    if (c != 'E') continue;
    double x, y, z;
    // m advances only after all three numbers are read, so a broken point leaves no gap in
    // 1..count.
    if (!scan.readDouble(x) || !scan.readDouble(y) || !scan.readDouble(z)) continue;
    ++m;
    points.xg[m] = float(x);
    points.yg[m] = float(y);
    points.zg[m] = float(z);
  }
  points.count = m;
}

void setBands(DisplayPoints &points) {
  double zmin = 10000.0, zmax = -1000.0;
  for (int m = 1; m <= points.count; ++m) {
    if (points.zg[m] > zmax) zmax = points.zg[m];
    if (points.zg[m] < zmin) zmin = points.zg[m];
  }
  // Levels from 10 to 20 give 12, 14, 16 and 18. Without points the starting values remain, and
  // the limits fall from 7800 to 1200.
  for (int k = 1; k <= 4; ++k) points.band[k] = zmin + k * (zmax - zmin) / 5.0;
}

}  // namespace

DisplayRead readDisplayPoints(DisplayPoints &points) {
  FILE *file = std::fopen(kSurveyFile, "r");
  if (file == nullptr) return DisplayRead::kNoFile;
  const int n = countPoints(file);
  std::fclose(file);
  DisplayPoints read;
  if (!allocate(read, n)) return DisplayRead::kNoMemory;
  file = std::fopen(kSurveyFile, "r");
  if (file == nullptr) return DisplayRead::kNoFile;
  readPoints(file, n, read);
  std::fclose(file);
  if (read.count < n) {
    setStatus(mc_message, " Read %d of %d points of geodata ", read.count, n);
    show();
  }
  setBands(read);
  points = std::move(read);
  return DisplayRead::kRead;
}
