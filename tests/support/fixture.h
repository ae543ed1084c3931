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
