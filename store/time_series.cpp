// "timei": free text in which a capital O starts an output data set
//   "O time count" and count items "letter i j k [size]",
// and a capital I an inflow data set
//   "I time qin qout levelup leveldown [Cinn of sizes 1..lnumber when FlagTSC is 1]".
#include "store/time_series.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "store/model.h"
#include "store/scanner.h"

namespace {

constexpr long kTimeiBudget = 60000;  // characters scanned between data sets
constexpr int kPrintMax = 20;         // O data sets (TimePrint)
constexpr int kItemMax = 25;          // items of one O data set
constexpr int kInMax = 200;           // I data sets (TimeIn)
constexpr int kSizeMax = 19;          // highest size index of Cinn
constexpr const char *kLetters = "pvuwfckedztq";  // variables "timeo" can write

// Skips white space as a "\n" of a scan format does; not counted in the budget.
void skipWhite(Scanner &s) {
  int c;
  while ((c = s.raw()) != EOF && std::isspace(c)) {
  }
  if (c != EOF) std::ungetc(c, s.file());
}

// O data set into TimePrint[TimePrintNo]. A later failing test replaces the
// code of an earlier one; a header that does not read is final, so a record
// never takes more items than it holds.
int readOutputSet(Scanner &s) {
  const int n = TimePrintNo;
  if (n >= kPrintMax) return kTimeiOFull;
  double time = 0.0;
  int count = 0;
  if (!(s.readDouble(time) && s.readInt(count)) || count > kItemMax || count < 0)
    return kTimeiOHeader;
  skipWhite(s);

  int code = 0;
  if (time < 0.0) code = kTimeiONegative;
  if (n > 0 && time < TimePrint[n - 1].time) code = kTimeiODecreasing;
  TimePrintRecord &r = TimePrint[n];
  r.time = time;
  r.count = count;
  for (int p = 0; p < count; ++p) {
    char letter = 0;
    int i = -1, j = -1, k = -1;
    const bool letterRead = s.readChar(letter);
    const bool read = letterRead && s.readInt(i) && s.readInt(j) && s.readInt(k);
    if (!read || i < 0 || i > xnumber || j < 0 || j > ynumber || k < 0 || k > znumber)
      code = kTimeiCell;
    if (letterRead && std::strchr(kLetters, letter) == nullptr) code = kTimeiLetter;
    int size = 0;
    if (letter == 'c' && (!s.readInt(size) || size < 0 || size > lnumber)) code = kTimeiSize;
    if (code != 0) break;
    if (letter == 'q' && (!s.readInt(size) || size < 0 || size >= NoComponents)) {
      code = kTimeiComponent;
      break;
    }
    skipWhite(s);
    r.letter[p] = letter;
    r.i[p] = i;
    r.j[p] = j;
    r.k[p] = k;
    r.size[p] = size;
  }
  TimePrintNo = n + 1;
  return code;
}

// I data set into TimeIn[TimeInNo] (and Cinn of that record).
int readInflowSet(Scanner &s) {
  const int t = TimeInNo;
  if (t >= kInMax) return kTimeiIFull;
  double v[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  bool read = true;
  for (double &x : v) read = read && s.readDouble(x);
  if (!read || v[0] < 0.0) return kTimeiIValues;
  if (t > 0 && v[0] < TimeIn[t - 1].time) return kTimeiIDecreasing;
  TimeIn[t] = TimeInRecord{v[0], v[1], v[2], v[3], v[4]};
  int code = 0;
  if (FlagTSC == 1) {
    const int last = lnumber < kSizeMax ? lnumber : kSizeMax;
    for (int l = 1; l <= last; ++l)
      if (!s.readDouble(Cinn[t][l])) {
        code = kTimeiConc;
        break;
      }
  }
  TimeInNo = t + 1;
  return code;
}

// The log line of each code after "Error in timei file: \n".
const char *codeLine(int code) {
  switch (code) {
    case kTimeiOHeader: return "Too few numbers on O data set, or over 25 variables\n";
    case kTimeiONegative: return "Negative time on O data set\n";
    case kTimeiODecreasing: return "Time on O data set lower than the time on the previous data set\n";
    case kTimeiCell: return "Invalid cell index\n";
    case kTimeiLetter: return "Invalid index letter\n";
    case kTimeiSize: return "Invalid sediment size index\n";
    case kTimeiOFull: return "Number of O data sets exceeds 20\n";
    case kTimeiIValues: return "Too few numbers on I data set, negative time\n";
    case kTimeiIDecreasing: return "Time on I data set lower than the time on the previous data set\n";
    case kTimeiConc: return "Could not read sufficient inflow concentrations on I data set\n";
    case kTimeiIFull: return "More than 200 I data sets\n";
    default: return "";
  }
}

void reportError(int code) {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  setStatus(mc_message, "Error in 'timei' file %d", code);
  show();
  std::fputs("Error in timei file: \n", log);
  std::fputs(codeLine(code), log);
  std::fclose(log);
}

}  // namespace

int ReadTimes() {
  TimeInNo = 0;
  TimePrintNo = 0;
  FILE *fp = std::fopen("timei", "r");
  if (fp == nullptr) {
    setStatus(mc_message, "have not used 'timei' file ");
    return 0;
  }
  Scanner s(fp, kTimeiBudget);
  int code = 0;
  int c;
  while (code == 0 && (c = s.next()) != EOF) {
    if (c == 'O')
      code = readOutputSet(s);
    else if (c == 'I')
      code = readInflowSet(s);
  }
  std::fclose(fp);
  if (code != 0) reportError(code);
  return code;
}
