#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <string>
#include <sys/types.h>

namespace startupTest {

/// The staged program's top-level windows as the X server sees them: finding the main window and
/// asking it to close as a window manager does.
class ProgramWindows
{
public:
  ProgramWindows() : display_(XOpenDisplay(nullptr))
  {
    // A window of the program may go between two requests about it: such a request just fails.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }
  ~ProgramWindows()
  {
    if (display_)
      XCloseDisplay(display_);
  }
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  bool connected() const { return display_ != nullptr; }

  /// The largest viewable top-level window of the process whose title starts with the text; None while
  /// there is none, or while the process still shows a splash screen.
  Window findWindow(pid_t pid, const std::string& title) const
  {
    Window found = None;
    long largest = 0;
    bool splash = false;
    Window root = DefaultRootWindow(display_);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count))
      return None;
    for (unsigned i = 0; i < count; ++i)
    {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable ||
          cardinal_(children[i], "_NET_WM_PID") != static_cast<unsigned long>(pid))
        continue;
      const long area = long(attributes.width) * attributes.height;
      if (hasAtom_(children[i], "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_SPLASH"))
        splash = true;
      else if (title_(children[i]).rfind(title, 0) == 0 && area > largest)
      {
        found = children[i];
        largest = area;
      }
    }
    if (children)
      XFree(children);
    return splash ? None : found;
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

private:
  std::string title_(Window window) const
  {
    std::string title;
    property_(window, "_NET_WM_NAME", XInternAtom(display_, "UTF8_STRING", False), 256,
      [&](unsigned char* data, unsigned long items) { title.assign(reinterpret_cast<const char*>(data), items); });
    return title;
  }

  unsigned long cardinal_(Window window, const char* name) const
  {
    unsigned long value = 0;
    property_(window, name, XA_CARDINAL, 1, [&](unsigned char* data, unsigned long items) {
      if (items == 1)
        value = *reinterpret_cast<unsigned long*>(data);
    });
    return value;
  }

  bool hasAtom_(Window window, const char* name, const char* atom) const
  {
    const Atom wanted = XInternAtom(display_, atom, False);
    bool found = false;
    property_(window, name, XA_ATOM, 16, [&](unsigned char* data, unsigned long items) {
      const auto* atoms = reinterpret_cast<const unsigned long*>(data);
      found = std::find(atoms, atoms + items, wanted) != atoms + items;
    });
    return found;
  }

  /// Calls the function with the property's data and item count when the window has the property.
  template <typename Function>
  void property_(Window window, const char* name, Atom type, long length, Function function) const
  {
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, length, False, type, &actualType,
          &format, &items, &remaining, &data) == Success && data)
      function(data, items);
    if (data)
      XFree(data);
  }

  Display* display_;
};

}
