// WaterSolve2D: one inner iteration assembles and solves u and v on one
// coefficient set, the pressure correction with its corrections (not with
// the transient free surface), then k and epsilon; the end of an outer
// iteration reports, tests, moves the free surface and rebuilds the
// three-dimensional field that the other routines read.
#include "flow2d/water_solve2d.h"

#include <cmath>
#include <cstdio>

#include "flow2d/assembly2d.h"
#include "flow2d/block_correction2d.h"
#include "flow2d/boundary2d.h"
#include "flow2d/coeffe_flow2d.h"
#include "flow2d/columns.h"
#include "flow2d/gamma2d.h"
#include "flow2d/gauss_seidel2d.h"
#include "flow2d/pressure_correction2d.h"
#include "flow2d/pressure_source2d.h"
#include "flow2d/profile_rebuild.h"
#include "flow2d/residual2d.h"
#include "flow2d/simple_corrections2d.h"
#include "flow2d/surface_tfs2d.h"
#include "flow2d/wall_laws2d.h"
#include "flow2d/waterflow2d.h"
#include "flow3d/flow_assembly.h"
#include "flow3d/flow_reports.h"
#include "flow3d/metric.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "flow3d/surface.h"
#include "flow3d/water_convergence.h"
#include "flow3d/waterflow.h"
#include "store/flow_outcome.h"
#include "store/grid_output.h"
#include "store/periodic.h"
#include "store/result_file.h"

namespace {

constexpr int kResultPeriod = 100;  // outer iterations between result files (free surface)

FILE *openLogOrExit() {
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  return log;
}

void copyOldColumns() {
  if (xvel_old == nullptr) return;  // the arrays of a transient run come with the next qzalloc
  // The copy runs from 1 to one past the last inner column, so the ghost lines on both sides are
  // held as old values too.
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j) {
      xvel_old[i][j][0] = xvel[i][j][0];
      yvel_old[i][j][0] = yvel[i][j][0];
      kinen_old[i][j][0] = kinen[i][j][0];
      epsilon_old[i][j][0] = epsilon[i][j][0];
    }
}

void gridChange() {
  // The geometry must be renewed before boundary2D and waterflow2D, because the fluxes are built
  // from the face areas, normals and cell sizes.
  FlagGridChange = 0;
  metric();
  smetric();
  boundary2D();
  waterflow2D();
  for (int i = 1; i <= xnumber; ++i)
    for (int j = 1; j <= ynumber; ++j)
      for (int k = 1; k <= znumber; ++k) {
        // Every level of a vertical grid line gets the same plan position.
        Xc[i][j][k] = xval[i][j];
        Yc[i][j][k] = yval[i][j];
      }
}

// The solver calls of equation e.
void solve(int e, bool blockOnce) {
  // Measured before any sweep, so MaxResidual tells how far the incoming field is from satisfying
  // the newly assembled equation, not how well the sweeps solved it.
  Residual2D();
  // With blockOnce the block correction runs once ahead of the sweeps, else before each of them:
  // with sweeps[e] = 3, one against three corrections.
  if (blockOnce && blockcorr[e] == 1) BlockCorrection2D();
  for (int s = 0; s < sweeps[e]; ++s) {
    if (!blockOnce && blockcorr[e] == 1) BlockCorrection2D();
    WaterGaussSeidel2D();
  }
}

// u (e = 1) or v (2) on the shared coefficients; false after the
// zero-central-coefficient stop.
bool momentum(int e) {
  // Set first because wallall2D and Residual2D choose their terms and norms by the global
  // Equation.
  Equation = e;
  double ***vel = e == 1 ? xvel : yvel;
  double ***old = e == 1 ? xvel_old : yvel_old;
  clearColumnEquation();
  // wallall2D zeroes wap and source of the inner columns before adding its own terms, so whatever
  // else adds to them has to come after it.
  wallall2D();
  pressure_source2D();
  addJointTerms2D();
  if (TimeStep > 1e-8) addTransientTerm2D(old);
  if (FlagTSC == 1) addBuriedBedDrag(vel, old);
  if (FlagTFS == 1 && SourDens > 0.001) addSurfaceSlope();
  relaxColumns(vel, relaxVelocity);
  // Done for u only; v goes through the same assembly but leaves the flow coefficients as u set
  // them. A failure returns before f is switched to the velocity and before anything is solved.
  if (e == 1 && !setFlowCoefficients2D()) return false;
  // Residual2D works on the global f, so f must point at the unknown of this equation before
  // solve.
  f = vel;
  blockBoxColumns();
  setInverseCentral2D();
  solve(e, true);
  if (OutBlockNo >= 1) zeroBoxColumns(vel);
  writeDebugDump2D();
  return true;
}

// The defaults stand when no pressure correction is solved (FlagTFS 1): the report then shows zero
// imbalance and reads the velocities of column (1, 1), a valid index.
struct Continuity {
  double cont = 0.0, defMax = 0.0;
  int iD = 1, jD = 1;
};

void pressureCorrection(double ***pcorr, Continuity &c) {
  Equation = 4;
  f = pcorr;
  // The fluxes are renewed from the velocities just solved, also with FlagTFS 1, where the surface
  // step needs them although no p' is solved.
  waterflow2D();
  if (FlagTFS != 1) {
    pressure_correction2D();
    forInnerColumns([](int i, int j) {
      // The central coefficient is just the sum of the neighbours, so a uniform p' changes
      // nothing: neighbours 2, 2, 1 and 1 give 6.
      wap[i][j][0] = ae[i][j][0] + aw[i][j][0] + as[i][j][0] + an[i][j][0];
    });
    Residual2D();
    // p' starts from zero every time, as the previous one has already been added to fluxes,
    // velocities and pressure. The ghost lines are cleared as well.
    for (int i = 0; i <= xnumber + 1; ++i)
      for (int j = 0; j <= ynumber + 1; ++j) pcorr[i][j][0] = 0.0;
    setInverseCentral2D();
    solve(4, false);
    // SimpleCorrections2D takes p' from f, which still points at pcorr. The imbalance is taken
    // afterwards, so that it describes the corrected fluxes.
    SimpleCorrections2D();
    columnImbalance(c.cont, c.defMax, c.iD, c.jD);
  }
  if (SpecEnergy >= 1) writeSpecificEnergy(true);
  writeDebugDump2D();
}

// k (e = 5) or epsilon (6).
void turbulence(int e, double relaxation) {
  Equation = e;
  double ***phi = e == 5 ? kinen : epsilon;
  // Unlike u and v, which share one coefficient set, k and epsilon each get their own diffusivity
  // and coefficients, computed after Equation has been switched.
  GammaCalc2D();
  coeffe_flow2D();
  wallall2D();
  addJointTerms2D();
  if (TimeStep > 1e-8) addTransientTerm2D(e == 5 ? kinen_old : epsilon_old);
  relaxColumns(phi, relaxation);
  f = phi;
  blockBoxColumns();
  setInverseCentral2D();
  solve(e, false);
  // The sweeps can undershoot, so the solved values are floored. For k this depends on sou[5]; for
  // epsilon it is unconditional.
  if (e == 5 && sou[5] == 1) floorColumns(kinen, 1e-12);
  if (e == 6) floorColumns(epsilon, 1e-14);
  writeDebugDump2D();
}

enum class Stop { None, Converged, Diverged, Continuity };

Stop stopDiverged() {
  FILE *log = openLogOrExit();
  std::fputs("Solution diverged\n", log);
  std::fclose(log);
  setStatus(mc_message, "Solution diverged  ");
  return Stop::Diverged;
}

// The end of an outer iteration up to the tests: the report, the periodic
// files of the free-surface modes, convergence and continuity.
Stop endOfIteration(const Residuals &res, const Continuity &c, bool solved) {
  FILE *log = openLogOrExit();
  if (FlagPrint == 0) {
    std::fprintf(log, "Iter: %ld, Resid: %8.2e %8.2e %8.2e %8.2e %8.2e %8.2e\n",
                 static_cast<long>(Iter), MaxResidual[1], MaxResidual[2], MaxResidual[3],
                 MaxResidual[4], MaxResidual[5], MaxResidual[6]);
    std::fprintf(log, "Cont: %8.2e, DefMax: %8.2e, U,V(%d,%d,): %8.2e %8.2e\n", c.cont, c.defMax,
                 c.iD, c.jD, xvel[c.iD][c.jD][0], yvel[c.iD][c.jD][0]);
  }
  setStatus(mc_v2, "zvel[2][2][0]: %8.2e", zvel[2][2][0]);
  setStatus(mc_message, "%ld ResMax: %8.2e for eq: %d", static_cast<long>(Iter), res.max,
            res.equation);
  show();
  // IterTotal2D runs on across calls of the driver, so the files keep their spacing when each call
  // makes only a few outer iterations.
  if (FlagTFS > 0 && isMultiple(IterTotal2D, kResultPeriod)) {
    sprintflow();
    writekoor();
  }
  Stop stop = Stop::None;
  // An outer iteration without inner iterations solved nothing: no convergence.
  if (solved && res.converged() && FlagTFS == 0) {
    std::fputs("Solution converged\n", log);
    setStatus(mc_message, "Solution converged  ");
    stop = Stop::Converged;
  } else if (FlagTFS != 1 && !(std::fabs(c.cont) / NormResidual[4] <= 1e-6)) {
    // The test is written as a negated <=, so a NaN imbalance also ends up here. With
    // NormResidual[4] = 100, an imbalance of 2e-4 gives 2e-6 and stops the run. The four sums
    // serve the log only.
    double in = 0.0, out = 0.0, low = 0.0, high = 0.0;
    for (int j = 2; j <= ynumber; ++j) {
      in += flow1[1][j][0];
      out += flow1[xnumber][j][0];
    }
    for (int i = 2; i <= xnumber; ++i) {
      low += flow2[i][1][0];
      high += flow2[i][ynumber][0];
    }
    std::fprintf(log, "Error in continuity: Fluxes: %lf %lf %lf %lf\n", in, out, low, high);
    setStatus(mc_message, "Error in continuity  ");
    stop = Stop::Continuity;
  }
  std::fclose(log);
  return stop;
}

}  // namespace

void WaterSolve2D() {
  // Remembered on entry because f is pointed at each unknown in turn; the other routines expect it
  // back on this block, so every exit goes through leave, which restores it.
  double ***const pcorr = f;  // the pressure-correction block
  startup();
  if (FlagInitialized == 0) {
    boundary2D();
    waterflow2D();
  }
  FlagInitialized = 1;
  FlagFlowParamChange = 0;
  if (FlagTSC != 1) {
    if (TimePrintNo >= 1) emptyTimeo();
    if (TimeStep > 1e-8) stime = 0.0;
  }
  // With FlagTSC 1 the run continues at the current Iter and keeps stime; otherwise it counts from
  // 1 and a transient run restarts its clock.
  const int first = FlagTSC == 1 ? Iter : 1;

  // ResMax of the last inner iteration and its equation, for the outcome.
  Residuals last;
  auto leave = [&](FlowEnd end, int iterations) {
    f = pcorr;
    if (end == FlowEnd::Diverged || end == FlowEnd::Continuity || end == FlowEnd::ZeroCentral)
      FlagErrorBreak = 1;
    gFlagFlow = 0;
    setFlowOutcome(end, TimeStep > 1e-8, iterations, iterGlobalMax, last.max, last.equation);
  };

  for (Iter = first; Iter <= iterGlobalMax; ++Iter) {
    ++IterTotal2D;
    if (FlagTSC != 1) setFlagPrint(kResultPeriod);
    // Taken once per outer iteration, ahead of the inner loop, so that all inner iterations of a
    // time step refer to the same old values.
    if (TimeStep > 1e-8) copyOldColumns();
    writeTimeoLine(false);

    Residuals res;
    Continuity c;
    for (int inner = 1; inner <= TransInnerIter; ++inner) {
      setStatus(mc_program, " RI-Zuvu             ");
      // surface_tfs2D raises this flag at the end of an outer iteration; the new geometry is taken
      // up here, before anything is assembled on it.
      if (FlagGridChange == 1) gridChange();
      if (FlagFlowParamChange == 1) {
        FlagFlowParamChange = 0;
        qzalloc();
      }
      if (!(Iter == 1 && inner == 1)) boundary2D();

      // Diffusivity and convection coefficients are computed once, under Equation 1, and serve
      // both momentum equations.
      Equation = 1;
      GammaCalc2D();
      coeffe_flow2D();
      for (int e = 1; e <= 2; ++e)
        if (!momentum(e)) {
          leave(FlowEnd::ZeroCentral, Iter - first + 1);
          return;
        }
      pressureCorrection(pcorr, c);
      if (TurbulenceModel < 2) {
        turbulence(5, relaxK);
        turbulence(6, relaxEpsilon);
      }
      f = pcorr;

      res = solvedResiduals();
      last = res;
      if (res.diverged()) {
        stopDiverged();
        leave(FlowEnd::Diverged, Iter - first + 1);
        return;
      }
      setStatus(mc_message, "%ld ResMax: %8.2e for eq: %d", static_cast<long>(Iter), res.max,
                res.equation);
      show();
      // A time step may end its inner iterations early; a steady run always makes all
      // TransInnerIter of them unless it diverges.
      if (TimeStep > 1e-8 && res.max < TimeBreakLimit) break;
    }

    switch (endOfIteration(res, c, TransInnerIter >= 1)) {
      case Stop::Converged:
        leave(FlowEnd::Converged, Iter - first + 1);
        sprintflow();
        return;
      case Stop::Continuity:
        leave(FlowEnd::Continuity, Iter - first + 1);
        return;
      case Stop::Diverged:
        leave(FlowEnd::Diverged, Iter - first + 1);
        return;
      case Stop::None:
        break;
    }
    if (isMultiple(Iter, IterSurface) && res.max < ConvSurface && FlagTFS == 0 && FlagRoof == 1)
      surface();
    // The bed cells read here still hold the profile of the previous rebuild, as rebuildProfile
    // runs only further down.
    bedShear2D();
    // The surface is left alone while the residuals are huge, since a bad flow field would distort
    // the grid; a NaN residual fails the test too.
    if (FlagTFS == 1 && res.max < 1e4) {
      writeForceLog(true);
      surface_tfs2D();
    }
    if (FlagTFS == 2 && res.max < 1e4 && FlagRoof == 1) surface();
    // Rebuilt after the surface step, so that the profile fits the new depths; waterflow then
    // derives the three-dimensional fluxes from it.
    rebuildProfile();
    waterflow();
  }

  if (FlagTSC != 1) sprintflow();
  // After a full loop Iter is already one past the limit, so no 1 is added: from 1 to 50 it ends
  // at 51, giving 50.
  leave(FlowEnd::IterationLimit, Iter - first);
}
