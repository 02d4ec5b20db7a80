// The entities a platform hosts, drawn under a display one kind at a time: each kind's label shows
// where it stands (beams at the end of the boresight, gates at the centroid, lasers and lines of
// bearing at the end of their line, projectors and custom renderings at their position) and nowhere
// else, and not at all while the label is off; each kind's shape shows in the entity's colour, with
// no white left (a custom rendering's drawing is white until the entity's colour recolours it).

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <osg/Geode>
#include <osg/Geometry>
#include "kelVis/CustomRenderingNode.h"
#include "testing/Picture.h"
#include "test/gl/PictureColors.h"
#include "test/gl/PlatformPictureTest.h"

using kelTest::pixelsOfColor;
using kelVisTest::StoreBuilder;

namespace {

using kelVisTest::kRed;
using kelVisTest::kWhite;
using kelVisTest::kYellow;
/// The shapes' colour: four bytes that differ, far from white, red and yellow.
constexpr uint32_t kKindShapeColor = 0x8030D0FF;
constexpr uint32_t kKindLabelColor = kYellow;
/// The host's altitude, and the camera's distance from the ground below it: half a kilometre a pixel.
constexpr double kKindHostAltitude = 10000.0;
constexpr double kKindCameraRange = 300000.0;

/// One entity kind on the host (which heads east): how it is added, pointing east, with its update
/// at time 0, and how far east of the host its label stands.
struct KindCase
{
  const char* name;
  kelData::ObjectId (*add)(StoreBuilder& build, kelData::ObjectId host);
  double labelEast;
};

const KindCase kKindCases[] = {
  {"BEAM",
    [](StoreBuilder& build, kelData::ObjectId host) {
      const kelData::ObjectId id = build.addBeam(host, 10.0, 10.0, kKindShapeColor);
      build.addBeamUpdate(id, 0.0, 90.0, 0.0, 30000.0);
      return id;
    },
    30000.0},
  {"GATE",
    [](StoreBuilder& build, kelData::ObjectId host) {
      const kelData::ObjectId id = build.addGate(host, kKindShapeColor);
      build.addGateUpdate(id, 0.0, 90.0, 0.0, 20.0, 20.0, 15000.0, 25000.0);
      return id;
    },
    20000.0},
  {"LASER",
    [](StoreBuilder& build, kelData::ObjectId host) {
      const kelData::ObjectId id = build.addLaser(host, kKindShapeColor, 4, 30000.0);
      build.addLaserUpdate(id, 0.0, 90.0);
      return id;
    },
    30000.0},
  {"LOB",
    [](StoreBuilder& build, kelData::ObjectId host) {
      const kelData::ObjectId id = build.addLobGroup(host, kKindShapeColor, 4);
      build.addLobGroupUpdate(id, 0.0, 90.0, 0.0, 30000.0);
      return id;
    },
    30000.0},
  {"LAMP",
    [](StoreBuilder& build, kelData::ObjectId host) {
      const kelData::ObjectId id = build.addProjector(host, kKindShapeColor);
      build.addProjectorUpdate(id, 0.0, 60.0);
      return id;
    },
    0.0},
  {"CUSTOM",
    [](StoreBuilder& build, kelData::ObjectId host) { return build.addCustomRendering(host, kKindShapeColor); },
    0.0},
};

void PrintTo(const KindCase& kind, std::ostream* out)
{
  *out << kind.name;
}

/// What a custom rendering's drawing code hangs under its node: a white quad, unlit, ahead of the
/// host from 5 to 25 km and 10 km wide.
osg::ref_ptr<osg::Node> whiteQuadAhead()
{
  osg::ref_ptr<osg::Vec3Array> vertices = new osg::Vec3Array;
  vertices->push_back({-5000.0f, 5000.0f, 0.0f});
  vertices->push_back({5000.0f, 5000.0f, 0.0f});
  vertices->push_back({5000.0f, 25000.0f, 0.0f});
  vertices->push_back({-5000.0f, 25000.0f, 0.0f});
  osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
  geometry->setVertexArray(vertices);
  osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
  colors->push_back(osg::Vec4(1.0f, 1.0f, 1.0f, 1.0f));
  geometry->setColorArray(colors, osg::Array::BIND_OVERALL);
  geometry->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
  osg::StateSet* state = geometry->getOrCreateStateSet();
  state->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
  state->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
  osg::ref_ptr<osg::Geode> geode = new osg::Geode;
  geode->addDrawable(geometry);
  return geode;
}

}

class EntityKindPictureTest : public kelVisTest::PlatformPictureTest, public ::testing::WithParamInterface<KindCase>
{
protected:
  void SetUp() override
  {
    ASSERT_NO_FATAL_FAILURE(PlatformPictureTest::SetUp());
    platform = build.addPlatform("HOST", kRed);
    build.addPlatformUpdate(platform, 0.0, 0.0, 0.0, kKindHostAltitude, 90.0);
    entity = GetParam().add(build, platform);
    build.setName(entity, GetParam().name);
    build.setLabel(entity, true, kKindLabelColor);
    scenario()->bind(&store);
    if (auto* custom = scenario()->find<kelVis::CustomRenderingNode>(entity))
    {
      custom->locatorNode()->addChild(whiteQuadAhead());
      custom->setCustomActive(true);
    }
    ASSERT_NO_FATAL_FAILURE(lookDownOnPlatform(0.0, kKindCameraRange));
    ASSERT_TRUE(scenario()->find(entity)->isVisible());
    // At latitude 0, longitude 0 east is ECEF +y.
    const osg::Vec3d labelAt =
      StoreBuilder::ecef(0.0, 0.0, kKindHostAltitude) + osg::Vec3d(0.0, GetParam().labelEast, 0.0);
    label = kelTest::windowPosition(*viewer->getMainView()->getCamera(), labelAt);
  }

  /// Label-coloured pixels under the label's place (where a label aligned centre-top shows), and elsewhere.
  int labelPixels() const
  {
    return pixelsOfColor(*grabber->image, int(label.x()) - 60, int(label.y()) - 30, int(label.x()) + 60,
      int(label.y()) - 2, kKindLabelColor);
  }
  int strayLabelPixels() const
  {
    return pixelsOfColor(*grabber->image, 0, 0, kWidth, kHeight, kKindLabelColor) - labelPixels();
  }

  kelData::ObjectId entity = 0;
  osg::Vec3d label;
};

TEST_P(EntityKindPictureTest, TheLabelShowsAtItsPlaceOnlyWhileDrawn)
{
  kelTest::saveArtifact(*grabber->image, std::string("kind-label-") + GetParam().name + ".png");
  EXPECT_GE(labelPixels(), 30) << "at " << label.x() << ", " << label.y();
  EXPECT_EQ(strayLabelPixels(), 0);

  build.setLabel(entity, false, kKindLabelColor);
  store.update(0.0);
  draw();
  EXPECT_EQ(labelPixels(), 0);
  EXPECT_EQ(strayLabelPixels(), 0);
}

TEST_P(EntityKindPictureTest, TheShapeShowsInTheEntityColourAndNoWhite)
{
  build.setLabel(entity, false, kKindLabelColor);
  store.update(0.0);
  draw();
  kelTest::saveArtifact(*grabber->image, std::string("kind-shape-") + GetParam().name + ".png");
  EXPECT_GE(pixelsOfColor(*grabber->image, 0, 0, kWidth, kHeight, kKindShapeColor, 40), 20);
  EXPECT_EQ(pixelsOfColor(*grabber->image, 0, 0, kWidth, kHeight, kWhite, 40), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EntityKindPictureTest, ::testing::ValuesIn(kKindCases),
  [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });
