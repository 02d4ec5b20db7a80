// The staged program calls a plug-in's draw-on-refresh call-back while it draws the main view, and
// what the plug-in draws with its own OpenGL calls shows in the view. The program runs on an X display
// of the test's own; the picture of the scene view's window is kept in
// <build>/test-artifacts/plugin-view-drawing.png.

#include <gtest/gtest.h>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>

#include <chrono>
#include <fstream>
#include <string>

#include "app/startup/test/OrvaneProcess.h"
#include "app/startup/test/gl/ProgramDisplay.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

using startupTest::OrvaneProcess;
using startupTest::PrivateDisplay;
using startupTest::XClient;

namespace {

/// The box the view-drawing plug-in draws, in the view's pixels with a lower-left origin.
constexpr int BOX_LEFT = 20;
constexpr int BOX_BOTTOM = 20;
constexpr int BOX_RIGHT = 140;
constexpr int BOX_TOP = 80;
constexpr int BOX_AREA = (BOX_RIGHT - BOX_LEFT) * (BOX_TOP - BOX_BOTTOM);

bool isMagenta(const QColor& c) { return c.red() > 200 && c.blue() > 200 && c.green() < 60; }

/// How many pixels of the picture, or of the rectangle of it, are magenta.
int magentaPixels(const QImage& picture, const QRect& rectangle)
{
  int count = 0;
  const QRect inside = rectangle.intersected(picture.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (isMagenta(picture.pixel(x, y)))
        ++count;
  return count;
}

/// The plug-in's box in the picture of a view of that height (top-left origin).
QRect boxInPicture(int height)
{
  return QRect(BOX_LEFT, height - BOX_TOP, BOX_RIGHT - BOX_LEFT, BOX_TOP - BOX_BOTTOM);
}

}

TEST(PluginViewDrawingTest, ThePluginsDrawCallIsMadeAndWhatItDrawsShowsInTheMainView)
{
  const PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "no X display of the test's own";
  XClient x(display.name());
  ASSERT_TRUE(x.connected()) << "no client of " << display.name();
  kelTest::ScratchDirectory home;
  const std::string drawn = home.path() + "/drawn.txt";
  kelTest::EnvironmentGuard environment;
  environment.set("DISPLAY", display.name());
  environment.set("ORVANE_VIEW_DRAWING", drawn);
  OrvaneProcess process({"--plugin", VIEW_DRAWING_PLUGIN}, home.path());

  // The plug-in writes its mark on its first draw; the box shows once a frame drawn with it is on the screen.
  Window window = None;
  QImage picture;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
  while (process.running() && std::chrono::steady_clock::now() < deadline)
  {
    process.wait(std::chrono::milliseconds(300));
    window = x.findWindow(process.pid(), "ORVANE");
    if (window == None || !std::ifstream(drawn).is_open())
      continue;
    picture = x.grabView(window);
    if (magentaPixels(picture, boxInPicture(picture.height())) == BOX_AREA)
      break;
  }
  ASSERT_NE(None, window) << "no main window; standard error:\n" << process.standardError();
  std::ifstream in(drawn);
  ASSERT_TRUE(in.is_open()) << "the plug-in's draw call was not made; standard error:\n" << process.standardError();
  std::string call;
  int width = 0;
  int height = 0;
  in >> call >> width >> height;
  EXPECT_EQ("drawOnRefresh", call);
  ASSERT_FALSE(picture.isNull());
  QDir().mkpath(ORVANE_BUILD_DIR "/test-artifacts");
  picture.save(ORVANE_BUILD_DIR "/test-artifacts/plugin-view-drawing.png");
  // The call has the size of the view the plug-in draws in, and the box shows at its place in it, nowhere else.
  EXPECT_EQ(picture.width(), width);
  EXPECT_EQ(picture.height(), height);
  EXPECT_EQ(BOX_AREA, magentaPixels(picture, boxInPicture(picture.height())));
  EXPECT_EQ(BOX_AREA, magentaPixels(picture, picture.rect()));

  x.requestClose(window);
  ASSERT_TRUE(process.wait(std::chrono::seconds(60))) << "the program did not end after the close request";
  EXPECT_EQ(0, process.exitStatus()) << process.standardError();
}
