// The live-logging dialog and the auto-start dialog over the host's real widgets, driven through their
// handlers: the status line and what reaches the debug output for every answer of the host's recording
// calls, the enables, live mode coming and going, the 500 ms poll with its countdown, the automatic start
// and halt, and the auto-start dialog's instants across year ends with the system time held fixed.

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include "pluginapi/DOVeriScenario.h"
#include "plugins/filewriter/livelogging/AutoStartDialog.h"
#include "plugins/filewriter/livelogging/LiveLoggingData.h"
#include "plugins/filewriter/livelogging/LiveLoggingDialog.h"
#include "plugins/filewriter/test/RecordingServices.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"

using FileWriterLib::AutoStartDialog;
using FileWriterLib::LiveLoggingData;
using FileWriterLib::LiveLoggingDialog;
using FileWriterTest::Start;

namespace
{

/// 31 December 2026, 23:50:00 UTC.
constexpr double LATE_2026 = 1798761000.0;
/// 31 December 2028 (a leap year), 23:59:00 UTC.
constexpr double LATE_2028 = 1861919940.0;
constexpr double DAY = 86400.0;

QWidget* content(const PIGUI::PIDialogBox& dialog)
{
  return static_cast<QWidget*>(dialog.getObject());
}

QAbstractButton* button(const PIGUI::PIDialogBox& dialog, const QString& text)
{
  for (QAbstractButton* candidate : content(dialog)->findChildren<QAbstractButton*>())
    if (candidate->text() == text)
      return candidate;
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

/// The spin boxes of a dialog in the order they were made.
QList<QSpinBox*> spinners(const PIGUI::PIDialogBox& dialog)
{
  return content(dialog)->findChildren<QSpinBox*>();
}

class LiveLoggingDialogsTest : public ::testing::Test
{
protected:
  LiveLoggingDialogsTest()
  {
    FileWriterTest::serve(host_, services_);
    DOVeri::initializeScenario("live.asi");
    DOVeri::setReferenceYear(2026);
  }

  /// The status line: the dialog's last label.
  std::string status(const LiveLoggingDialog& dialog) const
  {
    return content(dialog)->findChildren<QLabel*>().back()->text().toStdString();
  }

  bool enabled(const LiveLoggingDialog& dialog, const QString& text) const
  {
    QAbstractButton* found = button(dialog, text);
    return found && found->isEnabled();
  }

  /// The debug output since the last call, one entry a line.
  std::vector<std::string> takeLines()
  {
    std::vector<std::string> texts;
    for (const auto& line : host_.host.lines)
      texts.push_back(line.text);
    host_.host.lines.clear();
    return texts;
  }

  /// Runs the pending poll as the host's timer would; false when none was pending.
  bool firePoll(const LiveLoggingDialog& dialog)
  {
    return dialog.pendingPoll() && host_.host.server.executeTimeoutFunction(message(dialog.pendingPoll()), nullptr) == 1;
  }

  /// The host's timer message of a time-out handle.
  static FX::FXuint message(ZADezuri::PITimeout_t timeout)
  {
    return static_cast<FX::FXuint>(reinterpret_cast<uintptr_t>(timeout));
  }

  /// Seconds of the scenario's reference year.
  void setClock(double seconds) { host_.scenario.setTime(seconds); }

  PluginHostTest::PluginHost host_;
  std::shared_ptr<FileWriterTest::RecordingServices> services_ = std::make_shared<FileWriterTest::RecordingServices>();
  LiveLoggingData data_;
};

TEST_F(LiveLoggingDialogsTest, ANameGetsTheAsiExtensionUnlessItHasAKnownOneAndStartNeedsAName)
{
  LiveLoggingDialog dialog(data_);
  EXPECT_EQ("Not Recording", status(dialog));
  EXPECT_FALSE(enabled(dialog, "Start Recording"));
  EXPECT_FALSE(enabled(dialog, "Stop Recording"));
  auto* field = content(dialog)->findChildren<QLineEdit*>().front();
  const std::vector<std::pair<std::string, std::string>> names = {{"run", "run.asi"}, {"run.asi", "run.asi"},
    {"run.zip", "run.zip"}, {"run.hdf5", "run.hdf5"}, {"log.ASI", "log.ASI.asi"}, {"/data.d/run", "/data.d/run.asi"},
    {"", ""}};
  for (const auto& [typed, kept] : names)
  {
    field->setText(QString::fromStdString(typed));
    EXPECT_EQ(1, dialog.onCmdFileSelected(nullptr, nullptr));
    EXPECT_EQ(kept, data_.filename) << typed;
    EXPECT_EQ(kept, field->text().toStdString()) << typed;
    EXPECT_EQ(!kept.empty(), enabled(dialog, "Start Recording")) << typed;
  }
  // An empty field starts nothing, whatever the record holds.
  data_.filename = "kept.asi";
  EXPECT_EQ(1, dialog.onCmdStartRecording(nullptr, nullptr));
  EXPECT_TRUE(services_->starts.empty());
  EXPECT_FALSE(data_.startRequested);

  // The save dialog's choice is corrected and shown.
  services_->saveAnswer = "/tmp/chosen";
  EXPECT_EQ(1, dialog.onCmdShowFileSave(nullptr, nullptr));
  EXPECT_EQ((std::vector<std::string>{"Log File", "LiveLoggingSaveFile",
              "ASCII Scenario Input Files (*.asi)\nHDF5 Files (*.hdf5)\nASI ZIP Files (*.zip)\nAll Files (*)"}),
    services_->saveAsked);
  EXPECT_EQ("/tmp/chosen.asi", field->text().toStdString());
}

TEST_F(LiveLoggingDialogsTest, EveryAnswerOfTheHostShowsItsStatusAndOnlyStartsAndPendingStartsCount)
{
  struct Case
  {
    ZADezuri::PIRecording_t answer;
    std::string status;
    std::vector<std::string> printed;
    bool recording;
  };
  const std::vector<Case> cases = {
    {ZADezuri::PI_RECORDING_OK, "Recording", {"Live Logging: Recording started"}, true},
    {ZADezuri::PI_RECORDING_ALREADY_ACTIVE, "Recording", {"Live Logging: Recording started"}, true},
    {ZADezuri::PI_RECORDING_NOT_ACTIVE, "Recording not active", {"Live Logging: Recording not active"}, false},
    {ZADezuri::PI_RECORDING_NO_SERVICE, "No logging service found", {"Live Logging: No logging service found"}, false},
    {ZADezuri::PI_RECORDING_INVALID_FILENAME, "Invalid filename", {"Live Logging: Invalid filename"}, false},
    {ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST, "File already exists", {"Live Logging: File already exists"}, false},
    {ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE, "Live Logging only supported in Live Mode",
      {"Live Logging: Live Logging only supported in Live Mode"}, false},
    {ZADezuri::PI_RECORDING_PENDING, "Recording pending autostart", {"Live Logging: Recording pending autostart"},
      true},
    {static_cast<ZADezuri::PIRecording_t>(9), "Not Recording", {}, false},
  };
  for (const Case& example : cases)
  {
    LiveLoggingData data;
    LiveLoggingDialog dialog(data);
    dialog.setFilename("/tmp/run");
    dialog.setIntervalMinutes(0);
    dialog.setCanStart(true);
    setClock(100.0);
    services_->answer = example.answer;
    services_->starts.clear();
    takeLines();
    EXPECT_EQ(1, dialog.onCmdStartRecording(nullptr, nullptr));
    // No auto-start dialog was opened: no automatic start or halt, and no poll.
    EXPECT_EQ((std::vector<Start>{{"/tmp/run.asi", false, true, 0.0, false, -1.0, -1.0}}), services_->starts);
    EXPECT_FALSE(dialog.pendingPoll());
    EXPECT_EQ(example.status, status(dialog)) << example.answer;
    EXPECT_EQ(example.printed, takeLines()) << example.answer;
    EXPECT_EQ(example.recording, data.recording) << example.answer;
    EXPECT_EQ(example.recording, data.startRequested) << example.answer;
    EXPECT_EQ(example.recording, enabled(dialog, "Stop Recording")) << example.answer;
    EXPECT_EQ(!example.recording, enabled(dialog, "Start Recording")) << example.answer;
    // The settings stay editable after a refusal and are locked while recording.
    EXPECT_EQ(!example.recording, button(dialog, "Use Interval")->isEnabled()) << example.answer;
  }
}

TEST_F(LiveLoggingDialogsTest, AStartOutsideLiveModeWaitsAndLeavingLiveModeStopsButKeepsTheRequest)
{
  LiveLoggingDialog dialog(data_);
  dialog.setFilename("/tmp/run.asi");
  EXPECT_EQ(1, dialog.onCmdStartRecording(nullptr, nullptr));
  EXPECT_EQ("Recording pending next Live Mode scenario", status(dialog));
  EXPECT_TRUE(services_->starts.empty());
  EXPECT_TRUE(enabled(dialog, "Stop Recording"));
  EXPECT_FALSE(enabled(dialog, "Start Recording"));

  // The manager started it when live mode came.
  dialog.setCanStart(true);
  dialog.setRecordingState(true);
  EXPECT_EQ("Recording", status(dialog));
  takeLines();
  dialog.setCanStart(false);
  EXPECT_EQ(1, services_->stops);
  EXPECT_EQ(std::vector<std::string>{"Live Logging: Recording stopped"}, takeLines());
  EXPECT_EQ("Recording pending next Live Mode scenario", status(dialog));
  EXPECT_FALSE(data_.recording);
  EXPECT_TRUE(data_.startRequested);

  // Stop withdraws the request.
  EXPECT_EQ(1, dialog.onCmdStopRecording(nullptr, nullptr));
  EXPECT_EQ("Not Recording", status(dialog));
  EXPECT_FALSE(enabled(dialog, "Stop Recording"));
  EXPECT_TRUE(enabled(dialog, "Start Recording"));
  EXPECT_EQ(1, services_->stops);
}

// A log file in a folder that is not there is refused at the start, in live mode and outside it, with the folder
// named; a bare name goes into the working folder and is taken.
TEST_F(LiveLoggingDialogsTest, AStartIntoAFolderThatIsNotThereIsRefusedWithTheFolderNamed)
{
  for (const bool live : {false, true})
  {
    SCOPED_TRACE(live ? "in live mode" : "outside live mode");
    services_->starts.clear();
    LiveLoggingDialog dialog(data_);
    dialog.setCanStart(live);
    takeLines();
    dialog.setFilename("/tmp/no such folder/run.asi");
    EXPECT_EQ(1, dialog.onCmdStartRecording(nullptr, nullptr));
    EXPECT_EQ("The log file's folder does not exist", status(dialog));
    // A refusal, told as an error.
    ASSERT_EQ(1u, host_.host.lines.size());
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, host_.host.lines.front().severity);
    EXPECT_EQ(std::vector<std::string>{"Live Logging: the folder /tmp/no such folder of the log file "
                                       "/tmp/no such folder/run.asi does not exist; choose a file in a folder that does."},
      takeLines());
    EXPECT_TRUE(services_->starts.empty());
    EXPECT_FALSE(data_.startRequested);
    EXPECT_TRUE(enabled(dialog, "Start Recording"));

    dialog.setFilename("run.asi");
    EXPECT_EQ(1, dialog.onCmdStartRecording(nullptr, nullptr));
    EXPECT_TRUE(data_.startRequested);
    EXPECT_EQ(live ? 1u : 0u, services_->starts.size());
    dialog.onCmdStopRecording(nullptr, nullptr);
  }
}

TEST_F(LiveLoggingDialogsTest, TheAutomaticStartAndHaltFollowTheClockWithACountdownEveryHalfSecond)
{
  // 1 January 2026 00:00:00 UTC: the dialog's instants count from the start of the scenario's reference year.
  const kelTest::ScopedSystemTime clock(1767225600.0);
  LiveLoggingDialog dialog(data_);
  dialog.setFilename("/tmp/run.asi");
  dialog.setCanStart(true);
  EXPECT_EQ(1, dialog.onCmdSetOpenAutoStart(nullptr, nullptr));
  AutoStartDialog* times = dialog.autoStartDialog();
  ASSERT_NE(nullptr, times);
  EXPECT_TRUE(times->isShown());
  times->setStart(1000.0);
  times->setHalt(1300.0);
  button(*times, " Use Auto Start Time")->setChecked(true);
  times->onCmdCheckStart(nullptr, nullptr);
  button(*times, " Use Auto Halt Time")->setChecked(true);
  times->onCmdCheckHalt(nullptr, nullptr);

  // The host accepts a start in the future as pending: the countdown shows the start accepted.
  setClock(875.0);
  services_->answer = ZADezuri::PI_RECORDING_PENDING;
  EXPECT_EQ(1, dialog.onCmdStartRecording(nullptr, nullptr));
  EXPECT_EQ((std::vector<Start>{{"/tmp/run.asi", false, true, 1800.0, false, 1000.0, 1300.0}}), services_->starts);
  EXPECT_EQ("Recording: T- 0h 2m 5s ", status(dialog));
  EXPECT_TRUE(data_.autoStartArmed);
  EXPECT_TRUE(data_.autoHaltArmed);
  // While accepted the auto-start dialog is locked.
  EXPECT_FALSE(button(*times, " Up ")->isEnabled());

  // Each poll arms the next one 500 ms on.
  setClock(999.5);
  ASSERT_TRUE(firePoll(dialog));
  EXPECT_EQ("Recording: T- 0h 0m 0s ", status(dialog));

  // The start comes: asked again with the same times.
  setClock(1000.0);
  services_->answer = ZADezuri::PI_RECORDING_OK;
  ASSERT_TRUE(firePoll(dialog));
  EXPECT_EQ(2u, services_->starts.size());
  EXPECT_EQ(Start("/tmp/run.asi", false, true, 1800.0, false, 1000.0, 1300.0), services_->starts.back());
  EXPECT_EQ("Recording", status(dialog));
  setClock(1001.0);
  ASSERT_TRUE(firePoll(dialog));
  EXPECT_EQ("Recording: T+ 0h 0m 1s ", status(dialog));

  // The halt clears the request and ends the polls.
  setClock(1300.0);
  ASSERT_TRUE(firePoll(dialog));
  EXPECT_EQ(1, services_->stops);
  EXPECT_EQ("Not Recording", status(dialog));
  EXPECT_FALSE(enabled(dialog, "Stop Recording"));
  EXPECT_TRUE(enabled(dialog, "Start Recording"));
  EXPECT_FALSE(dialog.pendingPoll());
  EXPECT_TRUE(button(*times, " Up ")->isEnabled());
}

TEST_F(LiveLoggingDialogsTest, ACountdownBeforeAnUnacceptedStartSaysInAndAFailedAutomaticStartEndsThePolls)
{
  const kelTest::ScopedSystemTime clock(1767225600.0);
  LiveLoggingDialog dialog(data_);
  dialog.setFilename("/tmp/run.asi");
  dialog.setCanStart(true);
  dialog.onCmdSetOpenAutoStart(nullptr, nullptr);
  dialog.autoStartDialog()->setStart(2.0 * DAY + 3 * 3600 + 7);
  button(*dialog.autoStartDialog(), " Use Auto Start Time")->setChecked(true);
  dialog.autoStartDialog()->onCmdCheckStart(nullptr, nullptr);
  // A host that starts at once even for a later start: the countdown runs with the recording accepted.
  setClock(0.0);
  EXPECT_EQ(1, dialog.onCmdStartRecording(nullptr, nullptr));
  EXPECT_EQ("Recording: T- 2d 3h 0m 7s ", status(dialog));
  // The manager reports the recording lost: the countdown of a start not accepted reads "in".
  dialog.setRecordingState(false);
  EXPECT_EQ("Recording pending next Live Mode scenario", status(dialog));
  ASSERT_TRUE(firePoll(dialog));
  EXPECT_EQ("Recording in: T- 2d 3h 0m 7s ", status(dialog));

  // The automatic start refused: no further poll, the request stays so Stop stays available.
  setClock(2.0 * DAY + 3 * 3600 + 7);
  services_->answer = ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST;
  ASSERT_TRUE(firePoll(dialog));
  EXPECT_EQ("File already exists", status(dialog));
  EXPECT_FALSE(dialog.pendingPoll());
  EXPECT_TRUE(enabled(dialog, "Stop Recording"));
}

TEST_F(LiveLoggingDialogsTest, APendingPollGoesWithTheDialog)
{
  const kelTest::ScopedSystemTime clock(1767225600.0);
  auto dialog = std::make_unique<LiveLoggingDialog>(data_);
  dialog->setFilename("/tmp/run.asi");
  dialog->setCanStart(true);
  dialog->onCmdSetOpenAutoStart(nullptr, nullptr);
  dialog->autoStartDialog()->setStart(600.0);
  button(*dialog->autoStartDialog(), " Use Auto Start Time")->setChecked(true);
  dialog->autoStartDialog()->onCmdCheckStart(nullptr, nullptr);
  services_->answer = ZADezuri::PI_RECORDING_PENDING;
  dialog->onCmdStartRecording(nullptr, nullptr);
  ASSERT_TRUE(dialog->pendingPoll());
  // After Stop the next poll finds nothing to wait for and ends the chain.
  dialog->onCmdStopRecording(nullptr, nullptr);
  ASSERT_TRUE(firePoll(*dialog));
  EXPECT_FALSE(dialog->pendingPoll());
  dialog->onCmdStartRecording(nullptr, nullptr);
  const ZADezuri::PITimeout_t pending = dialog->pendingPoll();
  ASSERT_TRUE(pending);
  dialog.reset();
  // The timer that would have fired finds nothing to call.
  EXPECT_EQ(0, host_.host.server.executeTimeoutFunction(message(pending), nullptr));
}

TEST_F(LiveLoggingDialogsTest, ANewAutoStartDialogIsOffAndShowsThePresentMomentAndTwentyMinutes)
{
  const kelTest::ScopedSystemTime clock(LATE_2026 + 0.75);
  AutoStartDialog dialog;
  EXPECT_EQ(-1.0, dialog.getStartTime());
  EXPECT_EQ(-1.0, dialog.getHaltTime());
  std::vector<int> shown;
  for (const QSpinBox* field : spinners(dialog))
    shown.push_back(field->value());
  // Start day, year, hour, minute, second; TTL; halt; duration.
  EXPECT_EQ((std::vector<int>{365, 2026, 23, 50, 0, 0, 0, 0, 365, 2026, 23, 50, 0, 0, 20, 0}), shown);
  // The day's range is this year's length, the year's a hundred years on.
  EXPECT_EQ(365, spinners(dialog)[0]->maximum());
  EXPECT_EQ(2126, spinners(dialog)[1]->maximum());
  dialog.setTtl(-5.0);
  dialog.setDuration(-5.0);
  EXPECT_EQ(0, spinners(dialog)[5]->value() + spinners(dialog)[6]->value() + spinners(dialog)[7]->value());
  EXPECT_EQ(0, spinners(dialog)[13]->value() + spinners(dialog)[14]->value() + spinners(dialog)[15]->value());
}

TEST_F(LiveLoggingDialogsTest, InstantsCrossYearEndsOnTheScenarioReferenceYearsScale)
{
  struct Case
  {
    double systemTime;
    int referenceYear;
    int ttlMinutes;
    std::vector<int> start;
    double startTime;
  };
  // Late on the last day of a year, and of a leap year: the start lands on day 1 of the next year.
  const std::vector<Case> cases = {
    {LATE_2026, 2026, 20, {1, 2027, 0, 10, 0}, 365 * DAY + 600.0},
    {LATE_2028, 2028, 2, {1, 2029, 0, 1, 0}, 366 * DAY + 60.0},
    {LATE_2028, 2027, 2, {1, 2029, 0, 1, 0}, (365 + 366) * DAY + 60.0},
  };
  for (const Case& example : cases)
  {
    const kelTest::ScopedSystemTime clock(example.systemTime + 0.5);
    DOVeri::setReferenceYear(example.referenceYear);
    AutoStartDialog dialog;
    spinners(dialog)[6]->setValue(example.ttlMinutes);
    EXPECT_EQ(1, dialog.onCmdGoTtl(nullptr, nullptr));
    std::vector<int> start;
    for (int field = 0; field < 5; ++field)
      start.push_back(spinners(dialog)[field]->value());
    EXPECT_EQ(example.start, start) << example.referenceYear;
    button(dialog, " Use Auto Start Time")->setChecked(true);
    dialog.onCmdCheckStart(nullptr, nullptr);
    EXPECT_TRUE(dialog.startEnabled());
    EXPECT_EQ(example.startTime, dialog.getStartTime()) << example.referenceYear;
    EXPECT_EQ(-1.0, dialog.getHaltTime());
  }
}

TEST_F(LiveLoggingDialogsTest, TheTtlAndDurationButtonsSetTheStartAndTheHaltFromTheFields)
{
  // 14 February 2026, 10:00:00 UTC: day 45.
  const kelTest::ScopedSystemTime clock(1771063200.0);
  AutoStartDialog dialog;
  spinners(dialog)[5]->setValue(1);
  spinners(dialog)[7]->setValue(30);
  dialog.onCmdGoTtl(nullptr, nullptr);
  std::vector<int> start;
  for (int field = 0; field < 5; ++field)
    start.push_back(spinners(dialog)[field]->value());
  EXPECT_EQ((std::vector<int>{45, 2026, 11, 0, 30}), start);

  // The halt follows the start fields even with the start off: 23:50:00 and 20 minutes is 00:10:00 next day.
  spinners(dialog)[2]->setValue(23);
  spinners(dialog)[3]->setValue(50);
  spinners(dialog)[4]->setValue(0);
  dialog.onCmdGoDuration(nullptr, nullptr);
  std::vector<int> halt;
  for (int field = 8; field < 13; ++field)
    halt.push_back(spinners(dialog)[field]->value());
  EXPECT_EQ((std::vector<int>{46, 2026, 0, 10, 0}), halt);
  EXPECT_FALSE(dialog.startEnabled());

  // "Now" puts the present moment back and clears the time to launch.
  dialog.onCmdNowStart(nullptr, nullptr);
  EXPECT_EQ(10, spinners(dialog)[2]->value());
  EXPECT_EQ(0, spinners(dialog)[5]->value() + spinners(dialog)[7]->value());
  dialog.onCmdNowHalt(nullptr, nullptr);
  EXPECT_EQ(45, spinners(dialog)[8]->value());
  EXPECT_EQ(20, spinners(dialog)[14]->value());
}

}
