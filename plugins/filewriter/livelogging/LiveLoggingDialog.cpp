/*
 * Lets the user set up a recording and start or stop it, writing each edit straight into a record
 * shared with the dialog's owner. A start is first noted as a request; in live mode it goes to the
 * host, and the answer decides whether the record counts as recording. Outside live mode the
 * request just waits. Automatic times are followed by a chain of one-shot timeouts, each pass
 * arming the next while there is something to wait for. The request and recording flags together
 * drive the status line and the enabled controls, so code that changes either must refresh both.
 */
#include "plugins/filewriter/livelogging/LiveLoggingDialog.h"

#include <cmath>
#include <cstdint>
#include "core/time/Calendar.h"
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIButton.h"
#include "pluginapi/PICanvas.h"
#include "pluginapi/PILabel.h"
#include "pluginapi/PITextField.h"
#include "pluginapi/ZADezuriFileDialogs.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filewriter/livelogging/AutoStartDialog.h"
#include "plugins/filewriter/livelogging/LiveLoggingData.h"
#include "utils/files/FileHelpers.h"
#include "utils/text/StringConversion.h"
#include <filesystem>

namespace FileWriterLib
{

// A const array at namespace scope has internal linkage by default; the extern declarations in the
// included header are what let other sources link to these.
const char RECORDING_TEXT[] = "Recording";
const char NOT_RECORDING_TEXT[] = "Not Recording";
// This one means the request waits for live mode; the autostart text below means the host has
// taken the request and waits for its start time.
const char RECORDING_PENDING[] = "Recording pending next Live Mode scenario";
const char RECORDING_PENDING_TIME[] = "Recording pending autostart";
const char FOLDER_MISSING_TEXT[] = "The log file's folder does not exist";

namespace
{

// Two polls a second keep up with a countdown that shows whole seconds, and an automatic start or
// halt is noticed about half a second late at most, if the timer fires on time.
constexpr int POLL_MILLISECONDS = 500;
constexpr int FIXED_LABEL = PI_JUSTIFY_LEFT | PI_LAYOUT_FIX_WIDTH;

FunctorTwoParams__* callback(LiveLoggingDialog* dialog, long (LiveLoggingDialog::*handler)(PIObject*, void*))
{
  return CustomCallbackFunctor<LiveLoggingDialog>::create(dialog, handler);
}

/// The folder the named file goes into, which must be there; empty for a bare name, which goes into the working folder.
std::string folderOf(const std::string& file)
{
  return std::filesystem::path(file).parent_path().string();
}

}

LiveLoggingDialog::LiveLoggingDialog(LiveLoggingData& data)
  : PIGUI::PIDialogBox("Live Logging", nullptr, 0, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD),
    data_(data)
{
  auto* column = parts_.add<PIGUI::PIVerticalFrame>(this, PI_LAYOUT_FILL_X, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD);
  auto* fileRow = parts_.add<PIGUI::PIHorizontalFrame>(column, PI_LAYOUT_FILL_X, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD);
  parts_.add<PIGUI::PILabel>(fileRow, "Save File:\tLocation of the output file", FIXED_LABEL, 0, 0, PAD, PAD, PAD,
    PAD);
  fileText_ = parts_.add<PIGUI::PITextField>(fileRow, 20, callback(this, &LiveLoggingDialog::onCmdFileSelected),
    PI_LAYOUT_FILL_X, 0, 0, PAD, PAD, PAD, PAD);
  fileText_->setValue(data_.filename);
  browseButton_ = parts_.add<PIGUI::PIButton>(fileRow, "...\tOpen a file browser to select save location",
    callback(this, &LiveLoggingDialog::onCmdShowFileSave), PI_LAYOUT_FIX_WIDTH, 30, 0, PAD, PAD, PAD, PAD);

  auto* intervalRow =
    parts_.add<PIGUI::PIHorizontalFrame>(column, PI_LAYOUT_FILL_X, 0, 0, 0, PAD, PAD, PAD, PAD, PAD);
  useIntervalCheck_ = parts_.add<PIGUI::PICheckButton>(intervalRow,
    "Use Interval\tIf checked, the recording will close the file after length seconds and start a new file; time "
    "stamp will be appended to the filename",
    callback(this, &LiveLoggingDialog::onCmdSetUseInterval), 0, 0, 0, PAD, PAD, PAD, PAD);
  parts_.add<PIGUI::PILabel>(intervalRow, "Interval (min):\tNumber of minutes before starting a new log file",
    PI_JUSTIFY_RIGHT | PI_LAYOUT_FIX_WIDTH, 0, 0, PAD, PAD, PAD, PAD);
  intervalSpinner_ = parts_.add<PIGUI::PISpinner>(intervalRow, 5, 0, INT32_MAX,
    callback(this, &LiveLoggingDialog::onCmdSetInterval), PI_FRAME_NORMAL | PI_JUSTIFY_RIGHT | PI_LAYOUT_FIX_WIDTH, 0,
    0, PAD, PAD, PAD, PAD);
  forceOverwriteCheck_ = parts_.add<PIGUI::PICheckButton>(column,
    "Force Overwrite\tIf checked, overwrite an existing file, otherwise will error on existing file",
    callback(this, &LiveLoggingDialog::onCmdSetForceOverwrite), 0, 0, 0, PAD, PAD, PAD, PAD);
  organizeByDateCheck_ = parts_.add<PIGUI::PICheckButton>(column,
    "Organize by Date\tIf checked, output files will be saved into a directory hierarchy based on timestamp in the "
    "ordinal format of year/month/day",
    callback(this, &LiveLoggingDialog::onCmdSetOrganizeByDate), 0, 0, 0, PAD, PAD, PAD, PAD);
  autoStartButton_ = parts_.add<PIGUI::PIButton>(column,
    "Configure Auto Start...\tOpen the Auto Start/Halt dialog to allow further configuration",
    callback(this, &LiveLoggingDialog::onCmdSetOpenAutoStart), PI_FRAME_THICK, 0, 0, PAD, PAD, PAD, PAD);
  auto* buttonRow = parts_.add<PIGUI::PIHorizontalFrame>(column, PI_LAYOUT_FILL, 0, 0, PAD, PAD, PAD, PAD, PAD, PAD);
  startButton_ = parts_.add<PIGUI::PIButton>(buttonRow, "Start Recording\tStart the live logging recording",
    callback(this, &LiveLoggingDialog::onCmdStartRecording), PI_LAYOUT_FILL, 0, 0, PAD, PAD, PAD, PAD);
  stopButton_ = parts_.add<PIGUI::PIButton>(buttonRow, "Stop Recording\tStop the live logging recording",
    callback(this, &LiveLoggingDialog::onCmdStopRecording), PI_LAYOUT_FILL, 0, 0, PAD, PAD, PAD, PAD);
  statusLabel_ =
    parts_.add<PIGUI::PILabel>(column, NOT_RECORDING_TEXT, PI_LAYOUT_FILL_X, 0, 0, PAD, PAD, PAD, PAD);
  // Created once and handed to each timeout in turn, so it has to exist before the first poll is
  // armed.
  pollCallback_ = callback(this, &LiveLoggingDialog::updateTimeState_);

  // The record is copied into the widgets once all of them exist; updateEnables_() dereferences
  // them without a check and cannot run earlier.
  intervalSpinner_->setValue(data_.intervalMinutes);
  useIntervalCheck_->setCheck(data_.useInterval);
  forceOverwriteCheck_->setCheck(data_.forceOverwrite);
  organizeByDateCheck_->setCheck(data_.organizeByDate);
  startButton_->disable();
  updateEnables_();
  // The record may already describe a running or waiting recording when the dialog is built, so
  // the first status comes from its flags.
  if (data_.recording)
    writeOutputMessage_(RECORDING_TEXT, "Recording started");
  else
    showStatus_(data_.startRequested ? RECORDING_PENDING : NOT_RECORDING_TEXT);
}

LiveLoggingDialog::~LiveLoggingDialog()
{
  // The timeout's callback is bound to this dialog and would otherwise run on a destroyed object.
  pollTimeout_ = ZADezuri::removeTimeout(pollTimeout_);
}

void LiveLoggingDialog::setFilename(const std::string& name)
{
  // The result is ignored because the field has to show the new name whether or not an extension
  // was added.
  data_.setCorrectedFilename(name);
  fileText_->setValue(data_.filename);
  updateEnables_();
}

void LiveLoggingDialog::setForceOverwrite(bool overwrite)
{
  data_.forceOverwrite = overwrite;
  forceOverwriteCheck_->setCheck(overwrite);
}

void LiveLoggingDialog::setUseInterval(bool useInterval)
{
  data_.useInterval = useInterval;
  useIntervalCheck_->setCheck(useInterval);
}

void LiveLoggingDialog::setIntervalMinutes(int minutes)
{
  data_.intervalMinutes = minutes;
  intervalSpinner_->setValue(minutes);
}

void LiveLoggingDialog::setOrganizeByDate(bool organize)
{
  data_.organizeByDate = organize;
  organizeByDateCheck_->setCheck(organize);
}

void LiveLoggingDialog::setCanStart(bool canStart)
{
  if (canStart == canStart_)
    return;
  canStart_ = canStart;
  // The request flag is left set, so stopRecording_() ends with the pending status. Entering live
  // mode starts nothing here: it just changes the flag and refreshes the controls.
  if (!canStart && data_.recording)
    stopRecording_();
  updateEnables_();
}

void LiveLoggingDialog::setRecordingState(bool recording)
{
  // Takes over a state reached elsewhere, so no host call is made. The request is not touched: a
  // lost recording that is still wanted shows as pending.
  data_.recording = recording;
  if (recording)
    showStatus_(RECORDING_TEXT);
  else
    showStatus_(data_.startRequested ? RECORDING_PENDING : NOT_RECORDING_TEXT);
  updateEnables_();
}

void LiveLoggingDialog::setStartEnabled_()
{
  // Live mode is deliberately not a condition: pressing Start outside it records a request that
  // waits.
  startButton_->setEnabled(!data_.startRequested && !data_.recording && !data_.filename.empty());
}

void LiveLoggingDialog::updateEnables_()
{
  setStartEnabled_();
  // Follows the request, not the recording, so that a request still waiting for live mode can be
  // withdrawn.
  stopButton_->setEnabled(data_.startRequested);
  // Settings are frozen while a recording is accepted but stay editable while a request merely
  // waits, since they are read when the host is called.
  const bool editable = !data_.recording;
  for (PIGUI::PIWindow* control : std::initializer_list<PIGUI::PIWindow*>{useIntervalCheck_, intervalSpinner_,
         forceOverwriteCheck_, fileText_, browseButton_, organizeByDateCheck_})
    control->setEnabled(editable);
  if (autoStartDialog_)
    autoStartDialog_->setEnabled(editable);
}

long LiveLoggingDialog::onCmdFileSelected(PIObject*, void*)
{
  // The field is rewritten only if the name was completed, as when "run" becomes "run.asi"; an
  // empty name is stored too and disables Start.
  if (data_.setCorrectedFilename(fileText_->getValueText()))
    fileText_->setValue(data_.filename);
  updateEnables_();
  return 1;
}

long LiveLoggingDialog::onCmdShowFileSave(PIObject*, void*)
{
  const std::string chosen = ZADezuri::showFileSaveDialog("Log File", "LiveLoggingSaveFile",
    "ASCII Scenario Input Files (*.asi)\nHDF5 Files (*.hdf5)\nASI ZIP Files (*.zip)\nAll Files (*)", false,
    "SETTINGS", nullptr, "");
  // An empty result means no file was chosen, and the current name stays.
  if (!chosen.empty())
    setFilename(chosen);
  return 1;
}

long LiveLoggingDialog::onCmdSetUseInterval(PIObject*, void*)
{
  data_.useInterval = useIntervalCheck_->isChecked();
  return 1;
}

long LiveLoggingDialog::onCmdSetInterval(PIObject*, void*)
{
  data_.intervalMinutes = intervalSpinner_->getValueInt();
  return 1;
}

long LiveLoggingDialog::onCmdSetForceOverwrite(PIObject*, void*)
{
  data_.forceOverwrite = forceOverwriteCheck_->isChecked();
  return 1;
}

long LiveLoggingDialog::onCmdSetOrganizeByDate(PIObject*, void*)
{
  data_.organizeByDate = organizeByDateCheck_->isChecked();
  return 1;
}

long LiveLoggingDialog::onCmdSetOpenAutoStart(PIObject*, void*)
{
  showAutoStartDialog_();
  return 1;
}

void LiveLoggingDialog::showAutoStartDialog_()
{
  // Created on first use and then kept, because Start reads its times from this object; until it
  // exists, Start uses -1 for both.
  if (!autoStartDialog_)
    autoStartDialog_ = std::make_unique<AutoStartDialog>();
  autoStartDialog_->show();
}

ZADezuri::PIRecording_t LiveLoggingDialog::startRecording_(double start, double halt)
{
  // The interval is kept in minutes and passed in seconds, so 30 becomes 1800. It is passed even
  // when intervals are switched off; the flag before it tells the host which applies.
  return ZADezuri::startRecording(data_.filename, data_.forceOverwrite, data_.useInterval,
    60.0 * data_.intervalMinutes, data_.organizeByDate, start, halt);
}

long LiveLoggingDialog::onCmdStartRecording(PIObject*, void*)
{
  if (fileText_->getValueText().empty())
    return 1;
  // A name in a folder that is not there is most likely mistyped: it is refused here, not at the next live mode.
  const std::string folder = folderOf(data_.filename);
  // A bare "run.asi" has an empty folder and skips this test, while "logs/run.asi" needs "logs" to
  // exist. A refusal returns before the request is set, so nothing is left pending.
  if (!folder.empty() && !UTILS::fileIsDirectory(folder))
  {
    // A refusal of the user's request, told as an error, as the status line says it.
    ZADezuri::notify("Live Logging: the folder " + folder + " of the log file " + data_.filename +
      " does not exist; choose a file in a folder that does.\n", ZADezuri::NOTIFY_ERROR);
    showStatus_(FOLDER_MISSING_TEXT);
    return 1;
  }
  // Set before the live mode test so that the request survives the early return and locks Start
  // while it waits.
  data_.startRequested = true;
  if (!canStart_)
  {
    showStatus_(RECORDING_PENDING);
    updateEnables_();
    return 1;
  }
  // The clock is read once so that both times are judged against the same moment. With now at 100,
  // a start of 160 is armed, while a halt of 90 or a missing time of -1 is not.
  const double now = DOVeri::clockGetTime();
  const double start = autoStartDialog_ ? autoStartDialog_->getStartTime() : -1.0;
  const double halt = autoStartDialog_ ? autoStartDialog_->getHaltTime() : -1.0;
  data_.autoStartTime = start;
  data_.autoStartArmed = start > now;
  data_.autoHaltTime = halt;
  data_.autoHaltArmed = halt > now;
  // Zero also covers a start the host holds for later, so this flag can be true before anything is
  // written.
  data_.recording = outputRecordingStatus_(startRecording_(start, halt)) == 0;
  // A refused start drops the request; otherwise Start would stay disabled as if it were still
  // waiting.
  if (!data_.recording)
    data_.startRequested = false;
  updateEnables_();
  if (data_.autoStartTime != -1.0 || data_.autoHaltTime != -1.0)
  {
    // One chain of polls: a pending one is replaced by this one.
    pollTimeout_ = ZADezuri::removeTimeout(pollTimeout_);
    // Called directly so that the countdown appears at once instead of after the first 500 ms.
    updateTimeState_(nullptr, nullptr);
  }
  return 1;
}

int LiveLoggingDialog::outputRecordingStatus_(ZADezuri::PIRecording_t status)
{
  switch (status)
  {
  case ZADezuri::PI_RECORDING_OK:
  // A recording that already runs counts as success, which matters because an automatic start
  // calls the host again for a request it may have accepted before.
  case ZADezuri::PI_RECORDING_ALREADY_ACTIVE:
    writeOutputMessage_(RECORDING_TEXT, "Recording started");
    return 0;
  case ZADezuri::PI_RECORDING_NOT_ACTIVE:
    writeOutputMessage_("Recording not active", "");
    return 1;
  case ZADezuri::PI_RECORDING_NO_SERVICE:
    writeOutputMessage_("No logging service found", "");
    return 1;
  case ZADezuri::PI_RECORDING_INVALID_FILENAME:
    writeOutputMessage_("Invalid filename", "");
    return 1;
  case ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST:
    writeOutputMessage_("File already exists", "");
    return 1;
  case ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE:
    writeOutputMessage_("Live Logging only supported in Live Mode", "");
    return 1;
  case ZADezuri::PI_RECORDING_PENDING:
    writeOutputMessage_(RECORDING_PENDING_TIME, "");
    return 0;
  }
  // An answer not listed above counts as a refusal and leaves the status line as it was.
  return 1;
}

void LiveLoggingDialog::writeOutputMessage_(const std::string& status, const std::string& message)
{
  ZADezuri::debugPrint("Live Logging: " + (message.empty() ? status : message) + "\n");
  showStatus_(status);
}

void LiveLoggingDialog::showStatus_(const std::string& status)
{
  statusLabel_->setValue(status);
}

long LiveLoggingDialog::onCmdStopRecording(PIObject*, void*)
{
  // Cleared before stopRecording_(), which reads it to choose between the pending and the stopped
  // status. The enables are refreshed here as well because that method returns early when nothing
  // is recording. A poll still pending finds nothing armed or requested and ends the chain by
  // itself.
  data_.startRequested = false;
  updateEnables_();
  stopRecording_();
  return 1;
}

void LiveLoggingDialog::stopRecording_()
{
  // Both times are disarmed even when nothing is recording, so a waiting automatic start cannot
  // fire after a stop.
  data_.autoStartArmed = false;
  data_.autoHaltArmed = false;
  if (!data_.recording)
  {
    showStatus_(NOT_RECORDING_TEXT);
    return;
  }
  ZADezuri::stopRecording();
  writeOutputMessage_(NOT_RECORDING_TEXT, "Recording stopped");
  // The request still stands when leaving live mode caused the stop; this replaces the stopped
  // text just written.
  if (data_.startRequested)
    showStatus_(RECORDING_PENDING);
  // Has to precede the refresh, which unlocks the settings by this flag.
  data_.recording = false;
  updateEnables_();
}

void LiveLoggingDialog::pollAgain_()
{
  pollTimeout_ = ZADezuri::createTimeout(POLL_MILLISECONDS, pollCallback_);
  if (!pollTimeout_)
    ZADezuri::notify("Live Logging: the host has no timer left to follow the clock for the automatic start and "
                     "halt",
      ZADezuri::NOTIFY_ERROR);
}

long LiveLoggingDialog::updateTimeState_(PIObject*, void*)
{
  // Run by the poll that fired, or by Start after it removed a pending one.
  pollTimeout_ = nullptr;
  const double start = data_.autoStartTime;
  const double halt = data_.autoHaltTime;
  // With neither time set there is nothing to follow, and returning without a new timeout ends the
  // chain.
  if (!(start >= 0.0) && !(halt >= 0.0))
    return 1;
  const double now = DOVeri::clockGetTime();
  if (data_.autoStartArmed && now >= start)
  {
    // Disarmed before the attempt, so the start fires once; if it is refused no further poll is
    // armed.
    data_.autoStartArmed = false;
    data_.recording = outputRecordingStatus_(startRecording_(start, halt)) == 0;
    if (data_.recording)
    {
      // An earlier refusal may have cleared the request; it is set again so that Stop is enabled.
      // Polling goes on for the halt and the elapsed time.
      data_.startRequested = true;
      pollAgain_();
    }
    updateEnables_();
    return 1;
  }
  // Before the start time an armed start is enough to show the span; afterwards it is shown as
  // long as the request stands.
  const bool countdown = start >= 0.0 && (data_.autoStartArmed || data_.startRequested);
  if (countdown)
    showStatus_(getTtlString_(now, start));
  if (halt < 0.0)
  {
    // Without a halt the polls go on only while there is a countdown to show.
    if (countdown)
      pollAgain_();
    return 1;
  }
  // A halt that has fired or was disarmed by a stop ends the chain here.
  if (!data_.autoHaltArmed)
    return 1;
  if (now >= halt)
  {
    data_.autoHaltArmed = false;
    // Cleared first so that the stop ends as not recording, not pending. The refresh after it
    // covers the case where stopRecording_() returns early.
    data_.startRequested = false;
    stopRecording_();
    updateEnables_();
  }
  else
    pollAgain_();
  return 1;
}

std::string LiveLoggingDialog::getTtlString_(double now, double reference) const
{
  std::string text = "Recording";
  if (!data_.recording)
    text += " in";
  // The sign is written here, so the span below is taken as an absolute value. With now at 40, a
  // reference of 100 and no recording, the text is "Recording in: T- 0h 1m 0s ".
  text += now >= reference ? ": T+ " : ": T- ";
  uint32_t days = 0;
  uint32_t hours = 0;
  uint32_t minutes = 0;
  uint32_t seconds = 0;
  uint32_t tenths = 0;
  kelCore::getTimeComponents(std::fabs(now - reference), &days, &hours, &minutes, &seconds, &tenths, false);
  // Days are left out when zero; the tenths are requested with the other parts but not shown.
  if (days != 0)
    text += UTILS::stringConvertToString(days) + "d ";
  return text + UTILS::stringConvertToString(hours) + "h " + UTILS::stringConvertToString(minutes) + "m " +
    UTILS::stringConvertToString(seconds) + "s ";
}

}
