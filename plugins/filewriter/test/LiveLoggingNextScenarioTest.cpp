// A recording started in the Live Logging window while a feed deletes its live scenario and opens the next one, as a
// feed does when it reconnects, with the clock running live throughout: the host's own data calls, events and
// recording call reach the plug-in's live-logging service, and the files it writes are read back as text.

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QLabel>
#include <QWidget>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/FileWriterPlugin.h"
#include "plugins/filewriter/livelogging/LiveLoggingDialog.h"
#include "plugins/filewriter/livelogging/LiveLoggingManager.h"
#include "plugins/filewriter/livelogging/LiveLoggingNames.h"
#include "plugins/filewriter/test/CommandLineArguments.h"
#include "plugins/filewriter/test/RecordingServices.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/FullFileSystem.h"
#include "testing/HostRecording.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"

using FileWriterTest::Arguments;

namespace
{

/// The times of the PlatformData lines of an ASI file, by the name of their platform.
std::map<std::string, std::vector<double>> loggedTimes(const std::string& file)
{
  std::map<uint64_t, std::string> names;
  std::map<std::string, std::vector<double>> times;
  std::istringstream lines(kelTest::readFile(file));
  for (std::string line; std::getline(lines, line);)
  {
    std::istringstream fields(line);
    std::string keyword;
    uint64_t id = 0;
    char quote = 0;
    fields >> keyword >> id >> quote;
    if (keyword == "PlatformName")
      std::getline(fields, names[id], '"');
    double time = 0.0;
    if (keyword == "PlatformData" && fields >> time)
      times[names[id]].push_back(time);
  }
  return times;
}

class LiveLoggingNextScenarioTest : public ::testing::Test
{
protected:
  LiveLoggingNextScenarioTest()
  {
    FileWriterTest::serve(host_, services_);
    services_->setActionRegistry(&actions_);
    services_->setLiveLoggingManager(&recording_.liveLogging);
    recording_.scenario.initScenario("live", true, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
    services_->setScenario(&recording_.scenario);
    services_->passOn = true;
    host_.api.setLiveLoggingManager(&recording_.liveLogging);
    // The feed opens its own scenario.
    DOVeri::deleteScenario();
    host_.events.listener = [this](PIApplicationEvents_t event, void* data) { plugin_.listenToEvents(event, data); };
    host_.scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  }
  ~LiveLoggingNextScenarioTest() override
  {
    host_.events.listener = nullptr;
    host_.api.setLiveLoggingManager(nullptr);
    plugin_.Close();
    host_.host.server.deletePluginObjects(&host_.plugin);
  }

  /// The feed opens its live scenario at the time and creates the platform there.
  uint64_t openScenarioWith(const std::string& platform, double time, bool setsTheClockLive)
  {
    host_.scenario.setTime(time);
    DOVeri::initializeScenario("feed", 5000, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, true);
    if (setsTheClockLive)
      DOVeri::clockSetMode(DOVeri::PI_CLOCKMODE_FREEWHEEL);
    const DOVeri::PIPlatformHeader header(platform, 0, "ship.ive");
    const DOVeri::PIPlatformPoint point = pointAt(time);
    return DOVeri::createPlatform(&header, &point);
  }
  /// Sends the platform's points every second after the time `from` through `to`.
  void feed(uint64_t id, double from, double to)
  {
    for (double t = from + 1.0; t <= to; t += 1.0)
    {
      host_.scenario.setTime(t);
      const DOVeri::PIPlatformPoint point = pointAt(t);
      EXPECT_EQ(0, DOVeri::addDataPoint(id, &point));
    }
  }
  static DOVeri::PIPlatformPoint pointAt(double time)
  {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.5 + 1e-5 * time, -1.3, 100.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }
  std::string status() const
  {
    auto* content = static_cast<QWidget*>(plugin_.liveLoggingManager()->dialog()->getObject());
    return content->findChildren<QLabel*>().back()->text().toStdString();
  }

  kelQt::ActionRegistry actions_{nullptr};
  PluginHostTest::PluginHost host_;
  kelTest::HostRecording recording_{host_.host.server.serviceManager(), host_.settings};
  std::shared_ptr<FileWriterTest::RecordingServices> services_ = std::make_shared<FileWriterTest::RecordingServices>();
  FileWriterPlugin plugin_;
};

// The recording waits for the next live scenario as its window says, starts when the feed opens it, with the clock
// left live or set live again (no change of mode follows either), and logs that scenario into the next file, named
// with its start time as the next file of an interval run is; the first file keeps the first scenario as it was
// closed.
TEST_F(LiveLoggingNextScenarioTest, ARecordingPendingAfterTheFeedDeletesItsScenarioLogsTheNextOneIntoTheNextFile)
{
  for (const bool setsTheClockLive : {false, true})
  {
    SCOPED_TRACE(setsTheClockLive ? "the feed sets the clock live again" : "the clock stays live");
    kelTest::ScratchDirectory scratch;
    const std::string file = scratch.file("run.asi");
    ASSERT_EQ(0, plugin_.StartUp(Arguments({}, {{"liveLogging-filename", file}})));
    const uint64_t first = openScenarioWith("first", 100.0, setsTheClockLive);
    // The program went live with the first scenario.
    plugin_.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
    FileWriterLib::LiveLoggingManager& manager = *plugin_.liveLoggingManager();
    manager.showDialog();
    manager.dialog()->onCmdStartRecording(nullptr, nullptr);
    EXPECT_EQ("Recording", status());
    feed(first, 100.0, 110.0);

    DOVeri::deleteScenario();
    EXPECT_EQ("Recording pending next Live Mode scenario", status());
    const uint64_t second = openScenarioWith("second", 120.0, setsTheClockLive);
    EXPECT_EQ("Recording", status());
    EXPECT_TRUE(manager.data().recording);
    feed(second, 120.0, 130.0);
    manager.dialog()->onCmdStopRecording(nullptr, nullptr);
    EXPECT_EQ("Not Recording", status());

    const std::string next = FileWriterLib::addTimeStamp(120.0, DOVeri::getReferenceYear(), file);
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
      files.insert(entry.path().string());
    EXPECT_EQ((std::set<std::string>{file, next}), files);
    const std::vector<double> firstTimes = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110};
    const std::vector<double> secondTimes = {120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130};
    EXPECT_EQ((std::map<std::string, std::vector<double>>{{"first", firstTimes}}), loggedTimes(file));
    EXPECT_EQ((std::map<std::string, std::vector<double>>{{"second", secondTimes}}), loggedTimes(next));
    DOVeri::deleteScenario();
    plugin_.Close();
    host_.host.server.deletePluginObjects(&host_.plugin);
  }
}

// An interval run that goes on into the next live scenario names each scenario in the files logged of it by the
// scenario's own start: the files of the first scenario the first, the file of the next scenario the next.
TEST_F(LiveLoggingNextScenarioTest, AnIntervalRunGoingOnIntoTheNextScenarioNamesEachScenarioInItsFilesByItsStart)
{
  kelTest::ScopedSystemTime now;
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("run.asi");
  ASSERT_EQ(0, plugin_.StartUp(Arguments({"liveLogging-useInterval"},
    {{"liveLogging-filename", file}, {"liveLogging-interval", "1"}})));
  const uint64_t first = openScenarioWith("first", 100.0, true);
  FileWriterLib::LiveLoggingManager& manager = *plugin_.liveLoggingManager();
  manager.showDialog();
  manager.dialog()->onCmdStartRecording(nullptr, nullptr);
  feed(first, 100.0, 180.0);
  DOVeri::deleteScenario();
  // The feed opens its next scenario ten minutes later.
  now.advance(600.0);
  const uint64_t second = openScenarioWith("second", 200.0, false);
  feed(second, 200.0, 210.0);
  manager.dialog()->onCmdStopRecording(nullptr, nullptr);

  const int year = DOVeri::getReferenceYear();
  const std::string firstName = "Scenario Started at 318 2023 22:13:20.000000 PID = " + std::to_string(getpid());
  const std::string nextName = "Scenario Started at 318 2023 22:23:20.000000 PID = " + std::to_string(getpid());
  const struct
  {
    double start;
    const std::string& name;
  } files[] = {{100.0, firstName}, {160.0, firstName}, {200.0, nextName}};
  std::set<std::string> written;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path()))
    written.insert(entry.path().string());
  ASSERT_EQ(3u, written.size());
  for (const auto& logged : files)
  {
    const std::string path = FileWriterLib::addTimeStamp(logged.start, year, file);
    EXPECT_EQ(1u, written.count(path)) << path;
    const std::string text = kelTest::readFile(path);
    const std::string begins = "# -*- Mode: sh -*-\n\n# Start logging at scenario time: " +
      FileWriterLib::ordinalTimeString(logged.start, year, 6) + "\n\n# Scenario Identifier: " + logged.name + "\n\n";
    EXPECT_EQ(begins, text.substr(0, begins.size())) << path;
  }
  DOVeri::deleteScenario();
}

}
