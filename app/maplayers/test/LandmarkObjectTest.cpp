/*
 * Checks how a landmark record turns into display preferences and a scene node, and how much of it
 * can be read back. Most tests go through DrawnObjectManager, which hands out an id on adding and
 * takes that id for updates, reads, colours, preferences and deletion. Its status calls return 0
 * for success and 1 for refusal. One test builds LandmarkObject directly to look at the
 * preferences themselves. The scenario's data store supplies the time that shows or hides a node,
 * and the console collects the messages of refused calls.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <gtest/gtest.h>
#include <osgEarth/MapNode>
#include "app/maplayers/DrawnObjectManager.h"
#include "app/maplayers/LandmarkObject.h"
#include "kelData/DataStore.h"
#include "kelVis/EntityLabelNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "pluginapi/PIORVANEShapes.h"
#include "pluginserver/qthost/BaseScenarioImpl.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "app/maplayers/test/WarningConsole.h"

namespace
{

using namespace Orvane::Plugin;
using PIORVANE::PISim3dLandmark;

/// Records cannot be copied: each test holds its own.
std::unique_ptr<PISim3dLandmark> landmark(const DOVeri::PIPoint& scale, const std::string& icon = std::string())
{
  auto record = std::make_unique<PISim3dLandmark>();
  record->position = DOVeri::PIPoint(0.0, 0.0, 0.0);
  record->orientation = DOVeri::PIPoint(0.0, 0.0, 0.0);
  record->iconName = icon;
  record->scaleVolume = scale;
  record->beginTime = 10.0;
  // An end time of -1 means the landmark has no end; it reads back as the largest double.
  record->endTime = -1.0;
  record->labelString = "Tower";
  // The name holds both the font file and the point size, which are split at the space into
  // "times.ttf" and 15.
  record->textSettings.fontName = "times.ttf 15";
  record->textSettings.color = 0x11223344;
  // The fractions show how offsets are cut: 3.9 reads back as 3 and -3.9 as -3, so they are
  // truncated toward zero. Rounding would give 4 and -4.
  record->textSettings.xOffset = 3.9;
  record->textSettings.yOffset = -3.9;
  return record;
}

class LandmarkObjectTest : public testing::Test
{
protected:
  LandmarkObjectTest() { scene->setMapNode(new osgEarth::MapNode); }

  std::unique_ptr<PISim3dLandmark> readBack(int id)
  {
    // A fresh record each time ensures that the values checked come from the manager and not from
    // an earlier read.
    auto record = std::make_unique<PISim3dLandmark>();
    EXPECT_EQ(0, manager.get3dLandmark(id, record.get()));
    return record;
  }
  // Finds the node of the object added last, so call it straight after an add. With no children,
  // the unsigned count minus one would wrap around.
  osg::Node* lastChild() const
  {
    kelVis::ScenarioManager* root = scene->getScenarioManager();
    return root->getChild(root->getNumChildren() - 1);
  }

  // The manager is declared last because it receives pointers to the scene, the scenario and the
  // console. Members are destroyed in reverse order, so it goes first.
  osg::ref_ptr<kelVis::SceneManager> scene = new kelVis::SceneManager;
  kelQt::SettingsModel settings;
  PIServer::BaseScenarioImpl scenario{settings};
  MapLayersTest::WarningConsole console;
  DrawnObjectManager manager{scene.get(), &scenario, &console};
};

TEST_F(LandmarkObjectTest, TheRecordBecomesThePreferencesAndReadsBack)
{
  const int cube = manager.add3dLandmark(*landmark(DOVeri::PIPoint(1.0, 1.0, 1.0)));
  std::unique_ptr<PISim3dLandmark> record = readBack(cube);
  EXPECT_EQ("", record->iconName) << "the icon name as given";
  EXPECT_EQ("Tower", record->labelString);
  EXPECT_EQ("times.ttf 15", record->textSettings.fontName);
  EXPECT_EQ(0x11223344u, record->textSettings.color);
  EXPECT_EQ(3.0, record->textSettings.xOffset);
  EXPECT_EQ(-3.0, record->textSettings.yOffset);
  // A unit scale is kept as no scale at all, which reads back as the unit scale.
  EXPECT_EQ(1.0, record->scaleVolume.x);
  EXPECT_EQ(1.0, record->scaleVolume.y);
  EXPECT_EQ(1.0, record->scaleVolume.z);
  EXPECT_EQ(10.0, record->beginTime);
  EXPECT_EQ(std::numeric_limits<double>::max(), record->endTime);

  // Only x differs from 1, which is enough for the scale to be kept as given.
  auto stretched = landmark(DOVeri::PIPoint(2.0, 1.0, 1.0), "tower.ive");
  stretched->textSettings.fontName = "courier.ttf";
  stretched->alphaVolume = true;
  record = readBack(manager.add3dLandmark(*stretched));
  EXPECT_EQ(2.0, record->scaleVolume.x);
  EXPECT_EQ(1.0, record->scaleVolume.z);
  EXPECT_TRUE(record->alphaVolume);
  // A font name without a size gets 14 points, and the size is written out on reading.
  EXPECT_EQ("courier.ttf 14", record->textSettings.fontName);
  EXPECT_EQ("tower.ive", record->iconName);

  // An unknown id and a null record are both refused with 1.
  EXPECT_EQ(1, manager.get3dLandmark(99, record.get()));
  EXPECT_EQ(1, manager.get3dLandmark(cube, nullptr));
}

TEST_F(LandmarkObjectTest, ScaleDecidesTheModel)
{
  // Builds the object without the manager, so the preferences can be examined before anything
  // touches a scene.
  const auto object = [](const PISim3dLandmark& record) { return std::make_unique<LandmarkObject>(record, nullptr); };
  auto cube = object(*landmark(DOVeri::PIPoint(1.0, 1.0, 1.0)));
  // An empty icon name selects the unit cube in the preferences.
  EXPECT_EQ("unit_cube", cube->prefs().icon());
  // A scale of 1, 1, 1 is expressed as dynamic scaling with no explicit scale stored. That is why
  // the reading side has to supply the ones again.
  EXPECT_TRUE(cube->prefs().dynamicscale());
  EXPECT_FALSE(cube->prefs().has_scalexyz());
  EXPECT_TRUE(cube->prefs().commonprefs().draw());
  EXPECT_EQ("Tower", cube->prefs().commonprefs().name());
  EXPECT_EQ("times.ttf", cube->prefs().commonprefs().labelprefs().overlayfontname());
  EXPECT_EQ(15u, cube->prefs().commonprefs().labelprefs().overlayfontpointsize());
  EXPECT_EQ("Tower", cube->label()->text());

  auto stretched = object(*landmark(DOVeri::PIPoint(2.0, 1.0, 1.0)));
  // Any other scale without a zero, here 2, 1, 1, turns dynamic scaling off and stores the three
  // factors.
  EXPECT_FALSE(stretched->prefs().dynamicscale());
  EXPECT_EQ(2.0, stretched->prefs().scalexyz().x());

  // The zero in y fits neither case above, so no scaling preference is set at all. The field is
  // then absent, which differs from being set to false.
  auto flat = landmark(DOVeri::PIPoint(1.0, 0.0, 1.0), "tower.ive");
  EXPECT_EQ("tower.ive", object(*flat)->prefs().icon()) << "the label part still sets the icon";
  EXPECT_FALSE(object(*flat)->prefs().has_dynamicscale());
  // With the scale unusable and the label empty, neither part of the conversion applies. Even the
  // icon name "tower.ive" is dropped, and a serialized size of 0 proves that no field is set.
  flat->labelString.clear();
  EXPECT_EQ(0u, object(*flat)->prefs().ByteSizeLong()) << "nothing from the record";
}

TEST_F(LandmarkObjectTest, LandmarksAppearInTheirWindowAndGo)
{
  const int id = manager.add3dLandmark(*landmark(DOVeri::PIPoint(1.0, 1.0, 1.0)));
  // Holding a reference keeps the node alive after the landmark is deleted, so the scene can still
  // be asked whether it contains it.
  osg::ref_ptr<osg::Node> node = lastChild();
  EXPECT_EQ(0u, node->getNodeMask());
  // The window begins at 10.0, and that instant already counts as inside.
  scenario.dataStore()->update(10.0);
  EXPECT_EQ(0x200u, node->getNodeMask());
  // Even 1e300 lies below the largest double, which is what the missing end became.
  scenario.dataStore()->update(1e300);
  EXPECT_EQ(0x200u, node->getNodeMask()) << "no end";

  auto later = landmark(DOVeri::PIPoint(1.0, 1.0, 1.0));
  // The data store stands at 1e300, so a start of 2e300 is in the future. The update must hide the
  // node at once, without waiting for the next change of time.
  later->beginTime = 2e300;
  EXPECT_EQ(0, manager.update3dLandmark(id, *later));
  EXPECT_EQ(0u, node->getNodeMask());

  EXPECT_TRUE(manager.deleteObject(id));
  EXPECT_FALSE(scene->getScenarioManager()->containsNode(node.get()));
  // Once deleted, the id no longer names a landmark, and an update must not bring it back.
  EXPECT_EQ(1, manager.update3dLandmark(id, *later));
}

TEST_F(LandmarkObjectTest, AnUpdateInAnotherSystemReadsBackInTheFirst)
{
  const int id = manager.add3dLandmark(*landmark(DOVeri::PIPoint(1.0, 1.0, 1.0)));
  auto ecef = landmark(DOVeri::PIPoint(1.0, 1.0, 1.0));
  ecef->referenceFrame.coordSystem = DOVeri::PI_COORDSYS_ECEF;
  // The point lies on the x axis of the earth-centred system, 100 metres beyond the WGS 84
  // equatorial radius of 6378137. That is latitude 0, longitude 0 and altitude 100.
  ecef->position = DOVeri::PIPoint(6378137.0 + 100.0, 0.0, 0.0);
  ecef->labelString.clear();
  ASSERT_EQ(0, manager.update3dLandmark(id, *ecef));
  const std::unique_ptr<PISim3dLandmark> record = readBack(id);
  // The frame given on adding stays the frame of the answers. The ECEF position is converted back
  // into it, hence the small tolerances.
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, record->referenceFrame.coordSystem);
  EXPECT_NEAR(0.0, record->position.x, 1e-9);
  EXPECT_NEAR(0.0, record->position.y, 1e-9);
  EXPECT_NEAR(100.0, record->position.z, 1e-6);
  EXPECT_EQ("Tower", record->labelString) << "an empty label keeps the earlier one";
}

TEST_F(LandmarkObjectTest, OverrideColourBelongsToLandmarksOnly)
{
  const int id = manager.add3dLandmark(*landmark(DOVeri::PIPoint(1.0, 1.0, 1.0)));
  // Whether the override is used and which colour it has are separate: the colour has a default
  // even while the override is off.
  EXPECT_FALSE(manager.get3dLandmarkUseOverrideColor(id));
  EXPECT_EQ(0xFFFFFFFFu, manager.get3dLandmarkOverrideColor(id)) << "the preference default";
  EXPECT_EQ(0, manager.set3dLandmarkOverrideColor(id, true, 0xFF0000FF));
  EXPECT_TRUE(manager.get3dLandmarkUseOverrideColor(id));
  EXPECT_EQ(0xFF0000FFu, manager.get3dLandmarkOverrideColor(id));

  // Circles and landmarks come from the same manager, so a valid id may still name the wrong kind
  // of object.
  const int circle = manager.addCircle(0.0, 0.0, 0.0, 100.0, 0x00FF10FF, 1.0, 0.0, -1.0, false);
  // For an id that is no landmark the colour is 0, which differs from the default of a real
  // landmark.
  EXPECT_EQ(0u, manager.get3dLandmarkOverrideColor(circle));
  EXPECT_FALSE(manager.get3dLandmarkUseOverrideColor(circle));
  EXPECT_EQ(1, manager.set3dLandmarkOverrideColor(circle, true, 1));
  EXPECT_EQ(1, manager.update3dLandmark(circle, *landmark(DOVeri::PIPoint(1.0, 1.0, 1.0))));
  // A new record carries the label "Landmark" from its own default. Finding it afterwards shows
  // that the refused read wrote nothing.
  PISim3dLandmark untouched;
  EXPECT_EQ(1, manager.get3dLandmark(circle, &untouched));
  EXPECT_EQ("Landmark", untouched.labelString);
}

TEST_F(LandmarkObjectTest, PluginsSetAndGetTheSupportedPreferences)
{
  const int id = manager.add3dLandmark(*landmark(DOVeri::PIPoint(1.0, 1.0, 1.0)));
  EXPECT_EQ(0, manager.setLandmarkPreference(id, "icon", "tower.ive"));
  std::string value = "old";
  EXPECT_EQ(0, manager.getLandmarkPreference(id, "icon", &value));
  EXPECT_EQ("tower.ive", value);
  // A dot in the path reaches into a nested message, here the y factor of the scale.
  EXPECT_EQ(0, manager.setLandmarkPreference(id, "scaleXYZ.y", "2.5"));
  EXPECT_EQ(0, manager.getLandmarkPreference(id, "scaleXYZ.y", &value));
  // Numbers travel as text, and this one comes back with six decimals.
  EXPECT_EQ("2.500000", value);
  EXPECT_EQ(0, manager.getLandmarkPreference(id, "dynamicScale", &value));
  // Adding with a unit scale switched dynamic scaling on, and setting one factor through its path
  // does not switch it off.
  EXPECT_EQ("True", value);
  EXPECT_TRUE(console.errors.empty());

  // One refused call with the exact console entries it must produce. Some messages arrive with the
  // line break as an entry of its own, so the order and split of the entries count.
  struct Refusal
  {
    std::string path;
    std::string value;
    std::vector<std::string> errors;
  };
  // Three ways to be refused: a field that exists but is not offered, a field that does not exist,
  // and an offered field whose value is not a number.
  const Refusal refusals[] = {
    {"commonPrefs.name", "x", {"setLandmarkPreference: unsupported field commonPrefs.name", "\n"}},
    {"noSuchField", "x", {"setLandmarkPreference: unknown field noSuchField", "\n"}},
    {"brightness", "none", {"setLandmarkPreference: setPreference() invalid number for value.\n"}},
  };
  for (const Refusal& refusal : refusals)
  {
    console.errors.clear();
    EXPECT_EQ(1, manager.setLandmarkPreference(id, refusal.path, refusal.value)) << refusal.path;
    EXPECT_EQ(refusal.errors, console.errors) << refusal.path;
  }
  EXPECT_EQ(0, manager.getLandmarkPreference(id, "brightness", &value));
  EXPECT_EQ("50", value) << "a refused value changes nothing";

  console.errors.clear();
  // The old text shows that a refused read clears the output string, whereas a refused read of a
  // whole record leaves the record alone.
  value = "old";
  EXPECT_EQ(1, manager.getLandmarkPreference(id, "commonPrefs.name", &value));
  EXPECT_EQ("", value);
  EXPECT_EQ(1, manager.getLandmarkPreference(id, "noSuchField", &value));
  EXPECT_EQ(1, manager.getLandmarkPreference(id, "icon", nullptr));
  const std::vector<std::string> getErrors{"getLandmarkPreference: unsupported field commonPrefs.name", "\n",
    "getLandmarkPreference: unknown field noSuchField", "\n",
    "getLandmarkPreference: must pass in a valid pointer for value", "\n"};
  EXPECT_EQ(getErrors, console.errors);

  // Ids of other kinds and unknown ids name no landmark and say nothing.
  console.errors.clear();
  const int circle = manager.addCircle(0.0, 0.0, 0.0, 100.0, 0x00FF10FF, 1.0, 0.0, -1.0, false);
  EXPECT_EQ(1, manager.setLandmarkPreference(circle, "icon", "x"));
  EXPECT_EQ(1, manager.getLandmarkPreference(99, "icon", &value));
  EXPECT_TRUE(console.errors.empty());
}

}
