// The scenario offsets over a scenario and a settings model alone: the elevation precision reaches the
// attached scenario manager as it changes, and once that manager is gone the setting still changes while
// the offsets keep writing into the scenario.

#include <gtest/gtest.h>
#include <osg/ref_ptr>
#include "app/mainwindow/MainWindowSettings.h"
#include "app/mainwindow/ScenarioOffsets.h"
#include "app/scenario/Scenario.h"
#include "core/time/Angle.h"
#include "kelData/DataStore.h"
#include "kelVis/ScenarioManager.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"

namespace {

namespace keys = Orvane::Gui::MainWindowSettings;

// The offsets start without a manager; a test attaches it once its starting values are set.
class ScenarioOffsetsTest : public ::testing::Test
{
protected:
  // Reads the variance back from the scenario's own store, in radians, whereas the setting holds
  // degrees.
  double magneticVariance() const
  {
    kelData::DataStore::Transaction txn;
    return scenario.dataStore()->scenarioProperties(&txn)->coordinateframe().magneticvarianceuservalue();
  }

  kelQt::SettingsModel settings;
  Orvane::Scenario::Scenario scenario{settings};
  Orvane::Gui::ScenarioOffsets offsets{scenario, settings};
  osg::ref_ptr<kelVis::ScenarioManager> manager = new kelVis::ScenarioManager;
};

}

TEST_F(ScenarioOffsetsTest, TheAttachedManagerTakesTheElevationPrecisionNowAndAsItChanges)
{
  settings.setValue(keys::USE_MAX_ELEVATION_PRECISION, false);
  // Starts opposite to the setting, so the false read after attaching can only come from the
  // attach itself.
  manager->setUseMaxElevClampPrec(true);
  offsets.attach(*manager);
  EXPECT_FALSE(manager->getUseMaxElevClampPrec());
  settings.setValue(keys::USE_MAX_ELEVATION_PRECISION, true);
  EXPECT_TRUE(manager->getUseMaxElevClampPrec());
  settings.setValue(keys::USE_MAX_ELEVATION_PRECISION, false);
  EXPECT_FALSE(manager->getUseMaxElevClampPrec());
}

TEST_F(ScenarioOffsetsTest, WithTheAttachedManagerGoneTheSettingsStillChangeAndTheOffsetsStillWrite)
{
  offsets.attach(*manager);
  // Observes without owning, so the manager really goes when the fixture's reference is cleared.
  const osg::observer_ptr<kelVis::ScenarioManager> watched = manager.get();
  manager = nullptr;
  ASSERT_FALSE(watched.valid()) << "nothing else holds the manager";

  // Writing both values makes sure that at least one is a change, whatever the default, and so
  // runs the offsets' reaction without a manager.
  settings.setValue(keys::USE_MAX_ELEVATION_PRECISION, false);
  settings.setValue(keys::USE_MAX_ELEVATION_PRECISION, true);
  EXPECT_TRUE(settings.value(keys::USE_MAX_ELEVATION_PRECISION).toBool());
  settings.setValue(keys::MAGNETIC_VARIANCE_USER_VALUE, 12.5);
  // 12.5 degrees are stored as about 0.218 radians.
  EXPECT_DOUBLE_EQ(magneticVariance(), 12.5 * kelCore::DEG2RAD);
}
