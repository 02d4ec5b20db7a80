#pragma once

#include <string>
#include "pluginapi/ZADezuriServices.h"

/**
 * The interface of the snapshot service (SNAPSHOT_SERVICE): pictures of the views, one at a time or
 * on a timer. The object crosses library boundaries: its slot order after the destructor is fixed.
 */
namespace PluginClient::Interfaces
{

class SnapShotInterface : public ZADezuri::BindableInterface
{
public:
  enum FileType : int
  {
    FILE_JPG = 0,
    FILE_PNG = 1
  };

  virtual void setDirectory(const std::string& directory) = 0;
  virtual void setFileType(FileType type) = 0;
  virtual void setFilename(const std::string& pattern) = 0;
  virtual void setUseScenarioTime(bool use) = 0;
  virtual void setTimerIntervalSeconds(int seconds) = 0;
  /// One picture with the current settings.
  virtual void takeSnapShot() = 0;
  /// One picture into the named file, its name stamped with the scenario time when the flag is set.
  virtual void takeSnapShot(const std::string& name, bool useScenarioTime) = 0;
  virtual void startSnapShotTimer() = 0;
  virtual void stopSnapShotTimer() = 0;
  virtual int setPlotTabActive(const std::string& tab, bool active) = 0;
  virtual int setSaveCurrentPlotTab(bool save) = 0;
};

}
