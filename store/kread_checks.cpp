// After the first pass: checkIO, the allocation, Manning numbers, bed-sample
// sums, joint marks, and the second pass over "control" for B and W 5.
#include "store/kread_checks.h"

#include <cmath>
#include <cstdlib>

#include "store/kread_values.h"
#include "store/model.h"

namespace {

constexpr long kSecondPassBudget = 10000;  // characters the second pass scans itself
constexpr int kSkipAfterF = 10;            // run script or options after F 2, F 7
constexpr int kSkipAfterT = 30;            // title after T
constexpr int kSamples = 19;               // samples 0..19

// The faults of one opening; each block starts with the line naming the record.
class OpeningFaults {
 public:
  OpeningFaults(FILE *log, int record) : log_(log), record_(record) {}
  template <class... A>
  void fault(const char *lines, A... args) {
    std::fprintf(log_, "Error in G 7: for wall no: %d\n", record_);
    if constexpr (sizeof...(A) == 0) {
      std::fputs(lines, log_);
    } else {
      std::fprintf(log_, lines, args...);
    }
    found_ = true;
  }
  bool found() const { return found_; }

 private:
  FILE *log_;
  int record_;
  bool found_ = false;
};

// The range tests of a face against the grid sizes: the bounds of a2 and b2
// and their messages (bound exceeded, size, then a2 and b2).
struct FaceBounds {
  int a, b;
  const char *aLines, *bLines;
};

bool faceBounds(int side, FaceBounds &f) {
  constexpr const char *kAinI = "a2(%d) larger than xnumber(%d)\na2, b2: %d, %d\n";
  constexpr const char *kAinJ = "a2(%d) larger than ynumber(%d)\na2, b2: %d, %d\n";
  constexpr const char *kBinJ = "b2(%d) larger than ynumber(%d)\na2, b2: %d, %d\n";
  constexpr const char *kBinK = "b2(%d) larger than znumber(%d)\na2, b2: %d, %d\n";
  constexpr const char *kBinKSide2 = "b2 (%d) larger than znumber (%d) \na2, b2: %d, %d\n";
  if (side == 3 || side == -3) {
    f = {xnumber, ynumber, kAinI, kBinJ};
  } else if (side == 2 || side == -2) {
    f = {xnumber, znumber, kAinI, kBinKSide2};
  } else if (side == 1 || side == -1 || side > 10) {
    // A joint face lies across i like side 1: a runs over j, b over k.
    f = {ynumber, znumber, kAinJ, kBinK};
  } else {
    return false;
  }
  return true;
}

bool checkOpening(FILE *log, int n) {
  const IORecord &r = IO[n];
  OpeningFaults faults(log, n);
  if (r.type != 0 && r.type != 1) faults.fault("type have to be 0 for inflow or 1 for outflow\n");
  if (r.side == 0 || r.side < -3)
    faults.fault("side have to range from -3 to +3, but not zero\nside: %d\n", r.side);
  if (r.side > 3 && MBNo == 0)
    faults.fault("side have to range from -3 to +3, when Multi-Block is not used\nside: %d\n", r.side);
  if (r.side >= 4 && r.side <= 10) faults.fault("side can never range from 4 to 10\nside: %d\n", r.side);
  if (r.side - MBNo > 10)
    faults.fault("side minus number of Multi-Blocks can not exceed 10\nside: %d MBNo: %d\n", r.side, MBNo);
  if (r.a1 < 2 || r.b1 < 2) faults.fault("a1 and b1 have to b greater than 1\na1, b1: %d, %d\n", r.a1, r.b1);
  if (r.a1 > r.a2) faults.fault("a2 have to be greater than a1\n");
  if (r.b1 > r.b2) faults.fault("b2 have to be greater than b1\n");
  FaceBounds f;
  if (faceBounds(r.side, f)) {
    if (r.a2 > f.a) faults.fault(f.aLines, r.a2, f.a, r.a2, r.b2);
    if (r.b2 > f.b) faults.fault(f.bLines, r.b2, f.b, r.a2, r.b2);
  }
  if (r.paralell < 0 || r.paralell > 2) faults.fault("paralell must be 0,1 or 2\nparalell: %d\n", r.paralell);
  if (r.update != 0 && r.update != 1) faults.fault("update must be 0 or 1\nupdate: %d\n", r.update);
  if (r.paralell == 2) {
    // Components above 1.0 add nothing to the sum of squares.
    double unit = 0.0;
    for (double d : {r.dir1, r.dir2, r.dir3})
      if (!(d > 1.0)) unit += d * d;
    if (!(std::fabs(unit - 1.0) <= 0.01))
      faults.fault("Incorrect components for paralell equal 2\nIncorrect Unit = %e\n", unit);
  }
  return faults.found();
}

}  // namespace

void checkIO() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  bool faulty = false;
  for (int n = 1; n <= IONo; ++n) faulty = checkOpening(log, n) || faulty;
  if (faulty) IONo = -10;
  std::fclose(log);
}

namespace kreadsets {
namespace {

// Skips characters of the second pass that belong to T, F 2 or F 7.
void skip(Scanner &scan, int count) {
  for (int m = 0; m < count; ++m)
    if (scan.text() == EOF) return;
}

// B: a bed sample over a range of inner columns; fewer than five integers
// are no data set. Sample 0 covers the whole grid.
void readBedSample(Scanner &scan, FILE *log) {
  int sample = 0, i1 = 0, i2 = 0, j1 = 0, j2 = 0;
  Values v(scan);
  v(sample)(i1)(i2)(j1)(j2);
  if (v.count() < 5) return;
  ++dataSetsRead;
  if (sample == 0) {
    i1 = 2;
    i2 = xnumber;
    j1 = 2;
    j2 = ynumber;
  }
  if (outside(sample, 0, kSamples) || !(2 <= i1 && i1 <= i2 && i2 <= xnumber) ||
      !(2 <= j1 && j1 <= j2 && j2 <= ynumber))
    refuse(log, "Input error for B in control");
  for (int i = i1; i <= i2; ++i)
    for (int j = j1; j <= j2; ++j) {
      for (int l = 1; l <= lnumber; ++l) bedgrain[l][i][j] = SedimentSample[sample][l];
      intBedSediment[i][j] = sample;
    }
}

// W 5: Manning-Strickler numbers of single cross-sections.
void readManningNumbers(Scanner &scan, FILE *log) {
  ++dataSetsRead;
  int count = 0;
  Values v(scan);
  v(count);
  for (int m = 0; m < count; ++m) {
    int i = -1;
    v(i);
    if (outside(i, 0, xnumber)) refuse(log, "Input error for W 5 in control, wrong integer index");
    v(ManArray[i]);
    if (outside(ManArray[i], 1.0, 180.0))
      refuse(log, "Input error for W 5 in control, i=%d\nManning's factor outside allowable range\n", i);
  }
}

}  // namespace

FILE *checkAndAllocate(FILE *control, FILE *log) {
  std::fclose(control);
  std::fprintf(log, "In oqzio1: IONo = %d\n", IONo);
  std::fprintf(log, "TurbulenceModel = %d\n", TurbulenceModel);
  if (Flag2Dim == 1) znode = 0;
  std::fclose(log);
  if (IONo > 0) checkIO();
  if (qzalloc() != 0) {
    FILE *failed = openLog();
    if (failed != nullptr) std::fputs("Could not allocate enough memory", failed);
    fatal(failed, kExitFile);
  }
  log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  for (int i = 0; i <= xnumber; ++i) ManArray[i] = ManningInit;
  if (IONo < 0) {
    std::fprintf(log, "Input error for G 7 in control\nError = %d\n", IONo);
    fatal(log, kExitGeometry);
  }
  if (std::fabs(ArtDiff) > 1e-20) std::fprintf(log, "Warning: using artificial viscosity of %e\n", ArtDiff);
  if (FillPart > 1e-10) std::fputs("Using accellertated deposition routine\n", log);
  for (int s = 0; s <= SampleNo; ++s) {
    double sum = 0.0;
    for (int l = 1; l <= lnumber; ++l) sum += SedimentSample[s][l];
    if (!(std::fabs(sum - 1.0) <= 1e-4)) {
      std::fprintf(log, "Error, N - data sets : Sum of fractions = %e\n", sum);
      fatal(log, kExitMissing);
    }
  }
  for (int i = 0; i <= xnumber; ++i) ISkjotMB[i] = 0;
  for (int m = 1; m <= MBNo; ++m) ISkjotMB[MBSkjot[m]] = 1;
  return log;
}

void readSecondPass(FILE *log) {
  FILE *control = std::fopen("control", "r");
  if (control == nullptr) {
    setStatus(mc_message, "cannot open file 'control' ");
    fatal(log, kExitFile);
  }
  Scanner scan(control, kSecondPassBudget);
  for (int c = scan.next(); c != EOF; c = scan.next()) {
    int n = -1;
    switch (c) {
      case 'F':
        if (scan.readInt(n) && (n == 2 || n == 7)) skip(scan, kSkipAfterF);
        break;
      case 'T': skip(scan, kSkipAfterT); break;
      case 'B': readBedSample(scan, log); break;
      case 'W':
        if (scan.readInt(n) && n == 5) readManningNumbers(scan, log);
        break;
      default: break;
    }
  }
  std::fclose(control);
}

void setColumnMarks() {
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j) {
      bedshear[i][j] = -2.0;
      MutBlock[i][j] = 1;
    }
}

}  // namespace kreadsets
