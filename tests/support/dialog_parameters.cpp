/*
 * Takes snapshots of the global parameters as raw bytes under their names, so that a test can tell
 * which of them an action changed. fillDialogParameters puts the globals into a known state,
 * dialogParameters copies them before and after the action, and changedParameters compares the two
 * copies. Since bytes are compared, even 0.0 and -0.0 count as different.
 */
#include "tests/support/dialog_parameters.h"

#include <cstring>

#include "store/model.h"

namespace {

struct Parameter {
  const char *name;
  const void *address;
  std::size_t size;
};

// sizeof covers a whole array, unused elements included; for a pointer it would cover the pointer
// only, not the data behind it.
#define PARAMETER(p) Parameter{#p, &(p), sizeof(p)}

// The table holds addresses, so each snapshot sees the values of that moment. FlagFlowParamChange
// is not listed and its changes are not reported.
const Parameter kParameters[] = {
    PARAMETER(Title), PARAMETER(xnumber), PARAMETER(ynumber), PARAMETER(znumber),
    PARAMETER(lnumber), PARAMETER(level), PARAMETER(ManningInit), PARAMETER(discharge),
    PARAMETER(relax), PARAMETER(sweeps), PARAMETER(blockcorr), PARAMETER(sou),
    PARAMETER(iterGlobalMax), PARAMETER(IterSurface), PARAMETER(TimeStep),
    PARAMETER(TransInnerIter), PARAMETER(XksWall), PARAMETER(lcray), PARAMETER(simple),
    PARAMETER(FlagTFS), PARAMETER(FlagRoof), PARAMETER(inflow), PARAMETER(gsize),
    PARAMETER(fallvelo), PARAMETER(SedimentFormula), PARAMETER(ConcFormCoeff),
    PARAMETER(ConcFormTstar), PARAMETER(ConcFormDstar), PARAMETER(density),
    PARAMETER(shieldscoeff), PARAMETER(MaxBedChange), PARAMETER(iter_morph),
    PARAMETER(conv_morph), PARAMETER(SedimentScheme), PARAMETER(FlagZ0Small),
    PARAMETER(BedFlags), PARAMETER(FlagTSC), PARAMETER(AttractNo),
    PARAMETER(idial), PARAMETER(jdial), PARAMETER(xdial), PARAMETER(ydial), PARAMETER(zdial),
};

#undef PARAMETER

template <class T>
void append(std::string &bytes, const T &value) {
  bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// The attraction records field by field: the padding after `type` is no
// parameter.
std::string attractionBytes() {
  std::string bytes;
  // All records are taken, not just the AttractNo in use, so a write to an unused one shows up as
  // well.
  for (const AttractRecord &r : Attract) {
    append(bytes, r.i);
    append(bytes, r.j);
    append(bytes, r.type);
    append(bytes, r.amplitude);
    append(bytes, r.decay);
  }
  return bytes;
}

}  // namespace

ParameterBytes dialogParameters() {
  ParameterBytes bytes;
  for (const Parameter &p : kParameters) {
    // The size is passed because the bytes contain zeros, at which a plain C string would end.
    bytes[p.name] = std::string(static_cast<const char *>(p.address), p.size);
  }
  bytes["Attract"] = attractionBytes();
  return bytes;
}

std::vector<std::string> changedParameters(const ParameterBytes &before, const ParameterBytes &after) {
  std::vector<std::string> names;
  for (const auto &[name, bytes] : before) {
    // at() throws when a name is absent from the second snapshot; two results of dialogParameters
    // hold the same names.
    if (after.at(name) != bytes) names.push_back(name);
  }
  return names;
}

void fillDialogParameters() {
  // The whole array is compared, so old characters behind the new title must not remain.
  std::memset(Title, 0, sizeof Title);
  std::strcpy(Title, "Reservoir inlet 2 ");
  xnumber = 20;
  ynumber = 10;
  znumber = 6;
  lnumber = 2;
  level = 101.257;
  ManningInit = 50.04;
  discharge = 12.3456;
  // Equations count from 1; element 0 keeps its value although the snapshot includes it. Number 4
  // gets settings of its own, its relax after the loop.
  for (int e = 1; e <= 6; ++e) {
    relax[e] = 0.8;
    sweeps[e] = e == 4 ? 5 : 1;
    blockcorr[e] = e == 4 ? 1 : 0;
    sou[e] = e == 4 ? 7 : (e == 2 ? 1 : 0);
  }
  relax[4] = 0.2;
  iterGlobalMax = 40000;
  IterSurface = 50000;
  TimeStep = 1e-20;
  TransInnerIter = 1;
  XksWall = -2.0;
  lcray = 'Y';
  simple = 'Y';
  FlagTFS = 0;
  FlagRoof = 1;
  FlagFlowParamChange = 0;
  for (int n = 0; n < 20; ++n) {
    inflow[n] = 0.0;
    gsize[n] = 0.0;
    fallvelo[n] = 0.0;
  }
  inflow[1] = 0.0015;
  gsize[1] = 0.00025;
  fallvelo[1] = 0.0321;
  inflow[2] = 1e-7;
  gsize[2] = 0.0011;
  fallvelo[2] = 0.09;
  inflow[3] = 0.5;  // beyond lnumber: never shown, never read
  SedimentFormula = 'R';
  ConcFormCoeff = 0.015;
  ConcFormTstar = 1.5;
  ConcFormDstar = 0.3;
  density = 2.65;
  shieldscoeff = 0.047;
  MaxBedChange = 0.1;
  iter_morph = 500;
  conv_morph = 1e-6;
  SedimentScheme = 0;
  FlagZ0Small = 1;
  for (int &b : BedFlags) b = 0;
  BedFlags[1] = 3;
  FlagTSC = 0;
  AttractNo = 2;
  // Records count from 1 as well: AttractNo 2 means entries 1 and 2.
  Attract[1] = {4, 5, 0, 2.5, 0.333};
  Attract[2] = {7, 3, 3, -12.25, 4.0};
  idial = 3;
  jdial = 4;
  // These carry more digits than a short text form keeps: 100.123456789 printed with six decimals
  // comes back as 100.123457, which the byte comparison reports.
  xdial = 12.345678;
  ydial = -0.00001;
  zdial = 100.123456789;
}
