// Values of the plotted variable for the OpenGL views: the value of a cell
// by variable letter, and the value at a grid node of a plan level, a
// longitudinal section or a cross-section as the mean of the cells around it
// weighted by 1/sqrt(area).
#pragma once

// What a cell value is made of.
enum class CellQuantity : unsigned char {
  None,               // no variable: every cell 0
  Field,              // a cell array [i][j][k]
  HorizontalSpeed,    // sqrt(xvel^2 + yvel^2), m/s
  BedMove,            // BedMove[i][j], m
  BedLevel,           // zval[i][j][0], m
  Depth,              // zval[i][j][znumber] - zval[i][j][0], m
  WaterLevel,         // zval[i][j][znumber], m
  BedAboveInitial,    // zval[i][j][0] - Surfaces[0][i][j], m
  SedimentThickness,  // zval[i][j][0] - Surfaces[3][i][j], m
  SummedBedChange,    // Surfaces[1][i][j], m
  Roughness,          // Xks[i][j], bed roughness ks, m
};

class CellVariable {
 public:
  CellVariable() = default;
  explicit CellVariable(CellQuantity quantity, double ***field = nullptr)
      : quantity_(field == nullptr && quantity == CellQuantity::Field ? CellQuantity::None
                                                                      : quantity),
        field_(field) {}

  CellQuantity quantity() const { return quantity_; }
  // A level of the grid nodes (bed, depth, water level and the two bed
  // differences): the value of column (i, j) is that of node (i, j).
  bool nodeLevel() const;
  // The value of cell (i, j, k); column quantities ignore k. A magnitude
  // below 1e-30 counts as 0.
  double at(int i, int j, int k) const;

 private:
  CellQuantity quantity_ = CellQuantity::None;
  double ***field_ = nullptr;
};

// The variable of the section picture for a letter of `graph`: V x l w e p d
// c q h z y v s t. Concentrations of a size beyond lnumber, components that
// do not exist and arrays not allocated give no variable.
CellVariable sectionVariable(char letter);

// The variable of the three-dimensional view: as the section picture's, but
// s is the summed bed change, t the water temperature and q has no value.
CellVariable surfaceVariable(char letter);

// The weight 1/sqrt(area) of a cell in a node mean; a cell without area (no
// grid there) adds nothing rather than an infinite weight.
double areaWeight(double area);

// Node (i, j) of plan level k: the cells i, i+1 and j, j+1 around it (2 for
// the first node, no step beyond xnumber or ynumber), weights 1/sqrt(m_armap).
double planNodeValue(const CellVariable &v, int i, int j, int k);
// Node (i, k) of the longitudinal section on grid line j: the cells i, i+1
// and k, k+1, stepping over blocked cells, weights 1/sqrt(m_ar_y).
double longNodeValue(const CellVariable &v, int i, int j, int k);
// Node (j, k) of the cross-section on grid line i: the cells j, j+1 and
// k, k+1 (2 for the first node, no step beyond ynumber or znumber), weights
// 1/sqrt(m_ar_x).
double crossNodeValue(const CellVariable &v, int i, int j, int k);
