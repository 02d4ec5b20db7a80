#pragma once

#include <memory>
#include <string>
#include "pluginapi/PIDialogBox.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriTimeouts.h"
#include "plugins/filewriter/livelogging/DialogParts.h"

class FunctorTwoParams__;
class PIObject;

namespace PIGUI
{
class PIButton;
class PICheckButton;
class PILabel;
class PISpinner;
class PITextField;
}

namespace FileWriterLib
{

class AutoStartDialog;
struct LiveLoggingData;

/// The status line's texts.
extern const char RECORDING_TEXT[];
extern const char NOT_RECORDING_TEXT[];
extern const char RECORDING_PENDING[];
/// The status of a start refused for a log file whose folder is not there.
extern const char FOLDER_MISSING_TEXT[];
extern const char RECORDING_PENDING_TIME[];

/**
 * "Live Logging": the user's settings of a recording (file, interval, overwriting, date directories) edited in
 * the manager's record, Start and Stop through the host's recording calls, and the outcome in a status line and
 * on the debug output. With an automatic start or halt from the auto-start dialog it polls the scenario clock
 * every 500 ms, starts or halts when the time comes and shows a countdown. The pending poll goes with the
 * dialog.
 */
class LiveLoggingDialog : public PIGUI::PIDialogBox
{
public:
  explicit LiveLoggingDialog(LiveLoggingData& data);
  /// Cancels the pending poll, then deletes the auto-start dialog and the widgets.
  ~LiveLoggingDialog() override;

  /// Corrects and stores the name, shows it and re-evaluates the enables.
  void setFilename(const std::string& name);
  void setForceOverwrite(bool overwrite);
  void setUseInterval(bool useInterval);
  void setIntervalMinutes(int minutes);
  void setOrganizeByDate(bool organize);
  /// Whether the host is in live mode; leaving it stops a recording and keeps the request.
  void setCanStart(bool canStart);
  bool canStart() const { return canStart_; }
  /// A recording the manager started or lost.
  void setRecordingState(bool recording);
  /// The auto-start dialog once opened; null before.
  AutoStartDialog* autoStartDialog() const { return autoStartDialog_.get(); }
  /// The pending 500 ms poll of the scenario clock; null when none.
  ZADezuri::PITimeout_t pendingPoll() const { return pollTimeout_; }

  long onCmdFileSelected(PIObject* sender, void* data);
  long onCmdShowFileSave(PIObject* sender, void* data);
  long onCmdSetUseInterval(PIObject* sender, void* data);
  long onCmdSetInterval(PIObject* sender, void* data);
  long onCmdSetForceOverwrite(PIObject* sender, void* data);
  long onCmdSetOrganizeByDate(PIObject* sender, void* data);
  long onCmdSetOpenAutoStart(PIObject* sender, void* data);
  long onCmdStartRecording(PIObject* sender, void* data);
  /// Withdraws the request and stops a recording; also the manager's way to stop.
  long onCmdStopRecording(PIObject* sender, void* data);

private:
  /// The poll: starts or halts when the time has come, shows the countdown and polls again while waiting.
  long updateTimeState_(PIObject* sender, void* data);
  /// Arms the next poll in 500 ms.
  void pollAgain_();
  ZADezuri::PIRecording_t startRecording_(double start, double halt);
  void setStartEnabled_();
  void updateEnables_();
  void stopRecording_();
  void showAutoStartDialog_();
  /// "Recording", " in" while not accepted, ": T", the sign and the span between now and the reference.
  std::string getTtlString_(double now, double reference) const;
  /// Prints "Live Logging: " and the message (the status when the message is empty); shows the status.
  void writeOutputMessage_(const std::string& status, const std::string& message);
  /// Shows what the service answered; 0 for a start accepted or pending, else 1.
  int outputRecordingStatus_(ZADezuri::PIRecording_t status);
  void showStatus_(const std::string& status);

  bool canStart_ = false;
  LiveLoggingData& data_;
  DialogParts parts_;
  PIGUI::PITextField* fileText_ = nullptr;
  PIGUI::PIButton* browseButton_ = nullptr;
  PIGUI::PICheckButton* useIntervalCheck_ = nullptr;
  PIGUI::PISpinner* intervalSpinner_ = nullptr;
  PIGUI::PICheckButton* forceOverwriteCheck_ = nullptr;
  PIGUI::PIButton* startButton_ = nullptr;
  PIGUI::PIButton* stopButton_ = nullptr;
  PIGUI::PILabel* statusLabel_ = nullptr;
  PIGUI::PICheckButton* organizeByDateCheck_ = nullptr;
  PIGUI::PIButton* autoStartButton_ = nullptr;
  std::unique_ptr<AutoStartDialog> autoStartDialog_;
  FunctorTwoParams__* pollCallback_ = nullptr;
  ZADezuri::PITimeout_t pollTimeout_ = nullptr;
};

}
