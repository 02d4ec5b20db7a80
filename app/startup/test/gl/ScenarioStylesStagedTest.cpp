// The staged program draws the sample scenario's entities in the styles its file gives them. The
// patrol boat's line of bearing ("LOBDrawStyle 40 0 yellow red ff00 0x00ff 2") is dashed in yellow
// and red, kept as <build>/test-artifacts/bearing-style.png. The search gate looks the same after
// the scenario is exported and the export is opened: the export gives the gate's width and height
// as the beam's (-1), and the gate drawn from it is as wide as the one of the sample, kept as
// <build>/test-artifacts/gate-original.png and gate-exported.png.

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QPoint>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"
#include "app/startup/test/gl/ViewSteps.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::ViewSteps;

namespace {

bool isDrawnYellow(const QColor& c) { return c.red() > 180 && c.green() > 180 && c.blue() < 90; }
bool isRed(const QColor& c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }

/// Walks the program through the steps, waiting for each; the picture of the view after the last,
/// once the map's tiles are in (two pictures half a second apart are the same).
QImage pictureAfter(StagedProgram& program, const ViewSteps& steps, int count)
{
  const auto deadline = std::chrono::steady_clock::now() + PROGRAM_TIMEOUT;
  for (int step = 1; step <= count; ++step)
  {
    if (!steps.waitFor(program.process(), step, deadline))
    {
      ADD_FAILURE() << "step " << step << "; standard error:\n" << program.process().standardError();
      return QImage();
    }
    if (step < count)
      steps.next(step);
  }
  QImage previous;
  return program.grabViewUntil([&previous](const QImage& shown) {
    const bool settled = shown == previous;
    previous = shown;
    return settled;
  });
}

}

TEST(ScenarioStylesStagedTest, TheLineOfBearingIsDashedInTheColoursOfItsDrawStyle)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  // Two seconds in, the bearing of 40 degrees from the boat's bow (the boat heads north) shows for 5 km;
  // the camera looks straight down on the boat, north up.
  const ViewSteps steps(program.home().path() + "/steps.txt",
    {"load", "time 2", "center 43.05 5.98 0", "rae 12000 0 90", "picture"});
  program.setEnvironment("ORVANE_VIEW_STEPS", steps.file());
  program.start({"--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
  const QImage picture = pictureAfter(program, steps, 5);
  ASSERT_FALSE(picture.isNull());
  startupTest::keepPicture(picture, "bearing-style.png");

  // Along the bearing from the boat at the centre to the edge of the view, clear of the boat's symbol.
  const QPoint centre(picture.width() / 2, picture.height() / 2);
  const double bearing = 40.0 * M_PI / 180.0;
  std::vector<char> along;
  for (double t = 20.0; t < picture.height() / 2 - 2; t += 1.0)
  {
    const int x = int(std::lround(centre.x() + t * std::sin(bearing)));
    const int y = int(std::lround(centre.y() - t * std::cos(bearing)));
    char seen = 0;
    for (int dy = -2; dy <= 2 && !seen; ++dy)
      for (int dx = -2; dx <= 2 && !seen; ++dx)
      {
        const QColor colour = picture.pixel(x + dx, y + dy);
        seen = isDrawnYellow(colour) ? 'y' : isRed(colour) ? 'r' : 0;
      }
    if (seen)
      along.push_back(seen);
  }
  const auto yellow = std::count(along.begin(), along.end(), 'y');
  const auto red = std::count(along.begin(), along.end(), 'r');
  int changes = 0;
  for (size_t i = 1; i < along.size(); ++i)
    changes += along[i] != along[i - 1];
  EXPECT_GE(yellow, 20) << "the first colour's dashes";
  EXPECT_GE(red, 20) << "the second colour's dashes";
  EXPECT_GE(changes, 6) << "dashes of the two colours in turn";
  steps.next(5);
  EXPECT_TRUE(program.close());
}

namespace {

/// The search gate as a picture straight down on it shows it, north up: how wide it is (the middle
/// of the widths, in pixels, between its outermost pixels of each row) and how bright its pixels
/// are (their mean red).
struct GateLook
{
  int width = 0;
  double red = 0.0;
};

/// Half-transparent yellow over the land: red and green alike, well above the land's, little blue.
bool isGateYellow(const QColor& c)
{
  return c.red() >= 100 && c.green() >= 100 && c.blue() < 60 && std::abs(c.red() - c.green()) < 45;
}

GateLook gateLook(const QImage& picture)
{
  GateLook look;
  std::vector<int> widths;
  int pixels = 0;
  for (int y = 0; y < picture.height(); ++y)
  {
    int left = -1, right = -1;
    for (int x = picture.width() / 2 - 40; x <= picture.width() / 2 + 40; ++x)
    {
      const QColor colour = picture.pixel(x, y);
      if (!isGateYellow(colour))
        continue;
      if (left < 0)
        left = x;
      right = x;
      ++pixels;
      look.red += colour.red();
    }
    if (right > left)
      widths.push_back(right - left);
  }
  if (!widths.empty())
  {
    std::nth_element(widths.begin(), widths.begin() + widths.size() / 2, widths.end());
    look.width = widths[widths.size() / 2];
  }
  if (pixels > 0)
    look.red /= pixels;
  return look;
}

}

TEST(ScenarioStylesStagedTest, TheSearchGateLooksTheSameAfterAnExportIsOpened)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string exported = program.home().path() + "/exported.asi";
  // Straight down on the middle of the gate, 20 km north of the radar, north up.
  const std::vector<std::string> view{"load", "center 43.285 5.93 120", "rae 25000 0 90"};

  // The sample, exported as the File menu exports it.
  std::vector<std::string> first = view;
  first.push_back("export " + exported);
  first.push_back("picture");
  const ViewSteps original(program.home().path() + "/original.txt", first);
  program.setEnvironment("ORVANE_VIEW_STEPS", original.file());
  program.start({"--plugin", VIEW_STEPS_PLUGIN, SAMPLES_DIR "/coastal-watch.asi"});
  const QImage before = pictureAfter(program, original, 5);
  ASSERT_FALSE(before.isNull());
  startupTest::keepPicture(before, "gate-original.png");
  original.next(5);
  ASSERT_TRUE(program.close());
  const std::string text = startupTest::fileContents(exported);
  ASSERT_NE(std::string::npos, text.find("GateDataRAE")) << text;

  // The export, opened in the same view.
  std::vector<std::string> second = view;
  second.push_back("picture");
  const ViewSteps reopened(program.home().path() + "/reopened.txt", second);
  program.setEnvironment("ORVANE_VIEW_STEPS", reopened.file());
  program.start({"--plugin", VIEW_STEPS_PLUGIN, exported});
  const QImage after = pictureAfter(program, reopened, 4);
  ASSERT_FALSE(after.isNull());
  startupTest::keepPicture(after, "gate-exported.png");
  reopened.next(4);
  EXPECT_TRUE(program.close());

  // The gate, 2.5 degrees wide, is 18 pixels wide 20 km off.
  const GateLook was = gateLook(before), is = gateLook(after);
  EXPECT_GE(was.width, 12) << "the sample's search gate";
  EXPECT_NEAR(is.width, was.width, 2) << "the gate's width";
  EXPECT_NEAR(is.red, was.red, 25.0) << "the gate's colour";
}
