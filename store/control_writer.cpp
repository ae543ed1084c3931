#include "store/control_writer.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "store/model.h"

namespace {

// A real with six decimals, or with an exponent where six decimals would turn
// a non-zero value into zero (the reader would then get 0 back).
std::string real(double v) {
  char text[400];  // "%f" of the largest double takes 317 characters
  std::snprintf(text, sizeof text, "%f", v);
  if (v != 0.0 && std::strtod(text, nullptr) == 0.0) std::snprintf(text, sizeof text, "%e", v);
  return text;
}

// Writes " %lf" (in the form of real()) for values[first..last].
void reals(FILE *file, const double *values, int first, int last) {
  for (int n = first; n <= last; ++n) std::fprintf(file, " %s", real(values[n]).c_str());
}

// The title as the reader would store it from a T line: its printable
// characters up to the first other one, at most `limit`, trailing blanks
// dropped when `trim` (the reader puts a blank where the line ended).
std::string titleText(std::size_t limit, bool trim) {
  std::string text;
  for (std::size_t n = 0; n < sizeof Title && n < limit; ++n) {
    const unsigned char c = static_cast<unsigned char>(Title[n]);
    if (c < 32 || c > 126) break;
    text += static_cast<char>(c);
  }
  while (trim && !text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A data set of raw characters (F 2, F 7): the stored characters up to the
// newline that ended them (or all `count`), without what the array holds
// behind it, a line end, then the comment on a line of its own.
void writeRaw(FILE *file, const char *label, const char *chars, int count, const char *comment) {
  int n = 0;
  while (n < count && chars[n] != '\n' && chars[n] != '\0') ++n;
  std::fputs(label, file);
  // The first character is normally the blank after the number. Only a digit
  // would run into the number; a blank before any other character would push
  // the last one of a full field out into the scan of data sets.
  if (n > 0 && std::isdigit(static_cast<unsigned char>(chars[0]))) std::fputc(' ', file);
  std::fwrite(chars, 1, static_cast<std::size_t>(n), file);
  std::fputc('\n', file);
  std::fputs(comment, file);
}

bool outside(double v, double low, double high) { return v > high || v < low; }

// G 3: the vertical distribution, then the comment.
void writeDistribution(FILE *file, const char *comment) {
  std::fputs("G 3", file);
  reals(file, zdistrib, 1, znumber);
  std::fputs(comment, file);
}

// W 1 and W 2: Manning coefficient, discharge, level and the cross-sections
// of the initial water level.
void writeWaterLevel(FILE *file) {
  std::fprintf(file, "W 1 %s %s %s\n", real(ManningInit).c_str(), real(discharge).c_str(),
               real(level).c_str());
  std::fprintf(file, "W 2 %d", initnumber);
  for (int n = 1; n <= initnumber; ++n) std::fprintf(file, " %d", initarray[n]);
  std::fputs("\n", file);
}

void writeRunControl(FILE *file) {
  // At most 28 characters: the reader stores no more, and the rest of a longer
  // line would be scanned as data sets.
  std::fprintf(file, "T%s\n                              title field\n", titleText(28, true).c_str());
  if (debugging == 'D' || debugging == 'C') std::fprintf(file, "F 1 %c\n", debugging);
  writeRaw(file, "F 2", run, 20, "        run choice\n");
  if (outside(relax_morph, 0.499, 0.501) || iter_morph != 500 || outside(conv_morph, 9.9e-6, 1.01e-5))
    std::fprintf(file, "F 4 %s %d %s    morphology data\n", real(relax_morph).c_str(), iter_morph,
                 real(conv_morph).c_str());
  if (outside(ConcFormCoeff, 0.0149, 0.0151) || outside(ConcFormTstar, 1.49, 1.51) ||
      outside(ConcFormDstar, 0.29, 0.31))
    std::fprintf(file, "F 6 %s %s %s\n", real(ConcFormCoeff).c_str(), real(ConcFormTstar).c_str(),
                 real(ConcFormDstar).c_str());
  writeRaw(file, "F 7", options + 1, 8, "   run options\n");
  if (outside(MaxBedChange, 0.09, 0.11)) std::fprintf(file, "F 8 %s\n", real(MaxBedChange).c_str());
  if (outside(EddyMult, 0.99, 1.01)) std::fprintf(file, "F 9 %s\n", real(EddyMult).c_str());
  if (SedimentFormula != 'R') std::fprintf(file, "F 10 %c   sediment formula\n", SedimentFormula);
  if (outside(density, 2.64, 2.66) || outside(shieldscoeff, 0.046, 0.048))
    std::fprintf(file, "F 11 %s %s\n", real(density).c_str(), real(shieldscoeff).c_str());
  if (outside(Schmidt, 0.99, 1.01)) std::fprintf(file, "F 12 %s\n", real(Schmidt).c_str());
  // A negative roughness (the default -2) means "from the Manning coefficient"
  // like 0 does, but the reader refuses it: it is left to the default.
  if (XksWall >= 0.0) std::fprintf(file, "F 16 %s   roughness in meters\n", real(XksWall).c_str());
  if (TimeStep > 1e-10) std::fprintf(file, "F 17 %s time step in seconds\n", real(TimeStep).c_str());
  if (outside(RelaxRhieChow, 0.99, 1.01))
    std::fprintf(file, "F 21 %s rhiechow relaxation\n", real(RelaxRhieChow).c_str());
  if (FillPart > 0.0)
    std::fprintf(file, "F 23 %s %s accellerated deposition\n", real(FillPart).c_str(),
                 real(FillCriteria).c_str());
  if (FlagBedPoros == 1)
    std::fprintf(file, "F 25 %s %s %s %s %d\n", real(MinPorosity).c_str(), real(RelaxPorosity).c_str(),
                 real(RoughPoros1).c_str(), real(RoughPoros2).c_str(), DiamPoros);
  if (outside(ConvCoef, 0.499, 0.501)) std::fprintf(file, "F 26 %s\n", real(ConvCoef).c_str());
  if (SedimentScheme == 1) std::fputs("F 27 1\n", file);
  if (BedFlags[0] != 0 || BedFlags[1] != 0 || BedFlags[2] != 0 || BedFlags[3] != 0 || BedFlags[4] != 0)
    std::fprintf(file, "F 30 %d %d %d %d %d\n", BedFlags[0], BedFlags[1], BedFlags[2], BedFlags[3],
                 BedFlags[4]);
  if (TimeStep > 1e-20) std::fprintf(file, "F 33 %s %d\n", real(TimeStep).c_str(), TransInnerIter);
  if (FlagTFS != 0) std::fprintf(file, "F 36 %d\n", FlagTFS);
  if (FlagTSC != 0) std::fprintf(file, "F 37 %d\n", FlagTSC);
}

void writeGrid(FILE *file) {
  std::fprintf(file, "G 1 %d %d %d %d    grid and array sizes\n", xnumber, ynumber, znumber, lnumber);
  writeDistribution(file, "  vertical grid distribution\n");
  if (iSurf > 0)
    std::fprintf(file, "G 6 %d %d %d %s %s\n", iSurf, jSurf, kSurf, real(RelaxSurface).c_str(),
                 real(ConvSurface).c_str());
  for (int n = 1; n <= IONo; ++n) {
    const IORecord &r = IO[n];
    std::fprintf(file, "G 7 %d %d %d %d %d %d %d %d %s %s %s %s\n", r.type, r.side, r.a1, r.a2, r.b1,
                 r.b2, r.paralell, r.update, real(r.discharge).c_str(), real(r.dir1).c_str(),
                 real(r.dir2).c_str(), real(r.dir3).c_str());
  }
  for (int n = 1; n <= MInitNo; ++n) {
    const MInitRecord &r = MInit[n];
    std::fprintf(file, "G 8 %d %d %d %d %d %d %s %s %s\n", r.i1, r.i2, r.j1, r.j2, r.k1, r.k2,
                 real(r.u).c_str(), real(r.v).c_str(), real(r.w).c_str());
  }
  for (int n = 1; n <= SedSourceNo; ++n) {
    std::fprintf(file, "G 12 %d", SedSource[n].location);
    reals(file, SedSource[n].conc, 1, lnumber);
    std::fputs("\n", file);
  }
  for (int n = 1; n <= OutBlockNo; ++n) {
    const OutBlockRecord &r = OutBlock[n];
    std::fprintf(file, "G 13 %d %d %d %d %d %d %d\n", r.type, r.i1, r.i2, r.j1, r.j2, r.k1, r.k2);
  }
  if (std::fabs(MouseScale - 1.0) > 1e-7) std::fprintf(file, "G 15 %s\n", real(MouseScale).c_str());
}

void writeViewAndSediment(FILE *file) {
  if (contourNo > 0) {
    std::fprintf(file, "L %d", contourNo);
    reals(file, contourLevels, 0, contourNo - 1);
    std::fputs("\n", file);
  }
  std::fprintf(file, "P 2 %s %s %s %s %s\n", real(xscale).c_str(), real(yscale).c_str(),
               real(zscale).c_str(), real(movex).c_str(), real(movey).c_str());
  // A depth-averaged model holds znode 0, which the reader refuses; the
  // default level 2 is written instead.
  std::fprintf(file, "P 3 %d %d %d %d \n", xnode, ynode, znode < 1 ? 2 : znode, lnode);
  for (int l = 1; l <= lnumber; ++l)
    if (gsize[l] > 1e-9)
      std::fprintf(file, "S %d %s %s\n", l, real(gsize[l]).c_str(), real(fallvelo[l]).c_str());
  for (int l = 1; l <= lnumber; ++l)
    if (gsize[l] > 1e-9) std::fprintf(file, "I %d %s\n", l, real(inflow[l]).c_str());
}

void writeWater(FILE *file) {
  writeWaterLevel(file);
  if (MBNo > 0) {
    std::fprintf(file, "W 3 %d", MBNo);
    for (int m = 1; m <= MBNo; ++m) std::fprintf(file, " %d %d", MBSkjot[m], MBStart[m]);
    std::fputs("\n", file);
  }
  for (int n = 1; n <= MWallNo; ++n) {
    const MWallRecord &r = MWall[n];
    std::fprintf(file, "W 4 %d %d %d %d %d %d %d\n", r.dir, r.posneg, r.node, r.a1, r.a2, r.b1, r.b2);
  }
  for (int n = 1; n <= FastNo; ++n) std::fprintf(file, "W 6 %d %d\n", iFast[n], jFast[n]);
  for (int n = 1; n <= AttractNo; ++n) {
    const AttractRecord &r = Attract[n];
    std::fprintf(file, "W 7 %d %d %d %s %s\n", r.type, r.i, r.j, real(r.amplitude).c_str(),
                 real(r.decay).c_str());
  }
}

void writeSolver(FILE *file) {
  std::fprintf(file, "K 1 %d %d\n", iterGlobalMax, IterSurface);
  std::fprintf(file, "K 2 %d %d\n", FlagWall, FlagRoof);
  std::fputs("K 3 ", file);
  for (int e = 1; e <= 6; ++e) std::fprintf(file, "%s ", real(relax[e]).c_str());
  std::fputs("\n", file);
  const char *labels[] = {"K 4 ", "K 5 ", "K 6 "};
  const int *flags[] = {sweeps, blockcorr, sou};
  for (int n = 0; n < 3; ++n) {
    std::fputs(labels[n], file);
    for (int e = 1; e <= 6; ++e) std::fprintf(file, "%d ", flags[n][e]);
    std::fputs("\n", file);
  }
  if (simple != 'Y') std::fputs("K 9 N\n", file);
  if (lcray != 'Y') std::fputs("K 10 N\n", file);
}

}  // namespace

void writeControl() {
  FILE *file = std::fopen("control.new", "w");
  if (file == nullptr) {
    setStatus(mc_message, "cannot open file 'control.new' ");
    return;
  }
  writeRunControl(file);
  writeGrid(file);
  writeViewAndSediment(file);
  writeWater(file);
  writeSolver(file);
  std::fclose(file);
}

void writeControlMin() {
  // The even distribution needs two levels at least, and zdistrib holds 99.
  if (znumber < 2 || znumber > 99) {
    char text[72];
    std::snprintf(text, sizeof text, "cannot write file 'control': %d levels ", znumber);
    fatalNoLog(text, kExitMissing);
  }
  FILE *file = std::fopen("control", "w");
  if (file == nullptr) fatalNoLog("cannot open file 'control' ", kExitMissing);
  for (int k = 1; k <= znumber; ++k) zdistrib[k] = (k - 1) * 100.0 / (znumber - 1);
  initnumber = 3;
  initarray[1] = 1;
  initarray[2] = xnumber / 2;
  initarray[3] = xnumber;
  // The reader keeps 28 characters after T, three of them the blanks before
  // the title; characters beyond would be scanned as data sets.
  std::fprintf(file, "T   %s                             title field \n", titleText(25, false).c_str());
  std::fprintf(file, "G 1 %d %d %d %d     grid and array sizes\n", xnumber, ynumber, znumber, lnumber);
  writeDistribution(file, "      vertical grid distribution\n");
  writeWaterLevel(file);
  std::fputs("K 1 40000 60000\n", file);
  std::fputs("K 2 0 1\n", file);
  std::fclose(file);
}
