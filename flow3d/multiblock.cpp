// MultiBlockInit: for each joint l the cells (c, q) of its cross-section
// c = MBSkjot[l] + 1 are attached row by row to the bank cells of main-block
// columns n: on the bank j = 2 when MBStart[l] >= 0 (row 2 meets column
// MBStart[l]), on the bank j = ynumber when MBStart[l] < 0 (rows run against
// the columns, row ynumber meets column |MBStart[l]|).
#include "flow3d/multiblock.h"

#include <cstdarg>
#include <cstdlib>

#include "store/model.h"

namespace {

// Writes an error to the log, or to the status line when there is no log,
// and ends the process.
[[noreturn]] void mapError(FILE *log, const char *format, ...) {
  char text[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (log != nullptr) {
    std::fputs(text, log);
  } else {
    setStatus(mc_message, "%.71s", text);
  }
  fatal(log, kExitInput);
}

// True when joint l lies inside the grid and its rows meet inner columns
// 2..xnumber; the control reader bounds the offset by xnumber only.
bool jointInside(int l, int &c, int &first, int &last) {
  c = MBSkjot[l] + 1;
  first = MBStart[l] < 0 ? -MBStart[l] : MBStart[l];
  last = first + ynumber - 2;
  return c >= 2 && c <= xnumber && first >= 2 && last <= xnumber;
}

void clearMaps() {
  for (int i = 2; i <= xnumber; ++i) {
    Pj1MultiBlock[i][0] = Pj1MultiBlock[i][1] = 0;
    Pj2MultiBlock[i][0] = Pj2MultiBlock[i][1] = 0;
    for (int j = 2; j <= ynumber; ++j) {
      Pi1MultiBlock[i][j][0] = Pi1MultiBlock[i][j][1] = Pi1MultiBlock[i][j][2] = 0;
      MutBlock[i][j] = 1;
    }
  }
}

// Attaches the rows of joint l's cross-section to their bank columns.
void attachJoint(int l) {
  const int y = ynumber, c = MBSkjot[l] + 1;
  for (int q = 2; q <= y; ++q) {
    int *cell = Pi1MultiBlock[c][q];
    if (MBStart[l] < 0) {
      const int n = (y - 2 - MBStart[l]) - (q - 2);
      cell[0] = n;
      cell[1] = y;
      cell[2] = y - 1;
      Pj2MultiBlock[n][0] = c;
      Pj2MultiBlock[n][1] = q;
    } else {
      const int n = q + MBStart[l] - 2;
      cell[0] = n;
      cell[1] = 2;
      cell[2] = 3;
      Pj1MultiBlock[n][0] = c;
      Pj1MultiBlock[n][1] = q;
    }
  }
}

void markJointColumns() {
  for (int i = 2; i <= xnumber; ++i) {
    if (Pj1MultiBlock[i][0] != 0) MutBlock[i][2] = 0;
    if (Pj2MultiBlock[i][0] != 0) MutBlock[i][ynumber] = 0;
    for (int j = 2; j <= ynumber; ++j)
      if (Pi1MultiBlock[i][j][0] != 0) MutBlock[i][j] = 0;
  }
}

}  // namespace

void buildJointMaps() {
  clearMaps();
  for (int l = 1; l <= MBNo; ++l) {
    int c, first, last;
    if (jointInside(l, c, first, last)) attachJoint(l);
  }
  markJointColumns();
}

void MultiBlockInit() {
  // Without a log the maps are still built: smetric and the flow routines
  // rely on them. Only the report is lost.
  FILE *log = openLog();
  if (log == nullptr) setStatus(mc_message, "cannot open file 'boogie' ");
  const int x = xnumber, y = ynumber;

  if (MBNo < 1 && log != nullptr) std::fprintf(log, "Multi-block initiation of %d blocks\n", MBNo);

  clearMaps();
  if (MBNo < 1) {
    if (log != nullptr) std::fclose(log);
    return;
  }
  for (int l = 1; l <= MBNo; ++l) {
    int c, first, last;
    if (!jointInside(l, c, first, last))
      mapError(log,
               "Error in multi-block joint %d: cross-section %d, columns %d to %d, "
               "outside 2..%d\n",
               l, c, first, last, xnumber);
    attachJoint(l);
  }
  markJointColumns();

  // Every bank column must point at a joint cell that points back at it.
  for (int n = 2; n <= x; ++n) {
    if (Pj1MultiBlock[n][0] != 0) {
      const int c = Pj1MultiBlock[n][0], q = Pj1MultiBlock[n][1];
      const int *cell = Pi1MultiBlock[c][q];
      if (cell[0] != n)
        mapError(log, "Error, MB-1 indekser: %d %d %d %d %d %d", n, c, cell[0], y + 1, q, cell[1]);
      if (cell[1] != 2)
        mapError(log, "Error, MB-2 indekser: %d %d %d %d %d %d", n, c, cell[0], y + 1, q, cell[1]);
    } else if (Pj2MultiBlock[n][0] != 0) {
      const int c = Pj2MultiBlock[n][0], q = Pj2MultiBlock[n][1];
      const int *cell = Pi1MultiBlock[c][q];
      if (cell[0] != n) mapError(log, "Error, MB-3 indekser: %d %d %d %d %d", n, c, cell[0], y + 1, q);
      if (cell[1] != y) mapError(log, "Error, MB-4 indekser: %d %d %d %d %d", n, c, cell[0], y + 1, q);
    }
  }
  // Every joint cell must be the one its bank column points at.
  for (int c = 2; c <= x; ++c) {
    for (int q = 2; q <= y; ++q) {
      const int n = Pi1MultiBlock[c][q][0], s = Pi1MultiBlock[c][q][1];
      if (n == 0) continue;
      if (s != 2 && s != y) mapError(log, "Error, MB-5 indekser: %d %d %d %d", c, n, q, s);
      if (s == 2 && (Pj1MultiBlock[n][0] != c || Pj1MultiBlock[n][1] != q))
        mapError(log, "Error, MB-6 indekser: %d %d %d %d %d", c, n, Pj1MultiBlock[n][0], q, s);
      if (s == y && (Pj2MultiBlock[n][0] != c || Pj2MultiBlock[n][1] != q))
        mapError(log, "Error, MB-7 indekser: %d %d %d %d %d", c, n, Pj2MultiBlock[n][0], q, s);
    }
  }

  if (log == nullptr) return;
  for (int i = 2; i <= x; ++i) {
    for (int j = 2; j <= y; ++j) {
      const int *cell = Pi1MultiBlock[i][j];
      if (cell[0] != 0 || cell[1] != 0) std::fprintf(log, "Pi1MB(%d,%d)=%d %d\n", i, j, cell[0], cell[1]);
    }
    if (Pj1MultiBlock[i][0] != 0 || Pj1MultiBlock[i][1] != 0)
      std::fprintf(log, "Pj1MB(%d)= %d %d\n", i, Pj1MultiBlock[i][0], Pj1MultiBlock[i][1]);
    if (Pj2MultiBlock[i][0] != 0 || Pj2MultiBlock[i][1] != 0)
      std::fprintf(log, "Pj2MB(%d)= %d %d\n", i, Pj2MultiBlock[i][0], Pj2MultiBlock[i][1]);
  }
  std::fputs("Have not found errors in Multi-block initiation\n", log);
  std::fclose(log);
}
