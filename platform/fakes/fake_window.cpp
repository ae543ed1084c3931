/*
 * Runs a window's logic headlessly and keeps what it asks for. A test drives a FakeHost with
 * commands, keys, clicks and timers; each event goes to the logic through WindowEvents, and then
 * pump carries out close requests, posted calls and redraws until nothing is left. A successful
 * redraw replaces the recorded picture and leads to a repaint. Once closed, a host ignores events
 * but stays readable, because FakeWindowSystem keeps owning it.
 */
#include "platform/fakes/fake_window.h"

#include <fstream>

#include "platform/metafile.h"

namespace platform {

FakeMenu::FakeMenu(MenuTable table) { add(table); }

// Flattens the menu tree into one map by id, so an id used twice keeps the later text. Entries
// with null text are skipped together with their submenu.
void FakeMenu::add(MenuTable table) {
  for (const MenuEntry &entry : table) {
    if (entry.text == nullptr) continue;
    items_[entry.id].text = entry.text;
    add(entry.submenu);
  }
}

void FakeMenu::setItemText(int id, std::string_view text) {
  if (auto it = items_.find(id); it != items_.end()) it->second.text = text;
}

void FakeMenu::enableItem(int id, bool enabled) {
  if (auto it = items_.find(id); it != items_.end()) it->second.enabled = enabled;
}

void FakeMenu::checkItem(int id, bool checked) {
  if (auto it = items_.find(id); it != items_.end()) it->second.checked = checked;
}

std::string FakeMenu::text(int id) const {
  auto it = items_.find(id);
  return it == items_.end() ? std::string() : it->second.text;
}

bool FakeMenu::enabled(int id) const {
  auto it = items_.find(id);
  return it != items_.end() && it->second.enabled;
}

bool FakeMenu::checked(int id) const {
  auto it = items_.find(id);
  return it != items_.end() && it->second.checked;
}

FakeHost::FakeHost(FrameSetup setup, std::unique_ptr<WindowLogic> logic, FakeWindowSystem *system)
    : setup_(std::move(setup)), logic_(std::move(logic)), system_(system), title_(setup_.title),
      menu_(setup_.menu) {
  // Posting just queues the call under the lock, so other threads can post; the logic runs it
  // later, inside pump. The channel must exist before the logic is attached and may ask for it.
  channel_ = std::make_shared<PostChannel>([this](std::function<void()> call) {
    const std::lock_guard<std::mutex> hold(postLock_);
    posted_.push_back(std::move(call));
  });
  WindowEvents::attach(*logic_, *this);
  logic_->onCreate();
  if (setup_.gl != GlSurfaceKind::None) {
    WindowEvents::glSetup(*logic_, gl_);
    WindowEvents::glResize(*logic_, gl_, size_);
  }
  pump();
}

// The channel is closed first because its callback uses this host. Unlike closeWindow, destruction
// does not report a closed main window.
FakeHost::~FakeHost() {
  if (!closed_) {
    channel_->close();
    WindowEvents::destroy(*logic_, setup_.busyFlag);
  }
}

void FakeHost::command(int id) {
  if (closed_) return;
  WindowEvents::command(*logic_, id);
  pump();
}

void FakeHost::key(Key key, bool ctrl) {
  if (closed_) return;
  WindowEvents::key(*logic_, KeyEvent{key, ctrl, false});
  pump();
}

void FakeHost::button1Down(int x, int y) {
  if (closed_) return;
  WindowEvents::button1Down(*logic_, x, y);
  pump();
}

void FakeHost::button1Up(int x, int y) {
  if (closed_) return;
  WindowEvents::button1Up(*logic_, x, y);
  pump();
}

bool FakeHost::fireTimer(int id) {
  if (closed_ || timers_.count(id) == 0) return false;
  WindowEvents::timer(*logic_, id);
  pump();
  return true;
}

void FakeHost::savePicture(const std::string &prefix) {
  const std::string name = saveMetafile(prefix, [this](const std::string &file) {
    std::ofstream out(file, std::ios::binary);
    out << picture_.text();
    return static_cast<bool>(out);
  });
  if (!name.empty()) saved_.push_back(name);
}

void FakeHost::repaint() {
  if (closed_) return;
  overlay_.clear();
  if (setup_.gl != GlSurfaceKind::None) {
    gl_.reset();
    WindowEvents::glPaint(*logic_, gl_, size_);
    ++repaints_;
    return;
  }
  Picture painted;
  // When the logic declines to paint, the previous painted_ stays, but the repaint is still
  // counted.
  if (WindowEvents::paint(*logic_, painted)) painted_ = std::move(painted);
  ++repaints_;
}

void FakeHost::pump() {
  for (;;) {
    if (closed_) return;
    if (closeRequested_) {
      closeWindow();
      return;
    }
    // The batch is swapped out and run without the lock; a call that posts again would otherwise
    // deadlock on postLock_. Its new calls run in the next round, after another check for closing.
    std::vector<std::function<void()>> calls;
    {
      const std::lock_guard<std::mutex> hold(postLock_);
      calls.swap(posted_);
    }
    for (auto &call : calls) call();
    if (!calls.empty()) continue;
    if (!pendingRedraw_) return;
    // Cleared before the logic runs, so a request made during redraw causes another round. Several
    // requests made before this point merge into one redraw.
    pendingRedraw_ = false;
    Picture recorded;
    if (WindowEvents::redraw(*logic_, recorded)) {
      picture_ = std::move(recorded);
      ++redraws_;
      repaint();
    }
  }
}

void FakeHost::closeWindow() {
  if (closed_) return;
  // Set before destroy, so a nested closeWindow or the destructor does not destroy the logic
  // twice. Posted calls still queued are dropped, as pump returns at once.
  closed_ = true;
  channel_->close();
  timers_.clear();
  WindowEvents::destroy(*logic_, setup_.busyFlag);
  if (setup_.main && system_) system_->mainClosed();
}

WindowHost *FakeWindowSystem::createWindow(FrameSetup setup, std::unique_ptr<WindowLogic> logic) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  // The host's constructor already runs the logic, which may open another window; hence the
  // recursive lock. Such an inner window is stored before the outer one.
  windows_.push_back(std::make_unique<FakeHost>(std::move(setup), std::move(logic), this));
  return windows_.back().get();
}

void FakeWindowSystem::openWindow(FrameSetup setup, WindowFactory make) {
  createWindow(std::move(setup), make());
}

std::size_t FakeWindowSystem::count() const {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  return windows_.size();
}

FakeHost &FakeWindowSystem::window(std::size_t n) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  return *windows_.at(n);
}

FakeHost *FakeWindowSystem::find(std::string_view title) {
  const std::lock_guard<std::recursive_mutex> hold(lock_);
  // Searches from the newest window back and compares the set-up title, which setTitle does not
  // change.
  for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
    if ((*it)->setup().title == title) return it->get();
  }
  return nullptr;
}

}  // namespace platform
