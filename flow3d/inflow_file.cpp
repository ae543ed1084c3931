// "innflow": velocities of the inflow ghost cells, records "E j k u v w".
#include <cctype>
#include <cstdio>

#include "flow3d/start_fields.h"
#include "store/model.h"
#include "store/scanner.h"

void skipWhiteSpace(Scanner &scan) {
  int c = scan.raw();
  while (c != EOF && std::isspace(c)) c = scan.raw();
  // Back into the file as fscanf leaves it: the scan counts it when it comes.
  if (c != EOF) std::ungetc(c, scan.file());
}

void readInflowFile(FILE *log) {
  FILE *file = std::fopen("innflow", "r");
  if (file == nullptr) {
    std::fputs("File 'innflow' not used      \n", log);
    return;
  }
  Scanner scan(file, static_cast<long>(znumber) * ynumber + 1);
  int count = 0;
  for (int c = scan.next(); c != EOF; c = scan.next()) {
    if (c != 'E') continue;
    // A record whose two indexes do not convert is skipped.
    int j = 0, k = 0;
    if (!scan.readInt(j) || !scan.readInt(k)) continue;
    if (k < 2 || k > znumber || j < 2 || j > ynumber) continue;
    if (scan.readDouble(xvel[1][j][k]) && scan.readDouble(yvel[1][j][k]) &&
        scan.readDouble(zvel[1][j][k]))
      skipWhiteSpace(scan);
    ++count;
  }
  std::fprintf(log, "Have read %d velocity data sets from file 'innflow'\n", count);
  std::fclose(file);
}
