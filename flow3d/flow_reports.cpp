/*
 * Writes the text reports of a running computation from the shared model arrays. setFlagPrint
 * decides per outer iteration whether the solver reports. The "timeo" path goes from
 * writeTimeoLine, which tests the rhythm, through appendTimeoLine to timeoRecord, which picks the
 * items to print. The dumps, the energy line and the force log read the current fields directly,
 * so they show whatever the arrays hold when called. A file that cannot be opened ends the run.
 */
#include "flow3d/flow_reports.h"

#include <cstdio>
#include <cstdlib>

#include "store/model.h"
#include "store/periodic.h"

namespace {

// The callers use the returned handle without a null test, so this must not return when opening
// fails.
FILE *openLogOrExit() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  return log;
}

// Value of array a at (i, j, k) when the cell lies within extents (X, Y, Z); else 0.
double at3(double ***a, int i, int j, int k, int X, int Y, int Z) {
  // The bounds test comes before the array access, so callers may pass neighbour indices such as
  // -1.
  if (a == nullptr || i < 0 || j < 0 || k < 0 || i >= X || j >= Y || k >= Z) return 0.0;
  return a[i][j][k];
}

// Cells of the [X][Y][Z] and [X+1][Y+1][Z+1] shapes.
double cellValue(double ***a, int i, int j, int k) {
  return at3(a, i, j, k, xnumber + 2, ynumber + 2, znumber + 2);
}
// The longer shape matters for second neighbours: at i = xnumber, i + 2 still exists in f, while
// at i = xnumber + 1 it does not and prints as 0.
double fieldValue(double ***a, int i, int j, int k) {
  return at3(a, i, j, k, xnumber + 3, ynumber + 3, znumber + 3);
}

}  // namespace

void setFlagPrint() { setFlagPrint(PrintIterBoogie); }

void setFlagPrint(int period) {
  // With a period of 50, iterations 1 to 9, then 10, 20 up to 90, then 100, 150 and so on report,
  // as does the last one. Debug mode 'D' reports every iteration.
  const bool report = debugging == 'D' || Iter < 10 || Iter == iterGlobalMax ||
                      (Iter < 100 && isMultiple(Iter, 10)) || isMultiple(Iter, period);
  // The flag is inverted: 0 means print.
  FlagPrint = report ? 0 : 1;
}

namespace {

// The failure mode only chooses the message route. No return follows the fatal calls, since they
// end the process.
FILE *openTimeo(const char *mode, TimeoFailure failure) {
  FILE *fp = std::fopen("timeo", mode);
  if (fp != nullptr) return fp;
  if (failure == TimeoFailure::unlogged) fatalUnlogged("cannot open file 'timeo'", kExitFile);
  FILE *log = openLogOrExit();
  std::fputs("cannot open file 'timeo' \n", log);
  fatal(log, kExitFile);
}

}  // namespace

// Mode "w" truncates an existing file, so rows of an earlier run do not mix with the rows appended
// later.
void emptyTimeo(TimeoFailure failure) { std::fclose(openTimeo("w", failure)); }

// Through writeTimeoLine stime has already reached the first record's time, so record 0 is chosen
// there; the fallback to the last record serves direct calls of appendTimeoLine. With no records
// the result is -1, so callers need TimePrintNo above 0.
int timeoRecord() {
  // At or below: the row written when stime reaches the first time exactly
  // takes the same items as every later row, not those of the last record.
  for (int r = 0; r < TimePrintNo; ++r)
    if (TimePrint[r].time <= stime) return r;
  return TimePrintNo - 1;
}

void writeTimeoLine(bool withTemp) {
  // The count is tested first because the next line reads TimePrint[0].
  if (TimePrintNo <= 0 || FlagTSC == 1) return;
  if (!isMultiple(Iter, PrintIterTime) || stime < TimePrint[0].time) return;
  appendTimeoLine(withTemp ? TimeoItems::flowWithTemp : TimeoItems::flow);
}

void appendTimeoLine(TimeoItems items, TimeoFailure failure) {
  const bool withTemp = items == TimeoItems::flowWithTemp;
  // Water-quality items and flow items never share a line: onlyQ accepts the letter q alone, and
  // the other two modes accept every known letter but q.
  const bool onlyQ = items == TimeoItems::components;
  // Components comp holds (the q items of the flow's lines write nothing).
  const int components = onlyQ ? componentsInUse() : 0;
  FILE *fp = openTimeo("a", failure);
  const TimePrintRecord &rec = TimePrint[timeoRecord()];
  std::fprintf(fp, "%10.4e ", stime);
  // The record's item arrays are read for 25 entries at most, whatever count says.
  const int count = rec.count < 25 ? rec.count : 25;
  for (int m = 0; m < count; ++m) {
    const int i = rec.i[m], j = rec.j[m], k = rec.k[m];
    // Items whose cell lies outside the arrays (or whose array does not
    // exist) are skipped like unknown letters.
    const bool cell = i >= 0 && j >= 0 && k >= 0 && i < xnumber + 2 && j < ynumber + 2 &&
                      k < znumber + 2;
    const char letter = rec.letter[m];
    // Every continue from here on moves to the next item and writes no placeholder, so the columns
    // of a row count only the items actually printed.
    if (onlyQ != (letter == 'q')) continue;
    double value;
    switch (letter) {
      case 'p': if (!cell || !Pres) continue; value = Pres[i][j][k]; break;
      case 'u': if (!cell || !xvel) continue; value = xvel[i][j][k]; break;
      case 'v': if (!cell || !yvel) continue; value = yvel[i][j][k]; break;
      case 'w': if (!cell || !zvel) continue; value = zvel[i][j][k]; break;
      case 'k': if (!cell || !kinen) continue; value = kinen[i][j][k]; break;
      case 'e': if (!cell || !epsilon) continue; value = epsilon[i][j][k]; break;
      case 'd': if (!cell || !diff) continue; value = diff[i][j][k]; break;
      case 'z': if (!cell || !zval) continue; value = zval[i][j][k]; break;
      case 'c':
        // For c and q, size is the index of the concentration or component array, not a length.
        // Index 0 is valid; c goes up to lnumber + 1, while q must stay below the number of
        // components in use.
        if (!cell || !conc || rec.size[m] < 0 || rec.size[m] > lnumber + 1) continue;
        value = conc[rec.size[m]][i][j][k];
        break;
      case 't': if (!withTemp || !cell || !temp) continue; value = temp[i][j][k]; break;
      case 'q':
        if (!cell || rec.size[m] < 0 || rec.size[m] >= components) continue;
        value = comp[rec.size[m]][i][j][k];
        break;
      default: continue;
    }
    std::fprintf(fp, "%10.6e ", value);
  }
  std::fputs("\n", fp);
  std::fclose(fp);
}

void writeDebugDump() {
  for (int n = 1; n <= DebugDumpNo && n < 30; ++n) {
    const DebugDumpRecord &d = DebugDump[n];
    if (d.equation != Equation) continue;
    const int i = d.i, j = d.j, k = d.k;
    // Border cells are allowed, so the cell's own coefficients can be read directly, but its
    // neighbours may lie outside and go through fieldValue or cellValue.
    if (i < 0 || j < 0 || k < 0 || i > xnumber + 1 || j > ynumber + 1 || k > znumber + 1) continue;
    FILE *log = openLogOrExit();
    // Neighbours beyond the arrays' ends print as 0.
    std::fprintf(log, "Debug dump for (%d,%d,%d,%d)\n", i, j, k, Equation);
    std::fprintf(log, "f, ap, source = %e %e %e\n", fieldValue(f, i, j, k), wap[i][j][k],
                 source[i][j][k]);
    // Here e is the side of i - 1 and w that of i + 1. A flux is stored with the lower cell of its
    // face, so the e flux is flow1[i - 1] and the w flux is flow1[i]; s/n and b/t follow the same
    // pattern in j and k.
    std::fprintf(log, "fe, ae, flowe = %e %e %e\n", fieldValue(f, i - 1, j, k), ae[i][j][k],
                 cellValue(flow1, i - 1, j, k));
    std::fprintf(log, "fw, aw, floww = %e %e %e\n", fieldValue(f, i + 1, j, k), aw[i][j][k],
                 flow1[i][j][k]);
    std::fprintf(log, "fs, as, flows = %e %e %e\n", fieldValue(f, i, j - 1, k), as[i][j][k],
                 cellValue(flow2, i, j - 1, k));
    std::fprintf(log, "fn, an, flown = %e %e %e\n", fieldValue(f, i, j + 1, k), an[i][j][k],
                 flow2[i][j][k]);
    std::fprintf(log, "fb, ab, flowb = %e %e %e\n", fieldValue(f, i, j, k - 1), wab[i][j][k],
                 cellValue(flow3, i, j, k - 1));
    std::fprintf(log, "ft, at, flowt = %e %e %e\n", fieldValue(f, i, j, k + 1), wat[i][j][k],
                 flow3[i][j][k]);
    // Equation is range-checked before it indexes sou. The second-neighbour arrays are read only
    // when this equation uses them and they exist.
    if (Equation >= 0 && Equation < 20 && sou[Equation] == 1 && aee != nullptr) {
      std::fprintf(log, "fee,aee = %e %e\n", fieldValue(f, i - 2, j, k), aee[i][j][k]);
      std::fprintf(log, "fww, aww = %e %e\n", fieldValue(f, i + 2, j, k), aww[i][j][k]);
      std::fprintf(log, "fss, ass = %e %e\n", fieldValue(f, i, j - 2, k), ass[i][j][k]);
      std::fprintf(log, "fnn, ann = %e %e\n", fieldValue(f, i, j + 2, k), ann[i][j][k]);
      std::fprintf(log, "fbb, abb = %e %e\n", fieldValue(f, i, j, k - 2), abb[i][j][k]);
      std::fprintf(log, "ftt, att = %e %e\n", fieldValue(f, i, j, k + 2), att[i][j][k]);
    }
    std::fclose(log);
  }
}

// Same layout as writeDebugDump without the vertical neighbours. The record's k is only echoed in
// the heading; all values come from k = 0.
void writeDebugDump2D() {
  for (int n = 1; n <= DebugDumpNo && n < 30; ++n) {
    const DebugDumpRecord &d = DebugDump[n];
    if (d.equation != Equation) continue;
    const int i = d.i, j = d.j;
    if (i < 0 || j < 0 || i > xnumber + 1 || j > ynumber + 1) continue;
    FILE *log = openLogOrExit();
    std::fprintf(log, "Debug dump for (%d,%d,%d,%d)\n", i, j, d.k, Equation);
    std::fprintf(log, "f, ap, source = %e %e %e\n", fieldValue(f, i, j, 0), wap[i][j][0],
                 source[i][j][0]);
    std::fprintf(log, "fe, ae, flowe = %e %e %e\n", fieldValue(f, i - 1, j, 0), ae[i][j][0],
                 cellValue(flow1, i - 1, j, 0));
    std::fprintf(log, "fw, aw, floww = %e %e %e\n", fieldValue(f, i + 1, j, 0), aw[i][j][0],
                 flow1[i][j][0]);
    std::fprintf(log, "fs, as, flows = %e %e %e\n", fieldValue(f, i, j - 1, 0), as[i][j][0],
                 cellValue(flow2, i, j - 1, 0));
    std::fprintf(log, "fn, an, flown = %e %e %e\n", fieldValue(f, i, j + 1, 0), an[i][j][0],
                 flow2[i][j][0]);
    std::fclose(log);
  }
}

void writeSpecificEnergy(bool averaged) {
  const int i = SpecEnergy;
  // Face i lies between cells i and i + 1, so i may be at most xnumber for Pres[i + 1] to exist.
  if (i < 1 || i > xnumber) return;
  const int k1 = averaged ? 0 : 2, k2 = averaged ? 0 : znumber;
  double area = 0.0, energy = 0.0;
  for (int j = 2; j <= ynumber; ++j)
    for (int k = k1; k <= k2; ++k) {
      const double a = m_ar_x[i][j][k];
      if (a <= 0.0) continue;  // a face without area carries no energy
      area += a;
      // Both parts carry the face area as weight, the pressure being the mean of the two cells at
      // the face. Dividing by the total area below gives an area-weighted mean.
      energy += flow1[i][j][k] * flow1[i][j][k] / a * 5.0969e-08 +
                0.5 * a * (Pres[i][j][k] + Pres[i + 1][j][k]);
    }
  // With no face of positive area, energy stays 0 and the line still prints.
  if (area > 0.0) energy /= area;
  FILE *log = openLogOrExit();
  std::fprintf(log, "Specifice energy for section %d = %e\n", i, energy);
  std::fclose(log);
}

void writeForceLog(bool averaged) {
  // The first iteration starts a new file, and later ones append to it.
  FILE *fp = std::fopen("forcelog", Iter == 1 ? "w" : "a");
  if (fp == nullptr) fatalUnlogged("cannot open file 'forcelog'", kExitFile);
  const int X = xnumber + 2, Y = ynumber + 2;
  for (int n = 1; n <= OutBlockNo && n < 50; ++n) {
    // A copy, so that setting the levels to 0 for the averaged case leaves the shared record
    // unchanged.
    OutBlockRecord b = OutBlock[n];
    if (averaged) b.k1 = b.k2 = 0;
    double fx = 0.0, fy = 0.0;
    // Sides whose outside cell lies beyond the grid arrays add nothing.
    for (int i = b.i1; i <= b.i2; ++i)
      for (int k = b.k1; k <= b.k2; ++k) {
        // Pressure is taken from the cell just outside the box, and area and direction from the
        // face between them. For j1 = 5 and j2 = 7 these are cell 4 with face 4, and cell 8 with
        // face 7.
        if (b.j1 - 1 >= 0) {
          const double p = Pres[i][b.j1 - 1][k] * m_ar_y[i][b.j1 - 1][k];
          fx += p * m_vec_y[i][b.j1 - 1][0];
          fy += p * m_vec_y[i][b.j1 - 1][1];
        }
        // The far side pushes the opposite way and is subtracted, so equal pressures on equal,
        // parallel faces cancel.
        if (b.j2 + 1 < Y) {
          const double p = Pres[i][b.j2 + 1][k] * m_ar_y[i][b.j2][k];
          fx -= p * m_vec_y[i][b.j2][0];
          fy -= p * m_vec_y[i][b.j2][1];
        }
      }
    for (int j = b.j1; j <= b.j2; ++j)
      for (int k = b.k1; k <= b.k2; ++k) {
        // The same balance for the two sides across i, added to the same fx and fy because on a
        // curved grid each face can push in both x and y.
        if (b.i1 - 1 >= 0) {
          const double p = Pres[b.i1 - 1][j][k] * m_ar_x[b.i1 - 1][j][k];
          fx += p * m_vec_x[b.i1 - 1][j][0];
          fy += p * m_vec_x[b.i1 - 1][j][1];
        }
        if (b.i2 + 1 < X) {
          const double p = Pres[b.i2 + 1][j][k] * m_ar_x[b.i2][j][k];
          fx -= p * m_vec_x[b.i2][j][0];
          fy -= p * m_vec_x[b.i2][j][1];
        }
      }
    std::fprintf(fp, "Forces on block %d : %lg, %lg N in x and y direction\n", n, fx, fy);
  }
  std::fclose(fp);
}
