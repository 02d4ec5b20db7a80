// What the main window writes into the scenario from the user's settings: the magnetic variance and
// vertical datum offsets, on every change of the settings and for every new scenario, and the
// elevation precision of clamped platforms.

#include <gtest/gtest.h>

#include <memory>

#include "app/extensions/ExtensionServices.h"
#include "app/mainwindow/kelMainWindow.h"
#include "app/mainwindow/test/WindowTestFixture.h"
#include "app/scenario/Scenario.h"
#include "kelData/DataStore.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/UnitRegistry.h"

using Orvane::Gui::kelMainWindow;

namespace {

// Reads the offsets back out of the data store rather than from the window's settings, so a test
// sees what was really written into the scenario.
class ScenarioPropertiesTest : public kelTest::WindowTestFixture
{
protected:

  /// The user values of the scenario's coordinate frame: magnetic variance (radians), vertical datum (metres).
  static std::pair<double, double> userValues(const kelMainWindow& window)
  {
    // The transaction is declared before the reference and lives until the return, so both numbers
    // are copied into the pair while it is still open.
    kelData::DataStore::Transaction transaction;
    const kelData::CoordinateFrame& frame =
      window.scenario()->dataStore()->scenarioProperties(&transaction)->coordinateframe();
    // The order counts: the tests read the variance as first and the datum as second.
    return {frame.magneticvarianceuservalue(), frame.verticaldatumuservalue()};
  }
};

}

TEST_F(ScenarioPropertiesTest, TheOffsetSettingsAreDeclaredWithTheirLimits)
{
  // The viewer is never started here, so the declarations, limits and defaults must already be
  // there after construction.
  kelMainWindow window(nullptr, console);
  const struct { const char* key; double minimum, maximum; const char* toolTip; } table[] = {
    {"Magnetic Variance/User Value", -180.0, 180.0,
      "Degrees: The declination is positive when the magnetic north is east of true north."},
    {"Vertical Datum/User Value", -10000.0, 10000.0, "Meters: User offset for vertical datum."},
  };
  for (const auto& row : table)
  {
    kelQt::Settings::MetaData metaData;
    // A result of 0 means the key is known. The check is an ASSERT because the limits read below
    // mean nothing without a filled record.
    ASSERT_EQ(0, window.settings()->metaData(row.key, metaData)) << row.key;
    EXPECT_DOUBLE_EQ(0.0, window.settings()->value(row.key).toDouble()) << row.key;
    EXPECT_DOUBLE_EQ(row.minimum, metaData.minValue().toDouble()) << row.key;
    EXPECT_DOUBLE_EQ(row.maximum, metaData.maxValue().toDouble()) << row.key;
    EXPECT_EQ(1, metaData.numDecimals()) << row.key;
    EXPECT_EQ(row.toolTip, metaData.toolTip()) << row.key;
  }
  EXPECT_TRUE(window.settings()->value("Scenario/Use Max Elevation Precision").toBool());
}

TEST_F(ScenarioPropertiesTest, ChangedOffsetsGoIntoTheScenarioAtOnce)
{
  kelMainWindow window(nullptr, console);
  // The scenario exists before the settings change, so only the reaction to a change can carry the
  // values over; the next test takes the opposite order.
  window.scenario()->initScenario("coast.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  window.settings()->setValue("Magnetic Variance/User Value", 180.0);
  window.settings()->setValue("Vertical Datum/User Value", -12.5);
  // The setting is in degrees and the store in radians: 180 * pi / 180 = 3.14159... The datum is
  // metres on both sides and goes through unchanged.
  EXPECT_DOUBLE_EQ(3.141592653589793, userValues(window).first);
  EXPECT_DOUBLE_EQ(-12.5, userValues(window).second);
}

TEST_F(ScenarioPropertiesTest, EveryNewScenarioTakesTheOffsetsButEndingOneLeavesThemAlone)
{
  kelMainWindow window(nullptr, console);
  window.settings()->setValue("Magnetic Variance/User Value", -90.0);
  window.settings()->setValue("Vertical Datum/User Value", 30.0);
  // A new scenario starts with zero offsets of its own; the window puts the user's into it.
  window.scenario()->initScenario("coast.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  // -90 degrees become -pi / 2 radians, so the sign survives the conversion.
  EXPECT_DOUBLE_EQ(-1.5707963267948966, userValues(window).first);
  EXPECT_DOUBLE_EQ(30.0, userValues(window).second);

  // Ending the scenario gives a fresh store, which keeps its own zero offsets.
  window.scenario()->deleteScenario();
  // The settings still hold -90 and 30 at this point, so zeros show that they were not written
  // again when the scenario ended.
  EXPECT_DOUBLE_EQ(0.0, userValues(window).first);
  EXPECT_DOUBLE_EQ(0.0, userValues(window).second);
}

TEST_F(ScenarioPropertiesTest, TheElevationPrecisionReachesTheSceneFromTheStartAndOnChange)
{
  kelMainWindow window(nullptr, console);
  // Set before the viewer is started, and to the opposite of the default, true, so the scene can
  // only read false below if start-up hands the setting over.
  window.settings()->setValue("Scenario/Use Max Elevation Precision", false);
  QString error;
  ASSERT_EQ(0, window.startSdk("0", &error));
  kelVis::ScenarioManager* scene = window.viewer()->getSceneManager()->getScenarioManager();
  EXPECT_FALSE(scene->getUseMaxElevClampPrec());
  window.settings()->setValue("Scenario/Use Max Elevation Precision", true);
  EXPECT_TRUE(scene->getUseMaxElevClampPrec());
}

TEST_F(ScenarioPropertiesTest, TheUnitsTakeTheScenariosReferenceYearAndTheExtensionsDatumConversion)
{
  kelMainWindow window(nullptr, console);
  window.scenario()->initScenario("coast.asi", false, 0, DOVeri::PINetworkProtocol_t(0), "");
  kelData::DataStore::Transaction transaction;
  // The year goes straight into the store, past the settings, and the registry is read only after
  // the commit.
  window.scenario()->dataStore()->mutable_scenarioProperties(&transaction)->set_referenceyear(1999);
  transaction.commit();
  EXPECT_EQ(1999, window.unitRegistry()->referenceYear());

  QString error;
  ASSERT_EQ(0, window.startSdk("0", &error));
  // Checked first because two null pointers would also pass the comparison below.
  ASSERT_NE(nullptr, window.unitRegistry()->datumConvert());
  EXPECT_EQ(window.serviceProvider()->datumConvert(), window.unitRegistry()->datumConvert());
}
