// A projector's image and where it is cast: the texture coordinates of its frame, the entities that
// accept it, its raster file, and the texture units the projectors share.

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <vector>
#include <osg/Notify>
#include <osg/TexEnvCombine>
#include <osg/io_utils>
#include <osgDB/FileNameUtils>
#include <osgDB/Registry>
#include <osgDB/WriteFile>
#include "kelVis/ClockOptions.h"
#include "kelVis/OverrideColor.h"
#include "kelVis/Registry.h"
#include "core/time/ClockImpl.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ProjectorNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/Utils.h"
#include "test/StoreBuilder.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

using kelVis::ProjectorNode;
using kelVisTest::StoreBuilder;

namespace {

/// A square RGBA image of one colour.
osg::ref_ptr<osg::Image> imageOf(int size, unsigned char red)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(size, size, 1, GL_RGBA, GL_UNSIGNED_BYTE);
  for (int i = 0; i < size * size; ++i)
  {
    unsigned char* p = image->data() + 4 * i;
    p[0] = red;
    p[1] = p[2] = 0;
    p[3] = 255;
  }
  return image;
}

/// Reads ".video" files as media: the node it answers shows a 3 × 3 image on the projector texture
/// it is given, and it keeps the clock it was given.
class VideoReader : public osgDB::ReaderWriter
{
public:
  VideoReader() { supportsExtension("video", "test media"); }
  ReadResult readNode(const std::string& file, const osgDB::Options* options) const override
  {
    if (osgDB::getLowerCaseFileExtension(file) != "video")
      return ReadResult::FILE_NOT_HANDLED;
    const auto* clockOptions = dynamic_cast<const kelVis::ClockOptions*>(options);
    clock = clockOptions ? clockOptions->clock() : nullptr;
    auto* texture = options ? static_cast<kelVis::ProjectorTexture*>(
                                const_cast<void*>(options->getPluginData("ProjectorTextureProvider")))
                            : nullptr;
    if (texture)
      texture->setImage(imageOf(3, 77));
    return new osg::Group;
  }
  mutable kelCore::Clock* clock = nullptr;
};

/// Keeps the warnings and errors that the scene graph reports for its lifetime, then puts back the
/// handler and level it found.
class SceneGraphReportsForProjectorTest
{
public:
  SceneGraphReportsForProjectorTest()
    : handler_(new Handler), previous_(osg::getNotifyHandler()), level_(osg::getNotifyLevel())
  {
    osg::setNotifyHandler(handler_.get());
    osg::setNotifyLevel(osg::WARN);
  }
  ~SceneGraphReportsForProjectorTest()
  {
    osg::setNotifyHandler(previous_.get());
    osg::setNotifyLevel(level_);
  }

  /// Everything reported so far.
  const std::string& text() const { return handler_->text; }

private:
  struct Handler : osg::NotifyHandler
  {
    void notify(osg::NotifySeverity, const char* message) override { text += message; }
    std::string text;
  };
  osg::ref_ptr<Handler> handler_;
  osg::ref_ptr<osg::NotifyHandler> previous_;
  osg::NotifySeverity level_;
};

class ProjectorNodeTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    host = build.addPlatform("host");
    build.addPlatformUpdate(host, 0.0, 0.0, 0.0, 1000.0);
    target = build.addPlatform("target");
    build.addPlatformUpdate(target, 0.0, 0.0, 0.0, 0.0);
    projector = addProjector("lamp");
  }

  /// A projector on the host with a field of view of 90 degrees from time 0.
  kelData::ObjectId addProjector(const std::string& name)
  {
    kelData::DataStore::Transaction txn;
    kelData::ProjectorProperties* properties = store.addProjector(&txn);
    properties->set_hostid(host);
    const kelData::ObjectId id = properties->id();
    store.mutable_projectorPrefs(id, &txn)->mutable_commonprefs()->set_name(name);
    kelData::ProjectorUpdate* update = store.addProjectorUpdate(id, &txn);
    update->set_time(0.0);
    update->set_fov(osg::PI_2);
    txn.commit();
    return id;
  }

  void setPrefs(kelData::ObjectId id, const std::function<void(kelData::ProjectorPrefs&)>& change)
  {
    kelData::DataStore::Transaction txn;
    change(*store.mutable_projectorPrefs(id, &txn));
    txn.commit();
    store.update(1.0);
  }

  void bind()
  {
    scenario->bind(&store);
    store.update(1.0);
    node = scenario->find<ProjectorNode>(projector);
    platform = scenario->find<kelVis::PlatformNode>(target);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(platform, nullptr);
  }

  /// The texture on the image's unit of the platform's model; null when none.
  const osg::StateAttribute* castTexture() const
  {
    const osg::StateSet* state = platform->projectorSurface()->getStateSet();
    return state ? state->getTextureAttribute(node->getTextureUnit() + 1, osg::StateAttribute::TEXTURE) : nullptr;
  }

  kelData::MemoryDataStore store;
  StoreBuilder build{store};
  kelData::ObjectId host = 0, target = 0, projector = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  ProjectorNode* node = nullptr;
  kelVis::PlatformNode* platform = nullptr;
};

}

TEST_F(ProjectorNodeTest, TheTextureMatrixCoversTheFieldOfViewInFront)
{
  bind();
  ASSERT_DOUBLE_EQ(node->getFov(), osg::PI_2);
  struct Case
  {
    osg::Vec3d local;  // x right, y forward, z up
    osg::Vec3d projected;  // s/q, t/q, r/q
  };
  const std::vector<Case> cases = {
    {{0, 10, 0}, {0.5, 0.5, ProjectorNode::kNearDistance / 10}},
    {{10, 10, 0}, {1.0, 0.5, ProjectorNode::kNearDistance / 10}},
    {{-10, 10, 10}, {0.0, 1.0, ProjectorNode::kNearDistance / 10}},
    {{5, 20, -10}, {0.625, 0.25, ProjectorNode::kNearDistance / 20}},
    {{0, ProjectorNode::kNearDistance, 0}, {0.5, 0.5, 1.0}},
  };
  const osg::Matrixd matrix = node->getTextureMatrix();
  for (const Case& c : cases)
  {
    const osg::Vec4d coords = osg::Vec4d(c.local, 1.0) * matrix;
    EXPECT_NEAR(coords.x() / coords.w(), c.projected.x(), 1e-9) << c.local;
    EXPECT_NEAR(coords.y() / coords.w(), c.projected.y(), 1e-9) << c.local;
    EXPECT_NEAR(coords.z() / coords.w(), c.projected.z(), 1e-9) << c.local;
  }
  const osg::Vec4d behind = osg::Vec4d(0, -10, 0, 1) * matrix;
  EXPECT_LT(behind.z() / behind.w(), 0.0) << "behind the projector r/q is out of [0, 1]";
}

TEST_F(ProjectorNodeTest, AnAcceptingEntityTakesTheImageUntilItDropsIt)
{
  bind();
  ASSERT_GE(node->getTextureUnit(), 2) << "above the override colour's unit";
  osg::ref_ptr<osg::Image> image = imageOf(4, 200);
  node->setImage(image);
  EXPECT_EQ(node->getImage(), image.get());
  EXPECT_EQ(castTexture(), nullptr);

  platform->acceptProjector(node);
  platform->acceptProjector(node);
  EXPECT_TRUE(node->isCastingOn(platform->getModel()));
  ASSERT_EQ(castTexture(), node->getProjectorTexture()->getTexture());
  EXPECT_EQ(node->getProjectorTexture()->getTexture()->getImage(), image.get());
  const osg::StateSet* state = platform->getModel()->getStateSet();
  const auto* combine = dynamic_cast<const osg::TexEnvCombine*>(
    state->getTextureAttribute(node->getTextureUnit() + 1, osg::StateAttribute::TEXENV));
  ASSERT_NE(combine, nullptr);
  EXPECT_EQ(combine->getCombine_RGB(), osg::TexEnvCombine::INTERPOLATE);
  EXPECT_EQ(state->getTextureMode(node->getTextureUnit(), GL_TEXTURE_GEN_Q), osg::StateAttribute::ON);
  EXPECT_EQ(state->getTextureMode(node->getTextureUnit() + 1, GL_TEXTURE_GEN_S), osg::StateAttribute::ON);

  platform->removeProjector(node);
  EXPECT_FALSE(node->isCastingOn(platform->getModel()));
  EXPECT_EQ(castTexture(), nullptr);
  EXPECT_EQ(platform->getModel()->getStateSet(), state) << "once changeable, the model's state set stays";
  EXPECT_EQ(state->getTextureMode(node->getTextureUnit() + 1, GL_TEXTURE_GEN_S), osg::StateAttribute::INHERIT);
}

TEST_F(ProjectorNodeTest, ARecolouredSurfaceStaysRecolourableWhileItTakesTheImage)
{
  bind();
  osg::Node& surface = *platform->projectorSurface();
  osg::ref_ptr<kelVis::OverrideColor> recolour = new kelVis::OverrideColor(kelVis::changeableStateSet(surface));
  recolour->setCombineMode(kelVis::OverrideColor::REPLACE_COLOR);
  recolour->setColor(osg::Vec4f(1.0f, 0.0f, 0.0f, 1.0f));
  platform->acceptProjector(node);
  ASSERT_NE(castTexture(), nullptr);
  const osg::Vec4f white(1.0f, 1.0f, 1.0f, 1.0f), green(0.0f, 1.0f, 0.0f, 1.0f);
  recolour->setColor(green);
  EXPECT_EQ(kelVis::OverrideColor::colorUnder(surface.getStateSet(), white), green) << "recoloured as last set";
  platform->removeProjector(node);
  recolour = nullptr;
  EXPECT_EQ(kelVis::OverrideColor::colorUnder(surface.getStateSet(), white), white) << "no recolouring left";
  EXPECT_EQ(castTexture(), nullptr);
}

TEST_F(ProjectorNodeTest, TheImageIsCastOnlyWhileTheProjectorIsShown)
{
  bind();
  platform->acceptProjector(node);
  ASSERT_NE(castTexture(), nullptr);
  build.setDraw(projector, false);
  store.update(1.0);
  EXPECT_EQ(castTexture(), nullptr) << "a hidden projector casts nothing";
  EXPECT_TRUE(node->isCastingOn(platform->getModel())) << "but the entity still accepts it";
  build.setDraw(projector, true);
  store.update(1.0);
  EXPECT_NE(castTexture(), nullptr);

  setPrefs(projector, [](kelData::ProjectorPrefs& prefs) {
    prefs.set_overridefov(true);
    prefs.set_overridefovangle(0.0);
  });
  EXPECT_EQ(castTexture(), nullptr) << "no field of view, nothing cast";
}

TEST_F(ProjectorNodeTest, TheProjectorsAlphaMixesTheImageIn)
{
  bind();
  platform->acceptProjector(node);
  const auto mask = [this] {
    const auto* texture = dynamic_cast<const osg::Texture*>(platform->getModel()->getStateSet()->getTextureAttribute(
      node->getTextureUnit(), osg::StateAttribute::TEXTURE));
    return texture ? int(texture->getImage(0)->data()[3]) : -1;
  };
  EXPECT_EQ(mask(), 255);
  setPrefs(projector, [](kelData::ProjectorPrefs& prefs) { prefs.set_projectoralpha(0.4); });
  EXPECT_EQ(mask(), 102);
  setPrefs(projector, [](kelData::ProjectorPrefs& prefs) { prefs.set_projectoralpha(7.0); });
  EXPECT_EQ(mask(), 255) << "kept within [0, 1]";
}

TEST_F(ProjectorNodeTest, TheRasterFileIsReadWhenItChanges)
{
  kelTest::ScratchDirectory dir;
  const std::string file = dir.file("red.png");
  ASSERT_TRUE(osgDB::writeImageFile(*imageOf(8, 255), file));
  bind();
  EXPECT_EQ(node->getImage(), nullptr);
  setPrefs(projector, [&](kelData::ProjectorPrefs& prefs) { prefs.set_rasterfile(file); });
  ASSERT_NE(node->getImage(), nullptr);
  EXPECT_EQ(node->getImage()->s(), 8);
  EXPECT_EQ(node->getImage()->data()[0], 255);

  osg::ref_ptr<osg::Image> given = imageOf(2, 9);
  node->setImage(given);
  setPrefs(projector, [](kelData::ProjectorPrefs& prefs) { prefs.set_projectoralpha(0.5); });
  EXPECT_EQ(node->getImage(), given.get()) << "other preferences leave a given image";

  kelTest::NotifyCapture capture;
  setPrefs(projector, [&](kelData::ProjectorPrefs& prefs) { prefs.set_rasterfile(dir.file("none.png")); });
  EXPECT_EQ(node->getImage(), nullptr);
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(capture.messages()[0].text, "Could not load the image \"" + dir.file("none.png") + "\" of projector lamp");
  setPrefs(projector, [](kelData::ProjectorPrefs& prefs) { prefs.set_projectoralpha(0.25); });
  EXPECT_EQ(capture.messages().size(), 1u) << "warned once";
}

TEST_F(ProjectorNodeTest, ARemovedProjectorLeavesNothingOnTheEntities)
{
  bind();
  platform->acceptProjector(node);
  ASSERT_NE(castTexture(), nullptr);
  const int unit = node->getTextureUnit();
  store.removeEntity(projector);
  store.update(1.0);
  ASSERT_EQ(scenario->find(projector), nullptr);
  const osg::StateSet* state = platform->getModel()->getStateSet();
  EXPECT_EQ(state->getTextureAttribute(unit + 1, osg::StateAttribute::TEXTURE), nullptr);
  EXPECT_EQ(state->getTextureMode(unit, GL_TEXTURE_GEN_S), osg::StateAttribute::INHERIT);
}

TEST_F(ProjectorNodeTest, ProjectorsBeyondTheTextureUnitsCastNothing)
{
  std::vector<kelData::ObjectId> ids = {projector};
  for (unsigned int i = 1; i <= ProjectorNode::kMaxProjectors; ++i)
    ids.push_back(addProjector("lamp " + std::to_string(i)));
  bind();
  std::vector<int> units;
  ProjectorNode* spare = nullptr;
  kelData::ObjectId owner = 0;
  for (kelData::ObjectId id : ids)
  {
    ProjectorNode* each = scenario->find<ProjectorNode>(id);
    units.push_back(each->getTextureUnit());
    if (each->getTextureUnit() < 0)
      spare = each;
    else
      owner = id;
  }
  std::sort(units.begin(), units.end());
  EXPECT_EQ(units, (std::vector<int>{-1, 2, 4, 6})) << "pairs above the override colour's unit";
  ASSERT_NE(spare, nullptr);

  kelTest::NotifyCapture capture;
  platform->acceptProjector(spare);
  EXPECT_FALSE(spare->isCastingOn(platform->getModel()));
  ASSERT_EQ(capture.messages().size(), 1u);
  EXPECT_EQ(capture.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(capture.messages()[0].text, "Projector " + spare->getEntityName() +
                                          " cannot cast its image: 3 other projectors take every texture unit for projectors");

  // A projector that goes gives its units to the next.
  const int freed = scenario->find<ProjectorNode>(owner)->getTextureUnit();
  store.removeEntity(owner);
  store.update(1.0);
  const kelData::ObjectId next = addProjector("lamp 9");
  store.update(1.0);
  EXPECT_EQ(scenario->find<ProjectorNode>(next)->getTextureUnit(), freed);
}

TEST_F(ProjectorNodeTest, ARasterFileThatIsMediaPlaysIntoTheProjectorsTexture)
{
  kelTest::ScratchDirectory dir;
  const std::string file = dir.write("clip.video", "frames");
  osg::ref_ptr<VideoReader> reader = new VideoReader;
  osgDB::Registry::instance()->addReaderWriter(reader);
  kelCore::ClockImpl clock;
  kelVis::Registry::instance()->setClock(&clock);
  bind();
  const unsigned int children = node->getNumChildren();
  {
    const SceneGraphReportsForProjectorTest reports;
    setPrefs(projector, [&](kelData::ProjectorPrefs& prefs) { prefs.set_rasterfile(file); });
    EXPECT_EQ(std::string::npos, reports.text().find("not implemented")) << reports.text();
  }
  EXPECT_EQ(reader->clock, &clock) << "the media follows the scenario clock";
  ASSERT_NE(node->getImage(), nullptr) << "the media shows its frames on the projector's texture";
  EXPECT_EQ(node->getImage()->s(), 3);
  EXPECT_EQ(node->getNumChildren(), children + 1) << "the media is kept below the projector";

  setPrefs(projector, [](kelData::ProjectorPrefs& prefs) { prefs.set_rasterfile(""); });
  EXPECT_EQ(node->getNumChildren(), children) << "another raster file lets the media go";
  EXPECT_EQ(node->getImage(), nullptr);
  kelVis::Registry::instance()->setClock(nullptr);
  osgDB::Registry::instance()->removeReaderWriter(reader);
}
