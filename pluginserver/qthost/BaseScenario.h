#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "kelData/kelData.pb.h"
#include "pluginapi/DOVeriTypes.h"

namespace kelCore
{
class Clock;
class VisualizationClock;
}
namespace kelData
{
class DataStore;
class Interpolator;
}

namespace PIServer
{

/**
 * The scenario as the host services see it: the one owner of the scenario's
 * data store and clocks, the data mode (no scenario, file or live), the file
 * name and live data source, the live server's status and the display
 * toggles. Observers of the data mode are told of every change, in the order
 * they registered.
 */
class BaseScenario
{
public:
  /// No scenario initialised, file mode or live mode.
  enum DataMode : int
  {
    NO_SCENARIO = 0,
    FILE_MODE = 1,
    LIVE_MODE = 2
  };

  /// The live server's status, numbered as the plug-in API's server status.
  enum ServerStatus : int
  {
    SERVER_DEAD = 0,
    SERVER_PROBLEM = 1,
    SERVER_GOOD = 2,
    SERVER_UNKNOWN = 3
  };

  /// Told of changes of the data mode, the server status and the file name.
  class DataModeObserver
  {
  public:
    virtual ~DataModeObserver() = default;
    virtual void onModeChange(DataMode mode, DataMode oldMode) = 0;
    virtual void onServerStatusChange(ServerStatus status, uint32_t color) = 0;
    virtual void onFilenameChange(const std::string& filename) = 0;
  };

  virtual ~BaseScenario();

  virtual void initScenario(const std::string& name, bool live, int port, DOVeri::PINetworkProtocol_t protocol,
                            const std::string& description) = 0;
  virtual void deleteScenario() = 0;
  virtual bool isScenarioInitialized() const = 0;
  virtual void setScenarioFilename(const std::string& filename) = 0;
  virtual std::string scenarioFilename() const = 0;
  virtual void setDataSourceDesc(const std::string& description) = 0;
  virtual std::string dataSourceDesc() const = 0;
  virtual void setDataSourcePort(int port) = 0;
  virtual int dataSourcePort() const = 0;
  virtual void setDataSourceProtocol(DOVeri::PINetworkProtocol_t protocol) = 0;
  virtual DOVeri::PINetworkProtocol_t dataSourceProtocol() const = 0;
  virtual void setDeleteExpiredPlatformsFlag(bool flag) = 0;
  virtual bool deleteExpiredPlatformsFlag() const = 0;
  virtual void setDataTimeWindow(double seconds) = 0;
  virtual double dataTimeWindow() const = 0;
  virtual bool isValidTime(double time) const = 0;
  virtual void removeEntity(uint64_t id, bool force) = 0;
  virtual kelData::DataStore* dataStore() const = 0;
  virtual kelData::Interpolator* interpolator() const = 0;
  virtual kelCore::Clock* clock() const = 0;
  virtual kelCore::VisualizationClock* visualizationClock() const = 0;
  virtual DataMode dataMode() const = 0;
  virtual bool inLiveMode() const = 0;
  virtual void stopLiveMode() = 0;
  virtual void update() = 0;
  virtual bool isDynamicScaleOn() const = 0;
  virtual bool isShowLabelsOn() const = 0;
  virtual bool isShowPlatformsOn() const = 0;
  virtual bool isShowBeamsOn() const = 0;
  virtual bool isShowGatesOn() const = 0;
  virtual bool isShowLasersOn() const = 0;
  virtual bool isShowLobsOn() const = 0;
  virtual bool isShowProjectorsOn() const = 0;
  virtual bool isShowCustomRenderingsOn() const = 0;
  virtual kelData::TrackPrefs_Mode trackMode() const = 0;
  virtual void setServerStatus(ServerStatus status) = 0;
  virtual ServerStatus serverStatus() const = 0;
  virtual void setServerStatusColor(uint32_t color) = 0;
  virtual uint32_t serverStatusColor() const = 0;

  /// Adds the observer unless it is registered already.
  void registerDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer);
  /// Removes the observer; the others keep their order.
  void removeDataModeChangeCallback(std::shared_ptr<DataModeObserver> observer);

protected:
  void fireModeChange_(DataMode mode, DataMode oldMode);
  void fireServerStatusChange_(ServerStatus status, uint32_t color);
  void fireFilenameChange_(const std::string& filename);

private:
  std::vector<std::shared_ptr<DataModeObserver>> observers_;
};

}
