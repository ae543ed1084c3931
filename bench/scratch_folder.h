// The benchmarks allocate the store, which logs to "boogie": they work in a
// temporary folder of their own, removed at the end of the run.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace scratch_folder {
inline std::string path;

inline void remove() {
  std::error_code ec;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
  std::filesystem::remove_all(path, ec);
}
}  // namespace scratch_folder

// Makes the folder and changes into it, once per run.
inline void enterScratchFolder() {
  if (!scratch_folder::path.empty()) return;
  std::string pattern = (std::filesystem::temp_directory_path() / "torvu-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  scratch_folder::path = pattern;
  std::filesystem::current_path(pattern);
  std::atexit(scratch_folder::remove);
}
