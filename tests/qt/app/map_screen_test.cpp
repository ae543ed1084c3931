// The plan-view map on the screen of a virtual X server: the example
// channel set up, the map opened from the main window's Graphics menu, its
// velocity arrows painted (a screenshot goes to the artefacts), and the busy
// flag set by the command and cleared when the window closes.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtTest>
#include <filesystem>

#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "resources/main_menu.h"
#include "shell/main_window.h"
#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;

namespace {

// Pixels that are mostly green (the arrows).
int greenPixels(const QImage &image) {
  return pixelsWhere(image, [](QRgb c) { return qGreen(c) > 200 && qRed(c) < 80 && qBlue(c) < 80; });
}

}  // namespace

class MapScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    const std::filesystem::path example = TORVU_EXAMPLES "/channel";
    for (const char *file : {"control", "koordina"})
      std::filesystem::copy_file(example / file, std::filesystem::path(dir_.path().toStdString()) / file);
    std::filesystem::current_path(dir_.path().toStdString());
    SetArraysZero();
    QCOMPARE(InitialSetup(), 0);
    QCOMPARE(gFlagInit.load(), 1);
  }

  void theGraphicsMenuOpensTheMapWithTheVelocityArrowsOfTheChannel() {
    graph = 'V';
    hwndMain = platform::createWindow(
        {" TORVU 1.4 ", resources::kMainMenu, {10, 270, 450, 60}, false},
        std::make_unique<MainWindow>());
    FrameWindow *main = FrameWindow::of(hwndMain);
    QVERIFY(main != nullptr);
    QAction *map = main->menuBar()->findChild<QAction *>(QStringLiteral("106"));
    QVERIFY(map != nullptr);
    QCOMPARE(map->text(), QStringLiteral("&Map"));
    QVERIFY(map->isEnabled());
    map->trigger();
    QCOMPARE(gFlagMap.load(), 1);
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = findFrame(" Map Graphics ")) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QTRY_VERIFY(!frame->picture().empty());
    QTRY_VERIFY(frame->client()->height() >= 680);
    const QImage image = frame->shownImage();
    saveArtifact(image, "map-channel-arrows.png");
    QVERIFY(greenPixels(image) > 200);
    frame->close();
    QTRY_COMPARE(gFlagMap.load(), 0);
    main->close();
    hwndMain = nullptr;
  }

 private:
  QTemporaryDir dir_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  MapScreenTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "map_screen_test.moc"
