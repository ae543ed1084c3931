// The control-file reference (docs/control-file.md) lists every data set the
// reader takes: each key the reader hands to a data-set reader has a heading
// there, and the table below, which names those headings, is held against
// the reader itself by reading one probe data set after a valid file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "store/kread_values.h"
#include "tests/store/kread_fixture.h"

#ifdef TORVU_DOCS

namespace {

using kreadsets::dataSetsRead;

// The letters whose data sets are named by a number, and the numbers taken.
struct NumberedLetter {
  char letter;
  std::set<int> numbers;
};

std::set<int> range(int first, int last, std::set<int> without = {}) {
  std::set<int> s;
  for (int n = first; n <= last; ++n)
    if (!without.count(n)) s.insert(n);
  return s;
}

const NumberedLetter kNumbered[] = {
    {'F', range(1, 60, {29})},  // F 29 is passed over; F 45 is taken to be refused
    {'G', range(1, 19)},
    {'H', range(0, 14)},  // the colour legends share one heading, "H"
    {'K', range(1, 10)},
    {'P', {2, 3, 4, 7}},
    {'W', range(1, 7)},  // W 5 by the second pass
};
// The letters read with their values right after them.
const std::string kPlain = "TLQSINB";

// The heading of a data set in the reference.
std::string heading(char letter, int number) {
  if (kPlain.find(letter) != std::string::npos || letter == 'H') return std::string(1, letter);
  return std::string(1, letter) + " " + std::to_string(number);
}

// The keys of the reference's headings: "### F 36 - ..." gives "F 36",
// "### T - ..." gives "T".
std::set<std::string> documentedKeys() {
  std::istringstream in(readFile(std::string(TORVU_DOCS) + "/control-file.md"));
  std::set<std::string> keys;
  std::string line;
  while (std::getline(in, line)) {
    const size_t hashes = line.find_first_not_of('#');
    if (hashes < 2 || hashes > 4 || hashes == std::string::npos) continue;
    std::istringstream words(line.substr(hashes));
    std::string letter, number;
    words >> letter >> number;
    if (letter.size() != 1 || letter[0] < 'A' || letter[0] > 'Z') continue;
    const bool numbered = !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    keys.insert(numbered ? letter + " " + number : letter);
  }
  return keys;
}

// One probe: a data set after a valid file, and whether the reader should take it.
struct Probe {
  std::string text;
  bool expected;
};

// Every upper-case letter alone and with numbers (0..99 for the letters
// named by a number, 0..9 for the others; a plain letter takes the number as
// its first value), followed by a few values.
std::vector<Probe> probes() {
  std::vector<Probe> all;
  for (char c = 'A'; c <= 'Z'; ++c) {
    const NumberedLetter *numbered = nullptr;
    for (const NumberedLetter &l : kNumbered)
      if (l.letter == c) numbered = &l;
    const bool plain = kPlain.find(c) != std::string::npos;
    const std::string letter(1, c), values = " 2 2 2 2 2";
    all.push_back({letter + values, plain || (numbered && numbered->numbers.count(2))});
    for (int n = 0; n <= (numbered ? 99 : 9); ++n)
      all.push_back({letter + " " + std::to_string(n) + values,
                     plain || (numbered && numbered->numbers.count(n))});
  }
  return all;
}

class ControlReference : public KreadTest {
 protected:
  const std::string base_ = "G 1 6 5 4 1\n";

  // Which probes a reading of the base file with the probe after it hands
  // to a data-set reader. A child reads the probes one after another and
  // reports each; a refusal ends it (the probe was taken), and the next
  // child goes on after that probe.
  std::vector<bool> taken(const std::vector<Probe> &all) {
    writeFile("control", base_);
    dataSetsRead = 0;
    kread();
    const long baseCount = dataSetsRead;
    std::vector<bool> result;
    while (result.size() < all.size()) {
      int fds[2];
      if (pipe(fds) != 0) return {};
      const pid_t child = fork();
      if (child == 0) {
        close(fds[0]);
        for (size_t p = result.size(); p < all.size(); ++p) {
          writeFile("control", base_ + all[p].text + "\n");
          dataSetsRead = 0;
          kread();
          const char report = dataSetsRead > baseCount ? '1' : '0';
          if (write(fds[1], &report, 1) != 1) _exit(2);
        }
        _exit(0);
      }
      close(fds[1]);
      char report;
      while (read(fds[0], &report, 1) == 1) result.push_back(report == '1');
      close(fds[0]);
      int status = 0;
      waitpid(child, &status, 0);
      if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
      result.push_back(true);  // refused
    }
    return result;
  }
};

TEST_F(ControlReference, EveryDataSetTheReaderTakesHasAHeading) {
  const std::set<std::string> documented = documentedKeys();
  std::set<std::string> expected;
  for (const NumberedLetter &l : kNumbered)
    for (int n : l.numbers) expected.insert(heading(l.letter, n));
  for (char c : kPlain) expected.insert(heading(c, 0));
  for (const std::string &k : expected) EXPECT_TRUE(documented.count(k)) << "no heading for " << k;
  for (const std::string &k : documented)
    EXPECT_TRUE(expected.count(k)) << "a heading for " << k << ", which the reader does not take";
}

TEST_F(ControlReference, TheTableNamesWhatTheReaderTakes) {
  const std::vector<Probe> all = probes();
  const std::vector<bool> result = taken(all);
  ASSERT_EQ(result.size(), all.size());
  for (size_t p = 0; p < all.size(); ++p)
    EXPECT_EQ(result[p], all[p].expected) << "probe \"" << all[p].text << "\"";
}

}  // namespace

#endif
