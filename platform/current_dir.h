// The current directory as the main window's title.
#pragma once

#include <cstddef>

namespace platform {

constexpr std::size_t kDirectoryBuffer = 40;

// The current directory into a 40-byte buffer; false (and an empty text)
// when it cannot be read or does not fit with its NUL.
bool currentDirectory(char (&buffer)[kDirectoryBuffer]);

}  // namespace platform
