/*
 * Builds Qt dialogs from templates and provides modal dialogs, message boxes, the screen's colour
 * count and a results monitor that other threads can write to. DialogWidgets creates the controls,
 * finds them by item id and converts their texts from and to code page 850; both the modal dialog
 * and the monitor use it. Template positions are in font-dependent units measured from the lower
 * left, so they are scaled and flipped on the way to Qt. Monitor texts wait in a map under a lock
 * until a call queued to the GUI thread puts them into the widgets.
 */
#include "platform/qt/qt_dialogs.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <mutex>

#include "platform/qt/frame_window.h"
#include "platform/qt/qt_text.h"
#include "store/status.h"

namespace platform::qt {

namespace {

// Dialog units of the dialog's font: a quarter of the average character
// width, an eighth of the line height.
struct Units {
  // With an average character width of 8 and a line height of 16, both units are 2 pixels.
  double x, y;
  explicit Units(const QWidget &w)
      : x(w.fontMetrics().averageCharWidth() / 4.0), y(w.fontMetrics().height() / 8.0) {}
};

// Places the frame (origin at the lower left of the screen).
void placeDialog(QDialog &dialog, const DialogTemplate &layout, const Units &u) {
  const int width = static_cast<int>(layout.cx * u.x), height = static_cast<int>(layout.cy * u.y);
  dialog.setFixedSize(width, height);
  const QScreen *screen = QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->geometry().height() : 768;
  // Qt wants the top edge, the template gives the bottom one. On a 768-row screen with y = 100, cy
  // = 50 and 2 pixels per unit, the height is 100 and the top is 768 - 200 - 100 = 468.
  dialog.move(static_cast<int>(layout.x * u.x),
              screenHeight - static_cast<int>(layout.y * u.y) - height);
}

}  // namespace

// The widgets are children of the dialog, which deletes them; items_ only points at them, so the
// dialog must exist for as long as this object is used. If an id occurs twice, the later item
// takes the map entry and the earlier one can no longer be reached by id.
DialogWidgets::DialogWidgets(QDialog &dialog, const DialogTemplate &layout) {
  dialog.setWindowTitle(fromCp850(layout.title ? layout.title : ""));
  const Units u(dialog);
  placeDialog(dialog, layout, u);
  std::map<int, QButtonGroup *> byGroup;
  for (const DialogItem &item : layout.items) {
    const QString text = fromCp850(item.text ? item.text : "");
    const QString marked = mnemonicText(item.text ? item.text : "");
    QWidget *widget = nullptr;
    switch (item.kind) {
      case ItemKind::Label: widget = new QLabel(text, &dialog); break;
      case ItemKind::Entry: widget = new QLineEdit(text, &dialog); break;
      case ItemKind::Button:
      case ItemKind::DefaultButton: {
        auto *button = new QPushButton(marked, &dialog);
        // Push buttons in a QDialog are auto-default by default, so Enter would press whichever
        // has the focus and not the template's default button.
        button->setAutoDefault(false);
        button->setDefault(item.kind == ItemKind::DefaultButton);
        const int id = item.id;
        // The item's id becomes the result of exec(). It is copied because the loop variable is
        // gone by the time of a click.
        QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, id] { dialog.done(id); });
        widget = button;
        break;
      }
      case ItemKind::CheckBox: widget = new QCheckBox(marked, &dialog); break;
      case ItemKind::Radio: {
        auto *radio = new QRadioButton(marked, &dialog);
        radio->setAutoExclusive(false);
        QButtonGroup *&group = byGroup[item.group];
        if (group == nullptr) group = new QButtonGroup(&dialog);
        group->addButton(radio);
        groups_[item.id] = group;
        widget = radio;
        break;
      }
      case ItemKind::GroupBox: widget = new QGroupBox(text, &dialog); break;
    }
    const int height = static_cast<int>(item.cy * u.y);
    // Item y is also measured from the bottom. In a dialog 100 units high, with 2 pixels per unit,
    // an item at y = 10 and cy = 14 is 28 pixels high and has its top at 180 - 28 = 152.
    widget->setGeometry(static_cast<int>(item.x * u.x),
                        static_cast<int>((layout.cy - item.y) * u.y) - height,
                        static_cast<int>(item.cx * u.x), height);
    widget->setObjectName(QString::number(item.id));
    // Puts the frame behind its siblings, so it does not cover controls created before it.
    if (item.kind == ItemKind::GroupBox) widget->lower();
    items_[item.id] = widget;
  }
}

QWidget *DialogWidgets::item(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? nullptr : it->second;
}

// Picks the setter by the widget's real type. An unknown id gives a null widget, all the casts
// fail and nothing happens. Only buttons go through mnemonicText().
void DialogWidgets::setText(int id, std::string_view text) {
  QWidget *w = item(id);
  if (auto *edit = qobject_cast<QLineEdit *>(w)) {
    edit->setText(fromCp850(text));
  } else if (auto *label = qobject_cast<QLabel *>(w)) {
    label->setText(fromCp850(text));
  } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
    button->setText(mnemonicText(text));
  } else if (auto *box = qobject_cast<QGroupBox *>(w)) {
    box->setTitle(fromCp850(text));
  }
}

std::string DialogWidgets::text(int id) const {
  QWidget *w = item(id);
  if (auto *edit = qobject_cast<QLineEdit *>(w)) return toCp850(edit->text());
  if (auto *label = qobject_cast<QLabel *>(w)) return toCp850(label->text());
  if (auto *button = qobject_cast<QAbstractButton *>(w)) {
    // Removes mnemonic marks but keeps real ampersands: "&&" is parked as \x01 while single marks
    // are removed, then becomes "&". So "Save && &Quit" reads "Save & Quit".
    return toCp850(button->text().replace(QStringLiteral("&&"), QStringLiteral("\x01"))
                       .remove(QLatin1Char('&'))
                       .replace(QLatin1Char('\x01'), QLatin1Char('&')));
  }
  if (auto *box = qobject_cast<QGroupBox *>(w)) return toCp850(box->title());
  return {};
}

void DialogWidgets::setChecked(int id, bool checked) {
  auto *button = qobject_cast<QAbstractButton *>(item(id));
  if (button == nullptr) return;
  if (auto it = groups_.find(id); it != groups_.end()) {
    // One of the group at most; clearing the checked one leaves none.
    if (checked) {
      for (QAbstractButton *other : it->second->buttons()) other->setChecked(false);
    }
  }
  button->setChecked(checked);
}

bool DialogWidgets::checked(int id) const {
  auto *button = qobject_cast<QAbstractButton *>(item(id));
  return button && button->isChecked();
}

namespace {

// An automatic radio button: a click checks it and clears the rest of its
// group (the group is not exclusive in Qt's sense, so a group may open, and
// stay, with none checked).
void makeAutomatic(DialogWidgets &widgets, const DialogTemplate &layout) {
  for (const DialogItem &item : layout.items) {
    if (item.kind != ItemKind::Radio) continue;
    auto *radio = qobject_cast<QRadioButton *>(widgets.item(item.id));
    const int id = item.id;
    // The lambda refers to widgets, which must therefore outlive the radio button's signals;
    // QtDialog deletes its dialog before its widgets_ member goes.
    QObject::connect(radio, &QRadioButton::clicked, radio,
                     [&widgets, id](bool) { widgets.setChecked(id, true); });
  }
}

class QtDialog final : public Dialog {
 public:
  // dialog_ is declared before widgets_ because the latter is built on it.
  QtDialog(const DialogTemplate &layout, QWidget *owner)
      : dialog_(new QDialog(owner)), widgets_(*dialog_, layout) {
    makeAutomatic(widgets_, layout);
  }
  ~QtDialog() override { delete dialog_; }

  void setText(int item, std::string_view text) override { widgets_.setText(item, text); }
  void setShort(int item, int value) override { widgets_.setText(item, std::to_string(value)); }
  std::string text(int item, std::size_t limit) override {
    // The limit is applied after conversion, so it counts code page bytes and not Qt characters.
    return widgets_.text(item).substr(0, limit);
  }
  bool queryShort(int item, short &value) override {
    return parseShort(widgets_.text(item), value);
  }
  void setChecked(int item, bool checked) override { widgets_.setChecked(item, checked); }
  bool checked(int item) override { return widgets_.checked(item); }
  int run() override { return dialog_->exec(); }  // Esc and closing: reject, 0

  QDialog *dialog() const { return dialog_; }

 private:
  QDialog *dialog_;
  DialogWidgets widgets_;
};

// The results monitor: item texts set from any thread are copied at call
// time and handed to the GUI thread, the latest text of each item winning.
class Monitor {
 public:
  void open(const DialogTemplate &layout) {
    dialog_ = new QDialog(nullptr, Qt::Dialog);
    dialog_->setModal(false);
    widgets_ = std::make_unique<DialogWidgets>(*dialog_, layout);
    dialog_->show();
    const std::lock_guard<std::mutex> hold(lock_);
    // Set last and under the lock: from here on other threads may post to the dialog, so its
    // widgets have to exist already.
    target_ = dialog_;
  }

  static void setItemText(void *monitor, int item, const char *text) {
    static_cast<Monitor *>(monitor)->set(item, text);
  }

  // Callable from any thread. At most one flush is queued at a time: ten texts that arrive before
  // it runs cost one queued call. Without a target the text is only stored.
  void set(int item, const char *text) {
    const std::lock_guard<std::mutex> hold(lock_);
    pending_[item] = text;
    if (flushPosted_ || !target_) return;
    flushPosted_ = true;
    QMetaObject::invokeMethod(target_.data(), [this] { flush(); }, Qt::QueuedConnection);
  }

  QDialog *dialog() const { return dialog_; }

  // Runs on the GUI thread. Clearing the target first stops other threads from posting to a dialog
  // that is being deleted. Deleting the dialog also discards a flush still queued for it, so
  // flush() does not run without widgets_.
  void close() {
    {
      const std::lock_guard<std::mutex> hold(lock_);
      target_ = nullptr;
      pending_.clear();
      flushPosted_ = false;
    }
    widgets_.reset();
    delete dialog_;
    dialog_ = nullptr;
  }

 private:
  // Takes the texts and clears the flag in one locked step, so a text that arrives later queues a
  // new flush. The widgets are updated outside the lock, so writers do not wait for Qt.
  void flush() {
    std::map<int, std::string> texts;
    {
      const std::lock_guard<std::mutex> hold(lock_);
      texts.swap(pending_);
      flushPosted_ = false;
    }
    for (const auto &[item, text] : texts) widgets_->setText(item, text);
  }

  QDialog *dialog_ = nullptr;
  std::unique_ptr<DialogWidgets> widgets_;
  std::mutex lock_;
  QPointer<QDialog> target_;
  std::map<int, std::string> pending_;
  bool flushPosted_ = false;
};

// Lives as long as the process: workers may still write to it at the end.
Monitor &theMonitor() {
  static Monitor *monitor = new Monitor;
  return *monitor;
}

QWidget *ownerWidget(WindowHost *owner) {
  FrameWindow *frame = FrameWindow::of(owner);
  // An owner that is no frame gives null, and the dialog then has no parent.
  return frame;
}

}  // namespace

std::unique_ptr<Dialog> QtDialogs::loadDialog(const DialogTemplate &dialog, WindowHost *owner) {
  return std::make_unique<QtDialog>(dialog, ownerWidget(owner));
}

void QtDialogs::openMonitor(const DialogTemplate &dialog) {
  Monitor &monitor = theMonitor();
  monitor.open(dialog);
  // These two belong together: setItemText() casts the pointer it is given back to Monitor. They
  // are set only once the dialog is open.
  MonitorSetItemText = &Monitor::setItemText;
  hwndMess = &monitor;
}

QDialog *QtDialogs::monitor() const { return theMonitor().dialog(); }

void QtDialogs::closeMonitor() {
  // Cleared only if it still points to this monitor, and before the dialog goes.
  if (hwndMess == &theMonitor()) hwndMess = nullptr;
  theMonitor().close();
}

int QtMessageBoxes::messageBox(WindowHost *owner, std::string_view text, std::string_view title,
                               MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  fromCp850(title), fromCp850(text), QMessageBox::NoButton, ownerWidget(owner));
  QPushButton *ok = nullptr, *cancel = nullptr;
  if (buttons != MessageButtons::Cancel) ok = box.addButton(QMessageBox::Ok);
  if (buttons != MessageButtons::Ok) cancel = box.addButton(QMessageBox::Cancel);
  // Escape and closing the box count as Cancel where there is one, otherwise as Ok. A box with Ok
  // alone therefore returns kMessageOk however it is ended.
  box.setEscapeButton(cancel ? cancel : ok);
  box.exec();
  return cancel && box.clickedButton() != ok ? kMessageCancel : kMessageOk;
}

long QtScreen::colorCount() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  const int depth = screen ? screen->depth() : 24;
  // A depth of 16 gives 65536. From 24 bits up the count stays at 2^24, because the extra bits of
  // a 32-bit screen add no colours. With no screen, 24 is assumed.
  return depth >= 24 ? 16777216L : 1L << depth;
}

}  // namespace platform::qt
