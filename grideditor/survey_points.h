// Survey points of the bed from "geodata": each point is an upper-case 'E'
// followed by x, y, z (m); everything between points is skipped. A reader
// stops at its end letter ('Z' or 'N'), the end of the file or its character
// budget. A carriage return counts as white space and is not counted.
#pragma once

#include <cstdio>
#include <vector>

inline constexpr const char *kSurveyFile = "geodata";

// Points 1..count, arrays of n + 2 elements as they were allocated.
struct SurveyPoints {
  std::vector<double> x, y, z;
  int count = 0;
};

// The number of 'E' characters before the end letter, the end of the file
// or the budget (characters).
int countSurveyPoints(FILE *file, char end, long budget);

// Makes the three arrays for n points. On failure the log gets "Allocated
// %ld byte when out of memory\n" with the bytes allocated before the failing
// request, and the result is false.
bool allocateSurveyPoints(SurveyPoints &points, int n, FILE *log);

// Reads points 1.. until all allocated ones are stored, the end letter, the
// end of the file, a point that cannot be read whole or the budget; logs
// "xg = %le\n" for every point with |x| above 1e6. Sets and returns count.
int readSurveyPoints(FILE *file, char end, long budget, SurveyPoints &points, FILE *log);

// Bytes the allocation may take; negative: no limit. Lets tests run out of memory.
inline long surveyMemoryLimit = -1;
