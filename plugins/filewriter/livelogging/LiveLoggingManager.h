#pragma once

#include <memory>
#include <string>
#include "pluginapi/PIApplicationEvents.h"

class PIObject;

namespace PIApp
{
class CommandLineArguments;
class CommandLineRegistration;
}

namespace FileWriterLib
{

class LiveLoggingDialog;
struct LiveLoggingData;

/**
 * The plug-in's own controller of live logging (the host's PIServer::LiveLoggingManager is only the
 * host's client of the live-logging service).
 * Live logging in the 10-series main program: the settings from the command line and the plug-in registry
 * (saved again when the manager goes), the actions "Toggle Live Logging" and "Restart Live Logging", the
 * automatic start when the host goes live or the next live scenario begins, and the live-logging dialog. Runs are started and stopped through
 * the host's recording calls; their outcome goes to the host's output and a toast.
 */
class LiveLoggingManager
{
public:
  LiveLoggingManager();
  /// Saves the settings in the registry, then deletes the dialog and the record.
  virtual ~LiveLoggingManager();
  LiveLoggingManager(const LiveLoggingManager&) = delete;
  LiveLoggingManager& operator=(const LiveLoggingManager&) = delete;

  /// Registers the six "liveLogging-" options.
  static void configureCommandLine(PIApp::CommandLineRegistration& registration);
  /// Takes the settings from the options, else from the registry; may start at once; makes the two actions.
  void processCommandLine(const PIApp::CommandLineArguments& args);
  void listenToEvents(PIApplicationEvents_t event, void* data);
  /// Whether a load announced with the data begins the next live scenario: a live scenario's initialisation announces
  /// its load without a file name, and where the clock runs live already, as a feed keeps it when it deletes its
  /// scenario and opens the next one, no change of mode follows.
  static bool loadBeginsLiveScenario(const void* data);
  /// Shows the dialog, made on first use.
  void showDialog();
  /// Deletes the dialog.
  void closeDialog();
  /// The dialog; null until shown and after closeDialog.
  LiveLoggingDialog* dialog() const { return dialog_.get(); }
  bool canStart() const { return canStart_; }
  const LiveLoggingData& data() const { return *data_; }

  std::string filename() const;
  bool forceOverwrite() const;
  int intervalMinutes() const;
  bool useInterval() const;
  bool organizeByDate() const;
  void setFilename(const std::string& name);
  void setForceOverwrite(bool overwrite);
  void setUseInterval(bool useInterval);
  void setIntervalMinutes(int minutes);
  void setOrganizeByDate(bool organize);

  /// Stops a recording, or else starts one (outside live mode: asks for one at the next live mode); 1.
  long onCmdToggleRecording(PIObject* sender, void* data);
  /// Stops a recording and starts again (outside live mode: flips the request); 1.
  long onCmdRestartRecording(PIObject* sender, void* data);

private:
  /// Starts a run with the settings; 1 when it failed, else 0. A run that goes on from one a scenario's end stopped
  /// writes into the next file, named with its start time as the next file of an interval run is, so that the file
  /// of the run before stays as it was closed.
  int attemptAutoStart_();
  /// Live mode has come, or the next live scenario has begun: a run may start, and one asked for starts.
  void enterLiveMode_();
  /// The scenario ended or left live mode: no run can start, and the run in progress has stopped.
  void leaveLiveMode_();
  void toggleRecording_(bool restart);
  void writeOutputMessage_(const std::string& text);

  std::unique_ptr<LiveLoggingDialog> dialog_;
  bool canStart_ = false;
  /// Whether the next start goes on from a run that the end of its scenario or of live mode stopped.
  bool continuesRun_ = false;
  std::unique_ptr<LiveLoggingData> data_;
};

}
