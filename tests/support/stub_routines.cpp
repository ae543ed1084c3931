/*
 * Replaces the model's computations with stubs that only record their order and the busy flags in
 * the global stubTrace, so scheduling can be tested without computing.
 */
#include "tests/support/stub_routines.h"

#include "store/model.h"

std::string flagsUp() {
  std::string up;
  if (gFlagFlow) up += 'f';
  if (gFlagSedim) up += 's';
  if (gFlagComp) up += 'c';
  if (gFlagRead) up += 'r';
  if (gFlagWriteR) up += 'w';
  if (gFlagWriteX) up += 'x';
  return up;
}

void noteStub(char letter) {
  // Entries are parted by one space, with none before the first; the trace only grows, so a test
  // comparing all of it must start from an empty one.
  if (!stubTrace.empty()) stubTrace += ' ';
  stubTrace += letter;
  const std::string up = flagsUp();
  if (!up.empty()) stubTrace += "(" + up + ")";
}

ModelRoutines stubRoutines() {
  ModelRoutines r{};
  // The comma runs noteStub first, so the trace shows "W(f)" before the flag drops.
  r.waterSolve = [] { noteStub('W'), gFlagFlow = 0; };
  r.waterSolve2D = [] { noteStub('D'), gFlagFlow = 0; };
  r.sprintflow = [] { noteStub('M'), gFlagWriteR = 0; };
  r.readres = [] { noteStub('R'), gFlagRead = 0; };
  r.readXCYC = [] { noteStub('X'); };
  r.writespider = [] { noteStub('x'), gFlagWriteX = 0; };
  r.initial = [] { noteStub('V'); };
  r.components = [] { noteStub('Q'); };
  r.bedslopeCorr = [] { noteStub('1'); };
  r.coeffeSetup = [] { noteStub('2'); };
  r.coeffeSetup2 = [] { noteStub('3'); };
  r.suspinit = [] { noteStub('4'); };
  r.morphology = [] { noteStub('S'), gFlagSedim = 0; };
  r.morphologyTsc = [] { noteStub('T'), gFlagSedim = 0; };
  r.bedchange = [] { noteStub('B'); };
  return r;
}
