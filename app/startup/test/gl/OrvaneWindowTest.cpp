// The staged main program under an X display: it starts, shows the main window with the globe,
// loads the staged plug-ins and ends with status 0 when the window is asked to close, as a window
// manager asks. The window's picture is kept as <build>/test-artifacts/orvane.png.

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>

#include "app/startup/test/OrvaneProcess.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

/// The program's top-level windows as the X server sees them.
class XClient
{
public:
  XClient() : display_(XOpenDisplay(nullptr))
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

  /// The largest viewable top-level window of the process with the title that is not a splash screen;
  /// None while there is none.
  Window findWindow(pid_t pid, const std::string& title) const
  {
    Window root = DefaultRootWindow(display_);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = None;
    long largest = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count))
      return None;
    for (unsigned i = 0; i < count; ++i)
    {
      XWindowAttributes attributes;
      if (!XGetWindowAttributes(display_, children[i], &attributes) || attributes.map_state != IsViewable)
        continue;
      const bool named = title_(children[i]) == title;
      const long area = long(attributes.width) * attributes.height;
      if (named && windowPid_(children[i]) == pid && !isSplash_(children[i]) && area > largest)
      {
        found = children[i];
        largest = area;
      }
    }
    if (children)
      XFree(children);
    return found;
  }

  /// What the window shows now.
  QImage grab(Window window) const
  {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
      return QImage();
    XImage* image = XGetImage(display_, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
      AllPlanes, ZPixmap);
    if (!image)
      return QImage();
    QImage picture(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
      for (int x = 0; x < attributes.width; ++x)
        picture.setPixel(x, y, QRgb(0xff000000 | XGetPixel(image, x, y)));
    XDestroyImage(image);
    return picture;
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
  /// The window's title as Qt sets it, in UTF-8.
  std::string title_(Window window) const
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

/// The share of the picture's central square in the blue and green of the globe's oceans and lands.
double globeShare(const QImage& picture)
{
  const int size = std::min(picture.width(), picture.height()) / 4;
  const int left = picture.width() / 2 - size / 2;
  const int top = picture.height() / 2 - size / 2;
  int coloured = 0;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x)
    {
      const QColor colour(picture.pixel(x, y));
      if (colour.blue() + colour.green() > 2 * colour.red() + 40)
        ++coloured;
    }
  return size > 0 ? double(coloured) / (size * size) : 0.0;
}

/// The libraries mapped into the process.
std::string mappedFiles(pid_t pid)
{
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

TEST(OrvaneWindowTest, ShowsTheGlobeLoadsThePluginsAndEndsWithZeroOnClose)
{
  XClient x;
  ASSERT_TRUE(x.connected()) << "the program needs an X display: run under xvfb-run";
  kelTest::ScratchDirectory home;
  OrvaneProcess process({}, home.path());

  // The splash screen goes and the main window comes; the map's image is local, so the globe shows
  // after a few frames.
  Window window = None;
  QImage picture;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (process.running() && std::chrono::steady_clock::now() < deadline)
  {
    process.wait(std::chrono::milliseconds(300));
    window = x.findWindow(process.pid(), "ORVANE");
    if (window != None)
      picture = x.grab(window);
    if (globeShare(picture) > 0.5)
      break;
  }
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/orvane.png");
  EXPECT_GT(globeShare(picture), 0.5) << "the globe does not fill the middle of the window";

  // The file reader of the installation's plug-ins folder runs in the program.
  EXPECT_NE(std::string::npos, mappedFiles(process.pid()).find("/ORVANE/plugins/readerplug.so"));

  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}
