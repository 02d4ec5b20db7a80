#pragma once

#include <string>
#include "pluginapi/ZADezuriServices.h"

namespace PluginClient::Interfaces
{

/**
 * The contract of the live-logging service (LIVE_LOGGING_SERVICE_NAME) that
 * the file writer provides; the host's live-logging client hands it to the
 * data API's live-logging requests. The host sets the file, the overwrite,
 * interval, date and halt and start times in that order, then starts the
 * logging; start and stop answer ZADezuri::PIRecording_t values.
 */
class LiveLoggingInterface : public ZADezuri::BindableInterface
{
public:
  virtual void setFilename(const std::string& filename) = 0;
  virtual void setForceOverwrite(bool overwrite) = 0;
  /// Starts a new file every interval seconds when use is true.
  virtual void setInterval(bool use, double seconds) = 0;
  virtual void setOrganizeByDate(bool organize) = 0;
  /// The scenario time at which logging halts; -1 for none.
  virtual void setHaltTime(double seconds) = 0;
  /// The scenario time at which logging starts.
  virtual void setStartTime(double seconds) = 0;
  /// Starts logging at the current scenario time.
  virtual int startLogging(double currentTime) = 0;
  virtual int stopLogging() = 0;
};

}
