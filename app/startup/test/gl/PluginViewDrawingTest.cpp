// The staged program calls a plug-in's draw-on-refresh call-back while it draws the main view, and
// what the plug-in draws with its own OpenGL calls shows in the view. The program runs on an X display
// of the test's own; the picture of the scene view's window is kept in
// <build>/test-artifacts/plugin-view-drawing.png.

#include <gtest/gtest.h>
#include <QColor>
#include <QImage>
#include <QRect>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::StagedProgram;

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
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  const std::string drawn = program.home().path() + "/drawn.txt";
  program.setEnvironment("ORVANE_VIEW_DRAWING", drawn);
  auto& process = program.start({"--plugin", VIEW_DRAWING_PLUGIN});

  // The plug-in writes its mark on its first draw; the box shows once a frame drawn with it is on the screen.
  const QImage picture = program.grabViewUntil([&](const QImage& view) {
    return std::filesystem::exists(drawn) && magentaPixels(view, boxInPicture(view.height())) == BOX_AREA;
  });
  ASSERT_FALSE(picture.isNull()) << "no main window; standard error:\n" << process.standardError();
  std::ifstream in(drawn);
  ASSERT_TRUE(in.is_open()) << "the plug-in's draw call was not made; standard error:\n" << process.standardError();
  std::string call;
  int width = 0;
  int height = 0;
  in >> call >> width >> height;
  EXPECT_EQ("drawOnRefresh", call);
  startupTest::keepPicture(picture, "plugin-view-drawing.png");
  // The call has the size of the view the plug-in draws in, and the box shows at its place in it, nowhere else.
  EXPECT_EQ(picture.width(), width);
  EXPECT_EQ(picture.height(), height);
  EXPECT_EQ(BOX_AREA, magentaPixels(picture, boxInPicture(picture.height())));
  EXPECT_EQ(BOX_AREA, magentaPixels(picture, picture.rect()));

  EXPECT_TRUE(program.close());
}
