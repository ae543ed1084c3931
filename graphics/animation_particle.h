// The particle of the animation window, carried by the live flow field of
// the store: its release at a node column, the time step of a tick, its
// displacement with the settling velocity, the search of its new cell and
// the test whether it is still in the water.
#pragma once

namespace graphics {

struct Particle {
  double place[3] = {};  // x, y, z, m
  int kplace[3] = {};    // cell i, j, k
};

// The particle at the top of node column (i, j): cell (i, j, znumber), at
// the plan position of the node at level znumber (Xc, Yc) and the mean of
// the eight corner levels of levels znumber - 1 and znumber around nodes
// i - 1..i, j - 1..j. i in 1..xnumber, j in 1..ynumber.
Particle releaseAt(int i, int j);

// Seconds of flow time per tick (before the speed factor) in column (i, j):
// sqrt(plan area) / (|u| + |v| + 1e-10) x 30 / (sqrt(xnumber ynumber) + 5)
// with the surface velocity, held within 0.01..100.
double animationTimeStep(int i, int j);

// The displacement of one tick, m.
struct Displacement {
  double dXs = 0.0, dYs = 0.0, dZs = 0.0;
};

// u, v, w of the particle's cell times dt speed; the settling velocity less
// the cell's diffusivity (never negative) lowers it.
Displacement particleDisplacement(const Particle &p, double dt, double speed, double fallVelocity);

// The cell whose centre is nearest to the particle (strictly nearer from
// 1e6 m) among the cells around its present cell: i - 2..i + 3 within
// 2..xnumber, likewise j and k; the whole plan when the particle is at a
// side of its block that has a joint. The cell is kept when none is nearer.
void findParticleCell(Particle &p);

// The particle's cell is an inner column of its block, not a joint
// cross-section, and the bed there is not above the particle.
bool particleInWater(const Particle &p);

}  // namespace graphics
