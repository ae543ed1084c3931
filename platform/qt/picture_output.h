// A picture replayed to an image, an SVG file and the clipboard.
#pragma once

#include <QByteArray>
#include <QImage>
#include <string>

#include "platform/picture.h"

namespace platform::qt {

// The picture on a white image of that size, then the dynamic picture moved
// by its offset (when given).
QImage renderPicture(const Picture &picture, int width, int height,
                     const Picture *dynamic = nullptr, Point offset = {});

// SVG of 980 by 680 units at 100 units per inch.
QByteArray pictureSvg(const Picture &picture);
bool writePictureSvg(const Picture &picture, const std::string &file);

// The clipboard gets the SVG (image/svg+xml) and the rendered image; write only.
void copyPictureToClipboard(const Picture &picture);

}  // namespace platform::qt
