// Scalar globals and parameter tables of the model store, grouped by role.
// Only the readers (kread, readres, ReadTimes, the dialogs) write the parameters;
// computational routines write the solver state and the fields.
#pragma once

#include "store/records.h"

// --- Grid and its description (control G, W) --------------------------------
inline int xnumber;            // grid lines in i (streamwise), >= 4
inline int ynumber;            // grid lines in j (cross-stream), >= 4
inline int znumber;            // grid lines in k (vertical), >= 4
inline int lnumber;            // sediment sizes, 0..10
inline double zdistrib[100];   // percent of depth at level k = 1..znumber (G 3)
inline DistributionRecord Distribution[31];  // vertical zones (G 16), 0..DistribNo-1
inline int DistribNo;
inline int iblok1, iblok2, jblok1, jblok2;   // blocked plan region (G 2)
inline int MBNo;               // number of multi-block joints (W 3)
inline int MBSkjot[10];        // cross-section after which side block n joins, 1-based
inline int MBStart[10];        // sign selects the side: >= 0 j = 2, < 0 j = ynumber
inline int initnumber;         // cross-sections of the initial water level (W 2)
inline int initarray[300];     // their indexes, 1..initnumber
inline int FastNo;             // fixed nodes of the grid generators (W 6)
inline int iFast[200], jFast[200];
inline AttractRecord Attract[200];  // attractions (W 7), 1..AttractNo
inline int AttractNo;

// --- Run control and output (T, F) --------------------------------------------
inline char Title[32];         // title (T)
inline char debugging;         // 'D' more log lines, 'E' fewer (F 1)
inline char run[20];           // run script, positions 0..9 used (F 2)
inline char options[20];       // option letters from position 1 (F 7)
inline int IterF2;             // rounds of the run script (F 20)
inline int PrintIterBoogie;    // iterations between log reports (F 53)
inline int PrintIterRes;       // iterations between result files
inline int PrintIterForce;     // iterations between force-log lines
inline int PrintIterTime;      // iterations between time-series lines
inline int FlagInterpolVal;    // 0 result file; 1..3 values at "interpol" points (F 48)
inline int SpecEnergy;         // cross-section whose specific energy is reported (G 9)
inline double InputErrorLimit; // limit of the single-cell residual report (F 38)

// --- Flow computation parameters (F, G, K, W) --------------------------------
inline int iterGlobalMax;      // largest number of outer iterations (K 1)
inline int IterSurface;        // interval of the steady free-surface update (K 1)
inline double relax[20];       // under-relaxation by equation number (K 3)
inline int sweeps[20];         // solver sweeps by equation number (K 4)
inline int blockcorr[20];      // 1: block correction (K 5)
inline int sou[20];            // 1: second-order upwind (K 6)
inline int corr[20];           // switches copied to "xcyc" (K 7)
inline char conti;             // switch copied to "xcyc" (K 8)
inline char simple;            // 'Y' SIMPLE, other SIMPLEC (K 9)
inline char lcray;             // 'Y' point solver, other line solver (K 10)
inline int FlagWall;           // (K 2)
inline int FlagRoof;           // 1 free surface, 0 closed conduit (K 2)
inline int FlagTFS;            // free-surface mode: 0 steady, 1 transient, ... (F 36)
inline int TransInnerIter;     // inner iterations per time step (F 33)
inline int GaussIter;          // point-solver passes per call (F 59)
inline int FlagUnderflow;      // 1: point solvers set |values| < 1e-30 to 0 (F 43)
inline int FlagPresGrad;       // variant of the pressure-gradient sources (F 46)
inline int FlagFlowDirCor;     // flow-direction correction of face fluxes (F 7 E)
inline int FlagInZero;         // 0: openings' face velocities set to zero (F 7 C)
inline int FlagInflowDirection;// keep the inflow direction (F 7 I)
inline int FlagWallAll;        // 0 wall laws over all walls, else nearest (F 15)
inline int TurbulenceModel;    // variant of the turbulence model (F 24)
inline int Flag2Dim;           // 1: depth-averaged model (F 44)
inline int FlagTemp;           // 1: temperature array (F 49)
inline int FlagXCYC;           // grid with non-vertical lines, read "xcyc" (F 7 X)
inline int iSurf, jSurf, kSurf;// node whose water level stays fixed (G 6)
inline double TimeStep;        // s; 1e-20 means steady (F 17, F 33)
inline double TimeBreakLimit;  // residual ending the inner loop of a step (F 54)
inline double RelaxRhieChow;   // weight of the Rhie-Chow term (F 21)
inline double convergence;     // tolerance of the initial water-level iteration (F 3)
inline double EddyMult;        // factor on the initial eddy viscosity (F 9)
inline double Schmidt;         // Schmidt number (F 12)
inline double StressDiff;      // extra momentum diffusion (F 13)
inline double ArtDiff;         // artificial diffusion (F 14)
inline double XksWall;         // wall roughness, m; <= 0 from Manning (F 16)
inline double SourDens;        // density-current factor (F 18)
inline double InitPres;        // > 0.001: hydrostatic start pressure (F 19)
inline double twoDratio;       // depth-to-width ratio limit (F 32)
inline double ArtEddyVisc;     // artificial eddy viscosity (F 34)
inline double relaxDensityTurb;// stratification damping (F 40)
inline double ManningInit;     // Manning-Strickler coefficient (W 1)
inline double discharge;       // m3/s (W 1)
inline double level;           // downstream water level, m (W 1)
inline double RelaxSurface;    // relaxation of the steady free surface (G 6)
inline double ConvSurface;     // residual limit of the steady free surface (G 6)
inline double Coriolis;        // Coriolis parameter (F 51)
inline double Wind[3];         // wind drag coefficient, wind velocity x, y (F 52)
inline char VerHorPar;         // (P 7)

// --- Transient free surface (F 57, F 58) -------------------------------------
inline int TFStimeterm, TFSpreszero, TFSmovewall, TFSfroudeforward;
inline double TFSdiffratio, TFSdampwall, TFSdampobs, TFStopvelocity, TFSforcesource, TFSuslope;

// --- Porous bed (F 7 P, F 22, F 25) ------------------------------------------
inline int FlagBedPoros;       // 1: porous bed
inline int DiamPoros;          // pore-size measure
inline double MinPorosity, RelaxPorosity, RoughPoros1, RoughPoros2;

// --- Grid editor settings (F 31, F 47) -----------------------------------------
inline double InterLimit;      // m: distance within which a survey level is exact
inline double PorosMult1, PorosMult2;

// --- Sediment and water quality (F, G 4, G 5, S, I, N, Q) --------------------
inline char SedimentFormula;   // R, E, I, S, A, Y, M (F 10)
inline int SedimentScheme;     // 1: second-order upwind for sediment (F 27)
inline int FlagTSC;            // 1: transient sediment computation (F 37)
inline int iter_morph;         // (F 4)
inline int ADFlag, ADSmearNo, ADConvNo;  // (F 28)
inline int IterAvalanche;      // (F 56)
inline int TSCbedrouse, TSCbedforms;     // (F 60)
inline int FlagBedslopeCorrection;       // (F 7 B)
inline int FlagZ0Small;        // (F 7 Z)
inline int FlagDiffNonVert;    // (F 7 A)
inline int SampleNo;           // largest bed-sample number (N)
inline int NoComponents;       // water-quality components, 0..10 (F 50)
inline int NoTerms;            // water-quality terms (Q)
inline int i_pointsource, i2_pointsource, j_pointsource, j2_pointsource,
    k_pointsource, k2_pointsource;       // sediment point source box (G 4, G 5)
inline int BedFlags[10];       // bed-composition switches (F 30)
inline double density;         // sediment density relative to water (F 11)
inline double shieldscoeff;    // critical Shields parameter (F 11)
inline double ConcFormCoeff, ConcFormTstar, ConcFormDstar;  // (F 6)
inline double SinReposeAngle;  // degrees (F 5)
inline double MaxBedChange;    // fraction of depth (F 8)
inline double MaxBedConc;      // (F 55)
inline double relax_morph, conv_morph;   // (F 4)
inline double ConvCoef;        // (F 26)
inline double AccBedChange;    // (F 39)
inline double relaxBedShear;   // (F 35)
inline double FillPart, FillCriteria;    // (F 23)
inline double ADSmearLim;      // (F 28)
inline double AngleAvalanche;  // (F 56)
inline double gsize[20];       // grain diameter, m, by size (S)
inline double fallvelo[20];    // fall velocity, m/s, by size (S)
inline double inflow[20];      // inflow concentration by size (I)
inline double pointsource[20]; // point-source strength by size (G 4, G 5)
inline double SedimentSample[20][20];    // bed samples: [sample][size] (N)
inline char QualityName[40][40];         // component names (Q 0)
inline QTermRecord QTerms[200];          // water-quality terms (Q)
inline int FlagSedimSolver;    // sediment solver state
inline int FlagSedimDial;      // sediment dialog applied
inline int BedRecIter;         // bed-change record interval

// --- Record tables of boundary pieces, boxes and walls ----------------------
inline IORecord IO[20];        // 1..IONo (G 7)
inline int IONo;
inline MInitRecord MInit[20];  // 1..MInitNo (G 8)
inline int MInitNo;
inline VolSourceRecord VolSource[20];    // 1..VolSourceNo (G 10, G 11)
inline int VolSourceNo;
inline SedSourceRecord SedSource[20];    // 1..SedSourceNo (G 12)
inline int SedSourceNo;
inline OutBlockRecord OutBlock[50];      // 1..OutBlockNo (G 13)
inline int OutBlockNo;
inline DebugDumpRecord DebugDump[30];    // 1..DebugDumpNo (G 14)
inline int DebugDumpNo;
inline BorderSourceRecord BorderSource[100];  // 0..BorderSourceNo-1 (G 17, G 18)
inline int BorderSourceNo;
inline MWallRecord MWall[30];  // 1..MWallNo (W 4)
inline int MWallNo;

// --- View defaults and plot settings (P, L, H, G 15, G 19) ------------------
inline char graph;             // letter of the plotted variable (P 4)
inline int lnode, xnode, ynode, znode;   // fraction and section indexes (P 3)
inline int CompNo;             // water-quality component shown, 0-based (plot windows)
inline int contourNo;          // contour levels (L)
inline int sOpenGL3DNo;        // surfaces of the 3-D view (G 19)
inline int FlagPlotVertical;   // rotated text of the plots (F 7 V)
inline double xscale, yscale, zscale, movex, movey;  // (P 2)
inline double MouseScale;      // mouse pixels to plot units, 0.5..5 (G 15)
inline double vgscale, cgscale, dgscale, kgscale;    // plot scale factors
inline int P2i1, P2j1, P2i2, P2j2;  // two-point zoom: the clicks, plot units
inline int P2im, P2jm;              // their mid-point
inline double contourLevels[20];
inline BioLegend Bio[15];      // colour legends by plotted quantity (H)
inline Surface3DRecord sOpenGl3D[50];    // 0..sOpenGL3DNo-1 (G 19)

// --- Time series ("timei") ----------------------------------------------------
inline TimeInRecord TimeIn[200];         // 0..TimeInNo-1
inline int TimeInNo;
inline TimePrintRecord TimePrint[20];    // 0..TimePrintNo-1
inline int TimePrintNo;
inline double Cinn[200][20];   // inflow concentration [record][size]

// --- Solver state -------------------------------------------------------------
inline int Iter;               // outer iteration or time step
inline int Equation;           // 1 u, 2 v, 3 w, 4 p', 5 k, 6 eps, 7 temp, 8+n component
inline int FlagPrint;          // 0 when the current iteration reports
inline int FlagInitialized;    // 0 after kread; 1 after a result file or a solver start
inline int FlagErrorBreak;     // 1 after a computation stopped on an error
inline int FlagGridChange;     // 1: node levels moved, recompute geometry
inline int FlagFlowParamChange;// 1: the water-flow dialog was applied
inline int FlagInitPoros;      // porosity file read
inline double stime;           // simulated time, s
inline int FlagLoggfilUsed;    // 1 once "loggfil.pre" has moved the grid (once per process)
inline double relaxVelocity, relaxPressure, relaxK, relaxEpsilon;
inline double Xkappa;          // von Karman constant in use
inline double XksWallManning;  // m: the XksWall the start-up derived from ManArray[0]; 0 none
inline double MaxResidual[20]; // normalised residual by equation number
inline double NormResidual[20];// residual norm by equation number

// --- Sediment results ----------------------------------------------------------
inline int indexl;             // size being computed
inline double trapped[20];     // trapped fraction by size
inline double outflow[20];     // outflowing fraction by size

// --- Verification profiles (result graphics) ---------------------------------
inline double VerifyXY[60][2]; // x, y of each profile
inline VerifyPoint VerifyValues[60][12];  // [profile][point]; row 0 the means
inline int NoVerifyValues[60];
inline int NoVerifyProfiles;
inline int IndexVerifyProfiles;  // velocity shown: 0 magnitude, 1 x, 2 y, 3 along the profiles' line

// --- Dialog values of the grid editor and the channel-size dialog ----------
inline int idial, jdial;
inline double xdial, ydial, zdial;
