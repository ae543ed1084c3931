// Texts of the program (control-file titles, component names, fixed texts)
// are bytes in code page 850; the window system takes Unicode.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string cp850ToUtf8(std::string_view text);
// Characters that code page 850 does not hold become '?'.
std::string utf8ToCp850(std::string_view text);

}  // namespace platform
