// A frame window on Qt: menu bar from its table, client area, timers and the
// host through which its logic reaches them. Every frame lives on the GUI
// thread.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/picture.h"
#include "platform/window.h"

class QAction;
class QMenu;
class QTimer;

namespace platform::qt {

class FrameWindow;

// The virtual key of a Qt key code; none for the keys windows never see.
std::optional<Key> virtualKey(int qtKey);

class QtMenu final : public Menu {
 public:
  QtMenu(QMainWindow &frame, MenuTable table, std::function<void(int)> command);
  void setItemText(int id, std::string_view text) override;
  void enableItem(int id, bool enabled) override;
  void checkItem(int id, bool checked) override;

 private:
  void add(QWidget *parent, MenuTable table);
  std::function<void(int)> command_;
  std::map<int, std::vector<QAction *>> actions_;  // submenus share ids at times
};

class QtHost final : public WindowHost {
 public:
  explicit QtHost(FrameWindow &frame) : frame_(frame) {}
  void setTitle(std::string_view title) override;
  Menu &menu() override;
  void requestRedraw() override;
  void repaint() override;
  void startTimer(int id, unsigned periodMs) override;
  void stopTimer(int id) override;
  std::shared_ptr<PostChannel> channel() override;
  void close() override;
  void activate() override;
  Size clientSize() const override;
  void savePicture(const std::string &prefix) override;
  void copyPicture() override;
  void setDynamic(const Picture &picture) override;
  void setDynamicOffset(Point offset) override;
  void overlayText(Point at, int count, std::string_view text) override;
  FrameWindow &frame() { return frame_; }

 private:
  FrameWindow &frame_;
};

class ClientArea;
class GlSurface;

class FrameWindow final : public QMainWindow {
 public:
  FrameWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic);
  ~FrameWindow() override;

  WindowLogic &logic() { return *logic_; }
  QtHost &host() { return host_; }
  QWidget *client() const;
  const Picture &picture() const { return picture_; }
  // What the client shows now (the plot windows and the editor).
  QImage shownImage();
  // The OpenGL client of a view; null for other windows.
  GlSurface *glSurface() const { return gl_; }
  // The frame a host belongs to; null for other hosts (and null).
  static FrameWindow *of(WindowHost *host);

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  friend class QtHost;
  friend class ClientArea;
  void redraw();
  void destroyLogic();

  FrameSetup setup_;
  std::unique_ptr<WindowLogic> logic_;
  QtHost host_;
  std::unique_ptr<QtMenu> menu_;
  ClientArea *client_ = nullptr;
  GlSurface *gl_ = nullptr;
  QWidget *glContainer_ = nullptr;
  Picture dynamic_;
  Point offset_;
  std::map<int, QTimer *> timers_;
  std::shared_ptr<PostChannel> channel_;
  Picture picture_;
  bool redrawPending_ = false;
  bool destroyed_ = false;
};

}  // namespace platform::qt
