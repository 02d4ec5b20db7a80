// The client library's drawn-object and WVS/DED file calls through the dispatcher into the adapter:
// landmarks, lines and circles of the drawn-object manager over the scene, and the scenario's file
// lists in the store.

#include "app/adapter/test/AdapterTestSupport.h"
#include "kelData/kelData.pb.h"
#include "pluginapi/PIORVANEFileInfo.h"
#include "pluginapi/PIORVANEGOG.h"
#include "pluginapi/PIORVANEShapes.h"
#include "pluginserver/qthost/test/FakeScenario.h"

using AdapterTest::error;

namespace {

// Stands in for an id when no object could be made. The ids handed out in these tests count up
// from 1, so it can't be mistaken for one of them.
constexpr int NO_OBJECT = 2147483647;

// Puts a fake scenario into the adapter for the length of each test. Calls through PIORVANE:: pass
// the client library's own checks first, while calls on adapter-> skip them, which is how a null
// landmark gets as far as the adapter.
class DrawnObjectsTest : public AdapterTest::AdapterFixture
{
protected:
  DrawnObjectsTest() { adapter->setScenario(&scenario); }
  // The scenario is a member here and is destroyed before the base fixture's members, so the
  // adapter has to let go of it first.
  ~DrawnObjectsTest() override { adapter->setScenario(nullptr); }

  int circle() { return PIORVANE::createCircle(0.1, 0.2, 0.0, 5000.0, 0xFF0000FF, 2.0, 0.0, -1.0, false); }
  // The segment count is the one thing that varies, so a test can show that it has no bearing on
  // the id.
  int line(int arcSegments)
  {
    return PIORVANE::createAnimatedLine(0.1, 0.2, 0.0, 0.3, 0.4, 0.0, 0xFF00, 0x00FF, 0xFF0000FF, 0x0000FFFF, 1.0,
      arcSegments);
  }

  PIServerTest::FakeScenario scenario;
};

}

TEST_F(DrawnObjectsTest, ObjectsShareOneSequenceOfIds)
{
  PIORVANE::PISim3dLandmark landmark;
  landmark.labelString = "Tower";
  const int first = PIORVANE::createSim3dLandmark(&landmark);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(line(50), 2);
  EXPECT_EQ(line(3), 3) << "whatever the arc segments";
  EXPECT_EQ(circle(), 4);

  // A fresh structure, so the label can have come from nowhere but the stored object.
  PIORVANE::PISim3dLandmark read;
  EXPECT_EQ(PIORVANE::getSim3dLandmark(first, &read), 0);
  EXPECT_EQ(read.labelString, "Tower");
  EXPECT_EQ(PIORVANE::setSim3dLandmarkColor(first, true, 0x11223344), 0);
  EXPECT_TRUE(PIORVANE::getSim3dLandmarkUsingOverrideColor(first));
  EXPECT_EQ(PIORVANE::getSim3dLandmarkOverrideColor(first), 0x11223344u);
  landmark.labelString = "Mast";
  EXPECT_EQ(PIORVANE::updateSim3dLandmark(first, &landmark), 0);
  // Id 4 exists, so this refusal comes from the object's kind and not from a missing id.
  EXPECT_EQ(PIORVANE::updateSim3dLandmark(4, &landmark), 1) << "a circle is no landmark";

  EXPECT_EQ(PIORVANE::removeSim3dLandmark(4), 0) << "any kind of object goes";
  EXPECT_EQ(PIORVANE::removeSim3dLandmark(4), 1);
  PIORVANE::removeAnimatedLine(99);
  EXPECT_TRUE(takeConsole().empty()) << "an unknown line is silent";
  // Id 4 was freed by the removal above, yet the next object gets 5: the sequence goes on from the
  // last id given out.
  EXPECT_EQ(circle(), 5) << "ids are not reused";
}

TEST_F(DrawnObjectsTest, LandmarkPreferencesAreTheManagersOfLandmarksOnly)
{
  PIORVANE::PISim3dLandmark landmark;
  const int tower = PIORVANE::createSim3dLandmark(&landmark);
  const int ring = circle();
  std::string value;
  EXPECT_EQ(PIORVANE::setLandmarkPreference(tower, "icon", "tower.ive"), 0);
  EXPECT_EQ(PIORVANE::getLandmarkPreference(tower, "icon", &value), 0);
  EXPECT_EQ(value, "tower.ive");
  EXPECT_EQ(PIORVANE::setLandmarkPreference(ring, "icon", "ring.ive"), 1) << "a circle is no landmark";
  EXPECT_EQ(PIORVANE::setLandmarkPreference(tower, "noSuchField", "x"), 1);
  // These two entries are all the console holds, so the refusal for the circle just above was
  // silent.
  EXPECT_EQ(takeConsole(), (std::vector<PIServerTest::ConsoleEntry>{
    {"error", "setLandmarkPreference: unknown field noSuchField"}, {"error", "\n"}}));
  adapter->setScenario(nullptr);
  EXPECT_EQ(PIORVANE::getLandmarkPreference(tower, "icon", &value), 1) << "no scenario, no landmarks";
}

TEST_F(DrawnObjectsTest, ANullLandmarkOrNoScenarioMakesNoObject)
{
  EXPECT_EQ(adapter->createSim3dLandmark(nullptr), NO_OBJECT);
  EXPECT_EQ(takeConsole(), error("createSim3dLandmark(): landmark is NULL.\n"));
  // No object exists yet, so id 1 names nothing. The answer is still that for a null landmark,
  // which shows that the pointer is checked before the id is looked up.
  EXPECT_EQ(adapter->updateSim3dLandmark(1, nullptr), NO_OBJECT);
  EXPECT_EQ(takeConsole(), error("updateSim3dLandmark(): landmark is NULL.\n"));
  adapter->setScenario(nullptr);
  EXPECT_EQ(circle(), NO_OBJECT);
  EXPECT_EQ(PIORVANE::removeSim3dLandmark(1), 1);
}

TEST_F(DrawnObjectsTest, WvsFilesAreOnlyRecorded)
{
  // The entry already in the list must survive: both calls append and don't clear.
  std::vector<std::string> files{"kept"};
  EXPECT_EQ(PIORVANE::getDEDFiles(&files), 0);
  EXPECT_EQ(files, std::vector<std::string>{"kept"});
  EXPECT_EQ(PIORVANE::loadWVSFile("nowhere.wvs"), nullptr);
  // Loading the same name twice records it twice, although no such file exists and both calls
  // answer null.
  EXPECT_EQ(PIORVANE::loadWVSFile("nowhere.wvs"), nullptr);
  EXPECT_EQ(PIORVANE::getWVSFiles(&files), 0);
  EXPECT_EQ(files, (std::vector<std::string>{"kept", "nowhere.wvs", "nowhere.wvs"}));
  EXPECT_EQ(PIORVANE::unloadWVSFile(nullptr), 1);
  EXPECT_EQ(takeConsole(), error("unloadWVSFile(): not supported.\n"));
  EXPECT_EQ(adapter->showWVSFile(nullptr, true), 1);
  EXPECT_EQ(takeConsole(), error("showWVSFile(): not supported.\n"));
}
