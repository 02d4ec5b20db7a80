/*
 * Checks how the manager shows the latest layer of each time group that is not later than the
 * clock, and how it gives layers their own visibility back. The fixture holds a clock, a map with
 * its node and an attach group; tests add layers, move the clock or switch timing, and compare the
 * visible layers, the current layer and the recorded announcements. Results are read right after
 * each call without running an event loop, so the manager must act within the call. The clock
 * stands at 11:30 unless a test sets it.
 */
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include <osg/Group>
#include <osg/Notify>
#include <osg/ValueObject>
#include <osgEarth/Config>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "core/time/ClockImpl.h"
#include "qttoolkit/view/TimestampedLayerManager.h"

namespace {

using kelCore::INFINITE_TIME_STAMP;
using kelCore::Seconds;
using kelCore::TimeStamp;
using kelQt::TimestampedLayerManager;
using LayerPtr = osg::ref_ptr<osgEarth::ImageLayer>;
/// One announcement: the names of the new and the previous current layer ("" for none).
using Change = std::pair<std::string, std::string>;
using Changes = std::vector<Change>;

const std::string DEFAULT_GROUP = "DEFAULT_TIME_GROUP_KEY";

/// 1 January 2020 at the hour (fractions allowed), UTC.
TimeStamp atHour(double hour)
{
  return TimeStamp(2020, Seconds(hour * 3600.0));
}

/// The text of that moment as layer configurations carry it.
std::string timeText(int hour, int minute = 0)
{
  char text[32];
  std::snprintf(text, sizeof text, "2020-01-01T%02d:%02d:00Z", hour, minute);
  return text;
}

/// An unopened image layer; "time" and "time_group" go into its configuration when not empty.
LayerPtr imageLayer(const std::string& name, const std::string& time, const std::string& group = "",
  bool visible = true)
{
  osgEarth::Config config("image");
  config.add("name", name);
  config.add("visible", visible ? "true" : "false");
  if (!time.empty())
    config.add("time", time);
  if (!group.empty())
    config.add("time_group", group);
  return new osgEarth::ImageLayer(osgEarth::ImageLayer::Options(config));
}

std::string nameOf(const osgEarth::Layer* layer)
{
  return layer ? layer->getName() : "";
}

/// Names of the map's visible image layers in map order, separated by blanks.
std::string shown(const osgEarth::Map& map)
{
  std::vector<LayerPtr> layers;
  map.getLayers(layers);
  std::string names;
  for (const LayerPtr& layer : layers)
    if (layer->getVisible())
      names += (names.empty() ? "" : " ") + layer->getName();
  return names;
}

/// Keeps the scene graph's and the map library's messages (a terrain engine that cannot be loaded) out
/// of the test output.
class SceneMessages : public osg::NotifyHandler
{
public:
  void notify(osg::NotifySeverity, const char* message) override { text += message; }
  std::string text;
};

class TimestampedLayerManagerTest : public ::testing::Test
{
protected:
  TimestampedLayerManagerTest()
  {
    // Installed before the map node is made, so that messages from its creation are caught.
    // previousSceneHandler has already saved the old handler, as member initialisers run before
    // this body.
    osg::setNotifyHandler(sceneMessages.get());
    mapNode = new osgEarth::MapNode(map.get());
    clock.setTime(atHour(11.5));
  }

  ~TimestampedLayerManagerTest() override
  {
    // The manager has to go first: the connected lambda writes to changes, which is declared after
    // manager and would be destroyed before it if this were left to member destruction. Its last
    // messages also still reach sceneMessages this way.
    manager.reset();
    osg::setNotifyHandler(previousSceneHandler.get());
  }

  /// Makes the manager over the attach group (may be null) and records its announcements.
  void makeManager(osg::Group* group)
  {
    manager = std::make_unique<TimestampedLayerManager>(clock, group);
    QObject::connect(manager.get(), &TimestampedLayerManager::currentTimedLayerChanged,
      [this](const osgEarth::ImageLayer* newLayer, const osgEarth::ImageLayer* previousLayer) {
        changes.emplace_back(nameOf(newLayer), nameOf(previousLayer));
      });
  }

  /// Makes the manager over the attach group and hands it the map node.
  void attach()
  {
    makeManager(attachGroup.get());
    manager->setMapNode(mapNode.get());
  }

  /// Adds a layer of that time to the map; its name is the time of day unless given.
  LayerPtr add(int hour, int minute = 0, const std::string& group = "", bool visible = true, std::string name = "")
  {
    // Characters 11 to 15 are the time of day: "2020-01-01T10:30:00Z" gives "10:30".
    if (name.empty())
      name = timeText(hour, minute).substr(11, 5);
    LayerPtr layer = imageLayer(name, timeText(hour, minute), group, visible);
    map->addLayer(layer.get());
    return layer;
  }

  std::string current(const std::string& group = DEFAULT_GROUP) const
  {
    return nameOf(manager->getCurrentTimedLayer(group));
  }

  osg::ref_ptr<osg::NotifyHandler> previousSceneHandler = osg::getNotifyHandler();
  osg::ref_ptr<SceneMessages> sceneMessages = new SceneMessages;
  kelCore::ClockImpl clock;
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  osg::ref_ptr<osg::Group> attachGroup = new osg::Group;
  std::unique_ptr<TimestampedLayerManager> manager;
  Changes changes;
};

TEST_F(TimestampedLayerManagerTest, LeavesUntimedLayersAndOtherLayerKindsAlone)
{
  attach();
  const LayerPtr plain = imageLayer("plain", "");
  const LayerPtr hiddenPlain = imageLayer("hidden plain", "", "radar", false);
  map->addLayer(plain.get());
  map->addLayer(hiddenPlain.get());
  osgEarth::Config elevationConfig("elevation");
  elevationConfig.add("time", timeText(10));
  const osg::ref_ptr<osgEarth::ElevationLayer> elevation =
    new osgEarth::ElevationLayer(osgEarth::ElevationLayer::Options(elevationConfig));
  map->addLayer(elevation.get());
  add(10);

  // Moves the clock before and past 10:00, with timing switched off and on between, so that
  // visibility is rewritten several times; the hidden layer must not come up nor the plain one
  // vanish.
  clock.setTime(atHour(9));
  manager->setTimingActive(false);
  manager->setTimingActive(true);
  clock.setTime(atHour(10.5));

  EXPECT_EQ("plain 10:00", shown(*map));
  EXPECT_TRUE(elevation->getVisible());
  EXPECT_FALSE(manager->layerIsTimed(plain.get()));
  EXPECT_FALSE(manager->layerIsTimed(hiddenPlain.get()));
  EXPECT_EQ(INFINITE_TIME_STAMP, manager->getLayerTime(plain.get()));
  EXPECT_EQ(INFINITE_TIME_STAMP, manager->getLayerTime(nullptr));
  EXPECT_EQ("", manager->getLayerTimeGroup(hiddenPlain.get()));
  EXPECT_EQ("", manager->getLayerTimeGroup(nullptr));
}

TEST_F(TimestampedLayerManagerTest, ReadsTimeAndGroupFromConfigurationOrUserValue)
{
  struct Case
  {
    std::string time, times, userValue, group;
    TimeStamp expectedTime;
    std::string expectedGroup;
  };
  // The time key is taken before times, and times before the user value: with 10:00, 11:00 and
  // 12:00 given, the result is 10:00. White space around a time or group name is dropped. A group
  // without a time counts for nothing, so the last row expects an empty group.
  const Case cases[] = {
    {timeText(10), "", "", "", atHour(10), DEFAULT_GROUP},
    {"", timeText(10), "", "radar", atHour(10), "radar"},
    {"", "", timeText(10), " radar\t", atHour(10), "radar"},
    {" " + timeText(10) + " \n", "", "", "", atHour(10), DEFAULT_GROUP},
    {timeText(10), timeText(11), timeText(12), "", atHour(10), DEFAULT_GROUP},
    {"", timeText(11), timeText(12), "", atHour(11), DEFAULT_GROUP},
    {"", "", "", "radar", INFINITE_TIME_STAMP, ""},
  };
  makeManager(nullptr);
  for (const Case& c : cases)
  {
    osgEarth::Config config("image");
    if (!c.time.empty())
      config.add("time", c.time);
    if (!c.times.empty())
      config.add("times", c.times);
    if (!c.group.empty())
      config.add("time_group", c.group);
    const LayerPtr layer = new osgEarth::ImageLayer(osgEarth::ImageLayer::Options(config));
    if (!c.userValue.empty())
      layer->setUserValue("time", c.userValue);

    SCOPED_TRACE(config.toXML() + " user value " + c.userValue);
    EXPECT_EQ(c.expectedTime, manager->getLayerTime(layer.get()));
    EXPECT_EQ(c.expectedGroup, manager->getLayerTimeGroup(layer.get()));
  }
}

TEST_F(TimestampedLayerManagerTest, ShowsTheLatestLayerAtOrBeforeTheClock)
{
  struct Case
  {
    double hour;
    std::string expected;
  };
  // The clock jumps forwards and back. A layer's own time counts as reached (10 gives "10:00"),
  // the last layer stays on after its time (13 gives "12:00"), and before the first there is none.
  const Case cases[] = {{11.5, "11:00"}, {12, "12:00"}, {13, "12:00"}, {10, "10:00"}, {9, ""}};
  // Layers already on the map are taken in when the map node arrives.
  add(10);
  add(11);
  add(12);
  attach();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.hour);
    clock.setTime(atHour(c.hour));
    EXPECT_EQ(c.expected, shown(*map));
    EXPECT_EQ(c.expected, current());
  }
  EXPECT_EQ(Change("", "10:00"), changes.back());
}

TEST_F(TimestampedLayerManagerTest, SwitchesGroupsIndependently)
{
  attach();
  const LayerPtr defaultLayer = add(11);
  add(10, 0, "radar", true, "radar 10:00");
  add(12, 0, "radar", true, "radar 12:00");
  EXPECT_EQ(DEFAULT_GROUP, manager->getLayerTimeGroup(defaultLayer.get()));

  // At 12:30 the default group still shows its 11:00 layer, as it has none later, while radar
  // moves on to 12:00. Names come in map order, so the default layer is first even when its time
  // is the later one.
  const struct
  {
    double hour;
    std::string shown, defaultCurrent, radarCurrent;
  } cases[] = {
    {10.5, "radar 10:00", "", "radar 10:00"},
    {11.5, "11:00 radar 10:00", "11:00", "radar 10:00"},
    {12.5, "11:00 radar 12:00", "11:00", "radar 12:00"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.hour);
    clock.setTime(atHour(c.hour));
    EXPECT_EQ(c.shown, shown(*map));
    EXPECT_EQ(c.defaultCurrent, current());
    EXPECT_EQ(c.radarCurrent, current("radar"));
  }
}

TEST_F(TimestampedLayerManagerTest, UserHiddenLayerStaysHiddenAndGetsItsVisibilityBack)
{
  attach();
  add(10);
  add(11, 0, "", false);

  // The hidden 11:00 layer is current at 11:30, yet being current does not make it visible; it
  // also keeps 10:00 from showing.
  EXPECT_EQ("", shown(*map));
  EXPECT_EQ("11:00", current());
  clock.setTime(atHour(10.5));
  EXPECT_EQ("10:00", shown(*map));

  // Back at 11:30 the manager hides 10:00 again; switching timing off returns 10:00 to visible and
  // 11:00 to hidden, the states they were added with.
  clock.setTime(atHour(11.5));
  manager->setTimingActive(false);
  EXPECT_EQ("10:00", shown(*map));
}

TEST_F(TimestampedLayerManagerTest, SwitchingTimingOffAndOnShowsTheSameCurrentLayers)
{
  attach();
  const LayerPtr layer = add(10);
  add(11);
  add(12);
  EXPECT_TRUE(manager->timingActive());
  EXPECT_TRUE(manager->layerIsTimed(layer.get()));

  // While timing is off the manager reports this layer as not timed and no layer as current, but
  // it keeps its entries, so switching on works without adding the layers again.
  manager->setTimingActive(false);
  EXPECT_FALSE(manager->timingActive());
  EXPECT_FALSE(manager->layerIsTimed(layer.get()));
  EXPECT_EQ("", current());
  EXPECT_EQ("10:00 11:00 12:00", shown(*map));

  manager->setTimingActive(true);
  EXPECT_EQ("11:00", shown(*map));

  // The clock keeps moving while timing is off; switching it on shows the layer of the latest time.
  manager->setTimingActive(false);
  clock.setTime(atHour(12.5));
  EXPECT_EQ("10:00 11:00 12:00", shown(*map));
  manager->setTimingActive(true);
  EXPECT_EQ("12:00", shown(*map));
}

TEST_F(TimestampedLayerManagerTest, LaterLayerOfTheSameTimeTakesTheSlotAndTheEarlierComesBack)
{
  attach();
  add(10, 0, "", true, "first");
  add(10, 0, "", true, "second");
  EXPECT_EQ("second", shown(*map));
  EXPECT_EQ("second", current());

  manager->setTimingActive(false);
  EXPECT_EQ("first second", shown(*map));
  // A layer added while timing is off is left visible but still noted: once timing is on, it takes
  // the 10:00 slot as the last one added.
  add(10, 0, "", true, "third");
  EXPECT_EQ("first second third", shown(*map));

  manager->setTimingActive(true);
  EXPECT_EQ("third", shown(*map));
}

TEST_F(TimestampedLayerManagerTest, RemovingTheCurrentLayerSelectsTheNextApplicableLayer)
{
  attach();
  add(10);
  const LayerPtr removed = add(11);
  add(12);
  changes.clear();

  map->removeLayer(removed.get());

  EXPECT_EQ("10:00", shown(*map));
  EXPECT_EQ("10:00", current());
  EXPECT_EQ((Changes{{"10:00", "11:00"}}), changes);
  // The removed layer keeps the visibility it showed and is no longer under time control.
  EXPECT_TRUE(removed->getVisible());
  EXPECT_FALSE(manager->layerIsTimed(removed.get()));
}

TEST_F(TimestampedLayerManagerTest, RemovedHiddenLayerLeavesWithItsOwnVisibility)
{
  attach();
  const LayerPtr removed = add(10);
  add(11);
  EXPECT_FALSE(removed->getVisible());

  // The manager hid 10:00 in favour of 11:00, so it must restore the layer's own visibility on
  // removal, or the layer would leave the map hidden.
  map->removeLayer(removed.get());
  EXPECT_TRUE(removed->getVisible());
  EXPECT_FALSE(manager->layerIsTimed(removed.get()));

  // Adding it again puts it at the end of the map, hence "11:00 10:00" below. It is under time
  // control once more and stays hidden until timing goes off.
  map->addLayer(removed.get());
  EXPECT_EQ("11:00", shown(*map));
  manager->setTimingActive(false);
  EXPECT_EQ("11:00 10:00", shown(*map));
}

TEST_F(TimestampedLayerManagerTest, RemovingTheLastLayerOfAGroupRemovesTheGroup)
{
  clock.setTime(atHour(9));
  attach();
  const LayerPtr layer = add(10, 0, "radar");
  changes.clear();
  // Before a group's first layer every update is announced.
  clock.setTime(atHour(9.25));
  EXPECT_EQ((Changes{{"", ""}}), changes);

  // With the group gone nothing is announced, neither at 9:30, where an empty update would come as
  // above, nor at 10:30, when the layer's time has passed.
  map->removeLayer(layer.get());
  changes.clear();
  clock.setTime(atHour(9.5));
  clock.setTime(atHour(10.5));
  EXPECT_EQ(Changes(), changes);
  EXPECT_EQ("", current("radar"));
}

TEST_F(TimestampedLayerManagerTest, RemovingWhileTimingIsOffLeavesTheEntryUntilTheLayerIsGone)
{
  attach();
  add(10);
  LayerPtr removed = add(11);
  add(12);
  manager->setTimingActive(false);
  map->removeLayer(removed.get());

  // A removal while timing is off does not drop the 11:00 entry, which still wins at 11:30. Its
  // layer is not in the map and the other two are hidden, so nothing shows.
  manager->setTimingActive(true);
  EXPECT_EQ("11:00", current());
  EXPECT_EQ("", shown(*map));

  manager->setTimingActive(false);
  // Releases the last reference and so deletes the layer. The current layer now reads as none, yet
  // 10:00 is not chosen in its place; a layer shows again once the clock passes 12:00.
  removed = nullptr;
  manager->setTimingActive(true);
  EXPECT_EQ("", current());
  EXPECT_EQ("", shown(*map));
  clock.setTime(atHour(12.5));
  EXPECT_EQ("12:00", shown(*map));
}

TEST_F(TimestampedLayerManagerTest, DeletedLayerDoesNotCountForANewLayerAtItsAddress)
{
  attach();
  LayerPtr removed = add(10);
  manager->setTimingActive(false);
  map->removeLayer(removed.get());
  const void* address = removed.get();
  removed = nullptr;

  const LayerPtr next = imageLayer("plain", "");
  // The case needs the new layer at the old address, where an entry matched by address alone would
  // take the plain layer for the 10:00 one. At another address the test would prove nothing, so it
  // is skipped.
  if (next.get() != address)
    GTEST_SKIP() << "the allocator gave the new layer another address";
  map->addLayer(next.get());
  manager->setTimingActive(true);
  EXPECT_FALSE(manager->layerIsTimed(next.get()));
  EXPECT_TRUE(next->getVisible());
}

TEST_F(TimestampedLayerManagerTest, SignalNamesTheNewAndTheGroupsFormerCurrentLayer)
{
  clock.setTime(atHour(9));
  attach();
  add(10);
  add(11);
  add(10, 30, "radar", true, "radar 10:30");
  // Each step starts from the hour of the one before. At 11:30 only the default group changes, so
  // radar is silent; at 11:45 neither changes. Back at 9:00 both lose their layer, and at 9:30
  // both announce again with nothing on either side, as groups before their first layer do on an
  // update. The order counts too: the default group comes first.
  const struct
  {
    double hour;
    Changes expected;
  } steps[] = {
    {10.75, {{"10:00", ""}, {"radar 10:30", ""}}},
    {11.5, {{"11:00", "10:00"}}},
    {11.75, {}},
    {9, {{"", "11:00"}, {"", "radar 10:30"}}},
    {9.5, {{"", ""}, {"", ""}}},
  };
  for (const auto& step : steps)
  {
    SCOPED_TRACE(step.hour);
    changes.clear();
    clock.setTime(atHour(step.hour));
    EXPECT_EQ(step.expected, changes);
  }
}

TEST_F(TimestampedLayerManagerTest, ObserverNodeSitsInTheAttachGroupAndSignalHasDefaultForms)
{
  makeManager(attachGroup.get());
  ASSERT_EQ(1u, attachGroup->getNumChildren());
  const osg::Node* node = attachGroup->getChild(0);
  EXPECT_EQ("Timestamped Layer CB", node->getName());
  EXPECT_STREQ("kelQt", node->libraryName());
  EXPECT_STREQ("TimestampedLayerManager::MapChangeObserver", node->className());
  EXPECT_NE(nullptr, dynamic_cast<const osgEarth::MapNodeObserver*>(node));

  // Default arguments make moc register a signal once more for each shorter form, which
  // string-based connections look up; indexOfSignal() gives -1 for a missing one.
  const QMetaObject* meta = manager->metaObject();
  for (const char* signature : {"currentTimedLayerChanged(const osgEarth::ImageLayer*,const osgEarth::ImageLayer*)",
         "currentTimedLayerChanged(const osgEarth::ImageLayer*)", "currentTimedLayerChanged()"})
    EXPECT_LE(0, meta->indexOfSignal(QMetaObject::normalizedSignature(signature))) << signature;

  manager.reset();
  EXPECT_EQ(0u, attachGroup->getNumChildren());
}

TEST_F(TimestampedLayerManagerTest, FollowsTheSceneToANewMapNode)
{
  add(10);
  add(11);
  makeManager(attachGroup.get());
  // There is no setMapNode() call here: hanging the group below a map node is enough for the
  // observer in it to pick up the map.
  mapNode->addChild(attachGroup.get());
  EXPECT_EQ("11:00", shown(*map));

  const osg::ref_ptr<osgEarth::Map> otherMap = new osgEarth::Map;
  otherMap->addLayer(imageLayer("other", timeText(10)).get());
  otherMap->addLayer(imageLayer("other later", timeText(11)).get());
  const osg::ref_ptr<osgEarth::MapNode> otherNode = new osgEarth::MapNode(otherMap.get());
  // The group now has both map nodes as parents; the newer one takes over, and the first map's
  // layers become visible again.
  otherNode->addChild(attachGroup.get());
  EXPECT_EQ("10:00 11:00", shown(*map));
  EXPECT_EQ("other later", shown(*otherMap));

  // The first map is no longer watched; the same map node again changes nothing.
  add(12);
  EXPECT_EQ("10:00 11:00 12:00", shown(*map));
  changes.clear();
  manager->setMapNode(otherNode.get());
  otherNode->notifyObservers(attachGroup.get());
  EXPECT_EQ(Changes(), changes);

  manager->setMapNode(nullptr);
  EXPECT_EQ("other other later", shown(*otherMap));
}

TEST_F(TimestampedLayerManagerTest, WithoutAttachGroupNoMapIsAttached)
{
  const LayerPtr layer = add(10);
  add(11);
  makeManager(nullptr);
  manager->setMapNode(mapNode.get());
  EXPECT_EQ("10:00 11:00", shown(*map));
  EXPECT_FALSE(manager->layerIsTimed(layer.get()));
  EXPECT_EQ(0u, attachGroup->getNumChildren());
}

TEST_F(TimestampedLayerManagerTest, DestructionGivesVisibilityBackAndLeavesAMapThatOutlivesItsNode)
{
  attach();
  add(10);
  add(11);
  EXPECT_EQ("11:00", shown(*map));
  mapNode = nullptr;

  manager.reset();
  EXPECT_EQ("10:00 11:00", shown(*map));
  // Neither the map nor the clock may still reach the manager: with timing at work, 10:30 would
  // show only the 10:00 layer.
  add(12);
  clock.setTime(atHour(10.5));
  EXPECT_EQ("10:00 11:00 12:00", shown(*map));
}

}
