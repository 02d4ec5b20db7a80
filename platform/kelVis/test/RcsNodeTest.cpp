// A platform's radar cross-section pattern as drawn: its radius and rings in pixels per 10 dB, its
// colours, and what the preferences switch on.

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <osg/Geode>
#include <osg/Math>
#include "core/extras/RadarCrossSection.h"
#include "core/extras/RcsUnits.h"
#include "kelVis/RcsNode.h"

using kelVis::RcsNode;

namespace {

/// 20 cos(azimuth) dBsm at 10 GHz horizontally polarised, nothing within 1 degree of the tail; the
/// other polarisations 5 dB less.
class CosinePattern : public kelCore::RadarCrossSection
{
public:
  // The elevation is ignored, so a drawing changes with the elevation angle only in where its
  // vertices lie, never in their values.
  float RCSdB(float frequency, double azimuth, double, kelCore::PolarityType polarity) override
  {
    lastFrequency = frequency;
    // Taking the absolute value twice catches the tail from either side, at -180 and at 180
    // degrees. With samples 10 degrees apart only the one at 180 has no value; those 10 degrees to
    // either side keep theirs.
    if (std::abs(std::abs(azimuth) - osg::PI) < osg::DegreesToRadians(1.0))
      return kelCore::NO_RCS_DB;
    return static_cast<float>(20.0 * std::cos(azimuth) - (polarity == kelCore::POLARITY_HORIZONTAL ? 0.0 : 5.0));
  }
  float RCSsm(float, double, double, kelCore::PolarityType) override { return 1.0f; }
  int loadRCSFile(const std::string&) override { return 0; }
  float lastFrequency = 0.0f;
};

// One direction every 10 degrees, which gives the 36 azimuths and 19 elevations that the tests
// count.
kelData::PlatformPrefs prefsDrawing(bool flat, bool solid)
{
  kelData::PlatformPrefs prefs;
  prefs.set_drawrcs(flat);
  prefs.set_draw3drcs(solid);
  prefs.set_rcsdetail(10.0);
  prefs.set_rcsfrequency(10000.0);
  prefs.set_rcspolarity(kelData::POL_HORIZONTAL);
  // One byte each of red, green, blue and alpha from the top: opaque yellow, (1, 1, 0, 1) as a
  // vertex colour.
  prefs.set_rcscolor(0xFFFF00FF);
  return prefs;
}

// The cast is unchecked: the geometry must not be null and must hold a Vec3Array. The array
// belongs to the geometry, so the reference must not outlive it.
const osg::Vec3Array& verticesOf(const osg::Geometry* geometry)
{
  return *static_cast<const osg::Vec3Array*>(geometry->getVertexArray());
}

const osg::Vec4Array& colorsOf(const osg::Geometry* geometry)
{
  return *static_cast<const osg::Vec4Array*>(geometry->getColorArray());
}

}

TEST(RcsNodeTest, The2dPatternGrowsARingEvery10dBWithTheZeroRingWhite)
{
  CosinePattern pattern;
  osg::ref_ptr<RcsNode> node = new RcsNode;
  EXPECT_TRUE(node->getAutoScaleToScreen()) << "sized in pixels";
  node->update(&pattern, prefsDrawing(true, false));
  EXPECT_FLOAT_EQ(pattern.lastFrequency, 10000.0f);
  // The lowest value sampled is 20 cos(170) = -19.7 dB, taken down to the next multiple of 10.
  EXPECT_DOUBLE_EQ(node->lowestRing(), -20.0);
  EXPECT_DOUBLE_EQ(node->highestRing(), 20.0);
  ASSERT_NE(node->getPattern2d(), nullptr);
  EXPECT_EQ(node->getPattern3d(), nullptr);

  // 36 azimuths 10 degrees apart, the nose (20 dB) forward 4 rings out, the tail without a value at
  // the centre.
  const osg::Vec3Array& pattern2d = verticesOf(node->getPattern2d());
  ASSERT_EQ(pattern2d.size(), 36u);
  // A vertex's distance from the centre is its value above the lowest ring: (20 + 20) / 10 = 4
  // rings, along +y.
  EXPECT_NEAR((pattern2d[0] - osg::Vec3(0.0f, 4.0f * RcsNode::kPixelsPerRing, 0.0f)).length(), 0.0f, 1e-4f);
  // Index 9 is 90 degrees: 20 cos(90) = 0 dB, so (0 + 20) / 10 = 2 rings, along +x, as azimuths
  // run clockwise from the nose.
  EXPECT_NEAR((pattern2d[9] - osg::Vec3(2.0f * RcsNode::kPixelsPerRing, 0.0f, 0.0f)).length(), 0.0f, 1e-4f)
    << "0 dB to the right";
  EXPECT_NEAR(pattern2d[18].length(), 0.0f, 1e-4f);
  EXPECT_EQ(colorsOf(node->getPattern2d())[0], osg::Vec4f(1.0f, 1.0f, 0.0f, 1.0f)) << "the RCS colour";

  // Rings at -10, 0, 10 and 20 dB (the lowest is the centre); only the 0 dB one white.
  const osg::Geometry* rings = node->getRings();
  ASSERT_NE(rings, nullptr);
  ASSERT_EQ(rings->getNumPrimitiveSets(), 4u);
  for (unsigned i = 0; i < 4; ++i)
  {
    const auto* loop = static_cast<const osg::DrawArrays*>(rings->getPrimitiveSet(i));
    // The rings share one vertex array, each drawn from its own range. Ring i stands for -10 + 10
    // i dB, so i = 1 is the 0 dB ring, 2 steps out.
    EXPECT_NEAR(verticesOf(rings)[loop->getFirst()].length(), (i + 1) * RcsNode::kPixelsPerRing, 1e-3f);
    EXPECT_EQ(colorsOf(rings)[loop->getFirst()],
      i == 1 ? osg::Vec4f(1.0f, 1.0f, 1.0f, 1.0f) : osg::Vec4f(0.5f, 0.5f, 0.5f, 1.0f)) << "ring " << i;
  }
}

TEST(RcsNodeTest, TheColourScaleRunsFromBlueAtTheLowestRingToRedAtTheHighest)
{
  CosinePattern pattern;
  osg::ref_ptr<RcsNode> node = new RcsNode;
  kelData::PlatformPrefs prefs = prefsDrawing(true, false);
  prefs.set_rcscolorscale(true);
  node->update(&pattern, prefs);
  EXPECT_EQ(node->scaleColorOf(-20.0), osg::Vec4f(0.0f, 0.0f, 1.0f, 1.0f));
  // Halfway up the scale: (0 + 20) / 40 = 0.5, pure green.
  EXPECT_EQ(node->scaleColorOf(0.0), osg::Vec4f(0.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_EQ(node->scaleColorOf(20.0), osg::Vec4f(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_EQ(colorsOf(node->getPattern2d())[0], osg::Vec4f(1.0f, 0.0f, 0.0f, 1.0f)) << "the nose at 20 dB";
}

TEST(RcsNodeTest, ThePolarisationAndTheElevationAngleChooseTheValues)
{
  CosinePattern pattern;
  osg::ref_ptr<RcsNode> node = new RcsNode;
  kelData::PlatformPrefs prefs = prefsDrawing(true, false);
  prefs.set_rcspolarity(kelData::POL_VERTICAL);
  prefs.set_rcselevation(30.0);
  node->update(&pattern, prefs);
  // From -25 dB at the tail (the lowest ring -30 dB) to 15 dB at the nose, 4.5 rings out, on a cone
  // 30 degrees up.
  EXPECT_DOUBLE_EQ(node->lowestRing(), -30.0);
  const osg::Vec3 nose = verticesOf(node->getPattern2d())[0];
  // Vertically polarised, the lowest sample is -19.7 - 5 = -24.7 dB, so the lowest ring is -30 dB
  // and the nose at 15 dB lies (15 + 30) / 10 rings out.
  EXPECT_NEAR(nose.length(), 4.5f * RcsNode::kPixelsPerRing, 1e-3f);
  EXPECT_NEAR(std::asin(nose.z() / nose.length()), osg::DegreesToRadians(30.0), 1e-6);
}

TEST(RcsNodeTest, The3dPatternCoversEveryAzimuthAndElevation)
{
  CosinePattern pattern;
  osg::ref_ptr<RcsNode> node = new RcsNode;
  node->update(&pattern, prefsDrawing(false, true));
  EXPECT_EQ(node->getPattern2d(), nullptr);
  EXPECT_EQ(node->getRings(), nullptr);
  ASSERT_NE(node->getPattern3d(), nullptr);
  // 19 elevations from -90 to 90 degrees, 36 azimuths each; two triangles per cell.
  EXPECT_EQ(verticesOf(node->getPattern3d()).size(), 19u * 36u);
  // 19 rows bound 18 bands, and the last azimuth joins the first again, so each band has 36 cells
  // without a repeated column: 18 * 36 * 6 = 3888 indices.
  EXPECT_EQ(node->getPattern3d()->getPrimitiveSet(0)->getNumIndices(), 18u * 36u * 6u);
}

TEST(RcsNodeTest, NothingIsDrawnWithoutAPatternOrWhenSwitchedOff)
{
  CosinePattern pattern;
  osg::ref_ptr<RcsNode> node = new RcsNode;
  node->update(&pattern, prefsDrawing(true, true));
  ASSERT_NE(node->getPattern2d(), nullptr);
  node->update(&pattern, prefsDrawing(false, false));
  EXPECT_EQ(node->getPattern2d(), nullptr);
  EXPECT_EQ(node->getPattern3d(), nullptr);
  EXPECT_EQ(node->getChild(0)->asGeode()->getNumDrawables(), 0u);
  node->update(nullptr, prefsDrawing(true, true));
  EXPECT_EQ(node->getPattern2d(), nullptr);
}

TEST(RcsNodeTest, ThePatternIsRebuiltOnlyWhenWhatItIsDrawnFromChanges)
{
  CosinePattern pattern;
  osg::ref_ptr<RcsNode> node = new RcsNode;
  kelData::PlatformPrefs prefs = prefsDrawing(true, true);
  node->update(&pattern, prefs);
  // Held by reference: were the old geometry freed, a new one could be allocated at its address
  // and pass for the same.
  const osg::ref_ptr<osg::Geometry> drawn = node->getPattern3d();
  ASSERT_NE(drawn, nullptr);
  prefs.mutable_commonprefs()->set_color(0x00FF00FF);
  node->update(&pattern, prefs);
  EXPECT_EQ(node->getPattern3d(), drawn) << "a preference the pattern does not show";

  struct Case
  {
    const char* name;
    std::function<void(kelData::PlatformPrefs&)> change;
  };
  // The changes add up, as the same preferences go through the whole loop. Each case must differ
  // from the state that the ones before it left, or nothing would be rebuilt.
  const Case cases[] = {
    {"detail", [](kelData::PlatformPrefs& p) { p.set_rcsdetail(20.0); }},
    {"frequency", [](kelData::PlatformPrefs& p) { p.set_rcsfrequency(9000.0); }},
    {"polarisation", [](kelData::PlatformPrefs& p) { p.set_rcspolarity(kelData::POL_VERTICAL); }},
    {"colour", [](kelData::PlatformPrefs& p) { p.set_rcscolor(0x0000FFFF); }},
    {"colour scale", [](kelData::PlatformPrefs& p) { p.set_rcscolorscale(true); }},
  };
  for (const Case& c : cases)
  {
    const osg::ref_ptr<osg::Geometry> before = node->getPattern3d();
    c.change(prefs);
    node->update(&pattern, prefs);
    EXPECT_NE(node->getPattern3d(), before) << c.name;
  }

  // The same pattern read from another file.
  const osg::ref_ptr<osg::Geometry> before = node->getPattern3d();
  // The pointer and the values stay the same; the file name alone tells the node that the pattern
  // is another.
  pattern.setFileName("other.rcs");
  node->update(&pattern, prefs);
  EXPECT_NE(node->getPattern3d(), before);
}
