/*
 * Connects three user settings with the scenario: magnetic variance and vertical datum go into the
 * coordinate frame of the data store, elevation precision goes to the scenario manager. Later
 * changes arrive through valueChanged and are applied one by one. The values present at the start
 * do not come that way, so writeToScenario() and attach() push them explicitly.
 */
#include "app/mainwindow/ScenarioOffsets.h"

#include "app/mainwindow/MainWindowSettings.h"
#include "app/scenario/Scenario.h"
#include "core/time/Angle.h"
#include "kelData/DataStore.h"
#include "kelVis/ScenarioManager.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"
#include "qttoolkit/settings/BoundDoubleSetting.h"
#include "qttoolkit/settings/SettingsModel.h"

namespace Orvane { namespace Gui {

using kelQt::Settings;
namespace keys = MainWindowSettings;

// The bound settings are created first and connected in the body, so anything they emit while
// being constructed does not reach the write methods. The last two numbers before the 1 in the
// double settings are the limits, for example -180 to 180 degrees.
ScenarioOffsets::ScenarioOffsets(Orvane::Scenario::Scenario& scenario, kelQt::SettingsModel& settings)
  : scenario_(scenario),
    magneticVariance_(std::make_unique<kelQt::BoundDoubleSetting>(nullptr, settings, keys::MAGNETIC_VARIANCE_USER_VALUE,
      Settings::MetaData::makeDouble(0.0, tr("Degrees: The declination is positive when the magnetic north is east of "
        "true north."), Settings::STANDARD, -180.0, 180.0, 1))),
    verticalDatum_(std::make_unique<kelQt::BoundDoubleSetting>(nullptr, settings, keys::VERTICAL_DATUM_USER_VALUE,
      Settings::MetaData::makeDouble(0.0, tr("Meters: User offset for vertical datum."), Settings::STANDARD, -10000.0,
        10000.0, 1))),
    maxElevationPrecision_(std::make_unique<kelQt::BoundBooleanSetting>(nullptr, settings,
      keys::USE_MAX_ELEVATION_PRECISION, Settings::MetaData::makeBoolean(true, tr("Use maximum elevation precision "
        "available when clamping platform altitude above or to the surface. May cause performance drops with large "
        "numbers of clamped platforms."), Settings::ADVANCED)))
{
  connect(magneticVariance_.get(), &kelQt::BoundDoubleSetting::valueChanged, this,
    &ScenarioOffsets::writeMagneticVariance);
  connect(verticalDatum_.get(), &kelQt::BoundDoubleSetting::valueChanged, this, &ScenarioOffsets::writeVerticalDatum);
  connect(maxElevationPrecision_.get(), &kelQt::BoundBooleanSetting::valueChanged, this,
    &ScenarioOffsets::applyElevationPrecision);
}

ScenarioOffsets::~ScenarioOffsets() = default;

void ScenarioOffsets::writeToScenario()
{
  // Both values go into one transaction, so they are committed together.
  kelData::DataStore::Transaction transaction;
  kelData::CoordinateFrame* frame =
    scenario_.dataStore()->mutable_scenarioProperties(&transaction)->mutable_coordinateframe();
  // The setting is in degrees and the scenario stores radians: 10 degrees is written as about
  // 0.1745. writeMagneticVariance() must use the same conversion.
  frame->set_magneticvarianceuservalue(magneticVariance_->value() * kelCore::DEG2RAD);
  frame->set_verticaldatumuservalue(verticalDatum_->value());
  transaction.commit();
}

void ScenarioOffsets::attach(kelVis::ScenarioManager& scenarioManager)
{
  scenarioManager_ = &scenarioManager;
  // Applied at once, since valueChanged would report only a later change and the new manager would
  // miss the current value.
  applyElevationPrecision(maxElevationPrecision_->value());
}

void ScenarioOffsets::writeMagneticVariance(double degrees)
{
  kelData::DataStore::Transaction transaction;
  scenario_.dataStore()->mutable_scenarioProperties(&transaction)->mutable_coordinateframe()
    ->set_magneticvarianceuservalue(degrees * kelCore::DEG2RAD);
  transaction.commit();
}

// Writes its own field and leaves the magnetic variance as it is. Metres are stored without
// conversion.
void ScenarioOffsets::writeVerticalDatum(double metres)
{
  kelData::DataStore::Transaction transaction;
  scenario_.dataStore()->mutable_scenarioProperties(&transaction)->mutable_coordinateframe()
    ->set_verticaldatumuservalue(metres);
  transaction.commit();
}

void ScenarioOffsets::applyElevationPrecision(bool useMaxPrecision)
{
  osg::ref_ptr<kelVis::ScenarioManager> scenarioManager;
  // The manager is held weakly. The lock keeps it alive during the call and fails when none was
  // attached or it has been destroyed; the change is then skipped here, and the next attach()
  // applies the current value.
  if (scenarioManager_.lock(scenarioManager))
    scenarioManager->setUseMaxElevClampPrec(useMaxPrecision);
}

} }
