// Reaction terms of the water-quality components (data sets Q): explicit
// source terms at the water surface, at the bed and in the water body.
#pragma once

#include "store/model.h"

// Water mass of cell (i, j, k): plan area times cell height times 1000 kg/m3.
inline double cellMass(int i, int j, int k) {
  return m_armap[i][j] * 2.0 * m_dist_z[i][j][k] * 1000.0;
}

// comp[x], or null when x names none of the `components` that comp holds: such
// a partner reads as concentration 0.
inline double ***partnerField(int x, int components) {
  return x >= 0 && x < components ? comp[x] : nullptr;
}

// Adds to `source` the terms of every QTerms record of component c (0 <= c <
// components) with the concentrations comp holds now; wap is left alone.
// Records of other components and of other types add nothing.
void addQualityTerms(int c, int components);
