/*
 * Extends the sediment channel to time-dependent runs. transientChannel makes the grid, flow,
 * sizes and time stepping in one call; a test then sets the bed and inlet concentrations, in
 * either order, because they write separate entries of conc. TearDown also resets time variables
 * that the base class leaves alone.
 */
#include "tests/sediment/transient_case.h"

#include "sediment/conc_coefficients.h"
#include "sediment/sediment_balance.h"

void TransientCase::TearDown() {
  FlagTSC = 0;
  TimeStep = 1e-20;
  TimeInNo = TimePrintNo = 0;
  AccBedChange = 1.0;
  BedVolumeBefore = 0.0;
  SedimentCase::TearDown();
}

void TransientCase::transientChannel(int x, int y, int z, int l, const ChannelShape &shape,
                                     double U, double tau, double dt, int N, int iter,
                                     bool second) {
  channel(x, y, z, l, shape, 0.01, second);
  FlagTSC = 1;
  ASSERT_EQ(qzalloc(), 0);
  uniformFlow(U, tau);
  relaxVelocity = 0.7;  // the face fluxes of waterflow (the start-up sets it)
  TimeStep = dt;
  iterGlobalMax = N;
  iter_morph = iter;
  SedimentFormula = 'N';
  PrintIterTime = 1;
  TimeInNo = TimePrintNo = 0;
  AccBedChange = 1.0;
  for (int s = 1; s <= l; ++s) {
    gsize[s] = 0.0002 * s;
    fallvelo[s] = 0.01 * s;
    for (int i = 0; i <= x + 1; ++i)
      for (int j = 0; j <= y + 1; ++j) bedgrain[s][i][j] = 1.0 / l;
  }
  clearLog();
}

void TransientCase::bedConcentrations(double c0) {
  for (int l = 1; l <= lnumber; ++l)
    for (int i = 1; i <= xnumber + 1; ++i)
      for (int j = 1; j <= ynumber + 1; ++j) conc[l][i][j][0] = c0;
}

void TransientCase::inletConcentration(int l, double c) {
  for (int j = 2; j <= ynumber; ++j)
    for (int k = 2; k <= znumber; ++k) conc[l][1][j][k] = c;
}

int TransientCase::linesStartingWith(const std::string &text, const std::string &lead) {
  int n = 0;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find('\n', at);
    // Matches count only at a line start: lead "ab" in the lines "ab", "ba", "abc" gives 2. A last
    // line without a newline is still tested before the loop ends.
    if (text.compare(at, lead.size(), lead) == 0) ++n;
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return n;
}
