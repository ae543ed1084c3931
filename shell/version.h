// The program version, shown by the window title and by torvu-batch --version.
#pragma once

inline constexpr const char *kProgramVersion = "1.4";
