// Record types of the model store's fixed tables. Fields are in file order:
// the control-file reader fills them in this order and the writers print them so.
#pragma once

struct IORecord {             // inflow or outflow opening (G 7)
  int type;                   // 0 inflow, 1 outflow
  int side;                   // +-1, +-2, +-3 low/high face in i, j, k; 10+b joint b
  int a1, a2, b1, b2;         // index ranges on the face
  int paralell;               // 0, 1, or 2 (direction given)
  int update;                 // 1: rescale the outflow to the discharge
  double discharge;           // m3/s
  double dir1, dir2, dir3;    // direction components
};

struct MInitRecord {          // box of initial velocities (G 8)
  int i1, i2, j1, j2, k1, k2;
  double u, v, w;             // m/s
};

struct VolSourceRecord {      // box of flow resistance (G 10, G 11)
  int i1, i2, j1, j2, k1, k2;
  double coefficient;
  double exponent;
};

struct SedSourceRecord {      // concentrations entering through a joint (G 12)
  int location;               // multi-block joint 1..9
  double conc[11];            // volume concentration of sizes 1..10; [0] unused
};

struct OutBlockRecord {       // box of blocked cells (G 13)
  int type;                   // 0..3: walls added around it
  int i1, i2, j1, j2, k1, k2;
};

struct DebugDumpRecord {      // cell whose coefficients the solvers log (G 14)
  int equation;               // 1..6
  int i, j, k;
};

struct DistributionRecord {   // plan region with its own vertical distribution (G 16)
  int i1, i2, j1, j2;
  double dist[40];            // percent of depth at level k = 1..znumber; [0] unused
};

struct BorderSourceRecord {   // box where a water-quality component is held (G 17, G 18)
  int i1, i2, j1, j2, k1, k2;
  int component;              // negative: record switched off
  double value;               // concentration held in the box
  double time;                // s, from which on it is held
};

struct Surface3DRecord {      // surface of the 3-D view (G 19)
  int index;                  // grid line held fixed
  int direction;              // 1 i, 2 j, 3 k
  int a1, a2;                 // range of the first free index
  int b1, b2;                 // range of the second
  int vector;                 // arrow flag
  int spare;
};

struct MWallRecord {          // wall (W 4)
  int dir;                    // 1..3: normal to i, j or k
  int posneg;                 // -1..1: side
  int node;                   // grid index of the wall
  int a1, a2, b1, b2;         // ranges of the two other indexes
};

struct AttractRecord {        // grid-generator attraction (W 7)
  int i, j;
  int type;                   // 0 point in I, 1 point in J, 2 line in I, 3 line in J
  double amplitude;
  double decay;
};

struct QTermRecord {          // water-quality term (Q)
  int component;
  int type;
  int comp1, comp2;           // partner components 0..NoComponents
  double value1;              // coefficient
  double value2;
};

struct BioLegend {            // colour legend of one plotted quantity (H)
  double limit[21];           // class limits, rising
  int colour[21];             // indexes 0..16
  int pattern[21];            // indexes 0..16
  int count;                  // classes used, 0..20
};

struct TimeInRecord {         // boundary values at one time ("timei", I)
  double time;                // s
  double qin;                 // inflow discharge, m3/s; above 0 prescribes it
  double qout;                // outflow discharge, m3/s; above 0 prescribes it
  double levelup;             // upstream water level, m; 0 or above prescribes it
  double leveldown;           // downstream water level, m; 0 or above prescribes it
};

struct TimePrintRecord {      // one output time of "timeo" ("timei", O)
  double time;                // s
  int count;                  // items, 0..25
  char letter[28];            // variable letter of each item (25 used)
  int i[25], j[25], k[25];    // cell of each item
  int size[25];               // sediment size (c) or component (q), else 0
};

struct VerifyPoint {          // one measured point of a verification profile
  double level;               // m
  double value2;              // x velocity, or volume concentration
  double value3;              // y velocity; unused for concentration
};
