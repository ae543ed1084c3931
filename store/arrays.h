// Grid-sized arrays of the model store. Each is null until qzalloc creates it;
// then it is one zero-filled contiguous block (first index outermost) reached
// through pointer tables, so a[i][j][k] works and flat offsets from
// &a[0][0][0] are the same in every array of one shape.
// Shapes: X = xnumber+2, Y = ynumber+2, Z = znumber+2, M = max(xnumber, ynumber, znumber)+3.
#pragma once

// Grid nodes
inline double **xval;          // [X][Y] plan x of node (i,j), m
inline double **yval;          // [X][Y] plan y of node (i,j), m
inline double ***zval;         // [X][Y][Z] level of node k, m; k = 0 bed level
inline double ***Xc;           // [X][Y][Z] plan x of node (i,j) at level k
inline double ***Yc;           // [X][Y][Z] plan y of node (i,j) at level k
inline double **P;             // [X][Y] elliptic grid control function in i
inline double **Q;             // [X][Y] elliptic grid control function in j
inline int ***graphDum;        // [X][Y][2] edge marks of the contour plot
inline double ***PorosityBed;  // [X][Y][4] porosities at the porous-bed levels
inline double ***LevPorosBed;  // [X][Y][4] the four porous-bed levels, m

// Metric
inline double ***m_ar_x;       // [X][Y][Z] i-face areas, m2; k = 0 column sum
inline double ***m_ar_y;       // [X][Y][Z] j-face areas, m2; k = 0 column sum
inline double ***m_ar_z;       // [X][Y][Z] horizontal face areas, m2
inline double ***m_dist_x;     // [X][Y][Z] half cell lengths in i, m
inline double ***m_dist_y;     // [X][Y][Z] half cell lengths in j, m
inline double ***m_dist_z;     // [X][Y][znumber+3] half cell heights; k = 0 half depth
inline double ***m_vec_x;      // [X][Y][2] plan unit normal of i-faces
inline double ***m_vec_y;      // [X][Y][2] plan unit normal of j-faces
inline double ****m_vec_z;     // [X][Y][Z][3] unit normal of horizontal faces
inline double **m_armap;       // [X][Y] plan area of a column, m2

// Transported flow fields [X+1][Y+1][Z+1]
inline double ***xvel;         // velocity in x, m/s
inline double ***yvel;         // velocity in y, m/s
inline double ***zvel;         // velocity in z, m/s
inline double ***kinen;        // turbulent kinetic energy, m2/s2
inline double ***epsilon;      // its dissipation, m2/s3
inline double ***f;            // field being solved; its own block holds p'
inline double ***diff;         // [X][Y][Z] scalar diffusivity, m2/s
inline double ***flow1;        // [X][Y][Z] mass flux i-face between i and i+1, kg/s
inline double ***flow2;        // [X][Y][Z] the same through j-faces
inline double ***flow3;        // [X][Y][Z] the same through horizontal faces, up
inline double *avvelocity;     // [X] mean velocity of cross-section i, m/s
inline double *radius;         // [X] hydraulic radius of cross-section i, m
inline double *grade;          // [X] energy slope of cross-section i
inline double *pt;             // [M] recurrence coefficients of the line solvers
inline double *qt;             // [M] second recurrence vector
inline double ***xvel_old;     // [X][Y][Z] previous time step (TimeStep > 1e-8)
inline double ***yvel_old;
inline double ***zvel_old;
inline double ***kinen_old;
inline double ***epsilon_old;
inline double ***temp;         // [X][Y][Z] temperature (FlagTemp = 1)
inline double ****comp;        // [NoComponents][X][Y][Z] water-quality components
inline double ***temp_old;
inline double ****comp_old;
inline double ****conc;        // [lnumber+2][X+1][Y+1][Z+1] sediment volume conc.; l = 0 sum
inline double ****conc_old;    // the same at the previous step (FlagTSC = 1)

// Coefficients
inline double ***ae;           // [X][Y][Z] to (i-1,j,k)
inline double ***aw;           // to (i+1,j,k)
inline double ***an;           // to (i,j+1,k)
inline double ***as;           // to (i,j-1,k)
inline double ****at;          // [lnumber+1][X][Y][Z] sediment: to (k+1)
inline double ****ab;          // sediment: to (k-1)
inline double ****ap;          // sediment: central coefficient
inline double ****catt;        // sediment SOU: to (k+2) (SedimentScheme = 1)
inline double ****cabb;        // sediment SOU: to (k-2)

// Bed
inline double ***bedgrain;         // [lnumber+1][X][Y] bed fractions; l = 0 layer thickness
inline double ***bedlevchange;     // [lnumber+1][X][Y] bed change and its parts
inline double ***BedGrainOriginal; // [lnumber+1][X][Y] start fractions or second layer
inline double ***Surfaces;     // [6][X][Y] bed, summed change, dry shift, non-erodible,
                               //   squared surface velocity, surface pressure
inline double **bedshear;      // [X][Y] bed shear stress, N/m2; -2 not computed
inline double **BedMove;       // [X][Y] bed level change of a column
inline double **blevel;        // [X][Y] half height of the bed cell
inline double **bedslope_correction;  // [X][Y] factor on the critical shear
inline double **LineI;         // [X][Y] plan length of segment (i-1,j)-(i,j)
inline double **LineJ;         // [X][Y] plan length of segment (i,j-1)-(i,j)
inline double *xdistance;      // [X] plot positions of cross-sections
inline double *ManArray;       // [X] Manning-Strickler coefficient per cross-section
inline int **intBedSediment;   // [X][Y] bed sample of a column
inline int **kblok;            // [X][Y] 1 open, 0 blocked plan region
inline int **twoD;             // [X][Y] 0 where depth/sqrt(area) < twoDratio

// Second-order upwind neighbours [X][Y][Z]
inline double ***aee;          // to (i-2,j,k)
inline double ***ann;          // to (i,j+2,k)
inline double ***aww;          // to (i+2,j,k)
inline double ***ass;          // to (i,j-2,k)
inline double ***att;          // to (i,j,k+2)
inline double ***abb;          // to (i,j,k-2)

// Non-orthogonal terms
inline double **dx1, **dx2, **dy1, **dy2;   // [X][Y] per column
inline double ***dz1, ***dz2, ***dz3;       // [X][Y][Z] per cell

// Pressure and the flow equation being assembled [X][Y][Z]
inline double ***Pres;         // pressure, Pa
inline double ***source;       // source term
inline double ***invFlow;      // flux weighting (RelaxRhieChow < 0)
inline double ***invAPC;       // SIMPLEC coefficient (simple != 'Y')
inline double ***invAP;        // SIMPLE coefficient, 1/ap of u
inline double ***iAp;          // 1/central coefficient for the point solvers
inline double ***gama;         // effective viscosity
inline double ***wap;          // central coefficient
inline double ***wat;          // to (i,j,k+1)
inline double ***wab;          // to (i,j,k-1)

// Free surface [X][Y]
inline double **Froude;        // squared Froude number at corner nodes
inline double **Idh;           // head loss in i at corner nodes
inline double **Jdh;           // head loss in j at corner nodes
inline double **Xks;           // bed roughness ks per column, m

// Walls, blocked cells and joints
inline int ***WallI;           // [X][Y][Z] wall on an i-face: 1 low, -1 high, 0 none
inline int ***WallJ;
inline int ***WallK;
inline int ***Wall;            // 1 where the cell has any wall
inline int ***OBlok;           // 1 active, 0 blocked
inline int ***Pi1MultiBlock;   // [X][Y][3] joint map per joint cell
inline int **Pj1MultiBlock;    // [X][2] joint cell on side j = 2 of a column
inline int **Pj2MultiBlock;    // [X][2] joint cell on side j = ynumber
inline int **MutBlock;         // [X][Y] 1 normal, 0 joint replaces wall/neighbour
inline int *ISkjotMB;          // [X] 1 at joint cross-sections
inline double ****MBFlow;      // [MBNo+1][7][Y][Z] joint face values (MBNo > 0)
inline double **psc;           // [M][M] plot scratch

// Release every array and null its pointer, so that qzalloc can create the
// store anew for other grid sizes. Used when the sizes change; nothing else frees.
void FreeArrays();
