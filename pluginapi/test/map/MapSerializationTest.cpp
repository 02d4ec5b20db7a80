/*
 * Runs MapSerialization against a real osgEarth map and checks the return code, the text written,
 * the notifications and the state the map is left in. The fixture builds five layers, marks the
 * third as temporary and counts the update batches, so a test can tell whether layers were taken
 * out and put back. Failures are provoked by calling with the map or scene manager absent, by
 * removing the earth writer, or by putting a scripted writer ahead of it. Because the osgDB and
 * osgEarth registries are shared by the whole process, what a test changes there has to be undone
 * before the next one runs.
 */
#include <sstream>
#include <stdexcept>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <osg/Group>
#include <osgDB/Registry>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapCallback>
#include <osgEarth/MapNode>
#include <osgEarth/Registry>
#include "pluginapi/MapSerialization.h"
#include "core/time/ClockImpl.h"
#include "kelVis/SceneManager.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "testing/NotifyCapture.h"

namespace {

using Orvane::Extensions::MapSerialization;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using LayerPtr = osg::ref_ptr<osgEarth::ImageLayer>;

LayerPtr imageLayer(const std::string& name, bool visible = true, const std::string& time = "")
{
  osgEarth::Config config("image");
  config.add("name", name);
  config.add("visible", visible ? "true" : "false");
  // An empty time adds no key, so the layer is configured without a time instead of with a blank
  // one.
  if (!time.empty())
    config.add("time", time);
  return new osgEarth::ImageLayer(osgEarth::ImageLayer::Options(config));
}

/// Counts the map's update batches.
class BatchCounter : public osgEarth::MapCallback
{
public:
  void onBeginUpdate() override { ++begun; }
  void onEndUpdate() override { ++ended; }
  int begun = 0;
  int ended = 0;
};

/// An earth writer that answers a chosen status, or throws, and keeps the options it was given.
class ScriptedWriter : public osgDB::ReaderWriter
{
public:
  // Declaring the extension is what lets the osgDB registry find this object when asked for an
  // "earth" writer.
  ScriptedWriter() { supportsExtension("earth", "scripted earth writer"); }

  WriteResult writeNode(const osg::Node&, std::ostream&, const Options* options) const override
  {
    // The caller's options may not outlive the call, so a shallow copy is kept; a call without
    // options clears what an earlier one left.
    received = options ? static_cast<Options*>(options->clone(osg::CopyOp::SHALLOW_COPY)) : nullptr;
    if (throws)
      throw std::runtime_error("writer broke");
    return result;
  }

  WriteResult result = WriteResult(WriteResult::NOT_IMPLEMENTED);
  bool throws = false;
  mutable osg::ref_ptr<Options> received;
};

class MapSerializationTest : public ::testing::Test
{
protected:
  MapSerializationTest()
  {
    osgEarth::Registry::instance()->setDefaultTerrainEngineDriverName("missing");
    for (const char* name : {"a", "b", "temporary", "d", "e"})
    {
      // The comparison goes through std::string because two char pointers would be compared by
      // address. The temporary layer is the hidden one, and the tests rely on it being index 2 and
      // on "d" being index 3.
      layers_.push_back(imageLayer(name, name != std::string("temporary")));
      map_->addLayer(layers_.back().get());
    }
    layers_[2]->setUserValue(kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY, std::string("TRUE"));
    // Registered after the layers are added, so the counters do not include building the map.
    map_->addMapCallback(batches_.get());
  }

  ~MapSerializationTest() override
  {
    if (scripted_)
      osgDB::Registry::instance()->removeReaderWriter(scripted_.get());
    // Passing true drops osgEarth's registry object, and the engine name set in the constructor
    // goes with it.
    osgEarth::Registry::instance(true);
  }

  /// Puts the scripted writer in front of the real one.
  ScriptedWriter& script()
  {
    scripted_ = new ScriptedWriter;
    // The registry returns the first entry that accepts an extension and addReaderWriter appends,
    // so only an insertion at the front wins over the real writer.
    osgDB::Registry::instance()->getReaderWriterList().insert(
      osgDB::Registry::instance()->getReaderWriterList().begin(), scripted_);
    return *scripted_;
  }

  // Saves the fixture's map and returns the text; a wrong return code is recorded without ending
  // the test, so later checks still run.
  std::string save(const MapSerialization::Options& options = {}, int expected = 0)
  {
    std::ostringstream out;
    EXPECT_EQ(expected, serialization_.saveMap(mapNode_.get(), out, options));
    return out.str();
  }

  // Names come in map order, so comparing them also proves that a layer returned to its old
  // position.
  std::vector<std::string> layerNames() const
  {
    osgEarth::LayerVector layers;
    map_->getLayers(layers);
    std::vector<std::string> names;
    for (const auto& layer : layers)
      names.push_back(layer->getName());
    return names;
  }

  kelTest::NotifyCapture capture_;
  osg::ref_ptr<osgEarth::Map> map_ = new osgEarth::Map;
  // Built from map_, which must therefore stay declared above it.
  osg::ref_ptr<osgEarth::MapNode> mapNode_ = new osgEarth::MapNode(map_.get());
  std::vector<LayerPtr> layers_;
  osg::ref_ptr<BatchCounter> batches_ = new BatchCounter;
  osg::ref_ptr<ScriptedWriter> scripted_;
  MapSerialization serialization_;
};

TEST_F(MapSerializationTest, TemporaryLayersAreLeftOutAndPutBackInOneBatch)
{
  const std::string text = save();
  EXPECT_THAT(text, HasSubstr("\"d\""));
  EXPECT_THAT(text, Not(HasSubstr("temporary")));
  EXPECT_THAT(layerNames(), ElementsAre("a", "b", "temporary", "d", "e"));
  // The layer was created hidden, so putting it back must not switch it on.
  EXPECT_FALSE(layers_[2]->getVisible());
  EXPECT_EQ(1, batches_->begun);
  EXPECT_EQ(1, batches_->ended);
  EXPECT_EQ("", capture_.text());
}

TEST_F(MapSerializationTest, WithoutTemporaryLayersNoBatchIsOpened)
{
  map_->removeLayer(layers_[2].get());
  // Zeroed after the removal, so that only the save is counted.
  batches_->begun = batches_->ended = 0;
  save();
  EXPECT_EQ(0, batches_->begun);
  EXPECT_EQ(0, batches_->ended);
}

TEST_F(MapSerializationTest, SaveTemporaryLayersWithAnyValueWritesThemToo)
{
  // Even "no" keeps the layer in the text: the key's presence decides, not its value. No layer is
  // taken out, hence no batch.
  EXPECT_THAT(save({{kelQt::OPT_SAVE_TEMPORARY_LAYERS, "no"}}), HasSubstr("temporary"));
  EXPECT_EQ(0, batches_->begun);
}

TEST_F(MapSerializationTest, OnlyTheExactStringMarkIsTemporary)
{
  // Neither mark counts: one differs from "TRUE" in case, the other is an integer and not a
  // string.
  layers_[2]->setUserValue(kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY, std::string("true"));
  layers_[3]->setUserValue(kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY, 1);
  const std::string text = save();
  EXPECT_THAT(text, HasSubstr("temporary"));
  EXPECT_THAT(text, HasSubstr("\"d\""));
}

TEST_F(MapSerializationTest, MissingMapOrSceneManagerIsReported)
{
  struct Case
  {
    std::function<int(std::ostream&)> save;
    std::string message;
  };
  osg::ref_ptr<kelVis::SceneManager> sceneManager = new kelVis::SceneManager;
  MapSerialization configured;
  configured.setSceneManager(sceneManager.get());
  // Its manager is destroyed at the end of the block below. Had the serializer kept it alive, the
  // save would find a manager without a map and report "Invalid map." instead.
  MapSerialization forgotten;
  {
    osg::ref_ptr<kelVis::SceneManager> gone = new kelVis::SceneManager;
    forgotten.setSceneManager(gone.get());
  }
  const std::vector<Case> cases = {
    {[&](std::ostream& out) { return serialization_.saveMap(nullptr, out, {}); }, "Map Serialization: Invalid map."},
    {[&](std::ostream& out) { return serialization_.saveMap(out, {}); },
      "Map Serialization: Misconfigured scene manager."},
    {[&](std::ostream& out) { return forgotten.saveMap(out, {}); }, "Map Serialization: Misconfigured scene manager."},
    {[&](std::ostream& out) { return configured.saveMap(out, {}); }, "Map Serialization: Invalid map."},
  };
  for (const Case& c : cases)
  {
    // Without this, the text of the previous case would still be in the capture and the comparison
    // would fail.
    capture_.clear();
    std::ostringstream out;
    EXPECT_EQ(1, c.save(out));
    EXPECT_EQ(c.message, capture_.text());
    EXPECT_EQ("", out.str());
  }

  // The same serializer now succeeds, so the map node is looked up at save time and not when the
  // manager is set.
  sceneManager->setMapNode(mapNode_.get());
  std::ostringstream out;
  EXPECT_EQ(0, configured.saveMap(out, {}));
  EXPECT_THAT(out.str(), HasSubstr("\"a\""));
}

TEST_F(MapSerializationTest, MapThatCannotBeWrittenLeavesTimeControlAlone)
{
  map_->clear();
  map_->addLayer(imageLayer("morning", true, "2020-01-01T08:00:00Z"));
  kelCore::ClockImpl clock;
  clock.setTime(kelCore::TimeStamp(2020, kelCore::Seconds(13 * 3600, 0)));
  osg::ref_ptr<osg::Group> attachGroup = new osg::Group;
  kelQt::TimestampedLayerManager timed(clock, attachGroup.get());
  timed.setMapNode(mapNode_.get());
  serialization_.setTimedLayerManager(&timed);
  int changes = 0;
  // Connected after the set-up, so signals raised by setMapNode are not counted.
  QObject::connect(&timed, &kelQt::TimestampedLayerManager::currentTimedLayerChanged, [&changes] { ++changes; });

  {
    std::ostringstream out;
    EXPECT_EQ(1, serialization_.saveMap(nullptr, out, {}));
    EXPECT_EQ("Map Serialization: Invalid map.", capture_.text());
  }
  {
    // Without the earth writer in the registry.
    osgDB::Registry& registry = *osgDB::Registry::instance();
    // This reference keeps the writer alive while it is out of the registry.
    const osg::ref_ptr<osgDB::ReaderWriter> earth = registry.getReaderWriterForExtension("earth");
    ASSERT_TRUE(earth);
    registry.removeReaderWriter(earth.get());
    capture_.clear();
    std::ostringstream out;
    const int result = serialization_.saveMap(mapNode_.get(), out, {});
    // Put back before the result is checked, so the registry is whole again whatever the outcome.
    registry.addReaderWriter(earth.get());
    EXPECT_EQ(1, result);
    EXPECT_EQ("Map Serialization: No earth file writer found; unable to save map.", capture_.text());
  }
  EXPECT_EQ(0, changes);
  EXPECT_TRUE(timed.timingActive());

  // A map that is written passes through time control off and back on.
  save();
  // The count runs from the connection, so the single change belongs to this save and none to the
  // two failed ones.
  EXPECT_EQ(1, changes);
}

TEST_F(MapSerializationTest, WriterThatDoesNotWriteTheMapFails)
{
  ScriptedWriter& writer = script();
  // A WriteResult built from text is an error carrying that message, which is passed on; the two
  // bare statuses carry none and get a fixed sentence.
  for (const auto& [result, message] : std::vector<std::pair<osgDB::ReaderWriter::WriteResult, std::string>>{
         {osgDB::ReaderWriter::WriteResult("disk full"), "Map Serialization: disk full"},
         {osgDB::ReaderWriter::WriteResult::NOT_IMPLEMENTED,
           "Map Serialization: The earth file writer did not write the map."},
         {osgDB::ReaderWriter::WriteResult::FILE_NOT_HANDLED,
           "Map Serialization: The earth file writer did not write the map."}})
  {
    capture_.clear();
    writer.result = result;
    save({}, 1);
    EXPECT_EQ(message, capture_.text());
    EXPECT_THAT(layerNames(), ElementsAre("a", "b", "temporary", "d", "e"));
  }
}

TEST_F(MapSerializationTest, ExceptionWhileWritingIsReportedAndTheMapRestored)
{
  script().throws = true;
  save({}, 1);
  const std::vector<kelTest::NotifyCapture::Message> messages = capture_.messages();
  // Stops the test here if a message is absent, since the lines below index into the list.
  ASSERT_EQ(3u, messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, messages[1].severity);
  EXPECT_THAT(messages[1].text, testing::EndsWith(" The following std exception was raised saving Earth file:"));
  EXPECT_EQ("\t writer broke", messages[2].text);
  EXPECT_THAT(layerNames(), ElementsAre("a", "b", "temporary", "d", "e"));
  // The batch is closed although the writer threw.
  EXPECT_EQ(1, batches_->ended);
}

TEST_F(MapSerializationTest, OptionsReachTheWriter)
{
  ScriptedWriter& writer = script();
  writer.result = osgDB::ReaderWriter::WriteResult::FILE_SAVED;
  save({{kelQt::OPT_RELATIVETO, "/data/maps"}, {kelQt::OPT_REWRITE_ABSOLUTE_PATHS, "x"},
    {"Unknown", "y"}});
  ASSERT_TRUE(writer.received);
  EXPECT_THAT(writer.received->getDatabasePathList(), ElementsAre("/data/maps"));
  EXPECT_EQ("/data/maps", writer.received->getPluginStringData("osgEarth::URIContext::referrer"));
  // The whole string is compared, so neither the value "x" nor the unknown option may leak into
  // it.
  EXPECT_EQ("RewriteAbsolutePaths", writer.received->getOptionString());

  // A second save without options shows that nothing carries over from the first.
  save();
  EXPECT_TRUE(writer.received->getDatabasePathList().empty());
  EXPECT_EQ("", writer.received->getOptionString());
}

TEST_F(MapSerializationTest, TimedLayersAreWrittenWithTheirOwnVisibilityAndTimeControlComesBack)
{
  map_->clear();
  map_->addLayer(imageLayer("morning", true, "2020-01-01T08:00:00Z"));
  map_->addLayer(imageLayer("noon", true, "2020-01-01T12:00:00Z"));
  kelCore::ClockImpl clock;
  // 13 * 3600 = 46800 seconds, thirteen hours, is past both the 08:00 and the 12:00 layer.
  clock.setTime(kelCore::TimeStamp(2020, kelCore::Seconds(13 * 3600, 0)));
  osg::ref_ptr<osg::Group> attachGroup = new osg::Group;
  kelQt::TimestampedLayerManager timed(clock, attachGroup.get());
  timed.setMapNode(mapNode_.get());
  serialization_.setTimedLayerManager(&timed);

  for (const bool active : {true, false})
  {
    timed.setTimingActive(active);
    const std::vector<osg::ref_ptr<osgEarth::Layer>> written = kelQt::EarthFileText::deserializeLayers(save());
    // Also keeps the loop below from passing on an empty list.
    ASSERT_EQ(2u, written.size());
    for (const auto& layer : written)
      EXPECT_TRUE(dynamic_cast<osgEarth::VisibleLayer&>(*layer).getVisible()) << layer->getName();
    // Time control returns to the state it had before the save; it is not simply switched on.
    EXPECT_EQ(active, timed.timingActive());
  }
}

}
