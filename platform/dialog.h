// Dialogs: the templates in resources/ that describe them, and the live
// dialog that a dialog routine fills, runs modally and queries.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class WindowHost;

enum class ItemKind : unsigned char {
  Label,          // static text
  Entry,          // single-line entry field
  Button,         // push button: ends a modal dialog with its id
  DefaultButton,  // push button that Enter presses
  CheckBox,       // automatic check box
  Radio,          // automatic radio button of the group given by `group`
  GroupBox,       // a frame with a heading
};

// Positions and sizes in dialog units (a quarter of the average character
// width across, an eighth of the character height upwards), the origin at
// the lower left corner of the dialog.
struct DialogItem {
  ItemKind kind;
  int id;
  const char *text;  // code page 850
  int x, y, cx, cy;
  int group = 0;  // radio buttons with the same group exclude each other
};

struct DialogTemplate {
  int id;
  const char *title;
  int x, y, cx, cy;  // frame, dialog units, origin at the lower left of the screen
  std::span<const DialogItem> items;
};

// The result of Dialog::run when the dialog was closed or left by Esc: no
// button of any template has id 0, so it never reads as OK.
constexpr int kDialogDismissed = 0;

// A dialog loaded from its template; the destructor destroys it.
class Dialog {
 public:
  virtual ~Dialog() = default;
  virtual void setText(int item, std::string_view text) = 0;
  // Writes a signed integer as "%d".
  virtual void setShort(int item, int value) = 0;
  // The item's text cut to at most `limit` characters (a query buffer of
  // limit + 1 bytes).
  virtual std::string text(int item, std::size_t limit) = 0;
  // The item's text as a signed 16-bit integer; false, with the value left
  // unchanged, when it is not one (see parseShort).
  virtual bool queryShort(int item, short &value) = 0;
  virtual void setChecked(int item, bool checked) = 0;
  virtual bool checked(int item) = 0;
  // Runs the dialog modally; the id of the button that ended it, or
  // kDialogDismissed.
  virtual int run() = 0;
};

// Loads a dialog; owner null means no owner.
std::unique_ptr<Dialog> loadDialog(const DialogTemplate &dialog, WindowHost *owner);

// The rule of the 16-bit queries: optional blanks, an optional sign, one or
// more digits, optional blanks, and a value within -32768..32767.
bool parseShort(std::string_view text, short &value);

const DialogItem *findDialogItem(const DialogTemplate &dialog, int id);

}  // namespace platform
