// Texts between the program (code page 850, tilde mnemonics) and Qt.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform::qt {

QString fromCp850(std::string_view text);
std::string toCp850(const QString &text);
// A menu or button text: '~' marks the mnemonic ('&' for Qt), a literal '&'
// is doubled.
QString mnemonicText(std::string_view text);

}  // namespace platform::qt
