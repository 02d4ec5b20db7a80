// The staged main program under an X display, with the custom uncertainties extension staged,
// draws the uncertainty sample: an ellipse, a rectangle, an ellipsoid, an ellipse round the sensor,
// a bearing wedge, a bearing cone, a line to the target and a shape that changes its form, each
// from its data table and in its entity's colour; the same when the sample is opened through the
// File menu, into an empty program or over the same sample given on the command line. The picture
// is what the scene view shows; it is kept as <build>/test-artifacts/uncertainty.png (and
// uncertainty-opened.png, uncertainty-reopened.png).

#include <gtest/gtest.h>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "app/startup/test/gl/ProgramFiles.h"
#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

namespace {

/// Whether a pixel is of one of the sample's entity colours (its CustomRenderingColor lines, 0xAABBGGRR):
/// red, green, blue, yellow, magenta, cyan, white and orange. The scene draws each shape in its entity's
/// colour; the prototypes themselves are white.
bool isShapeColour(const QImage& picture, int x, int y)
{
  static const QColor sampleColours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {255, 0, 255},
    {0, 255, 255}, {255, 255, 255}, {255, 128, 0}};
  const QColor colour = picture.pixel(x, y);
  return std::any_of(std::begin(sampleColours), std::end(sampleColours), [&colour](const QColor& sample) {
    return std::abs(colour.red() - sample.red()) <= 30 && std::abs(colour.green() - sample.green()) <= 30 &&
      std::abs(colour.blue() - sample.blue()) <= 30;
  });
}

/// The sizes of the areas of the shapes' colours of `smallest` to `largest` pixels, each a set of pixels of
/// one of those colours joined side by side.
std::vector<int> shapeColourAreas(const QImage& picture, int smallest, int largest)
{
  std::vector<int> areas;
  std::vector<bool> seen(static_cast<size_t>(picture.width()) * picture.height(), false);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
    {
      if (seen[y * picture.width() + x] || !isShapeColour(picture, x, y))
        continue;
      int size = 0;
      std::vector<std::pair<int, int>> open{{x, y}};
      seen[y * picture.width() + x] = true;
      while (!open.empty())
      {
        const auto [px, py] = open.back();
        open.pop_back();
        ++size;
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}})
        {
          const int nx = px + dx;
          const int ny = py + dy;
          if (nx < 0 || ny < 0 || nx >= picture.width() || ny >= picture.height() || seen[ny * picture.width() + nx] ||
            !isShapeColour(picture, nx, ny))
            continue;
          seen[ny * picture.width() + nx] = true;
          open.emplace_back(nx, ny);
        }
      }
      if (size >= smallest && size <= largest)
        areas.push_back(size);
    }
  return areas;
}

/// The areas of the shapes' colours and sizes in a picture of the scene view, mostly the dark of space
/// round the globe; none in a picture of another window, such as the console, which shows itself
/// when an error is reported.
std::vector<int> shapeAreas(const QImage& picture)
{
  if (startupTest::darkPixels(picture) < picture.width() * picture.height() / 3)
    return {};
  return shapeColourAreas(picture, 40, 10000);
}

}

TEST(UncertaintyPictureTest, DrawsTheUncertaintyShapesOfTheSample)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  auto& process = program.start({SAMPLES_DIR "/uncertainty.asi"});

  std::vector<int> areas;
  const QImage picture = program.grabViewUntil([&](const QImage& view) {
    areas = shapeAreas(view);
    return areas.size() >= 6;
  });
  ASSERT_FALSE(picture.isNull()) << "no picture of the screen; standard error:\n" << process.standardError();
  startupTest::keepPicture(picture, "uncertainty.png");
  // Every table of the sample has the columns and units its shape reads.
  const std::string errors = process.standardError() + startupTest::consoleLogs(program.home().path());
  EXPECT_EQ(std::string::npos, errors.find("Failed to find column")) << errors;
  EXPECT_EQ(std::string::npos, errors.find("not compatible with expected units")) << errors;
  // Every render bin the shapes name is one the scene library has.
  EXPECT_EQ(std::string::npos, errors.find("implementation not found")) << errors;
  // The globe alone shows no area of those colours and that size. Apart from each other: the ellipse, the
  // rectangle, the ellipsoid, the shape of changing form, the cone, and the sensor's circle with
  // its wedge and its line to the target.
  EXPECT_GE(areas.size(), 6u) << "standard error:\n" << errors;
}

TEST(UncertaintyPictureTest, DrawsTheSameShapesWhenTheSampleIsOpenedThroughTheFileMenu)
{
  // Into an empty program, and again over the same sample given on the command line.
  const std::vector<std::vector<std::string>> runs{{}, {SAMPLES_DIR "/uncertainty.asi"}};
  for (const std::vector<std::string>& loaded : runs)
  {
    StagedProgram program;
    ASSERT_TRUE(program.ready());
    const std::string report = program.home().path() + "/file-menu.txt";
    program.setEnvironment("ORVANE_FILE_MENU_REPORT", report);
    program.setEnvironment("ORVANE_FILE_MENU_OPEN", SAMPLES_DIR "/uncertainty.asi");
    std::vector<std::string> arguments{"--plugin", FILE_MENU_DRIVER_PLUGIN};
    arguments.insert(arguments.end(), loaded.begin(), loaded.end());
    if (!loaded.empty())
      program.setEnvironment("ORVANE_FILE_MENU_AFTER_LOAD", "1");
    auto& process = program.start(arguments);
    const std::string text = program.waitForReport(report);
    ASSERT_NE(std::string::npos, text.find("opened platforms 2 ")) << text << "\nstandard error:\n"
                                                                   << process.standardError();

    std::vector<int> areas;
    const QImage picture = program.grabViewUntil([&](const QImage& view) {
      areas = shapeAreas(view);
      return areas.size() >= 6;
    });
    ASSERT_FALSE(picture.isNull()) << "no picture of the screen; standard error:\n" << process.standardError();
    startupTest::keepPicture(picture, loaded.empty() ? "uncertainty-opened.png" : "uncertainty-reopened.png");
    const std::string errors = process.standardError() + startupTest::consoleLogs(program.home().path());
    EXPECT_EQ(std::string::npos, errors.find("Failed to find column")) << errors;
    EXPECT_GE(areas.size(), 6u) << errors;
    EXPECT_TRUE(program.close());
  }
}
