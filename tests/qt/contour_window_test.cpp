// The contour map on Qt (offscreen): a run script whose last pass ends with
// the bed-change computation S opens it by itself on the bed-level change
// ('h'), its picture is saved as "conto000.met" by command 100, and while
// its contour values dialog is open the redraw timer records nothing.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "shell/first_start.h"
#include "shell/setup_thread.h"
#include "store/model.h"
#include "tests/qt/app/screen_support.h"
#include "tests/support/sediment_channel.h"

using platform::qt::FrameWindow;

namespace {

void trigger(FrameWindow *frame, int id) {
  auto *action = frame->menuBar()->findChild<QAction *>(QString::number(id));
  QVERIFY(action != nullptr);
  action->trigger();
}

}  // namespace

class ContourWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(dir_.isValid());
    std::filesystem::current_path(dir_.path().toStdString());
    writeSedimentChannel("F 2  WIS\n");  // flow, sediment set-up, bed change
    SetArraysZero();
    installShellHooks();  // the set-up thread opens the contour map through the shell's table
  }

  void theRunScriptOpensTheContourMapAfterItsLastBedChangeComputation() {
    graph = 'g';
    gFlagContour = 0;
    std::thread setup([] { InitialThread(); });  // the shell runs it on a worker
    FrameWindow *frame = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((frame = screen::findFrame(" Contour map ")) != nullptr, 60000);
    setup.join();
    QCOMPARE(graph, 'h');
    QCOMPARE(gFlagContour.load(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QTRY_VERIFY(!frame->picture().empty());
    QVERIFY(frame->picture().text().find("\"Select variable\"") != std::string::npos);
    screen::saveArtifact(frame->shownImage(), "contour-after-sediment.png");

    QVERIFY(!std::filesystem::exists("conto000.met"));
    trigger(frame, 100);
    QVERIFY(std::filesystem::exists("conto000.met"));
    QVERIFY(std::filesystem::file_size("conto000.met") > 0);
  }

  void theRedrawTimerRecordsNothingWhileTheValuesDialogIsOpen() {
    FrameWindow *frame = screen::findFrame(" Contour map ");
    QVERIFY(frame != nullptr);
    graph = 'z';
    contourNo = 1;
    contourLevels[0] = 1.0;
    trigger(frame, 936);
    QTRY_VERIFY(frame->picture().text().find("\"Bed levels, min=   1.00 m") != std::string::npos);
    const std::string before = frame->picture().text();
    trigger(frame, 9511);  // 2 s
    trigger(frame, 9571);  // start
    bool sameWhileOpen = false;
    QTimer::singleShot(0, [&] {
      // Another level while the dialog is open: a recording would show it.
      contourLevels[0] = 2.0;
      QTimer::singleShot(2600, [&] {
        sameWhileOpen = frame->picture().text() == before;
        if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
      });
    });
    trigger(frame, 7162);  // runs the dialog until the timer above closes it
    QVERIFY(sameWhileOpen);
    // Recorded when the dialog has gone.
    QTRY_VERIFY(frame->picture().text().find("\"Bed levels, min=   2.00 m") != std::string::npos);
    trigger(frame, 9581);
    frame->close();
    QTRY_COMPARE(gFlagContour.load(), 0);
  }

 private:
  QTemporaryDir dir_;
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  ContourWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "contour_window_test.moc"
