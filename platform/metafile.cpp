/*
 * Finds a free numbered file name by trying to open each candidate, and runs the caller's writer
 * on it; an empty name stands for failure.
 */
#include "platform/metafile.h"

#include <cstdio>

#include "store/status.h"

namespace platform {

std::string nextMetafileName(const std::string &prefix) {
  char number[8];
  for (int n = 0; n <= 998; ++n) {
    std::snprintf(number, sizeof number, "%03d", n);
    const std::string name = prefix + number + ".met";
    FILE *file = std::fopen(name.c_str(), "r");
    if (file == nullptr) return name;
    std::fclose(file);
  }
  return {};
}

std::string saveMetafile(const std::string &prefix,
                         const std::function<bool(const std::string &)> &write) {
  const std::string name = nextMetafileName(prefix);
  // With no free name left, write is not called and mc_message stays unchanged.
  if (name.empty()) return name;
  if (!write(name)) {
    setStatus(mc_message, "cannot open file '%s' ", name.c_str());
    return {};
  }
  return name;
}

}  // namespace platform
