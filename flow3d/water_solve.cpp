// WaterSolve: the flow driver. One inner iteration assembles and solves the
// three momentum equations on one coefficient set, the pressure correction
// with the SIMPLE corrections, then k and epsilon; the outer loop is the
// steady iteration or the time stepping.
#include "flow3d/water_solve.h"

#include <cmath>
#include <cstdio>

#include "flow3d/block_correction.h"
#include "flow3d/boundary.h"
#include "flow3d/coeffe_flow.h"
#include "flow3d/coeffe_sou.h"
#include "flow3d/flow_assembly.h"
#include "flow3d/flow_reports.h"
#include "flow3d/gamma.h"
#include "flow3d/gauss_seidel.h"
#include "flow3d/gauss_sou.h"
#include "flow3d/metric.h"
#include "flow3d/porous_bed.h"
#include "flow3d/pressure_correction.h"
#include "flow3d/pressure_source.h"
#include "flow3d/residual.h"
#include "flow3d/simple_corrections.h"
#include "flow3d/smetric.h"
#include "flow3d/startup.h"
#include "flow3d/surface.h"
#include "flow3d/surface_tfs.h"
#include "flow3d/tdma.h"
#include "flow3d/turbulence.h"
#include "flow3d/water_convergence.h"
#include "flow3d/wall_laws.h"
#include "flow3d/waterflow.h"
#include "store/grid_output.h"
#include "store/model.h"
#include "store/periodic.h"
#include "store/result_file.h"

namespace {

// Equation 4 has no case and falls through to f, so the result then depends on where f points at
// that moment.
double ***field(int equation) {
  switch (equation) {
    case 1: return xvel;
    case 2: return yvel;
    case 3: return zvel;
    case 5: return kinen;
    case 6: return epsilon;
    default: return f;
  }
}

bool haveSecondNeighbours() { return aee != nullptr; }

// The solver calls of one equation: block correction once, then the sweeps.
void solveEquation(int scheme, bool blockCorrection) {
  // Taken before the block correction and the sweeps, so it sees the field as it entered rather
  // than the one just solved.
  Residual();
  if (blockCorrection) BlockCorrection();
  for (int s = 0; s < sweeps[Equation]; ++s) {
    // The scheme index is not the equation number: all three momentum components pass 1 and share
    // sou[1], while k and epsilon pass 5 and 6. The sweep count is still read per Equation.
    if (sou[scheme] == 1 && haveSecondNeighbours())
      WaterGaussSOU();
    else if (lcray == 'Y')
      WaterGaussSeidel();
    else
      WaterTDMA();
  }
}

void wallLaws() {
  if (FlagWallAll == 0)
    wallall();
  else
    wall();
}

// Point-solver reciprocals of the central coefficients.
void setInverseCentral() {
  // iAp is a snapshot of wap, so this has to follow the last change to wap, such as the 1e30 of
  // the fixed top cell in pressureEquation, and be repeated for each equation.
  if (lcray != 'Y') return;
  forInnerCells([](int i, int j, int k) { iAp[i][j][k] = 1.0 / wap[i][j][k]; });
}

// The momentum equation of the current Equation on the shared coefficients.
// False after the zero-central-coefficient error exit.
bool momentumEquation() {
  double ***vel = field(Equation);
  // Central coefficient and source start afresh for each component; WaterSolve computes the
  // neighbour coefficients once for all three.
  clearCentralAndSource();
  wallLaws();
  pressure_source();
  addJointTerms();
  if (TFStimeterm == 1 && TimeStep > 1e-8) addTransientTerm(oldField(Equation));
  if (SourDens > 0.001 && Equation == 3) addDensityCurrent();
  addDragBoxes(vel);
  if ((FlagTFS == 1 || FlagTFS == 3) && Equation == 3) addGravity();
  if (FlagTSC == 1) addDepositDrag(vel, oldField(Equation));
  if (FlagBedPoros == 1) extra_source();
  if (FlagTFS == 1 && Equation == 3 && TFSforcesource > 1e-20) addSurfaceForcing();
  relaxEquation(vel, relaxVelocity, 1);
  // Done for u only, since v and w run on the same coefficient set. A false result leaves before f
  // is switched or a sweep runs, and WaterSolve then ends with ZeroCentral.
  if (Equation == 1 && !setFlowCoefficients()) return false;
  // The solvers take no field argument, so f and Equation must both be set before solveEquation. f
  // stays on this velocity after the return; pressureEquation points it back to the correction
  // block.
  f = vel;
  blockOutBoxes();
  setInverseCentral();
  solveEquation(1, blockcorr[Equation] == 1);
  zeroInOutBoxes(vel);
  writeDebugDump();
  return true;
}

// The pressure-correction equation and the SIMPLE corrections.
void pressureEquation(double ***pcorr, double &cont, double &defMax, int cell[3]) {
  Equation = 4;
  f = pcorr;
  // Rebuilds the face fluxes from the velocities just solved, so that the correction is not
  // assembled on the fluxes of an earlier step.
  waterflow();
  pressure_correction();
  // Cuts the link from the layer below the top cell before wap is summed, so that the sum leaves
  // it out too.
  if (FlagTFS == 1)
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) wat[i][j][znumber - 1] = 0.0;
  forInnerCells([](int i, int j, int k) {
    wap[i][j][k] = ae[i][j][k] + aw[i][j][k] + as[i][j][k] + an[i][j][k] + wat[i][j][k] +
                   wab[i][j][k];
  });
  if (FlagTFS == 1)  // the top cell keeps p' = 0
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) {
        // A huge central coefficient with no source pins the cell: a neighbour sum of 1e5 gives
        // 1e5 / 1e30 = 1e-25. It must follow the summation above, which would overwrite it, and
        // precede setInverseCentral.
        wap[i][j][znumber] = 1e30;
        source[i][j][znumber] = 0.0;
      }
  Residual();
  // p' is an increment to the present pressure, so each solve starts from zero and not from the
  // last correction.
  zeroField(pcorr);
  setInverseCentral();
  for (int s = 0; s < sweeps[4]; ++s) {
    // Unlike in solveEquation, the block correction is repeated before every sweep.
    if (blockcorr[4] == 1) BlockCorrection();
    if (lcray == 'Y')
      WaterGaussSeidel();
    else
      WaterTDMA();
  }
  if (FlagTFS == 1 && TFSpreszero == 1 && relaxPressure != 0.0)
    forInnerCells([pcorr](int i, int j, int k) {
      // Limits p' so that the relaxed pressure ends at zero instead of below it. With Pres 50,
      // relaxPressure 0.2 and p' -400 the result would be -30; p' becomes -250 and 50 - 0.2 * 250
      // = 0. It has to happen before SimpleCorrections uses p'.
      if (Pres[i][j][k] + relaxPressure * pcorr[i][j][k] < 0.0)
        pcorr[i][j][k] = -Pres[i][j][k] / relaxPressure;
    });
  SimpleCorrections();
  massImbalance(cont, defMax, cell);
  if (SpecEnergy >= 1) writeSpecificEnergy();
  writeDebugDump();
}

// k (Equation 5) or epsilon (Equation 6).
void turbulenceEquation(int equation, double relaxation) {
  Equation = equation;
  double ***phi = field(equation);
  // Unlike the momentum components, k and epsilon each get their own coefficients, so Equation
  // must already be set here.
  GammaCalc();
  if (sou[equation] == 1 && haveSecondNeighbours())
    coeffe_SOU();
  else
    coeffe_flow();
  turbulence();
  wallLaws();
  addJointTerms();
  if (TFStimeterm == 1 && TimeStep > 1e-8) addTransientTerm(oldField(equation));
  if (FlagBedPoros == 1) extra_source();
  relaxEquation(phi, relaxation, equation);
  f = phi;
  blockOutBoxes();
  setInverseCentral();
  // Epsilon gets the block correction only while sou[6] is 0; k gets it under either scheme.
  const bool block = blockcorr[equation] == 1 && (equation == 5 || sou[6] == 0);
  solveEquation(equation, block);
}

void bedShear() {
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 2; j <= ynumber; ++j) {
      // Models up to 1 solve k and take the shear from it: k = 0.01 in the bed cell gives 3.0.
      // Models 3 and 7 use the velocity in that cell, and for other models bedshear keeps its
      // values.
      if (TurbulenceModel <= 1) {
        bedshear[i][j] = 300.0 * kinen[i][j][2];
      } else if (TurbulenceModel == 3 || TurbulenceModel == 7) {
        // The floor of 1.1 keeps the logarithm, and so the divisor below, away from zero; 1e-7
        // covers a zero Xks. A distance of 0.1 with Xks 0.05 gives r = 60 and lr = 4.09, so a
        // squared velocity of 1 yields about 9.6.
        const double r = std::fmax(1.1, 30.0 * m_dist_z[i][j][2] / (Xks[i][j] + 1e-7));
        const double lr = std::log(r);
        bedshear[i][j] = 1000.0 * 0.16 *
                         (xvel[i][j][2] * xvel[i][j][2] + yvel[i][j][2] * yvel[i][j][2]) /
                         (lr * lr);
      }
    }
}

void copyOldFields() {
  if (!xvel_old) return;  // the arrays of a transient run come with the next qzalloc
  // Ghost cells are copied as well. Only xvel_old is tested above, so the five old arrays must be
  // allocated together.
  for (int i = 1; i <= xnumber + 1; ++i)
    for (int j = 1; j <= ynumber + 1; ++j)
      for (int k = 0; k <= znumber + 1; ++k) {
        xvel_old[i][j][k] = xvel[i][j][k];
        yvel_old[i][j][k] = yvel[i][j][k];
        zvel_old[i][j][k] = zvel[i][j][k];
        kinen_old[i][j][k] = kinen[i][j][k];
        epsilon_old[i][j][k] = epsilon[i][j][k];
      }
}

// None lets the iteration go on; each of the others makes WaterSolve return with the FlowEnd of
// the same name.
enum class Stop { None, Converged, Diverged, Continuity };

// The iteration report and the stop tests at the end of an inner iteration.
Stop reportAndTest(int inner, const Residuals &res, double cont, double defMax,
                   const int cell[3]) {
  const double resMax = res.max;
  const int resEq = res.equation;
  FILE *log = openLog();
  if (log == nullptr) fatalNoLog("cannot open file 'boogie' ", kExitFile);
  // Printed only in the last permitted inner iteration, so a time step that breaks off earlier on
  // TimeBreakLimit leaves no such lines.
  if (inner == TransInnerIter && FlagPrint == 0) {
    std::fprintf(log, "Iter: %ld, Resid: %8.2e %8.2e %8.2e %8.2e %8.2e %8.2e\n",
                 static_cast<long>(Iter), MaxResidual[1], MaxResidual[2], MaxResidual[3],
                 MaxResidual[4], MaxResidual[5], MaxResidual[6]);
    const int i = cell[0], j = cell[1], k = cell[2];
    std::fprintf(log, "Cont: %8.2e, DefMax: %8.2e, U,V,W(%d,%d,%d): %8.2e %8.2e %8.2e\n", cont,
                 defMax, i, j, k, xvel[i][j][k], yvel[i][j][k], zvel[i][j][k]);
    if (FlagTemp == 1) std::fprintf(log, "Temp. residual: %lf\n", MaxResidual[7]);
  }
  // IterTotal advances once per outer iteration, so in a matching one the files are written after
  // every inner iteration.
  if (isMultiple(IterTotal, PrintIterRes)) {
    if (FlagTFS > 0) {
      sprintflow();
      writespider();
    } else if (FlagTFS == 0) {
      sprintflow();
    }
  }
  setStatus(mc_message, "%ld ResMax: %8.2e for eq: %d", static_cast<long>(Iter), resMax, resEq);
  show();

  // A residual that is not a number is divergence, never convergence.
  Stop stop = Stop::None;
  if (res.converged()) {
    std::fputs("Solution converged\n", log);
    setStatus(mc_message, "Solution converged  ");
    stop = Stop::Converged;
  } else if (res.diverged()) {
    std::fputs("Solution diverged\n", log);
    setStatus(mc_message, "Solution diverged  ");
    stop = Stop::Diverged;
  } else if (FlagTFS == 0 && !(std::fabs(cont) / NormResidual[4] <= 1e-6)) {
    std::fputs("Error in continuity-ssimple\n", log);
    double fin = 0.0, fout = 0.0, ftop = 0.0;
    for (int j = 2; j <= ynumber; ++j)
      for (int k = 2; k <= znumber; ++k) {
        fin += flow1[1][j][k];
        fout += flow1[xnumber][j][k];
      }
    for (int i = 2; i <= xnumber; ++i)
      for (int j = 2; j <= ynumber; ++j) ftop += flow3[i][j][znumber];
    std::fprintf(log, "Fluxes: %lf %lf %lf\n", fin, fout, ftop);
    setStatus(mc_message, "Error in continuity  ");
    stop = Stop::Continuity;
  }
  std::fclose(log);
  return stop;
}

}  // namespace

void WaterSolve() {
  // f must point at the pressure-correction block on entry. The equations repoint it, and leave()
  // restores it at every exit.
  double ***const pcorr = f;  // the pressure-correction block
  startup();
  if (FlagInitialized == 0) {
    boundary();
    waterflow();
  }
  FlagInitialized = 1;
  FlagFlowParamChange = 0;
  if (FlagTFS == 1 && TFSuslope > 0.0) segmentLengths();  // for the slope limiter
  if (TimePrintNo > 0 && FlagTSC != 1) emptyTimeo();
  // With FlagTSC 1 the run resumes at the stored Iter and keeps stime and the time output;
  // otherwise it starts again from 1.
  const int first = FlagTSC == 1 ? Iter : 1;
  if (TimeStep > 1e-8 && FlagTSC != 1) stime = 0.0;

  // ResMax of the last inner iteration and its equation, for the outcome.
  double lastResMax = 0.0;
  int lastResEq = 0;
  auto leave = [&](FlowEnd end, int iterations) {
    f = pcorr;
    if (end == FlowEnd::Diverged || end == FlowEnd::Continuity || end == FlowEnd::ZeroCentral)
      FlagErrorBreak = 1;
    gFlagFlow = 0;
    setFlowOutcome(end, TimeStep > 1e-8, iterations, iterGlobalMax, lastResMax, lastResEq);
  };

  for (Iter = first; Iter <= iterGlobalMax; ++Iter) {
    ++IterTotal;
    if (FlagTSC != 1) setFlagPrint();
    if (FlagTFS == 1)
      forInnerCells([](int i, int j, int k) {
        if (std::fabs(Pres[i][j][k]) < 1e-20) Pres[i][j][k] = 0.0;
      });
    // Copied once, ahead of the inner loop, so that all inner iterations of a step refer to the
    // same old time level.
    if (TimeStep > 1e-8) copyOldFields();
    writeTimeoLine(true);

    double resMax = 0.0;
    for (int inner = 1; inner <= TransInnerIter; ++inner) {
      setStatus(mc_program, " RI-Zuvu             ");
      if (FlagGridChange == 1) {
        FlagGridChange = 0;
        // Geometry comes first, since the boundary values and fluxes that follow must belong to
        // the new grid.
        metric();
        smetric();
        startup();
        boundary();
        waterflow();
        for (int i = 1; i <= xnumber; ++i)
          for (int j = 1; j <= ynumber; ++j)
            for (int k = 1; k <= znumber; ++k) {
              Xc[i][j][k] = xval[i][j];
              Yc[i][j][k] = yval[i][j];
            }
      }
      if (FlagFlowParamChange == 1) {
        FlagFlowParamChange = 0;
        qzalloc();
      }
      if (!(Iter == 1 && inner == 1)) boundary();

      // Momentum: one coefficient set for the three components.
      Equation = 1;
      GammaCalc();
      if (sou[1] == 1)
        coeffe_SOU();
      else
        coeffe_flow();
      // The global Equation is itself the loop counter, so nothing called from momentumEquation
      // may change it.
      for (Equation = 1; Equation <= 3; ++Equation) {
        if (!momentumEquation()) {
          leave(FlowEnd::ZeroCentral, Iter - first + 1);
          return;
        }
      }

      double cont = 0.0, defMax = 0.0;
      int cell[3] = {2, 2, 2};
      pressureEquation(pcorr, cont, defMax, cell);

      if (TurbulenceModel <= 1) {
        turbulenceEquation(5, relaxK);
        // k is floored before the epsilon equation is assembled, so that equation starts from the
        // floored values. Epsilon is floored under either scheme.
        if (sou[5] == 1) floorField(kinen, 1e-12);
        writeDebugDump();
        turbulenceEquation(6, relaxEpsilon);
        floorField(epsilon, 1e-14);
        writeDebugDump();
        f = pcorr;
      }

      // Over the equations this run solves only.
      const Residuals res = solvedResiduals(true);
      resMax = res.max;
      lastResMax = res.max;
      lastResEq = res.equation;

      switch (reportAndTest(inner, res, cont, defMax, cell)) {
        case Stop::Converged:
          leave(FlowEnd::Converged, Iter - first + 1);
          sprintflow();
          return;
        case Stop::Diverged:
          leave(FlowEnd::Diverged, Iter - first + 1);
          return;
        case Stop::Continuity:
          leave(FlowEnd::Continuity, Iter - first + 1);
          return;
        case Stop::None:
          break;
      }

      if (isMultiple(Iter, IterSurface) && resMax < ConvSurface && FlagTFS == 0 && FlagRoof == 1)
        surface();
      bedShear();
      // Ends the inner iterations of this time step early; the surface updates below still run.
      if (TimeStep > 1e-8 && resMax < TimeBreakLimit) break;
    }

    if (FlagTFS == 1) {
      if (OutBlockNo > 0 && isMultiple(Iter, PrintIterForce)) writeForceLog();
      surface_tfs();
    }
    if ((FlagTFS == 2 || FlagTFS == 3) && resMax < 10000 && FlagRoof == 1) surface();
  }

  if (FlagTSC != 1) sprintflow();
  // The loop has already moved Iter one past the last iteration, hence no + 1 as at the other
  // exits: from 1 to a limit of 200, Iter is 201 and the count 200.
  leave(FlowEnd::IterationLimit, Iter - first);
}
