// Reaction terms of the water-quality components. Every term is explicit: it
// enters `source` (kg/s times concentration) with the concentrations of the
// previous solve, and the central coefficient is never changed by it.
#include "sediment/quality_terms.h"

#include <algorithm>
#include <iterator>

namespace {

// Where a term acts: the top cell of a column, its bed cell, or every cell.
enum class Place { top, bed, volume };

// How the term follows from the cell's water mass m (kg), the coefficient and
// the concentrations: m v1, m v1 c1, m v1 (v2 - own), m v1 c1 c2,
// m max(v1 c1 c2, c2), or the vertical difference of c1 (type 5).
enum class Shape { constant, linear, relaxation, product, capped, gradient };

struct Kind {
  Place place;
  Shape shape;
};

// The place and shape of a term type; false for types that add nothing.
bool kindOf(int type, Kind &kind) {
  switch (type) {
    case 1: kind = {Place::volume, Shape::constant}; return true;
    case 2: kind = {Place::volume, Shape::linear}; return true;
    case 3: kind = {Place::volume, Shape::product}; return true;
    case 4: kind = {Place::volume, Shape::capped}; return true;
    case 5: kind = {Place::volume, Shape::gradient}; return true;
    case 1001: kind = {Place::top, Shape::constant}; return true;
    case 1012: kind = {Place::top, Shape::linear}; return true;
    case 1002: kind = {Place::top, Shape::relaxation}; return true;
    case 1003: kind = {Place::top, Shape::product}; return true;
    case 1004: kind = {Place::top, Shape::capped}; return true;
    case 2001: kind = {Place::bed, Shape::constant}; return true;
    case 2002: kind = {Place::bed, Shape::linear}; return true;
    case 2003: kind = {Place::bed, Shape::product}; return true;
    case 2004: kind = {Place::bed, Shape::capped}; return true;
    default: return false;
  }
}

inline double valueAt(double ***a, int i, int j, int k) { return a != nullptr ? a[i][j][k] : 0.0; }

// The fields one record reads: its own component and its two partners.
struct Fields {
  double ***own, ***c1, ***c2;
};

template <Shape S>
inline double term(const QTermRecord &r, const Fields &fl, int i, int j, int k) {
  if constexpr (S == Shape::gradient) {
    const double dc = valueAt(fl.c1, i, j, k + 1) - valueAt(fl.c1, i, j, k);
    return dc * m_armap[i][j] * 1000.0 * r.value1;
  }
  const double m = cellMass(i, j, k);
  if constexpr (S == Shape::constant) return m * r.value1;
  if constexpr (S == Shape::linear) return m * r.value1 * valueAt(fl.c1, i, j, k);
  if constexpr (S == Shape::relaxation) return m * r.value1 * (r.value2 - fl.own[i][j][k]);
  const double c1 = valueAt(fl.c1, i, j, k), c2 = valueAt(fl.c2, i, j, k);
  if constexpr (S == Shape::product) return m * r.value1 * c1 * c2;
  return m * std::max(r.value1 * c1 * c2, c2);  // capped
}

// Adds the term of record r to the cells k1..k2 of every inner column.
template <Shape S>
void addTerm(const QTermRecord &r, const Fields &fl, int k1, int k2) {
  for (int i = 2; i <= xnumber; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      double *s = source[i][j];
      for (int k = k1; k <= k2; ++k) s[k] += term<S>(r, fl, i, j, k);
    }
}

}  // namespace

void addQualityTerms(int c, int components) {
  const int records = std::min(NoTerms, static_cast<int>(std::size(QTerms)));
  for (int n = 0; n < records; ++n) {
    const QTermRecord &r = QTerms[n];
    Kind kind;
    if (r.component != c || !kindOf(r.type, kind)) continue;
    const Fields fl{comp[c], partnerField(r.comp1, components), partnerField(r.comp2, components)};
    int k1 = 2, k2 = znumber;
    if (kind.place == Place::top) k1 = znumber;
    if (kind.place == Place::bed) k2 = 2;
    switch (kind.shape) {
      case Shape::constant: addTerm<Shape::constant>(r, fl, k1, k2); break;
      case Shape::linear: addTerm<Shape::linear>(r, fl, k1, k2); break;
      case Shape::relaxation: addTerm<Shape::relaxation>(r, fl, k1, k2); break;
      case Shape::product: addTerm<Shape::product>(r, fl, k1, k2); break;
      case Shape::capped: addTerm<Shape::capped>(r, fl, k1, k2); break;
      case Shape::gradient: addTerm<Shape::gradient>(r, fl, k1, k2); break;
    }
  }
}
