/*
 * Fetches the working directory with getcwd; on failure the buffer holds an empty string.
 */
#include "platform/current_dir.h"

#include <unistd.h>

namespace platform {

bool currentDirectory(char (&buffer)[kDirectoryBuffer]) {
  if (getcwd(buffer, sizeof buffer) == nullptr) {
    buffer[0] = '\0';
    return false;
  }
  return true;
}

}  // namespace platform
