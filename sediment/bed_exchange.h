// What the bed cell (k = 2) of a column exchanges with its neighbours for
// one size, in m3/s of sediment volume, and the joint sediment sources that
// enter a side block's joint cross-section.
#pragma once

struct BedExchange {
  double in;   // inflow sum: coefficients times the neighbours' concentrations
  double out;  // the coefficients with which the neighbours take from the bed cell
  double dep;  // net deposition in - out c2
};

// The exchange terms of size l in column (i, j), with the joint maps of a
// joint grid (the table of the steady sediment driver). With `withJoint` the
// inflow sum holds the joint sediment source of the bed cell too.
BedExchange bedExchange(int l, int i, int j, bool withJoint);

// Adds the joint sediment sources of size l to `source`: for each joint
// piece of the openings (side above 3) with a G 12 record (the last one
// naming the joint), q conc[l] in the cells of the piece on the last main
// cross-section before the joint, q = 0.001 max(0, -MBFlow[joint][0][j][k])
// m3/s. Pieces without a record are skipped.
void addJointSources(int l);

// Adds sign x q (m3/s), the water a joint opening brings into its cell, to
// ap[l] of every cell of a joint opening, with or without a G 12 record.
void addJointInflowToDiagonal(int l, double sign);

// Solves size l (indexl = l) on the coefficients and the `source` the caller
// prepared, with the joint sediment sources of size l added to `source`. The
// water a joint opening brings into its cell leaves the cell through its
// faces: the solve sees ap + q there (ap itself is left as it was).
void solveWithJointInflow(int l);

// The joint sediment sources of size l over all cells (m3/s).
double jointSourceTotal(int l);

// The joint sediment source of size l that addJointSources puts into cell
// (i, j, 2).
double jointBedSource(int l, int i, int j);
