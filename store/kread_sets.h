// The data sets T, H, L, Q, P, W, S, I, N and K of the control file (first
// pass of kread). Each reads one data set after its key letter; refusals end
// the process.
#pragma once

#include <cstdio>

#include "store/scanner.h"

namespace kreadsets {

void readT(Scanner &scan);
void readH(Scanner &scan, FILE *log);
void readL(Scanner &scan, FILE *log);
void readQ(Scanner &scan, FILE *log);
void readP(Scanner &scan, FILE *log);
void readW(Scanner &scan, FILE *log);
void readS(Scanner &scan, FILE *log);
void readI(Scanner &scan, FILE *log);
void readN(Scanner &scan, FILE *log);
void readK(Scanner &scan, FILE *log);

}  // namespace kreadsets
