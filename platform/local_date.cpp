/*
 * Builds date text from a small set of % codes, for a date that comes from the clock or from one
 * shared override. formatLocalDate copies the override under the lock, then formats outside it;
 * setFixedDate changes it under the same lock.
 */
#include "platform/local_date.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

namespace {

std::mutex dateLock;
std::optional<std::tm> fixedDate;

}  // namespace

std::size_t formatDate(char *out, std::size_t size, const char *format, const std::tm &date) {
  static const char *const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string text;
  char number[16];
  for (const char *p = format; *p != '\0'; ++p) {
    // A lone % at the end is copied as it is, which also keeps the ++p below from stepping past
    // the NUL.
    if (*p != '%' || p[1] == '\0') {
      text += *p;
      continue;
    }
    switch (*++p) {
      case 'd': std::snprintf(number, sizeof number, "%02d", date.tm_mday); text += number; break;
      case 'm': std::snprintf(number, sizeof number, "%02d", date.tm_mon + 1); text += number; break;
      case 'Y': std::snprintf(number, sizeof number, "%d", date.tm_year + 1900); text += number; break;
      case 'b': text += date.tm_mon >= 0 && date.tm_mon < 12 ? months[date.tm_mon] : "???"; break;
      case '%': text += '%'; break;
      default:
        text += '%';
        text += *p;
    }
  }
  if (size == 0) return 0;
  // The NUL needs a byte too: "05 Mar 2024" has 11 characters and fits only from size 12.
  if (text.size() + 1 > size) {
    out[0] = '\0';
    return 0;
  }
  text.copy(out, text.size());
  out[text.size()] = '\0';
  return text.size();
}

std::size_t formatLocalDate(char *out, std::size_t size, const char *format) {
  std::tm date{};
  {
    const std::lock_guard<std::mutex> hold(dateLock);
    if (fixedDate) date = *fixedDate;
  }
  // No real date has day 0, so the zeroed date still means that no fixed date was copied.
  if (date.tm_mday == 0) {
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &date);
  }
  return formatDate(out, size, format, date);
}

void setFixedDate(const std::tm *date) {
  const std::lock_guard<std::mutex> hold(dateLock);
  if (date) {
    fixedDate = *date;
  } else {
    fixedDate.reset();
  }
}

}  // namespace platform
