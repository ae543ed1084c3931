/*
 * Gives each test a throwaway working folder and a global store in a known state. Set-up remembers
 * the old folder before moving into the new one; tear-down goes back and then deletes it. Store
 * arrays are freed before new grid sizes are set.
 */
#include "tests/support/fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/model.h"

void writeFile(const std::string &name, const std::string &text) {
  std::ofstream out(name, std::ios::binary);
  out << text;
}

std::string readFile(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool fileExists(const std::string &name) { return std::filesystem::exists(name); }

void blockLog() {
  // A file of that name would make create_directory fail, so it goes first.
  std::filesystem::remove("boogie");
  std::filesystem::create_directory("boogie");
}

void resetStore(int x, int y, int z, int l) {
  FreeArrays();
  xnumber = x;
  ynumber = y;
  znumber = z;
  lnumber = l;
}

void plainOptions() {
  TimeStep = 1e-20;
  FlagTemp = 0;
  NoComponents = 0;
  FlagTSC = 0;
  SedimentScheme = 0;
  RelaxRhieChow = 1.0;
  simple = 'Y';
  FlagBedPoros = 0;
  MBNo = 0;
  for (int &s : sou) s = 0;
  qzallocMemoryLimit = -1;
}

void plainStore(int x, int y, int z, int l) {
  resetStore(x, y, z, l);
  plainOptions();
}

void SmallStore::TearDown() {
  qzallocMemoryLimit = -1;
  FreeArrays();
  InTempDir::TearDown();
}

void InTempDir::SetUp() {
  previous_ = std::filesystem::current_path().string();
  std::string pattern = (std::filesystem::temp_directory_path() / "torvu-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
  char *made = mkdtemp(pattern.data());
  ASSERT_NE(made, nullptr);
  dir_ = made;
  std::filesystem::current_path(dir_);
}

void InTempDir::TearDown() {
  std::filesystem::current_path(previous_);
  // With an error code, a failed removal does not throw.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}
