/*
 * Scans and prints the text node records shared by the grid reader and writers; callers open and
 * close the file.
 */
#include "store/grid_records.h"

#include "store/model.h"

std::vector<NodeRecord> readNodeRecords(FILE *file, int reals) {
  std::vector<NodeRecord> records;
  // The 5L keeps the product in long; a 10 by 4 grid allows 200 records.
  const long limit = 5L * xnumber * ynumber;
  for (long n = 0; n < limit; ++n) {
    NodeRecord r{};
    const int got =
        reals == 3 ? std::fscanf(file, "%d%d%lf%lf%lf\n", &r.i, &r.j, &r.v[0], &r.v[1], &r.v[2])
                   : std::fscanf(file, "%d%d%lf%lf%lf%lf\n", &r.i, &r.j, &r.v[0], &r.v[1],
                                 &r.v[2], &r.v[3]);
    // A four-real line read with reals 3 leaves its top, say 5.0: the next i becomes 5, j fails on
    // .0, got is 1.
    if (got != 2 + reals) break;
    records.push_back(r);
  }
  return records;
}

bool nodeInRange(const NodeRecord &r) {
  return r.i >= 1 && r.i <= xnumber + 1 && r.j >= 1 && r.j <= ynumber + 1;
}

void writeGridRecords(FILE *file) {
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j) {
      // With FlagRoof 1 readKoordina expects three reals and derives the top itself.
      if (FlagRoof == 1)
        std::fprintf(file, "%d %d %lf %lf %lf\n", i, j, xval[i][j], yval[i][j], zval[i][j][1]);
      else
        std::fprintf(file, "%d %d %lf %lf %lf %lf\n", i, j, xval[i][j], yval[i][j], zval[i][j][1],
                     zval[i][j][znumber]);
    }
}

void writeKoosurfRecords(FILE *file) {
  // readKoosurf compares the largest node with the grid sizes, so the last node must be written.
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j)
      std::fprintf(file, "%d %d %lf %lf %lf %lf\n", i, j, xval[i][j], yval[i][j], zval[i][j][0],
                   zval[i][j][znumber]);
}
