#pragma once

#include <memory>
#include <string>
#include "kelData/kelData.pb.h"
#include "pluginapi/DOVeriTypes.h"

namespace kelCore
{
class Clock;
class VisualizationClock;
}

namespace PIServer
{

/**
 * What the scenario data implementation needs of the host's scenario: its
 * state (data mode 0 no scenario, 1 file, 2 live), its clock, the show
 * switches new entities take their draw flag from, the live data time window
 * and the removal of entities. The host's scenario implements it.
 */
class DataScenario
{
public:
  /// Hears of the scenario's data mode, the live server's status and the scenario file name.
  class DataModeObserver
  {
  public:
    virtual ~DataModeObserver() = default;
    /// The data mode changed from oldMode to newMode.
    virtual void onModeChange(int newMode, int oldMode) = 0;
    /// The live server's status (0 to 3) and its colour changed.
    virtual void onServerStatusChange(int status, unsigned int color) = 0;
    /// The scenario file name changed.
    virtual void onFilenameChange(const std::string& name) = 0;
  };

  virtual ~DataScenario() = default;

  /// Starts a file (live false) or live scenario from the location.
  virtual void initScenario(const std::string& location, bool live, int port, DOVeri::PINetworkProtocol_t protocol,
                            const std::string& description) = 0;
  /// Ends the scenario: clocks stopped, data mode 0, the store emptied, the file name cleared.
  virtual void deleteScenario() = 0;
  /// Whether a scenario is loaded (data mode not 0).
  virtual bool isScenarioInitialized() const = 0;
  /// Whether the scenario runs live (data mode 2).
  virtual bool inLiveMode() const = 0;
  /// Turns a live scenario into a file scenario (data mode 2 becomes 1).
  virtual void stopLiveMode() = 0;
  /// Whether data at the time are taken: outside the live data time window they are dropped.
  virtual bool isValidTime(double time) const = 0;
  /// Removes the entity, or in live mode without force only hides it.
  virtual void removeEntity(uint64_t id, bool force) = 0;
  /// The scenario's data clock; null when none.
  virtual kelCore::Clock* clock() const = 0;
  /// The clock of what is shown, which may leave the data clock; null when none.
  virtual kelCore::VisualizationClock* visualizationClock() const = 0;
  /// Sets the scenario file name.
  virtual void setScenarioFilename(const std::string& name) = 0;
  /// The scenario file name.
  virtual std::string scenarioFilename() const = 0;
  /// Registers the observer; registering it twice has no effect.
  virtual void registerDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer) = 0;
  /// Removes the observer.
  virtual void removeDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer) = 0;

  /// The show switches new entities of each kind take their draw flag from.
  virtual bool isShowPlatformsOn() const = 0;
  virtual bool isShowBeamsOn() const = 0;
  virtual bool isShowGatesOn() const = 0;
  virtual bool isShowLasersOn() const = 0;
  virtual bool isShowLobsOn() const = 0;
  virtual bool isShowProjectorsOn() const = 0;
  virtual bool isShowCustomRenderingsOn() const = 0;
  /// Whether labels are shown.
  virtual bool isShowLabelsOn() const = 0;
  /// Whether platforms scale with the view.
  virtual bool isDynamicScaleOn() const = 0;
  /// The track draw mode new platforms get.
  virtual kelData::TrackPrefs::Mode trackMode() const = 0;
};

}
