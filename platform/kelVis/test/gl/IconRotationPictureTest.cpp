// Icons turned as the platform's icon rotation says, seen from straight above: an icon whose top
// half is magenta and bottom half cyan, on a platform heading east, under cameras heading north and
// east; the magenta half shows where the icon's top points on the screen. A platform's label stands
// clear below its icon, which shows whole.

#include <memory>
#include <ostream>
#include <osgDB/ReadFile>
#include <osgDB/WriteFile>
#include "kelVis/PlatformNode.h"
#include "kelVis/Registry.h"
#include "testing/ScratchDirectory.h"
#include "test/gl/PlatformPictureTest.h"
#include "test/gl/IconFiles.h"
#include "test/gl/PictureColors.h"

using kelData::PlatformPrefs;
using kelTest::pixelsOfColor;

namespace {

using kelVisTest::kMagenta;
using kelVisTest::kCyan;
using kelVisTest::kBlue;
using kelVisTest::kYellow;
using kelTest::FolderSearch;
using kelVisTest::writeSquareIcon;
constexpr int kIconSize = 16;

/// Where on the screen the icon's top points.
enum class Screen { UP, RIGHT, DOWN, LEFT };

struct Case
{
  PlatformPrefs::IconRotation rotation;
  double cameraHeading;  // degrees
  Screen top;
};

/// Names each case by what it sets, so that the test's name stays the same from build to build.
void PrintTo(const Case& c, std::ostream* out)
{
  static const char* const kTops[] = {"up", "right", "down", "left"};
  *out << PlatformPrefs::IconRotation_Name(c.rotation) << " at heading " << c.cameraHeading << ", top "
       << kTops[static_cast<int>(c.top)];
}

}

class IconRotationPictureTest : public kelVisTest::PlatformPictureTest, public ::testing::WithParamInterface<Case>
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(writeSquareIcon(scratch.path() + "/halves.png", kIconSize,
      [](int row) { return row >= kIconSize / 2 ? kMagenta : kCyan; }));
    kelVis::Registry::instance()->setFileSearch(std::make_shared<FolderSearch>(scratch.path()));

    ASSERT_NO_FATAL_FAILURE(PlatformPictureTest::SetUp());

    platform = build.addPlatform("ICON");
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, 10000.0, 90.0);
    scenario()->bind(&store);
  }

  void TearDown() override
  {
    PlatformPictureTest::TearDown();
    kelVis::Registry::instance()->setFileSearch(nullptr);
    kelVis::Registry::instance()->clearModelCache();
  }

  /// The pixels of the colour in the box 2 to 7 pixels from the platform towards `side`.
  int pixelsTowards(Screen side, uint32_t color) const
  {
    const int x = int(at.x()), y = int(at.y());
    switch (side)
    {
    case Screen::UP: return pixelsOfColor(*grabber->image, x - 3, y + 2, x + 4, y + 8, color);
    case Screen::DOWN: return pixelsOfColor(*grabber->image, x - 3, y - 7, x + 4, y - 1, color);
    case Screen::RIGHT: return pixelsOfColor(*grabber->image, x + 2, y - 3, x + 8, y + 4, color);
    case Screen::LEFT: return pixelsOfColor(*grabber->image, x - 7, y - 3, x - 1, y + 4, color);
    }
    return 0;
  }

  kelTest::ScratchDirectory scratch;
};

TEST_P(IconRotationPictureTest, TheIconsTopPointsAsItsRotationSays)
{
  const Case& c = GetParam();
  {
    kelData::DataStore::Transaction txn;
    PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
    prefs->set_icon("halves.png");
    prefs->set_rotateicons(c.rotation);
    txn.commit();
  }
  ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform(c.cameraHeading));

  const Screen bottom = static_cast<Screen>((static_cast<int>(c.top) + 2) % 4);
  EXPECT_GE(pixelsTowards(c.top, kMagenta), 20) << "at " << at.x() << ", " << at.y();
  EXPECT_EQ(pixelsTowards(c.top, kCyan), 0);
  EXPECT_GE(pixelsTowards(bottom, kCyan), 20);
  EXPECT_EQ(pixelsTowards(bottom, kMagenta), 0);
}

// The platform heads east. Under a camera heading east, east is up on the screen and north left.
class IconLabelPictureTest : public kelVisTest::PlatformPictureTest
{
protected:
  static constexpr int kLabelledIconSize = 32;
  static constexpr double kIconAltitude = 10000.0;

  void SetUp() override
  {
    ASSERT_TRUE(writeSquareIcon(scratch.path() + "/square.png", kLabelledIconSize, [](int) { return kBlue; }));
    kelVis::Registry::instance()->setFileSearch(std::make_shared<FolderSearch>(scratch.path()));
    ASSERT_NO_FATAL_FAILURE(PlatformPictureTest::SetUp());
    platform = build.addPlatform("ICON");
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, kIconAltitude);
    {
      kelData::DataStore::Transaction txn;
      PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
      prefs->set_icon("square.png");
      kelData::LabelPrefs* label = prefs->mutable_commonprefs()->mutable_labelprefs();
      label->set_draw(true);
      label->set_color(kYellow);
      txn.commit();
    }
    scenario()->bind(&store);
  }

  void TearDown() override
  {
    PlatformPictureTest::TearDown();
    kelVis::Registry::instance()->setFileSearch(nullptr);
    kelVis::Registry::instance()->clearModelCache();
  }

  kelTest::ScratchDirectory scratch;

  /// The label's text lies wholly under the bottom edge of the icon, drawn `side` pixels on a side,
  /// which shows whole.
  void expectTheLabelWholeBelowTheIcon(int side) const
  {
    const int x = int(at.x()), y = int(at.y()), half = side / 2;
    // The label's text (a line of capitals of the default 14 points) lies wholly under the icon's bottom edge.
    EXPECT_GE(pixelsOfColor(*grabber->image, x - 40, y - half - 24, x + 40, y - half - 1, kYellow), 30)
      << "at " << at.x() << ", " << at.y();
    // Two pixels in from each of the icon's edges, whatever the fraction of a pixel it stands at.
    const int inner = side - 4;
    EXPECT_EQ(pixelsOfColor(*grabber->image, x - half + 2, y - half + 2, x + half - 2, y + half - 2, kYellow), 0);
    EXPECT_EQ(pixelsOfColor(*grabber->image, x - half + 2, y - half + 2, x + half - 2, y + half - 2, kBlue),
              inner * inner);
  }
};

TEST_F(IconLabelPictureTest, TheLabelShowsWholeBelowItsIconAndTheIconWhole)
{
  ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform());
  kelTest::saveArtifact(*grabber->image, "icon-label.png");
  expectTheLabelWholeBelowTheIcon(kLabelledIconSize);
}

// Near, where a pixel spans half a metre at the platform, an icon with dynamic scale has its own size,
// a metre a texel: twice as large as texel for pixel. The label stands clear of the icon as drawn.
TEST_F(IconLabelPictureTest, WithDynamicScaleTheLabelStandsClearOfTheIconAsDrawn)
{
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(platform, &txn)->set_dynamicscale(true);
    txn.commit();
  }
  ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform(0.0, kIconAltitude + 0.5 * metrePixelDistance()));
  kelTest::saveArtifact(*grabber->image, "icon-label-dynamic-scale.png");
  expectTheLabelWholeBelowTheIcon(2 * kLabelledIconSize);
}

// The camera comes close and nothing changes but the icon's drawn size, with dynamic scale: texel
// for pixel where a pixel spans two metres at the platform, twice that where it spans half a metre.
// The label, its text and colours as they were, moves out to stand clear of the icon as now drawn.
TEST_F(IconLabelPictureTest, WithDynamicScaleTheLabelFollowsTheIconsDrawnSizeAsTheCameraComesClose)
{
  {
    kelData::DataStore::Transaction txn;
    store.mutable_platformPrefs(platform, &txn)->set_dynamicscale(true);
    txn.commit();
  }
  ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform(0.0, kIconAltitude + 2.0 * metrePixelDistance()));
  expectTheLabelWholeBelowTheIcon(kLabelledIconSize);

  ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform(0.0, kIconAltitude + 0.5 * metrePixelDistance()));
  kelTest::saveArtifact(*grabber->image, "icon-label-dynamic-scale-closer.png");
  expectTheLabelWholeBelowTheIcon(2 * kLabelledIconSize);
}

INSTANTIATE_TEST_SUITE_P(Rotations, IconRotationPictureTest,
  ::testing::Values(Case{PlatformPrefs::BILLBOARD_UP, 0.0, Screen::UP}, Case{PlatformPrefs::BILLBOARD_UP, 90.0, Screen::UP},
    Case{PlatformPrefs::BILLBOARD_YAW, 0.0, Screen::RIGHT}, Case{PlatformPrefs::BILLBOARD_YAW, 90.0, Screen::UP},
    Case{PlatformPrefs::FOLLOW_PLATFORM, 0.0, Screen::RIGHT}, Case{PlatformPrefs::FLAT_NORTH, 0.0, Screen::UP},
    Case{PlatformPrefs::FLAT_NORTH, 90.0, Screen::LEFT}, Case{PlatformPrefs::FLAT_YAW, 0.0, Screen::RIGHT},
    Case{PlatformPrefs::FLAT_YAW, 90.0, Screen::UP}));
