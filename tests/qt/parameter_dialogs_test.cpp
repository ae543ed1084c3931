// The real parameter and grid-editor dialogs on Qt (offscreen): every item
// of each template is there with its label or the initial text its routine
// gives it, and Esc leaves every parameter unchanged.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "grideditor/editor_dialogs.h"
#include "platform/fakes/fake_platform.h"
#include "platform/qt/application.h"
#include "resources/editor_dialogs.h"
#include "resources/main_parameters_dialog.h"
#include "resources/sediment_dialogs.h"
#include "resources/waterflow_dialog.h"
#include "shell/sediment_dialogs.h"
#include "shell/start_dialogs.h"
#include "shell/waterflow_dialog.h"
#include "store/model.h"
#include "tests/support/dialog_parameters.h"

namespace {

// Every dialog in the table is opened twice: once against FakePlatform, which records the texts
// and ticks its routine sets, and once as a real Qt dialog that is compared with that record. An
// open call blocks until the dialog closes, so the inspection is queued on a zero-delay timer
// beforehand and runs inside the modal loop. It collects mismatches in a list that the test checks
// after the call has returned. Snapshots of the parameters around the real run show what the
// dialog wrote to the store.
struct Case {
  const platform::DialogTemplate *layout;
  void (*open)();
};

// The lambdas capture nothing, so they convert to plain function pointers; a routine's extra
// arguments, such as the node 4, 5, have to be fixed inside them.
const Case kCases[] = {
    {&resources::kMainParametersDialog, [] { editMain(nullptr); }},
    {&resources::kChannelDialog, [] { channel_set(nullptr); }},
    {&resources::kWaterflowDialog, [] { editWaterflow(nullptr); }},
    {&resources::kSedimentDataDialog, [] { editSedimData(nullptr); }},
    {&resources::kSedimentParamDialog, [] { editSedimParam(nullptr); }},
    {&resources::kAttractionDialog, [] { attractset(nullptr, 4, 5, kPointInI); }},
    {&resources::kNodeDialog, [] { coor_set(nullptr); }},
};

// What the routine shows, from a run against the fakes (dismissed there).
platform::ShownDialog shownByRoutine(const Case &c) {
  // The fake lives for this call alone, so the next opening gets the real dialog. The record is
  // returned by value and outlives it; at(0) relies on the routine having shown a dialog.
  platform::FakePlatform fake;
  c.open();
  return fake.dialogs.shown().at(0);
}

QString widgetText(QWidget *w) {
  if (auto *edit = qobject_cast<QLineEdit *>(w)) return edit->text();
  if (auto *label = qobject_cast<QLabel *>(w)) return label->text();
  if (auto *box = qobject_cast<QGroupBox *>(w)) return box->title();
  // The ampersand marks a mnemonic and is not part of the visible label, so a recorded button text
  // has to come without it to match.
  if (auto *button = qobject_cast<QAbstractButton *>(w)) return button->text().remove(QLatin1Char('&'));
  return QStringLiteral("<unknown widget>");
}

// Compares every item of the modal dialog with the template and the texts
// and ticks the routine set, saves a picture when TORVU_ARTIFACTS names a
// folder, then presses Esc.
void inspectThenEscape(const Case &c, const platform::ShownDialog &expected, QStringList &faults) {
  // The lambda holds references to the caller's objects, which stay valid because the caller is
  // still inside the blocking open call when the timer fires.
  QTimer::singleShot(0, [&c, &expected, &faults] {
    QWidget *d = nullptr;
    QTRY_VERIFY((d = QApplication::activeModalWidget()) != nullptr);
    if (d->windowTitle() != QString::fromLatin1(c.layout->title)) faults << "title " + d->windowTitle();
    for (const platform::DialogItem &item : c.layout->items) {
      const QString id = QString::number(item.id);
      // Each widget carries its template id as object name, so item 5052 is found as "5052".
      QWidget *w = d->findChild<QWidget *>(id);
      // A hidden widget counts as missing too. The loop goes on, so that one run reports every
      // faulty item of the dialog.
      if (w == nullptr || !w->isVisible()) {
        faults << id + " missing";
        continue;
      }
      const QString text = QString::fromLatin1(expected.texts.at(item.id).c_str());
      if (widgetText(w) != text) faults << id + " shows '" + widgetText(w) + "', not '" + text + "'";
      if (auto *button = qobject_cast<QAbstractButton *>(w); button && button->isCheckable()) {
        // An id without an entry in the record counts as not ticked.
        const auto on = expected.checked.find(item.id);
        const bool ticked = on != expected.checked.end() && on->second;
        if (button->isChecked() != ticked) faults << id + " ticked wrongly";
      }
    }
    if (const QString folder = qEnvironmentVariable("TORVU_ARTIFACTS"); !folder.isEmpty()) {
      QDir().mkpath(folder);
      d->grab().save(folder + "/dialog" + QString::number(c.layout->id) + ".png");
    }
    // Esc comes last, because it ends the modal loop and lets the open call return.
    QTest::keyClick(d, Qt::Key_Escape);
  });
}

}  // namespace

class ParameterDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void everyItemIsShownAndEscapeChangesNothing() {
    for (const Case &c : kCases) {
      fillDialogParameters();
      FlagTFS = 4;  // a free-surface mode without a button
      const platform::ShownDialog expected = shownByRoutine(c);
      // Taken after the run against the fake, so that a difference can only come from the real
      // dialog.
      const ParameterBytes before = dialogParameters();
      QStringList faults;
      inspectThenEscape(c, expected, faults);
      c.open();
      QVERIFY2(faults.isEmpty(), qPrintable(QString::number(c.layout->id) + ": " + faults.join("; ")));
      const std::vector<std::string> changed = changedParameters(before, dialogParameters());
      QString names;
      for (const std::string &name : changed) names += QString::fromStdString(name) + " ";
      QVERIFY2(changed.empty(), qPrintable(QString::number(c.layout->id) + " changed " + names));
      // Checked separately because changedParameters does not report this flag: the next test
      // expects it at 1 and yet not among the changed names.
      QCOMPARE(FlagFlowParamChange, 0);
    }
  }

  void typedEntriesAndClicksReachTheStore() {
    fillDialogParameters();
    QTimer::singleShot(0, [] {
      QWidget *d = nullptr;
      QTRY_VERIFY((d = QApplication::activeModalWidget()) != nullptr);
      auto *timeStep = d->findChild<QLineEdit *>(QStringLiteral("5052"));
      // With the initial text selected, the typed digits replace it instead of being inserted into
      // it.
      timeStep->selectAll();
      QTest::keyClicks(timeStep, "0.015");
      QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("5070")), Qt::LeftButton);
      QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("5050")), Qt::LeftButton);
      // Item 1 accepts the dialog and closes it, so it is clicked after the entries are made.
      QTest::mouseClick(d->findChild<QAbstractButton *>(QStringLiteral("1")), Qt::LeftButton);
    });
    // Still the state before the clicks: the timer cannot fire until the dialog runs an event
    // loop.
    const ParameterBytes before = dialogParameters();
    editWaterflow(nullptr);
    QCOMPARE(TimeStep, 0.015);
    QCOMPARE(FlagTFS, 1);
    QCOMPARE(lcray, 'N');
    QCOMPARE(FlagFlowParamChange, 1);
    const std::vector<std::string> changed = changedParameters(before, dialogParameters());
    // Comparing the whole list also proves that no other parameter in the snapshot was touched.
    QCOMPARE(changed, (std::vector<std::string>{"FlagTFS", "TimeStep", "lcray"}));
  }
};

int main(int argc, char **argv) {
  platform::qt::Application app(argc, argv);
  ParameterDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "parameter_dialogs_test.moc"
