// The staged program's message boxes as the screen shows them: a box opened over the main window after
// the start is drawn on the screen itself, not only in its own window. The screen is read from the root
// window, as the display's own picture, and kept as <build>/test-artifacts/message-box-screen.png. (A
// capture that puts the screen together window by window, as xwd does when the windows use more than
// one visual, shows such a box black although the display shows it.)

#include <gtest/gtest.h>
#include <QImage>

#include <chrono>
#include <string>

#include "app/startup/test/gl/StagedProgram.h"

using startupTest::PROGRAM_TIMEOUT;
using startupTest::StagedProgram;
using startupTest::keepPicture;

namespace {

/// The share of the picture's pixels in the light grey of a box's ground.
double shareLight(const QImage& picture)
{
  long light = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qGray(picture.pixel(x, y)) > 200)
        ++light;
  return picture.isNull() ? 0.0 : double(light) / (double(picture.width()) * picture.height());
}

/// The share of the pixels that two pictures of one size have alike.
double shareAlike(const QImage& a, const QImage& b)
{
  if (a.size() != b.size() || a.isNull())
    return 0.0;
  long alike = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) == b.pixel(x, y))
        ++alike;
  return double(alike) / (double(a.width()) * a.height());
}

TEST(MessageBoxScreenTest, ABoxOverTheMainWindowIsDrawnOnTheScreen)
{
  StagedProgram program;
  ASSERT_TRUE(program.ready());
  // An empty scenario on the command line is refused in a box over the main window, while the start's
  // splash screen still shows.
  const std::string empty = program.home().write("empty.asi", "");
  auto& process = program.start({empty});
  const Window box = program.x().waitForWindow(process.pid(), "Problem Loading File", PROGRAM_TIMEOUT, true);
  ASSERT_NE(None, box) << process.standardError();
  const Window owner = program.x().transientFor(box);
  ASSERT_NE(None, owner);
  EXPECT_EQ("ORVANE", program.x().title(owner).substr(0, 6));
  // The display has no window manager to keep the box above the main window that maps beside it.
  program.x().raise(box);

  // The box paints itself a little after it is shown: the screen is read until it shows the box's
  // light ground and its text, as the box's own window holds them.
  QImage own;
  QImage screen;
  const auto drawn = [](const QImage& picture) {
    return shareLight(picture) > 0.5 && startupTest::darkPixels(picture) > 100;
  };
  startupTest::waitUntil(process, std::chrono::steady_clock::now() + PROGRAM_TIMEOUT, [&] {
    own = program.x().grabWindow(box);
    screen = program.x().grabScreenOf(box);
    return drawn(screen) && shareAlike(own, screen) > 0.99;
  }, std::chrono::milliseconds(300));
  keepPicture(screen, "message-box-screen.png");
  EXPECT_TRUE(drawn(screen)) << "the screen does not show the box's ground and text: "
                             << shareLight(screen) << " light, " << startupTest::darkPixels(screen) << " dark";
  EXPECT_GT(shareAlike(own, screen), 0.99) << "the screen does not show what the box's window holds";

  program.x().requestClose(box);
  EXPECT_TRUE(program.close());
}

}
