// The G data sets: grid sizes, vertical distribution, sources, openings,
// boxes and the record tables of the flow and view routines.
#include "store/kread_g.h"

#include <algorithm>
#include <cmath>

#include "store/kread_values.h"
#include "store/model.h"

namespace kreadsets {
namespace {

constexpr int kLevelsZdistrib = 99;   // zdistrib holds levels 1..99
constexpr int kLevelsZone = 39;       // a G 16 zone holds levels 1..39
constexpr int kZoneSlots = 31;        // Distribution[0..30]
constexpr int kTableOf19 = 19;        // IO, MInit, VolSource, SedSource, BorderSource
constexpr int kTableOf49 = 49;        // OutBlock, sOpenGl3D
constexpr int kTableOf29 = 29;        // DebugDump
constexpr int kPointSourceReach = 2;  // conc holds cells 0..size+2

// Levels 1..znumber in percent of the depth: rising from 0, within 0..100,
// the last one 100 (G 3, G 16).
void readLevels(Values &v, double *dist, FILE *log, const char *message) {
  for (int k = 1; k <= znumber; ++k) {
    v(dist[k]);
    const double below = k == 1 ? 0.0 : dist[k - 1];
    if (dist[k] < below || outside(dist[k], 0.0, 100.0)) refuse(log, message);
  }
  if (std::fabs(dist[znumber] - 100.0) > 1e-5) refuse(log, message);
}

// A box whose lower indexes lie below `low` or whose upper ones pass size + 1.
bool boxOutside(int i1, int i2, int j1, int j2, int k1, int k2, int low) {
  return i1 < low || j1 < low || k1 < low || i2 > xnumber + 1 || j2 > ynumber + 1 ||
         k2 > znumber + 1;
}

bool pointSourceOutside(int i, int j, int k) {
  return outside(i, 0, xnumber + kPointSourceReach) || outside(j, 0, ynumber + kPointSourceReach) ||
         outside(k, 0, znumber + kPointSourceReach);
}

void readSizes(Values &v, FILE *log) {
  v(xnumber)(ynumber)(znumber)(lnumber);
  if (xnumber < 4 || ynumber < 4 || znumber < 4 || outside(lnumber, 0, 10))
    refuse(log, "Input error for G 1 in control");
  // The arrays keep the sizes they were made with, and a second G 1 keeps
  // those of the first (data sets between them were checked against them).
  const int sizes[4] = {xnumber, ynumber, znumber, lnumber};
  if (sizesFixed && !std::equal(sizes, sizes + 4, startSizes))
    refuse(log, "Input error for G 1 in control");
  std::copy(sizes, sizes + 4, startSizes);
  sizesFixed = true;
}

void readPointSource(Values &v, FILE *log) {
  v(i_pointsource)(j_pointsource)(k_pointsource);
  if (pointSourceOutside(i_pointsource, j_pointsource, k_pointsource))
    refuse(log, "Input error for G 4 in control");
  for (int l = 1; l <= lnumber; ++l) v(pointsource[l]);
}

void readPointSourceBox(Values &v, FILE *log) {
  v(i_pointsource)(i2_pointsource)(j_pointsource)(j2_pointsource)(k_pointsource)(k2_pointsource);
  if (pointSourceOutside(i_pointsource, j_pointsource, k_pointsource))
    refuse(log, "Input error for G 5 in control\nWrong first indexes");
  if (pointSourceOutside(i2_pointsource, j2_pointsource, k2_pointsource))
    refuse(log, "Input error for G 5 in control\nWrong second indexes");
  if (i_pointsource > i2_pointsource || j_pointsource > j2_pointsource ||
      k_pointsource > k2_pointsource)
    refuse(log, "Input error for G 5 in control\nWrong match beween indexes");
  for (int l = 1; l <= lnumber; ++l) v(pointsource[l]);
}

void readFixedSurface(Values &v, FILE *log) {
  v(iSurf)(jSurf)(kSurf)(RelaxSurface)(ConvSurface);
  if (outside(iSurf, 1, xnumber + 1) || outside(jSurf, 1, ynumber + 1) ||
      outside(kSurf, 1, znumber + 1) || outside(RelaxSurface, 1e-5, 10.0) ||
      outside(ConvSurface, 1e-10, 10.0))
    refuse(log, "Input error for G 6 in control\n");
}

void readOpening(Values &v, FILE *log) {
  if (IONo >= kTableOf19) refuse(log, "Input error for G 7 in control\nData sets must not exceed 19\n");
  IORecord &r = IO[IONo + 1];
  v(r.type)(r.side)(r.a1)(r.a2)(r.b1)(r.b2)(r.paralell)(r.update);
  v(r.discharge)(r.dir1)(r.dir2)(r.dir3);
  ++IONo;
}

void readInitialBox(Values &v, FILE *log) {
  if (MInitNo >= kTableOf19) {
    std::fputs("Increase array for G 8 and recompile\n", log);
    fatal(log, kExitLimits);
  }
  MInitRecord &r = MInit[MInitNo + 1];
  v(r.i1)(r.i2)(r.j1)(r.j2)(r.k1)(r.k2)(r.u)(r.v)(r.w);
  ++MInitNo;
}

void readResistance(Values &v, FILE *log, bool withExponent) {
  if (VolSourceNo >= kTableOf19) {
    refuse(log, withExponent ? "Input error for G 11 in control\nNumber of data sets must not exceed 19\n"
                             : "Input error for G 10 in control\nData sets must not exceed 19\n");
  }
  VolSourceRecord &r = VolSource[VolSourceNo + 1];
  v(r.i1)(r.i2)(r.j1)(r.j2)(r.k1)(r.k2)(r.coefficient);
  if (withExponent) {
    v(r.exponent);
  } else {
    r.exponent = 2.0;
  }
  if (boxOutside(r.i1, r.i2, r.j1, r.j2, r.k1, r.k2, 2))
    refuse(log, withExponent ? "Input error for G 11 in control" : "Input error for G 10 in control");
  ++VolSourceNo;
}

void readJointSediment(Values &v, FILE *log) {
  if (SedSourceNo >= kTableOf19) refuse(log, "Input error for G 12 in control\nData sets must not exceed 19\n");
  SedSourceRecord &r = SedSource[SedSourceNo + 1];
  v(r.location);
  if (outside(r.location, 1, 9)) refuse(log, "Input error for G 12, first parameter, in control");
  const int sizes = std::min(lnumber, 10);
  for (int l = 1; l <= sizes; ++l) v(r.conc[l]);
  for (int l = 1; l <= sizes; ++l)
    if (outside(r.conc[l], 0.0, 1.0)) refuse(log, "Input error for G 12, concentration, in control");
  ++SedSourceNo;
}

void readBlockedBox(Values &v, FILE *log) {
  if (OutBlockNo >= kTableOf49)
    refuse(log, "Input error for G 13 in control\nNumber of data sets must not exceed 49\n");
  OutBlockRecord &r = OutBlock[OutBlockNo + 1];
  v(r.type)(r.i1)(r.i2)(r.j1)(r.j2)(r.k1)(r.k2);
  if (outside(r.type, 0, 3) || boxOutside(r.i1, r.i2, r.j1, r.j2, r.k1, r.k2, 2))
    refuse(log, "Input error for G 13 in control");
  ++OutBlockNo;
}

void readDebugCell(Values &v, FILE *log) {
  if (DebugDumpNo >= kTableOf29)
    refuse(log, "Input error for G 14 in control\nNumber of data sets must not exceed 29\n");
  DebugDumpRecord &r = DebugDump[DebugDumpNo + 1];
  v(r.equation)(r.i)(r.j)(r.k);
  if (outside(r.equation, 1, 6) || outside(r.i, 2, xnumber + 1) || outside(r.j, 2, ynumber + 1) ||
      outside(r.k, 2, znumber + 1))
    refuse(log, "Input error for G 14 in control");
  ++DebugDumpNo;
}

// A zone is read and checked before the table is found full, so the record
// beyond the table is checked in a scratch copy and never stored.
void readZone(Values &v, FILE *log) {
  const char *message = "Input error for G 16 in control";
  DistributionRecord r = DistribNo < kZoneSlots ? Distribution[DistribNo] : DistributionRecord{};
  v(r.i1)(r.i2)(r.j1)(r.j2);
  if (!(1 <= r.i1 && r.i1 <= r.i2 && r.i2 <= xnumber && 1 <= r.j1 && r.j1 <= r.j2 &&
        r.j2 <= ynumber))
    refuse(log, message);
  if (znumber > kLevelsZone) refuse(log, message);
  readLevels(v, r.dist, log, message);
  if (DistribNo >= kZoneSlots) refuse(log, "Input error for G 16 in control: too many G 16 data sets");
  Distribution[DistribNo++] = r;
}

// G 17 (time 0) and G 18 (time read). A negative component switches the
// record off; a component beyond the components in use is refused.
void readHeldBox(Values &v, FILE *log, bool withTime) {
  if (BorderSourceNo >= kTableOf19) {
    refuse(log, withTime ? "Input error for G 18 in control\nNumber of data sets must not exceed 19\n"
                         : "Input error for G 17 in control\nNumber of data sets must not exceed 19\n");
  }
  BorderSourceRecord &r = BorderSource[BorderSourceNo];
  v(r.i1)(r.i2)(r.j1)(r.j2)(r.k1)(r.k2)(r.component)(r.value);
  if (withTime) {
    v(r.time);
  } else {
    r.time = 0.0;
  }
  if (boxOutside(r.i1, r.i2, r.j1, r.j2, r.k1, r.k2, 1) || r.component >= NoComponents)
    refuse(log, withTime ? "Input error for G 18 in control" : "Input error for G 17 in control");
  ++BorderSourceNo;
}

void readViewSurface(Values &v, FILE *log) {
  if (sOpenGL3DNo >= kTableOf49)
    refuse(log, "Input error for G 19 in control\nNumber of data sets must not exceed 49\n");
  Surface3DRecord &r = sOpenGl3D[sOpenGL3DNo];
  v(r.index)(r.direction)(r.a1)(r.a2)(r.b1)(r.b2)(r.vector)(r.spare);
  // Sizes of the fixed index and of the two free ones, by direction.
  const int sizes[4][3] = {{0, 0, 0},
                           {xnumber, ynumber, znumber},
                           {ynumber, xnumber, znumber},
                           {znumber, xnumber, ynumber}};
  bool refused = outside(r.direction, 1, 3) || r.a1 < 1 || r.b1 < 1;
  if (!refused) {
    const int *s = sizes[r.direction];
    refused = r.index > s[0] + 1 || r.a2 > s[1] || r.b2 > s[2];
  }
  if (refused) refuse(log, "Input error for G 19 in control");
  ++sOpenGL3DNo;
}

}  // namespace

void readG(Scanner &scan, FILE *log) {
  int n = -1;
  if (!scan.readInt(n)) return;  // a letter G without a number is free text
  Values v(scan);
  switch (n) {
    case 1: readSizes(v, log); break;
    case 2:
      v(iblok1)(iblok2)(jblok1)(jblok2);
      if (!(2 <= iblok1 && iblok1 <= iblok2 && iblok2 <= xnumber && 2 <= jblok1 &&
            jblok1 <= jblok2 && jblok2 <= ynumber))
        refuse(log, "Input error for G 2 in control");
      break;
    case 3:
      if (znumber > kLevelsZdistrib) refuse(log, "Input error for G 3 in control");
      readLevels(v, zdistrib, log, "Input error for G 3 in control");
      break;
    case 4: readPointSource(v, log); break;
    case 5: readPointSourceBox(v, log); break;
    case 6: readFixedSurface(v, log); break;
    case 7: readOpening(v, log); break;
    case 8: readInitialBox(v, log); break;
    case 9:
      v(SpecEnergy);
      if (outside(SpecEnergy, 1, xnumber)) refuse(log, "Error for G 9 in control");
      break;
    case 10: readResistance(v, log, false); break;
    case 11: readResistance(v, log, true); break;
    case 12: readJointSediment(v, log); break;
    case 13: readBlockedBox(v, log); break;
    case 14: readDebugCell(v, log); break;
    case 15: {
      // A scale that is not a number keeps the one before.
      double scale = MouseScale;
      v(scale);
      if (!std::isnan(scale)) MouseScale = std::clamp(scale, 0.5, 5.0);
      break;
    }
    case 16: readZone(v, log); break;
    case 17: readHeldBox(v, log, false); break;
    case 18: readHeldBox(v, log, true); break;
    case 19: readViewSurface(v, log); break;
    default: return;  // no G data set has this number
  }
  ++dataSetsRead;
}

}  // namespace kreadsets
