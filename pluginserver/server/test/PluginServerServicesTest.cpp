/*
 * Checks, on a single thread, how a plug-in server registers handlers, time-outs, call-backs and
 * mouse grabs for plug-ins, and how it looks them up or runs them afterwards. Each test gets a
 * fresh server with two bare plug-in records, registers through the server's own calls or by
 * filling its maps directly, then asserts on return values, recorded call-back arguments and the
 * captured console messages. Tests that need a plug-in to answer load the recording fixture
 * libraries and read what these noted in their fixture state. The fixed results 42 and 7 tell a
 * call-back that ran from the 0 that means nothing did.
 */
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>
#include "pluginapi/FunctorTwoParams.h"
#include "pluginapi/PIDataRecords.h"
#include "pluginapi/PITerrainRasterSet.h"
#include "pluginserver/server/FileTypeHandler.h"
#include "pluginserver/server/test/RuntimeTestSupport.h"

namespace
{

using PIServerTest::ConsoleEntry;
using PIServerTest::ScratchHome;
using PIServerTest::TestPluginServer;
using PIServerTest::attachConsole;
using PIServerTest::fixtureState;
using Calls = std::vector<std::string>;

/// A call-back that counts its calls and remembers its arguments.
class CountingFunctor : public FunctorTwoParams__
{
public:
  // Forwards to Call, so a call through either entry point is counted once and gives the same
  // result.
  long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
  long Call(PIObject* sender, void* data) override
  {
    ++calls;
    lastSender = sender;
    lastData = data;
    return 42;
  }
  int calls = 0;
  void* lastSender = nullptr;
  void* lastData = nullptr;
};

// Members are built in declaration order and destroyed in reverse, so the scratch home exists
// before the server is constructed and outlasts it.
class PluginServerServicesTest : public ::testing::Test
{
protected:
  void SetUp() override { console = attachConsole(server); }

  ScratchHome home;
  TestPluginServer server;
  std::shared_ptr<std::vector<ConsoleEntry>> console;
  PluginClientData plugin{"handler.so"};
  PluginClientData other{"other.so"};
};

TEST_F(PluginServerServicesTest, FileHandlersAreStoredInLowerCaseAndTheStrongestWins)
{
  // A lower number is a stronger priority. The first handler at 10 is accepted with 0, an equal 10
  // from another plug-in gives 1 and leaves the first in charge, and 5 then takes over.
  EXPECT_EQ(server.addFileHandler_(&plugin, "*.ASI", "Scenario files", 10), 0);
  EXPECT_EQ(server.fileHandlers()[0]->extensions, "*.asi");
  EXPECT_EQ(server.getFileLoader("/data/Run.AsI")->description, "Scenario files");
  EXPECT_EQ(server.addFileHandler_(&other, "*.asi", "Other reader", 10), 1);
  EXPECT_EQ(server.getFileLoader("run.asi")->plugin, &plugin);
  EXPECT_EQ(server.addFileHandler_(&other, "*.asi", "Strong reader", 5), 0);
  EXPECT_EQ(server.getFileLoader("run.asi")->description, "Strong reader");
  EXPECT_EQ(server.getFileLoader("run.txt"), nullptr);
  // The handler that lost with result 1 was still stored, so it can be found by its description
  // with its priority of 10 intact.
  EXPECT_EQ(server.getFileLoaderFromPlugin("Other reader")->priority, 10u);
  EXPECT_EQ(server.getFileLoaderFromPlugin("none"), nullptr);
}

TEST_F(PluginServerServicesTest, AWeakFirstRegistrationIsAPriorityError)
{
  // The result is 1 although no other handler competes for the pattern, so 1 does not mean that
  // the handler was dropped: the list still holds it.
  EXPECT_EQ(server.addFileHandler_(&plugin, "*.gog", "Drawings", 100), 1);
  EXPECT_EQ(server.fileHandlers().size(), 1u);
}

TEST_F(PluginServerServicesTest, CatchAllPatternsMatchNothing)
{
  struct Case
  {
    const char* patterns;
    const char* file;
    bool matches;
  };
  // The bare patterns * and *.* count for nothing, but they do not spoil their neighbours:
  // "*,*.asi" accepts a.asi through its second part and still rejects a.gog. An empty part between
  // two commas is passed over, A.ASI matches despite its case, and both slash styles may precede
  // the file name.
  for (const Case& c : {Case{"*", "a.asi", false}, Case{"*.*", "a.asi", false}, Case{"*,*.*", "a.asi", false},
                        Case{"*,*.asi", "a.asi", true}, Case{"*,*.asi", "a.gog", false},
                        Case{"*.gog,,*.asi", "dir/A.ASI", true}, Case{"*.asi", "dir\\a.asi", true},
                        Case{"", "a.asi", false}})
    EXPECT_EQ(PluginServer::doExtensionsMatch(c.patterns, c.file), c.matches) << c.patterns << " " << c.file;
  // Even priority 0, stronger than any other used here, does not make a catch-all handler the
  // loader of a file.
  server.addFileHandler_(&plugin, "*,*.*", "Everything", 0);
  EXPECT_EQ(server.getFileLoader("a.asi"), nullptr);
}

TEST_F(PluginServerServicesTest, ADuplicateProtocolIsRefusedWithAWarning)
{
  EXPECT_EQ(server.addNetworkHandler_(&plugin, "udp"), 0);
  // Protocol names are compared with their case, unlike file patterns, so UDP and udp are two
  // protocols and only the repeated udp is refused.
  EXPECT_EQ(server.addNetworkHandler_(&other, "UDP"), 0);
  EXPECT_EQ(server.addNetworkHandler_(&other, "udp"), 1);
  EXPECT_EQ(*console, (std::vector<ConsoleEntry>{{"warning", "Duplicate network handler for protocol udp\n"}}));
}

TEST_F(PluginServerServicesTest, TheHandlerDescriptionFallsBackToTheLastHandlerThenTheProtocol)
{
  server.addNetworkHandler_(&plugin, "udp");
  // With no file handler registered for the plug-in, its network protocol serves as the
  // description.
  EXPECT_EQ(server.getHandlerDescription("a.asi", &plugin), "udp");
  server.addFileHandler_(&plugin, "*.asi", "Scenario files", 1);
  server.addFileHandler_(&plugin, "*.gog", "Drawings", 1);
  EXPECT_EQ(server.getHandlerDescription("a.asi", &plugin), "Scenario files");
  // No pattern of this plug-in fits a.txt, so the file handler it registered last supplies the
  // text, ahead of the protocol.
  EXPECT_EQ(server.getHandlerDescription("a.txt", &plugin), "Drawings");
  // A null plug-in searches the handlers by file alone. Without a match there is then no last
  // handler or protocol to fall back on, and the result is empty, as it is for a plug-in that
  // registered nothing.
  EXPECT_EQ(server.getHandlerDescription("a.gog", nullptr), "Drawings");
  EXPECT_EQ(server.getHandlerDescription("a.txt", nullptr), "");
  EXPECT_EQ(server.getHandlerDescription("a.txt", &other), "");
}

TEST_F(PluginServerServicesTest, StoppingAPluginRemovesItsHandlersAndTimeouts)
{
  PluginClientData* loaded = server.loadPlugin(RECORDING_PLUGIN_A, false);
  ASSERT_NE(loaded, nullptr);
  server.addFileHandler_(loaded, "*.asi", "Scenario files", 1);
  server.addNetworkHandler_(loaded, "udp");
  CountingFunctor callback;
  // The six time-outs take ids 100 to 105. The last, at i == 5, belongs to the loaded plug-in, the
  // other five to a plug-in that is not stopped.
  for (int i = 0; i < 6; ++i)
    server.addTimeout_(i == 5 ? loaded : &other, &callback, 10);
  server.stopPlugin(loaded);
  EXPECT_TRUE(server.fileHandlers().empty());
  // A result of 0 shows that the stopped plug-in's udp entry is gone, since a leftover one would
  // make this a duplicate.
  EXPECT_EQ(server.addNetworkHandler_(&other, "udp"), 0);
  EXPECT_EQ(server.executeTimeoutFunction(100 + 5, nullptr), 0);
  // Id 104 belongs to the other plug-in and still fires, so stopping clears slots by owner.
  EXPECT_EQ(server.executeTimeoutFunction(100 + 4, nullptr), 42);
}

TEST_F(PluginServerServicesTest, TimeoutSlotsAreHandedOutRoundRobin)
{
  CountingFunctor callback;
  EXPECT_EQ(server.addTimeout_(&plugin, &callback, 10), 100u);
  EXPECT_EQ(server.addTimeout_(&plugin, &callback, 10), 101u);
  EXPECT_EQ(server.addTimeout_(&plugin, &callback, 10), 102u);
  // This gives a slot index, not an id: slots 0 to 2 are taken, so 3 is next, and the id handed
  // out for it would be 103.
  EXPECT_EQ(server.getAvailableTimeout_(), 3);
  server.addTimeout_(&plugin, &callback, 10);
  // Freeing id 101 empties slot 1, yet the search goes on from the slot last handed out, 3, and
  // offers 4. A released id is therefore not reused at once.
  server.removeTimeout_(101);
  EXPECT_EQ(server.getAvailableTimeout_(), 4);
}

TEST_F(PluginServerServicesTest, ATimeoutFiresOnceWithItsCallBack)
{
  CountingFunctor callback;
  const FX::FXuint id = server.addTimeout_(&plugin, &callback, 10);
  int data = 0;
  EXPECT_EQ(server.executeTimeoutFunction(id, &data), 42);
  EXPECT_EQ(callback.calls, 1);
  EXPECT_EQ(callback.lastSender, nullptr);
  EXPECT_EQ(callback.lastData, &data);
  // Firing empties the slot, so the same id now finds nothing and the count stays at 1.
  EXPECT_EQ(server.executeTimeoutFunction(id, &data), 0);
  EXPECT_EQ(callback.calls, 1);
  // Ids below the first or beyond the last slot are ignored.
  EXPECT_EQ(server.executeTimeoutFunction(99, nullptr), 0);
  EXPECT_EQ(server.executeTimeoutFunction(1100, nullptr), 0);
}

/// A call-back that runs the given steps when it is called.
class StepsFunctor : public FunctorTwoParams__
{
public:
  explicit StepsFunctor(std::function<void()> steps) : steps_(std::move(steps)) {}
  long operator()(PIObject* sender, void* data) override { return Call(sender, data); }
  long Call(PIObject*, void*) override
  {
    steps_();
    // Differs from the 42 of CountingFunctor, so a test can tell which of the two call-backs ran.
    return 7;
  }

private:
  std::function<void()> steps_;
};

// A call-back may take back its own handle and arm a new time-out, in either order, and the new one
// fires; one that throws leaves its slot free.
TEST_F(PluginServerServicesTest, ACallBackCanReArmItsTimeoutOrThrow)
{
  CountingFunctor next;
  for (const bool removeFirst : {true, false})
  {
    // Declared ahead of the call-back, which captures it by reference: the id is known only once
    // addTimeout_ has returned, and the steps read it later, when the time-out fires.
    FX::FXuint firing = 0;
    FX::FXuint armed = 0;
    StepsFunctor callback([&] {
      if (removeFirst)
        server.removeTimeout_(firing);
      armed = server.addTimeout_(&plugin, &next, 10);
      if (!removeFirst)
        server.removeTimeout_(firing);
    });
    firing = server.addTimeout_(&plugin, &callback, 10);
    EXPECT_EQ(server.executeTimeoutFunction(firing, nullptr), 7);
    ASSERT_NE(armed, 0u);
    EXPECT_NE(armed, firing) << "the running slot is handed to no new time-out";
    // The same functor serves both passes of the loop, so its count is compared with the value
    // before this firing and not with a fixed number.
    const int before = next.calls;
    EXPECT_EQ(server.executeTimeoutFunction(armed, nullptr), 42) << (removeFirst ? "removed first" : "armed first");
    EXPECT_EQ(next.calls, before + 1);
    // In either order the fired slot ends up empty, and removing the old id has not touched the
    // new time-out.
    EXPECT_EQ(server.executeTimeoutFunction(firing, nullptr), 0);
  }

  StepsFunctor throwing([] { throw std::runtime_error("call-back failed"); });
  const FX::FXuint thrown = server.addTimeout_(&plugin, &throwing, 10);
  EXPECT_THROW(server.executeTimeoutFunction(thrown, nullptr), std::runtime_error);
  EXPECT_EQ(server.executeTimeoutFunction(thrown, nullptr), 0) << "the slot was emptied";
  // Filling the whole pool proves that nothing leaked: if the throwing call-back or either
  // re-arming pass had left a slot occupied, one of these calls would return 0.
  for (unsigned slot = 0; slot < PluginServer::TIMEOUT_SLOTS; ++slot)
    ASSERT_NE(server.addTimeout_(&plugin, &next, 10), 0u) << "every slot is free again, " << slot << " taken";
}

TEST_F(PluginServerServicesTest, AFullPoolRefusesANewTimeoutWithAWarning)
{
  // Sized once up front, because the server is given the address of each element and growing the
  // vector would move them.
  std::vector<CountingFunctor> callbacks(PluginServer::TIMEOUT_SLOTS);
  for (CountingFunctor& callback : callbacks)
    ASSERT_NE(server.addTimeout_(&plugin, &callback, 10), 0u);
  CountingFunctor refused;
  // Ids start at 100, so 0 can stand for a refusal.
  EXPECT_EQ(server.addTimeout_(&plugin, &refused, 10), 0u);
  EXPECT_EQ(*console, (std::vector<ConsoleEntry>{{"warning", "WARNING: All available FXTimers used.\n"}}));
  // Ids are 100 plus the slot index, so this loop fires each slot once. One call per functor shows
  // that no slot's call-back was overwritten, not even by the refused request.
  for (unsigned slot = 0; slot < PluginServer::TIMEOUT_SLOTS; ++slot)
    server.executeTimeoutFunction(100 + slot, nullptr);
  for (const CountingFunctor& callback : callbacks)
    EXPECT_EQ(callback.calls, 1);
  EXPECT_EQ(refused.calls, 0);
}

TEST_F(PluginServerServicesTest, AWidgetCallBackGetsItsMappedSender)
{
  CountingFunctor callback;
  FX::FXObject widget;
  FX::FXObject mapped;
  EXPECT_EQ(server.executeObjectFunction(&widget, nullptr), 0);
  // Fills the server's map directly, without creating a real widget binding. Before this entry the
  // call returns 0; with no sender mapped, the call-back receives the widget itself.
  server.objectFunctions_[&widget] = &callback;
  EXPECT_EQ(server.executeObjectFunction(&widget, nullptr), 42);
  EXPECT_EQ(callback.lastSender, &widget);
  server.objectSenders_[&widget] = &mapped;
  server.executeObjectFunction(&widget, nullptr);
  EXPECT_EQ(callback.lastSender, &mapped);
}

TEST_F(PluginServerServicesTest, MouseGrabsNeedAMainWindow)
{
  // No main window has been set up here, so the grab ends in an error message and the set of
  // grabbing plug-ins stays empty.
  server.grabMouse(&plugin);
  EXPECT_EQ(*console, (std::vector<ConsoleEntry>{{"error", "mouseFunction(): Bad pointer.\n"}}));
  EXPECT_FALSE(server.pluginsGrabbingMouse());
  EXPECT_EQ(server.dispatchMouseToPlugins(PIGUI::PI_MOUSEEVENT_MOTION, PIGUI::PIMouseEvent{}), 0);
  EXPECT_EQ(server.preprocessMouseEvent(nullptr, 0, nullptr), 0);
}

TEST_F(PluginServerServicesTest, GrabbingPluginsReceiveTheMouseAndAreCounted)
{
  PluginClientData* a = server.loadPlugin(RECORDING_PLUGIN_A, false);
  PluginClientData* b = server.loadPlugin(RECORDING_PLUGIN_B, false);
  RecordingFixtureState& stateA = fixtureState(RECORDING_PLUGIN_A);
  RecordingFixtureState& stateB = fixtureState(RECORDING_PLUGIN_B);
  // Drops what loading the plug-ins recorded, so the list compared below holds mouse events alone.
  stateA.calls.clear();
  stateB.calls.clear();
  stateA.mouseResult = 1;
  stateB.mouseResult = 1;
  // The grab set as the mouse handler fills it.
  server.mouseGrabbers_.insert(a);
  // The second insert of the same plug-in changes nothing, as the grabbers form a set; a plug-in
  // counted twice would make the first dispatch return 3.
  server.mouseGrabbers_.insert(a);
  server.mouseGrabbers_.insert(b);
  PIGUI::PIMouseEvent event{};
  event.root_x = 17;
  // The result counts the plug-ins that answered nonzero: 1 + 1 gives 2, and once b answers 0 the
  // next event gives 1. Both events still reach a, as its recorded calls show.
  EXPECT_EQ(server.dispatchMouseToPlugins(PIGUI::PI_MOUSEEVENT_LEFTPRESS, event), 2);
  stateB.mouseResult = 0;
  EXPECT_EQ(server.dispatchMouseToPlugins(PIGUI::PI_MOUSEEVENT_MOTION, event), 1);
  EXPECT_EQ(stateA.calls, (Calls{"handleMouseEvent 0 17", "handleMouseEvent 6 17"}));
  // Stopping must also take the plug-in out of the grab set, or later mouse events would be sent
  // to a stopped plug-in.
  server.stopPlugin(a);
  EXPECT_EQ(server.mouseGrabbers_, std::set<PluginClientData*>{b});
  stateA.mouseResult = 0;
}

TEST_F(PluginServerServicesTest, RasterSetCallsWithoutAPluginSendNothing)
{
  short threadIndex = 0;
  // A null plug-in yields 0 or an empty string from each query, and the dereference, which returns
  // nothing to check, just has to come back.
  EXPECT_EQ(server.initializeTerrainRasterSet(nullptr, nullptr), 0u);
  EXPECT_EQ(server.parseTerrainRasterSetToken(nullptr, "a", "b", nullptr), 0u);
  EXPECT_EQ(server.getTerrainRasterSetTokenString(nullptr, nullptr), "");
  EXPECT_EQ(server.getTerrainRasterNode(nullptr, nullptr, nullptr, nullptr, nullptr, threadIndex, nullptr), 0u);
  EXPECT_EQ(server.getTerrainRasterSetInfo(nullptr, nullptr), 0u);
  server.dereferenceTerrainRasterSet(nullptr, nullptr);
}

TEST_F(PluginServerServicesTest, RasterSetCallsReachThePluginAndBringItsAnswersBack)
{
  PluginClientData* loaded = server.loadPlugin(RECORDING_PLUGIN_A, false);
  void* slot = nullptr;
  short threadIndex = 3;
  PITerrainRasterSetRequestInfo info;
  EXPECT_EQ(server.parseTerrainRasterSetToken(loaded, "token", "value", &slot), 7u);
  // The plug-in wrote the address of its own state through the pointer it was given, which shows
  // that output arguments travel back as well as the result 7.
  EXPECT_EQ(slot, &fixtureState(RECORDING_PLUGIN_A));
  EXPECT_EQ(fixtureState(RECORDING_PLUGIN_A).calls.back(), "parseTerrainRasterSetToken token value");
  EXPECT_EQ(server.getTerrainRasterSetTokenString(loaded, &info), "raster token");
  // Calls the plug-in does not answer give 0.
  EXPECT_EQ(server.initializeTerrainRasterSet(loaded, &info), 0u);
  EXPECT_EQ(server.getTerrainRasterNode(loaded, nullptr, nullptr, nullptr, nullptr, threadIndex, nullptr), 0u);
  EXPECT_EQ(server.getTerrainRasterSetInfo(loaded, &info), 0u);
}

}
