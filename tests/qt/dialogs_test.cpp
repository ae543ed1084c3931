// Dialogs, message boxes and the results monitor on Qt (offscreen).
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <thread>
#include <vector>

#include "platform/qt/application.h"
#include "platform/qt/qt_dialogs.h"
#include "platform/services.h"
#include "store/model.h"
#include "resources/monitor_dialog.h"
#include "tests/platform/example_resources.h"

namespace {

// Runs the user's part once the modal dialog or box is up.
void whenModal(std::function<void(QWidget *)> act) {
  // The zero timer only queues the work: it fires in the event loop that the following blocking
  // call, run() or messageBox(), starts. So call this before that call, never after it. The lambda
  // holds its own copy of act because this function has returned by then.
  QTimer::singleShot(0, [act] {
    QWidget *modal = nullptr;
    // Keeps processing events until the modal widget is active. On a timeout the macro returns
    // from the lambda, so act never receives null.
    QTRY_VERIFY((modal = QApplication::activeModalWidget()) != nullptr);
    act(modal);
  });
}

template <class T>
T *item(QWidget *dialog, int id) {
  // The dialogs' widgets carry their resource id in decimal as object name. The result is null
  // when the id is missing or its widget is not a T, and most callers use it unchecked.
  return dialog->findChild<T *>(QString::number(id));
}

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void aModalDialogReturnsItsButtonIdAndCutTexts() {
    auto dialog = platform::loadDialog(example::kValues, nullptr);
    // A negative number, so that the sign has to survive the way into the edit field; it is read
    // back there as "-12".
    dialog->setShort(7161, -12);
    dialog->setText(7151, "0.5");
    dialog->setChecked(5021, true);
    bool radiosOpenedEmpty = false;
    QString shownLines, label;
    // Captures by reference are sound here: the locals outlive run(), and the lambda runs inside
    // it.
    whenModal([&](QWidget *d) {
      shownLines = item<QLineEdit>(d, 7161)->text();
      label = item<QLabel>(d, 7180)->text();
      radiosOpenedEmpty = !item<QRadioButton>(d, 5068)->isChecked() &&
                          !item<QRadioButton>(d, 5066)->isChecked();
      QLineEdit *min = item<QLineEdit>(d, 7151);
      // The field opens with "0.5"; without clearing it the typed digits would be added to that
      // text.
      min->clear();
      QTest::keyClicks(min, "123.456789012");
      // Two radio buttons in turn: the second click has to take the mark from the first, so only
      // 5068 is checked afterwards.
      QTest::mouseClick(item<QRadioButton>(d, 5066), Qt::LeftButton);
      QTest::mouseClick(item<QRadioButton>(d, 5068), Qt::LeftButton);
      QTest::mouseClick(item<QCheckBox>(d, 5021), Qt::LeftButton);
      // Text that reads as a number in floating-point notation but that queryShort() must refuse.
      item<QLineEdit>(d, 7161)->setText("1e3");
      // Pressing the button ends the modal loop, and its id becomes the result of run(). It has to
      // come last, after all fields are filled in.
      QTest::mouseClick(item<QPushButton>(d, 3779), Qt::LeftButton);
    });
    QCOMPARE(dialog->run(), 3779);
    QCOMPARE(shownLines, QStringLiteral("-12"));
    QCOMPARE(label, QStringLiteral("No. lines"));
    QVERIFY(radiosOpenedEmpty);
    // The second argument limits the characters returned: of the 13 typed, 7 give "123.456" and 10
    // give "123.456789", cut and not rounded.
    QCOMPARE(dialog->text(7151, 7), std::string("123.456"));
    QCOMPARE(dialog->text(7151, 10), std::string("123.456789"));
    QVERIFY(dialog->checked(5068));
    QVERIFY(!dialog->checked(5066));
    QVERIFY(!dialog->checked(5021));
    short lines = 4;
    QVERIFY(!dialog->queryShort(7161, lines));  // not a number: unchanged
    QCOMPARE(lines, short{4});
  }

  void escapeAndClosingAreNotOk() {
    auto dialog = platform::loadDialog(example::kValues, nullptr);
    // One dialog object is run three times here, so each run must leave it fit for the next. Each
    // needs its own whenModal(), as a queued action serves one run only.
    whenModal([](QWidget *d) { QTest::keyClick(d, Qt::Key_Escape); });
    QCOMPARE(dialog->run(), platform::kDialogDismissed);
    whenModal([](QWidget *d) { d->close(); });
    QCOMPARE(dialog->run(), platform::kDialogDismissed);
    whenModal([](QWidget *d) { QTest::keyClick(d, Qt::Key_Return); });  // the default button
    QCOMPARE(dialog->run(), 3779);
  }

  void messageBoxesShowTextTitleButtonsAndIcon() {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenModal([&](QWidget *w) {
      auto *box = qobject_cast<QMessageBox *>(w);
      QVERIFY(box);
      text = box->text();
      title = box->windowTitle();
      icon = box->icon();
      // The click closes the box, so text, title and icon are read before it.
      box->button(QMessageBox::Cancel)->click();
    });
    QCOMPARE(platform::messageBox(nullptr, "The model is\nblocked", "Information message",
                                  platform::MessageButtons::OkCancel, platform::MessageIcon::Error),
             platform::kMessageCancel);
    QCOMPARE(text, QStringLiteral("The model is\nblocked"));
    QCOMPARE(title, QStringLiteral("Information message"));
    QCOMPARE(icon, QMessageBox::Critical);
    // With Ok as the only button, Escape counts as pressing it, hence kMessageOk and not a cancel
    // result.
    whenModal([](QWidget *w) { QTest::keyClick(w, Qt::Key_Escape); });
    QCOMPARE(platform::messageBox(nullptr, "Porosity file is made successfully",
                                  "Information message", platform::MessageButtons::Ok,
                                  platform::MessageIcon::None),
             platform::kMessageOk);
  }

  void eightThreadsUpdatingTheMonitorLeaveTheLastTexts() {
    // The check below needs a process in which no monitor has been opened yet.
    QVERIFY(hwndMess == nullptr);
    show();  // before the monitor exists: nothing happens
    platform::openMonitor(resources::kMonitorDialog);
    QDialog *monitor = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (w->windowTitle() == QStringLiteral(" Results monitor ")) monitor = qobject_cast<QDialog *>(w);
    }
    QVERIFY(monitor);
    QCOMPARE(item<QLabel>(monitor, 5101)->text(), QStringLiteral(" 0.00e+00"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
      // t is captured by value, since the loop changes it while the threads start.
      threads.emplace_back([t] {
        char text[32];
        for (int n = 0; n < 1000; ++n) {
          std::snprintf(text, sizeof text, "thread %d text %d", t, n);
          // Each label has exactly one writer: threads 0 to 5 take 5101 to 5106, thread 6 takes
          // 212 and thread 7 takes 214. That makes the final text certain, for example "thread 3
          // text 999" in 5104.
          if (t < 6) {
            MonitorSetItemText(hwndMess, 5101 + t, text);
          } else {
            MonitorSetItemText(hwndMess, t == 6 ? 212 : 214, text);
          }
        }
      });
    }
    // Joining blocks the GUI thread, so an update that waited for this thread would hang here.
    for (std::thread &t : threads) t.join();
    for (int t = 0; t < 6; ++t) {
      // QTRY_COMPARE processes events while it waits, which lets texts still queued for the GUI
      // thread reach their labels.
      QTRY_COMPARE(item<QLabel>(monitor, 5101 + t)->text(), QStringLiteral("thread %1 text 999").arg(t));
    }
    QTRY_COMPARE(item<QLabel>(monitor, 212)->text(), QStringLiteral("thread 6 text 999"));
    QTRY_COMPARE(item<QLabel>(monitor, 214)->text(), QStringLiteral("thread 7 text 999"));
    // show() reaches it through the store's hooks.
    setStatus(mc_program, " Water flow calculation ");
    // Appears in 5104 as "2.50e-01 ", replacing the text thread 3 left there.
    MaxResidual[4] = 0.25;
    show();
    QTRY_COMPARE(item<QLabel>(monitor, 212)->text(), QStringLiteral(" Water flow calculation "));
    QTRY_COMPARE(item<QLabel>(monitor, 5104)->text(), QStringLiteral("2.50e-01 "));
  }
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  DialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "dialogs_test.moc"
