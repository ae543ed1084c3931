// The transient sediment computation (F 37 1).
#pragma once

// iterGlobalMax time steps of TimeStep seconds on a two-layer bed: per step
// the inflow concentrations of "timei", a "timeo" line, one flow iteration
// when FlagTFS is above 0, the sediment equations with a storage term, the
// layer update, bedchange and the sediment balance; at the end "conres",
// "fracres", the result file and "bedfrac". Clears gFlagSedim at its end;
// when a flow iteration or the coefficient set-up sets FlagErrorBreak it
// returns at once and leaves gFlagSedim to the caller.
void morphology_tsc();
