// Preference changes are announced once per scene update with the set of
// changed entities; the hook that fires them follows one scene node.

#include <cstdint>
#include <gtest/gtest.h>
#include <osg/Group>
#include <osgUtil/UpdateVisitor>
#include <set>
#include <vector>
#include "pluginserver/dataapi/AnnouncePrefsOnUpdate.h"
#include "pluginserver/dataapi/CategoryDataCallbackManager.h"
#include "pluginserver/dataapi/DataStoreListener.h"
#include "pluginserver/dataapi/PluginEventAnnouncer.h"
#include "pluginserver/dataapi/PrefsUpdateAnnouncer.h"

namespace
{

/// Keeps every announcement: its target, event and a copy of the announced ids.
class RecordingAnnouncer : public PIServer::PluginEventAnnouncer
{
public:
  // The checks on plugin and event only record a failure and let the call go on, so the cast below
  // runs whatever event arrives; it holds only while data points to a set of 64-bit ids. The set
  // is copied rather than its pointer kept, so a test can compare it after the announcer has
  // emptied or refilled its queue.
  int listenToEvents(PluginClientData* plugin, PIApplicationEvents_t event, void* data) override
  {
    EXPECT_EQ(nullptr, plugin);
    EXPECT_EQ(PI_APPEVENT_PREFSCHANGE, event);
    announced.push_back(*static_cast<const std::set<uint64_t>*>(data));
    return 0;
  }

  std::vector<std::set<uint64_t>> announced;
};

/// Counts its runs; stands for another call-back of the scenario manager's node.
class CountingCallback : public osg::Callback
{
public:
  bool run(osg::Object* object, osg::Object* data) override
  {
    ++runs;
    // Passing control on is what runs the call-backs nested behind this one and then the node's
    // children; returning without it would end the chain here and leave their counts at 0.
    return traverse(object, data);
  }
  int runs = 0;
};

// One call stands for one scene update: a fresh visitor enters the node and runs its update
// call-backs.
void update(osg::Node& node)
{
  osgUtil::UpdateVisitor visitor;
  node.accept(visitor);
}

TEST(PrefsAnnouncementTest, ChangesBetweenUpdatesAreAnnouncedOnceAsASet)
{
  RecordingAnnouncer server;
  PIServer::PrefsUpdateAnnouncer announcer;
  announcer.setPluginServer(&server);
  // Five calls queue three distinct ids, since the set folds the three 7s into one. Removing 9
  // before the first firing leaves {3, 7}.
  for (uint64_t id : {7, 7, 7, 3, 9})
    announcer.queueEntity(id);
  announcer.removeEntity(9);
  announcer.fireEntityPrefsChange();
  // The first firing emptied the queue, and an empty queue is not announced at all, so the count
  // stays at one instead of gaining an empty set.
  announcer.fireEntityPrefsChange();
  ASSERT_EQ(1u, server.announced.size());
  EXPECT_EQ((std::set<uint64_t>{3, 7}), server.announced[0]);

  announcer.queueEntity(4);
  announcer.clearEntities();
  announcer.fireEntityPrefsChange();
  EXPECT_EQ(1u, server.announced.size());
}

TEST(PrefsAnnouncementTest, IdsWaitForAServer)
{
  RecordingAnnouncer server;
  PIServer::PrefsUpdateAnnouncer announcer;
  announcer.queueEntity(5);
  // Firing without a server must not drain the queue: id 5 is still there when the second firing
  // finds a server.
  announcer.fireEntityPrefsChange();
  announcer.setPluginServer(&server);
  announcer.fireEntityPrefsChange();
  ASSERT_EQ(1u, server.announced.size());
  EXPECT_EQ((std::set<uint64_t>{5}), server.announced[0]);
}

TEST(PrefsAnnouncementTest, AnEntityRemovedWhileNoServerListensLeavesTheQueueAndIsForgotten)
{
  PIServer::PrefsUpdateAnnouncer announcer;
  PIServer::CategoryDataCallbackManager categories;
  std::vector<uint64_t> forgotten;
  PIServer::DataStoreListener listener(nullptr, categories, announcer,
                                       [&forgotten](uint64_t id) { forgotten.push_back(id); });
  listener.onPrefsChange(nullptr, 4);
  listener.onPrefsChange(nullptr, 5);
  // Removal has two effects here: id 5, queued just above, leaves the announcer's queue, and the
  // function given to the listener hears of it. Only 4 is left for the server that is set
  // afterwards.
  listener.onRemoveEntity(nullptr, 5, kelData::PLATFORM);
  EXPECT_EQ(std::vector<uint64_t>{5}, forgotten);

  RecordingAnnouncer server;
  announcer.setPluginServer(&server);
  announcer.fireEntityPrefsChange();
  ASSERT_EQ(1u, server.announced.size());
  EXPECT_EQ(std::set<uint64_t>{4}, server.announced[0]);
}

TEST(PrefsAnnouncementTest, HookFiresOnEachUpdateAndRunsTheRestOfTheChain)
{
  RecordingAnnouncer server;
  PIServer::PrefsUpdateAnnouncer announcer;
  announcer.setPluginServer(&server);
  osg::ref_ptr<osg::Group> scenario = new osg::Group;
  osg::ref_ptr<CountingCallback> earlier = new CountingCallback;
  osg::ref_ptr<CountingCallback> later = new CountingCallback;
  // Call-backs are appended, so the order becomes earlier, hook, later. A run count of 1 on both
  // sides shows that the hook is reached and also hands control on.
  scenario->addUpdateCallback(earlier);
  osg::ref_ptr<PIServer::AnnouncePrefsOnUpdate> hook = new PIServer::AnnouncePrefsOnUpdate(&announcer);
  hook->attach(scenario);
  hook->attach(scenario);
  scenario->addUpdateCallback(later);
  announcer.queueEntity(2);
  update(*scenario);
  EXPECT_EQ(1u, server.announced.size());
  EXPECT_EQ(1, earlier->runs);
  EXPECT_EQ(1, later->runs);

  // Attached twice, the hook is in the chain once: each update announces once and runs the later call-back once.
  announcer.queueEntity(3);
  update(*scenario);
  EXPECT_EQ(2u, server.announced.size());
  EXPECT_EQ(2, later->runs);
}

TEST(PrefsAnnouncementTest, MovingTheHookTakesItOutOfTheFirstNode)
{
  RecordingAnnouncer server;
  PIServer::PrefsUpdateAnnouncer announcer;
  announcer.setPluginServer(&server);
  osg::ref_ptr<osg::Group> first = new osg::Group;
  osg::ref_ptr<osg::Group> second = new osg::Group;
  osg::ref_ptr<CountingCallback> after = new CountingCallback;
  osg::ref_ptr<PIServer::AnnouncePrefsOnUpdate> hook = new PIServer::AnnouncePrefsOnUpdate(&announcer);
  hook->attach(first);
  // The call-back after hangs behind the hook in the first node's chain. Moving the hook must
  // therefore link it back to the node as the new head; otherwise it would be lost together with
  // the hook.
  first->addUpdateCallback(after);
  hook->attach(second);
  EXPECT_EQ(after.get(), first->getUpdateCallback());
  EXPECT_EQ(nullptr, after->getNestedCallback());
  EXPECT_EQ(hook.get(), second->getUpdateCallback());
  EXPECT_EQ(second.get(), hook->node());

  // Id 1 stays queued through the update of the first node, which no longer carries the hook, and
  // goes out with the update of the second.
  announcer.queueEntity(1);
  update(*first);
  EXPECT_TRUE(server.announced.empty());
  EXPECT_EQ(1, after->runs);
  update(*second);
  EXPECT_EQ(1u, server.announced.size());

  hook->attach(nullptr);
  EXPECT_EQ(nullptr, second->getUpdateCallback());
  EXPECT_EQ(nullptr, hook->node());
}

TEST(PrefsAnnouncementTest, CutHookOnlyTraversesAndAGoneNodeCountsAsNone)
{
  RecordingAnnouncer server;
  PIServer::PrefsUpdateAnnouncer announcer;
  announcer.setPluginServer(&server);
  osg::ref_ptr<PIServer::AnnouncePrefsOnUpdate> hook = new PIServer::AnnouncePrefsOnUpdate(&announcer);
  osg::ref_ptr<osg::Group> scenario = new osg::Group;
  hook->attach(scenario);
  hook->cut();
  announcer.queueEntity(1);
  update(*scenario);
  EXPECT_TRUE(server.announced.empty());

  // This drops the last reference and destroys the group, so the hook does not keep its node
  // alive. Its node() must then read as null, and attaching to the next node must work without the
  // old one.
  scenario = nullptr;
  EXPECT_EQ(nullptr, hook->node());
  osg::ref_ptr<osg::Group> next = new osg::Group;
  hook->attach(next);
  EXPECT_EQ(hook.get(), next->getUpdateCallback());
}

}
