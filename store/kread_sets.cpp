// The data sets T, H, L, Q, P, W, S, I, N and K of the first pass.
#include "store/kread_sets.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "store/kread_values.h"
#include "store/model.h"

namespace kreadsets {
namespace {

constexpr int kTitleLength = 28;    // printable title characters stored
constexpr int kLegends = 15;        // Bio[0..14]
constexpr int kLegendClasses = 20;  // classes of one legend
constexpr int kLegendIndexes = 16;  // colour and pattern indexes 0..16
constexpr int kContourLevels = 20;
constexpr int kNames = 40;          // QualityName: 40 names of 39 characters
constexpr int kTerms = 200;         // QTerms
constexpr int kInitList = 299;      // initarray[1..299]
constexpr int kJoints = 9;          // MBSkjot, MBStart [1..9]
constexpr int kWalls = 29;          // MWall[1..29]
constexpr int kGeneratorRecords = 199;  // iFast, jFast, Attract [1..199]
constexpr int kSamples = 19;        // SedimentSample[0..19][0..19]

bool printable(int c) { return c >= 32 && c <= 126; }

// Numbers of partner components (0, 1 or 2) and reals of a term type; false
// for a type that is ignored.
bool termShape(int type, int &partners, int &reals) {
  switch (type) {
    case 1: case 5: case 1001: case 2001: partners = 0; reals = 1; return true;
    case 2: case 1002: case 1012: case 2002: partners = 1; reals = 1; return true;
    case 3: case 1003: case 2003: partners = 2; reals = 1; return true;
    case 4: case 1004: case 2004: partners = 2; reals = 2; return true;
    default: return false;
  }
}

void readName(Scanner &scan, FILE *log, int type, int component) {
  std::string word;
  if (component >= kNames || !scan.readWord(word) || word.size() >= kNames)
    refuse(log, "Input error for Q %d %d in control\n", type, component);
  std::memcpy(QualityName[component], word.c_str(), word.size() + 1);
}

// A new term; types 4, 1004 and 2004 give two reals, of which value1 keeps
// the second.
void readTerm(Scanner &scan, FILE *log, int type, int component, int partners, int reals) {
  if (NoTerms >= kTerms)
    refuse(log, "Input error for Q %d %d in control\nNumber of data sets must not exceed 200\n", type,
           component);
  QTermRecord &r = QTerms[NoTerms];
  r.component = component;
  r.type = type;
  Values v(scan);
  if (partners >= 1) v(r.comp1);
  if (partners >= 2) v(r.comp2);
  for (int m = 0; m < reals; ++m) v(r.value1);
  const bool partnerOutside = (partners >= 1 && outside(r.comp1, 0, NoComponents - 1)) ||
                              (partners >= 2 && outside(r.comp2, 0, NoComponents - 1));
  if (v.count() < partners + reals || partnerOutside)
    refuse(log, "Input error for Q %d %d in control\n", type, component);
  ++NoTerms;
}

void readFlowAndLevel(Values &v, FILE *log) {
  v(ManningInit)(discharge)(level);
  if (outside(ManningInit, 1.0, 180.0) || outside(discharge, 1e-10, 1e15) || !(level <= 10000.0))
    refuse(log, "Input error for W 1 in control");
}

void readInitList(Values &v, FILE *log) {
  v(initnumber);
  if (initnumber > kInitList) refuse(log, "Input error for W 2 in control");
  for (int m = 1; m <= initnumber; ++m) {
    v(initarray[m]);
    if (outside(initarray[m], 1, xnumber) || (m > 1 && initarray[m] < initarray[m - 1]))
      refuse(log, "Input error for W 2 in control");
  }
}

// Joints: the side block of joint m meets the main columns
// |MBStart|..|MBStart| + ynumber - 2, which must be inner columns.
void readJoints(Values &v, FILE *log) {
  v(MBNo);
  if (outside(MBNo, 1, kJoints)) refuse(log, "Input error for W 3 in control");
  for (int m = 1; m <= MBNo; ++m) {
    v(MBSkjot[m])(MBStart[m]);
    const long long start = std::llabs(static_cast<long long>(MBStart[m]));
    if (outside(MBSkjot[m], 1, xnumber) || start < 2 ||
        start + ynumber - 2 > xnumber)
      refuse(log, "Input error for W 3 in control");
  }
}

void readWall(Values &v, FILE *log) {
  if (MWallNo >= kWalls) refuse(log, "Input error for W 4 in control\nMWallNo = %d, too large\n", MWallNo + 1);
  const int n = MWallNo + 1;
  MWallRecord &r = MWall[n];
  v(r.dir)(r.posneg)(r.node)(r.a1)(r.a2)(r.b1)(r.b2);
  if (outside(r.dir, 1, 3)) refuse(log, "Input error for W 4 in control\nMWall(%d).dir = %d\n", n, r.dir);
  if (outside(r.posneg, -1, 1))
    refuse(log, "Input error for W 4 in control\nMWall(%d).posneg = %d\n", n, r.posneg);
  if (r.a1 < 1 || r.b1 < 1 || r.a1 > r.a2 || r.b1 > r.b2)
    refuse(log, "Input error for W 4 in control\nA-MWall(%d)\n", n);
  // Size of the wall's own direction, then of its a and b indexes.
  const int sizes[4][3] = {{0, 0, 0},
                           {xnumber, ynumber, znumber},
                           {ynumber, xnumber, znumber},
                           {znumber, xnumber, ynumber}};
  const int *s = sizes[r.dir];
  if (outside(r.node, 1, s[0]))
    refuse(log, "Input error for W 4 in control\nA-MWall(%d).node = %d\n", n, r.node);
  if (r.a2 > s[1] || r.b2 > s[2]) refuse(log, "Input error for W 4 in control\nB-MWall(%d)\n", n);
  MWallNo = n;
}

void readFixedNode(Values &v, FILE *log) {
  if (FastNo >= kGeneratorRecords) refuse(log, "Error, too many W 6 data sets\n");
  const int n = FastNo + 1;
  v(iFast[n])(jFast[n]);
  if (outside(iFast[n], 0, xnumber) || outside(jFast[n], 0, ynumber))
    refuse(log, "Input error for W 6 in control, record %d\n", n);
  FastNo = n;
}

void readAttraction(Values &v, FILE *log) {
  if (AttractNo >= kGeneratorRecords) refuse(log, "Error, too many W 7 data sets\n");
  const int n = AttractNo + 1;
  AttractRecord &r = Attract[n];
  v(r.type)(r.i)(r.j);
  if (outside(r.i, 0, xnumber) || outside(r.j, 0, ynumber) || outside(r.type, 0, 3))
    refuse(log, "Input error for W 7 in control, record %d\n", n);
  v(r.amplitude)(r.decay);
  AttractNo = n;
}

}  // namespace

// Printable characters into Title[0..27]; the character that ends the title
// (or a 29th one) is consumed and leaves a blank in its place.
void readT(Scanner &scan) {
  ++dataSetsRead;
  for (int m = 0; m <= kTitleLength; ++m) {
    const int c = scan.text();
    if (m == kTitleLength || !printable(c)) {
      Title[m] = ' ';
      return;
    }
    Title[m] = static_cast<char>(c);
  }
}

void readH(Scanner &scan, FILE *log) {
  int n = -1;
  if (!scan.readInt(n) || n >= kLegends) return;
  ++dataSetsRead;
  if (n < 0) refuse(log, "Input error for H %d in control\n", n);
  BioLegend &b = Bio[n];
  Values v(scan);
  v(b.count);
  if (b.count > kLegendClasses)
    refuse(log, "Input error for H %d in control\nData points must not exceed 20\n", n);
  if (b.count < 0) refuse(log, "Input error for H %d in control\n", n);
  for (int m = 0; m < b.count; ++m) {
    v(b.limit[m])(b.colour[m])(b.pattern[m]);
    if (outside(b.colour[m], 0, kLegendIndexes) || outside(b.pattern[m], 0, kLegendIndexes))
      refuse(log, "Input error for H %d in control\n", n);
  }
}

void readL(Scanner &scan, FILE *log) {
  ++dataSetsRead;
  Values v(scan);
  v(contourNo);
  if (outside(contourNo, 1, kContourLevels)) refuse(log, "Input error for L in control\n");
  for (int m = 0; m < contourNo; ++m) v(contourLevels[m]);
}

void readQ(Scanner &scan, FILE *log) {
  ++dataSetsRead;
  int type = -1, component = -1;
  Values v(scan);
  v(type)(component);
  if (outside(type, 0, 10000) || outside(component, 0, 100)) refuse(log, "Input error for Q in control\n");
  int partners = 0, reals = 0;
  if (type == 0) {
    readName(scan, log, type, component);
  } else if (termShape(type, partners, reals)) {
    readTerm(scan, log, type, component, partners, reals);
  }
}

void readP(Scanner &scan, FILE *log) {
  int n = -1;
  if (!scan.readInt(n)) return;  // a letter P without a number is free text
  Values v(scan);
  switch (n) {
    case 2: v(xscale)(yscale)(zscale)(movex)(movey); break;
    case 3:
      v(xnode)(ynode)(znode)(lnode);
      if (outside(xnode, 1, xnumber + 1) || outside(ynode, 1, ynumber + 1) ||
          outside(znode, 1, znumber + 1) || outside(lnode, 0, lnumber))
        refuse(log, "Input error for P 3 in control");
      break;
    case 4: scan.readChar(graph); break;
    case 7: scan.readChar(VerHorPar); break;
    default: return;  // no P data set has this number
  }
  ++dataSetsRead;
}

void readW(Scanner &scan, FILE *log) {
  int n = -1;
  if (!scan.readInt(n)) return;  // a letter W without a number is free text
  Values v(scan);
  switch (n) {
    case 1: readFlowAndLevel(v, log); break;
    case 2: readInitList(v, log); break;
    case 3: readJoints(v, log); break;
    case 4: readWall(v, log); break;
    case 5: return;  // read by the second pass
    case 6: readFixedNode(v, log); break;
    case 7: readAttraction(v, log); break;
    default: return;  // no W data set has this number
  }
  ++dataSetsRead;
}

void readS(Scanner &scan, FILE *log) {
  ++dataSetsRead;
  int l = -1;
  Values v(scan);
  v(l);
  if (outside(l, 0, lnumber + 1)) refuse(log, "Input error for S in control");
  v(gsize[l])(fallvelo[l]);
  if (outside(gsize[l], 0.0, 1e6) || outside(fallvelo[l], 0.0, 1e6)) refuse(log, "Input error for S in control");
}

void readI(Scanner &scan, FILE *log) {
  ++dataSetsRead;
  int l = -1;
  Values v(scan);
  v(l);
  if (outside(l, 0, lnumber)) refuse(log, "Input error for I in control");
  v(inflow[l]);
}

// A bed fraction is checked before it is stored.
void readN(Scanner &scan, FILE *log) {
  ++dataSetsRead;
  int sample = -1, l = -1;
  Values v(scan);
  v(sample)(l);
  if (outside(sample, 0, kSamples) || outside(l, 0, kSamples)) refuse(log, "Input error for N in control");
  double fraction = SedimentSample[sample][l];
  v(fraction);
  if (outside(fraction, 0.0, 19.0)) refuse(log, "Input error for N in control");
  SedimentSample[sample][l] = fraction;
  SampleNo = std::max(SampleNo, sample);
}

void readK(Scanner &scan, FILE *log) {
  int n = -1;
  if (!scan.readInt(n)) return;  // a letter K without a number is free text
  Values v(scan);
  // K 4 to K 7: six integer switches per equation, tested as each is read.
  auto readSwitches = [&](int *values, int high) {
    for (int e = 1; e <= 6; ++e) {
      v(values[e]);
      if (outside(values[e], 0, high)) refuse(log, "Input error for K %d in control", n);
    }
  };
  switch (n) {
    case 1: v(iterGlobalMax)(IterSurface); break;
    case 2:
      v(FlagWall)(FlagRoof);
      if (outside(FlagWall, 0, 1) || outside(FlagRoof, 0, 1)) refuse(log, "Input error for K 2 in control");
      break;
    case 3:
      for (int e = 1; e <= 6; ++e) {
        v(relax[e]);
        if (outside(relax[e], 0.0, 5.0)) refuse(log, "Input error for K 3 in control");
      }
      break;
    case 4: readSwitches(sweeps, 20); break;
    case 5: readSwitches(blockcorr, 1); break;
    case 6: readSwitches(sou, 1); break;
    case 7: readSwitches(corr, 1); break;
    case 8: scan.readChar(conti); break;
    case 9: scan.readChar(simple); break;
    case 10: scan.readChar(lcray); break;
    default: return;  // no K data set has this number
  }
  ++dataSetsRead;
}

}  // namespace kreadsets
