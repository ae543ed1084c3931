#include "graphics/verify_file.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "store/model.h"
#include "store/scanner.h"

namespace {

constexpr int kMaxProfiles = 60, kMaxPoints = 11;
constexpr long kSearchBudget = 10000;  // characters skipped between the values

// The tables of one reading, put in place only when the reading succeeds, so
// that a failed reading leaves the open verification windows as they were.
struct VerifyTables {
  double xy[kMaxProfiles][2];
  VerifyPoint values[kMaxProfiles][kMaxPoints + 1];
  int points[kMaxProfiles];
};

// The white space after a header or a point line goes with the values read
// (as "\n" of a scanf format) and does not count against the budget.
void skipLineEnd(Scanner &scan) {
  int c = scan.raw();
  while (c != EOF && std::isspace(c)) c = scan.raw();
  if (c != EOF) std::ungetc(c, scan.file());  // read and counted again, as scanf leaves it
}

// One profile after its 'P': header and points, and the means in row 0
// (0 without points). false when something does not read.
bool readProfile(Scanner &scan, VerifyTables &t, int p) {
  if (!scan.readDouble(t.xy[p][0]) || !scan.readDouble(t.xy[p][1]) ||
      !scan.readInt(t.points[p]))
    return false;
  skipLineEnd(scan);
  const int n = t.points[p];
  if (n < 0 || n > kMaxPoints) return false;
  double sum2 = 0.0, sum3 = 0.0;
  for (int m = 1; m <= n; ++m) {
    VerifyPoint &v = t.values[p][m];
    if (!scan.readDouble(v.level) || !scan.readDouble(v.value2) || !scan.readDouble(v.value3))
      return false;
    skipLineEnd(scan);
    sum2 += v.value2;
    sum3 += v.value3;
  }
  t.values[p][0].value2 = n > 0 ? sum2 / n : 0.0;
  t.values[p][0].value3 = n > 0 ? sum3 / n : 0.0;
  return true;
}

void store(const VerifyTables &t, int profiles) {
  std::memcpy(VerifyXY, t.xy, sizeof VerifyXY);
  std::memcpy(VerifyValues, t.values, sizeof VerifyValues);
  std::memcpy(NoVerifyValues, t.points, sizeof NoVerifyValues);
  NoVerifyProfiles = profiles;
}

}  // namespace

int ReadVerify() {
  static_assert(sizeof(VerifyTables::xy) == sizeof VerifyXY &&
                sizeof(VerifyTables::values) == sizeof VerifyValues &&
                sizeof(VerifyTables::points) == sizeof NoVerifyValues);
  FILE *file = std::fopen("verify", "r");
  if (file == nullptr) return 1;
  VerifyTables t{};
  Scanner scan(file, kSearchBudget);
  int p = -1;
  for (int c = scan.next(); c != EOF; c = scan.next()) {
    if (c != 'P') continue;
    if (++p == kMaxProfiles) break;
    if (!readProfile(scan, t, p)) {
      std::fclose(file);
      return 1;
    }
  }
  std::fclose(file);
  store(t, p + 1 > kMaxProfiles ? kMaxProfiles : p + 1);
  return 0;
}
