/*
 * Checks the projector store from three sides: the manager that hands out ids and looks projectors
 * up, the scenario that creates this manager on demand, and the single projector with its time
 * series and its header buffer. Values in a series become readable through update, which sets the
 * time that the getters look back from. The last part replaces the manager's factory method to
 * record which calls are forwarded to the projectors and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "utils/datatables/DataTable.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ProjectorManager.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/StreamCapture.h"

namespace
{

TEST(ProjectorManagerTest, IdsCountUpAndAreNeverReused)
{
  ProjectorManager manager;
  Projector* first = nullptr;
  Projector* second = nullptr;
  Projector* third = nullptr;
  ASSERT_TRUE(manager.createAndAddProjector("one", &first));
  ASSERT_TRUE(manager.createAndAddProjector("two", &second));
  EXPECT_EQ(1u, first->getProjectorID());
  EXPECT_EQ(2u, second->getProjectorID());
  // Deleting frees the name but not the id: the next projector may be called "one" again, yet it
  // gets 3, not 1.
  EXPECT_TRUE(manager.deleteAndRemoveProjector(1));
  EXPECT_EQ(1u, manager.getNumProjectors());
  ASSERT_TRUE(manager.createAndAddProjector("one", &third));
  EXPECT_EQ(3u, third->getProjectorID());
  EXPECT_EQ(2u, manager.projectorsById().size());
}

TEST(ProjectorManagerTest, RefusalsAreReported)
{
  ProjectorManager manager;
  Projector* projector = nullptr;
  manager.createAndAddProjector("one", &projector);
  kelTest::StreamCapture standardError;
  // The refused call leaves the pointer alone, so it still names the first projector. The lookup
  // by id 1 near the end relies on that.
  EXPECT_FALSE(manager.createAndAddProjector("one", &projector));
  EXPECT_EQ("ERROR:  Unable to create projector because a projector already exists with the given name (one).\n",
    standardError.text());
  Projector* next = nullptr;
  manager.createAndAddProjector("two", &next);
  // The refused name used up no id, so the count goes on at 2.
  EXPECT_EQ(2u, next->getProjectorID());
  EXPECT_FALSE(manager.createAndAddProjector("", &projector));
  EXPECT_FALSE(manager.findProjector("", &projector));
  EXPECT_FALSE(manager.deleteAndRemoveProjector(9));
  // text() returns everything captured so far, which is why the first message is expected again.
  EXPECT_EQ("ERROR:  Unable to create projector because a projector already exists with the given name (one).\n"
            "ERROR:  Unable to create projector because of insufficient arguments.\n"
            "ERROR:  Unable to find projector because of insufficient arguments.\n"
            "ERROR:  Unable to delete projector because a projector was not found with the given id (9).\n",
    standardError.text());
  Projector* found = nullptr;
  EXPECT_TRUE(manager.findProjector("two", &found));
  EXPECT_EQ(next, found);
  EXPECT_TRUE(manager.findProjector(uint64_t(1), &found));
  EXPECT_EQ(projector, found);
  // A name that is not found sets the result to null, whereas the empty name above left the
  // caller's pointer as it was.
  EXPECT_FALSE(manager.findProjector("three", &found));
  EXPECT_EQ(nullptr, found);
}

TEST(ProjectorManagerTest, SeriesReadAsOfTheLastUpdate)
{
  Projector projector("p", 5);
  EXPECT_EQ("FOV", projector.fovTable()->name());
  // The table takes the projector's own id.
  EXPECT_EQ(5, projector.fovTable()->tableId());
  projector.addFovDataPoint(1.0, 0.5);
  projector.addFovDataPoint(3.0, 0.7);
  projector.addOnOffDataPoint(1.0, true);
  double fov = 0.0;
  bool on = true;
  // 0.5 lies before the first point of both series, so neither getter finds a value. The on/off
  // getter also sets its result to false, which is why that variable starts out as true.
  projector.update(0.5);
  EXPECT_FALSE(projector.getFovValueAtOrBeforeMostRecentUpdate(fov));
  EXPECT_FALSE(projector.getOnOffValueAtOrBeforeMostRecentUpdate(on));
  EXPECT_FALSE(on);
  projector.update(2.0);
  ASSERT_TRUE(projector.getFovValueAtOrBeforeMostRecentUpdate(fov));
  // The value is held, not interpolated: halfway between 1.0 and 3.0 a blend would give 0.6, but
  // the point at 1.0 still applies.
  EXPECT_EQ(0.5, fov);
  ASSERT_TRUE(projector.getOnOffValueAtOrBeforeMostRecentUpdate(on));
  EXPECT_TRUE(on);
}

TEST(ProjectorManagerTest, SetAllCopiesNamesAndTablesButNotTheId)
{
  Projector source("source", 1);
  source.setSelectableName("Ship");
  source.setRasterFileName("/img/a.png");
  source.addFovDataPoint(1.0, 0.25);
  Projector target("target", 2);
  target.setAll(source);
  EXPECT_EQ(2u, target.getProjectorID());
  EXPECT_EQ("source", target.getProjectorName());
  EXPECT_EQ("Ship", target.getSelectableName());
  EXPECT_EQ("/img/a.png", target.getRasterFileName());
  // The target needs an update of its own before the copied points can be read.
  target.update(5.0);
  double fov = 0.0;
  ASSERT_TRUE(target.getFovValueAtOrBeforeMostRecentUpdate(fov));
  EXPECT_EQ(0.25, fov);
}

TEST(ProjectorManagerTest, TheScenarioMakesItsManagerOnFirstNeed)
{
  ScenarioUD scenario;
  // Asking for the manager does not create it; the first AddProjector does. Removing a projector
  // before that fails with a message.
  EXPECT_EQ(nullptr, scenario.GetProjectorManager());
  {
    kelTest::StreamCapture standardError;
    EXPECT_FALSE(scenario.RemoveProjector(1));
    EXPECT_EQ("ERROR:  unable to remove projector due to NULL projector manager.\n", standardError.text());
  }
  Projector* first = nullptr;
  Projector* second = nullptr;
  ASSERT_TRUE(scenario.AddProjector("a", &first));
  ProjectorManager* manager = scenario.GetProjectorManager();
  ASSERT_TRUE(scenario.AddProjector("b", &second));
  // The second projector goes into the same manager, so pointers to it stay good.
  EXPECT_EQ(manager, scenario.GetProjectorManager());
  EXPECT_TRUE(scenario.RemoveProjector(first->getProjectorID()));
  EXPECT_EQ(1u, manager->getNumProjectors());
}

TEST(ProjectorManagerTest, FileNameRewritingTakesProjectorsWhoseEntityExists)
{
  ScenarioUD scenario;
  auto header = std::make_unique<PlatformHeaderUD>(1, &scenario.dataFormat);
  // The call sign has to be set before the header is moved into the platform. It is what a
  // projector's selectable name is matched with.
  header->SetCallSign("Ship");
  scenario.addPlatform(std::make_unique<PlatformUD>(&scenario, std::move(header)));
  Projector* hosted = nullptr;
  Projector* orphan = nullptr;
  scenario.AddProjector("hosted", &hosted);
  scenario.AddProjector("orphan", &orphan);
  hosted->setSelectableName("Ship");
  hosted->setRasterFileName("/img/a.png");
  orphan->setSelectableName("Nobody");
  orphan->setRasterFileName("/img/b.png");
  // Stripping cuts "/img/a.png" down to "a.png". No entity is called "Nobody", so the second
  // projector keeps its path; the projectors' own names play no part.
  scenario.modifyFileNames(UTILS::FILENAME_STRIPPED, "");
  EXPECT_EQ("a.png", hosted->getRasterFileName());
  EXPECT_EQ("/img/b.png", orphan->getRasterFileName());
}

TEST(ProjectorHeaderBufferTest, HoldsTheNamesAroundTheReservedWord)
{
  Projector projector("p", 4);
  projector.setRasterFileName("a.png");
  // The buffer and the size start out with wrong contents, to show that both are replaced, not
  // appended to.
  std::vector<unsigned char> buffer(3, 0xff);
  uint64_t size = 99;
  ASSERT_TRUE(projector.getDataBufferFromProjectorHeader(buffer, size));
  // The name "p" with its zero takes 2 bytes, the empty selectable name 1, the reserved word 4
  // with the high byte first, and "a.png" with its zero 6: 13 in all.
  const std::vector<unsigned char> expected = {'p', 0, 0, 0, 0, 0, 1, 'a', '.', 'p', 'n', 'g', 0};
  EXPECT_EQ(expected, buffer);
  EXPECT_EQ(13u, size);
  uint64_t counted = 0;
  EXPECT_TRUE(projector.getDataBufferFromProjectorHeaderNumBytes(counted));
  EXPECT_EQ(13u, counted);
}

TEST(ProjectorHeaderBufferTest, ReadsBackWhatWasWrittenAndRefusesAShortBuffer)
{
  Projector projector("Nose camera", 2);
  projector.setSelectableName("Scout");
  projector.setRasterFileName("/img/nose.png");
  // The raster name is not part of the buffer, so it is lost on the way through it.
  projector.setRasterName("not in the header");
  std::vector<unsigned char> buffer;
  uint64_t size = 0;
  ASSERT_TRUE(projector.getDataBufferFromProjectorHeader(buffer, size));
  std::string name;
  std::string selectable;
  std::string raster;
  ASSERT_TRUE(getProjectorHeaderFromDataBuffer(buffer.data(), size, name, selectable, raster));
  EXPECT_EQ("Nose camera", name);
  EXPECT_EQ("Scout", selectable);
  EXPECT_EQ("/img/nose.png", raster);
  // Every cut inside the header, and a null buffer, read nothing.
  for (uint64_t cut = 0; cut < size; ++cut)
  {
    std::string untouched = "kept";
    // One string serves as all three outputs, so a write to any of them before the read fails
    // would show. The full header has 12 + 6 + 4 + 14 = 36 bytes, which makes the cuts run from 0
    // to 35.
    EXPECT_FALSE(getProjectorHeaderFromDataBuffer(buffer.data(), cut, untouched, untouched, untouched)) << cut;
    EXPECT_EQ("kept", untouched) << cut;
  }
  EXPECT_FALSE(getProjectorHeaderFromDataBuffer(nullptr, size, name, selectable, raster));
}

/// A projector that records what its manager hands it.
class RecordingProjector : public Projector
{
public:
  RecordingProjector(const std::string& name, const uint64_t& id, std::vector<std::string>& calls)
    : Projector(name, id), calls_(calls)
  {
  }
  void selectableNameNotification(const std::string& name, const void*) override
  {
    calls_.push_back(getProjectorName() + " renamed " + name);
  }
  void selectableDeleteNotification(const void*) override { calls_.push_back(getProjectorName() + " deleted"); }
  int updateTextureMatricies(const double* position) override
  {
    calls_.push_back(getProjectorName() + " matrices " + std::to_string(position[0]));
    return 0;
  }

private:
  // Refers to the manager's list. That list is a member of the derived manager and is gone before
  // the base class is destroyed, so a projector must not record anything from its destructor.
  std::vector<std::string>& calls_;
};

class RecordingManager : public ProjectorManager
{
public:
  std::vector<std::string> calls;

protected:
  // createAndAddProjector builds its projectors through this method, so overriding it is enough to
  // put recorders into an otherwise unchanged manager.
  std::unique_ptr<Projector> _NewProjector(const std::string& name, const uint64_t& id) override
  {
    return std::make_unique<RecordingProjector>(name, id, calls);
  }
};

TEST(ProjectorRenderingHooksTest, TheStoreDrawsNothingAndTheManagerForwardsByName)
{
  Projector plain("p", 1);
  const double position[] = {1.0, 2.0, 3.0};
  EXPECT_FALSE(plain.readyForRendering());
  EXPECT_EQ(nullptr, plain.getMatrix());
  EXPECT_EQ(nullptr, plain.getReverseClipPlane());
  EXPECT_EQ(0, plain.updateTextureMatricies(position));
  plain.textureOn();
  // The plain projector ignores the notice, and its selectable name stays empty.
  plain.selectableNameNotification("Other", &plain);
  EXPECT_EQ("", plain.getSelectableName());

  RecordingManager manager;
  Projector* created = nullptr;
  ASSERT_TRUE(manager.createAndAddProjector("zulu", &created));
  ASSERT_TRUE(manager.createAndAddProjector("alpha", &created));
  EXPECT_TRUE(manager.updateTextureMatricies(position));
  manager.selectableNameNotification("Scout", nullptr);
  manager.selectableDeleteNotification(nullptr);
  // "zulu" was created first and has the lower id, but "alpha" is called first: the manager goes
  // through its projectors by name. std::to_string writes six decimals, hence 1.000000.
  const std::vector<std::string> expected = {"alpha matrices 1.000000", "zulu matrices 1.000000", "alpha renamed Scout",
    "zulu renamed Scout", "alpha deleted", "zulu deleted"};
  EXPECT_EQ(expected, manager.calls);
}

}
