/*
 * Binds each entry of the routine table to the function linked into this build and fills the
 * global table from it during static initialisation. Callers go through the table, so replacing an
 * entry redirects every later call made through it.
 */
#include "shell/model_routines.h"

#include "flow2d/water_solve2d.h"
#include "flow3d/initial.h"
#include "flow3d/water_solve.h"
#include "sediment/bed_concentration.h"
#include "sediment/bedchange.h"
#include "sediment/components.h"
#include "sediment/conc_coefficients.h"
#include "sediment/morphology.h"
#include "sediment/morphology_tsc.h"
#include "sediment/suspinit.h"
#include "store/grid_input.h"
#include "store/grid_output.h"
#include "store/result_file.h"

ModelRoutines builtRoutines() {
  // Value-initialisation makes every pointer null, so an entry without an assignment below reads
  // as not held.
  ModelRoutines r{};
  r.waterSolve = WaterSolve;
  r.waterSolve2D = WaterSolve2D;
  r.sprintflow = sprintflow;
  r.readres = readres;
  r.readXCYC = ReadXCYC;
  r.writespider = writespider;
  r.initial = initial;
  r.components = [] { Components(); };
  r.bedslopeCorr = bedslope_corr;
  r.coeffeSetup = coeffe_setup;
  r.coeffeSetup2 = coeffe_setup2;
  r.suspinit = suspinit;
  r.morphology = morphology;
  r.morphologyTsc = morphology_tsc;
  r.bedchange = bedchange;
  return r;
}

ModelRoutines routines = builtRoutines();

bool sedimentAvailable() {
  // bedchange is not tested here; the script's step B checks that entry itself.
  return routines.bedslopeCorr && routines.coeffeSetup && routines.coeffeSetup2 &&
         routines.suspinit && routines.morphology && routines.morphologyTsc;
}
