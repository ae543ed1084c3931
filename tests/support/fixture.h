// Test support: a fresh temporary working folder per test (every file of the
// system has a fixed name in the current folder), store set-up and file helpers.
#pragma once

#include <gtest/gtest.h>

#include <string>

// The status a process ended with by exit(code), as the death tests see it.
inline ::testing::ExitedWithCode exitsWith(int code) {
  return ::testing::ExitedWithCode(code & 0xff);
}

// Writes a text file in the current folder.
void writeFile(const std::string &name, const std::string &text);

// The whole content of a file; empty when it does not exist.
std::string readFile(const std::string &name);

bool fileExists(const std::string &name);

// Makes "boogie" impossible to open (a folder takes its name).
void blockLog();

// Frees the store's arrays and gives the grid sizes; options keep their values.
void resetStore(int x, int y, int z, int l = 1);

// Each test runs in a temporary folder of its own, removed afterwards.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string dir_;
  std::string previous_;
};

// Sets every option that decides which arrays qzalloc makes, so that it makes
// only those every model has: steady, SIMPLE (RelaxRhieChow 1), no
// temperature, components, transient sediment, second-order upwind, porous
// bed or joints, and no memory limit.
void plainOptions();

// Frees the store's arrays, gives the grid sizes and sets the plainOptions.
void plainStore(int x, int y, int z, int l);

// A test with a small store of its own (made with plainStore and qzalloc by the
// test), in its own folder; the arrays are freed afterwards.
class SmallStore : public InTempDir {
 protected:
  void TearDown() override;
};
