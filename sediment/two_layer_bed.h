// The two-layer bed of the transient sediment computation. Per column
// (i, j): the active layer, which exchanges sediment with the water, of
// thickness bedgrain[0] (m) with the volume fractions bedgrain[1..lnumber],
// and beneath it down to the non-erodible level Surfaces[3] the lower layer,
// BedGrainOriginal[0] thick with the fractions BedGrainOriginal[1..].
#pragma once

#include <cstdio>

// The largest grain diameter gsize[1..lnumber] (0 without sizes), m: the
// thickness of a full active layer.
double largestGrainSize();

// Start of a call: every column gets BedMove 0, an active layer of
// min(h, gmax) over a lower layer of the rest of the erodible depth h (the
// mean over its corners of the bed above Surfaces[3]) with the active
// layer's fractions, bedlevchange 0 and bed-cell concentrations 0. A bed
// below the non-erodible level ends the process (-44) after a line in `log`.
void setUpLayers(FILE *log, double gmax);

// After the inner iterations of step n: the net deposition of every size in
// every active bed cell gives bedlevchange[l] and BedMove (m) and the new
// layers; a blocked bed cell gets BedMove 0 and keeps its layers. A negative
// active layer ends the process (-44).
void updateLayers(int n, double gmax);

// After the bed moved: the columns whose bed face is steeper than about 26
// degrees (vertical normal component below 0.9) get their layer thicknesses
// from the erodible depth again; the fractions stay.
void resetSteepColumns(double gmax);
