// The computations the run script and the main menu's worker threads call,
// one entry per routine. An entry is null while this build does not hold the
// routine: its run-script letter is reported as not available and its menu
// command stays disabled. Tests put stubs in and restore the table after.
#pragma once

struct ModelRoutines {
  void (*waterSolve)();    // three-dimensional flow (W, 5442)
  void (*waterSolve2D)();  // depth-averaged flow (D, W of F 44 1, 5445)
  void (*sprintflow)();    // write "result" (M, 5381)
  void (*readres)();       // read "result" (R, 5380)
  void (*readXCYC)();      // read "koosurf" and "xcyc" (X, 1122)
  void (*writespider)();   // write "koosurf" and "xcyc" (600)
  void (*initial)();       // initial conditions of a free surface (V)
  void (*components)();    // water-quality components (Q, 1124)
  // Sediment set-up (I, 109): bed-slope factor, equation coefficients, start field.
  void (*bedslopeCorr)();
  void (*coeffeSetup)();
  void (*coeffeSetup2)();
  void (*suspinit)();
  // Bed-change computation (S, 109): quasi-steady, or transient (FlagTSC 1).
  void (*morphology)();
  void (*morphologyTsc)();
  void (*bedchange)();  // apply the computed bed changes to the grid (B)
};

// The routines of this build.
ModelRoutines builtRoutines();

// The table every caller goes through; builtRoutines() at program start.
extern ModelRoutines routines;

// Every routine of the sediment set-up and the bed-change computation is held.
bool sedimentAvailable();
