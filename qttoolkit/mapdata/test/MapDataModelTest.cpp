/*
 * Drives MapDataModel through real osgEarth maps and layers and reads the result back through the
 * public item model interface. The fixture supplies an empty map and an unbound model, and a test
 * calls bindTo itself, so layers can be added before binding, to check the initial fill, or after
 * it, to check the callbacks. Signal spies count what the model emits, while a model tester
 * watches the fixture's model for broken row and index rules. The last test checks MapReindexer,
 * which needs no model.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QColor>
#include <QIcon>
#include <QSignalSpy>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include "qttoolkit/mapdata/MapDataModel.h"
#include "testing/QtTestApplication.h"

namespace
{

using kelQt::MapDataModel;

// The returned reference keeps the layer alive independently of any map, which lets tests go on
// using a layer after its removal. A temporary passed straight to addLayer lives until that call
// ends, by which time the map holds its own reference.
template <class T>
osg::ref_ptr<T> named(const std::string& name)
{
  osg::ref_ptr<T> layer = new T;
  layer->setName(name);
  return layer;
}

/// A layer that is not drawn, which the model does not show.
class HiddenLayer : public osgEarth::Layer
{
};

// Members are built in the order of their declaration, so the model exists before the tester
// attaches to it, and they are destroyed in reverse, the tester first and the map reference last.
class MapDataModelTest : public ::testing::Test
{
protected:
  // In Fatal mode an inconsistency found by the tester ends the whole test program, so every
  // change to the fixture's model is also a check of its row notifications.
  MapDataModelTest()
    : map(new osgEarth::Map),
      tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
  {
  }

  QModelIndex mapIndex() const { return model.index(0, 0); }
  // The enum values double as row numbers below the map item. The index is made anew on each call
  // because a model reset invalidates indexes obtained earlier.
  QModelIndex group(MapDataModel::MapChildren kind) const { return model.index(kind, 0, mapIndex()); }

  /// The display texts of the group's rows.
  QStringList rows(MapDataModel::MapChildren kind) const
  {
    QStringList names;
    for (int row = 0; row < model.rowCount(group(kind)); ++row)
      names << model.index(row, 0, group(kind)).data().toString();
    return names;
  }

  osg::ref_ptr<osgEarth::Map> map;
  MapDataModel model;
  QAbstractItemModelTester tester;
};

TEST_F(MapDataModelTest, FreshModelHasMapAndFourEmptyGroups)
{
  EXPECT_EQ(nullptr, model.map());
  EXPECT_EQ(1, model.rowCount());
  EXPECT_EQ(1, model.columnCount());
  EXPECT_EQ("Map", mapIndex().data().toString());
  EXPECT_EQ("Map Data", model.headerData(0, Qt::Horizontal).toString());
  EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
  // An assertion rather than an expectation, since the loop below relies on the four rows being
  // there.
  ASSERT_EQ(4, model.rowCount(mapIndex()));
  const QStringList groups = {"Image", "Elevation", "Model", "Other"};
  for (int row = 0; row < 4; ++row)
  {
    const QModelIndex index = model.index(row, 0, mapIndex());
    EXPECT_EQ(groups[row], index.data().toString());
    EXPECT_EQ(0, model.rowCount(index));
    // 4 is NO_LAYER_TYPE, one past the last kind, OTHER = 3.
    EXPECT_EQ(4, index.data(MapDataModel::LAYER_TYPE_ROLE).toInt());
    EXPECT_FALSE(index.data(MapDataModel::LAYER_MAP_INDEX_ROLE).isValid());
    EXPECT_FALSE(index.data(Qt::DecorationRole).isValid());
    // Groups are enabled but not selectable, in contrast to layer rows.
    EXPECT_EQ(Qt::ItemIsEnabled, model.flags(index));
    EXPECT_EQ(mapIndex(), index.parent());
  }
  EXPECT_EQ(4, mapIndex().data(MapDataModel::LAYER_TYPE_ROLE).toInt());
  EXPECT_FALSE(model.parent(mapIndex()).isValid());
}

TEST_F(MapDataModelTest, BindingFillsGroupsInMapOrder)
{
  auto a = named<osgEarth::ImageLayer>("A");
  auto e = named<osgEarth::ElevationLayer>("E");
  auto b = named<osgEarth::ImageLayer>("B");
  auto f = named<osgEarth::FeatureModelLayer>("F");
  auto o = named<osgEarth::VisibleLayer>("O");
  osg::ref_ptr<osgEarth::Layer> hidden = new HiddenLayer;
  // The kinds are interleaved and a hidden layer sits at map index 2, so that positions within a
  // group differ from positions in the map.
  for (osgEarth::Layer* layer : std::vector<osgEarth::Layer*>{a, e, hidden, b, f, o})
    map->addLayer(layer);

  QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
  QSignalSpy added(&model, &MapDataModel::imageLayerAdded);
  model.bindTo(map.get());
  EXPECT_EQ(map.get(), model.map());
  EXPECT_EQ(1, reset.count());
  // Layers present at binding are announced by the single reset alone; the added signals are for
  // layers that arrive later.
  EXPECT_EQ(0, added.count());
  EXPECT_EQ(QStringList({"A", "B"}), rows(MapDataModel::IMAGE));
  EXPECT_EQ(QStringList({"E"}), rows(MapDataModel::ELEVATION));
  EXPECT_EQ(QStringList({"F"}), rows(MapDataModel::FEATURE));
  EXPECT_EQ(QStringList({"O"}), rows(MapDataModel::OTHER));

  // Roles of a layer row.
  const QModelIndex bIndex = model.index(1, 0, group(MapDataModel::IMAGE));
  // The role carries the address as an osgEarth::Layer pointer, so a reader must cast the void*
  // back to that type first and only then to a derived class.
  EXPECT_EQ(static_cast<void*>(static_cast<osgEarth::Layer*>(b.get())),
    bIndex.data(MapDataModel::LAYER_POINTER_ROLE).value<void*>());
  // B is row 1 of its group but index 3 in the map: A, E and the hidden layer come before it.
  EXPECT_EQ(3u, bIndex.data(MapDataModel::LAYER_MAP_INDEX_ROLE).toUInt());
  // toUInt would also convert a signed value, so the stored type is checked separately.
  EXPECT_EQ(QMetaType::UInt, bIndex.data(MapDataModel::LAYER_MAP_INDEX_ROLE).userType());
  EXPECT_EQ(Qt::ItemIsSelectable | Qt::ItemIsEnabled, model.flags(bIndex));
  EXPECT_EQ(bIndex, model.layerIndex(b.get()));
  EXPECT_FALSE(model.layerIndex(hidden.get()).isValid());
  EXPECT_FALSE(model.layerIndex(nullptr).isValid());
  const MapDataModel::MapChildren kinds[] = {MapDataModel::IMAGE, MapDataModel::ELEVATION, MapDataModel::FEATURE,
    MapDataModel::OTHER};
  for (auto kind : kinds)
  {
    const QModelIndex row = model.index(0, 0, group(kind));
    EXPECT_EQ(kind, row.data(MapDataModel::LAYER_TYPE_ROLE).toInt());
    // OTHER rows have no icon: an invalid variant turns into a null QIcon, which has no sizes.
    EXPECT_EQ(kind != MapDataModel::OTHER, row.data(Qt::DecorationRole).value<QIcon>().availableSizes().size() > 0)
      << kind;
  }

  // The same live map again: nothing.
  model.bindTo(map.get());
  EXPECT_EQ(1, reset.count());
  // Unbinding empties the groups.
  model.bindTo(nullptr);
  EXPECT_EQ(2, reset.count());
  EXPECT_TRUE(rows(MapDataModel::IMAGE).isEmpty());
  model.bindTo(nullptr);
  EXPECT_EQ(2, reset.count());
  // Both the layer and the map change after unbinding. A listener left on either one would still
  // act on the model here.
  a->setVisible(false);
  map->removeLayer(e.get());
}

TEST_F(MapDataModelTest, FollowsAddedRemovedAndMovedLayers)
{
  auto a = named<osgEarth::ImageLayer>("A");
  auto c = named<osgEarth::ImageLayer>("C");
  map->addLayer(a.get());
  map->addLayer(named<osgEarth::ElevationLayer>("E").get());
  map->addLayer(c.get());
  model.bindTo(map.get());

  // Filled inside the signal handler, so it records the rows as a receiver sees them, not as they
  // are once insertLayer has returned.
  QStringList atSignal;
  QObject::connect(&model, &MapDataModel::imageLayerAdded, [&](osgEarth::ImageLayer*) { atSignal = rows(MapDataModel::IMAGE); });
  auto b = named<osgEarth::ImageLayer>("B");
  // Map index 2 becomes image row 1, because the elevation layer at index 1 does not count among
  // the images.
  map->insertLayer(b.get(), 2);
  EXPECT_EQ(QStringList({"A", "B", "C"}), atSignal) << "the row exists when the signal comes";
  auto d = named<osgEarth::ImageLayer>("D");
  map->addLayer(d.get());
  EXPECT_EQ(QStringList({"A", "B", "C", "D"}), rows(MapDataModel::IMAGE));

  // One place per notification, however far the layer moved.
  map->moveLayer(d.get(), 0);
  EXPECT_EQ(QStringList({"A", "B", "D", "C"}), rows(MapDataModel::IMAGE));
  map->moveLayer(a.get(), 0);  // A is row 0; the notification is ignored
  // The target 10 lies past all five layers, yet A's row goes down by one only, from A B D C to B
  // A D C.
  map->moveLayer(a.get(), 10);
  EXPECT_EQ(QStringList({"B", "A", "D", "C"}), rows(MapDataModel::IMAGE));
  map->moveLayer(c.get(), 10);  // already the last row
  EXPECT_EQ(QStringList({"B", "A", "D", "C"}), rows(MapDataModel::IMAGE));

  QSignalSpy visible(&model, &MapDataModel::imageLayerVisibleChanged);
  QSignalSpy opacity(&model, &MapDataModel::imageLayerOpacityChanged);
  b->setVisible(false);
  b->setOpacity(0.5f);
  EXPECT_EQ(1, visible.count());
  EXPECT_EQ(1, opacity.count());
  map->removeLayer(b.get());
  EXPECT_EQ(QStringList({"A", "D", "C"}), rows(MapDataModel::IMAGE));
  // The local reference keeps B alive after its removal, so its setters can still be called; the
  // counts must stay at 1.
  b->setVisible(true);
  b->setOpacity(1.f);
  EXPECT_EQ(1, visible.count()) << "a removed layer is no longer heard";
  EXPECT_EQ(1, opacity.count());
}

TEST_F(MapDataModelTest, SignalsTypedByKind)
{
  auto e = named<osgEarth::ElevationLayer>("E");
  auto f = named<osgEarth::FeatureModelLayer>("F");
  auto o = named<osgEarth::VisibleLayer>("O");
  model.bindTo(map.get());
  QSignalSpy elevationAdded(&model, &MapDataModel::elevationLayerAdded);
  QSignalSpy featureAdded(&model, &MapDataModel::featureLayerAdded);
  QSignalSpy otherAdded(&model, &MapDataModel::otherLayerAdded);
  map->addLayer(e.get());
  map->addLayer(f.get());
  map->addLayer(o.get());
  // Neither visible nor of a listed kind, this layer must raise no added signal, not even the one
  // for other layers.
  map->addLayer(new HiddenLayer);
  EXPECT_EQ(1, elevationAdded.count());
  EXPECT_EQ(1, featureAdded.count());
  EXPECT_EQ(1, otherAdded.count());

  QSignalSpy elevationVisible(&model, &MapDataModel::elevationLayerVisibleChanged);
  QSignalSpy featureVisible(&model, &MapDataModel::featureLayerVisibleChanged);
  QSignalSpy featureOpacity(&model, &MapDataModel::featureLayerOpacityChanged);
  QSignalSpy otherVisible(&model, &MapDataModel::otherLayerVisibleChanged);
  // Keeps the pointers themselves, which shows which layer each signal carried as well as how many
  // came.
  std::vector<osgEarth::VisibleLayer*> otherOpacity;
  QObject::connect(&model, &MapDataModel::otherLayerOpacityChanged,
    [&](osgEarth::VisibleLayer* layer) { otherOpacity.push_back(layer); });
  // All three are visible layers, so a kind has to be settled by the specific class before falling
  // back to OTHER. Elevation layers have no opacity signal, and their change must not turn up
  // under another kind.
  for (osgEarth::VisibleLayer* layer : std::vector<osgEarth::VisibleLayer*>{e, f, o})
  {
    layer->setVisible(false);
    layer->setOpacity(0.25f);
  }
  EXPECT_EQ(1, elevationVisible.count());
  EXPECT_EQ(1, featureVisible.count());
  EXPECT_EQ(1, featureOpacity.count());
  EXPECT_EQ(1, otherVisible.count());
  EXPECT_EQ(std::vector<osgEarth::VisibleLayer*>{o.get()}, otherOpacity);
}

TEST_F(MapDataModelTest, ErrorsAreGreyButClosedLayersAreNot)
{
  auto open = named<osgEarth::ImageLayer>("open");
  auto closed = named<osgEarth::ImageLayer>("closed");
  osgEarth::Config broken("image");
  // No driver goes by this name, so opening the layer fails and leaves it in error.
  broken.set("driver", "nonesuch");
  osg::ref_ptr<osgEarth::Layer> failed = osgEarth::Layer::create(osgEarth::ConfigOptions(broken));
  failed->setName("failed");
  open->open();
  closed->open();
  closed->close();
  failed->open();
  // Makes sure the layer really is in error; otherwise the grey expected below would prove
  // nothing.
  ASSERT_TRUE(failed->getStatus().isError());
  for (osgEarth::Layer* layer : std::vector<osgEarth::Layer*>{open, closed, failed})
    map->addLayer(layer);
  model.bindTo(map.get());
  // An invalid foreground leaves the view to use its normal colour. Closing a layer must be told
  // apart from failing to open it.
  EXPECT_FALSE(model.layerIndex(open.get()).data(Qt::ForegroundRole).isValid());
  EXPECT_FALSE(model.layerIndex(closed.get()).data(Qt::ForegroundRole).isValid());
  EXPECT_EQ(QColor(Qt::gray), model.layerIndex(failed.get()).data(Qt::ForegroundRole).value<QColor>());
}

TEST_F(MapDataModelTest, RefreshTextAnnouncesNonEmptyGroups)
{
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  model.refreshText();
  // Empty groups have no first and last row to report, so nothing is sent.
  EXPECT_EQ(0, changed.count());
  map->addLayer(named<osgEarth::ImageLayer>("A").get());
  map->addLayer(named<osgEarth::ImageLayer>("B").get());
  map->addLayer(named<osgEarth::VisibleLayer>("O").get());
  model.bindTo(map.get());
  model.refreshText();
  // Two of the four groups have rows, which gives two signals, in the order of the kinds. Binding
  // adds none, as it resets the model instead. Arguments 0 and 1 are the first and last index of
  // the range: rows 0 to 1 for the images, row 0 for the other layer.
  ASSERT_EQ(2, changed.count());
  EXPECT_EQ(model.index(0, 0, group(MapDataModel::IMAGE)), changed.at(0).at(0).toModelIndex());
  EXPECT_EQ(model.index(1, 0, group(MapDataModel::IMAGE)), changed.at(0).at(1).toModelIndex());
  EXPECT_EQ(model.index(0, 0, group(MapDataModel::OTHER)), changed.at(1).at(1).toModelIndex());
}

TEST_F(MapDataModelTest, LayersOutlivingTheMapNoLongerCallTheModel)
{
  auto layer = named<osgEarth::ImageLayer>("A");
  map->addLayer(layer.get());
  {
    // A model of its own, since it must be destroyed before the layer is changed below; the
    // fixture's model would outlast the test body.
    MapDataModel other;
    other.bindTo(map.get());
    // This was the last owning reference: the model only observes the map, so it does not keep it
    // alive.
    map = nullptr;  // the map is gone; the layer lives on
    EXPECT_EQ(nullptr, other.map());
    // The Image group keeps its row after the map has gone, because no reset has taken place. The
    // inner index is the map item, the outer one its first group.
    EXPECT_EQ(1, other.rowCount(other.index(0, 0, other.index(0, 0))));
  }
  // The model is gone too: the layer's listener must have been taken off.
  layer->setVisible(false);
  layer->setOpacity(0.3f);
}

TEST(MapReindexerTest, PositionsAmongLayersOfTheSameKind)
{
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  auto a = named<osgEarth::ImageLayer>("A");
  auto o = named<osgEarth::VisibleLayer>("O");
  auto b = named<osgEarth::ImageLayer>("B");
  map->addLayer(a.get());
  map->addLayer(o.get());
  map->addLayer(b.get());
  kelQt::MapReindexer reindexer(map.get());
  // B has index 2 in the map but is the second image layer, hence 1.
  EXPECT_EQ(1, reindexer.layerTypeIndex(b.get()));
  EXPECT_EQ(0, reindexer.otherLayerTypeIndex(o.get()));
  // An image layer is also a visible layer, yet it does not count among the others.
  EXPECT_EQ(-1, reindexer.otherLayerTypeIndex(a.get()));
  EXPECT_EQ(-1, kelQt::MapReindexer(nullptr).layerTypeIndex(a.get()));
  // The reindexer holds no reference, so this destroys the map, and the query must notice that
  // instead of using the old pointer.
  map = nullptr;
  EXPECT_EQ(-1, reindexer.layerTypeIndex(a.get()));
}

}
