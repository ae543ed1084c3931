// The sediment balance of the transient sediment computation: what came in
// and went out at the inlet and outlet, what the bed layers hold, what is in
// suspension, and the bed volume the moved grid shows, per step and summed
// over the steps of one call; reported to "boogie".
#pragma once

inline constexpr int kBalanceSizes = 20;

struct SedimentBalance {
  double inflow[kBalanceSizes] = {};   // per size, sediment volume over the call, m3
  double outflow[kBalanceSizes] = {};  // m3
  // Sums over the call in bed volume (sediment volume / ConvCoef), m3.
  double in = 0.0, out = 0.0, bed = 0.0, dcdt = 0.0;
  // Suspended sediment volume of the active columns at the last balance (at
  // the start of the call before the first), m3.
  double suspended = 0.0;
};

// T, the bed volume above the initial bed Surfaces[0] at the last balance
// (m3): kept for the whole process, 0 before any balance.
inline double BedVolumeBefore = 0.0;

// The balance of a new call: sums 0, the suspended volume as it stands.
void startBalance(SedimentBalance &b);

// The balance of step n after the boundary fluxes of the moved grid are
// set: adds the step to the sums; with `report` writes the report lines.
// DcDt is the change of the suspended volume of the active columns since the
// last balance, in bed volume.
void balanceStep(SedimentBalance &b, int n, bool report);
