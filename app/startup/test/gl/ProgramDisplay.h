#pragma once

// The staged program's windows under an X display, for the tests that start it: a display of the
// test's own, and a client that finds the program's windows, grabs what its scene view shows and
// asks its main window to close.

#include <QImage>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/startup/test/gl/PrivateDisplay.h"

namespace startupTest {

/// The number of pixels much darker than a window's light background: its texts and lines.
inline int darkPixels(const QImage& picture)
{
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qGray(picture.pixel(x, y)) < 80)
        ++count;
  return count;
}

/// The program's top-level windows as the X server sees them.
class XClient
{
public:
  /// A client of the display named, or of the one DISPLAY names.
  explicit XClient(const std::string& display = std::string())
    : display_(XOpenDisplay(display.empty() ? nullptr : display.c_str()))
  {
    // A window of the program may go between two requests about it: such a request just fails.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~XClient()
  {
    if (display_)
      XCloseDisplay(display_);
  }

  bool connected() const { return display_ != nullptr; }

  /// The largest viewable top-level window of the process whose title starts with the text and that is
  /// not a splash screen; None while there is none, or, unless `overSplash` is set (a box that the start
  /// opens shows over the splash screen), while the process still shows a splash screen over it.
  Window findWindow(pid_t pid, const std::string& title, bool overSplash = false) const
  {
    Window found = None;
    long largest = 0;
    bool splash = false;
    forEachViewable_(pid, [&](Window window, long area) {
      if (isSplash_(window))
        splash = true;
      else if (this->title(window).rfind(title, 0) == 0 && area > largest)
      {
        found = window;
        largest = area;
      }
    });
    return splash && !overSplash ? None : found;
  }

  /// The window `findWindow` finds, waited for until it shows or the time is up: a window can be mapped
  /// or its splash screen taken down a little after the program has reported what a test waits for.
  Window waitForWindow(pid_t pid, const std::string& title, std::chrono::seconds timeout = std::chrono::seconds(60),
    bool overSplash = false) const
  {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    Window window = findWindow(pid, title, overSplash);
    while (window == None && std::chrono::steady_clock::now() < deadline)
    {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      window = findWindow(pid, title, overSplash);
    }
    return window;
  }

  /// What the scene view shows on the screen: the largest viewable window in the top-level window that holds no
  /// other but windows of less than a quarter of its area (the text that a load tells over the view), read from the
  /// window itself once those are gone, as that text goes by itself within seconds (waited for up to ten); a null
  /// picture when there is none.
  QImage grabView(Window topLevel) const
  {
    std::vector<std::pair<Window, long>> views;
    addViews_(topLevel, views);
    Window view = None;
    long largest = 0;
    for (const auto& [window, area] : views)
      if (area > largest)
      {
        view = window;
        largest = area;
      }
    if (view == None)
      return QImage();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (std::vector<std::pair<Window, long>> over; addViews_(view, over), !over.empty(); over.clear())
    {
      if (std::chrono::steady_clock::now() >= deadline)
        break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return grabWindow(view);
  }

  /// The window's whole content as the display shows it; null when it cannot be read.
  QImage grabWindow(Window window) const
  {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
      return QImage();
    return grab_(window, 0, 0, attributes.width, attributes.height);
  }

  /// What the screen shows where the window lies: the window's rectangle read from the root window,
  /// with whatever covers it; null when it cannot be read.
  QImage grabScreenOf(Window window) const
  {
    XWindowAttributes attributes;
    Window child = None;
    int x = 0;
    int y = 0;
    if (!XGetWindowAttributes(display_, window, &attributes) ||
        !XTranslateCoordinates(display_, window, attributes.root, 0, 0, &x, &y, &child))
      return QImage();
    return grab_(attributes.root, x, y, attributes.width, attributes.height);
  }

  /// Asks the window to close, as a window manager does when the user closes it.
  void requestClose(Window window) const
  {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
  }

  /// Puts the window above its siblings, as a window manager keeps a box above the window it belongs to.
  void raise(Window window) const
  {
    XRaiseWindow(display_, window);
    XFlush(display_);
  }

  /// The window's title as Qt sets it, in UTF-8.
  std::string title(Window window) const
  {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_NAME", False), 0, 256, False,
          XInternAtom(display_, "UTF8_STRING", False), &type, &format, &items, &remaining, &data) == Success && data)
      title.assign(reinterpret_cast<const char*>(data), items);
    if (data)
      XFree(data);
    return title;
  }

  /// A viewable top-level window of any process with the name, as the older toolkit names its windows
  /// (the plain window name); None while there is none.
  Window findNamedWindow(const std::string& name) const
  {
    Window found = None;
    forEachViewable_([&](Window window, long) {
      char* windowName = nullptr;
      if (XFetchName(display_, window, &windowName) && windowName)
      {
        if (name == windowName)
          found = window;
        XFree(windowName);
      }
    });
    return found;
  }

  /// The window that `window` is transient for; None for none.
  Window transientFor(Window window) const
  {
    Window owner = None;
    return XGetTransientForHint(display_, window, &owner) ? owner : None;
  }

private:
  /// The rectangle of the drawable, in its own coordinates; null when it cannot be read.
  QImage grab_(Drawable drawable, int left, int top, int width, int height) const
  {
    XImage* image = XGetImage(display_, drawable, left, top, unsigned(width), unsigned(height), AllPlanes, ZPixmap);
    if (!image)
      return QImage();
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        picture.setPixel(x, y, QRgb(0xff000000 | XGetPixel(image, x, y)));
    XDestroyImage(image);
    return picture;
  }

  /// Adds each viewable window under `parent` that holds no viewable window, with its area.
  /// Adds the viewable windows below the parent that hold no other but windows of less than a quarter of their area,
  /// with their areas.
  void addViews_(Window parent, std::vector<std::pair<Window, long>>& views) const
  {
    Window root = None;
    Window up = None;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, parent, &root, &up, &children, &count))
      return;
    for (unsigned i = 0; i < count; ++i)
    {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable)
        continue;
      const long area = long(attributes.width) * attributes.height;
      std::vector<std::pair<Window, long>> inner;
      addViews_(children[i], inner);
      if (std::all_of(inner.begin(), inner.end(), [area](const auto& held) { return 4 * held.second < area; }))
        views.emplace_back(children[i], area);
      else
        views.insert(views.end(), inner.begin(), inner.end());
    }
    if (children)
      XFree(children);
  }

  /// Calls the function with each viewable top-level window of the process and its area.
  template <typename Function>
  void forEachViewable_(pid_t pid, Function function) const
  {
    forEachViewable_([&](Window window, long area) {
      if (windowPid_(window) == pid)
        function(window, area);
    });
  }

  /// Calls the function with each viewable top-level window and its area.
  template <typename Function>
  void forEachViewable_(Function function) const
  {
    Window root = DefaultRootWindow(display_);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count))
      return;
    for (unsigned i = 0; i < count; ++i)
    {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable)
        function(children[i], long(attributes.width) * attributes.height);
    }
    if (children)
      XFree(children);
  }

  bool isSplash_(Window window) const
  {
    const Atom splash = XInternAtom(display_, "_NET_WM_WINDOW_TYPE_SPLASH", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_WINDOW_TYPE", False), 0, 16, False,
          XA_ATOM, &type, &format, &items, &remaining, &data) == Success && data)
    {
      const auto* types = reinterpret_cast<const unsigned long*>(data);
      found = std::find(types, types + items, splash) != types + items;
    }
    if (data)
      XFree(data);
    return found;
  }

  pid_t windowPid_(Window window) const
  {
    Atom type = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    pid_t pid = -1;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
          &type, &format, &items, &remaining, &data) == Success && data && items == 1)
      pid = pid_t(*reinterpret_cast<unsigned long*>(data));
    if (data)
      XFree(data);
    return pid;
  }

  Display* display_;
};

}
