#include <gtest/gtest.h>
#include <osg/ref_ptr>
#include "app/extensions/GogManagerInstallObserver.h"
#include "app/scenario/NullGogManager.h"
#include "app/scenario/Scenario.h"
#include "kelData/DataStore.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/ScenarioTool.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

namespace
{

/// A real manager stand-in that holds nothing and counts how often it was told to remove every overlay.
class CountingGogManager : public kelUtil::GogManager
{
public:
  std::shared_ptr<kelUtil::GogObject> getGog(const std::string&) const override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> getAttachedGog(const std::string&, uint64_t) const override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> getGogPtr(const kelUtil::GogObject*) const override { return nullptr; }
  void getLoadedGogs(std::vector<std::shared_ptr<kelUtil::GogObject>>&) const override {}
  void getProvisionalGogs(std::vector<std::shared_ptr<kelUtil::GogObject>>&) const override {}
  bool isValidGog(const kelUtil::GogObject*) const override { return false; }
  bool isProvisionalGog(const kelUtil::GogObject*) const override { return false; }
  std::shared_ptr<kelUtil::GogObject> loadGog(const std::string&, bool) override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> loadAttachedGog(const std::string&, uint64_t, bool) override { return nullptr; }
  std::shared_ptr<kelUtil::GogObject> loadGog(std::istream&, uint64_t) override { return nullptr; }
  int deleteGog(const kelUtil::GogObject*) override { return 1; }
  void deleteAllGogs() override { ++deleteAllCalls; }
  void addGogObserver(std::shared_ptr<GogChangeObserver>) override {}
  void removeGogObserver(std::shared_ptr<GogChangeObserver>) override {}
  int deleteAllCalls = 0;
};

// Keeps the managers in call order, so an observer entered twice shows as two entries for one
// installation. The shared pointers also keep a replaced manager alive for later comparison.
class RecordingInstallObserver : public Orvane::Extensions::GogManagerInstallObserver
{
public:
  void onGogManagerInstalled(std::shared_ptr<kelUtil::GogManager> manager) override { installed.push_back(manager); }
  std::vector<std::shared_ptr<kelUtil::GogManager>> installed;
};

class CountingTool : public kelVis::ScenarioTool
{
public:
  void onInstall(kelVis::ScenarioManager&) override { ++installs; }
  int installs = 0;
};

class ScenarioTest : public ::testing::Test
{
protected:
  // Reads the id before the commit, so the new object's pointer is not used once the transaction
  // has ended. Callers can look the platform up as soon as this returns.
  uint64_t addPlatform()
  {
    kelData::DataStore::Transaction txn;
    const uint64_t id = scenario.dataStore()->addPlatform(&txn)->id();
    txn.commit();
    return id;
  }

  // The cast of an empty pointer gives null, so true also proves that a manager object is present.
  static bool holdsNullManager(const Orvane::Scenario::Scenario& scenario)
  {
    return dynamic_cast<Orvane::Scenario::NullGogManager*>(scenario.gogManager().get()) != nullptr;
  }

  // Must stay declared before the scenario, which is constructed from it; members are destroyed in
  // reverse order, so the settings outlive the scenario.
  kelQt::SettingsModel settings;
  Orvane::Scenario::Scenario scenario{settings};
};

TEST_F(ScenarioTest, InstallingAnswersWhetherTheNullManagerWasReplaced)
{
  EXPECT_TRUE(holdsNullManager(scenario));
  auto first = std::make_shared<CountingGogManager>();
  EXPECT_EQ(scenario.installGogManager(first), 0);
  EXPECT_EQ(scenario.gogManager(), first);
  // Answers 1 because a real manager, the first one, is being replaced; 0 means the null manager
  // was in place.
  EXPECT_EQ(scenario.installGogManager(std::make_shared<CountingGogManager>()), 1);
  // The answer describes the manager being replaced, not the new one, so it is still 1 here. An
  // empty pointer brings the null manager back.
  EXPECT_EQ(scenario.installGogManager(nullptr), 1);
  EXPECT_TRUE(holdsNullManager(scenario));
  EXPECT_EQ(scenario.installGogManager(nullptr), 0);
}

TEST_F(ScenarioTest, ObserversAreToldOfEveryInstallationOncePerEntry)
{
  auto twice = std::make_shared<RecordingInstallObserver>();
  auto never = std::make_shared<RecordingInstallObserver>();
  scenario.addGogManagerInstallObserver(twice);
  scenario.addGogManagerInstallObserver(twice);
  // Removing an observer that was not added must leave the other entries alone.
  scenario.removeGogManagerInstallObserver(never);
  auto manager = std::make_shared<CountingGogManager>();
  scenario.installGogManager(manager);
  // Stops the test on a wrong size, before the elements are indexed.
  ASSERT_EQ(twice->installed.size(), 2u);
  EXPECT_EQ(twice->installed[0], manager);

  // Takes out one of the two entries, so the next installation adds one call: 2 + 1 = 3.
  scenario.removeGogManagerInstallObserver(twice);
  scenario.installGogManager(nullptr);
  ASSERT_EQ(twice->installed.size(), 3u);
  // Observers receive the null manager object itself, not an empty pointer.
  EXPECT_TRUE(dynamic_cast<Orvane::Scenario::NullGogManager*>(twice->installed[2].get()));
  EXPECT_TRUE(never->installed.empty());
}

TEST_F(ScenarioTest, DeletingTheScenarioRemovesEveryOverlay)
{
  auto manager = std::make_shared<CountingGogManager>();
  scenario.installGogManager(manager);
  scenario.initScenario("a.asi", false, 3001, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
  scenario.deleteScenario();
  // Exactly one call over the whole test, so installing the manager and initializing the scenario
  // must not add to the count.
  EXPECT_EQ(manager->deleteAllCalls, 1);
}

TEST_F(ScenarioTest, TheBoundSceneShowsTheStoreAlsoAfterANewScenario)
{
  osg::ref_ptr<kelVis::ScenarioManager> manager = new kelVis::ScenarioManager;
  // Added before the binding, so the scene can show it only if binding takes over what the store
  // already holds.
  const uint64_t before = addPlatform();
  scenario.bind(manager.get());
  EXPECT_NE(manager->find(before), nullptr);
  EXPECT_NE(manager->find(addPlatform()), nullptr);

  // Binding the same scene again must not lose its platforms.
  scenario.bind(manager.get());
  EXPECT_NE(manager->find(before), nullptr);

  // The platform goes but the binding stays, as the platform added next must still appear.
  scenario.deleteScenario();
  EXPECT_EQ(manager->find(before), nullptr);
  EXPECT_NE(manager->find(addPlatform()), nullptr);

  // The local reference keeps the scene alive after unbinding, so it can still be searched.
  scenario.bind(nullptr);
  EXPECT_EQ(manager->find(addPlatform()), nullptr);
}

TEST_F(ScenarioTest, ToolsReachOnlyABoundSceneAndAreNotRememberedForALaterBinding)
{
  osg::ref_ptr<CountingTool> tool = new CountingTool;
  osg::ref_ptr<kelVis::ScenarioManager> manager = new kelVis::ScenarioManager;
  // No scene is bound yet, so this call must have no effect, not even once a scene is bound.
  scenario.addTool(tool.get());
  scenario.bind(manager.get());
  EXPECT_EQ(tool->installs, 0);
  scenario.addTool(tool.get());
  EXPECT_EQ(tool->installs, 1);
  scenario.removeTool(tool.get());
}

}
