// qzalloc: creates every store array that the current options need and that
// does not exist yet. Arrays are one zero-filled data block plus pointer
// tables (innermost first), so flat offsets are valid and a[i][j][k] works.
#include "store/qzalloc.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "store/model.h"

namespace {

enum class When {
  Always, BedPoros, Transient, Temp, Components, TempTransient, ComponentsTransient,
  TSC, SedSOU, SOU, RhieChowNeg, SimpleC, MultiBlock,
  CheckSizes, CheckInit, CheckZdistrib  // size checks between the arrays
};

struct Entry {
  void *global;   // address of the array's pointer global
  int elem;       // element size in bytes
  When when;
  int rank;
  int ext[4];     // extents, outermost first (filled at call time)
};

bool needed(When w) {
  bool anySou = false;
  for (int e = 1; e <= 6; ++e) anySou = anySou || sou[e] == 1;
  switch (w) {
    case When::Always: return true;
    case When::BedPoros: return FlagBedPoros == 1;
    case When::Transient: return TimeStep > 1e-8;
    case When::Temp: return FlagTemp == 1;
    case When::Components: return NoComponents > 0;
    case When::TempTransient: return FlagTemp == 1 && TimeStep > 1e-8;
    case When::ComponentsTransient: return NoComponents > 0 && TimeStep > 1e-8;
    case When::TSC: return FlagTSC == 1;
    case When::SedSOU: return SedimentScheme == 1;
    case When::SOU: return anySou || SedimentScheme == 1;
    case When::RhieChowNeg: return RelaxRhieChow < 0.0;
    case When::SimpleC: return simple != 'Y';
    case When::MultiBlock: return MBNo > 0;
    default: return false;
  }
}

void *getPtr(const Entry &e) {
  void *p;
  std::memcpy(&p, e.global, sizeof p);
  return p;
}

void setPtr(const Entry &e, void *p) { std::memcpy(e.global, &p, sizeof p); }

template <class T>
Entry row(T *global, When w, int e0, int e1 = -1, int e2 = -1, int e3 = -1) {
  static_assert(std::is_pointer_v<T>);
  Entry r{global, 0, w, 0, {e0, e1, e2, e3}};
  r.rank = e3 >= 0 ? 4 : e2 >= 0 ? 3 : e1 >= 0 ? 2 : 1;
  using Elem = std::remove_pointer_t<std::remove_pointer_t<std::remove_pointer_t<
      std::remove_pointer_t<T>>>>;
  r.elem = sizeof(Elem);
  return r;
}

Entry check(When w) { return Entry{nullptr, 0, w, 0, {0, 0, 0, 0}}; }

// The table of arrays in allocation order, with the extents of this call.
std::vector<Entry> arrayTable() {
  const int X = xnumber + 2, Y = ynumber + 2, Z = znumber + 2;
  const int M = std::max({xnumber + 3, ynumber + 3, znumber + 3});
  const int L1 = lnumber + 1, L2 = lnumber + 2, C = NoComponents;
  using W = When;
  return {
      row(&xval, W::Always, X, Y), row(&yval, W::Always, X, Y),
      row(&zval, W::Always, X, Y, Z), row(&Xc, W::Always, X, Y, Z), row(&Yc, W::Always, X, Y, Z),
      row(&P, W::Always, X, Y), row(&Q, W::Always, X, Y), row(&graphDum, W::Always, X, Y, 2),
      row(&PorosityBed, W::BedPoros, X, Y, 4), row(&LevPorosBed, W::BedPoros, X, Y, 4),
      row(&m_ar_x, W::Always, X, Y, Z), row(&m_ar_y, W::Always, X, Y, Z),
      row(&m_ar_z, W::Always, X, Y, Z), row(&m_dist_x, W::Always, X, Y, Z),
      row(&m_dist_y, W::Always, X, Y, Z), row(&m_dist_z, W::Always, X, Y, znumber + 3),
      row(&m_vec_x, W::Always, X, Y, 2), row(&m_vec_y, W::Always, X, Y, 2),
      row(&m_vec_z, W::Always, X, Y, Z, 3), row(&m_armap, W::Always, X, Y),
      row(&xvel, W::Always, X + 1, Y + 1, Z + 1), row(&yvel, W::Always, X + 1, Y + 1, Z + 1),
      row(&zvel, W::Always, X + 1, Y + 1, Z + 1), row(&kinen, W::Always, X + 1, Y + 1, Z + 1),
      row(&epsilon, W::Always, X + 1, Y + 1, Z + 1), row(&f, W::Always, X + 1, Y + 1, Z + 1),
      row(&diff, W::Always, X, Y, Z), row(&flow1, W::Always, X, Y, Z),
      row(&flow2, W::Always, X, Y, Z), row(&flow3, W::Always, X, Y, Z),
      row(&avvelocity, W::Always, X), row(&radius, W::Always, X), row(&grade, W::Always, X),
      row(&pt, W::Always, M), row(&qt, W::Always, M),
      row(&xvel_old, W::Transient, X, Y, Z), row(&yvel_old, W::Transient, X, Y, Z),
      row(&zvel_old, W::Transient, X, Y, Z), row(&kinen_old, W::Transient, X, Y, Z),
      row(&epsilon_old, W::Transient, X, Y, Z),
      // comp has the transported fields' shape: the solvers read two cells
      // beyond the last inner one (i + 2, j + 2, k + 2) of the field they solve.
      row(&temp, W::Temp, X, Y, Z), row(&comp, W::Components, C, X + 1, Y + 1, Z + 1),
      row(&temp_old, W::TempTransient, X, Y, Z),
      row(&comp_old, W::ComponentsTransient, C, X, Y, Z),
      row(&conc, W::Always, L2, X + 1, Y + 1, Z + 1), row(&conc_old, W::TSC, L2, X + 1, Y + 1, Z + 1),
      row(&ae, W::Always, X, Y, Z), row(&aw, W::Always, X, Y, Z),
      row(&an, W::Always, X, Y, Z), row(&as, W::Always, X, Y, Z),
      row(&at, W::Always, L1, X, Y, Z), row(&ab, W::Always, L1, X, Y, Z),
      row(&ap, W::Always, L1, X, Y, Z),
      row(&catt, W::SedSOU, L1, X, Y, Z), row(&cabb, W::SedSOU, L1, X, Y, Z),
      row(&bedgrain, W::Always, L1, X, Y), row(&bedlevchange, W::Always, L1, X, Y),
      row(&BedGrainOriginal, W::Always, L1, X, Y), row(&Surfaces, W::Always, 6, X, Y),
      row(&bedshear, W::Always, X, Y), row(&BedMove, W::Always, X, Y),
      row(&blevel, W::Always, X, Y), row(&bedslope_correction, W::Always, X, Y),
      row(&LineI, W::Always, X, Y), row(&LineJ, W::Always, X, Y),
      check(W::CheckSizes),
      row(&xdistance, W::Always, X), row(&ManArray, W::Always, X),
      row(&intBedSediment, W::Always, X, Y), row(&kblok, W::Always, X, Y),
      row(&twoD, W::Always, X, Y),
      check(W::CheckInit),
      row(&aee, W::SOU, X, Y, Z), row(&ann, W::SOU, X, Y, Z), row(&aww, W::SOU, X, Y, Z),
      row(&ass, W::SOU, X, Y, Z), row(&att, W::SOU, X, Y, Z), row(&abb, W::SOU, X, Y, Z),
      row(&dx1, W::Always, X, Y), row(&dx2, W::Always, X, Y),
      row(&dy1, W::Always, X, Y), row(&dy2, W::Always, X, Y),
      row(&dz1, W::Always, X, Y, Z), row(&dz2, W::Always, X, Y, Z), row(&dz3, W::Always, X, Y, Z),
      row(&Pres, W::Always, X, Y, Z), row(&source, W::Always, X, Y, Z),
      row(&invFlow, W::RhieChowNeg, X, Y, Z), row(&invAPC, W::SimpleC, X, Y, Z),
      row(&invAP, W::Always, X, Y, Z), row(&iAp, W::Always, X, Y, Z),
      row(&gama, W::Always, X, Y, Z), row(&wap, W::Always, X, Y, Z),
      row(&wat, W::Always, X, Y, Z), row(&wab, W::Always, X, Y, Z),
      check(W::CheckZdistrib),
      row(&Froude, W::Always, X, Y), row(&Idh, W::Always, X, Y), row(&Jdh, W::Always, X, Y),
      row(&Xks, W::Always, X, Y),
      row(&WallI, W::Always, X, Y, Z), row(&WallJ, W::Always, X, Y, Z),
      row(&WallK, W::Always, X, Y, Z), row(&Wall, W::Always, X, Y, Z),
      row(&OBlok, W::Always, X, Y, Z),
      row(&Pi1MultiBlock, W::Always, X, Y, 3), row(&Pj1MultiBlock, W::Always, X, 2),
      row(&Pj2MultiBlock, W::Always, X, 2), row(&MutBlock, W::Always, X, Y),
      row(&ISkjotMB, W::Always, X), row(&MBFlow, W::MultiBlock, MBNo + 1, 7, Y, Z),
      row(&psc, W::Always, M, M),
  };
}

// Frees a chain of pointer tables: entry 0 of each leads down to the next
// level, the last level being the data block.
void freeChain(void *p, int levels) {
  for (int r = 0; r < levels && p != nullptr; ++r) {
    void *next = r + 1 < levels ? *static_cast<void **>(p) : nullptr;
    std::free(p);
    p = next;
  }
}

// The block qzalloc made for each row of the table and the extents it was made
// with. An array whose extents no longer match the sizes in force is released
// and made anew, so no access can go past the end of a block made for smaller
// sizes. Only these blocks are ever freed: `f` may point at another field.
struct Made {
  void *block = nullptr;
  const void *global = nullptr;  // the pointer global the block was made for
  int ext[4] = {0, 0, 0, 0};
};
std::vector<Made> made;

Made &madeFor(size_t row) {
  if (made.size() <= row) made.resize(row + 1);
  return made[row];
}

bool sameExtents(const Made &m, const Entry &e) {
  for (int r = 0; r < e.rank; ++r)
    if (m.ext[r] != e.ext[r]) return false;
  return true;
}

void release(const Entry &e, Made &m) {
  freeChain(m.block, e.rank);
  m = Made{};
  setPtr(e, nullptr);
}

// Takes a zero-filled block from the heap within this call's memory limit.
void *take(size_t n, size_t size, long &bytes) {
  const long want = static_cast<long>(n * size);
  if (qzallocMemoryLimit >= 0 && bytes + want > qzallocMemoryLimit) return nullptr;
  void *p = std::calloc(n, size);
  if (p != nullptr) bytes += want;
  return p;
}

// Allocates one array: the data block, then the pointer tables from the
// innermost outwards. On a failure the blocks taken are released and the
// global stays null.
bool allocate(const Entry &e, Made &m, long &bytes) {
  size_t count = 1;
  for (int r = 0; r < e.rank; ++r) count *= static_cast<size_t>(std::max(e.ext[r], 1));
  void *inner = take(count, e.elem, bytes);
  if (inner == nullptr) return false;

  // The table over the first r indexes points into the level below it.
  size_t last = static_cast<size_t>(std::max(e.ext[e.rank - 1], 1));
  size_t innerStride = last * e.elem;
  size_t entries = count / last;
  int levels = 1;
  for (int r = e.rank - 1; r >= 1; --r) {
    void **table = static_cast<void **>(take(entries, sizeof(void *), bytes));
    if (table == nullptr) {
      freeChain(inner, levels);
      return false;
    }
    for (size_t t = 0; t < entries; ++t) table[t] = static_cast<char *>(inner) + t * innerStride;
    inner = table;
    ++levels;
    const size_t ext = static_cast<size_t>(std::max(e.ext[r - 1], 1));
    innerStride = ext * sizeof(void *);
    entries /= ext;
  }
  setPtr(e, inner);
  m.block = inner;
  m.global = e.global;
  std::copy(e.ext, e.ext + 4, m.ext);
  return true;
}

}  // namespace

int qzalloc() {
  FILE *log = openLog();
  if (log == nullptr) {
    setStatus(mc_message, "cannot open file 'boogie'");
    return -1;
  }
  setStatus(mc_message, "Initializing arrays");
  setStatus(mc_program, " Initial - arrays ");
  show();
  std::fputs(" In initial - arrays \n\n", log);

  long bytes = 0;
  const std::vector<Entry> table = arrayTable();
  for (size_t row = 0; row < table.size(); ++row) {
    const Entry &e = table[row];
    switch (e.when) {
      case When::CheckSizes:
        if (lnumber + 1 > 19) {
          std::fputs("Error - icrease array - ns for SedimentSample\n", log);
          std::fputs("Error - icrease array for gsize, inflow and fallvelo\n", log);
        }
        continue;
      case When::CheckInit:
        if (xnumber + 2 > 299) std::fputs("Error - increase initarray index\n", log);
        continue;
      case When::CheckZdistrib:
        if (znumber + 2 > 99) {
          std::fputs("Error - increase zdistrib array\n", log);
          fatal(log, kExitLimits);
        }
        continue;
      default:
        break;
    }
    Made &m = madeFor(row);
    // Made for other sizes (a new G 1, F 50 or W 3): its contents belong to
    // another grid; release it, and make it anew below if still needed.
    if (m.block != nullptr && getPtr(e) != nullptr && !sameExtents(m, e)) release(e, m);
    if (getPtr(e) != nullptr || !needed(e.when)) continue;
    if (!allocate(e, m, bytes)) {
      std::fprintf(log, "Allocated %ld byte when out of memory\n", bytes);
      std::fclose(log);
      return -1;
    }
  }
  std::fputs("End of initial - arrays\n", log);
  std::fprintf(log, "Have allocated %7.2f Mbytes\n\n", static_cast<double>(bytes) / 1e6);
  setStatus(mc_message, "Initiation of arrays o.k");
  std::fclose(log);
  return 0;
}

void SetArraysZero() {
  for (const Entry &e : arrayTable())
    if (e.global != nullptr) setPtr(e, nullptr);
  made.clear();
}

void FreeArrays() {
  const std::vector<Entry> table = arrayTable();
  for (size_t row = 0; row < table.size(); ++row) {
    const Entry &e = table[row];
    if (e.global == nullptr) continue;
    if (row < made.size() && made[row].block != nullptr)
      release(e, made[row]);
    else
      setPtr(e, nullptr);
  }
}

int allocatedExtent(const void *global) {
  for (const Made &m : made) {
    if (m.global != global || m.block == nullptr) continue;
    void *now;
    std::memcpy(&now, global, sizeof now);
    return now == m.block ? m.ext[0] : 0;
  }
  return 0;
}

int componentsInUse() { return std::min(NoComponents, allocatedExtent(&comp)); }
