// Frames on Qt (offscreen): creation on the GUI thread from a worker, menu
// actions by id, the y flip of clicks, Ctrl and auto-repeat of keys, timers,
// and what closing a window ends.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QtTest>
#include <thread>

#include "platform/qt/application.h"
#include "platform/qt/frame_window.h"
#include "platform/services.h"
#include "tests/platform/test_window.h"

using platform::qt::FrameWindow;

// The tests open frames around a TestWindow, send them Qt events, menu triggers or close calls,
// and read what the logic noted in its fields. Windows opened from the GUI thread exist as soon as
// open() returns; one requested by a worker appears once the event loop runs and is looked up by
// its title. A busy flag handed over at creation is back at 0 after the window has closed, which
// the tests use as the sign that its work has ended.
class WindowsTest : public QObject {
  Q_OBJECT

 private:
  // The frame is looked up from the host that createWindow returns, and the logic's ownership
  // passes along with the unique_ptr. A busy flag belongs to the caller and must outlive the
  // window.
  FrameWindow *open(const char *title, bool main = false, std::atomic<int> *busy = nullptr) {
    platform::WindowHost *host = platform::createWindow(
        {title, example::kMenu, {10, 270, 450, 200}, main, busy}, std::make_unique<TestWindow>());
    return FrameWindow::of(host);
  }
  // The cast is unchecked and holds because every frame in these tests is created with a
  // TestWindow.
  static TestWindow &logicOf(FrameWindow *frame) { return static_cast<TestWindow &>(frame->logic()); }

 private slots:
  void aWindowRequestedFromAWorkerIsCreatedOnTheGuiThread() {
    std::atomic<int> busy{1};
    std::thread worker([&] {
      platform::openWindow({" Contour map ", {}, {}, false, &busy},
                           [] { return std::make_unique<TestWindow>(); });
    });
    // The GUI thread is blocked here, so openWindow must return without waiting for the window;
    // otherwise both threads would hang.
    worker.join();
    FrameWindow *frame = nullptr;
    // The retries run the event loop, in which the requested window is created.
    QTRY_VERIFY((frame = findFrame(" Contour map ")) != nullptr);
    QCOMPARE(logicOf(frame).createdOn, std::this_thread::get_id());
    QCOMPARE(frame->windowTitle(), QStringLiteral(" Contour map "));
    QTRY_COMPARE(frame->picture().text(), std::string("move 0 10\nline 100 10\n"));
    frame->close();
    QCOMPARE(busy.load(), 0);
  }

  void menuActionsCarryTheirIdsAndSendCommands() {
    FrameWindow *frame = open(" Map Graphics ");
    // An action's command id is also its object name, which is how the tests find it.
    auto *right = frame->menuBar()->findChild<QAction *>(QStringLiteral("403"));
    QVERIFY(right);
    QCOMPARE(right->text(), QStringLiteral("&Right"));
    QCOMPARE(right->data().toInt(), 403);
    right->trigger();
    QCOMPARE(logicOf(frame).movex, 0.16);
    // Check mark, disabled submenu and new text through the logic.
    frame->menuBar()->findChild<QAction *>(QStringLiteral("7105"))->trigger();
    QVERIFY(frame->menuBar()->findChild<QAction *>(QStringLiteral("7105"))->isChecked());
    QVERIFY(!frame->menuBar()->findChild<QAction *>(QStringLiteral("940"))->isEnabled());
    QCOMPARE(frame->menuBar()->findChild<QAction *>(QStringLiteral("941"))->text(),
             QStringLiteral("Sand"));
    frame->close();
  }

  void clicksAreInPixelsFromTheBottomAndKeysCarryCtrlAndRepeats() {
    FrameWindow *frame = open(" Map Graphics ");
    QWidget *client = frame->client();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    TestWindow &logic = logicOf(frame);
    QTest::mousePress(client, Qt::LeftButton, Qt::NoModifier, QPoint(15, 20));
    // The release is at another point than the press, so a mix-up of the two positions would show.
    QTest::mouseRelease(client, Qt::LeftButton, Qt::NoModifier, QPoint(17, 30));
    // Qt counts y from the top: in a client 200 pixels high, 20 becomes 200 - 1 - 20 = 179.
    QCOMPARE(logic.down, (platform::Point{15, client->height() - 1 - 20}));
    QCOMPARE(logic.up, (platform::Point{17, client->height() - 1 - 30}));
    QCOMPARE(logic.clickedOn, std::this_thread::get_id());
    QTest::mouseClick(client, Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // The right click at (50, 50) must leave the position of the left press in place.
    QCOMPARE(logic.down, (platform::Point{15, client->height() - 1 - 20}));

    QTest::keyClick(client, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(logic.keys, 1);
    QVERIFY(logic.lastKey.ctrl);
    QCOMPARE(logic.scale, 1.3);
    QTest::keyClick(client, Qt::Key_A);  // not a virtual key
    QCOMPARE(logic.keys, 1);
    // The event is built by hand to set its last argument, the auto-repeat flag, which keyClick
    // does not offer.
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(client, &repeated);
    QKeyEvent released(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(client, &released);
    // Two events were sent but the count rises by one, from 1 to 2: releases are not reported.
    QCOMPARE(logic.keys, 2);
    QVERIFY(logic.lastKey.repeat);
    QVERIFY(!logic.lastKey.ctrl);
    QTest::keyClick(client, Qt::Key_F12);
    QCOMPARE(logic.keys, 3);
    QVERIFY(logic.lastKey.key == platform::Key::F12);
    frame->close();
  }

  void aTimerRestartedAfterAPeriodChangeUsesTheNewPeriod() {
    FrameWindow *frame = open(" Map Graphics ");
    TestWindow &logic = logicOf(frame);
    logic.period = 5000;
    frame->menuBar()->findChild<QAction *>(QStringLiteral("9571"))->trigger();
    logic.period = 30;  // counts from the next Start only
    // Eight periods of 30 ms fit into this wait, so a running timer that had taken up the new
    // period would have ticked.
    QTest::qWait(250);
    QCOMPARE(logic.ticks, 0);
    frame->menuBar()->findChild<QAction *>(QStringLiteral("9571"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(logic.ticks >= 3, 2000);
    frame->menuBar()->findChild<QAction *>(QStringLiteral("9581"))->trigger();
    // Read after the stop; the 150 ms that follow would hold about five more ticks if the timer
    // were still running.
    const int ticks = logic.ticks;
    QTest::qWait(150);
    QCOMPARE(logic.ticks, ticks);
    frame->close();
  }

  void closingAnotherWindowKeepsTheLoopAndClosingTheMainWindowEndsIt() {
    std::atomic<int> busy{1};
    FrameWindow *main = open(" TORVU 1.4 ", true);
    // The QPointer becomes null when the frame is destroyed, so it can be tested after the close
    // without touching a dead object.
    QPointer<FrameWindow> other = open(" Longitudinal ", false, &busy);
    bool loopAliveAfterOther = false;
    QTimer::singleShot(0, [&] { other->close(); });
    // Fires after the other window has closed. Had that close ended the loop, this lambda would
    // not run and the flag would stay false.
    QTimer::singleShot(100, [&] {
      loopAliveAfterOther = true;
      main->close();
    });
    QCOMPARE(QApplication::exec(), 0);  // returns once the main window has closed
    QVERIFY(loopAliveAfterOther);
    QCOMPARE(busy.load(), 0);
    // Closing does not have to destroy the frame at once, so the check keeps running events until
    // it has gone.
    QTRY_VERIFY(other.isNull());
  }

 private:
  // Returns null while no frame has the title, which lets a caller poll until the window appears.
  // Top-level widgets of other types are skipped by the cast.
  static FrameWindow *findFrame(const char *title) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
      auto *frame = dynamic_cast<FrameWindow *>(w);
      if (frame && frame->windowTitle() == QLatin1String(title)) return frame;
    }
    return nullptr;
  }
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  WindowsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "windows_test.moc"
