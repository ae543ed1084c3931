// Modal message boxes.
#pragma once

#include <string_view>

namespace platform {

class WindowHost;

enum class MessageButtons : unsigned char { Ok, Cancel, OkCancel };
enum class MessageIcon : unsigned char { None, Error };

// The button that ended a message box.
constexpr int kMessageOk = 1;
constexpr int kMessageCancel = 2;

// Shows the box (text with line breaks, code page 850) and waits for it;
// owner null means no owner. Returns kMessageOk or kMessageCancel (Esc and
// closing count as Cancel when the box has one, else as OK).
int messageBox(WindowHost *owner, std::string_view text, std::string_view title,
               MessageButtons buttons, MessageIcon icon);

}  // namespace platform
