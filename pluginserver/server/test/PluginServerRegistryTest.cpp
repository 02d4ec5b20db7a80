/*
 * Checks how the list of registered plug-ins, a settings file in the scratch home, decides what
 * the server loads, ignores or offers to the user. Tests copy fixture libraries into the plug-in
 * directory, run one step of the server, and can then read the file back through a new settings
 * object, so they compare what was written and not what the server remembers. The start-up
 * sequence runs once per process, so its tests prepare the files in the parent and run the server
 * in a child. The last tests install and uninstall files and compare the message boxes that the
 * server would show.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include "pluginapi/PIDataRecords.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/ServerSettings.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::RecordingCallback;
using PIServerTest::ScratchHome;
using PIServerTest::TestPluginServer;
using PIServerTest::attachConsole;
using Registry = std::map<std::string, PluginRegistrationStatus_t>;

// Belongs to the error status, and also to an ignored file that carries a crash mark.
const char* const IGNORED_AFTER_ERRORS = "Plug-in ignored because of errors during previous load.";
// Appears only when the user's setting is the whole reason, so a crash mark takes its place.
const char* const IGNORED_BY_USER = "Plug-in ignored because of user-defined setting.";

/// Copies the fixture library into the plug-in directory under the name; the copy's path.
std::string install(const ScratchHome& home, const char* library, const std::string& name)
{
  // An ofstream makes no directories, so the plug-in directory has to exist in the scratch home
  // already.
  const std::string path = home.file("plugins/" + name);
  std::ifstream in(library, std::ios::binary);
  std::ofstream out(path, std::ios::binary);
  // Copies the file as it is in one step. Both streams close on return, so the copy is complete
  // before a caller loads it.
  out << in.rdbuf();
  return path;
}

/// What a new registry object reads from the file.
Registry registered(const ScratchHome& home)
{
  // The keys are file names without their directory, as in "good.so", while the server's own calls
  // take whole paths.
  Registry plugins;
  PIServer::ServerSettings(home.file("plugins.orvane10.ini"), nullptr).getRegisteredPlugins(plugins);
  return plugins;
}

// The scratch home comes before the server, so the server finds it on construction and is gone
// before it is removed.
class PluginServerRegistryTest : public ::testing::Test
{
protected:
  void SetUp() override { console = attachConsole(server); }

  ScratchHome home;
  TestPluginServer server;
  std::shared_ptr<std::vector<ConsoleEntry>> console;
};

// Neither entry is started, but both are listed, so the user can see them and change their status.
// The return value is false, since leaving them alone is what the registry asked for.
TEST_F(PluginServerRegistryTest, IgnoredAndFailedEntriesAreListedWithTheirTexts)
{
  const std::string ignored = install(home, GOOD_PLUGIN, "ignored.so");
  const std::string failed = install(home, GOOD_PLUGIN, "failed.so");
  EXPECT_FALSE(server.loadRegistryPlugin_(ignored, PLUGIN_STATUS_IGNORE));
  EXPECT_FALSE(server.loadRegistryPlugin_(failed, PLUGIN_STATUS_ERROR));
  ASSERT_EQ(server.getPluginVector().size(), 2u);
  const PluginClientData* first = server.getPluginVector()[0];
  const PluginClientData* second = server.getPluginVector()[1];
  EXPECT_FALSE(first->isStarted());
  EXPECT_EQ(first->registrationStatus(), PLUGIN_STATUS_IGNORE);
  EXPECT_EQ(first->errorMessage(), IGNORED_BY_USER);
  // The name comes from the plug-in and not from "ignored.so", so the metadata of an ignored file
  // is read even though it is not started.
  EXPECT_EQ(first->metaData().name, "GoodFixture");
  EXPECT_EQ(second->registrationStatus(), PLUGIN_STATUS_ERROR);
  EXPECT_EQ(second->errorMessage(), IGNORED_AFTER_ERRORS);
}

// The crash mark outranks the user's setting: the record changes from ignored to failed, and its
// text changes with it.
TEST_F(PluginServerRegistryTest, AnIgnoredFileMarkedUnsafeIsListedAsFailed)
{
  const std::string path = install(home, GOOD_PLUGIN, "unsafe.so");
  server.pluginLoadErrors_()->prepareForCriticalError(path, PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
  EXPECT_FALSE(server.loadRegistryPlugin_(path, PLUGIN_STATUS_IGNORE));
  ASSERT_EQ(server.getPluginVector().size(), 1u);
  EXPECT_EQ(server.getPluginVector()[0]->registrationStatus(), PLUGIN_STATUS_ERROR);
  EXPECT_EQ(server.getPluginVector()[0]->errorMessage(), IGNORED_AFTER_ERRORS);
}

TEST_F(PluginServerRegistryTest, ARegisteredFileThatIsGoneIsListedAsFailedWithTheMissingFileText)
{
  const std::string path = home.file("plugins/gone.so");
  // True reports a load that was asked for and failed. An entry that is ignored on purpose, or one
  // that loads, gives false.
  EXPECT_TRUE(server.loadRegistryPlugin_(path, PLUGIN_STATUS_LOAD));
  ASSERT_EQ(server.getPluginVector().size(), 1u);
  const PluginClientData* record = server.getPluginVector()[0];
  EXPECT_EQ(record->registrationStatus(), PLUGIN_STATUS_ERROR);
  // Searching backwards from position 0 can match only at the start, so this asks whether the text
  // begins this way. The loader's words follow and are not compared.
  EXPECT_EQ(record->errorMessage().rfind("ERROR: Could not find file " + path + "\n", 0), 0u);
  EXPECT_EQ(record->metaData().state, PluginClientData::FILE_NOT_FOUND);
}

// The record takes over the status from the registry. A plug-in loaded directly with loadPlugin
// has PLUGIN_STATUS_NONE instead, and a call-back answer or a change of status treats it
// differently.
TEST_F(PluginServerRegistryTest, ALoadedRegisteredPluginCarriesStatusOne)
{
  const std::string path = install(home, GOOD_PLUGIN, "good.so");
  EXPECT_FALSE(server.loadRegistryPlugin_(path, PLUGIN_STATUS_LOAD));
  ASSERT_EQ(server.getPluginVector().size(), 1u);
  EXPECT_TRUE(server.getPluginVector()[0]->isStarted());
  EXPECT_EQ(server.getPluginVector()[0]->registrationStatus(), PLUGIN_STATUS_LOAD);
}

// The default action replaces the question to the user. Each file is tried at once, and the result
// is what gets registered: status LOAD for the one that starts, ERROR for the one that refuses the
// host.
TEST_F(PluginServerRegistryTest, NewPluginsAreHandledByTheDefaultAction)
{
  const std::string good = install(home, GOOD_PLUGIN, "good.so");
  const std::string refusing = install(home, REFUSING_PLUGIN, "refusing.so");
  server.setDefaultAction(PLUGIN_ACTION_LOAD);
  server.notifyUserNewPlugins_({good, refusing}, nullptr);
  EXPECT_EQ(registered(home), (Registry{{"good.so", PLUGIN_STATUS_LOAD}, {"refusing.so", PLUGIN_STATUS_ERROR}}));
  EXPECT_TRUE(server.getPluginByFilename(good)->isStarted());
  // The refused file keeps a record, although loadPlugin alone would return null and leave none.
  EXPECT_EQ(server.getPluginByFilename(refusing)->registrationStatus(), PLUGIN_STATUS_ERROR);
}

// The file is registered without being started, so the next start-up knows it and does not offer
// it again.
TEST_F(PluginServerRegistryTest, IgnoringNewPluginsRegistersAndListsThemAsIgnored)
{
  const std::string good = install(home, GOOD_PLUGIN, "good.so");
  server.setDefaultAction(PLUGIN_ACTION_IGNORE);
  server.notifyUserNewPlugins_({good}, nullptr);
  EXPECT_EQ(registered(home), (Registry{{"good.so", PLUGIN_STATUS_IGNORE}}));
  EXPECT_FALSE(server.getPluginByFilename(good)->isStarted());
}

// A new registry has no default action to load or ignore, so the user is asked. The empty list
// must not bring up a dialog: two calls lead to one entry. The names are passed on as given, and
// no such files exist.
TEST_F(PluginServerRegistryTest, AskingShowsTheDialogThroughTheCallBack)
{
  auto callback = std::make_shared<RecordingCallback>();
  server.setCallback(callback);
  server.notifyUserNewPlugins_({}, nullptr);
  server.notifyUserNewPlugins_({"a.so", "b.so"}, nullptr);
  EXPECT_EQ(callback->shown, (std::vector<std::vector<std::string>>{{"a.so", "b.so"}}));
}

TEST_F(PluginServerRegistryTest, TheUsersChoicesAreRecorded)
{
  const std::string loaded = install(home, GOOD_PLUGIN, "loaded.so");
  const std::string ignored = install(home, GOOD_PLUGIN, "ignored.so");
  const std::string later = install(home, GOOD_PLUGIN, "later.so");
  // The two flags mean "postpone" and "load". False and true registers for loading, false and
  // false registers as ignored, and true as the first flag writes nothing to the file.
  server.saveNewPluginToRegistry(loaded, false, true);
  server.saveNewPluginToRegistry(ignored, false, false);
  server.saveNewPluginToRegistry(later, true, false);
  // A postponed file stays out of the registry, to be offered again.
  EXPECT_EQ(registered(home), (Registry{{"ignored.so", PLUGIN_STATUS_IGNORE}, {"loaded.so", PLUGIN_STATUS_LOAD}}));
  // The postponed file is still listed for this session, with a status of its own that sets it
  // apart from an ignored one.
  EXPECT_EQ(server.getPluginByFilename(later)->registrationStatus(), PLUGIN_STATUS_IGNORE_SESSION);
  EXPECT_EQ(server.getPluginByFilename(ignored)->registrationStatus(), PLUGIN_STATUS_IGNORE);
}

// One call has to change three places together: the record, the crash mark and the file. If the
// mark stayed, the file would be registered for loading and still be refused by a protected load.
TEST_F(PluginServerRegistryTest, ChangingTheRegisteredStatusReEnablesTheFile)
{
  const std::string path = install(home, GOOD_PLUGIN, "good.so");
  server.loadRegistryPlugin_(path, PLUGIN_STATUS_ERROR);
  PluginClientData* record = server.getPluginVector()[0];
  server.pluginLoadErrors_()->prepareForCriticalError(path, PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
  server.updateRegistryAction(record, PLUGIN_STATUS_LOAD);
  EXPECT_EQ(record->registrationStatus(), PLUGIN_STATUS_LOAD);
  EXPECT_TRUE(server.pluginLoadErrors_()->isSafe(path));
  EXPECT_EQ(registered(home), (Registry{{"good.so", PLUGIN_STATUS_LOAD}}));
  // A record that is not registered is left alone.
  PluginClientData* unregistered = server.loadPlugin(RECORDING_PLUGIN_B, false);
  server.updateRegistryAction(unregistered, PLUGIN_STATUS_IGNORE);
  EXPECT_EQ(unregistered->registrationStatus(), PLUGIN_STATUS_NONE);
  EXPECT_TRUE(server.isRegistryWritable());
}

// Gives a server its list from another file for one session. Changes must take effect in memory
// while neither that file nor the one in the home is written.
TEST_F(PluginServerRegistryTest, ARegistryReadForTheSessionIsNeverWritten)
{
  const std::string list = home.file("installation.ini");
  // Kept as a string, so that the file can be compared with it character by character at the end.
  // The setting 1 is read back below as PLUGIN_ACTION_LOAD.
  const std::string listed = "[SETTINGS]\nDefaultPluginAction=1\n\n[Reg_Plugins]\nregistered.so=1\n";
  // The unnamed stream closes at the end of the statement, so the text is on disk before the
  // session's server reads it.
  std::ofstream(list, std::ios::binary) << listed;
  const std::string loaded = install(home, GOOD_PLUGIN, "loaded.so");
  // The home's registry, kept aside as damaged, is missing: the session's server never makes it.
  const std::string homeList = home.file("plugins.orvane10.ini");
  // Asserts that the file was there, so its absence later shows that the session's server did not
  // make it. The fixture's own server is not used again in this test.
  ASSERT_EQ(0, std::remove(homeList.c_str()));
  TestPluginServer session(ZADezuri::PI_APPLICATIONHOST_ORVANE10, nullptr, list);
  EXPECT_FALSE(std::ifstream(homeList).is_open()) << "the home's registry is not written before the session's is read";
  EXPECT_EQ(PLUGIN_ACTION_LOAD, session.getDefaultAction());
  EXPECT_FALSE(session.isRegistryWritable()) << "the plug-in windows show that changes are not kept";
  session.setDefaultAction(PLUGIN_ACTION_IGNORE);
  // Loading changes the list and would normally write it, so this tries the second way to the file
  // besides the default action.
  session.saveNewPluginToRegistry(loaded, false, true);
  EXPECT_EQ(PLUGIN_ACTION_IGNORE, session.getDefaultAction()) << "the session's changes are kept in memory";
  EXPECT_EQ(listed, PIServerTest::readFile(list));
  EXPECT_FALSE(std::ifstream(homeList).is_open()) << "the home's registry is not written either";
}

TEST_F(PluginServerRegistryTest, HostNamesAndPluginNames)
{
  EXPECT_EQ(server.hostApplicationName_(), "ORVANE 10");
  // 9 is no known host, so the name falls back to a general text.
  EXPECT_EQ(TestPluginServer(ZADezuri::PIApplicationHost_t(9)).hostApplicationName_(), "Unknown Host Application");
  EXPECT_EQ(TestPluginServer(ZADezuri::PI_APPLICATIONHOST_LINTRA).hostApplicationName_(), "Lintra-2D");
  server.loadPlugin(RECORDING_PLUGIN_B, false);
  EXPECT_TRUE(server.doesNamedPluginExist_("RecordingB"));
  // Names are compared with their case, so "recordingb" is another plug-in.
  EXPECT_FALSE(server.doesNamedPluginExist_("recordingb"));
}

/// Runs the start-up sequence of a server in a child process (it runs once per process); the check's exit code.
class PluginServerInitializeTest : public ::testing::Test
{
protected:
  // Built in the parent before the child starts, so the files a test writes here are there for the
  // child's server. The fixture holds no server, since each check builds its own.
  ScratchHome home;
};

TEST_F(PluginServerInitializeTest, StartUpLoadsRegisteredPluginsAndOffersTheNewOnes)
{
  install(home, GOOD_PLUGIN, "registered.so");
  install(home, GOOD_PLUGIN, "fresh.so");
  install(home, GOOD_PLUGIN, "session.so");
  install(home, GOOD_PLUGIN, "ignored.so");
  install(home, GOOD_PLUGIN, "MsvcTool.so");
  install(home, GOOD_PLUGIN, "vcruntime140.so");
  install(home, GOOD_PLUGIN, "mymsvc.so");
  install(home, NOT_A_LIBRARY, "broken.so");
  {
    // The block ends the settings object before the server in the child opens the same file.
    PIServer::ServerSettings settings(home.file("plugins.orvane10.ini"), nullptr);
    settings.setPluginLoadStatus("registered.so", PLUGIN_STATUS_LOAD);
    settings.setPluginLoadStatus("session.so", PLUGIN_STATUS_IGNORE_SESSION);
    settings.setPluginLoadStatus("ignored.so", PLUGIN_STATUS_IGNORE);
  }
  auto check = [&] {
    TestPluginServer server;
    auto callback = std::make_shared<RecordingCallback>();
    server.setCallback(callback);
    server.initialize(false, nullptr);
    const std::string directory = home.file("plugins/");
    // The registered files are listed in file-name order; only the one registered for loading runs.
    const std::vector<PluginClientData*>& listed = server.getPluginVector();
    // The size is tested first, so the indexing after it is reached only with three records. In
    // name order they are ignored.so, registered.so and session.so, which is why the started one
    // is at index 1.
    bool ok = listed.size() == 3 && listed[1]->isStarted() && !listed[0]->isStarted() && !listed[2]->isStarted() &&
              listed[1]->filename() == home.file("plugins/registered.so") &&
              listed[2]->registrationStatus() == PLUGIN_STATUS_IGNORE_SESSION;
    std::vector<std::string> offered = callback->shown.empty() ? std::vector<std::string>() : callback->shown[0];
    // A directory gives its files in no fixed order, so the offer is sorted before it is compared.
    std::sort(offered.begin(), offered.end());
    // The directory already ends in a slash, so the expected paths hold two, as in
    // "plugins//fresh.so", while the listed record has one. session.so is both listed and offered,
    // because its status held only for one session.
    ok = ok && offered == std::vector<std::string>{directory + "/fresh.so", directory + "/mymsvc.so",
                                                   directory + "/session.so"};
    // A second start-up changes nothing.
    server.initialize(false, nullptr);
    ok = ok && callback->shown.size() == 1 && server.getPluginVector().size() == 3;
    return ok;
  };
  // The child ends through exit, which runs no destructors of local objects, so it leaves the
  // scratch home to the parent. The parent sees only the exit code, which is why each check folds
  // its conditions into one bool.
  EXPECT_EXIT(exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The action forbids the search for new files and not loading as such. The one record is the
// registered file; the fresh one is neither listed nor shown.
TEST_F(PluginServerInitializeTest, ForbiddenDiscoveryStillLoadsTheRegisteredPlugins)
{
  install(home, GOOD_PLUGIN, "registered.so");
  install(home, GOOD_PLUGIN, "fresh.so");
  {
    PIServer::ServerSettings settings(home.file("plugins.orvane10.ini"), nullptr);
    settings.setPluginLoadStatus("registered.so", PLUGIN_STATUS_LOAD);
    settings.setDefaultAction(PLUGIN_ACTION_FORBID_DISCOVERY);
  }
  auto check = [&] {
    TestPluginServer server;
    auto callback = std::make_shared<RecordingCallback>();
    server.setCallback(callback);
    server.initialize(false, nullptr);
    return server.getPluginVector().size() == 1 && callback->shown.empty();
  };
  EXPECT_EXIT(exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The first argument of initialize disables plug-ins and outranks the registry, where the file is
// set to load.
TEST_F(PluginServerInitializeTest, DisablingLoadsNothingAndShowsNothing)
{
  install(home, GOOD_PLUGIN, "registered.so");
  install(home, GOOD_PLUGIN, "fresh.so");
  PIServer::ServerSettings(home.file("plugins.orvane10.ini"), nullptr).setPluginLoadStatus("registered.so",
                                                                                          PLUGIN_STATUS_LOAD);
  auto check = [&] {
    TestPluginServer server;
    auto callback = std::make_shared<RecordingCallback>();
    server.setCallback(callback);
    server.initialize(true, nullptr);
    // With plug-ins disabled the older handler map answers nothing.
    PI_DATA_CATCHALL pop;
    // The -1 is there to be overwritten by an answer. That it is unchanged shows that nothing was
    // written, besides the null result.
    pop.ints = {2, -1};
    const bool unanswered = server.handlePluginFunction(nullptr, PI_SERVERFUNC_ENGINE_THISPOINTER, &pop) == nullptr &&
                            pop.ints[1] == -1;
    return server.getDisablePluginsFlag() && server.getPluginVector().empty() && callback->shown.empty() && unanswered;
  };
  EXPECT_EXIT(exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// The crash mark has to pass from one run to the next through a file. The new server reports it,
// lists the plug-in without starting it, and keeps the path as the last faulty one.
TEST_F(PluginServerInitializeTest, TheFaultyPluginOfTheLastRunIsReportedOnceAndStaysOff)
{
  const std::string path = install(home, GOOD_PLUGIN, "faulty.so");
  PIServer::ServerSettings(home.file("plugins.orvane10.ini"), nullptr).setPluginLoadStatus("faulty.so",
                                                                                          PLUGIN_STATUS_LOAD);
  {
    // Plays the run that crashed: it sets the mark, never clears it, and is gone before the
    // child's server reads it.
    TestPluginServer previous;
    previous.pluginLoadErrors_()->prepareForCriticalError(path,
                                                          PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
  }
  auto check = [&] {
    TestPluginServer server;
    server.initialize(false, nullptr);
    const bool ok = server.faultyAlerts == std::vector<std::string>{path} && server.getPluginVector().size() == 1 &&
                    !server.getPluginVector()[0]->isStarted() &&
                    server.pluginLoadErrors_()->lastFaultyPlugin() == path;
    return ok;
  };
  EXPECT_EXIT(exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// An alert that nobody read must not count as delivered. Start-up then stops before loading
// anything, even the other plug-in, and the record stays for the next run to report.
TEST_F(PluginServerInitializeTest, AFaultyPluginAlertThatTheEndOfTheProgramClosedKeepsTheRecordAndLoadsNothing)
{
  const std::string faulty = install(home, GOOD_PLUGIN, "faulty.so");
  install(home, GOOD_PLUGIN, "registered.so");
  {
    PIServer::ServerSettings settings(home.file("plugins.orvane10.ini"), nullptr);
    settings.setPluginLoadStatus("faulty.so", PLUGIN_STATUS_LOAD);
    settings.setPluginLoadStatus("registered.so", PLUGIN_STATUS_LOAD);
  }
  {
    TestPluginServer previous;
    previous.pluginLoadErrors_()->prepareForCriticalError(faulty,
                                                          PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
  }
  auto check = [&] {
    bool ok = false;
    {
      TestPluginServer server;
      // Makes the alert answer that it was not read, as when the end of the program closes it.
      server.alertRead = false;
      server.initialize(false, nullptr);
      ok = server.faultyAlerts == std::vector<std::string>{faulty} && server.getPluginVector().empty();
    }
    // The first server is destroyed by now, so this new one can know the path only from the file.
    return ok && TestPluginServer().pluginLoadErrors_()->lastFaultyPlugin() == faulty;
  };
  EXPECT_EXIT(exit(check() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(PluginServerTest, TheExecutableDirectoryDropsATrailingDot)
{
  // Cutting off the program's name leaves "/opt/app/.", and then the "/." at the end goes too. No
  // such file has to exist, as only the text is worked on.
  EXPECT_EQ(PluginServer::getExecutableDirectory("/opt/app/./orvane"), "/opt/app");
  EXPECT_EQ(PluginServer::getExecutableDirectory("/opt/app/orvane"), "/opt/app");
}

}

namespace
{

using Boxes = std::vector<std::pair<std::string, std::string>>;

/// A server whose faulty-plug-in alert is the real one, over the recorded boxes.
class AlertingServer : public TestPluginServer
{
public:
  // The test server answers this alert by only noting the path. The qualified call passes that
  // override by and runs the server's own code, whose message box is still recorded and not shown.
  bool alertUserToFaultyPlugin_(const std::string& path) override { return PluginServer::alertUserToFaultyPlugin_(path); }
};

// Three installs of one file: into an empty place, with the question answered by Cancel, and
// answered by OK. Nothing may be moved or unloaded before the answer is known.
TEST_F(PluginServerRegistryTest, InstallingCopiesTheFileLoadsAndRegistersIt)
{
  // Lies outside the scratch home's plug-in directory, so the install really has to copy.
  kelTest::ScratchDirectory source;
  const std::string original = source.file("installed.so");
  {
    // The block closes both streams, so the whole file is on disk before it is installed.
    std::ifstream in(GOOD_PLUGIN, std::ios::binary);
    std::ofstream out(original, std::ios::binary);
    out << in.rdbuf();
  }
  server.installPlugin(original);
  const std::string destination = home.file("plugins/installed.so");
  EXPECT_TRUE(PIServerTest::fileExists(destination));
  ASSERT_NE(server.getPluginByFilename(destination), nullptr);
  EXPECT_TRUE(server.getPluginByFilename(destination)->isStarted());
  EXPECT_EQ(registered(home), (Registry{{"installed.so", PLUGIN_STATUS_LOAD}}));
  EXPECT_TRUE(server.boxes.empty());

  // A second install of a file of that name asks first; Cancel keeps everything.
  server.answer = false;
  server.installPlugin(original);
  // The first install added no box, so this list holds just the question of the second one.
  EXPECT_EQ(server.boxes, (Boxes{{"Plug-in Exists",
                                  "Plug-in already exists with the same filename.  Uninstall previous version?"}}));
  EXPECT_FALSE(PIServerTest::fileExists(destination + ".bak"));
  // OK unloads the old one, keeps its file as ".bak" and installs the new copy.
  server.answer = true;
  server.installPlugin(original);
  EXPECT_TRUE(PIServerTest::fileExists(destination + ".bak"));
  // The old record went before the new copy was loaded. If it had stayed, there would be two, or
  // the new one would be refused because of its name.
  EXPECT_EQ(server.getPluginVector().size(), 1u);
}

// Source and destination are the same file here. Treating it as an older version would move the
// source aside before it could be copied, so it is only loaded and registered.
TEST_F(PluginServerRegistryTest, InstallingAFileInPlaceCopiesNothing)
{
  const std::string path = install(home, GOOD_PLUGIN, "inplace.so");
  server.installPlugin(path);
  EXPECT_FALSE(PIServerTest::fileExists(path + ".bak"));
  EXPECT_TRUE(server.getPluginByFilename(path)->isStarted());
  EXPECT_EQ(registered(home), (Registry{{"inplace.so", PLUGIN_STATUS_LOAD}}));
}

// The copy fails because the source does not exist. The box names both paths, and the registry
// gets no entry for a file that never arrived.
TEST_F(PluginServerRegistryTest, AFailedCopyIsReported)
{
  const std::string missing = home.file("elsewhere/missing.so");
  server.installPlugin(missing);
  const std::string destination = home.file("plugins/missing.so");
  EXPECT_EQ(server.boxes, (Boxes{{"Install Error", "An error occurred when attempting to copy file\n  " + missing +
                                                     "\nto file\n  " + destination +
                                                     "\n\nInstallation could not be completed."}}));
  EXPECT_TRUE(registered(home).empty());
}

// The result is false on success, the same sense as in loadRegistryPlugin_. The file is renamed
// and not deleted, so it can be brought back by hand.
TEST_F(PluginServerRegistryTest, UninstallingKeepsTheFileAsBackupAndDropsTheRegistryEntry)
{
  const std::string path = install(home, GOOD_PLUGIN, "removed.so");
  server.installPlugin(path);
  EXPECT_FALSE(server.uninstallPlugin(server.getPluginByFilename(path)));
  EXPECT_TRUE(server.getPluginVector().empty());
  EXPECT_FALSE(PIServerTest::fileExists(path));
  EXPECT_TRUE(PIServerTest::fileExists(path + ".bak"));
  EXPECT_TRUE(registered(home).empty());
  server.disable_();
  // Here plug-ins are disabled and the record is null, and the call reports failure without using
  // the pointer.
  EXPECT_TRUE(server.uninstallPlugin(nullptr));
}

TEST_F(PluginServerRegistryTest, TheFaultyPluginAlertNamesTheHostAndTheFile)
{
  AlertingServer alerting;
  // The percent sign is the hard case: in a text used as a printf format, "%c" would be taken for
  // a conversion. The name has to arrive unchanged and without its directory.
  EXPECT_TRUE(alerting.alertUserToFaultyPlugin_("/opt/plugins/100%crash.so"));
  EXPECT_EQ(alerting.boxes,
            (Boxes{{"Plug-in Fatal Error",
                    "Loading a plug-in has caused ORVANE 10 to crash.  The plug-in has been disabled and will\nno "
                    "longer be loaded.  To re-enable, use the Plug-in Manager.  Affected Plug-in:\n\n100%crash.so"}}));
}

}
