#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace kelData { class DataStore; }

namespace Orvane::Plugin {

/// What the generic-data commands need of the host's scenario: its data store, its data mode with
/// observers, and its server status.
class GenericDataScenario
{
public:
  /// 0 no scenario, 1 file, 2 live.
  enum DataMode { NO_SCENARIO = 0, FILE_MODE = 1, LIVE_MODE = 2 };
  /// 0 dead, 1 problem, 2 good, 3 unknown.
  enum ServerStatus { SERVER_DEAD = 0, SERVER_PROBLEM = 1, SERVER_GOOD = 2, SERVER_UNKNOWN = 3 };

  /// Hears of changes of the data mode, the server status and the file name.
  class DataModeObserver
  {
  public:
    virtual ~DataModeObserver() = default;
    virtual void onModeChange(int newMode, int oldMode) = 0;
    virtual void onServerStatusChange(int status, uint32_t statusColor) = 0;
    virtual void onFilenameChange(const std::string& fileName) = 0;
  };
  typedef std::shared_ptr<DataModeObserver> DataModeObserverPtr;

  virtual ~GenericDataScenario() = default;
  /// The scenario's data store, or null.
  virtual kelData::DataStore* dataStore() const = 0;
  /// Adds the observer; a second registration of it is ignored.
  virtual void registerDataModeChangeCallback(DataModeObserverPtr observer) = 0;
  virtual void removeDataModeChangeCallback(DataModeObserverPtr observer) = 0;
  /// Sets the server status; one equal to the current one is ignored.
  virtual void setServerStatus(int status) = 0;
};

}
