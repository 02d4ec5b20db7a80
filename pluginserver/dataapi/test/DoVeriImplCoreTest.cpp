// The scenario data's core: how it follows the store and the scenario's data mode, how it reports, what it
// finds and lists, and how it leaves the scene.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include "kelVis/ScenarioManager.h"
#include <osgUtil/UpdateVisitor>
#include "pluginserver/dataapi/test/DataApiTestSupport.h"
#include "testing/HeldFifo.h"

using PIServerTest::Announcement;
using PIServerTest::ConsoleEntry;

namespace
{

// Joins gtest's fixture with the shared one; gtest builds a new instance for each test, so no
// state passes from one test to the next.
class DoVeriImplCoreTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
};

TEST_F(DoVeriImplCoreTest, RemovalIsAnnouncedBeforeAndAfterTheStoreRemovesTheEntity)
{
  const uint64_t id = platform("alpha");
  // Drops what making the platform announced, so that only the removal is compared.
  server.clear();
  api.removeEntity(id, true);
  // The comparison covers the order too: the plain removal event comes first, then the pair around
  // the store's removal.
  EXPECT_EQ((std::vector<Announcement>{{PI_APPEVENT_REMOVEOBJECT, id},
                                       {PI_APPEVENT_PRE_REMOVEOBJECT, id},
                                       {PI_APPEVENT_POST_REMOVEOBJECT, id}}),
            server.announcements);
  EXPECT_EQ(kelData::NONE, store.objectTypeOf(id));
}

TEST_F(DoVeriImplCoreTest, CommittingAnEntityChangesNothing)
{
  const uint64_t id = platform("alpha");
  kelData::DataStore::Transaction txn;
  // The preferences are compared in serialized form, which covers all their set fields at once.
  const std::string prefs = store.platformPrefs(id, &txn)->SerializeAsString();
  server.clear();
  api.commitObject(id);
  // An ID of no entity is passed over without an error.
  api.commitObject(999);
  EXPECT_EQ(prefs, store.platformPrefs(id, &txn)->SerializeAsString());
  // A commit that wrote a point or a command would change these counts.
  EXPECT_EQ(1u, store.platformUpdateSlice(id)->numItems());
  EXPECT_EQ(0u, store.platformCommandSlice(id)->numItems());
  EXPECT_TRUE(server.announcements.empty());
  EXPECT_TRUE(server.texts("error").empty());
}

TEST_F(DoVeriImplCoreTest, FlushesAreAnnouncedWithTheEntityOrWithoutDataForTheScenario)
{
  const uint64_t id = platform("alpha");
  server.clear();
  EXPECT_EQ(0, api.flushEntityData(id, DOVeri::FLUSH_TSPI));
  EXPECT_EQ(0, api.getNumberDataPoints(id));
  // ID 0 stands for the scenario, and the announcement carries that 0.
  api.flushEntityData(0, DOVeri::FLUSH_RECURSIVE);
  EXPECT_EQ((std::vector<Announcement>{{PI_APPEVENT_FLUSHDATA, id}, {PI_APPEVENT_FLUSHDATA, 0}}),
            server.announcements);
}

TEST_F(DoVeriImplCoreTest, DataModeChangesAreAnnouncedAndClosingNamesTheLastFile)
{
  // Each case is a change from oldMode to newMode with the events it must cause. Going from 0 to 1
  // causes none.
  const struct
  {
    int newMode;
    int oldMode;
    std::vector<Announcement> expected;
  } cases[] = {
    {2, 0, {{PI_APPEVENT_LOADFILE, 0}}},
    {1, 2, {{PI_APPEVENT_LIVETOFILE, 0}}},
    {0, 1, {{PI_APPEVENT_CLOSEFILE, 0}}},
    {1, 0, {}},
  };
  // Fatal on failure, because the lines below index the first observer.
  ASSERT_EQ(1u, scenario.observers.size());
  // The name has to arrive before the mode changes, since the closing case reports the last name
  // received.
  scenario.observers[0]->onFilenameChange("track.asi");
  for (const auto& c : cases)
  {
    // Cleared for each case, so that an event left over from the one before cannot pass for the
    // expected one.
    server.clear();
    scenario.observers[0]->onModeChange(c.newMode, c.oldMode);
    EXPECT_EQ(c.expected, server.announcements) << c.newMode << " from " << c.oldMode;
  }
  // The name was recorded in the third case and is still there after the clear() of the fourth.
  EXPECT_EQ("track.asi", server.closedFile);
}

TEST_F(DoVeriImplCoreTest, PreferenceChangesAreAnnouncedOncePerSceneUpdate)
{
  osg::ref_ptr<kelVis::ScenarioManager> manager = new kelVis::ScenarioManager;
  api.setScenarioManager(manager.get());
  const uint64_t id = platform("alpha");
  // Two changes before one scene update must lead to a single event. It is sent during the update
  // traversal, so clearing the server after the changes does not lose it.
  api.setObjectAlias(id, "one");
  api.setObjectAlias(id, "two");
  server.clear();
  osgUtil::UpdateVisitor visitor;
  // One accept() with an update visitor plays the part of one frame and runs the update callback
  // that setScenarioManager() installed.
  manager->accept(visitor);
  EXPECT_EQ((std::vector<Announcement>{{PI_APPEVENT_PREFSCHANGE, 0}}), server.announcements);
}

TEST_F(DoVeriImplCoreTest, TheSceneHookOutlivingTheDataApiRunsNoMore)
{
  osg::ref_ptr<kelVis::ScenarioManager> manager = new kelVis::ScenarioManager;
  {
    // The inner block ends the data API while the scene manager lives on. The store is declared
    // first so that it outlives the data API that refers to it.
    kelData::MemoryDataStore otherStore;
    PIServer::DoVeriImpl other(otherStore);
    other.setScenarioManager(manager.get());
    // Shows that the hook was installed; without this the null check after the block would prove
    // nothing.
    ASSERT_NE(nullptr, manager->getUpdateCallback());
  }
  EXPECT_EQ(nullptr, manager->getUpdateCallback());
  osgUtil::UpdateVisitor visitor;
  // Passes by returning: a hook still in place would call into a destroyed object here.
  manager->accept(visitor);
}

TEST_F(DoVeriImplCoreTest, MessagesAreOneConsoleLineAndANewlineIsAddedOnce)
{
  api.getPlatformList(nullptr);
  api.getObjectType(99);
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "getPlatformList(): platform list is NULL.\n"},
                                       {"error", "No entity of the scenario has the ID 99.\n"}}),
            server.messages());
}

TEST_F(DoVeriImplCoreTest, AnIdOfNoEntityIsToldOnceForEachIdAndScenario)
{
  const uint64_t alpha = platform("alpha");
  server.clear();
  // The first 99 is reported, alpha exists and is silent, the second 99 is already known, and 98
  // is new. That makes two messages before the scenario is deleted.
  for (const uint64_t id : {uint64_t(99), alpha, uint64_t(99), uint64_t(98)})
    api.getObjectType(id);
  // Deleting the scenario also forgets which IDs were reported, so the next call reports 99 again.
  api.deleteScenario();
  api.getObjectType(99);
  EXPECT_EQ((std::vector<ConsoleEntry>{{"error", "No entity of the scenario has the ID 99.\n"},
                                       {"error", "No entity of the scenario has the ID 98.\n"},
                                       {"error", "No entity of the scenario has the ID 99.\n"}}),
            server.messages());
}

TEST_F(DoVeriImplCoreTest, TypesMapBetweenThePluginAndTheStoreNumbering)
{
  const uint64_t host = platform("alpha");
  const DOVeri::PILobHeader lob("bearings");
  const uint64_t lobId = api.createLobGroup(host, &lob);
  const DOVeri::PICustomRenderingHeader rendering("shape", "renderer");
  const uint64_t renderingId = api.createCustomRendering(0, &rendering);
  EXPECT_EQ(DOVeri::PI_OBJECT_PLATFORM, api.getObjectType(host));
  EXPECT_EQ(DOVeri::PI_OBJECT_LOB, api.getObjectType(lobId));
  EXPECT_EQ(DOVeri::PI_OBJECT_CUSTOM_RENDERING, api.getObjectType(renderingId));
  // ID 0 gives the "none" type without a message, unlike other IDs that match no entity.
  EXPECT_EQ(DOVeri::PI_OBJECT_NONE, api.getObjectType(0));
  EXPECT_TRUE(server.messages().empty());
  // The result 0 is the same as for an entity without points; only the error tells the two apart.
  EXPECT_EQ(0, api.getNumberDataPoints(renderingId));
  EXPECT_EQ((std::vector<std::string>{"getNumberDataPoints(): unhandled object type.\n"}), server.texts("error"));
}

TEST_F(DoVeriImplCoreTest, FindingByNameTakesTheFirstAndFindObjectRefusesKindsWithoutStoreKind)
{
  const uint64_t first = platform("twin");
  platform("twin");
  // Names need not be unique; of the two twins the one made first is returned.
  EXPECT_EQ(first, api.findPlatform("twin"));
  EXPECT_EQ(0u, api.findBeam("twin"));
  // The 42 is there to show that findObject() replaces the list: the size afterwards is 2, not 3.
  std::vector<unsigned long> ids{42};
  EXPECT_EQ(0, api.findObject(DOVeri::PI_OBJECT_ALL, "twin", &ids));
  EXPECT_EQ(2u, ids.size());
  // A refused kind answers 1 and also empties the list, so the IDs of the earlier call do not
  // linger.
  EXPECT_EQ(1, api.findObject(DOVeri::PI_OBJECT_GENERICDATA, "twin", &ids));
  EXPECT_TRUE(ids.empty());
  EXPECT_EQ((std::vector<std::string>{"findObject(): unsupported type.\n"}), server.texts("error"));
}

TEST_F(DoVeriImplCoreTest, ListsCountWhatTheStoreHoldsAndChildListsFollowTheHost)
{
  const uint64_t a = platform("a");
  const uint64_t b = platform("b");
  const DOVeri::PILobHeader lob("bearings");
  const uint64_t lobId = api.createLobGroup(b, &lob);
  std::vector<unsigned long> ids;
  EXPECT_EQ(2, api.getPlatformList(&ids));
  // Two platforms and the one group.
  EXPECT_EQ(3, api.getObjectList(&ids));
  // The group belongs to b, so a's list is empty.
  EXPECT_EQ(0, api.getLobGroupList(a, &ids));
  EXPECT_EQ(1, api.getLobGroupList(b, &ids));
  EXPECT_EQ(std::vector<unsigned long>{lobId}, ids);
  std::vector<unsigned long> byOriginal;
  // No original ID was given to any of the three, so they all match 0.
  EXPECT_EQ(3, api.findObjectsByOriginalID(0, &byOriginal));
  // The finds are appended to what the caller's list holds, and only they are counted.
  std::vector<unsigned long> held{991, 992};
  EXPECT_EQ(3, api.findObjectsByOriginalID(0, &held));
  // Fatal on failure, because the iterator arithmetic below needs at least two elements.
  ASSERT_EQ(5u, held.size());
  EXPECT_EQ((std::vector<unsigned long>{991, 992}), std::vector<unsigned long>(held.begin(), held.begin() + 2));
  EXPECT_EQ(byOriginal, std::vector<unsigned long>(held.begin() + 2, held.end()));
}

TEST_F(DoVeriImplCoreTest, PluginStopDropsThatPluginsCallbacksOnly)
{
  // Static, because a lambda that is to become a plain function pointer cannot capture, and a
  // static local needs no capture.
  static int calls = 0;
  const auto veto = [](unsigned long, DOVeri::PIPlatformPoint*, void*) {
    ++calls;
    return 0;
  };
  PluginClientData stopping("stopping.so");
  PluginClientData staying("staying.so");
  const uint64_t id = platform("alpha");
  api.regCBPreAuthorizePlatformData(&stopping, id, veto, nullptr);
  api.regCBPreAuthorizePlatformData(&staying, id, veto, nullptr);
  api.notifyPluginStop(&stopping);
  // Stopping a plugin whose callbacks are already gone must be harmless.
  api.notifyPluginStop(&stopping);
  // Only calls made for the point below count. The reset also matters when the test is repeated in
  // one process, as a static keeps its value.
  calls = 0;
  const DOVeri::PIPlatformPoint point(5.0, DOVeri::PIPoint(0.5, 0.25, 10.0), DOVeri::PI_INVALID_POINT,
                                      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PI_COORDSYS_LLA);
  EXPECT_EQ(0, api.addDataPoint(id, &point));
  // Two calls would mean that the stopped plugin's callback was kept, none that the other plugin
  // lost its own.
  EXPECT_EQ(1, calls);
}

TEST_F(DoVeriImplCoreTest, RemovingAnUnknownOrExpiredCallbackIsReported)
{
  PluginClientData plugin("watching.so");
  const uint64_t id = platform("alpha");
  void* category = api.regCBCategoryDataChange(&plugin, id, [](unsigned long, void*) {}, nullptr);
  void* preAuthorize = api.regCBPreAuthorizePlatformData(
    &plugin, id, [](unsigned long, DOVeri::PIPlatformPoint*, void*) { return 0; }, nullptr);
  // Removal answers 0 for success and 1 for failure, the reverse of calls such as
  // deleteDataTableIterator().
  EXPECT_EQ(0, api.removeCBCategoryDataChange(category));
  EXPECT_EQ(0, api.removeCBPreAuthorize(preAuthorize));
  EXPECT_TRUE(server.texts("error").empty()) << "a removal that succeeds says nothing";

  // The handles are stale by now. They must be recognised as unknown and not followed, and the
  // same holds for null.
  EXPECT_EQ(1, api.removeCBCategoryDataChange(category));
  EXPECT_EQ(1, api.removeCBPreAuthorize(preAuthorize));
  EXPECT_EQ(1, api.removeCBPreAuthorize(nullptr));
  EXPECT_EQ((std::vector<std::string>{"removeCBCategoryDataChange(): Failed to remove, unable to find callback.\n",
                                      "removeCBPreAuthorize(): Invalid or expired registration.\n",
                                      "removeCBPreAuthorize(): Invalid or expired registration.\n"}),
            server.texts("error"));
}

TEST_F(DoVeriImplCoreTest, AFileGoesToThePluginThatReadsItsSuffix)
{
  kelTest::ScratchDirectory directory;
  const std::string file = directory.file("flight.asi");
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // file is loaded.
  std::ofstream(file) << "Version 21\n";
  PluginClientData reader("reader.so");
  server.reader = &reader;
  EXPECT_EQ(0, api.loadDataFile(file));
  EXPECT_EQ(1, api.loadDataFile(directory.file("missing.asi")));
  // This file was never created, yet the complaint is about its type: the suffix is checked before
  // the file is looked at.
  EXPECT_EQ(1, api.loadDataFile(directory.file("flight.gog")));
  // In live mode even the file that loaded a moment ago is refused.
  scenario.mode = 2;
  EXPECT_EQ(1, api.loadDataFile(file));
  // Only the first load reached the reader; the three refused ones left no trace here.
  EXPECT_EQ((std::vector<std::pair<PluginClientData*, std::string>>{{&reader, file}}), server.opened);
  // Each refusal arrives as two entries, the text and then a newline of its own.
  EXPECT_EQ((std::vector<std::string>{"loadDataFile(): Cannot read file " + directory.file("missing.asi") +
                                        ": No such file or directory.", "\n", "loadDataFile(): unsupported file type",
                                      "\n", "loadDataFile(): cannot load file while in Live mode", "\n"}),
            server.texts("error"));
}

TEST_F(DoVeriImplCoreTest, AFolderNamedLikeADataFileIsNotHandedToTheReader)
{
  kelTest::ScratchDirectory directory;
  const std::string folder = directory.file("flight.asi");
  // The folder exists and has the right suffix, so neither of those checks alone would keep it
  // from the reader.
  std::filesystem::create_directory(folder);
  PluginClientData reader("reader.so");
  server.reader = &reader;
  EXPECT_EQ(1, api.loadDataFile(folder));
  // The test holds the FIFO's writer, so that a reader that opened it would read on instead of hanging.
  const std::string fifo = directory.file("pipe.asi");
  const kelTest::HeldFifo held(fifo);
  EXPECT_EQ(1, api.loadDataFile(fifo));
  EXPECT_FALSE(held.deadlinePassed());
  EXPECT_TRUE(server.opened.empty());
  EXPECT_EQ((std::vector<std::string>{"loadDataFile(): " + folder + " is not a regular file.", "\n",
                                      "loadDataFile(): " + fifo + " is not a regular file.", "\n"}),
            server.texts("error"));
}

TEST_F(DoVeriImplCoreTest, InitialisingTwiceIsRefusedAndDeletingEmptiesTheScenario)
{
  scenario.mode = 0;
  api.initializeScenario("flight.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
  // The second call is refused with an error and leaves the first file name in place.
  api.initializeScenario("other.asi", 0, DOVeri::PINetworkProtocol_t(0), false, nullptr);
  EXPECT_EQ("flight.asi", api.getScenarioFileName());
  EXPECT_EQ((std::vector<std::string>{"initializeScenario(): Scenario is already initialized.\n"}),
            server.texts("error"));
  // Gives the deletion something to remove, so that the empty list at the end means something.
  platform("alpha");
  api.deleteScenario();
  EXPECT_FALSE(api.isScenarioInitialized());
  std::vector<unsigned long> ids;
  EXPECT_EQ(0, api.getObjectList(&ids));
}

}
