// Test support: a straight rectangular open channel as the grid step and the
// geometry routines would leave it, ready for a flow routine.
#pragma once

struct ChannelShape {
  double length = 100.0;  // m, along x (i)
  double width = 10.0;    // m, along y (j)
  double depth = 1.0;     // m, water depth, the same in every column
  double slope = 0.0;     // bed slope, bed falls by slope * x
  double bedInlet = 0.0;  // m, bed level at x = 0
};

// After the caller has set xnumber, ynumber, znumber, lnumber and the options:
// runs qzalloc (needs a writable current folder for "boogie"), sets an even
// vertical distribution in zdistrib, fills xval, yval, zval (zval[i][j][0] the
// bed), Xc, Yc and Surfaces planes 0 and 3 for nodes 1..xnumber, 1..ynumber,
// then runs metric and smetric. False (with a test failure) when the
// allocation fails.
bool buildChannel(const ChannelShape &shape = {});

// Only the node coordinates of buildChannel (no allocation, no metric).
void fillChannelNodes(const ChannelShape &shape);

// A main block on grid lines 1..mainLines along x (rows at y = j-1, 1 m
// squares) and a side block on the lines after it, leaving the bank y = 0
// towards -y (bankTwo, joined with MBStart 2) or the bank y = ynumber-1
// towards +y (joined with MBStart -2), its first line one metre off the bank.
// Levels: bed 0, 0.5 m per level. No allocation, no metric.
void fillSideBlockNodes(int mainLines, bool bankTwo);
