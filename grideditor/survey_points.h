// Survey points of the bed from "geodata": each point is an upper-case 'E'
// followed by x, y, z (m); everything between points is skipped. A pass
// stops at its end letter ('Z' or 'N'), the end of the file or its character
// budget (characters consumed by the numbers do not count). A carriage return
// counts as white space and is not counted.
#pragma once

#include <cstdio>
#include <vector>

inline constexpr const char *kSurveyFile = "geodata";

// Points 1..count, arrays of n + 2 elements for the n points counted.
struct SurveyPoints {
  std::vector<double> x, y, z;
  int count = 0;
};

// How a tool reads "geodata".
struct SurveyLimits {
  char end;           // end letter
  long countBudget;   // characters of the count pass
  long readBudget;    // characters of the read pass: readBudget + readPerPoint n
  long readPerPoint;
};

enum class SurveyRead { kDone, kNoMemory, kNoFile };

// The count pass on file (an opening of "geodata", closed here), "NoGeo: %d\n",
// the arrays, then the read pass on "geodata" opened again: points 1.. until
// the n counted are stored, the end letter, the end of the file, a point that
// cannot be read whole or the budget, with "xg = %le\n" for every point whose
// |x| exceeds 1e6 and "NoGeo: %d\n" with the number read. Failures are logged:
// "Allocated %ld byte when out of memory\n" (the bytes allocated before the
// failing request) or "Could not open file geodata\n".
SurveyRead readSurvey(FILE *file, FILE *log, const SurveyLimits &limits, SurveyPoints &points);

// Bytes the arrays may take; negative: no limit. Lets tests run out of memory.
inline long surveyMemoryLimit = -1;
