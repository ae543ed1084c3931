/*
 * Replays a recorded picture through a PainterCanvas onto either a raster image or an SVG
 * document. The file and clipboard functions both build on pictureSvg(), so they produce the same
 * SVG.
 */
#include "platform/qt/picture_output.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include "platform/metafile.h"
#include "platform/qt/painter_canvas.h"

namespace platform::qt {

QImage renderPicture(const Picture &picture, int width, int height, const Picture *dynamic,
                     Point offset) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PainterCanvas canvas(painter, height);
  picture.replay(canvas);
  // Replayed last, so the dynamic picture lies over the static one.
  if (dynamic) dynamic->replay(canvas, offset);
  return image;
}

namespace {

void paintSvg(const Picture &picture, QIODevice &device) {
  QSvgGenerator svg;
  svg.setOutputDevice(&device);
  svg.setSize(QSize(kMetafileWidth, kMetafileHeight));
  svg.setViewBox(QRect(0, 0, kMetafileWidth, kMetafileHeight));
  svg.setResolution(100);
  // Declared after the generator so that it is destroyed first; ending the painter completes the
  // document while the generator and its device still exist.
  QPainter painter(&svg);
  // An SVG has no background of its own, so white is painted first.
  painter.fillRect(QRect(0, 0, kMetafileWidth, kMetafileHeight), Qt::white);
  PainterCanvas canvas(painter, kMetafileHeight);
  picture.replay(canvas);
}

}  // namespace

QByteArray pictureSvg(const Picture &picture) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  paintSvg(picture, buffer);
  return bytes;
}

bool writePictureSvg(const Picture &picture, const std::string &file) {
  QFile out(QString::fromStdString(file));
  if (!out.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = pictureSvg(picture);
  // A short write also counts as failure. Opening has already emptied an existing file by then.
  return out.write(bytes) == bytes.size();
}

void copyPictureToClipboard(const Picture &picture) {
  auto *data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), pictureSvg(picture));
  data->setImageData(renderPicture(picture, kMetafileWidth, kMetafileHeight));
  // The clipboard takes ownership of the data object.
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace platform::qt
