/*
 * Drives the plug-in's live logging from command-line options, application events and two user
 * actions. The settings and the run's state sit in one record, data_, which is also handed to the
 * dialog, so a setter writes the record and then tells the dialog if there is one. Events and the
 * clock mode decide canStart_. Starts go through attemptAutoStart_, which reads the record and
 * turns the host's answer into the recording flag, a message and a result of 0 or 1.
 * startRequested holds the wish to log from one scenario to the next, while continuesRun_ affects
 * just the name of the next file.
 */
#include "plugins/filewriter/livelogging/LiveLoggingManager.h"

#include <cstdlib>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filewriter/livelogging/LiveLoggingData.h"
#include "plugins/filewriter/livelogging/LiveLoggingDialog.h"
#include "plugins/filewriter/livelogging/LiveLoggingNames.h"

namespace FileWriterLib
{

namespace
{

// Apart from AUTOSTART, each name is both a command-line option and a registry key. PREFIX has to
// stay first: these strings are initialised in the order of their definitions, and the others are
// built from it.
const std::string PREFIX = "liveLogging-";
const std::string AUTOSTART = PREFIX + "autostart";
const std::string FILENAME = PREFIX + "filename";
const std::string USE_INTERVAL = PREFIX + "useInterval";
const std::string INTERVAL = PREFIX + "interval";
const std::string FORCE_OVERWRITE = PREFIX + "forceOverwrite";
const std::string ORGANIZE_BY_DATE = PREFIX + "organizeByDate";
const char ACTION_CATEGORY[] = "Live Logging";

/// The option's value, else the value saved under the same name.
std::string parameterOrSaved(const PIApp::CommandLineArguments& args, const std::string& name)
{
  const std::string given = args.getParameter(name);
  return given.empty() ? PIGUI::PIRegistry::getValue(name) : given;
}

/// Set by the flag, else by a saved "TRUE" (exactly).
bool flagOrSaved(const PIApp::CommandLineArguments& args, const std::string& name)
{
  // The flag can only switch a setting on: without it a saved "TRUE" still holds.
  return args.isFlagSet(name) || PIGUI::PIRegistry::getValue(name) == "TRUE";
}

// Writes the exact spelling that flagOrSaved compares with; "True" would read back as off.
void save(const std::string& name, bool value)
{
  PIGUI::PIRegistry::setValue(name, value ? "TRUE" : "FALSE");
}

bool inLiveMode()
{
  const DOVeri::PIClockMode_t mode = DOVeri::clockGetMode();
  return mode == DOVeri::PI_CLOCKMODE_FREEWHEEL || mode == DOVeri::PI_CLOCKMODE_SIMULATION;
}

}

// Asks the clock at once, because a manager made while the host is already live may get no event
// for that change.
LiveLoggingManager::LiveLoggingManager()
  : canStart_(inLiveMode()),
    data_(std::make_unique<LiveLoggingData>())
{
}

LiveLoggingManager::~LiveLoggingManager()
{
  // The request to start automatically is not among the saved values, so it lasts for this
  // session.
  PIGUI::PIRegistry::setValue(FILENAME, data_->filename);
  save(USE_INTERVAL, data_->useInterval);
  save(FORCE_OVERWRITE, data_->forceOverwrite);
  save(ORGANIZE_BY_DATE, data_->organizeByDate);
  PIGUI::PIRegistry::setValue(INTERVAL, std::to_string(data_->intervalMinutes));
  // Has to happen here: members are destroyed in reverse order of declaration, so data_ would
  // otherwise go before the dialog that was given a reference to it.
  dialog_.reset();
}

void LiveLoggingManager::configureCommandLine(PIApp::CommandLineRegistration& registration)
{
  registration.registerFlag(AUTOSTART,
    "If set, live logging will start as soon as ORVANE goes into live mode. Requires that a valid filename has been "
    "specified");
  registration.registerParameter(FILENAME, "Location of the live logging output file");
  registration.registerFlag(USE_INTERVAL,
    "If set, the recording will close the file after length minutes and start a new file; time stamp will be "
    "appended to the filename");
  registration.registerParameter(INTERVAL, "Number of minutes before starting a new live logging file");
  registration.registerFlag(FORCE_OVERWRITE,
    "If true, overwrite an existing file, otherwise will error on existing file");
  registration.registerFlag(ORGANIZE_BY_DATE,
    "If true, save recordings into a directory hierarchy based on scenario time in the ordinal format of "
    "year/month/day");
}

// The settings are taken first because attemptAutoStart_ reads them from the record. A failed
// start leaves only its message here; enterLiveMode_ and toggleRecording_ also open the dialog.
void LiveLoggingManager::processCommandLine(const PIApp::CommandLineArguments& args)
{
  const std::string name = parameterOrSaved(args, FILENAME);
  if (!name.empty())
    setFilename(name);
  setUseInterval(flagOrSaved(args, USE_INTERVAL));
  // An empty value leaves the record's interval as it is. Otherwise the leading number counts, so
  // "15min" gives 15.
  const std::string interval = parameterOrSaved(args, INTERVAL);
  // Text without a leading number gives 0 minutes, which the service takes as no interval, with a warning.
  if (!interval.empty())
    setIntervalMinutes(static_cast<int>(std::strtol(interval.c_str(), nullptr, 10)));
  setForceOverwrite(flagOrSaved(args, FORCE_OVERWRITE));
  setOrganizeByDate(flagOrSaved(args, ORGANIZE_BY_DATE));
  data_->startRequested = args.isFlagSet(AUTOSTART);
  if (data_->startRequested && canStart_)
    attemptAutoStart_();
  ZADezuri::createAction(ACTION_CATEGORY, "Toggle Live Logging",
    CustomCallbackFunctor<LiveLoggingManager>::create(this, &LiveLoggingManager::onCmdToggleRecording));
  ZADezuri::createAction(ACTION_CATEGORY, "Restart Live Logging",
    CustomCallbackFunctor<LiveLoggingManager>::create(this, &LiveLoggingManager::onCmdRestartRecording));
}

int LiveLoggingManager::attemptAutoStart_()
{
  if (data_->filename.empty())
  {
    writeOutputMessage_("Live Logging failed to start due to missing filename");
    return 1;
  }
  // An interval run names each of its files with its start time itself.
  const bool namesItsFiles = data_->useInterval && data_->intervalMinutes > 0;
  // A requested run that continues after a scenario's end gets a stamped name: "/data/run.asi" at
  // 13:05:09 on day 45 of 2020 becomes "/data/run_045_2020_130509.asi". With useInterval set but 0
  // minutes the stamp is still added, since such a run does not name its own files.
  const std::string name = continuesRun_ && data_->startRequested && !namesItsFiles
    ? addTimeStamp(DOVeri::clockGetTime(), DOVeri::getReferenceYear(), data_->filename) : data_->filename;
  // Cleared once the name is built, so a single start gets the stamp. The return for a missing
  // filename comes earlier and leaves it set.
  continuesRun_ = false;
  // The interval goes to the host in seconds: 15 minutes become 900.0.
  const ZADezuri::PIRecording_t result = ZADezuri::startRecording(name, data_->forceOverwrite,
    data_->useInterval, data_->intervalMinutes * 60.0, data_->organizeByDate, data_->autoStartTime,
    data_->autoHaltTime);
  int failed = 0;
  switch (result)
  {
  case ZADezuri::PI_RECORDING_OK:
  // A recording that already runs counts as started, so a repeated attempt does no harm to the
  // state.
  case ZADezuri::PI_RECORDING_ALREADY_ACTIVE:
    data_->recording = true;
    writeOutputMessage_("Started Live Logging");
    break;
  case ZADezuri::PI_RECORDING_NOT_ACTIVE:
  case ZADezuri::PI_RECORDING_NO_SERVICE:
  case ZADezuri::PI_RECORDING_INVALID_FILENAME:
  case ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST:
  case ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE:
    data_->recording = false;
    writeOutputMessage_(recordingResultText(result));
    failed = 1;
    break;
  // Pending is no failure: the result stays 0, so callers do not open the dialog, yet recording
  // stays false.
  case ZADezuri::PI_RECORDING_PENDING:
    data_->recording = false;
    writeOutputMessage_(recordingResultText(result));
    break;
  }
  if (dialog_ && data_->recording)
    dialog_->setRecordingState(true);
  return failed;
}

void LiveLoggingManager::writeOutputMessage_(const std::string& text)
{
  ZADezuri::debugPrint(text + "\n");
  ZADezuri::showToastNotification(text, ZADezuri::TOASTDURATION_LONG);
}

bool LiveLoggingManager::loadBeginsLiveScenario(const void* data)
{
  return data == nullptr && inLiveMode();
}

void LiveLoggingManager::listenToEvents(PIApplicationEvents_t event, void* data)
{
  switch (event)
  {
  // A load with data, or one while the clock is not live, counts as leaving live mode.
  case PI_APPEVENT_LOADFILE:
    if (loadBeginsLiveScenario(data))
      enterLiveMode_();
    else
      leaveLiveMode_();
    break;
  case PI_APPEVENT_CLOSEFILE:
  case PI_APPEVENT_LIVETOFILE:
    leaveLiveMode_();
    break;
  case PI_APPEVENT_TOLIVE:
    enterLiveMode_();
    break;
  default:
    break;
  }
}

void LiveLoggingManager::enterLiveMode_()
{
  // canStart_ can already be true when the next live scenario begins. The dialog then needs no
  // news, but a requested start is still tried below.
  if (!canStart_)
  {
    canStart_ = true;
    if (dialog_)
      dialog_->setCanStart(true);
  }
  if (data_->startRequested && attemptAutoStart_() != 0)
    showDialog();
}

void LiveLoggingManager::leaveLiveMode_()
{
  // A second event for the same end, such as a close followed by the change to file mode, must
  // stop here. By then recording is false, and continuesRun_ would be overwritten with false.
  if (!canStart_)
    return;
  canStart_ = false;
  // Must be read before recording is cleared below. A run started by the toggle has no request
  // behind it and is not continued.
  continuesRun_ = data_->recording && data_->startRequested;
  if (dialog_)
    dialog_->setCanStart(false);
  data_->recording = false;
}

long LiveLoggingManager::onCmdToggleRecording(PIObject*, void*)
{
  toggleRecording_(false);
  return 1;
}

long LiveLoggingManager::onCmdRestartRecording(PIObject*, void*)
{
  toggleRecording_(true);
  return 1;
}

void LiveLoggingManager::toggleRecording_(bool restart)
{
  // A toggle drops the request first, so outside live mode it ends up asking for a start each
  // time. A restart keeps the request and so flips it: on becomes off, off becomes on.
  if (!restart)
    data_->startRequested = false;
  if (data_->recording)
  {
    if (dialog_)
      dialog_->onCmdStopRecording(nullptr, nullptr);
    else
    {
      ZADezuri::stopRecording();
      writeOutputMessage_("Live Logging stopped");
      // The dialog clears the record's state when it stops; without one the manager does.
      data_->recording = false;
    }
    if (!restart)
      return;
  }
  if (!canStart_)
  {
    if (data_->startRequested)
    {
      ZADezuri::showToastNotification("Live Logging auto start turned off", ZADezuri::TOASTDURATION_LONG);
      data_->startRequested = false;
    }
    else
    {
      ZADezuri::showToastNotification("Live Logging will start when ORVANE enters Live Mode",
        ZADezuri::TOASTDURATION_LONG);
      data_->startRequested = true;
    }
    return;
  }
  if (attemptAutoStart_() != 0)
    showDialog();
}

void LiveLoggingManager::showDialog()
{
  // A new dialog has missed the earlier changes and is given the present state; an existing one
  // was told of them as they happened.
  if (!dialog_)
  {
    dialog_ = std::make_unique<LiveLoggingDialog>(*data_);
    dialog_->setCanStart(canStart_);
    if (data_->recording)
      dialog_->setRecordingState(true);
  }
  dialog_->show();
}

void LiveLoggingManager::closeDialog()
{
  dialog_.reset();
}

std::string LiveLoggingManager::filename() const
{
  return data_->filename;
}

bool LiveLoggingManager::forceOverwrite() const
{
  return data_->forceOverwrite;
}

int LiveLoggingManager::intervalMinutes() const
{
  return data_->intervalMinutes;
}

bool LiveLoggingManager::useInterval() const
{
  return data_->useInterval;
}

bool LiveLoggingManager::organizeByDate() const
{
  return data_->organizeByDate;
}

void LiveLoggingManager::setFilename(const std::string& name)
{
  // The record keeps the corrected name, with "run" becoming "run.asi".
  data_->setCorrectedFilename(name);
  if (dialog_)
    dialog_->setFilename(name);
}

void LiveLoggingManager::setForceOverwrite(bool overwrite)
{
  data_->forceOverwrite = overwrite;
  if (dialog_)
    dialog_->setForceOverwrite(overwrite);
}

void LiveLoggingManager::setUseInterval(bool useInterval)
{
  data_->useInterval = useInterval;
  if (dialog_)
    dialog_->setUseInterval(useInterval);
}

void LiveLoggingManager::setIntervalMinutes(int minutes)
{
  // Zero and negative values are stored as given; attemptAutoStart_ then does not count the run as
  // one that names its own files.
  data_->intervalMinutes = minutes;
  if (dialog_)
    dialog_->setIntervalMinutes(minutes);
}

void LiveLoggingManager::setOrganizeByDate(bool organize)
{
  data_->organizeByDate = organize;
  if (dialog_)
    dialog_->setOrganizeByDate(organize);
}

}
