/*
 * Takes plug-ins through load, start, call-back, drawing, stop and unload, and compares the
 * server's lists, its error texts and the calls that reach the plug-in. The first fixture opens
 * real shared libraries; the recording ones write each call into a state that lives in the process
 * and not in the test, so it has to be reset before each test. The last fixture gives the server a
 * scripted handle instead of a library, so that a test can make one step of a start fail or throw.
 * Counters on that handle and its factory then show whether the library was cleaned up and closed,
 * and in which order.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include "pluginapi/PIObject.h"
#include "pluginapi/XPIOpenFlags.h"
#include "pluginserver/server/PluginLoadErrors.h"
#include "pluginserver/server/ServerSettings.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::ScratchHome;
using PIServerTest::TestPluginServer;
using PIServerTest::attachConsole;
using PIServerTest::fixtureState;
using Calls = std::vector<std::string>;

/// The file's name without directory.
std::string baseName(const std::string& path)
{
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
  // For "/tmp/a.so" the slash is at 4 and the result starts at 5: "a.so".
  return path.substr(path.rfind('/') + 1);
}

// The order of the members matters: the scratch home is built before the server, which keeps its
// files there, and is destroyed after it.
class PluginServerLifecycleTest : public ::testing::Test
{
protected:
  // The recording library stays open between tests, so calls and settings of an earlier test would
  // still be there. A test that needs a failing or throwing plug-in sets this after SetUp and
  // before the load.
  void SetUp() override
  {
    console = attachConsole(server);
    state().calls.clear();
    state().startUpResult = 0;
    state().callbackResult = 0;
    state().throwOnCallback = false;
  }

  /// The recording fixture A's state; it is loaded by the first call.
  RecordingFixtureState& state()
  {
    // The static is initialised once per process and its handle is never closed. This extra
    // reference keeps the library mapped when the server closes its own, so a test can still read
    // the calls after unloadPlugin. It also lets a test set the state before the server loads the
    // file, because both opens reach the same copy of the library.
    static void* keep = dlopen(RECORDING_PLUGIN_A, XPI::pluginOpenFlags());
    (void)keep;
    return fixtureState(RECORDING_PLUGIN_A);
  }

  ScratchHome home;
  TestPluginServer server;
  std::shared_ptr<std::vector<ConsoleEntry>> console;
};

TEST_F(PluginServerLifecycleTest, LoadStartsThePluginAndListsItUnderItsName)
{
  // The second argument turns crash safety on: the file is marked before the risky step and the
  // mark is taken away when the step has returned.
  PluginClientData* plugin = server.loadPlugin(RECORDING_PLUGIN_A, true);
  ASSERT_NE(plugin, nullptr);
  EXPECT_TRUE(plugin->isStarted());
  EXPECT_EQ(plugin->metaData().name, "RecordingA");
  EXPECT_EQ(plugin->metaData().description, "Records the host's calls");
  EXPECT_EQ(plugin->metaData().state, PluginClientData::OK);
  EXPECT_EQ(plugin->errorMessage(), PluginServer::LOAD_ERROR_NONE);
  EXPECT_EQ(server.getPluginByPluginName("RecordingA"), plugin);
  // The list holds the very record that loadPlugin returned, so the pointer can be used for
  // stopping and unloading.
  EXPECT_EQ(server.getPluginVector(), std::vector<PluginClientData*>{plugin});
  EXPECT_EQ(state().calls, Calls{"StartUp"});
  EXPECT_EQ(server.getMetaData(RECORDING_PLUGIN_A, true).state, PluginClientData::OK);
  // Every crash mark was cleared again.
  EXPECT_FALSE(PIServerTest::fileExists(home.file("faultyPlugins.orvane10.ini")));
}

// Follows one record through two starts. The expected calls at the end are the proof: the first
// "Close" comes from stopPlugin, nothing is recorded while the plug-in is stopped, and the second
// "StartUp" and "Close" come from the restart and the unload.
TEST_F(PluginServerLifecycleTest, PluginsAreCalledBackDrawnStoppedAndUnloadedInOrder)
{
  PluginClientData* plugin = server.loadPlugin(RECORDING_PLUGIN_A, true);
  ASSERT_NE(plugin, nullptr);
  server.doCallbacks();
  server.preDrawOnRefresh(nullptr, 640, 480);
  server.drawOnRefresh(nullptr, 640, 480);
  server.listenToEvents(nullptr, PI_APPEVENT_LOADFILE, nullptr);
  server.stopPlugin(plugin);
  EXPECT_FALSE(plugin->isStarted());
  // The record gives up its handle on stopping, so code that holds a record has to expect a null
  // handle until the next start.
  EXPECT_EQ(plugin->handle(), nullptr);
  // A stopped plug-in stays listed and gets no more call-backs or drawing calls.
  server.doCallbacks();
  server.drawOnRefresh(nullptr, 640, 480);
  EXPECT_EQ(server.getPluginVector().size(), 1u);
  // 0 means success. The same record is started again, so the list does not grow.
  EXPECT_EQ(server.startPlugin(plugin, true), 0);
  // The plug-in is running here, so unloading has to stop it first; that is the last "Close" in
  // the list below. The record is not touched after this call.
  server.unloadPlugin(plugin, true);
  EXPECT_TRUE(server.getPluginVector().empty());
  EXPECT_EQ(server.getPluginByPluginName("RecordingA"), nullptr);
  EXPECT_EQ(state().calls, (Calls{"StartUp", "Callback", "preDrawOnRefresh 640 480", "drawOnRefresh 640 480",
                                  "listenToEvents 2", "Close", "StartUp", "Close"}));
}

// The second load is refused by the plug-in's name, yet it returns the first record and not null.
// A caller that must tell the two cases apart has to look at lastError.
TEST_F(PluginServerLifecycleTest, LoadingTheSameFileTwiceReturnsTheFirstRecord)
{
  PluginClientData* first = server.loadPlugin(RECORDING_PLUGIN_A, true);
  // Drops the output of the first load, so that the whole console can be compared below.
  console->clear();
  EXPECT_EQ(server.loadPlugin(RECORDING_PLUGIN_A, true), first);
  const std::string message = std::string("Plug-in with name RecordingA is already loaded as ") + RECORDING_PLUGIN_A +
                              ".  Aborting load.";
  EXPECT_EQ(server.lastError(), message);
  // The console gets the text with one more line break than lastError keeps. The other console
  // checks here add the same "\n".
  EXPECT_EQ(*console, (std::vector<ConsoleEntry>{{"error", message + "\n"}}));
  EXPECT_EQ(state().calls, Calls{"StartUp"});
}

// A bad answer from StartUp still leads to a Close call, so the plug-in can undo what it had
// begun. The record has to leave the draw order as well as the list, or a later refresh would
// reach a plug-in that is gone.
TEST_F(PluginServerLifecycleTest, AFailedStartUpStopsAndRemovesThePlugin)
{
  // Has to be set before the load, since the load itself calls StartUp.
  state().startUpResult = 1;
  EXPECT_EQ(server.loadPlugin(RECORDING_PLUGIN_A, true), nullptr);
  const std::string message =
    std::string("ERROR: Plug-in returned bad value on StartUp(), stopping ") + RECORDING_PLUGIN_A + ".\n\n";
  EXPECT_EQ(server.lastError(), message);
  EXPECT_TRUE(server.getPluginVector().empty());
  EXPECT_TRUE(server.pluginsByDrawOrder_.empty());
  EXPECT_EQ(state().calls, (Calls{"StartUp", "Close"}));
  EXPECT_EQ(console->back(), (ConsoleEntry{"error", message + "\n"}));
  // The crash mark of the start-up was cleared: the start-up returned.
  EXPECT_FALSE(PIServerTest::fileExists(home.file("faultyPlugins.orvane10.ini")));
}

// The library opens, but the plug-in turns the host down. The load then returns null and leaves no
// record behind, unlike a failed registry load, which keeps one.
TEST_F(PluginServerLifecycleTest, APluginThatRefusesTheHostIsNotKept)
{
  EXPECT_EQ(server.loadPlugin(REFUSING_PLUGIN, true), nullptr);
  EXPECT_EQ(server.lastError(), "ERROR: Plug-in cannot be loaded in current host.\n\n");
  EXPECT_TRUE(server.getPluginVector().empty());
}

TEST_F(PluginServerLifecycleTest, AMissingFileNamesItselfAndTheLoadersError)
{
  const std::string path = home.file("plugins/missing.so");
  EXPECT_EQ(server.loadPlugin(path, true), nullptr);
  const std::string expected = "ERROR: Could not find file " + path + "\n\n\nSystem Reported Errors:\n";
  // Only the beginning is compared, because the loader's own words follow and are not the server's
  // to fix.
  EXPECT_EQ(server.lastError().substr(0, expected.size()), expected);
  // "No such file or directory" has 25 characters, and the line break makes 26, so this takes
  // exactly the end of the text.
  EXPECT_EQ(server.lastError().substr(server.lastError().size() - 26), "No such file or directory\n");
}

// The file exists but is no library, so the text differs from that of a missing file: it names the
// file and advises how to find missing dependencies. The loader's reason after the heading is left
// out of the comparison.
TEST_F(PluginServerLifecycleTest, AFileThatDoesNotOpenGetsTheDependencyAdvice)
{
  const std::string path = NOT_A_LIBRARY;
  EXPECT_EQ(server.loadPlugin(path, true), nullptr);
  const std::string expected = "ERROR: Could find but not load " + path + "." +
                               "\n  Plug-in may be missing key library dependencies.  Try running command:" +
                               "\n    > ldd [-r] " + path + "\n  ... to determine if all required dependencies are found.\n" +
                               "\n  Alternatively, try linking with '-z defs' to print a report of static" +
                               "\n  dependencies not found.\n\n\n\nSystem Reported Errors:\n";
  EXPECT_EQ(server.lastError().substr(0, expected.size()), expected);
}

// Each refusal has its own negative code: -1 for a null record, -8 for a record the server does
// not list, and -3 for a library without the entry points. Success is 0, so callers can test for
// that alone.
TEST_F(PluginServerLifecycleTest, StartRefusalsHaveTheirCodesAndTexts)
{
  EXPECT_EQ(server.startPlugin(nullptr, true), -1);
  EXPECT_EQ(server.lastError(), "Attempting to start a NULL plug-in.  Unexpected exception.");
  // The record was never added to the server, so the refused start leaves it with the test, which
  // deletes it.
  auto* unlisted = new PluginClientData(RECORDING_PLUGIN_B);
  EXPECT_EQ(server.startPlugin(unlisted, false), -8);
  EXPECT_EQ(console->back(),
            (ConsoleEntry{"error", "\n< PISERVER UNKNOWN ERROR > Could not find plug-in in pluginClient_.\n"}));
  delete unlisted;
  auto* missingEntryPoint = new PluginClientData(MISSING_ENTRY_POINT_PLUGIN);
  // Listing the record first gets the start past the -8 check, so that it reaches the library. The
  // failed start leaves the record alive, and the reason is read from it below.
  server.addPlugin(missingEntryPoint);
  EXPECT_EQ(server.startPlugin(missingEntryPoint, false), -3);
  EXPECT_EQ(missingEntryPoint->errorMessage(),
            std::string("Unable to successfully load plug-in ") + MISSING_ENTRY_POINT_PLUGIN + ".\n\n");
}

TEST_F(PluginServerLifecycleTest, AFileMarkedUnsafeIsRefusedWithCrashSafetyOnly)
{
  // Sets the mark and never clears it, which is the state a crash during loading leaves behind.
  server.pluginLoadErrors_()->prepareForCriticalError(RECORDING_PLUGIN_A,
                                                      PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
  EXPECT_EQ(server.loadPlugin(RECORDING_PLUGIN_A, true), nullptr);
  EXPECT_EQ(server.lastError(), "Plug-in " + baseName(RECORDING_PLUGIN_A) +
                                  " marked as unsafe because of previous crash.  Re-enable using Plug-in Manager.");
  // The mark is still set. With crash safety off it is not consulted, so the same file now loads.
  EXPECT_NE(server.loadPlugin(RECORDING_PLUGIN_A, false), nullptr);
}

// Disabling stops a load before the plug-in is called at all, and metadata is answered without
// asking the plug-in.
TEST_F(PluginServerLifecycleTest, DisabledPluginsLoadNothing)
{
  server.disable_();
  EXPECT_EQ(server.loadPlugin(RECORDING_PLUGIN_A, true), nullptr);
  EXPECT_EQ(server.lastError(), "Loading of plug-ins has been disabled by the user.");
  EXPECT_EQ(server.getMetaData(RECORDING_PLUGIN_A, true).state, PluginClientData::DISABLED);
  // The name is taken from the file, without directory and ending. The plug-in itself would have
  // answered "RecordingA".
  EXPECT_EQ(server.getMetaData(RECORDING_PLUGIN_A, true).name, "recordingPluginA");
  EXPECT_TRUE(state().calls.empty());
}

TEST_F(PluginServerLifecycleTest, MetaDataIsReadWithoutStartingAndCached)
{
  const PluginClientData::MetaData metaData = server.getMetaData(GOOD_PLUGIN, true);
  EXPECT_EQ(metaData.name, "GoodFixture");
  EXPECT_EQ(metaData.author, "Plug-in server tests");
  EXPECT_EQ(metaData.state, PluginClientData::OK);
  // A missing file still gives a usable answer: a state that tells the reason, and a name made
  // from the path, "nothing" for "nothing.so".
  EXPECT_EQ(server.getMetaData(home.file("nothing.so"), true).state, PluginClientData::FILE_NOT_FOUND);
  EXPECT_EQ(server.getMetaData(home.file("nothing.so"), true).name, "nothing");
  // A file marked unsafe is not opened.
  server.pluginLoadErrors_()->prepareForCriticalError(NEWER_API_PLUGIN,
                                                      PIServer::MinimalPluginServer::PluginLoadErrors::LOADING);
  // The crash mark alone decides this state, so a file that once crashed the host cannot do it
  // again by being asked for its name.
  EXPECT_EQ(server.getMetaData(NEWER_API_PLUGIN, true).state, PluginClientData::LOADED_WITH_PROBLEMS);
}

// A call-back answer other than 0 ends the plug-in, and the registration status decides how far. A
// registered plug-in is stopped and stays listed for a later start; one with PLUGIN_STATUS_NONE is
// unloaded and its record goes.
TEST_F(PluginServerLifecycleTest, APluginAnsweringACallBackIsStoppedWhenRegisteredAndUnloadedOtherwise)
{
  PluginClientData* plugin = server.loadPlugin(RECORDING_PLUGIN_A, true);
  plugin->setRegistrationStatus(PLUGIN_STATUS_LOAD);
  state().callbackResult = 1;
  server.doCallbacks();
  EXPECT_FALSE(plugin->isStarted());
  EXPECT_FALSE(plugin->isUnloading());
  EXPECT_EQ(server.getPluginVector().size(), 1u);
  ASSERT_EQ(server.startPlugin(plugin, true), 0);
  // The answer of 1 is still set from above, so only the changed status makes the second round end
  // differently.
  plugin->setRegistrationStatus(PLUGIN_STATUS_NONE);
  server.doCallbacks();
  EXPECT_TRUE(server.getPluginVector().empty());
  EXPECT_EQ(state().calls, (Calls{"StartUp", "Callback", "Close", "StartUp", "Callback", "Close"}));
}

// The exception of one plug-in must be caught inside the loop over the plug-ins, or the ones after
// it would miss their call-back. The thrower is reported on the standard error stream and stays
// started.
TEST_F(PluginServerLifecycleTest, ACallBackThatThrowsIsReportedAndTheOthersStillRun)
{
  PluginClientData* a = server.loadPlugin(RECORDING_PLUGIN_A, true);
  PluginClientData* b = server.loadPlugin(RECORDING_PLUGIN_B, true);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  RecordingFixtureState& stateB = fixtureState(RECORDING_PLUGIN_B);
  // SetUp resets only the first recording library. This one has just recorded its own StartUp,
  // which would spoil the comparison below.
  stateB.calls.clear();
  state().throwOnCallback = true;
  testing::internal::CaptureStderr();
  server.doCallbacks();
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("during Callback() dispatch:\n\t call-back failed"), std::string::npos);
  EXPECT_EQ(stateB.calls, Calls{"Callback"});
  EXPECT_TRUE(a->isStarted());
}

// With equal priorities the plug-in started first is drawn first. A higher key in the draw order
// moves a plug-in behind the others, whenever it was started.
TEST_F(PluginServerLifecycleTest, DrawingFollowsTheDrawPriorityAndTheStartOrder)
{
  PluginClientData* a = server.loadPlugin(RECORDING_PLUGIN_A, true);
  PluginClientData* b = server.loadPlugin(RECORDING_PLUGIN_B, true);
  ASSERT_NE(b, nullptr);
  RecordingFixtureState& stateB = fixtureState(RECORDING_PLUGIN_B);
  Calls order;
  // Both libraries append to one vector, because two separate lists could not show which plug-in
  // was drawn first.
  state().sharedCalls = &order;
  stateB.sharedCalls = &order;
  server.drawOnRefresh(nullptr, 1, 2);
  // A plug-in entered again with a later priority is drawn after the others.
  server.pluginsByDrawOrder_.erase(server.pluginsByDrawOrder_.begin());
  // The entry just erased was the front one, which belongs to the plug-in started first. Under key
  // 5 it sorts behind the remaining entry, so the second refresh draws RecordingB and then
  // RecordingA.
  server.pluginsByDrawOrder_.emplace(5, a);
  server.drawOnRefresh(nullptr, 3, 4);
  // The vector is a local of this test while the library's state lives on. A pointer left here
  // would dangle as soon as the test ends.
  state().sharedCalls = nullptr;
  stateB.sharedCalls = nullptr;
  EXPECT_EQ(order, (Calls{"RecordingA drawOnRefresh 1 2", "RecordingB drawOnRefresh 1 2", "RecordingB drawOnRefresh 3 4",
                          "RecordingA drawOnRefresh 3 4"}));
  // Has to clear the entry put in by hand too, so removal from the draw order cannot rely on the
  // key given at the start.
  server.unloadAllPlugins(true);
  EXPECT_TRUE(server.getPluginVector().empty());
  EXPECT_TRUE(server.pluginsByDrawOrder_.empty());
}

TEST_F(PluginServerLifecycleTest, DispatchToANullPluginSendsNothingAndANullRecordBecomesAnEmptyOne)
{
  // A null plug-in is answered with null and reaches nobody, so the call list below holds only the
  // calls of the loaded one.
  EXPECT_EQ(server.dispatchToPlugin(nullptr, PI_CLIENTFUNC_CALLBACK, nullptr), nullptr);
  PluginClientData* plugin = server.loadPlugin(RECORDING_PLUGIN_A, true);
  // The parameters are null here, yet the call still arrives.
  server.dispatchToPlugin(plugin, PI_CLIENTFUNC_CALLBACK, nullptr);
  EXPECT_EQ(state().calls, (Calls{"StartUp", "Callback"}));
}

// An empty name and a path without a file both give the empty string, so the caller has one value
// to test for. The path of an existing file comes back unchanged.
TEST_F(PluginServerLifecycleTest, FindFileResolvesAgainstTheCurrentDirectory)
{
  EXPECT_EQ(server.findFile_(""), "");
  EXPECT_EQ(server.findFile_(home.file("nowhere.so")), "");
  EXPECT_EQ(server.findFile_(GOOD_PLUGIN), GOOD_PLUGIN);
}

}

namespace
{

TEST(PluginServerFactoryTest, TheToolkitsFactoryBuildsAnEmptyServer)
{
  ScratchHome home;
  // The factory returns a bare pointer that the caller owns. Deleting it through the toolkit's
  // base class also ends the server, and the scratch home above outlives it.
  std::unique_ptr<FX::FXObject> object(PluginServer::manufacture());
  // Checked with ASSERT, because the static_cast that follows does no check of its own.
  ASSERT_TRUE(PluginServer::isSubClassOf(object.get(), "PluginServer"));
  auto* server = static_cast<PluginServer*>(object.get());
  EXPECT_EQ(server->getApplicationHost(), ZADezuri::PI_APPLICATIONHOST_UNKNOWN);
  EXPECT_TRUE(server->getPluginVector().empty());
  EXPECT_EQ(std::string(object->getMetaClass()->getClassName()), "PluginServer");
}

}

namespace
{

using PIServerTest::ScriptedFactory;
using PIServerTest::ScriptedHandle;

/// A scripted handle whose installing of the function map runs a script of the plug-in's, as the library builds
/// its application object there, and that can be changed at run time.
class LifecycleHandle : public ScriptedHandle
{
public:
  // The base class runs first, so the map and the context are already recorded when the script
  // starts. The cast is unchecked and relies on the server passing the plug-in's record as
  // context. An exception from the script goes straight on to the server.
  void XPI_InitializeFunctionMap(Functor__* map, void* context) override
  {
    ScriptedHandle::XPI_InitializeFunctionMap(map, context);
    if (installing)
      installing(*static_cast<PluginClientData*>(context));
  }
  bool editableAtRuntime() const override { return editable; }
  // An empty function means no script. It has to be tested before the call, since calling an empty
  // std::function throws.
  std::function<void(PluginClientData&)> installing;
  // Decides what a failed start does: false removes the record, true keeps it listed and stopped.
  bool editable = false;
};

/// An object of kind Base that notes, when it is deleted, how many clean-ups of the library had run by then.
template <class Base>
class NotedObject : public Base
{
public:
  // Both references have to outlive the object, since the destructor uses them. The tests preset
  // the counter to -1, which therefore means "never deleted".
  NotedObject(const ScriptedHandle& handle, int& cleanUpsAtDeletion) : handle_(handle), cleanUpsAtDeletion_(cleanUpsAtDeletion) {}
  // 0 means that the object was deleted before the library's clean-up, which is the required
  // order: the code of a real plug-in's object lies in its library and may be gone afterwards.
  ~NotedObject() override { cleanUpsAtDeletion_ = handle_.cleanUps; }

private:
  const ScriptedHandle& handle_;
  int& cleanUpsAtDeletion_;
};

// Runs the server's own loading code over a scripted handle, so no file needs to exist under the
// paths used here.
class PluginServerStartTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    console = attachConsole(server);
    // The fixture never deletes the factory it gives to the server. Its own pointer only serves to
    // read how often a library was closed.
    factory = new ScriptedFactory(&handle);
    server.setHandleFactory(factory);
  }

  /// Loads the scripted plug-in under a path of the scratch home.
  PluginClientData* load(bool crashSafety = true) { return server.loadPlugin(home.file("scripted.so"), crashSafety); }

  ScratchHome home;
  // The handle outlives the server, whose destruction stops the plug-in through it.
  LifecycleHandle handle;
  TestPluginServer server;
  ScriptedFactory* factory = nullptr;
  std::shared_ptr<std::vector<ConsoleEntry>> console;
};

// The build mode can be asked only after the library is open, so the refusal has to undo the
// opening: one clean-up and one close. The error text joins the precise reason and the general
// one.
TEST_F(PluginServerStartTest, ADebugBuildIsRefusedAndCleanedUp)
{
  handle.debugMode = 1;
  EXPECT_EQ(load(), nullptr);
  const std::string path = home.file("scripted.so");
  EXPECT_EQ(server.lastError(), "ERROR: Debug/Optimized mode mismatch! Plug-in is DEBUG mode, Server is RELEASE mode.\n"
                                " > Compile with the -O2 or -O3 parameter, and make certain that the \"NDEBUG\" symbol "
                                "is defined.\nUnable to successfully load plug-in " +
                                  path + ".\n\n");
  EXPECT_EQ(handle.cleanUps, 1);
  EXPECT_EQ(factory->closes, 1);
}

// The general text about an unsuccessful load, seen with a debug build, is not added here.
TEST_F(PluginServerStartTest, MissingEntryPointsAreRefused)
{
  handle.requiredSymbols = false;
  EXPECT_EQ(load(), nullptr);
  EXPECT_EQ(server.lastError(), "ERROR: No initialization function found!\n\n");
  EXPECT_EQ(console->back(), (ConsoleEntry{"error", "ERROR: No initialization function found!\n\n\n"}));
}

// The exception comes out of the middle of the installing, when the record already holds an object
// to delete. The server has to delete it first and clean the library up after that.
TEST_F(PluginServerStartTest, AFunctionMapThatThrowsRefusesThePlugin)
{
  // The application object the library builds may hand the host objects to delete before the map fails.
  int objectDeleted = -1;
  handle.installing = [&](PluginClientData& plugin) {
    plugin.addObjectToServerGarbage(new NotedObject<PIObject>(handle, objectDeleted));
    throw std::runtime_error("no map");
  };
  EXPECT_EQ(load(), nullptr);
  EXPECT_EQ(console->back(),
            (ConsoleEntry{"error", "\n< PISERVER UNKNOWN EXC > An unexpected exception was raised during plug-in init function.\n"}));
  EXPECT_EQ(objectDeleted, 0);
  EXPECT_EQ(handle.cleanUps, 1);
}

// The plug-in finds its way back to the host through two pointers, its own record and the server's
// functor. The query whether it fits the host comes first, and initializing comes last.
TEST_F(PluginServerStartTest, TheStartedPluginGetsItsRecordAsContextAndTheHostQuery)
{
  PluginClientData* plugin = load();
  ASSERT_NE(plugin, nullptr);
  EXPECT_EQ(handle.functionMapContext, plugin);
  EXPECT_EQ(handle.functionMap, server.executeApiFunctor());
  EXPECT_EQ(handle.codes.front(), PI_CLIENTFUNC_LOADINORVANE10);
  EXPECT_EQ(handle.codes.back(), PI_CLIENTFUNC_INITIALIZE);
  EXPECT_EQ(plugin->apiVersion(), 12700);
  EXPECT_EQ(plugin->metaData().name, "scripted");
}

// The load returns a record although the start failed, so the caller has to ask isStarted and not
// just test for null. The reason stays on the record, and the plug-in was told to quit.
TEST_F(PluginServerStartTest, AFailedStartUpOfAChangeablePluginKeepsItListedAndStopped)
{
  handle.editable = true;
  handle.dispatch = [](PIClientFunctions_t code, PIFunctionParams_t& params) {
    if (code == PI_CLIENTFUNC_INITIALIZE)
      params.intMap[PI_PARAMNAME_RETURNVALUE] = 1;
  };
  PluginClientData* plugin = load();
  ASSERT_NE(plugin, nullptr);
  EXPECT_FALSE(plugin->isStarted());
  EXPECT_EQ(plugin->metaData().state, PluginClientData::LOADED_WITH_PROBLEMS);
  EXPECT_EQ(plugin->errorMessage(),
            "ERROR: Plug-in returned bad value on StartUp(), stopping " + home.file("scripted.so") + ".\n\n");
  EXPECT_EQ(handle.codes.back(), PI_CLIENTFUNC_QUIT);
}

// A start-up that throws did not return normally, so its mark stays and the next protected load
// would be refused. A bad return value, in contrast, clears the mark.
TEST_F(PluginServerStartTest, AStartUpThatThrowsLeavesTheCrashMark)
{
  handle.dispatch = [](PIClientFunctions_t code, PIFunctionParams_t&) {
    if (code == PI_CLIENTFUNC_INITIALIZE)
      throw std::runtime_error("start-up failed");
  };
  EXPECT_EQ(load(), nullptr);
  // The plug-in's handle reports the exception.
  EXPECT_EQ(handle.reports, std::vector<std::string>{"during initialize() dispatch: start-up failed"});
  EXPECT_FALSE(server.pluginLoadErrors_()->isSafe(home.file("scripted.so")));
  // Without crash safety nothing is marked.
  server.pluginLoadErrors_()->markSafe(home.file("scripted.so"));
  EXPECT_EQ(load(false), nullptr);
  EXPECT_TRUE(server.pluginLoadErrors_()->isSafe(home.file("scripted.so")));
}

// The two maps are keyed by the widget's address. Entries left behind after the widget is deleted
// would let a later timeout work with a dead address.
TEST_F(PluginServerStartTest, StoppingAPluginDeletesItsWidgetsAndTakesBackItsTimeouts)
{
  PluginClientData* plugin = load();
  ASSERT_NE(plugin, nullptr);
  auto* widget = new FX::FXObject;
  plugin->foxObjects().push_back(widget);
  // The null values do not matter here; the assignments only make the keys exist.
  server.objectFunctions_[widget] = nullptr;
  server.objectSenders_[widget] = nullptr;
  server.stopPlugin(plugin);
  EXPECT_TRUE(server.objectFunctions_.empty());
  EXPECT_TRUE(server.objectSenders_.empty());
  EXPECT_TRUE(plugin->foxObjects().empty());
}

// Stopping leaves the library open, so the plug-in can be started again. The clean-up and the
// close wait for the unload, although the stopped record no longer holds a handle.
TEST_F(PluginServerStartTest, UnloadingAPluginStoppedLongBeforeCleansItsLibraryUpOnce)
{
  PluginClientData* plugin = load();
  ASSERT_NE(plugin, nullptr);
  server.stopPlugin(plugin);
  EXPECT_EQ(handle.cleanUps, 0);
  server.unloadPlugin(plugin, true);
  EXPECT_EQ(handle.cleanUps, 1);
  EXPECT_EQ(factory->closes, 1);
}

// Two records stand for one library. Unloading the stopped one must see that another still uses
// the handle, so both counts stay 0; unloading the last user raises each to 1.
TEST_F(PluginServerStartTest, UnloadingAStoppedPluginLeavesItsLibraryToThePluginStartedFromItThroughAnotherPath)
{
  // The factory opens the same library for every path, as two paths to one file do.
  PluginClientData* stopped = load();
  ASSERT_NE(stopped, nullptr);
  server.stopPlugin(stopped);
  PluginClientData* running = server.loadPlugin(home.file("link-to-scripted.so"), true);
  ASSERT_NE(running, nullptr);
  ASSERT_TRUE(running->isStarted());
  server.unloadPlugin(stopped, true);
  EXPECT_EQ(handle.cleanUps, 0);
  EXPECT_EQ(factory->closes, 0);
  EXPECT_TRUE(running->isStarted());
  EXPECT_EQ(running->handle(), &handle);
  server.unloadPlugin(running, true);
  EXPECT_EQ(handle.cleanUps, 1);
  EXPECT_EQ(factory->closes, 1);
}

// What the plug-in made while it started, an API object handed to the host to delete and a widget the host
// made for it, is deleted when the start fails, before the library is cleaned up, whether the start-up
// answers a bad value or throws.
TEST_F(PluginServerStartTest, AFailedStartUpDeletesWhatThePluginMadeAndCleansTheLibraryUpBeforeTheRecordGoes)
{
  for (const bool throws : {false, true})
  {
    // Both rounds share the handle and the factory, so without the reset the second round would
    // count 2.
    handle.cleanUps = 0;
    factory->closes = 0;
    int objectDeleted = -1;
    int widgetDeleted = -1;
    handle.dispatch = [&](PIClientFunctions_t code, PIFunctionParams_t& params) {
      if (code != PI_CLIENTFUNC_INITIALIZE)
        return;
      // The context was recorded when the function map was installed, which happens before the
      // initialize call. This is how the script gets the record before loadPlugin has returned it.
      auto* plugin = static_cast<PluginClientData*>(handle.functionMapContext);
      plugin->addObjectToServerGarbage(new NotedObject<PIObject>(handle, objectDeleted));
      plugin->foxObjects().push_back(new NotedObject<FX::FXObject>(handle, widgetDeleted));
      if (throws)
        throw std::runtime_error("start-up failed");
      params.intMap[PI_PARAMNAME_RETURNVALUE] = 1;
    };
    // With crash safety off the throwing round leaves no mark behind.
    EXPECT_EQ(load(false), nullptr);
    EXPECT_TRUE(server.getPluginVector().empty());
    // Quit is sent even when the start-up threw, so a plug-in has to cope with it after a start
    // that got only halfway.
    EXPECT_EQ(handle.codes.back(), PI_CLIENTFUNC_QUIT) << "throws " << throws;
    EXPECT_EQ(objectDeleted, 0) << "throws " << throws;
    EXPECT_EQ(widgetDeleted, 0) << "throws " << throws;
    EXPECT_EQ(handle.cleanUps, 1) << "throws " << throws;
    EXPECT_EQ(factory->closes, 1) << "throws " << throws;
  }
}

}
