/*
 * Searches a menu table depth first, so the first match in table order wins among duplicate ids.
 */
#include "platform/menu.h"

namespace platform {

const MenuEntry *findMenuEntry(MenuTable table, int id) {
  for (const MenuEntry &entry : table) {
    // Separators never match, whatever their id.
    if (entry.text != nullptr && entry.id == id) return &entry;
    if (const MenuEntry *found = findMenuEntry(entry.submenu, id)) return found;
  }
  return nullptr;
}

}  // namespace platform
