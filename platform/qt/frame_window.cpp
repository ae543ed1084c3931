/*
 * Runs one top-level window: it joins a WindowLogic to Qt's widgets, menu, timers and event loop.
 * The logic asks for changes through QtHost, and Qt's input goes back to it through WindowEvents.
 * A requested redraw is queued, records a new Picture, and marks the client area dirty; the next
 * paint renders that picture, the dynamic picture and the logic's own drawing into a backing
 * image. A window has either a client area or an OpenGL surface, so code here tests client_ or gl_
 * first. Closing ends the logic at once, while Qt deletes the window later, and destroyed_ covers
 * the time between.
 */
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

#include "platform/metafile.h"
#include "platform/qt/gl_surface.h"
#include "platform/qt/painter_canvas.h"
#include "platform/qt/picture_output.h"
#include "platform/qt/qt_text.h"

namespace platform::qt {

// Keys not listed give nullopt, which makes the client area leave them to Qt.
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
    // paintEvent covers the whole widget with the backing image, so Qt need not erase the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  // The picture, the dynamic picture and the logic's direct drawing go into
  // a backing image; a paint without new content (an overlay text, an
  // uncovering) only shows the image again.
  void render() {
    // While the logic is busy the old image stays and dirty_ remains set, so a later paint tries
    // again. After a resize the old image no longer fits, and rendering goes ahead even then.
    if (frame_.logic().busy() && backing_.size() == size()) return;  // keep what is shown
    backing_ = QImage(size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before drawing.
    backing_.fill(Qt::white);
    QPainter painter(&backing_);
    PainterCanvas canvas(painter, height());
    // Later drawing covers earlier: the fixed picture lies at the bottom, the shifted dynamic one
    // above it, the logic's direct drawing on top.
    frame_.picture_.replay(canvas);
    if (!frame_.dynamic_.empty()) frame_.dynamic_.replay(canvas, frame_.offset_);
    WindowEvents::paint(frame_.logic(), canvas);
    dirty_ = false;
  }

  void markDirty() { dirty_ = true; }

  // Draws into the backing image only, so the text lasts until the next render.
  void overlay(Point at, int count, std::string_view text) {
    if (backing_.size() != size()) render();
    QPainter painter(&backing_);
    PainterCanvas canvas(painter, height());
    canvas.text(at, count, text);
    update();
  }

  QImage shown() {
    if (dirty_ || backing_.size() != size()) render();
    return backing_;
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    if (dirty_ || backing_.size() != size()) render();
    QPainter painter(this);
    painter.drawImage(0, 0, backing_);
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
    // Qt counts rows from the top: in a client 400 high, row 0 becomes 399 and row 399 becomes 0.
    WindowEvents::button1Down(frame_.logic(), at.x(), height() - 1 - at.y());
  }

  void mouseReleaseEvent(QMouseEvent *event) override {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    WindowEvents::button1Up(frame_.logic(), at.x(), height() - 1 - at.y());
  }

 private:
  FrameWindow &frame_;
  QImage backing_;
  bool dirty_ = true;
};

QtMenu::QtMenu(QMainWindow &frame, MenuTable table, std::function<void(int)> command)
    : command_(std::move(command)) {
  // menuBar() creates a bar when there is none, so a window with an empty table never gets one.
  if (!table.empty()) add(frame.menuBar(), table);
}

// Calls itself for each submenu. The parent is either the bar or a pull-down, so exactly one of
// the two casts succeeds.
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
      // The submenu's own action is filed under the entry's id, so that enabling and text changes
      // work on pull-downs as on items.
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
    // An id may occur more than once; its actions are kept together and change together.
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
    // Menu items start out not checkable, and Qt shows a check mark only on checkable ones.
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

FrameWindow::FrameWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic)
    : setup_(std::move(setup)), logic_(std::move(logic)), host_(*this) {
  // Qt deletes the window after it closes, so it has to be created with new and not owned
  // elsewhere.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(fromCp850(setup_.title));
  menu_ = std::make_unique<QtMenu>(*this, setup_.menu,
                                   [this](int id) { WindowEvents::command(*logic_, id); });
  if (setup_.gl != GlSurfaceKind::None) {
    gl_ = new GlSurface(*logic_, setup_.gl);
    // The container takes ownership of the surface and belongs to this window.
    glContainer_ = QWidget::createWindowContainer(gl_, this);
    glContainer_->setFocusPolicy(Qt::StrongFocus);
    setCentralWidget(glContainer_);
  } else {
    client_ = new ClientArea(*this);
    setCentralWidget(client_);
  }
  // The channel is shared and can outlive the window; the QPointer turns null on deletion, and a
  // late call is then dropped.
  QPointer<FrameWindow> self(this);
  channel_ = std::make_shared<PostChannel>([self](std::function<void()> call) {
    // Qt drops the call when the window is deleted before it runs.
    if (self) QMetaObject::invokeMethod(self.data(), std::move(call), Qt::QueuedConnection);
  });
  // Without a width the size and position are left to Qt.
  if (setup_.place.cx > 0) {
    resize(setup_.place.cx, setup_.place.cy);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int height = screen ? screen->geometry().height() : 768;
    // place.y is measured from the bottom of the screen to the window's lower edge: on a screen
    // 768 high, y = 100 and cy = 300 give a top of 368.
    move(setup_.place.x, height - setup_.place.y - setup_.place.cy);
  }
  // The host is attached before onCreate so that the logic can already use the menu, timers and
  // redraws there.
  WindowEvents::attach(*logic_, host_);
  logic_->onCreate();
  show();
  centralWidget()->setFocus();
}

FrameWindow::~FrameWindow() { destroyLogic(); }

QWidget *FrameWindow::client() const { return centralWidget(); }

QImage FrameWindow::shownImage() { return client_ ? client_->shown() : QImage(); }

// Gives null for a null host and for a host of another kind.
FrameWindow *FrameWindow::of(WindowHost *host) {
  auto *qtHost = dynamic_cast<QtHost *>(host);
  return qtHost ? &qtHost->frame() : nullptr;
}

// Runs once, from closing or from the destructor, whichever comes first. The channel and the
// timers stop before the logic is told, so neither starts new work on an ended logic.
void FrameWindow::destroyLogic() {
  if (destroyed_) return;
  destroyed_ = true;
  channel_->close();
  for (auto &[id, timer] : timers_) timer->stop();
  WindowEvents::destroy(*logic_, setup_.busyFlag);
}

void FrameWindow::closeEvent(QCloseEvent *event) {
  event->accept();
  destroyLogic();
  // The application does not quit with its last window, so the main window has to end the loop
  // itself.
  if (setup_.main) QCoreApplication::quit();
}

void FrameWindow::redraw() {
  // Cleared first, so a request made while the logic draws queues another redraw.
  redrawPending_ = false;
  if (destroyed_) return;
  Picture recorded;
  // Recorded into a local picture: when the logic declines, the current one stays as it is.
  if (!WindowEvents::redraw(*logic_, recorded)) return;
  picture_ = std::move(recorded);
  if (gl_) {
    gl_->paintNow();
    return;
  }
  client_->markDirty();
  client_->update();
}

void QtHost::setTitle(std::string_view title) { frame_.setWindowTitle(fromCp850(title)); }

Menu &QtHost::menu() { return *frame_.menu_; }

void QtHost::requestRedraw() {
  // Several requests before the event loop runs again lead to one redraw.
  if (frame_.redrawPending_) return;
  frame_.redrawPending_ = true;
  QMetaObject::invokeMethod(&frame_, [frame = &frame_] { frame->redraw(); }, Qt::QueuedConnection);
}

// Paints before returning and does not record a new picture; the logic's direct drawing is run
// again unless it is busy.
void QtHost::repaint() {
  if (frame_.gl_) {
    frame_.gl_->paintNow();
    return;
  }
  frame_.client_->markDirty();
  frame_.client_->repaint();
}

void QtHost::savePicture(const std::string &prefix) {
  saveMetafile(prefix, [this](const std::string &name) {
    // Only the recorded picture is saved, without the dynamic picture, direct drawing or overlay
    // text.
    return writePictureSvg(frame_.picture_, name);
  });
}

void QtHost::copyPicture() { copyPictureToClipboard(frame_.picture_); }

void QtHost::setDynamic(const Picture &picture) {
  frame_.dynamic_ = picture;
  frame_.offset_ = {};
  if (frame_.client_) {
    frame_.client_->markDirty();
    frame_.client_->update();
  }
}

// Moves the dynamic picture without recording it again; the shift is applied when rendering.
void QtHost::setDynamicOffset(Point offset) {
  frame_.offset_ = offset;
  if (frame_.client_) {
    frame_.client_->markDirty();
    frame_.client_->update();
  }
}

void QtHost::overlayText(Point at, int count, std::string_view text) {
  if (frame_.client_) frame_.client_->overlay(at, count, text);
}

void QtHost::startTimer(int id, unsigned periodMs) {
  // A reference to the map slot: null on first use, then filled, so each id keeps one timer.
  // Starting it again restarts it with the new period.
  QTimer *&timer = frame_.timers_[id];
  if (timer == nullptr) {
    timer = new QTimer(&frame_);
    QObject::connect(timer, &QTimer::timeout, &frame_,
                     [frame = &frame_, id] { WindowEvents::timer(frame->logic(), id); });
  }
  timer->start(static_cast<int>(periodMs));
}

void QtHost::stopTimer(int id) {
  // find leaves the map unchanged for an id that was never started.
  if (auto it = frame_.timers_.find(id); it != frame_.timers_.end()) it->second->stop();
}

std::shared_ptr<PostChannel> QtHost::channel() { return frame_.channel_; }

void QtHost::close() {
  // Queued, so logic that calls this from its own handler is not ended before the handler returns.
  QMetaObject::invokeMethod(&frame_, [frame = &frame_] { frame->close(); }, Qt::QueuedConnection);
}

void QtHost::activate() {
  frame_.raise();
  frame_.activateWindow();
}

Size QtHost::clientSize() const {
  const QWidget *client = frame_.centralWidget();
  return {client->width(), client->height()};
}

}  // namespace platform::qt
