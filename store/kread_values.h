// Helpers shared by the data-set readers of kread: reading the values of one
// data set and refusing it.
#pragma once

#include <cstdio>

#include "store/log.h"
#include "store/scanner.h"

namespace kreadsets {

// Reads the values of one data set in file order, as one formatted read does:
// the first value that does not convert ends the reading, and it and every
// value after it keep what they held.
class Values {
 public:
  explicit Values(Scanner &scan) : scan_(scan) {}
  Values &operator()(int &value) { return take(ok_ && scan_.readInt(value)); }
  Values &operator()(double &value) { return take(ok_ && scan_.readDouble(value)); }
  int count() const { return count_; }

 private:
  Values &take(bool converted) {
    ok_ = converted;
    if (converted) ++count_;
    return *this;
  }
  Scanner &scan_;
  bool ok_ = true;
  int count_ = 0;
};

// Range tests of the data sets; the limits are inclusive, and a real that is
// not a number lies outside every range.
inline bool outside(int value, int low, int high) { return value < low || value > high; }
inline bool outside(double value, double low, double high) { return !(value >= low && value <= high); }
// One-sided tests of reals, with a value that is not a number refused too.
inline bool below(double value, double low) { return !(value >= low); }
inline bool above(double value, double high) { return !(value <= high); }

// Writes the refusal of a data set to the log and ends the process with
// exit code 1 (the log is closed).
template <class... A>
[[noreturn]] void refuse(FILE *log, const char *format, A... args) {
  if constexpr (sizeof...(A) == 0) {
    std::fputs(format, log);
  } else {
    std::fprintf(log, format, args...);
  }
  fatal(log, kExitInput);
}

// Data sets handed to their reader by the readings since program start: a
// key letter, with a number where it takes one, that names a data set (F 29,
// F 61 or G 20 do not). The test that the control-file reference lists every
// data set the reader takes counts with it.
inline long dataSetsRead;

// Grid sizes that a G 1 must repeat, and whether they are fixed: by the
// store's arrays (made with the sizes at the start of the reading and never
// resized) or by an earlier G 1 of the same reading.
inline int startSizes[4];
inline bool sizesFixed;

}  // namespace kreadsets
