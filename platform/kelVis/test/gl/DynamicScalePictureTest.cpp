// Dynamic scale seen from straight above, near (a pixel spans a quarter of a metre at the platform)
// and far (3000 km): a magenta icon of 16 by 16 texels and a magenta square model 16 m on a side, with
// dynamic scale off and on, and on with a larger lock-in distance. Without dynamic scale the icon
// shows texel for pixel and the model its own size at both ranges; with it both have their own
// size near and keep the size on the screen they had at their lock-in distance far. Models too wide
// for that span half the view's height across with dynamic scale, unless larger without it.

#include <cmath>
#include <memory>
#include <ostream>
#include <osgDB/WriteFile>
#include "kelVis/Registry.h"
#include "testing/ScratchDirectory.h"
#include "test/gl/IconFiles.h"
#include "test/gl/PictureColors.h"
#include "test/gl/PlatformPictureTest.h"
#include "test/gl/SquareModel.h"

using kelVisTest::kMagenta;

namespace {

constexpr int kTexels = 16;
/// The near range's span of a pixel at the platform, in metres.
constexpr double kNearSpan = 0.25;
constexpr double kFarRange = 3.0e6;
/// The platform's altitude: clear of the sea, which a level model would cut at sea level.
constexpr double kAltitude = 50.0;

/// The sides, in metres, of a model that far out would show larger than the view with dynamic scale,
/// and of one that shows larger than half the view without it.
constexpr double kWideSide = 6.0e4;
constexpr double kVastSide = 1.0e6;

/// A magenta square of `side` metres, level in the model's x-y plane, seen from both sides.
::testing::AssertionResult writeMagentaSquare(const std::string& path, double side)
{
  if (!osgDB::writeNodeFile(*kelTest::colouredSquare(0.5f * float(side), osg::Vec4(1.0f, 0.0f, 1.0f, 1.0f)), path))
    return ::testing::AssertionFailure() << "cannot write " << path;
  return ::testing::AssertionSuccess();
}

enum class CameraRange { NEAR, FAR };

struct ScaleCase
{
  const char* file;
  bool dynamicScale;
  double scalar;  ///< the dynamic scale factor
  double offset;  ///< the dynamic scale offset, in distances where a pixel spans a metre
  CameraRange range;
  int side;       ///< the magenta square's side on the screen, in pixels
};

void PrintTo(const ScaleCase& c, std::ostream* out)
{
  *out << c.file << (c.dynamicScale ? " with" : " without") << " dynamic scale, factor " << c.scalar << ", offset "
       << c.offset << (c.range == CameraRange::NEAR ? ", near" : ", far");
}

}

class DynamicScalePictureTest : public kelVisTest::PlatformPictureTest, public ::testing::WithParamInterface<ScaleCase>
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(kelVisTest::writeSquareIcon(scratch.path() + "/magenta.png", kTexels, [](int) { return kMagenta; }));
    ASSERT_TRUE(writeMagentaSquare(scratch.path() + "/magenta.osgt", kTexels));
    ASSERT_TRUE(writeMagentaSquare(scratch.path() + "/wide.osgt", kWideSide));
    ASSERT_TRUE(writeMagentaSquare(scratch.path() + "/vast.osgt", kVastSide));
    kelVis::Registry::instance()->setFileSearch(std::make_shared<kelTest::FolderSearch>(scratch.path()));
    ASSERT_NO_FATAL_FAILURE(PlatformPictureTest::SetUp());
    platform = build.addPlatform("SCALED");
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, kAltitude);
    scenario()->bind(&store);
  }

  void TearDown() override
  {
    PlatformPictureTest::TearDown();
    kelVis::Registry::instance()->setFileSearch(nullptr);
    kelVis::Registry::instance()->clearModelCache();
  }

  /// Gives the platform the figure of that file, with dynamic scale as given.
  void showFigure(const char* file, bool dynamicScale, double scalar = 1.0, double offset = 0.0)
  {
    kelData::DataStore::Transaction txn;
    kelData::PlatformPrefs* prefs = store.mutable_platformPrefs(platform, &txn);
    prefs->set_icon(file);
    prefs->set_rotateicons(kelData::PlatformPrefs::BILLBOARD_UP);
    prefs->set_dynamicscale(dynamicScale);
    prefs->set_dynamicscalescalar(scalar);
    // The projection's field of view is known once the map is shown.
    prefs->set_dynamicscaleoffset(offset * metrePixelDistance());
    txn.commit();
  }

  /// The side of the magenta square around the platform, in pixels, from its area.
  double magentaSide() const
  {
    const int x = int(at.x()), y = int(at.y());
    return std::sqrt(double(kelTest::pixelsOfColor(*grabber->image, x - kHeight / 2, y - kHeight / 2, x + kHeight / 2,
                                                   y + kHeight / 2, kMagenta)));
  }

  kelTest::ScratchDirectory scratch;
};

TEST_P(DynamicScalePictureTest, TheFigureHasTheSizeDynamicScaleGives)
{
  const ScaleCase& c = GetParam();
  showFigure(c.file, c.dynamicScale, c.scalar, c.offset);
  const double nearRange = kAltitude + kNearSpan * metrePixelDistance();
  ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform(0.0, c.range == CameraRange::NEAR ? nearRange : kFarRange));
  EXPECT_NEAR(c.side, magentaSide(), 2.5) << "at " << at.x() << ", " << at.y();
}

// Near, a pixel spans a quarter of a metre: a figure of its own size shows 16 / 0.25 = 64 pixels.
// Far, a pixel spans kilometres: locked in where a pixel spans a metre, a figure shows one pixel per
// unit; locked in twice as far (by the factor or the offset), half that.
INSTANTIATE_TEST_SUITE_P(Figures, DynamicScalePictureTest,
  ::testing::Values(ScaleCase{"magenta.png", false, 1.0, 0.0, CameraRange::NEAR, 16},
                    ScaleCase{"magenta.png", false, 1.0, 0.0, CameraRange::FAR, 16},
                    ScaleCase{"magenta.png", true, 1.0, 0.0, CameraRange::NEAR, 64},
                    ScaleCase{"magenta.png", true, 1.0, 0.0, CameraRange::FAR, 16},
                    ScaleCase{"magenta.png", true, 2.0, 0.0, CameraRange::NEAR, 64},
                    ScaleCase{"magenta.png", true, 2.0, 0.0, CameraRange::FAR, 8},
                    ScaleCase{"magenta.png", true, 1.0, 1.0, CameraRange::FAR, 8},
                    ScaleCase{"magenta.osgt", false, 1.0, 0.0, CameraRange::NEAR, 64},
                    ScaleCase{"magenta.osgt", false, 1.0, 0.0, CameraRange::FAR, 0},
                    ScaleCase{"magenta.osgt", true, 1.0, 0.0, CameraRange::NEAR, 64},
                    ScaleCase{"magenta.osgt", true, 1.0, 0.0, CameraRange::FAR, 16},
                    ScaleCase{"magenta.osgt", true, 2.0, 0.0, CameraRange::FAR, 8}));

// Far, locked in where a pixel spans a metre, a model 60 km wide would span 60 000 pixels: with dynamic
// scale its bounding circle spans half the view's height, so its side is that over the square root of
// 2. One 1000 km wide shows larger than that at its own size, which it keeps, as without dynamic scale.
TEST_F(DynamicScalePictureTest, AModelTooWideForTheViewSpansHalfItUnlessItsOwnSizeIsLarger)
{
  const double capped = 0.5 * kHeight / std::sqrt(2.0);
  struct
  {
    const char* file;
    bool dynamicScale;
    double side; ///< in metres for its own size, else 0 for the capped size
  } cases[] = {{"wide.osgt", true, 0.0}, {"wide.osgt", false, kWideSide}, {"vast.osgt", true, kVastSide},
               {"vast.osgt", false, kVastSide}};
  for (const auto& c : cases)
  {
    showFigure(c.file, c.dynamicScale);
    ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform(0.0, kFarRange));
    const double metresPerPixel = (kFarRange - kAltitude) / metrePixelDistance();
    const double side = c.side > 0.0 ? c.side / metresPerPixel : capped;
    EXPECT_NEAR(side, magentaSide(), 2.5) << c.file << (c.dynamicScale ? " with" : " without") << " dynamic scale";
  }
}
