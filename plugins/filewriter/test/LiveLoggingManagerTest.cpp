// The live-logging manager of the 10-series main program in the running host: its command-line options,
// the settings it keeps in the plug-in registry across a restart of the host, the automatic start when the
// host goes live, its two actions with their messages and toasts, and the plug-in's "Live Logging..." entry.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <QAction>
#include <QMenu>
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PICommandLine.h"
#include "pluginapi/PIRegistry.h"
#include "plugins/filewriter/FileWriterPlugin.h"
#include "plugins/filewriter/livelogging/LiveLoggingData.h"
#include "plugins/filewriter/livelogging/LiveLoggingDialog.h"
#include "plugins/filewriter/livelogging/LiveLoggingManager.h"
#include "plugins/filewriter/livelogging/LiveLoggingNames.h"
#include "plugins/filewriter/test/CommandLineArguments.h"
#include "plugins/filewriter/test/RecordingServices.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"

using FileWriterLib::LiveLoggingManager;
using FileWriterTest::Arguments;
using FileWriterTest::Start;

namespace
{

/// Keeps every registration as "flag name: help" or "parameter name: help".
class Registrations : public PIApp::CommandLineRegistration
{
public:
  int registerFlag(const std::string& name, const std::string& help) override
  {
    made.push_back("flag " + name + ": " + help);
    return 0;
  }
  int registerParameter(const std::string& name, const std::string& help) override
  {
    made.push_back("parameter " + name + ": " + help);
    return 0;
  }
  int registerVector(const std::string& name, const std::string& help) override
  {
    made.push_back("vector " + name + ": " + help);
    return 0;
  }
  std::vector<std::string> made;
};

class LiveLoggingManagerTest : public ::testing::Test
{
protected:
  LiveLoggingManagerTest()
  {
    FileWriterTest::serve(host_, services_);
    services_->setActionRegistry(&actions_);
    host_.host.server.setQtPluginMenu(&pluginMenu_);
  }

  void goLive() { host_.scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL); }

  /// What the manager printed and showed since the last call, printed lines first.
  std::pair<std::vector<std::string>, std::vector<std::string>> takeMessages()
  {
    std::vector<std::string> printed;
    for (const auto& line : host_.host.lines)
      printed.push_back(line.text);
    host_.host.lines.clear();
    std::vector<std::string> toasts;
    toasts.swap(services_->toasts);
    return {printed, toasts};
  }

  /// Runs the action as the user would.
  void trigger(const std::string& name)
  {
    kelQt::Action* action = actions_.findAction(QString::fromStdString(name));
    ASSERT_NE(nullptr, action) << name;
    action->action()->trigger();
  }

  using Messages = std::pair<std::vector<std::string>, std::vector<std::string>>;
  static Messages both(const std::string& text) { return {{text}, {text}}; }

  // The host deletes the plug-in's actions and menu entries when it goes, so their registry and menu outlive it.
  kelQt::ActionRegistry actions_{nullptr};
  QMenu pluginMenu_{"Plug-ins"};
  PluginHostTest::PluginHost host_;
  std::shared_ptr<FileWriterTest::RecordingServices> services_ = std::make_shared<FileWriterTest::RecordingServices>();
};

TEST_F(LiveLoggingManagerTest, TheSixOptionsAreRegisteredInOrderWithTheirHelp)
{
  Registrations registrations;
  LiveLoggingManager::configureCommandLine(registrations);
  EXPECT_EQ((std::vector<std::string>{
              "flag liveLogging-autostart: If set, live logging will start as soon as ORVANE goes into live mode. "
              "Requires that a valid filename has been specified",
              "parameter liveLogging-filename: Location of the live logging output file",
              "flag liveLogging-useInterval: If set, the recording will close the file after length minutes and "
              "start a new file; time stamp will be appended to the filename",
              "parameter liveLogging-interval: Number of minutes before starting a new live logging file",
              "flag liveLogging-forceOverwrite: If true, overwrite an existing file, otherwise will error on existing "
              "file",
              "flag liveLogging-organizeByDate: If true, save recordings into a directory hierarchy based on "
              "scenario time in the ordinal format of year/month/day"}),
    registrations.made);
  // The plug-in registers them in every host.
  Registrations fromPlugin;
  FileWriterPlugin plugin;
  EXPECT_EQ(0, plugin.ConfigureCommandLine(fromPlugin));
  EXPECT_EQ(registrations.made, fromPlugin.made);
}

TEST_F(LiveLoggingManagerTest, OptionsOverrideTheRegistryAndTheSettingsComeBackAfterARestartWithoutTheRequest)
{
  {
    LiveLoggingManager manager;
    manager.processCommandLine(Arguments());
    // An empty registry: interval logging off, 30 minutes, no name, nothing requested.
    EXPECT_FALSE(manager.useInterval());
    EXPECT_EQ(30, manager.intervalMinutes());
    EXPECT_EQ("", manager.filename());
    EXPECT_FALSE(manager.data().startRequested);
    EXPECT_EQ(Messages(), takeMessages());
  }
  PIGUI::PIRegistry::setValue("liveLogging-interval", "45");
  PIGUI::PIRegistry::setValue("liveLogging-useInterval", "true");
  {
    LiveLoggingManager manager;
    manager.processCommandLine(Arguments({"liveLogging-forceOverwrite", "liveLogging-organizeByDate",
                                           "liveLogging-autostart"},
      {{"liveLogging-interval", "15"}, {"liveLogging-filename", "/data/run"}}));
    EXPECT_EQ(15, manager.intervalMinutes());
    EXPECT_FALSE(manager.useInterval());
    EXPECT_TRUE(manager.forceOverwrite());
    EXPECT_TRUE(manager.organizeByDate());
    EXPECT_EQ("/data/run.asi", manager.filename());
    // Not live: the request waits.
    EXPECT_TRUE(manager.data().startRequested);
    EXPECT_TRUE(services_->starts.empty());
    manager.setUseInterval(true);
  }
  // The host restarts: its settings are read again from the file.
  host_.settings.save();
  QSettings reread(QString::fromStdString(host_.host.home.file("orvane.ini")), QSettings::IniFormat);
  kelQt::SettingsModel restarted(nullptr, reread);
  host_.widgets->setSettings(&restarted);
  LiveLoggingManager manager;
  manager.processCommandLine(Arguments());
  EXPECT_EQ("/data/run.asi", manager.filename());
  EXPECT_EQ(15, manager.intervalMinutes());
  EXPECT_TRUE(manager.useInterval());
  EXPECT_TRUE(manager.forceOverwrite());
  EXPECT_TRUE(manager.organizeByDate());
  EXPECT_FALSE(manager.data().startRequested);
  // An interval that is no number gives 0 minutes, passed on as no interval.
  manager.processCommandLine(Arguments({}, {{"liveLogging-interval", "soon"}}));
  EXPECT_EQ(0, manager.intervalMinutes());
  host_.widgets->setSettings(&host_.settings);
}

TEST_F(LiveLoggingManagerTest, WithAutostartGoingLiveStartsARunAndLeavingLiveModeEndsIt)
{
  LiveLoggingManager manager;
  manager.processCommandLine(
    Arguments({"liveLogging-autostart", "liveLogging-useInterval"}, {{"liveLogging-filename", "/data/run.hdf5"}}));
  EXPECT_FALSE(manager.canStart());
  takeMessages();
  goLive();
  manager.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
  EXPECT_TRUE(manager.canStart());
  EXPECT_EQ((std::vector<Start>{{"/data/run.hdf5", false, true, 1800.0, false, -1.0, -1.0}}), services_->starts);
  EXPECT_EQ(both("Started Live Logging"), takeMessages());
  EXPECT_TRUE(manager.data().recording);
  manager.listenToEvents(PI_APPEVENT_LIVETOFILE, nullptr);
  EXPECT_FALSE(manager.canStart());
  EXPECT_FALSE(manager.data().recording);

  // Every refusal is reported; after one from an event the dialog is shown.
  const std::vector<std::pair<ZADezuri::PIRecording_t, std::string>> refusals = {
    {ZADezuri::PI_RECORDING_NOT_ACTIVE, "Live Logging: Recording not active"},
    {ZADezuri::PI_RECORDING_NO_SERVICE, "Live Logging: No logging service found"},
    {ZADezuri::PI_RECORDING_INVALID_FILENAME, "Live Logging: Invalid filename"},
    {ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST, "Live Logging: File Already Exists"},
    {ZADezuri::PI_RECORDING_NOT_IN_LIVE_MODE, "Live Logging: Logging only supported in Live Mode"}};
  for (const auto& [answer, text] : refusals)
  {
    manager.closeDialog();
    services_->answer = answer;
    manager.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
    EXPECT_EQ(both(text), takeMessages());
    EXPECT_FALSE(manager.data().recording);
    ASSERT_NE(nullptr, manager.dialog()) << text;
    EXPECT_TRUE(manager.dialog()->isShown());
    EXPECT_TRUE(manager.dialog()->canStart());
    manager.listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr);
  }
  // A start in the future counts as a start: no dialog.
  manager.closeDialog();
  services_->answer = ZADezuri::PI_RECORDING_PENDING;
  manager.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
  EXPECT_EQ(both("Live Logging: Recording pending"), takeMessages());
  EXPECT_EQ(nullptr, manager.dialog());
}

// A feed deletes its live scenario and opens the next one, the clock running live throughout: an automatic start that
// was refused in the first scenario starts again at the named file, and a run that was logging goes on into a file
// named with the next scenario's start time, until a restart begins a new run.
TEST_F(LiveLoggingManagerTest, TheNextLiveScenarioStartsARefusedAutostartAtItsNameAndGoesOnWithARunningOne)
{
  const std::string file = "/data/run.asi";
  LiveLoggingManager manager;
  manager.processCommandLine(Arguments({"liveLogging-autostart"}, {{"liveLogging-filename", file}}));
  goLive();
  services_->answer = ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST;
  manager.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
  EXPECT_FALSE(manager.data().recording);
  manager.closeDialog();
  services_->answer = ZADezuri::PI_RECORDING_OK;
  const struct
  {
    double time;
    std::string name;
  } scenarios[] = {{120.0, file}, {180.0, FileWriterLib::addTimeStamp(180.0, DOVeri::getReferenceYear(), file)}};
  for (const auto& next : scenarios)
  {
    manager.listenToEvents(PI_APPEVENT_CLOSEFILE, nullptr);
    host_.scenario.setTime(next.time);
    manager.listenToEvents(PI_APPEVENT_LOADFILE, nullptr);
    ASSERT_FALSE(services_->starts.empty());
    EXPECT_EQ(next.name, std::get<0>(services_->starts.back())) << next.time;
    EXPECT_TRUE(manager.data().recording) << next.time;
  }
  // A restart ends the run that went on: the run it starts is a new one, at the named file.
  host_.scenario.setTime(240.0);
  trigger("Restart Live Logging");
  EXPECT_EQ(1, services_->stops);
  EXPECT_EQ(file, std::get<0>(services_->starts.back()));
  EXPECT_EQ(4u, services_->starts.size());
}

TEST_F(LiveLoggingManagerTest, AnAutostartWithoutANameFailsAtOnceInLiveMode)
{
  goLive();
  LiveLoggingManager manager;
  manager.processCommandLine(Arguments({"liveLogging-autostart"}));
  EXPECT_EQ(both("Live Logging failed to start due to missing filename"), takeMessages());
  EXPECT_TRUE(services_->starts.empty());
  // Not after the start-up attempt.
  EXPECT_EQ(nullptr, manager.dialog());
}

TEST_F(LiveLoggingManagerTest, TheActionsToggleAndRestartRecording)
{
  LiveLoggingManager manager;
  manager.processCommandLine(Arguments({}, {{"liveLogging-filename", "/data/run.asi"}}));
  // Outside live mode a toggle always asks for the next live mode; a restart flips the request.
  trigger("Toggle Live Logging");
  EXPECT_EQ(Messages({}, {"Live Logging will start when ORVANE enters Live Mode"}), takeMessages());
  EXPECT_TRUE(manager.data().startRequested);
  trigger("Toggle Live Logging");
  EXPECT_EQ(Messages({}, {"Live Logging will start when ORVANE enters Live Mode"}), takeMessages());
  trigger("Restart Live Logging");
  EXPECT_EQ(Messages({}, {"Live Logging auto start turned off"}), takeMessages());
  EXPECT_FALSE(manager.data().startRequested);
  EXPECT_TRUE(services_->starts.empty());

  goLive();
  manager.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
  trigger("Toggle Live Logging");
  EXPECT_EQ(1u, services_->starts.size());
  EXPECT_EQ(both("Started Live Logging"), takeMessages());
  // A toggle while recording stops and starts nothing.
  trigger("Toggle Live Logging");
  EXPECT_EQ(1, services_->stops);
  EXPECT_EQ(both("Live Logging stopped"), takeMessages());
  EXPECT_EQ(1u, services_->starts.size());
  EXPECT_FALSE(manager.data().recording);
  // A restart while recording stops and starts again at once; with the dialog open it stops there.
  trigger("Toggle Live Logging");
  manager.showDialog();
  takeMessages();
  trigger("Restart Live Logging");
  EXPECT_EQ(2, services_->stops);
  EXPECT_EQ(3u, services_->starts.size());
  EXPECT_EQ(Messages({"Live Logging: Recording stopped", "Started Live Logging"}, {"Started Live Logging"}),
    takeMessages());
  EXPECT_TRUE(manager.data().recording);
}

TEST_F(LiveLoggingManagerTest, InTheMainProgramThePluginOffersLiveLoggingAndCloseEndsTheManager)
{
  FileWriterPlugin plugin;
  EXPECT_EQ(0, plugin.StartUp(Arguments({}, {{"liveLogging-filename", "/data/run"}})));
  ASSERT_NE(nullptr, plugin.liveLoggingManager());
  EXPECT_EQ("/data/run.asi", plugin.liveLoggingManager()->filename());
  std::vector<std::string> entries;
  for (const QAction* entry : pluginMenu_.actions())
    entries.push_back(entry->text().toStdString());
  EXPECT_EQ(std::vector<std::string>{"Live Logging..."}, entries);
  for (const char* name : {"Show Live Logging", "Toggle Live Logging", "Restart Live Logging"})
    EXPECT_NE(nullptr, actions_.findAction(name)) << name;
  EXPECT_EQ(nullptr, actions_.findAction("Show ASI Export"));

  trigger("Show Live Logging");
  ASSERT_NE(nullptr, plugin.liveLoggingManager()->dialog());
  EXPECT_TRUE(plugin.liveLoggingManager()->dialog()->isShown());
  pluginMenu_.actions().front()->trigger();
  EXPECT_TRUE(plugin.liveLoggingManager()->dialog()->isShown());

  // The manager hears the plug-in's events.
  goLive();
  plugin.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
  EXPECT_TRUE(plugin.liveLoggingManager()->canStart());
  EXPECT_FALSE(plugin.liveLogging().scenarioIdentifier().empty());

  // A second start-up keeps the manager and reads the command line again.
  LiveLoggingManager* first = plugin.liveLoggingManager();
  EXPECT_EQ(0, plugin.StartUp(Arguments({}, {{"liveLogging-filename", "/data/other.zip"}})));
  EXPECT_EQ(first, plugin.liveLoggingManager());
  EXPECT_EQ("/data/other.zip", first->filename());
  EXPECT_EQ(2, pluginMenu_.actions().size());

  EXPECT_EQ(0, plugin.Close());
  EXPECT_EQ(nullptr, plugin.liveLoggingManager());
  EXPECT_EQ("/data/other.zip", PIGUI::PIRegistry::getValue("liveLogging-filename"));
}

}
