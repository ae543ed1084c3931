// Initial water surface, velocities, diffusivity and bed shear stress.
#pragma once

// Free surface (FlagRoof not 0): backwater levels from the outlet level by
// Manning's formula, columns stretched to them, the geometry recomputed, a
// log-law velocity profile scaled to the discharge.
void initial();

// Closed conduit (FlagRoof 0): the grid spans bed to roof; uniform velocities
// from the flow area of each cross-section.
void initial_tunnel();

// Pieces the two routines share.
namespace initial_parts {

inline constexpr double kRho = 1000.0;  // water density, kg/m3
inline constexpr double kG = 9.81;      // gravity, m/s2

// kblok 1 everywhere, 0 in the blocked region of G 2.
void setBlockedRegion();
// True when "loggfil.pre" opens for reading (closed again) and has not yet
// moved the grid; marks it used. The grid already holds the logged changes
// at a later call (run-script V, the grid editor's re-initialisation).
bool restartLogDue();
// zval of the ghost lines 0 and xnumber+1 from lines 1 and xnumber.
void copyGhostLines();
// True when the run script holds the letter.
bool runScriptHas(char letter);
// The inflow ghost velocities turned along the grid lines j (FlagInflowDirection 0).
void turnInflow();
// zvel and yvel (except the inflow ghost yvel) to 0, xvel 0 in the blocked region.
void clearStartVelocities();
// Per cross-section i: its cell mean with i-1 of avvelocity and radius.
void cellMeans(int i);

}  // namespace initial_parts
