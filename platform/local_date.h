// The local date for the plot windows' date line, with English month names
// whatever the locale.
#pragma once

#include <cstddef>
#include <ctime>

namespace platform {

// As strftime for %d (day, two digits), %b (English month abbreviation),
// %Y (year), %m (month, two digits) and %%; other characters are copied.
// Returns the length written, or 0 (and an empty text) when the text and
// its NUL do not fit into size bytes.
std::size_t formatDate(char *out, std::size_t size, const char *format, const std::tm &date);

// formatDate with today's local date, or the fixed date when one is set.
std::size_t formatLocalDate(char *out, std::size_t size, const char *format);

// Tests fix the date (null: the clock again).
void setFixedDate(const std::tm *date);

}  // namespace platform
