#pragma once

// The host's common services with its recording calls, toasts and save dialog answered as the test sets
// them and kept as they were asked; everything else is the Qt host's. With passOn set, starts and stops
// are the host's own, which drive the bound live-logging service.

#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include "testing/PluginHost.h"

namespace FileWriterTest
{

/// A start request: file name, overwrite, interval on, interval seconds, date directories, start, halt.
using Start = std::tuple<std::string, bool, bool, double, bool, double, double>;

class RecordingServices : public PIServerTest::TestCommonServices
{
public:
  ZADezuri::PIRecording_t startRecording(const std::string& filename, bool overwrite, bool useInterval,
    double interval, bool organizeByDate, double startTime, double haltTime) override
  {
    starts.emplace_back(filename, overwrite, useInterval, interval, organizeByDate, startTime, haltTime);
    results.push_back(passOn ? TestCommonServices::startRecording(filename, overwrite, useInterval, interval,
                                 organizeByDate, startTime, haltTime)
                             : answer);
    return results.back();
  }
  ZADezuri::PIRecording_t stopRecording() override
  {
    ++stops;
    return passOn ? TestCommonServices::stopRecording() : ZADezuri::PI_RECORDING_OK;
  }
  int showToastNotification(const std::string& text, ZADezuri::ToastDuration) override
  {
    toasts.push_back(text);
    return 0;
  }
  std::string showSaveDialog(const std::string& caption, const std::string& registryKey, const std::string& filter,
    bool, const std::string&, void*, const std::string&) override
  {
    saveAsked = {caption, registryKey, filter};
    return saveAnswer;
  }

  ZADezuri::PIRecording_t answer = ZADezuri::PI_RECORDING_OK;
  bool passOn = false;
  std::vector<Start> starts;
  /// What each start returned.
  std::vector<ZADezuri::PIRecording_t> results;
  int stops = 0;
  std::vector<std::string> toasts;
  std::string saveAnswer;
  std::vector<std::string> saveAsked;
};

/// Serves the host's widgets and the recording services to its plug-ins, both on its plug-in server and
/// with its settings.
inline void serve(PluginHostTest::PluginHost& host, const std::shared_ptr<RecordingServices>& services)
{
  host.serveWidgetServices();
  host.widgets->setPluginServer(&host.host.server);
  services->setPluginServer(&host.host.server);
  services->setSettings(&host.settings);
  host.host.context->setZaDezuri(services);
}

}
