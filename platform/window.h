// Windows: the plain C++ logic of a window (what it does on commands, keys,
// clicks, timer ticks, redraws and paints) and the host through which the
// logic asks the window system for things. Logic objects run headless
// against the fake host as they run in the desktop application.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"
#include "platform/gl_sink.h"
#include "platform/menu.h"
#include "platform/threads.h"

namespace platform {

class Picture;

// The virtual keys a window sees; other keys are not delivered.
enum class Key : unsigned char {
  F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Left, Right, Up, Down, PageUp, PageDown, Home
};

// A key-down; every auto-repeated press is delivered as one.
struct KeyEvent {
  Key key;
  bool ctrl = false;
  bool repeat = false;
};

struct Size {
  int width = 0, height = 0;
};

// A function posted to a window's GUI thread from any thread; the call is
// dropped when the window has gone before it runs.
class PostChannel {
 public:
  explicit PostChannel(std::function<void(std::function<void()>)> deliver)
      : deliver_(std::move(deliver)) {}
  void post(std::function<void()> call);
  // The window has gone: later posts are dropped.
  void close();

 private:
  std::mutex lock_;
  std::function<void(std::function<void()>)> deliver_;
};

// What a window's logic may ask of its window.
class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // Frame title, code page 850, blanks kept.
  virtual void setTitle(std::string_view title) = 0;
  virtual Menu &menu() = 0;
  // Records the picture again (onRedraw, on the GUI thread, soon) and then
  // repaints; the old picture stays on the screen until the new one is done.
  virtual void requestRedraw() = 0;
  // Paints the window now (the recorded picture, then onPaint).
  virtual void repaint() = 0;
  // Starts timer id, or restarts it with this period when it runs.
  virtual void startTimer(int id, unsigned periodMs) = 0;
  virtual void stopTimer(int id) = 0;
  virtual std::shared_ptr<PostChannel> channel() = 0;
  // Closes the window as its system menu does.
  virtual void close() = 0;
  virtual void activate() = 0;
  // The client area in pixels (= plot units).
  virtual Size clientSize() const = 0;

  // Pictures of plot windows: the recorded picture saved as SVG under the
  // next free "<prefix>NNN.met" (nothing when all 999 are taken; a file that
  // cannot be written is reported in mc_message), or copied to the clipboard.
  virtual void savePicture(const std::string &prefix) = 0;
  virtual void copyPicture() = 0;
  // A second small picture painted after the recorded one, moved by the
  // offset (the particle symbol); setDynamic resets the offset to 0, 0.
  virtual void setDynamic(const Picture &picture) = 0;
  virtual void setDynamicOffset(Point offset) = 0;
  // A text drawn over what the window shows now, without painting it again
  // (the default font); the next paint removes it.
  virtual void overlayText(Point at, int count, std::string_view text) = 0;
};

// Where the frame goes: x, y of its lower left corner from the lower left of
// the screen, and its size; a zero width leaves placement to the platform.
struct Place {
  int x = 0, y = 0, cx = 0, cy = 0;
};

// The client of an OpenGL view: double buffer and RGBA, with a 24-bit depth
// buffer for the three-dimensional view.
enum class GlSurfaceKind : unsigned char { None, Rgba, RgbaDepth24 };

struct FrameSetup {
  std::string title;  // code page 850, blanks kept
  MenuTable menu;
  Place place;
  bool main = false;  // closing it ends the event loop (and so the program)
  // Set to 0 when the window has gone (after onDestroy); may be null.
  std::atomic<int> *busyFlag = nullptr;
  // An OpenGL view: its client calls the logic's onGl routines.
  GlSurfaceKind gl = GlSurfaceKind::None;
};

enum class TaskStart { Started, Running, Blocked };

// Flags of a long task: raised to 1 while it runs (may be null), and those
// whose being set refuses its start.
struct TaskFlags {
  std::atomic<int> *raise = nullptr;
  std::vector<const std::atomic<int> *> blockers;
};

namespace detail {
struct TaskState;
}

class WindowLogic {
 public:
  WindowLogic();
  virtual ~WindowLogic();
  WindowLogic(const WindowLogic &) = delete;
  WindowLogic &operator=(const WindowLogic &) = delete;

  // The window exists (its host is usable); typically records the picture.
  virtual void onCreate() {}
  virtual void onCommand(int id) { (void)id; }
  virtual void onKey(const KeyEvent &key) { (void)key; }
  // Button 1 in client pixels, y from the bottom row upwards.
  virtual void onButton1Down(int x, int y) { (void)x, (void)y; }
  virtual void onButton1Up(int x, int y) { (void)x, (void)y; }
  virtual void onTimer(int id) { (void)id; }
  // Records the picture into the canvas (a Picture).
  virtual void onRedraw(Canvas &picture) { (void)picture; }
  // Draws directly on the window after the recorded picture (window pixels).
  virtual void onPaint(Canvas &window) { (void)window; }
  // The window goes: the epilogue (free what it holds). A running long
  // task is asked to stop afterwards.
  virtual void onDestroy() {}
  // OpenGL views: after the context has been bound, at every resize and
  // every paint (the context current), and when a set-up step fails (its
  // text; no GL call follows, the view's error routine takes over).
  virtual void onGlSetup(GlSink &gl) { (void)gl; }
  virtual void onGlResize(GlSink &gl, Size size) { (void)gl, (void)size; }
  virtual void onGlPaint(GlSink &gl, Size size) { (void)gl, (void)size; }
  virtual void onGlError(const char *step) { (void)step; }
  // While a long task runs, the commands for which this is true are ignored
  // (all of them unless a window says otherwise), and so are keys, clicks
  // and timer ticks; paints go on.
  virtual bool conflictsWithTask(int command) const {
    (void)command;
    return true;
  }

  WindowHost &host() const { return *host_; }
  bool hasHost() const { return host_ != nullptr; }
  // A long task runs.
  bool busy() const;

 protected:
  // Runs a long computation on a worker thread: refused (Running) while one
  // runs, refused (Blocked) while a blocker flag is set or the raised flag
  // is set already; otherwise raises its flag, runs the work and, when it
  // returns, clears the flag and asks the window for a redraw. The work must
  // not use this object: the window may be closed while it runs.
  TaskStart runLongTask(ThreadBody work, TaskFlags flags = {});
  // Asks a running long task to stop (its token).
  void stopLongTask();

 private:
  friend struct WindowEvents;
  WindowHost *host_ = nullptr;
  std::shared_ptr<detail::TaskState> task_;
};

using WindowFactory = std::function<std::unique_ptr<WindowLogic>()>;

// Creates the window at once; only on the GUI thread. Returns its host.
WindowHost *createWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic);
// Asks the GUI thread to create the window (from any thread); the caller does
// not wait. The factory runs on the GUI thread.
void openWindow(FrameSetup setup, WindowFactory make);

// The event rules every host follows: a host calls these and nothing else of
// the logic.
struct WindowEvents {
  static void attach(WindowLogic &logic, WindowHost &host);
  static void command(WindowLogic &logic, int id);
  static void key(WindowLogic &logic, const KeyEvent &key);
  static void button1Down(WindowLogic &logic, int x, int y);
  static void button1Up(WindowLogic &logic, int x, int y);
  static void timer(WindowLogic &logic, int id);
  // Both return false, and draw nothing, while a long task runs: the host
  // keeps showing what it showed.
  static bool redraw(WindowLogic &logic, Picture &picture);
  static bool paint(WindowLogic &logic, Canvas &window);
  static void glSetup(WindowLogic &logic, GlSink &gl) { logic.onGlSetup(gl); }
  static void glResize(WindowLogic &logic, GlSink &gl, Size size) { logic.onGlResize(gl, size); }
  static bool glPaint(WindowLogic &logic, GlSink &gl, Size size);
  static void glError(WindowLogic &logic, const char *step) { logic.onGlError(step); }
  // The window goes: onDestroy, the long task asked to stop, the busy flag
  // cleared.
  static void destroy(WindowLogic &logic, std::atomic<int> *busyFlag);
};

// The services behind createWindow and openWindow.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  virtual WindowHost *createWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic) = 0;
  virtual void openWindow(FrameSetup setup, WindowFactory make) = 0;
};

}  // namespace platform
