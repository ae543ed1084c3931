// The grid editor on Qt under X: it opens from the main menu on a set-up
// channel, shows the grid (a screenshot is kept), takes a drag of a node
// with the mouse, and clears its flag when it closes.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QtTest>

#include "grideditor/grid_editor.h"
#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "resources/main_menu.h"
#include "shell/busy_flags.h"
#include "shell/main_window.h"
#include "store/model.h"
#include "tests/qt/app/screen_support.h"

using platform::qt::FrameWindow;

class EditorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    clearFlags();
    QCOMPARE(screen::setUpExampleChannel(dir_), 0);
    yscale = 5.0;  // the 100 m by 10 m channel, its cells 20 by 20 units
    movex = 0.1;
    movey = 0.3;
    hwndMain = platform::createWindow({" TORVU 1.4 ", resources::kMainMenu, {10, 270, 450, 60}, true},
                                      std::make_unique<MainWindow>());
  }
  void cleanupTestCase() {
    hwndMain = nullptr;
    FreeArrays();
  }

  void theEditorShowsTheChannelGridAndMovesANodeByADrag() {
    auto *item = FrameWindow::of(hwndMain)->menuBar()->findChild<QAction *>(QStringLiteral("5410"));
    QVERIFY(item != nullptr);
    QVERIFY(item->isEnabled());
    item->trigger();  // "~GridEditor"
    QCOMPARE(gFlagEdit.load(), 1);
    FrameWindow *frame = nullptr;
    QTRY_VERIFY((frame = screen::findFrame(" Input Editor ")) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    const QImage image = frame->shownImage();
    screen::saveArtifact(image, "editor-channel-grid.png");
    // 20 x 10 cells of 20 by 20 units from (40, 69): the grid lines are black.
    QVERIFY(screen::pixelsOf(image, Qt::black) > 20 * 200);
    auto &editor = static_cast<ClientWinProcEdit &>(frame->logic());
    const platform::Point node = editor.view.node(6, 4);
    QWidget *client = frame->client();
    const int rows = client->height() - 1;
    // Nodes lie 20 units apart both ways.
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier,
                      QPoint(node.x + 1, rows - (node.y + 1)));
    QCOMPARE(editor.FlagHit, 1);
    QCOMPARE(editor.iHit, 6);
    QCOMPARE(editor.jHit, 4);
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier,
                        QPoint(node.x + 11, rows - (node.y + 1)));
    QCOMPARE(xval[6][4], 25.0 + 10.0 / editor.view.sx);
    QCOMPARE(yval[6][4], 3.0);
    frame->close();
    QCOMPARE(gFlagEdit.load(), 0);
  }

 private:
  QTemporaryDir dir_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  EditorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "editor_test.moc"
