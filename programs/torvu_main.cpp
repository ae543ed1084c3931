// torvu: the desktop application. Works on the case in the current folder;
// it takes no command line of its own.
#include <cstdio>
#include <cstdlib>

#include "platform/qt/application.h"
#include "shell/program.h"

int main(int argc, char **argv) {
  int status;
  {
    platform::qt::Application application(argc, argv);
    status = torvuMain([&application] { application.run(); });
  }
  // Computations still running end with the process, without the static
  // destructors running under them.
  std::fflush(nullptr);
  std::_Exit(status);
}
