// Concentration files. "conres": one line per inner layer cell with i, j, k and
// the volume concentration of the sum and of each size; "fracres": one line per
// column with the bed fractions and their reference copy. "conres.pre" is a
// "conres" taken up as the starting state of a later run.
#include "store/conc_files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "store/model.h"

namespace {

constexpr const char *kConresHeader = "Concentrations in volume fractions.\n";
constexpr const char *kConresColumns = " i, j, k, concentration(size):\n\n";

// One line of text without its line end; false at the end of the file.
bool readLine(FILE *fp, std::string &line) {
  line.clear();
  int c;
  while ((c = std::fgetc(fp)) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  return c != EOF || !line.empty();
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The white-space separated words of a line.
std::vector<std::string> words(const std::string &line) {
  std::vector<std::string> out;
  size_t p = 0;
  while (p < line.size()) {
    while (p < line.size() && isBlank(line[p])) ++p;
    const size_t start = p;
    while (p < line.size() && !isBlank(line[p])) ++p;
    if (p > start) out.push_back(line.substr(start, p - start));
  }
  return out;
}

bool wholeInt(const std::string &w, int &value) {
  char *end = nullptr;
  errno = 0;
  const long v = std::strtol(w.c_str(), &end, 10);
  if (end == w.c_str() || *end != '\0' || errno != 0 || v < -2147483647L || v > 2147483647L)
    return false;
  value = static_cast<int>(v);
  return true;
}

bool wholeDouble(const std::string &w, double &value) {
  char *end = nullptr;
  value = std::strtod(w.c_str(), &end);
  return end != w.c_str() && *end == '\0';
}

// A "conres.pre" that does not fit: status line, a log line, nothing stored.
int refuse(long record, const char *why) {
  setStatus(mc_message, "have not used 'conres.pre', record %ld does not fit", record);
  show();
  if (FILE *log = openLog()) {
    std::fprintf(log, "Not used 'conres.pre': record %ld %s\n", record, why);
    std::fclose(log);
  }
  return 2;
}

}  // namespace

int writeConRes() {
  FILE *fp = std::fopen("conres", "w");
  if (fp == nullptr) {
    setStatus(mc_message, "cannot open file 'conres' ");
    show();
    return 1;
  }
  std::fputs(kConresHeader, fp);
  std::fputs(kConresColumns, fp);
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 2; k <= znumber; ++k) {
        std::fprintf(fp, "%d %d %d ", i, j, k);
        for (int l = 0; l <= lnumber; ++l) std::fprintf(fp, "%e ", conc[l][i][j][k]);
        std::fputc('\n', fp);
      }
  std::fclose(fp);

  fp = std::fopen("fracres", "w");
  if (fp == nullptr) {
    setStatus(mc_message, "cannot open file 'fracres' ");
    show();
    return 1;
  }
  std::fputs("Bed grain fractions(size) + i,j \n \n", fp);
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      std::fprintf(fp, "%d %d ", i, j);
      for (int l = 0; l <= lnumber; ++l) std::fprintf(fp, "%e ", bedgrain[l][i][j]);
      for (int l = 0; l <= lnumber; ++l) std::fprintf(fp, "%e ", BedGrainOriginal[l][i][j]);
      std::fputc('\n', fp);
    }
  std::fclose(fp);
  return 0;
}

int readConRes() {
  FILE *fp = std::fopen("conres.pre", "r");
  if (fp == nullptr) {
    setStatus(mc_message, "have not used 'conres.pre ' file ");
    return 1;
  }
  // The header, its text literally; any run of white space matches a blank of it.
  const int matched =
      std::fscanf(fp, "Concentrations in volume fractions.\n i, j, k, concentration(size):\n\n");
  (void)matched;  // a file without the header is read from its first record

  // Every record is checked before any is stored, so a file written for
  // another model (other sizes, another grid) changes nothing.
  const long maxRecords = static_cast<long>(xnumber + 1) * (ynumber + 1) * (znumber + 1);
  const size_t perRecord = 4 + static_cast<size_t>(lnumber);  // i, j, k, sum, sizes
  std::vector<int> cells;        // i, j, k of each record
  std::vector<double> values;    // its lnumber+1 concentrations
  std::string line;
  long record = 0;
  while (record < maxRecords && readLine(fp, line)) {
    const std::vector<std::string> w = words(line);
    if (w.empty()) continue;
    ++record;
    if (w.size() != perRecord) {
      std::fclose(fp);
      return refuse(record, w.size() < perRecord ? "holds too few values"
                                                 : "holds too many values");
    }
    int idx[3];
    for (int m = 0; m < 3; ++m)
      if (!wholeInt(w[m], idx[m])) {
        std::fclose(fp);
        return refuse(record, "has no cell index");
      }
    if (idx[0] < 1 || idx[0] > xnumber + 1 || idx[1] < 1 || idx[1] > ynumber + 1 ||
        idx[2] < 1 || idx[2] > znumber + 1) {
      std::fclose(fp);
      return refuse(record, "names a cell outside the grid");
    }
    cells.insert(cells.end(), idx, idx + 3);
    for (size_t m = 3; m < perRecord; ++m) {
      double v;
      if (!wholeDouble(w[m], v)) {
        std::fclose(fp);
        return refuse(record, "holds a value that is not a number");
      }
      values.push_back(v);
    }
  }
  std::fclose(fp);

  for (size_t r = 0; r < cells.size() / 3; ++r) {
    const int i = cells[3 * r], j = cells[3 * r + 1], k = cells[3 * r + 2];
    for (int l = 0; l <= lnumber; ++l) conc[l][i][j][k] = values[r * (lnumber + 1) + l];
  }
  return 0;
}
