/*
 * Text crosses between code page 850 and QString through UTF-8 in both directions.
 */
#include "platform/qt/qt_text.h"

#include "platform/text_codec.h"

namespace platform::qt {

QString fromCp850(std::string_view text) { return QString::fromStdString(cp850ToUtf8(text)); }

std::string toCp850(const QString &text) { return utf8ToCp850(text.toStdString()); }

// Markers are rewritten byte by byte before decoding: "~Cut & Paste" becomes "&Cut && Paste".
QString mnemonicText(std::string_view text) {
  std::string marked;
  for (char c : text) {
    if (c == '~') {
      marked += '&';
    } else if (c == '&') {
      marked += "&&";
    } else {
      marked += c;
    }
  }
  return fromCp850(marked);
}

}  // namespace platform::qt
