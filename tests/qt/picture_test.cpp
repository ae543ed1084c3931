// Pictures replayed under Qt (offscreen): pixels of lines, patterns and
// upright texts, the SVG metafile and its name, the clipboard, the dynamic
// picture and overlay texts of a window.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSvgRenderer>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "platform/patterns.h"
#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "platform/qt/picture_output.h"
#include "platform/services.h"

using platform::Color;
using platform::Picture;
using platform::Point;

namespace {

// Recorded pictures are turned into images and checked pixel by pixel in plot coordinates, whose y
// counts from the bottom. The drawing tests call renderPicture directly on a bitmap of this size,
// while the window tests create a frame around SymbolWindow and read its recorded picture or the
// image it shows. Each test runs in a temporary working folder of its own, so the numbering of
// saved metafiles starts from a known state.
constexpr int kW = 200, kH = 100;

// The pixel at plot point (x, y): y from the bottom row.
QRgb at(const QImage &image, int x, int y) { return image.pixel(x, image.height() - 1 - y); }

void saveArtifact(const QImage &image, const char *name) {
  if (const char *dir = std::getenv("TORVU_ARTIFACTS")) {
    image.save(QString::fromUtf8(dir) + QLatin1Char('/') + QLatin1String(name));
  }
}

// The moving symbol is set once at creation, whereas the red line is recorded anew on each redraw.
// The counter lets a test tell a fresh recording from a mere repaint.
class SymbolWindow final : public platform::WindowLogic {
 public:
  int recordings = 0;
  void onCreate() override {
    host().requestRedraw();
    Picture symbol;
    symbol.setColor(Color::Green);
    symbol.move({50, 50});
    symbol.fullArc(5);
    host().setDynamic(symbol);
  }
  void onRedraw(platform::Canvas &picture) override {
    ++recordings;
    picture.setColor(Color::Red);
    picture.move({10, 10});
    picture.line({150, 10});
  }
};

}  // namespace

class PictureTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls init before and cleanup after each test function. The process id in the folder
  // name keeps test programs running at the same time apart.
  void init() {
    dir_ = std::filesystem::temp_directory_path() / ("torvu-qt-picture-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void cleanup() {
    // The working folder is left before it is removed, since some systems refuse to delete a
    // current directory.
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }

  void aRedLineLiesOnItsRowsFromTheBottom() {
    Picture p;
    p.setColor(Color::Red);
    p.move({10, 20});
    p.line({100, 20});
    p.setColor(Color::Blue);
    p.move({5, 0});
    p.line({5, 99});
    const QImage image = platform::qt::renderPicture(p, kW, kH);
    saveArtifact(image, "picture-lines.png");
    // Both end points and the middle must be red and the rows on either side white, so the line
    // includes its last point and is one pixel thick. Plot row 20 is image row 100 - 1 - 20 = 79.
    QCOMPARE(at(image, 10, 20), qRgb(255, 0, 0));
    QCOMPARE(at(image, 55, 20), qRgb(255, 0, 0));
    QCOMPARE(at(image, 100, 20), qRgb(255, 0, 0));
    QCOMPARE(at(image, 55, 21), qRgb(255, 255, 255));
    QCOMPARE(at(image, 55, 19), qRgb(255, 255, 255));
    QCOMPARE(at(image, 5, 0), qRgb(0, 0, 255));  // the bottom row
    QCOMPARE(at(image, 5, 99), qRgb(0, 0, 255));
  }

  void aHatchedAreaIsDrawnInTheCurrentColourOverAGreenOne() {
    Picture p;
    const Point square[] = {{10, 10}, {10, 73}, {73, 73}, {73, 10}};
    p.setColor(Color::Green);
    p.setPattern(platform::Pattern::Solid);
    p.beginArea(false);
    // The start is also the last corner of the polyline, which closes the outline.
    p.move({73, 10});
    p.polyline(square);
    p.endArea();
    // The same square again: where the pattern has no bit set, the green below must show through.
    p.setColor(Color::Red);
    p.setPattern(platform::Pattern::Diag1);
    p.beginArea(false);
    p.move({73, 10});
    p.polyline(square);
    p.endArea();
    const QImage image = platform::qt::renderPicture(p, kW, kH);
    saveArtifact(image, "picture-hatched.png");
    int red = 0, green = 0;
    // The sampled block, 20 to 59 each way, keeps clear of the outline at 10 and 73.
    for (int y = 20; y < 60; ++y) {
      for (int x = 20; x < 60; ++x) {
        const int row = image.height() - 1 - y;  // the bitmap's rows are screen rows
        // The pattern is anchored to the image's top left corner, not to the area. For x = 20, y =
        // 20 the image row is 79, so pattern row 79 % 8 = 7 and bit 7 - 4 = 3 decide the colour.
        const bool set = (platform::kPatternBits[static_cast<int>(platform::Pattern::Diag1)][row % 8] >>
                          (7 - x % 8)) & 1;
        const QRgb pixel = at(image, x, y);
        QCOMPARE(pixel, set ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
        (set ? red : green)++;
      }
    }
    // The block holds 5 x 5 whole pattern cells, so the count does not depend on where the pattern
    // starts: 8 set bits per cell give 200 red pixels.
    QCOMPARE(red, 40 * 40 / 8);
    QCOMPARE(at(image, 100, 50), qRgb(255, 255, 255));  // outside both
  }

  void textStaysUprightAfterTheFlipAndAnAngleTurnsItDownwards() {
    Picture p;
    p.setColor(Color::Black);
    p.setCharBox(12, 20);
    p.setFont(platform::Font::Mono);
    // The count 69 is larger than the string; the width check below holds only if drawing stops
    // after its four characters.
    p.text({20, 30}, 69, "TTTT");
    const QImage image = platform::qt::renderPicture(p, kW, kH);
    saveArtifact(image, "picture-text.png");
    // Ink above the baseline: the crossbars of the T are the widest rows and
    // lie at the top of the ink.
    int top = -1, bottom = -1, widest = 0, widestY = -1;
    // Rows are scanned upwards, so the first one with ink is the bottom and the last one found is
    // the top.
    for (int y = 0; y < kH; ++y) {
      int ink = 0;
      for (int x = 0; x < kW; ++x) ink += qRed(at(image, x, y)) < 128;
      if (ink == 0) continue;
      if (bottom < 0) bottom = y;
      top = y;
      if (ink > widest) widest = ink, widestY = y;
    }
    // The ink may reach one row below the baseline at 30 and at most the box height of 20 above
    // it.
    QVERIFY(bottom >= 29 && top > bottom + 8 && top <= 30 + 20);
    // Text left mirrored by the flip would have its crossbars near the bottom of the ink and fail
    // here.
    QVERIFY(widestY >= top - 2);
    // Four characters advance by the box width of 12 units.
    int left = kW, right = 0;
    for (int x = 0; x < kW; ++x) {
      for (int y = 0; y < kH; ++y) {
        if (qRed(at(image, x, y)) < 128) left = std::min(left, x), right = std::max(right, x);
      }
    }
    // Three advances of 12 put the last T at least 36 pixels on; the upper limit of 50 leaves room
    // for four boxes and slight overhang.
    QVERIFY(right - left >= 3 * 12 && right - left < 4 * 12 + 2);

    Picture down;
    down.setCharBox(12, 20);
    down.setFont(platform::Font::Mono);
    // The angle is given as a direction vector, here straight down.
    down.setCharAngle(0, -1);
    down.text({100, 90}, 4, "TTTT");
    const QImage turned = platform::qt::renderPicture(down, kW, kH);
    saveArtifact(turned, "picture-text-down.png");
    int lowest = kH, highest = 0;
    for (int y = 0; y < kH; ++y) {
      for (int x = 0; x < kW; ++x) {
        if (qRed(at(turned, x, y)) < 128) lowest = std::min(lowest, y), highest = std::max(highest, y);
      }
    }
    // Three advances below the start at 90 is 54, which the ink has to pass; at the top one row of
    // overhang is allowed.
    QVERIFY(highest <= 91 && lowest < 90 - 3 * 12);  // reads downwards from its point
  }

  void aSaveWritesTheNextFreeMetafileAsSvgOfThePicturesSize() {
    // Number 000 is occupied, so the save has to move on to 001. The temporary stream closes at
    // the end of the statement, which puts the file on disk before the save.
    std::ofstream("mapfl000.met") << "taken";
    platform::WindowHost *host = platform::createWindow(
        {" Map Graphics ", {}, {}, false, nullptr}, std::make_unique<SymbolWindow>());
    auto *frame = platform::qt::FrameWindow::of(host);
    // The picture is filled while the event loop runs, so the save has to wait until it holds
    // something.
    QTRY_VERIFY(!frame->picture().empty());
    host->savePicture("mapfl");
    QVERIFY(std::filesystem::exists("mapfl001.met"));
    QSvgRenderer svg(QStringLiteral("mapfl001.met"));
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 980, 680));
    // 9.8 by 6.8 inches: QtSvg reads physical sizes at 90 dots per inch.
    QCOMPARE(svg.defaultSize(), QSize(881, 611));
    QFile file(QStringLiteral("mapfl001.met"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray head = file.read(600);
    // At 100 units to the inch, 980 units are 9.8 x 25.4 = 248.92 mm and 680 units are 6.8 x 25.4
    // = 172.72 mm.
    QVERIFY2(head.contains("width=\"248.92mm\" height=\"172.72mm\""), head.constData());

    // The clipboard offers the same picture in two forms, as SVG and as an image with one pixel
    // per unit.
    host->copyPicture();
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QVERIFY(data->hasFormat(QStringLiteral("image/svg+xml")));
    QSvgRenderer copied(data->data(QStringLiteral("image/svg+xml")));
    QCOMPARE(copied.viewBox(), QRect(0, 0, 980, 680));
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QCOMPARE(image.size(), QSize(980, 680));
    // A point on the red line, which runs at plot row 10 from x = 10 to 150.
    QCOMPARE(image.pixel(60, 680 - 1 - 10), qRgb(255, 0, 0));
    frame->close();
  }

  void theDynamicPictureMovesAndAnOverlayLeavesTheRecordedPicture() {
    platform::WindowHost *host = platform::createWindow(
        {" Animation window ", {}, {10, 300, 400, 300}, false, nullptr},
        std::make_unique<SymbolWindow>());
    auto *frame = platform::qt::FrameWindow::of(host);
    auto &logic = static_cast<SymbolWindow &>(frame->logic());
    QTRY_COMPARE(logic.recordings, 1);
    QImage image = frame->shownImage();
    QCOMPARE(at(image, 50, 50), qRgb(0, 255, 0));
    // The offset takes the symbol's centre from (50, 50) to (80, 70). The old place must turn
    // white again without another recording.
    host->setDynamicOffset({30, 20});
    image = frame->shownImage();
    saveArtifact(image, "picture-dynamic.png");
    QCOMPARE(at(image, 80, 70), qRgb(0, 255, 0));
    QCOMPARE(at(image, 50, 50), qRgb(255, 255, 255));
    QCOMPARE(logic.recordings, 1);

    // Kept for comparison, because overlay text goes onto the shown image and must not enter the
    // recorded picture.
    const std::string recorded = frame->picture().text();
    host->overlayText({100, 40}, 9, "Hit  3  4");
    // Pending events get a chance to run, so the ink counted next has outlived them.
    QTest::qWait(20);
    image = frame->shownImage();
    saveArtifact(image, "picture-overlay.png");
    int ink = 0;
    for (int x = 100; x < 180; ++x) {
      // Both channels must be dark, so a red or green pixel of the picture would not count as
      // text.
      for (int y = 40; y < 55; ++y) ink += qRed(at(image, x, y)) < 128 && qGreen(at(image, x, y)) < 128;
    }
    QVERIFY(ink > 10);
    QCOMPARE(frame->picture().text(), recorded);
    QCOMPARE(logic.recordings, 1);
    host->repaint();  // a paint removes it
    image = frame->shownImage();
    ink = 0;
    for (int x = 100; x < 180; ++x) {
      for (int y = 40; y < 55; ++y) ink += qRed(at(image, x, y)) < 128 && qGreen(at(image, x, y)) < 128;
    }
    QCOMPARE(ink, 0);
    frame->close();
  }

 private:
  std::filesystem::path dir_, previous_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  PictureTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "picture_test.moc"
