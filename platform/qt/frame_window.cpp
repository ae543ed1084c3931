#include "platform/qt/frame_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "platform/qt/qt_text.h"

namespace platform::qt {

std::optional<Key> virtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_F3: return Key::F3;
    case Qt::Key_F4: return Key::F4;
    case Qt::Key_F5: return Key::F5;
    case Qt::Key_F6: return Key::F6;
    case Qt::Key_F7: return Key::F7;
    case Qt::Key_F8: return Key::F8;
    case Qt::Key_F9: return Key::F9;
    case Qt::Key_F10: return Key::F10;
    case Qt::Key_F11: return Key::F11;
    case Qt::Key_F12: return Key::F12;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_Home: return Key::Home;
    default: return std::nullopt;
  }
}

// The client area: paints the window and turns keys and button 1 into the
// logic's events (pixels, y from the bottom row upwards).
class ClientArea final : public QWidget {
 public:
  explicit ClientArea(FrameWindow &frame) : QWidget(&frame), frame_(frame) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
  }

  void keyPressEvent(QKeyEvent *event) override {
    const std::optional<Key> key = virtualKey(event->key());
    if (!key) {
      QWidget::keyPressEvent(event);
      return;
    }
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    WindowEvents::key(frame_.logic(), KeyEvent{*key, ctrl, event->isAutoRepeat()});
  }

  void mousePressEvent(QMouseEvent *event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    WindowEvents::button1Down(frame_.logic(), at.x(), height() - 1 - at.y());
  }

  void mouseReleaseEvent(QMouseEvent *event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    WindowEvents::button1Up(frame_.logic(), at.x(), height() - 1 - at.y());
  }

 private:
  FrameWindow &frame_;
};

QtMenu::QtMenu(QMainWindow &frame, MenuTable table, std::function<void(int)> command)
    : command_(std::move(command)) {
  if (!table.empty()) add(frame.menuBar(), table);
}

void QtMenu::add(QWidget *parent, MenuTable table) {
  auto *bar = qobject_cast<QMenuBar *>(parent);
  auto *menu = qobject_cast<QMenu *>(parent);
  for (const MenuEntry &entry : table) {
    QAction *action;
    if (entry.text == nullptr) {
      if (bar) bar->addSeparator(); else menu->addSeparator();
      continue;
    }
    if (!entry.submenu.empty()) {
      auto *sub = new QMenu(mnemonicText(entry.text), parent);
      add(sub, entry.submenu);
      action = sub->menuAction();
      if (bar) bar->addMenu(sub); else menu->addMenu(sub);
    } else {
      action = new QAction(mnemonicText(entry.text), parent);
      const int id = entry.id;
      QObject::connect(action, &QAction::triggered, action, [this, id] { command_(id); });
      if (bar) bar->addAction(action); else menu->addAction(action);
    }
    action->setObjectName(QString::number(entry.id));
    action->setData(entry.id);
    actions_[entry.id].push_back(action);
  }
}

void QtMenu::setItemText(int id, std::string_view text) {
  for (QAction *action : actions_[id]) action->setText(mnemonicText(text));
}

void QtMenu::enableItem(int id, bool enabled) {
  for (QAction *action : actions_[id]) action->setEnabled(enabled);
}

void QtMenu::checkItem(int id, bool checked) {
  for (QAction *action : actions_[id]) {
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

FrameWindow::FrameWindow(FrameSpec spec, std::unique_ptr<WindowLogic> logic)
    : spec_(std::move(spec)), logic_(std::move(logic)), host_(*this) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(fromCp850(spec_.title));
  menu_ = std::make_unique<QtMenu>(*this, spec_.menu,
                                   [this](int id) { WindowEvents::command(*logic_, id); });
  client_ = new ClientArea(*this);
  setCentralWidget(client_);
  QPointer<FrameWindow> self(this);
  channel_ = std::make_shared<PostChannel>([self](std::function<void()> call) {
    // Qt drops the call when the window is deleted before it runs.
    if (self) QMetaObject::invokeMethod(self.data(), std::move(call), Qt::QueuedConnection);
  });
  if (spec_.place.cx > 0) {
    resize(spec_.place.cx, spec_.place.cy);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->geometry().height() : 768;
    move(spec_.place.x, height - spec_.place.y - spec_.place.cy);
  }
  WindowEvents::attach(*logic_, host_);
  logic_->onCreate();
  show();
  client_->setFocus();
}

FrameWindow::~FrameWindow() { destroyLogic(); }

QWidget *FrameWindow::client() const { return client_; }

FrameWindow *FrameWindow::of(WindowHost *host) {
  auto *qtHost = dynamic_cast<QtHost *>(host);
  return qtHost ? &qtHost->frame() : nullptr;
}

void FrameWindow::destroyLogic() {
  if (destroyed_) return;
  destroyed_ = true;
  channel_->close();
  for (auto &[id, timer] : timers_) timer->stop();
  WindowEvents::destroy(*logic_, spec_.busyFlag);
}

void FrameWindow::closeEvent(QCloseEvent *event) {
  event->accept();
  destroyLogic();
  if (spec_.main) QCoreApplication::quit();
}

void FrameWindow::redraw() {
  redrawPending_ = false;
  if (destroyed_) return;
  Picture recorded;
  if (!WindowEvents::redraw(*logic_, recorded)) return;
  picture_ = std::move(recorded);
  client_->update();
}

void QtHost::setTitle(std::string_view title) { frame_.setWindowTitle(fromCp850(title)); }

Menu &QtHost::menu() { return *frame_.menu_; }

void QtHost::requestRedraw() {
  if (frame_.redrawPending_) return;
  frame_.redrawPending_ = true;
  QMetaObject::invokeMethod(&frame_, [frame = &frame_] { frame->redraw(); }, Qt::QueuedConnection);
}

void QtHost::repaint() { frame_.client_->repaint(); }

void QtHost::startTimer(int id, unsigned periodMs) {
  QTimer *&timer = frame_.timers_[id];
  if (timer == nullptr) {
    timer = new QTimer(&frame_);
    QObject::connect(timer, &QTimer::timeout, &frame_,
                     [frame = &frame_, id] { WindowEvents::timer(frame->logic(), id); });
  }
  timer->start(static_cast<int>(periodMs));
}

void QtHost::stopTimer(int id) {
  if (auto it = frame_.timers_.find(id); it != frame_.timers_.end()) it->second->stop();
}

std::shared_ptr<PostChannel> QtHost::channel() { return frame_.channel_; }

void QtHost::close() {
  QMetaObject::invokeMethod(&frame_, [frame = &frame_] { frame->close(); }, Qt::QueuedConnection);
}

void QtHost::activate() {
  frame_.raise();
  frame_.activateWindow();
}

Size QtHost::clientSize() const { return {frame_.client_->width(), frame_.client_->height()}; }

}  // namespace platform::qt
