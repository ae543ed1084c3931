// Test support for the control-file reader: a fresh store of a small grid,
// the exit code of a reading that ends normally, and a table runner for
// data sets that are refused or accepted.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "store/kread.h"
#include "store/model.h"
#include "tests/support/fixture.h"

// Exit code of a death-test child whose reading returned.
constexpr int kReadToEnd = 77;

// The lines every reading starts the log with.
inline const std::string kLogHeader = " Multi-block version of TORVU \n In kread \n\n";

// One control file and how its reading ends: kReadToEnd for an accepted
// file, else the exit code and the text the log ends with.
struct ReadCase {
  std::string control;
  int code;
  std::string logEnd;
  bool closedTop = false;  // the grid file gives a roof level per node (K 2 x 0)
};

// A "koordina" for every grid of these tests: nodes i = 1..11, j = 1..7 (i
// outer), so that any grid up to 10 x 6 finds all its nodes within the
// record limit; six fields per node under a closed top.
inline std::string gridNodes(bool closedTop) {
  std::string text;
  for (int i = 1; i <= 11; ++i)
    for (int j = 1; j <= 7; ++j)
      text += std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(10 * i) + " " +
              std::to_string(5 * j) + (closedTop ? " 1.0 3.0\n" : " 1.0\n");
  return text;
}

inline std::string lastChars(const std::string &s, size_t n) {
  return s.size() < n ? s : s.substr(s.size() - n);
}

class KreadTest : public InTempDir {
 protected:
  void SetUp() override {
    InTempDir::SetUp();
    resetStore(6, 5, 4, 1);
    qzallocMemoryLimit = -1;
    for (int s = 0; s < 20; ++s)
      for (int l = 0; l < 20; ++l) SedimentSample[s][l] = 0.0;
    writeFile("koordina", gridNodes(false));
  }
  void TearDown() override {
    qzallocMemoryLimit = -1;
    FreeArrays();
    InTempDir::TearDown();
  }

  // Reads each control file in a child process and checks how it ended.
  void expectReadings(const std::vector<ReadCase> &cases) {
    for (const ReadCase &c : cases) {
      SCOPED_TRACE("control:\n" + c.control);
      writeFile("control", c.control);
      writeFile("koordina", gridNodes(c.closedTop));
      std::remove("boogie");
      EXPECT_EXIT(
          {
            kread();
            std::exit(kReadToEnd);
          },
          exitsWith(c.code), "");
      const std::string log = readFile("boogie");
      EXPECT_EQ(lastChars(log, c.logEnd.size()), c.logEnd);
    }
  }
};

// The same text with every line ending in CR LF.
inline std::string withCrLfLines(const std::string &text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A refusal in the first pass: the log holds the header and the message only.
inline std::string firstPassLog(const std::string &message) { return kLogHeader + message; }
