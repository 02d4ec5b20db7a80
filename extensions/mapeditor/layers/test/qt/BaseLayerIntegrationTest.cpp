/*
 * Drives the shared base of the layer groups through a small subclass that keeps its layers and
 * extents in maps and records the add and remove calls the base makes. The fixture gives a test a
 * settings model, a tree with one root item, and a group that already has a map node and an
 * outline group. Tests bind image layers to items, change check state, opacity, selection or
 * settings, and then read the recorded calls, the layers or the outlines. Redraws caused by
 * selection are deferred, so the event loop has to run before outlines are counted.
 */
#include <map>
#include <gtest/gtest.h>
#include <QBrush>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTreeView>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "extensions/mapeditor/layers/BaseLayerIntegration.h"
#include "extensions/mapeditor/layers/LayerOutlines.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/HostLayerTree.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"

namespace
{

using Orvane::Extensions::AbstractLayerItem;
using Orvane::MapEditor::BaseLayerIntegration;

/// A group whose items each stand for one image layer with one extent; it adds and removes them as told.
class TestBaseGroup : public BaseLayerIntegration
{
public:
  explicit TestBaseGroup(kelQt::Settings& settings) : BaseLayerIntegration(settings, nullptr)
  {
    // The opacity callback is told which layer changed, not which item, so it needs this lookup to
    // get back to the tree.
    opacityCallback_->setNodeResolver([this](osgEarth::VisibleLayer* layer) { return findNodeForLayer_(*layer); });
  }

  /// A checkable item with an opacity control for the layer, wired by the base.
  AbstractLayerItem* bind(AbstractLayerItem& parent, osgEarth::ImageLayer* layer, const osgEarth::DataExtent& extent)
  {
    AbstractLayerItem* item = parent.addChild(QString::fromStdString(layer->getName()), 0);
    item->setCheckable(true);
    item->setSupportsOpacity(true);
    // Both maps are filled before the signals are connected, so the overrides below can already
    // answer for the item when its first signal arrives.
    layers[item] = layer;
    extents[item] = extent;
    connectSignals_(item);
    return item;
  }

  using BaseLayerIntegration::extentFromVariant_;
  using BaseLayerIntegration::extentsFromVariant_;
  using BaseLayerIntegration::nodeHasError_;
  using BaseLayerIntegration::variantFromExtent_;
  using BaseLayerIntegration::variantFromExtents_;

  // Holds a reference to the layer. Tests pass imageLayer("A").get() from a temporary, which would
  // be deleted at the end of that statement without this entry.
  std::map<const AbstractLayerItem*, osg::ref_ptr<osgEarth::ImageLayer>> layers;
  std::map<const AbstractLayerItem*, osgEarth::DataExtent> extents;
  int mapChanges = 0;
  // Returned by the next adds: 0 counts as success, and the tests use 1 for a failure.
  int addResult = 0;
  QStringList calls;

protected:
  void processMapChange_(osgEarth::MapNode*) override { ++mapChanges; }
  int addLayerToMap_(AbstractLayerItem& item) override
  {
    calls << "add " + item.text();
    return addResult;
  }
  int removeLayerFromMap_(const AbstractLayerItem& item) override
  {
    calls << "remove " + item.text();
    return 0;
  }
  int addGeoExtent_(const AbstractLayerItem& item, std::vector<osgEarth::DataExtent>& out) const override
  {
    const auto found = extents.find(&item);
    // An unknown item gives a non-zero result and leaves the output list as it was.
    if (found == extents.end())
      return 1;
    out.push_back(found->second);
    return 0;
  }
  osgEarth::VisibleLayer* layerForNode_(const AbstractLayerItem& item) const override
  {
    const auto found = layers.find(&item);
    return found == layers.end() ? nullptr : found->second.get();
  }
  AbstractLayerItem* findNodeForLayer_(const osgEarth::VisibleLayer& layer) const override
  {
    for (const auto& entry : layers)
    {
      // Layers are matched by address, not by name. The keys are const pointers while the base
      // wants an item it can change, hence the cast.
      if (entry.second.get() == &layer)
        return const_cast<AbstractLayerItem*>(entry.first);
    }
    return nullptr;
  }
};

osgEarth::DataExtent extent(double west, double south, double east, double north)
{
  // The numbers are degrees, as wgs84 is a geographic reference.
  return osgEarth::DataExtent(osgEarth::GeoExtent(osgEarth::SpatialReference::create("wgs84"), west, south, east, north));
}

osg::ref_ptr<osgEarth::ImageLayer> imageLayer(const std::string& name)
{
  // The layer is neither opened nor put on a map; its name becomes the item text and so turns up
  // in the recorded calls.
  osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
  layer->setName(name);
  return layer;
}

class BaseLayerIntegrationTest : public ::testing::Test
{
protected:
  BaseLayerIntegrationTest()
    : view(tree.createView(nullptr)),
      group(settings),
      root(tree.topLevelItem()->getOrCreateChild("Imagery", 0))
  {
    // This call is the one map change already counted when a test body starts.
    group.setMapNode(mapNode.get());
    group.createOutlineGroup(scene.get());
  }

  Orvane::MapEditor::LayerOutlines* outlines() const
  {
    // The scene was empty when the group received it, so the outlines are its first child. A node
    // of another type gives null, which a test can assert on.
    return dynamic_cast<Orvane::MapEditor::LayerOutlines*>(scene->getChild(0));
  }

  /// Runs the redraws the selections scheduled.
  static void settle() { QCoreApplication::processEvents(); }

  kelQt::SettingsModel settings;
  Orvane::LayerTree::LayerTree tree;
  std::unique_ptr<QWidget> view;
  // Declared after the settings and the tree, so it is destroyed before both of them.
  TestBaseGroup group;
  AbstractLayerItem* root;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(new osgEarth::Map);
  osg::ref_ptr<osg::Group> scene = new osg::Group;
};

TEST_F(BaseLayerIntegrationTest, CheckingAddsAndUncheckingRemoves)
{
  AbstractLayerItem* item = group.bind(*root, imageLayer("A").get(), extent(0, 0, 10, 10));
  item->setChecked(true);
  EXPECT_EQ(QStringList{"add A"}, group.calls);
  EXPECT_EQ(QBrush(Qt::black), static_cast<Orvane::LayerTree::LayerTreeItem*>(item)->textItem()->foreground());
  EXPECT_FALSE(group.nodeHasError_(*item));
  // The error string is valid data even after a good add, so its presence alone does not mean an
  // error; nodeHasError_ has to be asked.
  EXPECT_TRUE(item->userData(BaseLayerIntegration::USERDATA_ERROR_STRING).isValid());

  item->setChecked(false);
  EXPECT_EQ(QStringList({"add A", "remove A"}), group.calls);

  // A failed add leaves the item checked, greyed and marked until the next good add.
  group.addResult = 1;
  item->setChecked(true);
  EXPECT_EQ(Qt::Checked, item->checkState());
  EXPECT_EQ(QBrush(Qt::darkGray), static_cast<Orvane::LayerTree::LayerTreeItem*>(item)->textItem()->foreground());
  EXPECT_TRUE(group.nodeHasError_(*item));
  item->setChecked(false);
  EXPECT_TRUE(group.nodeHasError_(*item)) << "unchecking keeps the mark";
  group.addResult = 0;
  item->setChecked(true);
  EXPECT_FALSE(group.nodeHasError_(*item));

  // Without a map nothing is done, and that is said.
  kelTest::NotifyCapture capture;
  // The capture already listens here, so the single message counted below also shows that taking
  // the map away reports nothing by itself.
  group.setMapNode(nullptr);
  group.calls.clear();
  // The item is still checked from the last good add, so this is a real change that the base has
  // to turn down.
  item->setChecked(false);
  EXPECT_TRUE(group.calls.isEmpty());
  ASSERT_EQ(1u, capture.messages().size());
  EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  EXPECT_EQ("Invalid map, unable to modify layer.", capture.messages()[0].text);
}

TEST_F(BaseLayerIntegrationTest, MapNodeChangesAreProcessedOnce)
{
  EXPECT_EQ(1, group.mapChanges);
  group.setMapNode(mapNode.get());
  EXPECT_EQ(1, group.mapChanges);
  // Setting null twice counts once: 1 from the fixture plus 1 for the first null gives 2.
  group.setMapNode(nullptr);
  group.setMapNode(nullptr);
  EXPECT_EQ(2, group.mapChanges);
}

TEST_F(BaseLayerIntegrationTest, OpacityFollowsBothWaysWhileSelected)
{
  osg::ref_ptr<osgEarth::ImageLayer> layer = imageLayer("A");
  AbstractLayerItem* item = group.bind(*root, layer.get(), extent(0, 0, 10, 10));
  auto* treeItem = static_cast<Orvane::LayerTree::LayerTreeItem*>(item);

  // The user's control reaches the layer.
  treeItem->opacityItem()->setData(40, Qt::EditRole);
  // The control works in percent, so 40 arrives as 0.4.
  EXPECT_FLOAT_EQ(0.4f, layer->getOpacity());

  // The layer's own changes reach the item only while it is selected.
  layer->setOpacity(0.7f);
  EXPECT_DOUBLE_EQ(0.4, item->opacity());
  // The spy is set before the selection and so covers both updates that come from the layer.
  // Neither may emit opacityChanged, the signal that carries a user's edit to the layer.
  QSignalSpy echoed(item, &AbstractLayerItem::opacityChanged);
  item->setSelected(true);
  EXPECT_NEAR(0.7, item->opacity(), 1e-6) << "taken from the layer on selection";
  layer->setOpacity(0.2f);
  EXPECT_NEAR(0.2, item->opacity(), 1e-6);
  EXPECT_EQ(0, echoed.count());
  item->setSelected(false);
  layer->setOpacity(0.9f);
  EXPECT_NEAR(0.2, item->opacity(), 1e-6);
}

TEST_F(BaseLayerIntegrationTest, OutlinesShowTheFirstFourSelectedWhenSwitchedOn)
{
  ASSERT_NE(nullptr, outlines());
  osg::ref_ptr<osg::Group> other = new osg::Group;
  group.createOutlineGroup(other.get());
  EXPECT_EQ(0u, other->getNumChildren()) << "created once";
  // A second parent would mean that the same outlines were also hung under the other group.
  EXPECT_EQ(1u, outlines()->getNumParents());
  std::vector<AbstractLayerItem*> items;
  for (int i = 0; i < 6; ++i)
    items.push_back(group.bind(*root, imageLayer("L" + std::to_string(i)).get(), extent(i, 0, i + 1, 1)));

  items[0]->setSelected(true);
  settle();
  EXPECT_EQ(0u, outlines()->getNumChildren()) << "the outline setting is off";
  settings.setValue(BaseLayerIntegration::OUTLINE_SETTING, true);
  // No event loop runs in between: a change of the setting redraws directly, unlike a selection.
  EXPECT_EQ(1u, outlines()->getNumChildren()) << "redrawn at once";

  // The tree selects one row at a time; the base keeps what its items report.
  for (int i = 1; i < 6; ++i)
    emit items[i]->selectionChanged(true, items[i]);
  // All six items now count as selected, item 0 by the tree and items 1 to 5 by their signals, yet
  // four outlines is the limit.
  settle();
  ASSERT_EQ(4u, outlines()->getNumChildren());
  // Taking out items 0 and 5 leaves 1, 2, 3 and 4, which fill the four places exactly.
  tree.removeItem(items[0]);
  emit items[5]->selectionChanged(false, items[5]);
  settle();
  EXPECT_EQ(4u, outlines()->getNumChildren()) << "the deleted item is skipped, the next one takes its place";

  settings.setValue(BaseLayerIntegration::OUTLINE_SETTING, false);
  EXPECT_EQ(0u, outlines()->getNumChildren());
}

TEST_F(BaseLayerIntegrationTest, ExtentsConvertToTheSavedForm)
{
  // The extent crosses the 180 degree meridian: 190 east is saved as 190 - 360 = -170, so a saved
  // east may be less than its west.
  osgEarth::DataExtent described(
    osgEarth::GeoExtent(osgEarth::SpatialReference::create("wgs84"), 170, -10, 190, 5), "tiles");
  described.minLevel() = 2u;
  described.maxLevel() = 9u;
  const QVariantMap map = TestBaseGroup::variantFromExtent_(described).toMap();
  EXPECT_EQ("wgs84", map["hinit"].toString());
  EXPECT_EQ(170.0, map["west"].toDouble());
  EXPECT_EQ(-170.0, map["east"].toDouble()) << "normalised";
  EXPECT_EQ(5.0, map["north"].toDouble());
  EXPECT_EQ("tiles", map["desc"].toString());
  EXPECT_EQ(2u, map["minlvl"].toUInt());
  EXPECT_EQ(9u, map["maxlvl"].toUInt());

  const osgEarth::DataExtent back = TestBaseGroup::extentFromVariant_(TestBaseGroup::variantFromExtent_(extent(1, 2, 3, 4)));
  // The cast compares the bounds and reference alone; the description is checked separately and
  // must stay unset rather than turn into an empty string.
  EXPECT_EQ(extent(1, 2, 3, 4), static_cast<const osgEarth::GeoExtent&>(back));
  EXPECT_FALSE(back.description().isSet());

  const QVariantMap noSrs = TestBaseGroup::variantFromExtent_(osgEarth::DataExtent()).toMap();
  // Without a spatial reference the keys are left out altogether, not saved as empty strings.
  EXPECT_FALSE(noSrs.contains("hinit"));
  EXPECT_FALSE(noSrs.contains("vinit"));
  EXPECT_FALSE(noSrs.contains("desc"));

  const std::vector<osgEarth::DataExtent> five(5, extent(0, 0, 1, 1));
  const QVariant saved = TestBaseGroup::variantFromExtents_(five);
  EXPECT_EQ(4, saved.toList().size());
  // The target starts with five entries, so a result of 4 shows that reading replaces the content;
  // appending would give 9.
  std::vector<osgEarth::DataExtent> read = five;
  TestBaseGroup::extentsFromVariant_(saved, read);
  EXPECT_EQ(4u, read.size());
}

}
