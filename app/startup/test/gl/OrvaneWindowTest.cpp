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

  /// The largest viewable top-level window of the process whose title starts with the text and that is
  /// not a splash screen; None while there is none, or while the process still shows a splash screen over it.
  Window findWindow(pid_t pid, const std::string& title) const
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
    return splash ? None : found;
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

private:
  /// Calls the function with each viewable top-level window of the process and its area.
  template <typename Function>
  void forEachViewable_(pid_t pid, Function function) const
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
      if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
          windowPid_(children[i]) == pid)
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

/// The shares of a square of the picture in the blue of the globe's oceans and in the green and
/// sand of its lands (the initial view looks at Africa). The square, a quarter of the picture's
/// smaller side, is centred where those colours are on the whole picture: the view lies between
/// the tool bars and the console, not in the middle of the window.
struct GlobeShares
{
  double ocean = 0.0;
  double land = 0.0;
};

enum class GlobeColour
{
  NONE,
  OCEAN,
  LAND
};

GlobeColour globeColour(const QColor& colour)
{
  if (colour.blue() > colour.red() + 20 && colour.blue() > colour.green())
    return GlobeColour::OCEAN;
  if (colour.red() + colour.green() > 2 * colour.blue() + 40)
    return GlobeColour::LAND;
  return GlobeColour::NONE;
}

GlobeShares globeShares(const QImage& picture)
{
  GlobeShares shares;
  const int size = std::min(picture.width(), picture.height()) / 4;
  if (size <= 0)
    return shares;
  double sumX = 0.0;
  double sumY = 0.0;
  double count = 0.0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (globeColour(picture.pixel(x, y)) != GlobeColour::NONE)
      {
        sumX += x;
        sumY += y;
        count += 1.0;
      }
  if (count == 0.0)
    return shares;
  const int left = std::clamp(static_cast<int>(sumX / count) - size / 2, 0, picture.width() - size);
  const int top = std::clamp(static_cast<int>(sumY / count) - size / 2, 0, picture.height() - size);
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x)
    {
      const GlobeColour colour = globeColour(picture.pixel(x, y));
      if (colour == GlobeColour::OCEAN)
        shares.ocean += 1.0;
      else if (colour == GlobeColour::LAND)
        shares.land += 1.0;
    }
  shares.ocean /= size * size;
  shares.land /= size * size;
  return shares;
}

/// Whether the picture shows the globe with oceans and lands.
bool showsTheGlobe(const QImage& picture)
{
  const GlobeShares shares = globeShares(picture);
  return shares.ocean > 0.1 && shares.land > 0.1 && shares.ocean + shares.land > 0.6;
}

/// What the program wrote into its console logs under the home folder.
std::string consoleLogs(const std::string& home)
{
  std::string text;
  const QDir logs(QString::fromStdString(home) + "/.config/Tarnwick/logs");
  for (const QString& name : logs.entryList({"*.log"}, QDir::Files))
  {
    std::ifstream in(logs.filePath(name).toStdString());
    text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return text;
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
  // A geo-filter file that is missing is reported, and start-up goes on.
  const std::string geoFilters = home.path() + "/missing.prefs";
  OrvaneProcess process({"--geoFilters", geoFilters}, home.path());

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
    if (window != None && showsTheGlobe(picture))
      break;
  }
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/orvane.png");
  EXPECT_TRUE(showsTheGlobe(picture)) << "the window shows no globe: ocean "
    << globeShares(picture).ocean << ", land " << globeShares(picture).land;

  // The file reader of the installation's plug-ins folder runs in the program.
  EXPECT_NE(std::string::npos, mappedFiles(process.pid()).find("/ORVANE/plugins/readerplug.so"));

  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
  const std::string logs = consoleLogs(home.path());
  EXPECT_NE(std::string::npos, logs.find("[ERROR]\t[Notifications]\tMissing Geo-Filter file: " + geoFilters + "\n"))
    << logs;
  // Debug output is off while the settings do not turn it on, also while the plug-ins are stopped at the end.
  EXPECT_EQ(std::string::npos, logs.find("\t[DEBUG_INFO]\t")) << logs;
  EXPECT_EQ(std::string::npos, logs.find("\t[DEBUG_FP]\t")) << logs;
}

TEST(OrvaneWindowTest, PlaysAScenarioFileOverTheGlobe)
{
  XClient x;
  ASSERT_TRUE(x.connected()) << "the program needs an X display: run under xvfb-run";
  kelTest::ScratchDirectory home;
  const std::string report = home.path() + "/scenario-report.txt";
  setenv("ORVANE_SCENARIO_REPORT", report.c_str(), 1);
  OrvaneProcess process({"--plugin", SCENARIO_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"}, home.path());
  unsetenv("ORVANE_SCENARIO_REPORT");

  // The file is read into the scenario's store; the report plug-in writes what the plug-in API
  // sees of the store once it no longer changes.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(report).is_open())
    process.wait(std::chrono::milliseconds(300));
  std::ifstream in(report);
  ASSERT_TRUE(in.is_open()) << "no scenario report; standard error:\n" << process.standardError();
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content,
    "beam \"Search beam\" 31\n"
    "beam \"Track beam\" 31\n"
    "bearings \"Radio bearings\" 31\n"
    "category values 9\n"
    "gate \"Search gate\" 31\n"
    "gate \"Track gate\" 31\n"
    "generic values 3\n"
    "laser \"Designator\" 31\n"
    "platform \"Freighter Aurora\" 31\n"
    "platform \"Headland Radar\" 1\n"
    "platform \"Patrol Boat\" 31\n"
    "platform \"Scout\" 31\n"
    "platform \"Supply Truck\" 31\n"
    "table \"Engine\" 31\n"
    "table \"__Internal_LobDrawStyleTable__\" 1\n");

  const Window window = x.findWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  // The title names the file and its folder.
  EXPECT_EQ("ORVANE   [coastal-watch.asi]  " SAMPLES_DIR, x.title(window));

  // The plug-in then plays the clock: the scenario time moves on in the running program.
  const std::string played = report + ".played";
  while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(played).is_open())
    process.wait(std::chrono::milliseconds(300));
  std::ifstream playedIn(played);
  ASSERT_TRUE(playedIn.is_open()) << "the clock did not advance; standard error:\n" << process.standardError();
  std::string playing;
  std::getline(playedIn, playing);
  EXPECT_NE(std::string::npos, playing.find(" playing yes advanced yes")) << playing;

  const QImage picture = x.grab(window);
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/scenario.png");

  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
  // The sample's laser is in a frame that the scenario draws without a warning, and its platforms'
  // icons are installed.
  const std::string logs = consoleLogs(home.path());
  EXPECT_EQ(std::string::npos, logs.find("Unsupported coordinate frame")) << logs;
  EXPECT_EQ(std::string::npos, logs.find("Could not load the model")) << logs;
}

TEST(OrvaneWindowTest, ReadsAFileOfAnOlderFormatThroughTheLegacyImport)
{
  XClient x;
  ASSERT_TRUE(x.connected()) << "the program needs an X display: run under xvfb-run";
  kelTest::ScratchDirectory home;
  const std::string track = home.write("ride.gpx",
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><name>Ferry</name><trkseg>\n"
    "<trkpt lat=\"10\" lon=\"-20\"><ele>5</ele><time>2015-03-04T12:00:00Z</time></trkpt>\n"
    "<trkpt lat=\"11\" lon=\"-21\"><ele>7</ele><time>2015-03-04T12:00:05Z</time></trkpt>\n"
    "</trkseg></trk>\n</gpx>\n");
  const std::string report = home.path() + "/scenario-report.txt";
  setenv("ORVANE_SCENARIO_REPORT", report.c_str(), 1);
  OrvaneProcess process({"--plugin", SCENARIO_REPORT_PLUGIN, track}, home.path());
  unsetenv("ORVANE_SCENARIO_REPORT");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (process.running() && std::chrono::steady_clock::now() < deadline && !std::ifstream(report).is_open())
    process.wait(std::chrono::milliseconds(300));
  std::ifstream in(report);
  ASSERT_TRUE(in.is_open()) << "no scenario report; standard error:\n" << process.standardError();
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(std::string::npos, content.find("platform \"Ferry 1\" 2\n")) << content;

  const Window window = x.findWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}
