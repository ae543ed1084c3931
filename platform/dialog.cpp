/*
 * Parses the 16-bit numbers typed into dialogs and looks up template items by id.
 */
#include "platform/dialog.h"

namespace platform {

bool parseShort(std::string_view text, short &value) {
  std::size_t at = 0;
  const auto blanks = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  };
  blanks();
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  const std::size_t digits = at;
  long v = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    v = v * 10 + (text[at++] - '0');
    // Stopping here keeps long digit strings from overflowing, yet lets 32768 through for the
    // sign: "-32768" becomes -32768, while "32768" is refused by the later check against 32767.
    if (v > 32768) return false;
  }
  if (at == digits) return false;
  blanks();
  if (at != text.size()) return false;
  if (negative) v = -v;
  if (v > 32767) return false;
  value = static_cast<short>(v);
  return true;
}

const DialogItem *findDialogItem(const DialogTemplate &dialog, int id) {
  for (const DialogItem &item : dialog.items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

}  // namespace platform
