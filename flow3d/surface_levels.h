// Rules shared by the steady and the transient free-surface updates: the
// cells that count around a grid node, the minimum depth, the moves of a
// node column, and where a time falls in the TimeIn series.
#pragma once

#include "store/records.h"

inline constexpr double kPaToMetre = 0.000101937;  // m of water per Pa

// The four cells around node (i, j), in the order (i,j), (i+1,j), (i,j+1),
// (i+1,j+1), and whether each counts: cells beyond the grid edge and cells
// behind a wall on the grid lines through the node (wall flags at level kw)
// are left out.
struct NodeCells {
  int ci[4], cj[4];  // cell indexes
  bool use[4];
  int count;         // cells that count, 0..4
};
NodeCells nodeCells(int i, int j, int kw);

// Means of xvel and yvel at level kv over the cells that count (count > 0).
void nodeVelocity(const NodeCells &c, int kv, double &u, double &v);

// Minimum column depth, m: factor times the length of the centre row
// (sum of m_dist_x at the top over i = 2..xnumber, j = ynumber/2 + 1)
// divided by xnumber.
double minimumDepth(double factor);

// Moves the nodes k = k0+1..znumber of column (i, j) so that the top moves
// by delta, each in proportion to its height above node k0; node k0 stays.
// A column without depth (top at node k0) gets the nodes evenly spaced.
void stretchColumn(int i, int j, int k0, double delta);

// Moves the top of column (i, j) by delta (m), in this order of rules:
// a column that would be shallower than hmin keeps hmin and its bed node goes
// down (the shift is added to Surfaces[2]); a rising column whose bed node
// lies below the bed level climbs back towards it first; any other column is
// stretched over the bed node.
void moveColumnTop(int i, int j, double delta, double hmin);

// Shares of a column's level change among its corners (i,j), (i,j-1),
// (i-1,j), (i-1,j-1): s1 and s2 are the velocity along the diagonals from
// (i-1,j-1) to (i,j) and from (i-1,j) to (i,j-1) (m2/s); a corner takes the
// part pointing at it plus the equal part e, and the shares sum to 1.
void diagonalShares(double s1, double s2, double e, double w[4]);

// Index of the first TimeIn record whose time is at or after t (strictly
// after t when `after`); TimeInNo when there is none.
int firstTimeInRecord(double t, bool after);

// Where a time falls in the series (needs TimeInNo > 0): record r before it
// and the record after, with the weight of r within their interval.
struct SeriesPoint {
  int r;     // 0..TimeInNo-1
  int next;  // r + 1, or r itself when r is the last record
  double w;  // weight of record r, 0..1; 1 when next is r
  bool last() const { return next == r; }
  // w v[r] + (1 - w) v[next] of one field of the records.
  double value(double TimeInRecord::*field) const;
};

// r = (first record at or after t, or strictly after t when `after`) - 1,
// kept within the table.
SeriesPoint seriesPoint(double t, bool after);

// Water levels of the series at stime (TimeInNo > 0): the upstream level
// stretches every inlet column (1, j) to it, applied when the upstream level
// of record r is 0 or more (of r and the next record too when
// `upstreamNeedsNext`); the downstream level moves every outlet node
// (xnumber, j) with top-layer outflow by moveColumnTop, applied when the
// downstream level of record r is 0 or more. A next record below 0 gives
// no level to interpolate towards: record r's level holds.
void seriesLevels(double hmin, bool upstreamNeedsNext);
