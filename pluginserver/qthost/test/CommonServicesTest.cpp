#include <gtest/gtest.h>
#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include "core/geodesy/Vec3.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginserver/dispatch/NullDoVeri.h"
#include "pluginserver/qthost/EphemerisCalculations.h"
#include "pluginserver/qthost/test/FakeScenario.h"
#include "pluginserver/qthost/test/HostServicesTestSupport.h"
#include "pluginserver/server/LiveLoggingManager.h"
#include "pluginserver/server/PluginFOXException.h"
#include "pluginserver/server/ServiceManager.h"
#include "pluginserver/server/test/NullLiveLogging.h"
#include "qttoolkit/widgets/Toast.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using PIServerTest::ConsoleLine;
using Lines = std::vector<ConsoleLine>;
using Calls = std::vector<std::string>;

// Records each toast as its text and the number of its duration, 0 for short and 1 for long.
class RecordingToast : public kelQt::Toast
{
public:
  void showText(const QString& text, Duration duration) override
  {
    shown.push_back(text.toStdString() + " " + std::to_string(duration));
  }
  Calls shown;
};

/// The live-logging service, recording what the host set on it.
class RecordingLiveLogging : public PIServerTest::NullLiveLogging, public ZADezuri::Service
{
public:
  void setFilename(const std::string& name) override { calls.push_back("file " + name); }
  void setForceOverwrite(bool value) override { calls.push_back("overwrite " + std::to_string(value)); }
  void setInterval(bool use, double seconds) override
  {
    // std::to_string prints a double with six decimals, which is why the tests expect 60 as
    // "60.000000".
    calls.push_back("interval " + std::to_string(use) + " " + std::to_string(seconds));
  }
  void setOrganizeByDate(bool value) override { calls.push_back("byDate " + std::to_string(value)); }
  void setHaltTime(double seconds) override { calls.push_back("halt " + std::to_string(seconds)); }
  void setStartTime(double seconds) override { calls.push_back("start " + std::to_string(seconds)); }
  int startLogging(double now) override
  {
    calls.push_back("startLogging " + std::to_string(now));
    // Zero is passed on as success: the recording test expects PI_RECORDING_OK from a start that
    // gets this far.
    return 0;
  }
  // A code other than success, so that the test can see the host hand the service's own answer
  // back to the plug-in.
  int stopLogging() override { return ZADezuri::PI_RECORDING_NOT_ACTIVE; }
  // The object is both the registered service and the interface behind it, so calls made through
  // the registry end up in this log.
  ZADezuri::BindableInterface* getInterface() override { return this; }
  std::string getName() const override { return PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME; }
  Calls calls;
};

/// Scenario data at a fixed time with one platform, 42, at a known position.
class FixedData : public PIServer::NullDoVeri
{
public:
  double clockGetTime() override { return 100.0; }
  int getReferenceYear() override { return 2024; }
  // Answers 0 for success and 1 for failure. A request for another platform or in another
  // coordinate system fails, so a caller asking in the wrong frame gets no position.
  int getDataPoint(unsigned long id, double, DOVeri::PIPlatformPoint* point, DOVeri::DOVeriRetrievalMethod_t,
                   DOVeri::PICoordReferenceFrame const& frame) override
  {
    if (id != 42 || frame.coordSystem != DOVeri::PI_COORDSYS_LLA)
      return 1;
    point->position = {0.5, 1.0, 10.0};
    return 0;
  }
};

class FixedEphemeris : public PIServer::EphemerisCalculations
{
public:
  // Writes down the reference year and the x of the position it was asked about. The log is
  // mutable because the method is const.
  int isEclipsed(const kelCore::TimeStamp& time, const kelCore::Vec3& position) const override
  {
    asked.push_back(std::to_string(time.referenceYear()) + " " + std::to_string(position.x()));
    return answer;
  }
  mutable Calls asked;
  // 1 means eclipsed and -1 a failed calculation; tests change it between calls.
  int answer = 1;
};

class CommonServicesTest : public ::testing::Test
{
protected:
  // Gives the host the scenario and the data source that the tests below rely on; the clock of
  // that data stands at 100 seconds.
  CommonServicesTest()
  {
    host.common->setScenario(&scenario);
    host.context->setDoVeri(data);
  }

  kelQtTest::ScopedFileDialogs dialogs;
  PIServerTest::QtHost host;
  PIServerTest::FakeScenario scenario;
  std::shared_ptr<FixedData> data = std::make_shared<FixedData>();
};

// An empty channel becomes "Plug-ins". Text with and without a final newline both arrive as one
// line, and percent signs pass through unchanged.
TEST_F(CommonServicesTest, NotifyEndsTheLineOnceAndKeepsTheChannel)
{
  host.common->notify("plain", ZADezuri::NOTIFY_WARN, "");
  host.common->notify("ended\n", ZADezuri::NOTIFY_DEBUG_INFO, "Channel");
  host.common->notify("100% %s", ZADezuri::NOTIFY_ERROR, "");
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_WARN, "Plug-ins", "plain"},
                               {kelNotify::NOTIFY_DEBUG_INFO, "Channel", "ended"},
                               {kelNotify::NOTIFY_ERROR, "Plug-ins", "100% %s"}}));
}

TEST_F(CommonServicesTest, MessagesAreHandedOverAsDataAndEndedOnce)
{
  // Used as a format string, this text would make the formatter read arguments that were never
  // passed; it must come out exactly as it went in.
  host.common->errorMsg_("%s%d%n broken");
  host.common->warningMsg_("ended\n");
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "%s%d%n broken"},
                               {kelNotify::NOTIFY_WARN, "Plug-ins", "ended"}}));
}

// Without a toast the call returns 1 and logs an error. With one it returns 0, and a duration that
// is not the long one, such as 7, is shown as short.
TEST_F(CommonServicesTest, ToastsAreShortUnlessLongAndNeedAToast)
{
  EXPECT_EQ(host.common->showToastNotification("none", ZADezuri::TOASTDURATION_SHORT), 1);
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins",
                                "showToastNotification() could not display toast notification"}}));
  RecordingToast toast;
  host.common->setToast(&toast);
  EXPECT_EQ(host.common->showToastNotification("long", ZADezuri::TOASTDURATION_LONG), 0);
  EXPECT_EQ(host.common->showToastNotification("odd", static_cast<ZADezuri::ToastDuration>(7)), 0);
  EXPECT_EQ(toast.shown, (Calls{"long 1", "odd 0"}));
}

// The first dialog has nothing stored and opens at "/start". Its choice is stored under the key
// and takes precedence over "/elsewhere" the second time.
TEST_F(CommonServicesTest, ALoadDialogWithAKeyStartsTheSecondTimeWhereTheFirstChoiceWas)
{
  QMainWindow window;
  host.server.setQtMainWindow(&window);
  dialogs.dialogs->answer = QStringList{"/data/first/a.asi"};
  EXPECT_EQ(host.common->showLoadDialog("Open", "Files", "ASI (*.asi)", "Prefix", false, nullptr, "/start"),
            "/data/first/a.asi");
  dialogs.dialogs->answer = QStringList{"/data/first/b.asi", "/data/first/c.asi"};
  // Several chosen files come back as one string, joined by semicolons.
  EXPECT_EQ(host.common->showLoadDialog("Open", "Files", "ASI (*.asi)", "Prefix", true, nullptr, "/elsewhere"),
            "/data/first/b.asi;/data/first/c.asi");
  ASSERT_EQ(dialogs.dialogs->requests.size(), 2u);
  EXPECT_EQ(dialogs.dialogs->requests[0].dir, "/start");
  // The remembered start is the whole path of the chosen file, not just its folder.
  EXPECT_EQ(dialogs.dialogs->requests[1].dir, "/data/first/a.asi");
  // The plug-in passed no parent, so the main window set on the server is used.
  EXPECT_EQ(dialogs.dialogs->requests[1].parent, &window);
  EXPECT_EQ(dialogs.dialogs->requests[1].filter, "ASI (*.asi)");
}

/// A plug-in's dialog without a start of its own (the file reader's "Import Files") starts in the user's home
/// folder, not in the program's settings folder.
TEST_F(CommonServicesTest, ADialogWithoutAStartOfItsOwnStartsInTheUsersHome)
{
  // Setting HOME makes the expected folder independent of the account that runs the test.
  host.home.environment.set("HOME", "/home/tester");
  dialogs.dialogs->answer = QStringList{"/data/first/a.asi"};
  // The start is empty and nothing is stored under these keys, so all three kinds of dialog have
  // to fall back to the home folder.
  host.common->showLoadDialog("Import Files", "LastFileReaderDirectory", "ASI (*.asi)", "SETTINGS", true, nullptr, "");
  host.common->showSaveDialog("Save", "Saved", "*.txt", true, "Prefix", nullptr, "");
  host.common->showDirectorySelectDialog("Pick", "Picked", "Prefix", nullptr, "");
  ASSERT_EQ(dialogs.dialogs->requests.size(), 3u);
  for (const auto& request : dialogs.dialogs->requests)
    EXPECT_EQ(request.dir, "/home/tester") << request.kind.toStdString();
}

TEST_F(CommonServicesTest, EveryDialogFindsTheDirectoryStoredUnderItsKey)
{
  // Key parts beyond ASCII name the same remembered directory for every dialog.
  const std::string name = "R\xc3\xa9pertoire";
  // The literal is split because a hex escape takes in every hex digit that follows: without the
  // break, the "f" of "fix" would become part of the escape.
  const std::string prefix = "Pr\xc3\xa9""fix";
  host.common->setStoredDirectory(name, "/data/stored", prefix);
  dialogs.dialogs->answer = QStringList{"/data/x"};
  // The stored directory wins over "/start". The choice made here, "/data/x", replaces it, and the
  // load dialog then finds that under the same key.
  host.common->showDirectorySelectDialog("Pick", name, prefix, nullptr, "/start");
  host.common->showLoadDialog("Open", name, "ASI (*.asi)", prefix, false, nullptr, "/start");
  ASSERT_EQ(dialogs.dialogs->requests.size(), 2u);
  EXPECT_EQ(dialogs.dialogs->requests[0].dir, "/data/stored");
  EXPECT_EQ(dialogs.dialogs->requests[1].dir, "/data/x") << "the directory dialog's choice is remembered for the next";
}

// An empty name means there is no key: the dialogs still work and return the choice, but nothing
// is written under the prefix.
TEST_F(CommonServicesTest, ADialogWithoutAKeyRemembersNothing)
{
  dialogs.dialogs->answer = QStringList{"/data/x"};
  EXPECT_EQ(host.common->showDirectorySelectDialog("Pick", "", "Prefix", nullptr, "/start"), "/data/x");
  EXPECT_EQ(host.common->showSaveDialog("Save", "", "*.txt", true, "Prefix", nullptr, "/start"), "/data/x.txt")
    << "a save takes the suffix of its filter";
  EXPECT_FALSE(dialogs.stored("Private/Prefix/").isValid());
  EXPECT_EQ(dialogs.dialogs->requests[0].kind, "directory");
  EXPECT_EQ(dialogs.dialogs->requests[1].kind, "save");
}

// Overrides form a stack. Ending the cross uncovers the wait cursor beneath it, and ending that
// leaves no override, so each begin needs its own end.
TEST_F(CommonServicesTest, CursorOverridesNestAndOneEndPopsOne)
{
  host.common->beginWaitCursor();
  host.common->beginCursorOverride(ZADezuri::PI_CURSOR_CROSS);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
  host.common->endCursorOverride();
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  host.common->endWaitCursor();
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(CommonServicesTest, IdentityStatusAndServerStatusGoToTheirOwners)
{
  EXPECT_EQ(host.common->getApplicationVersion(), 10.0);
  EXPECT_EQ(host.common->getApplicationID(), 5);
  host.common->setServerStatus(ZADezuri::PI_SERVERSTATUS_GOOD);
  host.common->setServerStatusColor(0x00FF00FFu);
  EXPECT_EQ(host.common->getServerStatus(), ZADezuri::PI_SERVERSTATUS_GOOD);
  EXPECT_EQ(host.common->getServerStatusColor(), 0x00FF00FFu);
  // Status and colour are held by the scenario. Once it is detached the getters answer with
  // UNKNOWN and 0 instead of the values set before.
  host.common->setScenario(nullptr);
  EXPECT_EQ(host.common->getServerStatus(), ZADezuri::PI_SERVERSTATUS_UNKNOWN);
  EXPECT_EQ(host.common->getServerStatusColor(), 0u);

  QMainWindow window;
  host.server.setQtMainWindow(&window);
  host.common->printStatusText("status");
  EXPECT_EQ(window.statusBar()->currentMessage(), "status");
  host.common->debugMessageBox(nullptr, "Title", "Text");
  EXPECT_EQ(host.boxes->shown, (std::vector<std::pair<std::string, std::string>>{{"Title", "Text"}}));
}

// Walks through the conditions in order: a registered service, then live mode, then the start time
// compared with the clock at 100.
TEST_F(CommonServicesTest, RecordingNeedsTheServiceAndLiveModeAndWaitsForAFutureStart)
{
  PIServer::LiveLoggingManager logging(host.server.serviceManager());
  host.common->setLiveLoggingManager(&logging);
  // The manager exists but the registry is still empty, so both start and stop report the missing
  // service.
  EXPECT_EQ(host.common->startRecording("f", false, false, 0, false, 0, 0), ZADezuri::PI_RECORDING_NO_SERVICE);
  EXPECT_EQ(host.common->stopRecording(), ZADezuri::PI_RECORDING_NO_SERVICE);
  RecordingLiveLogging service;
  // The manager was built before this registration, so the service has to be looked up when it is
  // needed.
  host.server.serviceManager().registerService(&service);
  scenario.mode = PIServer::BaseScenario::FILE_MODE;
  EXPECT_EQ(host.common->startRecording("f", false, false, 0, false, 0, 0), ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE);
  scenario.mode = PIServer::BaseScenario::LIVE_MODE;
  kelTest::EnvironmentGuard environment;
  environment.set("RECORD_DIR", "/records");
  // A start at 200 lies after the clock's 100, so the start time is handed to the service and the
  // result is pending. The halt at 50, earlier than both, reaches the service as -1, and the
  // variable in the file name is expanded.
  EXPECT_EQ(host.common->startRecording("$(RECORD_DIR)/live.asi", true, true, 60, false, 200, 50),
            ZADezuri::PI_RECORDING_PENDING);
  EXPECT_EQ(service.calls, (Calls{"file /records/live.asi", "overwrite 1", "interval 1 60.000000", "byDate 0",
                                  "halt -1.000000", "start 200.000000"}));
  // Emptied so that the positions below count from this call; the halt time is the fifth setting
  // sent, at index 4.
  service.calls.clear();
  // A start at 10 has already passed, so logging begins at once with the current time, 100. The
  // halt at 500 is still ahead and is passed on as it is.
  EXPECT_EQ(host.common->startRecording("now.asi", false, false, 0, true, 10, 500), ZADezuri::PI_RECORDING_OK);
  EXPECT_EQ(service.calls.back(), "startLogging 100.000000");
  EXPECT_EQ(service.calls[4], "halt 500.000000");
  EXPECT_EQ(host.common->stopRecording(), ZADezuri::PI_RECORDING_NOT_ACTIVE);
  // The registry refers to a local object, which must be taken out before it is destroyed.
  host.server.serviceManager().unregisterService(&service);
}

// Takes the position from the data source and the time from its clock, then asks the calculation.
// The result code tells whether there was an answer; the answer itself goes into the flag.
TEST_F(CommonServicesTest, EarthEclipseAsksAtThePlatformsPositionNow)
{
  bool eclipsed = false;
  // No calculation is set yet, so the call fails; the list at the end shows that it logs nothing.
  EXPECT_EQ(host.common->checkEarthEclipse(42, &eclipsed), -1);
  FixedEphemeris ephemeris;
  host.common->setEphemerisCalculations(&ephemeris);
  EXPECT_EQ(host.common->checkEarthEclipse(42, &eclipsed), 0);
  EXPECT_TRUE(eclipsed);
  EXPECT_EQ(ephemeris.asked, Calls{"2024 0.500000"});
  // A calculation that fails turns into -1. The flag is cleared first to show that a failure does
  // not set it to true.
  ephemeris.answer = -1;
  eclipsed = false;
  EXPECT_EQ(host.common->checkEarthEclipse(42, &eclipsed), -1);
  EXPECT_FALSE(eclipsed);
  EXPECT_EQ(host.common->checkEarthEclipse(42, nullptr), -1);
  // The data source knows only platform 42, so 7 fails while the position is being fetched.
  EXPECT_EQ(host.common->checkEarthEclipse(7, &eclipsed), -1);
  // Four calls failed but only two lines are expected: a missing or failing calculation is
  // reported by the return code alone.
  EXPECT_EQ(host.lines,
            (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "checkEarthEclipse(): NULL isEclipsed parameter."},
                   {kelNotify::NOTIFY_ERROR, "Plug-ins",
                    "checkEarthEclipse(): Error while retrieving data for Unique ID.  Refer to supplementary "
                    "getDataPoint error message."}}));
}

// Registering answers 0 for an accepted version and 1 for a refused one, while verifying answers 1
// for a plug-in that passed and throws for one that did not.
TEST_F(CommonServicesTest, OnlyFox16IsAcceptedAndUnverifiedPluginsRaise)
{
  PluginClientData plugin("fox.so");
  plugin.metaData().name = "Old";
  EXPECT_EQ(host.common->registerFoxVersion(&plugin, 1, 4), 1);
  EXPECT_EQ(host.lines, (Lines{{kelNotify::NOTIFY_ERROR, "Plug-ins", "Plug-in 'Old' uses unsupported FOX version 1.4."}}));
  EXPECT_THROW(host.common->verifyFoxVersion(&plugin), PluginFOXException);
  // The same plug-in may register again: 1.6 replaces the refused 1.4, and verification then
  // succeeds.
  EXPECT_EQ(host.common->registerFoxVersion(&plugin, 1, 6), 0);
  EXPECT_EQ(host.common->verifyFoxVersion(&plugin), 1);
  // Direct access is refused even with the accepted version.
  EXPECT_THROW(host.common->verifyFoxVersionDirectAccess(&plugin), PluginFOXException);
  EXPECT_EQ(host.common->registerFoxVersion(nullptr, 1, 6), 1);
}

// Registration needs the server and returns 1 without it. The application ID is still 5 then, so
// it does not depend on the server being set.
TEST_F(CommonServicesTest, ServicesGoToTheServersRegistry)
{
  RecordingLiveLogging service;
  EXPECT_EQ(host.common->registerService(&service), 0);
  EXPECT_EQ(host.common->unregisterService(&service), 0);
  host.common->setPluginServer(nullptr);
  EXPECT_EQ(host.common->registerService(&service), 1);
  EXPECT_EQ(host.common->getApplicationID(), 5);
}

}
