/*
 * Checks the map's ordered list of layers and what its callbacks hear of changes, then its profile
 * and options. A recorder turns the callbacks into words, so a test compares one list to prove
 * number, order and indices at once. The fixture leaves the recorder unattached, and a test that
 * needs it adds it at the point from which events should count. The option tests go from a Config
 * to Map::Options and back.
 */
#include <gtest/gtest.h>

#include <osgEarth/ImageLayer>
#include <osgEarth/Map>

using namespace osgEarth;

namespace {

// Writes each event as a word, e.g. "added a@0".
class Recorder : public MapCallback
{
public:
  void onLayerAdded(Layer* layer, unsigned index) override { log("added " + layer->getName(), index); }
  void onLayerRemoved(Layer* layer, unsigned index) override { log("removed " + layer->getName(), index); }
  void onLayerMoved(Layer* layer, unsigned oldIndex, unsigned newIndex) override
  {
    events.push_back("moved " + layer->getName() + "@" + std::to_string(oldIndex) + ">" + std::to_string(newIndex));
  }
  void onBeginUpdate() override { events.push_back("begin"); }
  void onEndUpdate() override { events.push_back("end"); }
  std::vector<std::string> events;

private:
  void log(const std::string& what, unsigned index) { events.push_back(what + "@" + std::to_string(index)); }
};

// Makes an image layer, not a plain one, so that the fixture's layers are found when the map is
// asked for that kind.
osg::ref_ptr<Layer> named(const std::string& name)
{
  osg::ref_ptr<Layer> layer = new ImageLayer;
  layer->setName(name);
  return layer;
}

// Joins the names in map order; with the one-letter names of the fixture, "bca" reads directly as
// the order of the layers.
std::string names(const Map& map)
{
  LayerVector layers;
  map.getLayers(layers);
  std::string out;
  for (const osg::ref_ptr<Layer>& layer : layers)
    out += layer->getName();
  return out;
}

// GoogleTest builds a new fixture for each test, so maps, layers and events do not carry over.
class MapTest : public ::testing::Test
{
protected:
  osg::ref_ptr<Map> map = new Map;
  osg::ref_ptr<Recorder> recorder = new Recorder;
  osg::ref_ptr<Layer> a = named("a"), b = named("b"), c = named("c");
};

}

TEST_F(MapTest, AddsInsertsMovesAndRemovesLayersWithOneCallbackEach)
{
  EXPECT_EQ(recorder.get(), map->addMapCallback(recorder.get()));
  const unsigned start = map->getDataModelRevision();
  map->addLayer(a.get());
  map->addLayer(c.get());
  // Goes in front of c, which moves from index 1 to 2 without an event of its own.
  map->insertLayer(b.get(), 1);
  EXPECT_EQ("abc", names(*map));
  // The new index counts in the finished list: a leaves 0, b and c move up, and a lands at 2.
  map->moveLayer(a.get(), 2);
  EXPECT_EQ("bca", names(*map));
  map->moveLayer(a.get(), 99);  // already last: no change
  map->removeLayer(c.get());
  EXPECT_EQ("ba", names(*map));
  map->addLayer(b.get());        // already in the map
  map->removeLayer(c.get());     // no longer in the map
  map->addLayer(nullptr);
  const std::vector<std::string> expected = {"added a@0", "added c@1", "added b@1", "moved a@0>2", "removed c@1"};
  EXPECT_EQ(expected, recorder->events);
  // Five calls changed something: two adds, one insert, one move and one removal. The four without
  // effect leave the revision alone.
  EXPECT_EQ(start + 5, map->getDataModelRevision());
  EXPECT_EQ(2u, map->getNumLayers());
  EXPECT_EQ(b.get(), map->getLayerAt(0));
  // With two layers, index 2 is past the end and gives null.
  EXPECT_EQ(nullptr, map->getLayerAt(2));
  EXPECT_EQ(a.get(), map->getLayerByName("a"));
  EXPECT_EQ(nullptr, map->getLayerByName("c"));
  EXPECT_EQ(1u, map->getIndexOfLayer(a.get()));
  // A layer that is not in the map gets the number of layers as its index, here 2, so callers have
  // to compare before using it.
  EXPECT_EQ(2u, map->getIndexOfLayer(c.get()));
}

TEST_F(MapTest, BatchesAreReportedOnceEvenWhenNested)
{
  map->addMapCallback(recorder.get());
  map->beginUpdate();
  map->addLayer(a.get());
  // Only the outermost pair reports: "begin" comes with the first beginUpdate(), "end" with the
  // second endUpdate().
  map->beginUpdate();
  map->addLayer(b.get());
  map->endUpdate();
  map->endUpdate();
  map->endUpdate();  // unbalanced: ignored
  const std::vector<std::string> expected = {"begin", "added a@0", "added b@1", "end"};
  EXPECT_EQ(expected, recorder->events);
}

TEST_F(MapTest, ClearRemovesEveryLayerInOneBatch)
{
  map->addLayer(a.get());
  map->addLayer(b.get());
  // Attached after the layers are in, so that only the events of clear() are recorded.
  map->addMapCallback(recorder.get());
  map->clear();
  // Layers go from last to first, so the index reported for each is the one it had before
  // clearing.
  const std::vector<std::string> expected = {"begin", "removed b@1", "removed a@0", "end"};
  EXPECT_EQ(expected, recorder->events);
  EXPECT_EQ(0u, map->getNumLayers());
}

TEST_F(MapTest, ACallbackMayRemoveCallbacksWhileBeingCalled)
{
  // Changes the callback list from inside a notification. It is added before the recorder, so its
  // turn comes first and the recorder is gone before its own; the map must then skip it, even
  // though it was registered when the call began.
  struct RemovesOthers : MapCallback
  {
    Map* map = nullptr;
    std::vector<MapCallback*> victims;
    void onLayerAdded(Layer*, unsigned) override
    {
      for (MapCallback* victim : victims)
        map->removeMapCallback(victim);
    }
  };
  osg::ref_ptr<RemovesOthers> remover = new RemovesOthers;
  remover->map = map.get();
  // Raw pointers are enough here, as the test's own references keep both callbacks alive after the
  // map has let them go.
  remover->victims = {remover.get(), recorder.get()};
  map->addMapCallback(remover.get());
  map->addMapCallback(recorder.get());
  map->addLayer(a.get());
  map->addLayer(b.get());
  EXPECT_TRUE(recorder->events.empty());
}

TEST_F(MapTest, ListsLayersOfAKind)
{
  // Sits between a and b but is no ImageLayer, so it is left out and b is found at index 1.
  osg::ref_ptr<Layer> plain = new Layer;
  map->addLayer(a.get());
  map->addLayer(plain.get());
  map->addLayer(b.get());
  std::vector<osg::ref_ptr<ImageLayer>> images;
  map->getLayers(images);
  ASSERT_EQ(2u, images.size());
  EXPECT_EQ(b.get(), images[1].get());
}

TEST_F(MapTest, HasAGlobalGeodeticProfileAndNoCache)
{
  EXPECT_EQ(Profile::create("global-geodetic"), map->getProfile());
  EXPECT_EQ(SpatialReference::create("wgs84"), map->getSRS());
  EXPECT_EQ(nullptr, map->getCache());
  map->setMapName("Blue");
  EXPECT_EQ("Blue", map->getMapName());
  EXPECT_EQ("Blue", map->options().getConfig().value("name"));
}

TEST_F(MapTest, TheVerticalDatumOfTheOptionsJoinsTheProfilesReferenceSystem)
{
  Config conf("map");
  // The datum belongs in a child named "options" of the map's configuration, and it is written
  // back to the same place.
  Config options("options");
  options.add("vdatum", "egm96");
  conf.add(options);
  const osg::ref_ptr<Map> withDatum = new Map(Map::Options(conf));
  EXPECT_EQ(SpatialReference::create("wgs84", "egm96"), withDatum->getSRS());
  EXPECT_EQ("egm96", withDatum->getSRS()->getVertInitString());
  EXPECT_EQ("egm96", withDatum->options().getConfig().child("options").value("vdatum"));
  // The fixture's map was made without options, so its reference system has no vertical datum.
  EXPECT_EQ("", map->getSRS()->getVertInitString());
}

TEST_F(MapTest, TheElevationInterpolationIsReadByNameOrValueAndWrittenByName)
{
  // Shows what text becomes which value and what is written back. "Nearest" matches without regard
  // to case, and "2" is taken as a number but written as "bilinear". 9 has no name, so it stays a
  // number, while "smooth" is neither: the option stays unset, yet the text is kept.
  const struct
  {
    const char* text;
    bool set;
    int value;
    const char* written;
  } cases[] = {
    {"average", true, 0, "average"},
    {"Nearest", true, 1, "nearest"},
    {"2", true, 2, "bilinear"},
    {"triangulate", true, 3, "triangulate"},
    {"cubic", true, 4, "cubic"},
    {"cubicspline", true, 5, "cubicspline"},
    {"9", true, 9, "9"},
    {"smooth", false, 0, "smooth"},
  };
  for (const auto& row : cases)
  {
    Config conf("map");
    Config options("options");
    options.add("elevation_interpolation", row.text);
    conf.add(options);
    const Map::Options read(conf);
    EXPECT_EQ(row.set, read.elevationInterpolation.isSet()) << row.text;
    // An unset option has no value worth comparing, so the value column of the "smooth" row is not
    // used.
    if (row.set)
    {
      EXPECT_EQ(row.value, read.elevationInterpolation.get()) << row.text;
    }
    EXPECT_EQ(row.written, read.getConfig().child("options").value("elevation_interpolation")) << row.text;
  }
  EXPECT_FALSE(Map::Options().elevationInterpolation.isSet());
}
