/*
 * Carries values between parameters and dialog items and detects what the user changed. The show
 * functions record in shown_ and checks_ what they put on screen; after OK, edited(), toggled()
 * and chosen() compare the items with those records. Refusals are counted as entries are read, and
 * report() turns them into one message, so it belongs after the last read.
 */
#include "shell/dialog_entries.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "store/status.h"

namespace dialogs {
namespace {

// Longest text read back from an entry: more than any entry is shown with,
// so that a value is never cut.
constexpr std::size_t kWholeText = 255;

bool blank(char c) { return c == ' ' || c == '\t'; }

// The text without its leading and trailing blanks.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// from_chars takes no leading '+'; a lone '+' before a digit or point is
// dropped here, never one before a sign.
std::string_view unsigned_plus(std::string_view text) {
  if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
  return text;
}

// from_chars stops at the first character it cannot use, so the end test refuses "12abc", and
// "3.5" as an int. " +2.5 " is trimmed, loses its plus and gives 2.5. On failure value is left
// untouched.
template <class T>
bool parseWhole(std::string_view text, T &value) {
  text = unsigned_plus(trimmed(text));
  if (text.empty()) return false;
  T parsed{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

}  // namespace

bool parseReal(std::string_view text, double &value) {
  double parsed = 0.0;
  // from_chars also accepts "inf" and "nan", hence the finite test.
  if (!parseWhole(text, parsed) || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

bool parseInteger(std::string_view text, int &value) { return parseWhole(text, value); }

void DialogEntries::showText(int item, std::string_view text) {
  dialog_.setText(item, text);
  shown_[item] = std::string(text);
}

// With "%8.3lf " the value 0.12345 is shown as 0.123; since the shown text is what edited()
// compares, an untouched entry does not round the parameter.
void DialogEntries::showReal(int item, const char *format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  showText(item, text);
}

void DialogEntries::showInteger(int item, const char *format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  showText(item, text);
}

void DialogEntries::showShort(int item, int value) {
  dialog_.setShort(item, value);
  shown_[item] = std::to_string(value);
}

void DialogEntries::showCheck(int item, bool ticked) {
  dialog_.setChecked(item, ticked);
  checks_[item] = ticked;
}

void DialogEntries::showRadio(std::span<const int> buttons, int selected) {
  for (int button : buttons) {
    const bool on = button == selected;
    dialog_.setChecked(button, on);
    checks_[button] = on;
  }
}

std::string DialogEntries::text(int item) { return dialog_.text(item, kWholeText); }

bool DialogEntries::edited(int item) {
  const auto shown = shown_.find(item);
  return shown == shown_.end() || text(item) != shown->second;
}

bool DialogEntries::toggled(int item, bool &ticked) {
  const bool now = dialog_.checked(item);
  // An item never shown gets a record of false here, so a tick in it counts as a change.
  if (now == checks_[item]) return false;
  ticked = now;
  return true;
}

void DialogEntries::readSwitch(int item, int &value) {
  bool ticked = false;
  if (toggled(item, ticked)) value = ticked ? 1 : 0;
}

// Compares the whole group before answering: if 12 of {11, 12, 13} was shown and 13 is now on,
// both differ and 13 is returned.
int DialogEntries::chosen(std::span<const int> buttons) {
  bool changed = false;
  int selected = 0;
  for (int button : buttons) {
    const bool on = dialog_.checked(button);
    if (on != checks_[button]) changed = true;
    if (on) selected = button;
  }
  return changed ? selected : 0;
}

void DialogEntries::refuse(int item, const char *name) {
  // trimmed() returns a view into the temporary from text(item), so it must be copied within this
  // same statement.
  if (refusals_++ == 0) firstRefused_ = std::string(name) + " '" + std::string(trimmed(text(item))) + "'";
}

void DialogEntries::report() const {
  if (refusals_ == 0) return;
  if (refusals_ == 1) {
    setStatus(mc_message, "Refused entry %s", firstRefused_.c_str());
  } else {
    setStatus(mc_message, "Refused %d entries, first %s", refusals_, firstRefused_.c_str());
  }
  show();
}

}  // namespace dialogs
