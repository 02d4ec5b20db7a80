// The staged main program under an X display: it starts, shows the main window with the globe,
// loads the staged plug-ins and ends with status 0 when the window is asked to close, as a window
// manager asks. It draws the beams and gates of a scenario file, and the globe and platforms in
// every view mode, cockpit mode included, and a centred platform again after cockpit mode. A test
// that looks at pictures runs the program on an X display of its own, where no other program's
// window covers it, and takes what the scene view's window shows on the screen; they are kept in
// <build>/test-artifacts/ (orvane.png, scenario.png, coastal-watch.png, view-mode-<step>.png,
// cockpit-<step>.png).

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "app/startup/test/gl/ViewSteps.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::ViewSteps;
using startupTest::consoleLogs;
using startupTest::fileContents;
using startupTest::keepPicture;

namespace {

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

}

TEST(OrvaneWindowTest, ShowsTheGlobeLoadsThePluginsAndEndsWithZeroOnClose)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  // A geo-filter file and a layout file that are missing are reported, the layout file with why, and start-up
  // goes on.
  const std::string geoFilters = program.home().path() + "/missing.prefs";
  const std::string layout = program.home().path() + "/nosuch.ini";
  auto& process = program.start({"--geoFilters", geoFilters, "--layout", layout});

  // The splash screen goes and the main window comes; the map's image is local, so the globe shows
  // after a few frames.
  const QImage picture = program.grabViewUntil(showsTheGlobe);
  ASSERT_FALSE(picture.isNull()) << "no main window; standard error:\n" << process.standardError();
  keepPicture(picture, "orvane.png");
  EXPECT_TRUE(showsTheGlobe(picture)) << "the view shows no globe: ocean "
    << globeShares(picture).ocean << ", land " << globeShares(picture).land;

  // The file reader, the scenario editor, the file writer and the media timing plug-in of the installation's
  // plug-ins folder run in the program.
  for (const char* plugin : {"/ORVANE/plugins/readerplug.so", "/ORVANE/plugins/editorplug.so",
         "/ORVANE/plugins/writerplug.so", "/ORVANE/plugins/syncplug.so"})
    EXPECT_NE(std::string::npos, fileContents("/proc/" + std::to_string(process.pid()) + "/maps").find(plugin)) << plugin;

  ASSERT_TRUE(program.close());
  const std::string logs = consoleLogs(program.home().path());
  EXPECT_NE(std::string::npos, logs.find("[ERROR]\t[Notifications]\tMissing Geo-Filter file: " + geoFilters + "\n"))
    << logs;
  EXPECT_NE(std::string::npos, logs.find("\tUnable to load layout file " + layout + ": the file does not exist\n"))
    << logs;
  // Debug output is off while the settings do not turn it on, also while the plug-ins are stopped at the end;
  // the plug-ins' registrations of their file types are told.
  EXPECT_EQ(std::string::npos, logs.find("\t[DEBUG_INFO]\t")) << logs;
  EXPECT_EQ(std::string::npos, logs.find("\t[DEBUG_FP]\t")) << logs;
  EXPECT_NE(std::string::npos, logs.find("\t[INFO]\t[File_Reader_Plugin]\tSuccessfully registered \"*.asi\" extension(s) "
                                        "to File_Reader_Plugin\n")) << logs;
  // The installation holds every folder that a start looks in, so a start warns of nothing.
  EXPECT_EQ(std::string::npos, logs.find("\t[WARN]\t")) << logs;
}

TEST(OrvaneWindowTest, PlaysAScenarioFileOverTheGlobe)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string report = program.home().path() + "/scenario-report.txt";
  program.setEnvironment("ORVANE_SCENARIO_REPORT", report);
  auto& process = program.start({"--plugin", SCENARIO_REPORT_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});

  // The file is read into the scenario's store; the report plug-in writes what the plug-in API
  // sees of the store once the load has ended.
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  ASSERT_TRUE(startupTest::waitUntil(process, deadline, [&] { return std::filesystem::exists(report); }))
    << "no scenario report; standard error:\n" << process.standardError();
  const std::string content = fileContents(report);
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

  const Window window = program.mainWindow();
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  // The title names the file and its folder.
  EXPECT_EQ("ORVANE   [coastal-watch.asi]  " SAMPLES_DIR, program.x().title(window));

  // The plug-in then plays the clock: the scenario time moves on in the running program.
  const std::string played = report + ".played";
  ASSERT_TRUE(startupTest::waitUntil(process, deadline, [&] { return std::filesystem::exists(played); }))
    << "the clock did not advance; standard error:\n" << process.standardError();
  const std::string playing = fileContents(played);
  EXPECT_NE(std::string::npos, playing.find(" playing yes advanced yes")) << playing;

  const QImage picture = program.x().grabView(window);
  keepPicture(picture, "scenario.png");
  EXPECT_TRUE(showsTheGlobe(picture)) << "the view shows no globe: ocean " << globeShares(picture).ocean << ", land "
    << globeShares(picture).land;

  ASSERT_TRUE(program.close());
  // The sample's laser is in a frame that the scenario draws without a warning, and its platforms'
  // icons are installed.
  const std::string logs = consoleLogs(program.home().path());
  EXPECT_EQ(std::string::npos, logs.find("Unsupported coordinate frame")) << logs;
  EXPECT_EQ(std::string::npos, logs.find("Could not load the model")) << logs;
}

TEST(OrvaneWindowTest, ReadsAFileOfAnOlderFormatThroughTheLegacyImport)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string track = program.home().write("ride.gpx",
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><name>Ferry</name><trkseg>\n"
    "<trkpt lat=\"10\" lon=\"-20\"><ele>5</ele><time>2015-03-04T12:00:00Z</time></trkpt>\n"
    "<trkpt lat=\"11\" lon=\"-21\"><ele>7</ele><time>2015-03-04T12:00:05Z</time></trkpt>\n"
    "</trkseg></trk>\n</gpx>\n");
  const std::string report = program.home().path() + "/scenario-report.txt";
  program.setEnvironment("ORVANE_SCENARIO_REPORT", report);
  auto& process = program.start({"--plugin", SCENARIO_REPORT_PLUGIN, track});

  ASSERT_TRUE(startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT,
    [&] { return std::filesystem::exists(report); }))
    << "no scenario report; standard error:\n" << process.standardError();
  const std::string content = fileContents(report);
  EXPECT_NE(std::string::npos, content.find("platform \"Ferry 1\" 2\n")) << content;

  ASSERT_TRUE(program.close());
}

TEST(OrvaneWindowTest, DrawsTheBeamsAndGatesOfAScenarioFile)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  // Straight down on the radar site, north up: the search beam (green, 40 km) points north with its
  // gate (yellow, 15 to 25 km) on it, the track beam (white, 30 km) points 120 degrees east of north.
  // Then the gates are switched off, then the beams.
  const ViewSteps steps(program.home().path() + "/steps.txt",
    {"load", "center 43.105 5.93 120", "rae 100000 0 90", "action Toggle Gates", "action Toggle Beams"});
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;

  for (int step = 1; step <= 3; ++step)
  {
    ASSERT_TRUE(steps.waitFor(process, step, deadline)) << "step " << step << "; standard error:\n"
      << process.standardError();
    if (step < 3)
      steps.next(step);
  }
  const Window window = program.mainWindow();
  ASSERT_NE(None, window);
  const QImage picture = program.x().grabView(window);
  ASSERT_FALSE(picture.isNull());
  keepPicture(picture, "coastal-watch.png");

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
  const QImage noGates = program.x().grabView(window);
  EXPECT_EQ(pixelsWhere(noGates, gate, isYellow), 0) << "the gates are off";
  EXPECT_GE(pixelsWhere(noGates, north, isGreen), 30) << "the beams stay";

  steps.next(4);
  ASSERT_TRUE(steps.waitFor(process, 5, deadline));
  const QImage noBeams = program.x().grabView(window);
  EXPECT_EQ(pixelsWhere(noBeams, north, isGreen), 0) << "the beams are off";
  EXPECT_EQ(alongTrackBeam(noBeams), 0) << "the beams are off";

  steps.next(5);
  EXPECT_TRUE(program.close());
}

TEST(OrvaneWindowTest, EveryViewModeShowsTheGlobeAndThePlatformsAlsoAfterCockpitMode)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  // Centred on a ship at sea level, looking at it from 30 km at 45 degrees; into cockpit mode, top
  // down north in it, out of it, and the view modes after it. Each view from the third step on is looked at.
  constexpr int FIRST_LOOKED_AT = 3;
  const std::vector<std::string> walk = {"load", "tether Patrol Boat", "rae 30000 0 45", "action Cockpit Mode",
    "action Top Down North", "action Cockpit Mode", "action Top Down North", "action Overhead", "action Overhead",
    "action Center Next"};
  const ViewSteps steps(program.home().path() + "/steps.txt", walk);
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;

  for (int step = 1; step <= int(walk.size()); ++step)
  {
    SCOPED_TRACE(walk[step - 1]);
    ASSERT_TRUE(steps.waitFor(process, step, deadline)) << "standard error:\n" << process.standardError();
    const Window window = program.mainWindow();
    ASSERT_NE(None, window);
    const QImage picture = program.x().grabView(window);
    ASSERT_FALSE(picture.isNull());
    steps.next(step);
    if (step < FIRST_LOOKED_AT)
      continue;
    keepPicture(picture, "view-mode-" + std::to_string(step) + ".png");
    // The globe fills much of the view (below the horizon in cockpit mode), and the platforms' white symbols show.
    EXPECT_GT(litShare(picture), 0.3) << "step " << step;
    EXPECT_GE(pixelsWhere(picture, picture.rect(), isWhite), 8) << "step " << step;
  }

  EXPECT_TRUE(program.close());
}

// Centring a platform (the hot key C) and going into cockpit mode and out of it again (Shift+Z twice)
// brings back the view of the platform from afar: its symbol shows at the view's centre again.
TEST(OrvaneWindowTest, LeavingCockpitModeShowsTheCentredPlatformAgain)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::vector<std::string> walk = {"load", "action Center Next", "action Cockpit Mode", "action Cockpit Mode"};
  const ViewSteps steps(program.home().path() + "/steps.txt", walk);
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  auto& process = program.start({"--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;

  // The symbol's white cross on its yellow disc, within a square around the view's centre.
  const auto symbolAtTheCentre = [](const QImage& picture) {
    const QRect centre(picture.width() / 2 - 20, picture.height() / 2 - 20, 41, 41);
    return pixelsWhere(picture, centre, isWhite) + pixelsWhere(picture, centre, isYellow);
  };
  std::vector<int> symbol;
  for (int step = 1; step <= int(walk.size()); ++step)
  {
    ASSERT_TRUE(steps.waitFor(process, step, deadline)) << "standard error:\n" << process.standardError();
    const Window window = program.mainWindow();
    ASSERT_NE(None, window);
    const QImage picture = program.x().grabView(window);
    ASSERT_FALSE(picture.isNull());
    keepPicture(picture, "cockpit-" + std::to_string(step) + ".png");
    symbol.push_back(symbolAtTheCentre(picture));
    steps.next(step);
  }
  EXPECT_GE(symbol[1], 30) << "centred";
  EXPECT_GE(symbol[3], 30) << "after cockpit mode";

  EXPECT_TRUE(program.close());
}
