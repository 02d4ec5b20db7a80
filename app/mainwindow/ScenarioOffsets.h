#pragma once

#include <memory>
#include <QObject>
#include <osg/observer_ptr>

namespace kelQt { class BoundBooleanSetting; class BoundDoubleSetting; class SettingsModel; }
namespace kelVis { class ScenarioManager; }
namespace Orvane { namespace Scenario { class Scenario; } }

namespace Orvane { namespace Gui {

/**
 * The user's corrections of the scenario: the magnetic variance (degrees, positive when magnetic north
 * is east of true north) and the vertical datum offset (metres), written into the scenario's coordinate
 * frame as they change and into every new scenario, and whether platforms are clamped with the finest
 * elevation data there is or with the faster coarse data, which the scene's scenario manager takes once
 * it exists. GUI thread only.
 */
class ScenarioOffsets : public QObject
{
  Q_OBJECT

public:
  /// Declares the three settings; the scenario (not owned) outlives this object.
  ScenarioOffsets(Orvane::Scenario::Scenario& scenario, kelQt::SettingsModel& settings);
  ~ScenarioOffsets() override;

  /// Writes both offsets into the scenario's coordinate frame, as a new scenario takes them.
  void writeToScenario();
  /// Hands the elevation precision to the scene's scenario manager, now and as it changes.
  void attach(kelVis::ScenarioManager& scenarioManager);
  /// Writes the magnetic variance (degrees) and the vertical datum offset (metres) into the scenario.
  void writeMagneticVariance(double degrees);
  void writeVerticalDatum(double metres);
  /// Has the scene's scenario manager, once attached, clamp platforms with the finest elevation data or the coarse.
  void applyElevationPrecision(bool useMaxPrecision);

private:

  Orvane::Scenario::Scenario& scenario_;
  osg::observer_ptr<kelVis::ScenarioManager> scenarioManager_;
  std::unique_ptr<kelQt::BoundDoubleSetting> magneticVariance_;
  std::unique_ptr<kelQt::BoundDoubleSetting> verticalDatum_;
  std::unique_ptr<kelQt::BoundBooleanSetting> maxElevationPrecision_;
};

} }
