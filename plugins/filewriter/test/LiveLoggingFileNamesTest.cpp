// Output names given on the command line, in the plug-in registry and in the live-logging dialog, carried
// by the host's own recording call to the plug-in's live-logging service: names without a directory or with
// parent steps are written where they point; a directory that cannot be made and an existing file with
// overwriting off refuse the start with their result and message, and nothing is written anywhere.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidget>
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/PIRegistry.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filewriter/FileWriterPlugin.h"
#include "plugins/filewriter/livelogging/LiveLoggingDialog.h"
#include "plugins/filewriter/livelogging/LiveLoggingManager.h"
#include "plugins/filewriter/test/CommandLineArguments.h"
#include "plugins/filewriter/test/RecordingServices.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/FullFileSystem.h"
#include "testing/HostRecording.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/ScratchDirectory.h"

using FileWriterTest::Arguments;

namespace
{

enum class Source
{
  CommandLine,
  Registry,
  Dialog
};

/// What one start showed: the host's result, the printed lines, the toasts and the dialog's status line
/// (empty without a dialog).
struct Outcome
{
  ZADezuri::PIRecording_t result;
  std::vector<std::string> printed;
  std::vector<std::string> toasts;
  std::string status;

  bool operator==(const Outcome& other) const
  {
    return result == other.result && printed == other.printed && toasts == other.toasts && status == other.status;
  }
};

std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
  out << "result " << outcome.result << ", printed {";
  for (const std::string& line : outcome.printed)
    out << " \"" << line << "\"";
  out << " }, toasts {";
  for (const std::string& toast : outcome.toasts)
    out << " \"" << toast << "\"";
  return out << " }, status \"" << outcome.status << "\"";
}

/// Every regular file below the directory, by its path.
std::set<std::string> filesBelow(const std::string& directory)
{
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(directory))
    if (entry.is_regular_file())
      files.insert(entry.path().string());
  return files;
}

class LiveLoggingFileNamesTest : public ::testing::Test
{
protected:
  LiveLoggingFileNamesTest()
  {
    FileWriterTest::serve(host_, services_);
    services_->setActionRegistry(&actions_);
    services_->setLiveLoggingManager(&recording_.liveLogging);
    recording_.scenario.initScenario("live", true, 0, DOVeri::PI_NETWORK_PROTOCOL_UNICAST, "");
    services_->setScenario(&recording_.scenario);
    services_->passOn = true;
    host_.host.server.setQtPluginMenu(&pluginMenu_);
    DOVeri::initializeScenario("live.asi");
    host_.scenario.setTime(100.0);
  }

  /// Starts the plug-in and a run on the name as it comes from the source, with interval logging, date
  /// folders and overwriting off, then stops the run and the plug-in.
  Outcome start(Source source, const std::string& name)
  {
    for (const char* setting : {"liveLogging-useInterval", "liveLogging-forceOverwrite", "liveLogging-organizeByDate"})
      PIGUI::PIRegistry::setValue(setting, "FALSE");
    PIGUI::PIRegistry::setValue("liveLogging-filename", source == Source::Registry ? name : "");
    Outcome outcome{};
    FileWriterPlugin plugin;
    std::map<std::string, std::string> parameters;
    if (source == Source::CommandLine)
      parameters["liveLogging-filename"] = name;
    // The program starts outside live mode; with the auto-start option the run starts when it goes live.
    host_.scenario.clock()->setMode(kelCore::Clock::MODE_STEP);
    const std::set<std::string> flags = {"liveLogging-autostart"};
    EXPECT_EQ(0, plugin.StartUp(Arguments(source == Source::Dialog ? std::set<std::string>() : flags, parameters)));
    host_.scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
    plugin.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
    if (source == Source::Dialog)
    {
      FileWriterLib::LiveLoggingManager* manager = plugin.liveLoggingManager();
      manager->showDialog();
      auto* content = static_cast<QWidget*>(manager->dialog()->getObject());
      content->findChildren<QLineEdit*>().front()->setText(QString::fromStdString(name));
      manager->dialog()->onCmdFileSelected(nullptr, nullptr);
      manager->dialog()->onCmdStartRecording(nullptr, nullptr);
      outcome.status = content->findChildren<QLabel*>().back()->text().toStdString();
    }
    // -1 when no start reached the host.
    outcome.result = services_->results.empty() ? static_cast<ZADezuri::PIRecording_t>(-1) : services_->results.back();
    services_->results.clear();
    for (const auto& line : host_.host.lines)
      outcome.printed.push_back(line.text);
    outcome.toasts.swap(services_->toasts);
    ZADezuri::stopRecording();
    plugin.Close();
    // As when the host stops the plug-in: its actions and menu entries go, so the next start-up makes them anew.
    host_.host.server.deletePluginObjects(&host_.plugin);
    host_.host.lines.clear();
    services_->toasts.clear();
    return outcome;
  }

  kelQt::ActionRegistry actions_{nullptr};
  QMenu pluginMenu_{"Plug-ins"};
  PluginHostTest::PluginHost host_;
  kelTest::HostRecording recording_{host_.host.server.serviceManager(), host_.settings};
  std::shared_ptr<FileWriterTest::RecordingServices> services_ = std::make_shared<FileWriterTest::RecordingServices>();
};

TEST_F(LiveLoggingFileNamesTest, EachSourceGetsTheResultAndMessageOfItsNameAndNothingIsWrittenElsewhere)
{
  kelTest::ScratchDirectory scratch;
  std::filesystem::create_directory(scratch.file("sub"));
  const std::string existing = scratch.file("existing.asi");
  std::ofstream(existing) << "kept\n";
  const kelTest::ScopedWorkingDirectory inSub(scratch.file("sub"));

  struct Case
  {
    std::string name;
    ZADezuri::PIRecording_t result;
    /// The file the run writes; empty when it is refused.
    std::string written;
  };
  const std::vector<Case> cases = {
    {"plain.asi", ZADezuri::PI_RECORDING_OK, scratch.file("sub/plain.asi")},
    {"../up.asi", ZADezuri::PI_RECORDING_OK, scratch.file("up.asi")},
    {scratch.file("sub/../over.asi"), ZADezuri::PI_RECORDING_OK, scratch.file("over.asi")},
    {existing + "/below/run.asi", ZADezuri::PI_RECORDING_INVALID_FILENAME, ""},
    {existing, ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST, ""},
  };
  // The manager's messages by result, printed and shown as toasts; the dialog's status line and printed line.
  const std::map<ZADezuri::PIRecording_t, std::string> managerText = {
    {ZADezuri::PI_RECORDING_OK, "Started Live Logging"},
    {ZADezuri::PI_RECORDING_INVALID_FILENAME, "Live Logging: Invalid filename"},
    {ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST, "Live Logging: File Already Exists"}};
  const std::map<ZADezuri::PIRecording_t, std::pair<std::string, std::string>> dialogText = {
    {ZADezuri::PI_RECORDING_OK, {"Recording", "Live Logging: Recording started"}},
    {ZADezuri::PI_RECORDING_INVALID_FILENAME, {"Invalid filename", "Live Logging: Invalid filename"}},
    {ZADezuri::PI_RECORDING_FILE_ALREADY_EXIST, {"File already exists", "Live Logging: File already exists"}}};

  for (const Source source : {Source::CommandLine, Source::Registry, Source::Dialog})
  {
    for (const Case& c : cases)
    {
      const Outcome outcome = start(source, c.name);
      Outcome expected{c.result, {}, {}, ""};
      const std::string folder = std::filesystem::path(c.name).parent_path().string();
      if (source == Source::Dialog && c.result == ZADezuri::PI_RECORDING_INVALID_FILENAME)
      {
        // The dialog refuses a file whose folder is not there before it asks the host for a start.
        expected.result = static_cast<ZADezuri::PIRecording_t>(-1);
        expected.status = "The log file's folder does not exist";
        expected.printed = {"Live Logging: the folder " + folder + " of the log file " + c.name +
          " does not exist; choose a file in a folder that does."};
      }
      else if (source == Source::Dialog)
      {
        expected.status = dialogText.at(c.result).first;
        expected.printed = {dialogText.at(c.result).second};
      }
      else
      {
        expected.printed = {managerText.at(c.result)};
        expected.toasts = {managerText.at(c.result)};
      }
      EXPECT_EQ(expected, outcome) << "source " << static_cast<int>(source) << ", name " << c.name;
      std::set<std::string> files = {existing};
      if (!c.written.empty())
        files.insert(c.written);
      EXPECT_EQ(files, filesBelow(scratch.path())) << "source " << static_cast<int>(source) << ", name " << c.name;
      if (!c.written.empty())
        std::filesystem::remove(c.written);
    }
  }
  EXPECT_EQ("kept\n", kelTest::readFile(existing));
}

TEST_F(LiveLoggingFileNamesTest, AnAutostartAtAStartUpInLiveModeFindsThePluginsOwnService)
{
  kelTest::ScratchDirectory scratch;
  const std::string file = scratch.file("live.asi");
  host_.scenario.clock()->setMode(kelCore::Clock::MODE_FREEWHEEL);
  FileWriterPlugin plugin;
  EXPECT_EQ(0, plugin.StartUp(Arguments({"liveLogging-autostart"}, {{"liveLogging-filename", file}})));
  EXPECT_EQ(std::vector<ZADezuri::PIRecording_t>{ZADezuri::PI_RECORDING_OK}, services_->results);
  EXPECT_EQ(std::vector<std::string>{"Started Live Logging"}, services_->toasts);
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, ZADezuri::stopRecording());
  plugin.Close();
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

}
