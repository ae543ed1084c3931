/*
 * Runs the batch program through the shell and picks integers out of text such as its captured
 * output. runBatch and copyExample exist only when both TORVU_BATCH and TORVU_EXAMPLES are
 * defined; integerAfter is always there.
 */
#include "tests/support/batch_run.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/fixture.h"

int integerAfter(const std::string &text, const std::string &lead, bool last) {
  const size_t at = last ? text.rfind(lead) : text.find(lead);
  int value = -1;
  // %d skips white space, so a lead without its trailing blank works too. A real -1 in the text
  // looks the same as a failure.
  if (at == std::string::npos || std::sscanf(text.c_str() + at + lead.size(), "%d", &value) != 1)
    return -1;
  return value;
}

#if defined(TORVU_BATCH) && defined(TORVU_EXAMPLES)

int runBatch(const std::string &arguments) {
  const std::string command =
      std::string(TORVU_BATCH) + " " + arguments + " > runner.out 2> runner.err";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void copyExample(const std::string &name, const std::string &extra) {
  for (const auto &e : std::filesystem::directory_iterator(std::string(TORVU_EXAMPLES) + "/" + name))
    std::filesystem::copy_file(e.path(), e.path().filename(),
                               std::filesystem::copy_options::overwrite_existing);
  if (!extra.empty()) writeFile("control", readFile("control") + extra);
}

#endif
