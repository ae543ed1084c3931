// The items of a modal parameter dialog, filled from the parameters and read
// back after OK. An entry shows a value rounded or cut by its format, so one
// whose text the user did not change keeps its parameter bit for bit; a
// changed one is read whole (as a double for reals) and must pass its test.
// Check boxes and radio groups likewise change a parameter only when the user
// changed them. A refused entry keeps its parameter and is named in
// mc_message, which the results monitor shows.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog.h"

namespace dialogs {

// Numbers as an entry may hold them: optional blanks, the number, optional
// blanks, nothing else. A real must be finite; an integer must fit an int.
bool parseReal(std::string_view text, double &value);
bool parseInteger(std::string_view text, int &value);

// The test of an entry that takes any number.
inline constexpr auto kAnyNumber = [](auto) { return true; };

// What reading an entry did: kept its parameter (untouched), took the typed
// value, or refused it (not a number, or outside the accepted range).
enum class Read { Kept, Taken, NotNumber, OutOfRange };

// Whether one of the reads refused a value outside its range.
inline bool anyOutOfRange(std::span<const Read> reads) {
  for (Read r : reads) {
    if (r == Read::OutOfRange) return true;
  }
  return false;
}

class DialogEntries {
 public:
  explicit DialogEntries(platform::Dialog &dialog) : dialog_(dialog) {}

  // Filling: each remembers what it showed.
  void showText(int item, std::string_view text);
  // A printf format of one double ("%8.3lf ") or one int ("%d ").
  void showReal(int item, const char *format, double value);
  void showInteger(int item, const char *format, int value);
  // A signed integer as the 16-bit items show it.
  void showShort(int item, int value);
  void showCheck(int item, bool ticked);
  // A 1/0 switch as a check box, ticked when 1 (any other value shows
  // unticked and stays unless the box is clicked).
  void showSwitch(int item, int value) { showCheck(item, value == 1); }
  // Selects `selected` among `buttons` of one radio group; any other value
  // (0) selects none.
  void showRadio(std::span<const int> buttons, int selected);

  // The whole text of an entry and whether the user changed it.
  std::string text(int item);
  bool edited(int item);

  // Reading after OK. An untouched entry is Kept; a changed one whose text
  // is not a number, or whose value `accept` refuses, keeps `value` too and
  // is named by `name` in mc_message at report(); otherwise `value` takes
  // it. An entry that no show* filled holds its template text and is always
  // read.
  template <class Accept>
  Read readReal(int item, const char *name, double &value, Accept accept) {
    if (!edited(item)) return Read::Kept;
    double typed = 0.0;
    const bool number = parseReal(text(item), typed);
    return take(item, name, number, number && accept(typed), value, typed);
  }
  template <class Accept>
  Read readInteger(int item, const char *name, int &value, Accept accept) {
    if (!edited(item)) return Read::Kept;
    int typed = 0;
    const bool number = parseInteger(text(item), typed);
    return take(item, name, number, number && accept(typed), value, typed);
  }
  // A 16-bit item: as readInteger within -32768..32767.
  template <class Accept>
  Read readShort(int item, const char *name, int &value, Accept accept) {
    if (!edited(item)) return Read::Kept;
    short typed = 0;
    const bool number = platform::parseShort(text(item), typed);
    const int wide = typed;
    return take(item, name, number, number && accept(wide), value, wide);
  }
  // The new state of a check box the user changed; false when untouched.
  bool toggled(int item, bool &ticked);
  // A switch whose box the user clicked becomes 1 (ticked) or 0.
  void readSwitch(int item, int &value);
  // The button of a radio group the user selected anew; 0 when the group
  // keeps its opening state.
  int chosen(std::span<const int> buttons);

  // Puts the refused entry (the first and the count when several were) into
  // mc_message and shows it; nothing when none was refused.
  void report() const;
  int refusals() const { return refusals_; }

 private:
  template <class T>
  Read take(int item, const char *name, bool number, bool accepted, T &value, T typed) {
    if (!number || !accepted) {
      refuse(item, name);
      return number ? Read::OutOfRange : Read::NotNumber;
    }
    value = typed;
    return Read::Taken;
  }
  void refuse(int item, const char *name);

  platform::Dialog &dialog_;
  std::map<int, std::string> shown_;
  std::map<int, bool> checks_;
  int refusals_ = 0;
  std::string firstRefused_;
};

}  // namespace dialogs
