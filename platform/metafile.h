// Picture files ("metafiles"): the first free name of a window's prefix.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The first of prefix000.met .. prefix998.met that does not open for
// reading; empty when all 999 are taken.
std::string nextMetafileName(const std::string &prefix);

// Size of a saved picture in plot units (0.01 inch): 980 by 680.
constexpr int kMetafileWidth = 980, kMetafileHeight = 680;

// Saves through write(name) under the next free name of the prefix; a file
// that cannot be written is reported in mc_message ("cannot open file '%s' ").
// Returns the name written, empty when nothing was saved.
std::string saveMetafile(const std::string &prefix,
                         const std::function<bool(const std::string &)> &write);

}  // namespace platform
