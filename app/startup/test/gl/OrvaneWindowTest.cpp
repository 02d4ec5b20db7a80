// The staged main program under an X display: it starts, shows the main window with the globe,
// loads the staged plug-ins and ends with status 0 when the window is asked to close, as a window
// manager asks. It draws the beams and gates of a scenario file, and the globe and platforms in
// every view mode, cockpit mode included. A test that looks at pictures runs the program on an X
// display of its own, where no other program's window covers it, and takes what the scene view's
// window shows on the screen; they are kept in <build>/test-artifacts/ (orvane.png, scenario.png,
// coastal-watch.png, view-mode-<step>.png).

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "app/startup/test/OrvaneProcess.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;

namespace {

/// An X display of the test's own: a virtual frame-buffer server started for it and ended with it.
class PrivateDisplay
{
public:
  PrivateDisplay()
  {
    int ready[2];
    if (pipe(ready) != 0)
      return;
    pid_ = fork();
    if (pid_ == 0)
    {
      // The server writes its display number to the pipe once it takes connections.
      close(ready[0]);
      const std::string fd = std::to_string(ready[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
        static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (pid_ > 0 && read(ready[0], &c, 1) == 1 && c != '\n')
      number += c;
    close(ready[0]);
    if (!number.empty())
      name_ = ":" + number;
  }
  ~PrivateDisplay()
  {
    if (pid_ <= 0)
      return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  PrivateDisplay(const PrivateDisplay&) = delete;
  PrivateDisplay& operator=(const PrivateDisplay&) = delete;

  /// The display's name (":99"); empty when the server did not start.
  const std::string& name() const { return name_; }

private:
  pid_t pid_ = -1;
  std::string name_;
};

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

  /// What the scene view shows on the screen: the largest viewable window in the top-level window
  /// that holds no other, read from the window itself; a null picture when there is none.
  QImage grabView(Window topLevel) const
  {
    std::vector<std::pair<Window, long>> leaves;
    addViewableLeaves_(topLevel, leaves);
    Window view = None;
    long largest = 0;
    for (const auto& [window, area] : leaves)
      if (area > largest)
      {
        view = window;
        largest = area;
      }
    XWindowAttributes attributes;
    if (view == None || !XGetWindowAttributes(display_, view, &attributes))
      return QImage();
    XImage* image = XGetImage(display_, view, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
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
  /// Adds each viewable window under `parent` that holds no viewable window, with its area.
  void addViewableLeaves_(Window parent, std::vector<std::pair<Window, long>>& leaves) const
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
      const size_t before = leaves.size();
      addViewableLeaves_(children[i], leaves);
      if (leaves.size() == before)
        leaves.emplace_back(children[i], long(attributes.width) * attributes.height);
    }
    if (children)
      XFree(children);
  }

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

/// The share of the picture's pixels that are not (nearly) black: the background of space.
double litShare(const QImage& picture)
{
  if (picture.isNull())
    return 0.0;
  double lit = 0.0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      const QColor colour = picture.pixel(x, y);
      if (colour.red() + colour.green() + colour.blue() > 48)
        lit += 1.0;
    }
  return lit / (double(picture.width()) * picture.height());
}

/// How many pixels within the rectangle are of the colour class.
template <typename Test>
int pixelsWhere(const QImage& picture, const QRect& rectangle, Test test)
{
  int count = 0;
  const QRect inside = rectangle.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (test(QColor(picture.pixel(x, y))))
        ++count;
  return count;
}

bool isWhite(const QColor& c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }
bool isGreen(const QColor& c) { return c.green() > 150 && c.red() < 120 && c.blue() < 120; }
bool isYellow(const QColor& c) { return c.red() > 150 && c.green() > 150 && c.blue() < 100; }

/// The steps the view-steps plug-in walks the main view through: written for it to read, and
/// waited for one by one.
class ViewSteps
{
public:
  ViewSteps(const std::string& file, const std::vector<std::string>& steps) : file_(file)
  {
    std::ofstream out(file);
    for (const std::string& step : steps)
      out << step << "\n";
  }

  /// Waits until the plug-in has made step `number` (from 1) and let it be drawn; false when the
  /// program ended or the deadline passed first.
  bool waitFor(OrvaneProcess& process, int number, std::chrono::steady_clock::time_point deadline) const
  {
    while (process.running() && std::chrono::steady_clock::now() < deadline)
    {
      if (std::ifstream(mark_(number)).is_open())
        return true;
      process.wait(std::chrono::milliseconds(100));
    }
    return false;
  }

  /// Lets the plug-in go on to the next step.
  void next(int number) const { std::remove(mark_(number).c_str()); }

private:
  std::string mark_(int number) const { return file_ + "." + std::to_string(number); }
  std::string file_;
};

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
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  // A geo-filter file that is missing is reported, and start-up goes on.
  const std::string geoFilters = home.path() + "/missing.prefs";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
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
      picture = x.grabView(window);
    if (window != None && showsTheGlobe(picture))
      break;
  }
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/orvane.png");
  EXPECT_TRUE(showsTheGlobe(picture)) << "the view shows no globe: ocean "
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
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  const std::string report = home.path() + "/scenario-report.txt";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_SCENARIO_REPORT", report);
  OrvaneProcess process({"--plugin", SCENARIO_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"}, home.path());

  // The file is read into the scenario's store; the report plug-in writes what the plug-in API
  // sees of the store once the load has ended.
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

  const QImage picture = x.grabView(window);
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/scenario.png");
  EXPECT_TRUE(showsTheGlobe(picture)) << "the view shows no globe: ocean " << globeShares(picture).ocean << ", land "
    << globeShares(picture).land;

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

TEST(OrvaneWindowTest, DrawsTheBeamsAndGatesOfAScenarioFile)
{
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  // Straight down on the radar site, north up: the search beam (green, 40 km) points north with its
  // gate (yellow, 15 to 25 km) on it, the track beam (white, 30 km) points 120 degrees east of north.
  // Then the gates are switched off, then the beams.
  const ViewSteps steps(home.path() + "/steps.txt",
    {"load", "center 43.105 5.93 120", "rae 100000 0 90", "action Toggle Gates", "action Toggle Beams"});
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_VIEW_STEPS", home.path() + "/steps.txt");
  OrvaneProcess process({"--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"}, home.path());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);

  for (int step = 1; step <= 3; ++step)
  {
    ASSERT_TRUE(steps.waitFor(process, step, deadline)) << "step " << step << "; standard error:\n"
      << process.standardError();
    if (step < 3)
      steps.next(step);
  }
  const Window window = x.findWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window);
  const QImage picture = x.grabView(window);
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/coastal-watch.png");

  // The radar is at the centre. The search beam's length on the screen is where its green ends above it.
  const QPoint centre(picture.width() / 2, picture.height() / 2);
  const QRect north(centre.x() - 4, 0, 9, centre.y() - 12);
  int length = 0;
  for (int y = north.top(); y <= north.bottom() && length == 0; ++y)
    if (pixelsWhere(picture, QRect(north.left(), y, north.width(), 1), isGreen) > 0)
      length = centre.y() - y;
  ASSERT_GT(length, 40) << "no search beam north of the radar";
  const QRect gate(north.left(), centre.y() - length * 3 / 4, north.width(), length / 2);
  // Along the track beam, between a third and nine tenths of its length (clear of the platforms near the radar).
  const auto alongTrackBeam = [&](const QImage& image) {
    int count = 0;
    const double trackLength = length * 30.0 / 40.0;
    for (double t = trackLength / 3.0; t < trackLength * 0.9; t += 1.0)
      count += pixelsWhere(image,
        QRect(int(centre.x() + t * std::sin(M_PI * 2.0 / 3.0)) - 1, int(centre.y() - t * std::cos(M_PI * 2.0 / 3.0)) - 1, 3, 3),
        isWhite) > 0;
    return count;
  };
  EXPECT_GE(pixelsWhere(picture, north, isGreen), 30) << "the search beam";
  EXPECT_GE(pixelsWhere(picture, gate, isYellow), 2) << "the search gate";
  EXPECT_GE(alongTrackBeam(picture), 10) << "the track beam";

  steps.next(3);
  ASSERT_TRUE(steps.waitFor(process, 4, deadline));
  const QImage noGates = x.grabView(window);
  EXPECT_EQ(pixelsWhere(noGates, gate, isYellow), 0) << "the gates are off";
  EXPECT_GE(pixelsWhere(noGates, north, isGreen), 30) << "the beams stay";

  steps.next(4);
  ASSERT_TRUE(steps.waitFor(process, 5, deadline));
  const QImage noBeams = x.grabView(window);
  EXPECT_EQ(pixelsWhere(noBeams, north, isGreen), 0) << "the beams are off";
  EXPECT_EQ(alongTrackBeam(noBeams), 0) << "the beams are off";

  steps.next(5);
  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}

TEST(OrvaneWindowTest, EveryViewModeShowsTheGlobeAndThePlatformsAlsoAfterCockpitMode)
{
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  // Centred on a ship at sea level, looking at it from 30 km at 45 degrees; into cockpit mode, top
  // down north in it, out of it, and the view modes after it. Each view from the third step on is looked at.
  constexpr int FIRST_LOOKED_AT = 3;
  const std::vector<std::string> walk = {"load", "tether Patrol Boat", "rae 30000 0 45", "action Cockpit Mode",
    "action Top Down North", "action Cockpit Mode", "action Top Down North", "action Overhead", "action Overhead",
    "action Center Next"};
  const ViewSteps steps(home.path() + "/steps.txt", walk);
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_VIEW_STEPS", home.path() + "/steps.txt");
  OrvaneProcess process({"--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"}, home.path());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);

  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  for (int step = 1; step <= int(walk.size()); ++step)
  {
    SCOPED_TRACE(walk[step - 1]);
    ASSERT_TRUE(steps.waitFor(process, step, deadline)) << "standard error:\n" << process.standardError();
    const Window window = x.findWindow(process.pid(), "ORVANE");
    ASSERT_NE(None, window);
    const QImage picture = x.grabView(window);
    ASSERT_FALSE(picture.isNull());
    steps.next(step);
    if (step < FIRST_LOOKED_AT)
      continue;
    picture.save(QString(ORVANE_BUILD_DIR "/test-artifacts/view-mode-%1.png").arg(step));
    // The globe fills much of the view (below the horizon in cockpit mode), and the platforms' white symbols show.
    EXPECT_GT(litShare(picture), 0.3) << "step " << step;
    EXPECT_GE(pixelsWhere(picture, picture.rect(), isWhite), 8) << "step " << step;
  }

  const Window window = x.findWindow(process.pid(), "ORVANE");
  ASSERT_NE(None, window);
  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}
