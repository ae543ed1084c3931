// x11-window: what the main-job check does to the program's windows through
// the X server, as a user would without a window manager.
//   x11-window wait TITLE SECONDS   waits until a window so titled is shown
//   x11-window shot TITLE FILE      saves what the window shows as PNG
//   x11-window close TITLE          asks the window to close (WM_DELETE_WINDOW)
// Exit status 0, or 1 when the window is not there (or the file not written),
// 2 on a usage error or without an X display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Prefers the UTF-8 _NET_WM_NAME and falls back to the older WM_NAME through XFetchName; a window
// with neither gives an empty title. The 1024 counts 32-bit units, so at most 4096 bytes are read.
std::string windowTitle(Display *display, Window window) {
  static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char *data = nullptr;
  std::string title;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    title.assign(reinterpret_cast<char *>(data), count);
    XFree(data);
    return title;
  }
  char *name = nullptr;
  if (XFetchName(display, window, &name) && name != nullptr) {
    title = name;
    XFree(name);
  }
  return title;
}

// A shown window with this title among the root's children and theirs.
Window findWindow(Display *display, Window parent, const std::string &title, int depth) {
  // Depth 1 looks at the direct children only, depth 2 at their children too. A child that is
  // hidden or has another title is still searched before its next sibling. 0 means not found, and
  // also ends the loop at the first match.
  Window root, up, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, parent, &root, &up, &children, &count)) return 0;
  Window found = 0;
  for (unsigned n = 0; n < count && found == 0; ++n) {
    XWindowAttributes a;
    if (XGetWindowAttributes(display, children[n], &a) && a.map_state == IsViewable &&
        windowTitle(display, children[n]) == title)
      found = children[n];
    else if (depth > 1)
      found = findWindow(display, children[n], title, depth - 1);
  }
  // XQueryTree allocates the list, and the caller must free it.
  if (children != nullptr) XFree(children);
  return found;
}

Window find(Display *display, const std::string &title) {
  return findWindow(display, DefaultRootWindow(display), title, 2);
}

// PNG without compression: stored deflate blocks in a zlib stream.
class PngWriter {
 public:
  // Builds the whole file in memory, then writes it at once. rgb must hold 3 * width * height
  // bytes, rows from the top; each row gets a filter byte in front, as PNG requires.
  bool write(const char *name, int width, int height, const std::vector<unsigned char> &rgb) {
    std::vector<unsigned char> raw;
    for (int y = 0; y < height; ++y) {
      raw.push_back(0);  // filter: none
      raw.insert(raw.end(), rgb.begin() + 3L * width * y, rgb.begin() + 3L * width * (y + 1));
    }
    std::vector<unsigned char> z = {0x78, 0x01};
    std::size_t at = 0;
    // A stored block has a 16-bit length, so longer data is split: 200 by 150 pixels make 150 *
    // 601 = 90150 bytes, in blocks of 65535 and 24615, the second marked last.
    do {
      const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
      z.push_back(at + n == raw.size() ? 1 : 0);  // the last block
      // The length goes low byte first, followed by its complement: 24615 is 27 60, then d8 9f in
      // hex.
      z.push_back(n & 0xff), z.push_back(n >> 8);
      z.push_back(~n & 0xff), z.push_back((~n >> 8) & 0xff);
      z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
      at += n;
    } while (at < raw.size());
    // The zlib stream ends with the Adler-32 sum of the uncompressed bytes, high byte first,
    // unlike the block lengths.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) a = (a + c) % 65521, b = (b + a) % 65521;
    put32(z, (b << 16) | a);

    std::vector<unsigned char> header;
    put32(header, width), put32(header, height);
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB
    out_ = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk("IHDR", header), chunk("IDAT", z), chunk("IEND", {});
    FILE *file = std::fopen(name, "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(out_.data(), 1, out_.size(), file) == out_.size();
    // fclose stands first so that the file is closed even after a short write; it can also report
    // an error in flushing.
    return std::fclose(file) == 0 && ok;
  }

 private:
  // PNG numbers go high byte first: 800 becomes 00 00 03 20 in hex.
  static void put32(std::vector<unsigned char> &v, std::uint32_t x) {
    for (int s = 24; s >= 0; s -= 8) v.push_back((x >> s) & 0xff);
  }
  // The length counts the data alone, while the CRC also covers the four type letters, hence the
  // start taken after the length.
  void chunk(const char *type, const std::vector<unsigned char> &data) {
    put32(out_, data.size());
    const std::size_t start = out_.size();
    out_.insert(out_.end(), type, type + 4);
    out_.insert(out_.end(), data.begin(), data.end());
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t n = start; n < out_.size(); ++n) {
      crc ^= out_[n];
      // The subtraction gives all ones when the low bit is set and 0 otherwise, so the polynomial
      // is applied only for a set bit.
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    put32(out_, crc ^ 0xffffffffu);
  }
  std::vector<unsigned char> out_;
};

// The share of a pixel value under a channel mask, as 0..255.
unsigned char channel(unsigned long pixel, unsigned long mask) {
  // An empty mask would keep the shift loop from ending. For mask 0xf800 the shift is 11 and top
  // is 31, so a share of 16 gives 16 * 255 / 31 = 131.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1) == 0) ++shift;
  const unsigned long top = mask >> shift;
  return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / top);
}

// The window must be viewable for XGetImage, which findWindow checks. Channels are taken through
// the image's own masks, so the pixel layout need not be 8 bits each.
bool shot(Display *display, Window window, const char *file) {
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, window, &a)) return false;
  XImage *image = XGetImage(display, window, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
  if (image == nullptr) return false;
  std::vector<unsigned char> rgb;
  rgb.reserve(3L * a.width * a.height);
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      rgb.push_back(channel(p, image->red_mask));
      rgb.push_back(channel(p, image->green_mask));
      rgb.push_back(channel(p, image->blue_mask));
    }
  XDestroyImage(image);
  return PngWriter().write(file, a.width, a.height, rgb);
}

// Only asks: the program receives the message and decides itself how to end, as with a window
// manager's close button.
void close(Display *display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  // XSendEvent only queues the request; the flush sends it to the server.
  XFlush(display);
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: x11-window wait TITLE SECONDS | shot TITLE FILE | close TITLE\n");
    return 2;
  }
  Display *display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "x11-window: no X display\n");
    return 2;
  }
  const std::string action = argv[1], title = argv[2];
  int status = 1;
  if (action == "wait" && argc == 4) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
    // Looks before checking the time, so 0 seconds still means one search.
    while (find(display, title) == 0 && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Searches again, so a window that appeared during the last sleep counts.
    status = find(display, title) != 0 ? 0 : 1;
  } else if (action == "shot" && argc == 4) {
    const Window w = find(display, title);
    status = w != 0 && shot(display, w, argv[3]) ? 0 : 1;
  } else if (action == "close" && argc == 3) {
    const Window w = find(display, title);
    if (w != 0) close(display, w), status = 0;
  } else {
    std::fprintf(stderr, "x11-window: unknown action '%s'\n", argv[1]);
    status = 2;
  }
  if (status == 1) std::fprintf(stderr, "x11-window: no window \"%s\"\n", title.c_str());
  XCloseDisplay(display);
  return status;
}
