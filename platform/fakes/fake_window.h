// Headless windows: a host that runs a window's logic without a window
// system, driven by the test (commands, keys, clicks, hand-fired timers) and
// recording what the logic asked for (pictures, paints, titles, menu state,
// timers).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/window.h"

namespace platform {

// The menu state of a fake window, built from its table.
class FakeMenu final : public Menu {
 public:
  explicit FakeMenu(MenuTable table);
  void setItemText(int id, std::string_view text) override;
  void enableItem(int id, bool enabled) override;
  void checkItem(int id, bool checked) override;

  bool has(int id) const { return items_.count(id) != 0; }
  std::string text(int id) const;
  bool enabled(int id) const;
  bool checked(int id) const;

 private:
  struct Item {
    std::string text;
    bool enabled = true;
    bool checked = false;
  };
  void add(MenuTable table);
  std::map<int, Item> items_;
};

class FakeWindowSystem;

class FakeHost final : public WindowHost {
 public:
  FakeHost(FrameSetup setup, std::unique_ptr<WindowLogic> logic,
           FakeWindowSystem *system = nullptr);
  ~FakeHost() override;

  // Driving, as the user would; each is followed by pump().
  void command(int id);
  void key(Key key, bool ctrl = false);
  void button1Down(int x, int y);
  void button1Up(int x, int y);
  // Fires a running timer; false (nothing happens) when it does not run.
  bool fireTimer(int id);
  // Closes the window as its system menu does.
  void closeWindow();
  // Runs posted calls and pending redraws until none is left.
  void pump();

  // Observing.
  WindowLogic &logic() { return *logic_; }
  template <class T>
  T &logicAs() {
    return static_cast<T &>(*logic_);
  }
  const FrameSetup &setup() const { return setup_; }
  const std::string &title() const { return title_; }
  const FakeMenu &fakeMenu() const { return menu_; }
  const Picture &picture() const { return picture_; }    // the last recording
  const Picture &lastPaint() const { return painted_; }  // what onPaint drew last
  int redraws() const { return redraws_; }
  int repaints() const { return repaints_; }
  bool closed() const { return closed_; }
  // Running timers and their periods (ms).
  const std::map<int, unsigned> &timers() const { return timers_; }
  int activations() const { return activations_; }

  // WindowHost.
  void setTitle(std::string_view title) override { title_ = title; }
  Menu &menu() override { return menu_; }
  void requestRedraw() override { pendingRedraw_ = true; }
  void repaint() override;
  void startTimer(int id, unsigned periodMs) override { timers_[id] = periodMs; }
  void stopTimer(int id) override { timers_.erase(id); }
  std::shared_ptr<PostChannel> channel() override { return channel_; }
  void close() override { closeRequested_ = true; }
  void activate() override { ++activations_; }
  Size clientSize() const override { return size_; }
  void savePicture(const std::string &prefix) override;
  void copyPicture() override { copies_.push_back(picture_); }
  void setDynamic(const Picture &picture) override {
    dynamic_ = picture;
    offset_ = {};
  }
  void setDynamicOffset(Point offset) override { offset_ = offset; }
  void overlayText(Point at, int count, std::string_view text) override {
    overlay_.text(at, count, text);
  }

  // Pictures saved (the names; the files hold the text form), copies made,
  // the dynamic picture and its offset, overlay texts since the last paint.
  const std::vector<std::string> &saved() const { return saved_; }
  const std::vector<Picture> &copies() const { return copies_; }
  const Picture &dynamic() const { return dynamic_; }
  Point dynamicOffset() const { return offset_; }
  const Picture &overlay() const { return overlay_; }
  // OpenGL views: the calls of the set-up and of the last paint.
  const RecordingGlSink &glCalls() const { return gl_; }
  void setClientSize(Size size) { size_ = size; }

 private:
  FrameSetup setup_;
  std::unique_ptr<WindowLogic> logic_;
  FakeWindowSystem *system_;
  std::string title_;
  FakeMenu menu_;
  std::shared_ptr<PostChannel> channel_;
  std::mutex postLock_;
  std::vector<std::function<void()>> posted_;
  Picture picture_, painted_, dynamic_, overlay_;
  Point offset_;
  std::vector<std::string> saved_;
  std::vector<Picture> copies_;
  RecordingGlSink gl_;
  std::map<int, unsigned> timers_;
  Size size_{980, 680};
  bool pendingRedraw_ = false, closeRequested_ = false, closed_ = false;
  int redraws_ = 0, repaints_ = 0, activations_ = 0;
};

// Creates fake windows at once, from any thread; keeps them for the test.
class FakeWindowSystem final : public WindowSystem {
 public:
  WindowHost *createWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic) override;
  void openWindow(FrameSetup setup, WindowFactory make) override;

  // The windows in the order they were created, closed ones included.
  std::size_t count() const;
  FakeHost &window(std::size_t n);
  // The last window whose title is this; null when none.
  FakeHost *find(std::string_view title);
  // A main window was closed: the event loop would end.
  bool quitRequested() const { return quit_; }
  void mainClosed() { quit_ = true; }

 private:
  mutable std::recursive_mutex lock_;
  std::vector<std::unique_ptr<FakeHost>> windows_;
  bool quit_ = false;
};

}  // namespace platform
