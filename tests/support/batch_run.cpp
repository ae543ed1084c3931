#include "tests/support/batch_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/fixture.h"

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
