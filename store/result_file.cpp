// The result file: one record per cell with velocities, k, epsilon, the three
// face fluxes and the pressure. The reader starts a record at each of the key
// letters A, B, C, D, E and S, so no other text of the file holds them.
#include "store/result_file.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "store/grid_records.h"
#include "store/model.h"
#include "store/point_output.h"
#include "store/scanner.h"

namespace {

// k and epsilon below this are written as 0.0; smaller values only carry
// underflow noise of the solvers.
constexpr double kWriteZero = 1e-30;
// D records store k and epsilon below this as 0.0.
constexpr double kReadZero = 1e-20;
// C_mu of the k-epsilon model, for the eddy diffusivity of a read field.
constexpr double kCmu = 0.09;
// Bed shear stress from the k of the bed cell: rho C_mu^0.5 with rho = 1000 kg/m3.
constexpr double kShearFromK = 300.0;

double writtenTurb(double v) { return v < kWriteZero ? 0.0 : v; }

// A file of the transient outputs could not be created: say so and give the
// write back to the user (nothing further is written).
void reportNotWritten(const char *message) {
  setStatus(mc_message, message);
  show();
  gFlagWriteR = 0;
}

// "koosurf" and "spillmid"; false when one of them cannot be created.
bool writeTransientLevels() {
  FILE *surf = std::fopen("koosurf", "w");
  if (surf == nullptr) {
    reportNotWritten("cannot open file 'koosurf' ");
    return false;
  }
  writeKoosurfRecords(surf);
  FILE *spill = std::fopen("spillmid", "w");
  if (spill == nullptr) {
    std::fclose(surf);
    reportNotWritten("cannot open file 'spillmid' ");
    return false;
  }
  writeSpillmid(spill);
  std::fclose(spill);
  std::fclose(surf);
  return true;
}

// Appends " %14.8e" of v at p; returns the new end. The shortest exact
// decimal of to_chars gives the digits printf gives, without its cost per
// value (the file holds nine values per cell); values that are not finite
// go through printf itself.
char *appendValue(char *p, double v) {
  *p++ = ' ';
  char digits[32];
  const auto [end, ec] =
      std::to_chars(digits, digits + sizeof digits, v, std::chars_format::scientific, 8);
  if (ec != std::errc() || !std::isfinite(v)) return p + std::snprintf(p, 32, "%14.8e", v);
  const long n = end - digits;
  for (long pad = 14 - n; pad > 0; --pad) *p++ = ' ';
  std::memcpy(p, digits, static_cast<size_t>(n));
  return p + n;
}

// Appends " %2d" of n at p (the first one without its leading blank).
char *appendIndex(char *p, int n) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  (void)ec;
  const long len = end - digits;
  if (len < 2) *p++ = ' ';
  std::memcpy(p, digits, static_cast<size_t>(len));
  return p + len;
}

void writeResultFile() {
  FILE *fp = std::fopen("result", "w");
  if (fp == nullptr) fatalNoLog("cannot open file 'result' ", kExitFile);
  std::fprintf(fp, "Results from TORVU - flow, iter = %ld\n", static_cast<long>(Iter));
  std::fprintf(fp, "Residuals: %lf %lf %lf %lf %lf %lf\n", MaxResidual[1], MaxResidual[2],
               MaxResidual[3], MaxResidual[4], MaxResidual[5], MaxResidual[6]);
  std::fprintf(fp, "Roughness : %lf\n", XksWall);
  std::fprintf(fp, "C %d %d %d\n", xnumber, ynumber, znumber);
  std::fputs(" i  j  k    u    v    w    k   e   f1   f2   f3   p\n", fp);
  // One record: "D %2d %2d %2d" and nine " %14.8e", at most 48 + 9 * 32 bytes.
  char line[384];
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 1; k <= znumber + 1; ++k) {
        char *p = line;
        *p++ = 'D';
        *p++ = ' ';
        p = appendIndex(p, i);
        *p++ = ' ';
        p = appendIndex(p, j);
        *p++ = ' ';
        p = appendIndex(p, k);
        const double values[9] = {xvel[i][j][k],  yvel[i][j][k],
                                  zvel[i][j][k],  writtenTurb(kinen[i][j][k]),
                                  writtenTurb(epsilon[i][j][k]), flow1[i][j][k],
                                  flow2[i][j][k], flow3[i][j][k],
                                  Pres[i][j][k]};
        for (double v : values) p = appendValue(p, v);
        *p++ = '\n';
        std::fwrite(line, 1, static_cast<size_t>(p - line), fp);
      }
  std::fclose(fp);
}

// --- reading ---------------------------------------------------------------

bool inCellRange(int i, int j, int k) {
  return i >= 1 && i <= xnumber + 1 && j >= 1 && j <= ynumber + 1 && k >= 1 && k <= znumber + 1;
}

// A, B, D or E record: "i j k" and the values of the key's layout. A value
// that does not convert leaves the cell's own value (and ends the record).
void readCellRecord(Scanner &s, char key) {
  int i = 0, j = 0, k = 0;
  if (!(s.readInt(i) && s.readInt(j) && s.readInt(k))) return;
  if (!inCellRange(i, j, k)) return;

  double ***const layoutA[] = {xvel, yvel, zvel, Pres, kinen, epsilon};
  double ***const layoutD[] = {xvel, yvel, zvel, kinen, epsilon, flow1, flow2, flow3, Pres};
  double ***const *fields = key == 'A' ? layoutA : layoutD;
  const int n = key == 'A' ? 6 : key == 'B' ? 8 : 9;
  const int kPos = key == 'A' ? 4 : 3;  // positions of k and epsilon in the layout

  double v[9];
  for (int m = 0; m < n; ++m) v[m] = fields[m][i][j][k];
  for (int m = 0; m < n; ++m)
    if (!s.readDouble(v[m])) break;
  if (key == 'D') {
    if (v[kPos] < kReadZero) v[kPos] = 0.0;
    if (v[kPos + 1] < kReadZero) v[kPos + 1] = 0.0;
  }
  for (int m = 0; m < n; ++m) fields[m][i][j][k] = v[m];
  diff[i][j][k] = kCmu * v[kPos] * v[kPos] / (v[kPos + 1] * Schmidt + 1e-20);
}

// C record: the grid sizes the file was written for. Sizes that differ, or
// that cannot be read, end the process.
void checkSizeRecord(Scanner &s, FILE *fp, FILE *log) {
  int x = -1, y = -1, z = -1;
  const bool read = s.readInt(x) && s.readInt(y) && s.readInt(z);
  if (read && x == xnumber && y == ynumber && z == znumber) return;
  setStatus(mc_message, " Error in reading result file");
  std::fputs(" Error in reading result file", log);
  std::fclose(fp);
  fatal(log, kExitResultSize);
}

// S record: "i j" and the bed shear stress of that column.
void readShearRecord(Scanner &s) {
  int i = 0, j = 0;
  if (!(s.readInt(i) && s.readInt(j))) return;
  if (i > 1 && i <= xnumber && j >= 1 && j <= ynumber) s.readDouble(bedshear[i][j]);
}

}  // namespace

void sprintflow() {
  if ((FlagTFS > 0 || FlagTSC > 0) && !writeTransientLevels()) return;

  if (FlagInterpolVal == 0) {
    writeResultFile();
  } else if (!writeInterres()) {
    setStatus(mc_message, "have not used 'interpol' file ");
    show();
    gFlagWriteR = 0;
    return;
  }
  setStatus(mc_message, "have written result file  ");
  show();
  gFlagWriteR = 0;
}

void readres() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  FILE *fp = std::fopen("result", "r");
  if (fp == nullptr) {
    setStatus(mc_message, "cannot open file 'result' ");
    std::fputs(" cannot open file 'result' ", log);
    show();
    fatal(log, kExitFile);
  }
  setStatus(mc_program, " Readres-reading results ");
  std::fputs(" In readres \n\n", log);
  show();

  // 20 characters per cell and column: far more than the scan needs.
  const long budget = 20L * (static_cast<long>(xnumber) * ynumber +
                             static_cast<long>(xnumber) * ynumber * znumber);
  Scanner s(fp, budget);
  for (;;) {
    const int c = s.next();
    switch (c) {
      case 'C': checkSizeRecord(s, fp, log); break;
      case 'A':
      case 'B':
      case 'D':
      case 'E': readCellRecord(s, static_cast<char>(c)); break;
      case 'S': readShearRecord(s); break;
      default: break;
    }
    if (!continuesTextScan(c)) break;
  }
  std::fclose(fp);

  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j) bedshear[i][j] = kShearFromK * kinen[i][j][2];

  FlagInitialized = 1;
  setStatus(mc_message, " Have finished reading 'result'");
  show();
  gFlagRead = 0;
  std::fputs("Have read result file\n", log);
  std::fclose(log);
}
