/*
 * Drives a VisibleLayerIntegration set up for image layers and checks that its items and the map's
 * layers follow each other. An accepted layer gets an item bound to it, holding its text, extents
 * and opacity. Unchecking takes the layer off the map but keeps the item, and checking builds a
 * new layer from the text. Items change while the map or the item is being changed, so only the
 * outline test has to run the event loop. When a group goes, its items are in the settings, where
 * a new group with the same key finds them.
 */
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QWidget>
#include <osg/Group>
#include <osgDB/Registry>
#include <osgEarth/Feature>
#include <osgEarth/FeatureNode>
#include <osgEarth/GDAL>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "extensions/mapeditor/layers/LayerOutlines.h"
#include "extensions/mapeditor/layers/VisibleLayerIntegration.h"
#include "extensions/mapeditor/layers/test/qt/LayerItemTexts.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "testing/HostLayerTree.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::Extensions::AbstractLayerItem;
using Orvane::MapEditor::BaseLayerIntegration;
using Orvane::MapEditor::VisibleLayerIntegration;
using Orvane::MapEditor::test::childTexts;

// Both the key makeGroup() sets and the place where tests read or plant a record, so the two
// cannot drift apart.
const QString SETTINGS_KEY = "Private/Imagery Layers";

/// The group under test, with its group item in view.
class TestVisibleGroup : public VisibleLayerIntegration
{
public:
  using VisibleLayerIntegration::VisibleLayerIntegration;
  using VisibleLayerIntegration::rootItem;
};

/// The longitude and latitude of the middle of the layer's data extents.
osg::Vec2d middle(const osgEarth::TileLayer& layer)
{
  // A plain average, which fits extents whose west edge is below the east one, as here: -20 to 30
  // and -10 to 40 give 5, 15.
  const osgEarth::DataExtent area = layer.getDataExtentsUnion();
  return {0.5 * (area.west() + area.east()), 0.5 * (area.south() + area.north())};
}

// Gives null when the item is bound to no layer, since a QVariant without such a pointer yields a
// null one. The pointer does not keep the layer alive.
osgEarth::VisibleLayer* boundLayer(const AbstractLayerItem& item)
{
  return item.userData(VisibleLayerIntegration::USERDATA_LAYER_KEY).value<osgEarth::VisibleLayer*>();
}

/// A host layer tree, a map, a view and the imagery group set up in the order the map editor uses.
class VisibleLayerIntegrationTest : public ::testing::Test
{
protected:
  VisibleLayerIntegrationTest()
    : view(tree.createView(nullptr))
  {
    osgDB::FilePathList& plugins = osgDB::Registry::instance()->getLibraryFilePathList();
    // The list belongs to the whole process, so the directory is added once and not again by the
    // next test's fixture.
    if (std::find(plugins.begin(), plugins.end(), ORVANE_BUILD_DIR "/lib") == plugins.end())
      plugins.push_back(ORVANE_BUILD_DIR "/lib");
    viewer->getMainView()->getFocusManager()->focus(viewer->getMainView());
    // Starts at 0, 0 with a pitch of -45, so a later centring shows in both the position and the
    // pitch.
    viewer->getMainView()->lookAt(0.0, 0.0, 0.0, 0.0, -45.0, 1e7, 0.0);
    // Comes last because makeGroup() uses the map, the focus manager and the scene.
    group = makeGroup(tree);
  }

  /// Writes a GeoTIFF of one byte band over the extent (degrees) and returns an opened layer of it.
  osg::ref_ptr<osgEarth::GDALImageLayer> geoTiff(const std::string& name, double west, double south, double east,
    double north)
  {
    osgEarthTest::TestRaster raster;
    raster.width = 4;
    raster.height = 4;
    raster.bands = {std::vector<double>(16, 200.0)};
    // The north-west corner and the pixel steps, with rows running southwards: -20, -10, 30, 40
    // gives {-20, 12.5, 0, 40, 0, -12.5}.
    raster.geoTransform = {west, (east - west) / 4, 0.0, north, 0.0, -(north - south) / 4};
    const std::string path = scratch.file(name + ".tif");
    EXPECT_TRUE(raster.write(path));
    osg::ref_ptr<osgEarth::GDALImageLayer> layer = new osgEarth::GDALImageLayer;
    layer->setName(name);
    layer->setURL(osgEarth::URI(path));
    // Non-fatal, as the function has to return a value. The layer is opened here because its data
    // extents come from the file.
    EXPECT_TRUE(layer->open().isOK()) << layer->getStatus().toString();
    return layer;
  }

  /// The group of image layers whose names do not start with "other".
  std::unique_ptr<TestVisibleGroup> makeGroup(Orvane::LayerTree::LayerTree& host)
  {
    // The order of the calls is part of the setup: the group item exists before the settings key
    // is set, since setting the key is what restores the saved items into it, and the two layer
    // functions are in place before the map brings layers to judge.
    auto made = std::make_unique<TestVisibleGroup>(settings, nullptr);
    made->createRootItem(host, "Imagery", 100, "Image layers");
    made->setSupportsOpacity(true);
    made->setSettingsKey(SETTINGS_KEY);
    made->setExtentsFromLayerFunction([](const osgEarth::VisibleLayer& layer) {
      // A layer that is no tile layer has no data extents to give, so it gets an empty list.
      const auto* tiles = dynamic_cast<const osgEarth::TileLayer*>(&layer);
      return tiles ? tiles->getDataExtents() : std::vector<osgEarth::DataExtent>();
    });
    made->setAcceptableLayerFunction([](const osgEarth::VisibleLayer& layer) {
      // rfind() with position 0 can match only at the start of the name: "otherland" gives 0 and
      // is refused, "sea" gives npos and is accepted.
      return dynamic_cast<const osgEarth::ImageLayer*>(&layer) && layer.getName().rfind("other", 0) != 0;
    });
    made->setMapNode(mapNode.get());
    made->setFocusManager(viewer->getMainView()->getFocusManager());
    made->createOutlineGroup(scene.get());
    return made;
  }

  osgEarth::Map& map() const { return *mapNode->getMap(); }

  AbstractLayerItem* item(const QString& text) const { return group->rootItem()->findChild(text); }

  // Null both when the map has no layer of this name and when the layer is not an image layer, as
  // the cast passes null through.
  osgEarth::ImageLayer* mapLayer(const std::string& name) const
  {
    return dynamic_cast<osgEarth::ImageLayer*>(map().getLayerByName(name));
  }

  kelTest::ScratchDirectory scratch;
  kelQt::SettingsModel settings;
  Orvane::LayerTree::LayerTree tree;
  // Made from the tree in the constructor's initializer list, so the tree is declared above it.
  std::unique_ptr<QWidget> view;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(new osgEarth::Map);
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<osg::Group> scene = new osg::Group;
  // Declared last and so destroyed first, while the settings it saves to and the tree it fills
  // still exist.
  std::unique_ptr<TestVisibleGroup> group;
};

TEST_F(VisibleLayerIntegrationTest, AcceptedLayersOfTheMapAreCheckedItemsThatFollowTheMap)
{
  // Held here so that the layer survives leaving the map and can be put on another one further
  // down.
  const auto sea = geoTiff("sea", -20, -10, 30, 40);
  map().addLayer(sea.get());
  map().addLayer(geoTiff("otherland", 0, 0, 10, 10).get());
  map().addLayer(geoTiff("ice", 5, 5, 15, 9).get());
  EXPECT_EQ(QStringList({"sea", "ice"}), childTexts(*group->rootItem()));
  EXPECT_EQ(tree.topLevelItem()->findChild("Imagery"), group->rootItem());

  AbstractLayerItem* seaItem = item("sea");
  EXPECT_EQ(Qt::Checked, seaItem->checkState());
  EXPECT_TRUE(seaItem->isCheckable());
  EXPECT_TRUE(seaItem->supportsOpacity());
  EXPECT_EQ(sea.get(), boundLayer(*seaItem));
  EXPECT_TRUE(seaItem->userData(VisibleLayerIntegration::USERDATA_IS_MAPEDITOR).toBool());
  const auto extents =
    seaItem->userData(VisibleLayerIntegration::USERDATA_EXTENTS_KEY).value<std::vector<osgEarth::DataExtent>>();
  ASSERT_EQ(1u, extents.size());
  EXPECT_NEAR(-20.0, extents[0].west(), 1e-9);
  EXPECT_NEAR(40.0, extents[0].north(), 1e-9);
  // The item's text must be enough to build the layer again, as that is all that checking the item
  // has to go by.
  const auto saved = kelQt::EarthFileText::deserializeLayer(
    seaItem->userData(VisibleLayerIntegration::USERDATA_XML_KEY).toString().toStdString());
  ASSERT_TRUE(saved);
  EXPECT_EQ("sea", saved->getName());

  // A layer leaving the map leaves its item unchecked and unbound, without a trip back to the map.
  map().removeLayer(sea.get());
  EXPECT_EQ(Qt::Unchecked, seaItem->checkState());
  EXPECT_EQ(nullptr, boundLayer(*seaItem));
  EXPECT_EQ(nullptr, mapLayer("sea"));

  // A new map unbinds everything and adopts what it holds.
  osg::ref_ptr<osgEarth::MapNode> other = new osgEarth::MapNode(new osgEarth::Map);
  // The new map holds sea before the group sees it, so its item has to be matched with a layer
  // already there rather than with one being added.
  other->getMap()->addLayer(sea.get());
  group->setMapNode(other.get());
  EXPECT_EQ(Qt::Checked, seaItem->checkState());
  EXPECT_EQ(sea.get(), boundLayer(*seaItem));
  EXPECT_EQ(Qt::Unchecked, item("ice")->checkState());
  EXPECT_EQ(nullptr, boundLayer(*item("ice")));
  // map() is still the fixture's first map, which the group has left, so this addition must go
  // unnoticed.
  map().addLayer(geoTiff("late", 0, 0, 1, 1).get());
  EXPECT_EQ(nullptr, item("late")) << "the old map is no longer listened to";
}

TEST_F(VisibleLayerIntegrationTest, UncheckingRemovesAndCheckingAddsTheLayerBackFromItsText)
{
  map().addLayer(geoTiff("sea", -20, -10, 30, 40).get());
  AbstractLayerItem* seaItem = item("sea");
  seaItem->setChecked(false);
  EXPECT_EQ(nullptr, mapLayer("sea"));
  EXPECT_EQ(Qt::Unchecked, seaItem->checkState());

  // Edits the opacity cell in percent, as a user would, while no layer is there to take it: 30 has
  // to wait in the item and arrive as 0.3 on the new layer.
  static_cast<Orvane::LayerTree::LayerTreeItem*>(seaItem)->opacityItem()->setData(30, Qt::EditRole);
  kelTest::NotifyCapture capture;
  seaItem->setChecked(true);
  osgEarth::ImageLayer* back = mapLayer("sea");
  ASSERT_NE(nullptr, back);
  EXPECT_TRUE(back->getStatus().isOK());
  EXPECT_EQ(back, boundLayer(*seaItem));
  EXPECT_FLOAT_EQ(0.3f, back->getOpacity()) << "the item's opacity goes with the layer";
  EXPECT_FALSE(seaItem->userData(BaseLayerIntegration::USERDATA_ERROR_STRING).toBool());
  // Checks for silence, which covers warnings as well as errors.
  EXPECT_EQ("", capture.text());
}

TEST_F(VisibleLayerIntegrationTest, OpacityFollowsBothWays)
{
  const auto sea = geoTiff("sea", -20, -10, 30, 40);
  sea->setOpacity(0.6f);
  map().addLayer(sea.get());
  AbstractLayerItem* seaItem = item("sea");
  EXPECT_NEAR(0.6, seaItem->opacity(), 1e-6) << "taken from the layer when bound";

  // From item to layer: 40 percent becomes 0.4 during the edit itself.
  static_cast<Orvane::LayerTree::LayerTreeItem*>(seaItem)->opacityItem()->setData(40, Qt::EditRole);
  EXPECT_FLOAT_EQ(0.4f, sea->getOpacity());
  seaItem->setSelected(true);
  // From layer to item: no call to the group is needed, as it hears of the change from the layer.
  sea->setOpacity(0.8f);
  EXPECT_NEAR(0.8, seaItem->opacity(), 1e-6);
}

TEST_F(VisibleLayerIntegrationTest, SelectingAnItemOutlinesItsExtentWithADashedRing)
{
  map().addLayer(geoTiff("sea", -20, -10, 30, 40).get());
  // Switched on before the selection, which draws nothing without it.
  settings.setValue(BaseLayerIntegration::OUTLINE_SETTING, true);
  item("sea")->setSelected(true);
  // The outline is made when the event loop runs.
  QCoreApplication::processEvents();
  ASSERT_EQ(1u, scene->getNumChildren());
  const auto* outlines = dynamic_cast<Orvane::MapEditor::LayerOutlines*>(scene->getChild(0));
  ASSERT_NE(nullptr, outlines);
  ASSERT_EQ(1u, outlines->getNumChildren());
  const auto* ring = dynamic_cast<const osgEarth::FeatureNode*>(outlines->getChild(0));
  ASSERT_NE(nullptr, ring);
  const osgEarth::LineSymbol* line = ring->getFeature()->style().lineSymbol();
  ASSERT_NE(nullptr, line);
  // The pattern is 1110 in binary four times over: three parts drawn and one left out, which makes
  // the dashes.
  EXPECT_EQ(0xEEEE, line->strokeStipplePattern());
  EXPECT_EQ(osg::Vec4f(1, 1, 0, 1), line->strokeColor());
  const std::vector<osg::Vec3d>& points = ring->getFeature()->getGeometry()->points();
  ASSERT_FALSE(points.empty());
  // The ring starts at the north-west corner of the extent.
  EXPECT_NEAR(-20.0, points.front().x(), 1e-9);
  EXPECT_NEAR(40.0, points.front().y(), 1e-9);
}

TEST_F(VisibleLayerIntegrationTest, DoubleClickCentresTheViewOnTheLayer)
{
  const auto sea = geoTiff("sea", -20, -10, 30, 40);
  map().addLayer(sea.get());
  AbstractLayerItem* seaItem = item("sea");
  emit seaItem->doubleClicked(seaItem);
  const osgEarth::Viewpoint now = viewer->getMainView()->getViewpoint();
  EXPECT_NEAR(middle(*sea).x(), now.focalPoint()->x(), 1e-9);
  EXPECT_NEAR(middle(*sea).y(), now.focalPoint()->y(), 1e-9);
  // The centre lies at longitude 5. This check keeps the test from passing on a view that stayed
  // at its start.
  EXPECT_NE(0.0, now.focalPoint()->x());
  // The view ends up looking straight down, from -45 at the start.
  EXPECT_NEAR(-90.0, now.pitch()->as(osgEarth::Units::DEGREES), 1e-9);
}

TEST_F(VisibleLayerIntegrationTest, RightClicksOnTheGroupItemAndALayerItemReachTheGroupsReceivers)
{
  map().addLayer(geoTiff("sea", -20, -10, 30, 40).get());
  std::vector<AbstractLayerItem*> forwarded;
  QObject::connect(group.get(), &VisibleLayerIntegration::rightClickedNode,
    [&forwarded](kelQt::WeightedMenuManager*, AbstractLayerItem* item) { forwarded.push_back(item); });
  // In the list, item is still the fixture's method; inside the loop the name means the loop's
  // variable. The null menu manager is enough, as the receiver here does not use it.
  for (AbstractLayerItem* item : {group->rootItem(), item("sea")})
    emit item->rightClicked(nullptr, item);
  EXPECT_EQ((std::vector<AbstractLayerItem*>{group->rootItem(), item("sea")}), forwarded);
}

TEST_F(VisibleLayerIntegrationTest, ItemsAreSavedAndRestoredUncheckedByANewGroup)
{
  map().addLayer(geoTiff("sea", -20, -10, 30, 40).get());
  const auto iceLayer = geoTiff("ice", 5, 5, 15, 9);
  map().addLayer(iceLayer.get());
  static_cast<Orvane::LayerTree::LayerTreeItem*>(item("ice"))->opacityItem()->setData(25, Qt::EditRole);
  // An item whose layer could not be put on the map is not saved.
  map().addLayer(geoTiff("broken", 0, 0, 1, 1).get());
  // The layer has to be off the map before its text is cut short, so that checking the item has to
  // read the damaged text and fails.
  item("broken")->setChecked(false);
  item("broken")->setUserData(VisibleLayerIntegration::USERDATA_XML_KEY, "<map><image name=");
  {
    kelTest::NotifyCapture capture;
    item("broken")->setChecked(true);
    EXPECT_EQ("Unable to deserialize layer: broken", capture.text());
  }
  // The record is read only after the group has gone, so it holds the state at its end.
  group.reset();

  const QVariantList saved = settings.value(SETTINGS_KEY).toList();
  // Three items were shown, but the one that failed is left out. The other two keep their order,
  // so ice is at index 1.
  ASSERT_EQ(2, saved.size());
  const QVariantMap ice = saved[1].toMap();
  EXPECT_EQ("ice", ice[VisibleLayerIntegration::SETTINGS_TEXT_KEY].toString());
  EXPECT_DOUBLE_EQ(0.25, ice[VisibleLayerIntegration::SETTINGS_OPACITY_KEY].toDouble());
  EXPECT_EQ(1, ice[VisibleLayerIntegration::SETTINGS_EXTENTS_KEY].toList().size());
  EXPECT_FALSE(ice[VisibleLayerIntegration::SETTINGS_XML_KEY].toString().isEmpty());

  // Elements without a text or a text of the layer are skipped; one without opacity gets 1.
  QVariantList edited = saved;
  QVariantMap seaWithoutOpacity = saved[0].toMap();
  seaWithoutOpacity.remove(VisibleLayerIntegration::SETTINGS_OPACITY_KEY);
  edited[0] = seaWithoutOpacity;
  // The first of these has no text of its layer and the second no item text; neither may turn up
  // as an item.
  edited << QVariantMap{{"text", "nameless"}} << QVariantMap{{"xml", ice["xml"]}};
  settings.setValue(SETTINGS_KEY, edited);

  osg::ref_ptr<osgEarth::MapNode> empty = new osgEarth::MapNode(new osgEarth::Map);
  // Swapped before makeGroup(), which hands this node to the group. On the old map, sea and ice
  // would be found again and their items would be checked.
  mapNode = empty;
  Orvane::LayerTree::LayerTree otherTree;
  group = makeGroup(otherTree);
  ASSERT_EQ(QStringList({"sea", "ice"}), childTexts(*group->rootItem()));
  for (const char* text : {"sea", "ice"})
  {
    SCOPED_TRACE(text);
    EXPECT_EQ(Qt::Unchecked, item(text)->checkState());
    EXPECT_EQ(nullptr, boundLayer(*item(text)));
  }
  EXPECT_DOUBLE_EQ(1.0, item("sea")->opacity());
  EXPECT_DOUBLE_EQ(0.25, item("ice")->opacity());

  // A restored item is centred on its saved extent and checking it puts its layer on the new map.
  emit item("ice")->doubleClicked(item("ice"));
  // There is no layer yet, so the centre, 10 and 7, can come only from the saved extent.
  EXPECT_NEAR(middle(*iceLayer).x(), viewer->getMainView()->getViewpoint().focalPoint()->x(), 1e-9);
  EXPECT_NEAR(middle(*iceLayer).y(), viewer->getMainView()->getViewpoint().focalPoint()->y(), 1e-9);
  item("ice")->setChecked(true);
  ASSERT_NE(nullptr, mapLayer("ice"));
  EXPECT_EQ(mapLayer("ice"), boundLayer(*item("ice")));
  // The saved 25 percent has gone through the record and the item to a newly made layer.
  EXPECT_FLOAT_EQ(0.25f, mapLayer("ice")->getOpacity());
}

// Setting the key restores items only if the group item is there and has no children. The first
// group lacks the item at that moment, and the second one's already holds a child of the host.
TEST_F(VisibleLayerIntegrationTest, NothingIsRestoredWithoutTheGroupItemOrIntoAFilledOne)
{
  settings.setValue(SETTINGS_KEY, QVariantList{QVariantMap{{"text", "saved"}, {"xml", "<map/>"}}});
  TestVisibleGroup early(settings, nullptr);
  // Set too soon on purpose: creating the group item afterwards does not catch up on the restore.
  early.setSettingsKey(SETTINGS_KEY);
  early.createRootItem(tree, "Early", 0, "");
  EXPECT_EQ(0, early.rootItem()->childCount());

  Orvane::LayerTree::LayerTree filled;
  // The host makes the "Imagery" item and fills it first; createRootItem() then takes over that
  // same item, child included.
  filled.topLevelItem()->getOrCreateChild("Imagery", 0)->addChild("host's own", 0);
  TestVisibleGroup late(settings, nullptr);
  late.createRootItem(filled, "Imagery", 0, "");
  late.setSettingsKey(SETTINGS_KEY);
  EXPECT_EQ(QStringList{"host's own"}, childTexts(*late.rootItem()));
}

}
