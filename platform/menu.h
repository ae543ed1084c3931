// Menus: the tables in resources/ that describe them, and the live menu of a
// window that its logic changes.
#pragma once

#include <span>
#include <string_view>

namespace platform {

// One menu entry. A tilde in the text marks the mnemonic letter. An entry
// with a submenu is a pull-down (its id names the submenu for enabling and
// text changes); one without is a command sent to the window's onCommand.
// A null text is a separator.
struct MenuEntry {
  int id;
  const char *text;
  std::span<const MenuEntry> submenu = {};
};

// A menu as a table: the entries of the menu bar.
using MenuTable = std::span<const MenuEntry>;

// The live menu of a window. Ids are searched through every submenu; an id
// that the menu does not hold is ignored.
class Menu {
 public:
  virtual ~Menu() = default;
  // New text (code page 850, tilde for the mnemonic) of an item or submenu.
  virtual void setItemText(int id, std::string_view text) = 0;
  // A disabled submenu cannot be opened; a disabled item sends no command.
  virtual void enableItem(int id, bool enabled) = 0;
  // The check mark beside an item.
  virtual void checkItem(int id, bool checked) = 0;
};

// The entry with that id in the table or its submenus; null when none.
const MenuEntry *findMenuEntry(MenuTable table, int id);

}  // namespace platform
