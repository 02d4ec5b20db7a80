/*
 * Exercises the elevation group of the layer tree from the right-click menu down to the layers on
 * the map. The fixture writes a small GeoTIFF, opens it as an elevation layer and adds it to a map
 * the group already watches, which yields the item "heights". Tests trigger menu entries by their
 * text and then look at the child items, the map's layers and the colour file that the group keeps
 * in GDAL's in-memory files. That file, the gradient manager and the range settings are tied
 * together: a change to the relief gradient or the range has to show up in the file.
 */
#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTimer>
#include <QMenu>
#include <cpl_vsi.h>
#include <osgDB/Registry>
#include <osgEarth/GDAL>
#include <osgEarth/GDALDEM>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/VirtualProgram>
#include "extensions/mapeditor/layers/ElevationLayerIntegration.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "pluginapi/GradientManager.h"
#include "qttoolkit/mapdata/ColorGradient.h"
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "testing/HostLayerTree.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "utils/qt/UnitContextAdapter.h"

namespace
{

using Orvane::Extensions::AbstractLayerItem;
using Orvane::MapEditor::ElevationLayerIntegration;

/// A gradient manager that keeps its gradients by name and records what the key is asked to show.
class TestGradients : public Orvane::Extensions::GradientManager
{
public:
  // The model functions do no more than satisfy the abstract item model; gradients are reached by
  // name through getGradient.
  int rowCount(const QModelIndex& = QModelIndex()) const override { return static_cast<int>(gradients.size()); }
  int columnCount(const QModelIndex& = QModelIndex()) const override { return 1; }
  QVariant data(const QModelIndex&, int) const override { return QVariant(); }

  const kelQt::ColorGradient* getGradient(const QString& name) const override
  {
    const auto found = gradients.find(name);
    // The pointer leads into the map. Adding other gradients does not move it, and assigning a new
    // gradient to the same name changes what it points at.
    return found == gradients.end() ? nullptr : &found->second;
  }
  QStringList getGradientNames() const override
  {
    QStringList names;
    for (const auto& entry : gradients)
      names << entry.first;
    return names;
  }
  int addGradient(const QString& name, const kelQt::ColorGradient& gradient) override
  {
    // A name that is already taken keeps its old gradient, and the result is still 0. No signal is
    // emitted here; tests emit gradientAdded and gradientUpdated themselves.
    gradients.emplace(name, gradient);
    return 0;
  }
  void showGradientInKey(const QString& name, const QString& units, double minimum, double maximum) override
  {
    // Remembering the name makes gradientKeyName report this gradient from now on, which decides
    // whether later range changes refresh the key.
    keyName = name;
    shown << QString("%1 %2 %3 %4").arg(name, units).arg(minimum).arg(maximum);
  }
  QString gradientKeyName() const override { return keyName; }

  std::map<QString, kelQt::ColorGradient> gradients;
  QString keyName;
  QStringList shown;
};

/// The texts of a menu's actions, separators as "-".
QStringList actionTexts(const QMenu& menu)
{
  QStringList texts;
  for (const QAction* action : menu.actions())
    texts << (action->isSeparator() ? QString("-") : action->text());
  return texts;
}

std::vector<unsigned char> pixels(const osg::Image& image)
{
  // The copy lets a test compare contents instead of addresses. Width and pixel format are not
  // part of it, so the images compared should come from the same tile key.
  return std::vector<unsigned char>(image.data(), image.data() + image.getTotalSizeInBytes());
}

/// The text of a file in GDAL's in-memory files; empty when there is none.
std::string inMemoryText(const char* name)
{
  vsi_l_offset length = 0;
  // With FALSE, GDAL stays the owner of the buffer, so the text is copied and the buffer must not
  // be freed here. The length is passed on because the data need not end in a zero.
  GByte* data = VSIGetMemFileBuffer(name, &length, FALSE);
  return data ? std::string(reinterpret_cast<const char*>(data), length) : std::string();
}

class TestElevation : public ElevationLayerIntegration
{
public:
  using ElevationLayerIntegration::ElevationLayerIntegration;
  using ElevationLayerIntegration::rootItem;
};

/// The host's layer tree with the elevation group over a map that holds one elevation layer of a GeoTIFF.
class ElevationLayerIntegrationTest : public ::testing::Test
{
protected:
  ElevationLayerIntegrationTest()
  {
    osgDB::FilePathList& plugins = osgDB::Registry::instance()->getLibraryFilePathList();
    // The registry is shared by the whole process while the fixture is built anew for each test,
    // so the path is added just once.
    if (std::find(plugins.begin(), plugins.end(), ORVANE_BUILD_DIR "/lib") == plugins.end())
      plugins.push_back(ORVANE_BUILD_DIR "/lib");
    // Heights from 0 m in the south-west to 4200 m in the north-east.
    osgEarthTest::TestRaster dem;
    dem.width = 8;
    dem.height = 4;
    dem.type = GDT_Float32;
    dem.bands.assign(1, std::vector<double>(32));
    // Row 0 is the northern edge. The south-west cell, row 3 and column 0, gets 0; the north-east
    // cell, row 0 and column 7, gets 300 * 7 + 500 * 3 = 3600.
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 8; ++col)
        dem.bands[0][row * 8 + col] = 300.0 * col + 500.0 * (3 - row);
    // The origin is the north-west corner at 0 east, 10 north, with cells of 2.5 degrees going
    // south. Eight columns and four rows cover 0 to 20 east and 0 to 10 north, whose centre (10,
    // 5) the double-click check relies on.
    dem.geoTransform = {0.0, 2.5, 0.0, 10.0, 0.0, -2.5};
    // Fatal assertions return from the function and cannot be used in a constructor, so a failure
    // here is recorded and the setup goes on.
    EXPECT_TRUE(dem.write(demPath));
    heights->setName("heights");
    heights->setURL(osgEarth::URI(demPath));
    EXPECT_TRUE(heights->open().isOK());

    group.setGradientManager(&gradients);
    // The relief and shade layers are image layers and do not pass this filter, so they appear as
    // children of the elevation item and not as items of their own.
    group.setAcceptableLayerFunction(
      [](const osgEarth::VisibleLayer& layer) { return dynamic_cast<const osgEarth::ElevationLayer*>(&layer) != nullptr; });
    group.setMapNode(mapNode.get());
    // The layer comes last, when the group already has its map, so the item is made in answer to
    // the map's change.
    mapNode->getMap()->addLayer(heights.get());
  }

  AbstractLayerItem* heightsItem() const { return group.rootItem()->findChild("heights"); }

  /// The right-click menu of the item, as the layer tree builds it.
  std::unique_ptr<QMenu> rightClick(AbstractLayerItem* item)
  {
    auto menu = std::make_unique<QMenu>();
    kelQt::WeightedMenuManager manager(false);
    manager.setMenuBar(menu.get());
    // The receivers fill the menu during this emit, so it is complete on return. The manager ends
    // with this function, while the menu passes to the caller.
    emit item->rightClicked(&manager, item);
    return menu;
  }

  void trigger(AbstractLayerItem* item, const QString& text)
  {
    // The menu owns the entries and has to outlive the trigger call, so it is held in a local.
    const std::unique_ptr<QMenu> menu = rightClick(item);
    for (QAction* action : menu->actions())
    {
      if (action->text() == text)
      {
        action->trigger();
        return;
      }
    }
    // Reached when no entry has the text. The failure is recorded, but the calling test goes on.
    ADD_FAILURE() << "no entry " << text.toStdString();
  }

  osgEarth::GDALDEMLayer* demLayer(const std::string& name) const
  {
    // Null both when the map has no layer of that name and when the layer is of another type.
    return dynamic_cast<osgEarth::GDALDEMLayer*>(mapNode->getMap()->getLayerByName(name));
  }

  std::size_t layerCount() const
  {
    osgEarth::LayerVector layers;
    mapNode->getMap()->getLayers(layers);
    return layers.size();
  }

  kelTest::ScratchDirectory scratch;
  // Uses the scratch directory in its initialiser, so it has to stay declared after it.
  const std::string demPath = scratch.file("heights.tif");
  kelQt::SettingsModel settings;
  Orvane::LayerTree::LayerTree tree;
  TestGradients gradients;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(new osgEarth::Map);
  osg::ref_ptr<osgEarth::GDALElevationLayer> heights = new osgEarth::GDALElevationLayer;
  // Declared after the tree, settings and gradients it works with, so it is destroyed before them.
  TestElevation group{tree, settings, nullptr};
  // Level 1 of the geodetic profile has four by two tiles of 90 degrees. Column 2, row 0 spans 0
  // to 90 east and 0 to 90 north and so contains the whole raster.
  const osgEarth::TileKey key{1, 2, 0, osgEarth::Profile::create("global-geodetic")};
};

TEST_F(ElevationLayerIntegrationTest, TheColorFileTextFollowsTheGradientAndTheRange)
{
  const kelQt::ColorGradient blueToRed(std::map<float, osg::Vec4f>{{0.f, {0, 0, 1, 1}}, {1.f, {1, 0, 0, 1}}});
  // A line of the file is a height followed by red, green, blue and alpha from 0 to 255. A maximum
  // that is not above the minimum is replaced by the minimum plus 1, so both 10 and -5 over a
  // minimum of 10 give 11.
  const struct
  {
    const char* name;
    kelQt::ColorGradient gradient;
    double minimum;
    double maximum;
    // Colour parts are cut off, not rounded: 0.999 * 255 = 254.7 becomes 254 and 0.5 * 255 = 127.5
    // becomes 127. Heights keep six digits, so 1234567.5 is written as 1.23457e+06.
    std::string text;
  } cases[] = {
    {"the example", blueToRed, 0, 4572, "0 0 0 255 255\n4572 255 0 0 255\n-100000 0 0 0 0\n"},
    {"maximum at the minimum", blueToRed, 10, 10, "10 0 0 255 255\n11 255 0 0 255\n-100000 0 0 0 0\n"},
    {"maximum below the minimum", blueToRed, 10, -5, "10 0 0 255 255\n11 255 0 0 255\n-100000 0 0 0 0\n"},
    {"six significant digits",
      kelQt::ColorGradient(std::map<float, osg::Vec4f>{{0.f, {0, 0, 0, 0}}, {1.f, {0.999f, 0.5f, 0, 1}}}), 0, 1234567.5,
      "0 0 0 0 0\n1.23457e+06 254 127 0 255\n-100000 0 0 0 0\n"},
  };
  for (const auto& test : cases)
  {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(test.text, ElevationLayerIntegration::colorFileText(test.gradient, test.minimum, test.maximum));
  }
}

TEST_F(ElevationLayerIntegrationTest, ColorReliefIsATemporaryDemLayerOfACopyThatEqualsGdaldems)
{
  ASSERT_NE(nullptr, heightsItem());
  EXPECT_EQ(QStringList({"Add Color Relief", "Add Hill Shade", "-"}), actionTexts(*rightClick(heightsItem())));
  trigger(heightsItem(), "Add Color Relief");

  // The colour file holds the default gradient, which the manager now offers, over the default range.
  ASSERT_EQ(1u, gradients.gradients.count("Color Relief"));
  const std::string colors = inMemoryText(ElevationLayerIntegration::GDAL_INMEM_COLOR_GRADIENT);
  EXPECT_EQ(ElevationLayerIntegration::colorFileText(kelQt::ColorGradient::newDefaultGradient(), 0, 4572), colors);

  osgEarth::GDALDEMLayer* relief = demLayer("Color Relief: heights");
  ASSERT_NE(nullptr, relief);
  EXPECT_EQ("color-relief", relief->getProcessing());
  EXPECT_TRUE(relief->getAlpha());
  EXPECT_FLOAT_EQ(0.6f, relief->getOpacity());
  EXPECT_NE(heights.get(), relief->getElevationLayer()) << "a copy of the tree's layer";
  std::string value;
  // The value is filled by the call on the left, so the comparison has to stay to the right of the
  // &&.
  EXPECT_TRUE(relief->getUserValue(kelQt::MAP_TEMPORARY_LAYER_CONFIG_KEY, value) && value == "TRUE");
  EXPECT_TRUE(relief->getUserValue(ElevationLayerIntegration::DEM_TYPE_KEY, value) && value == "Color Relief");

  AbstractLayerItem* child = heightsItem()->findChild("Color Relief");
  ASSERT_NE(nullptr, child);
  EXPECT_EQ(Qt::Checked, child->checkState());
  EXPECT_TRUE(child->supportsOpacity());
  EXPECT_NEAR(0.6, child->opacity(), 1e-6);
  EXPECT_EQ(QStringList({"Edit Min/Max...", "Show Gradient in Key", "-"}), actionTexts(*rightClick(child)))
    << "no colouring entries on a DEM child";

  // The relief is what gdaldem makes of the same file with the same colours.
  const std::string colorFile = scratch.write("colors.clr", colors);
  const std::string command = "gdaldem color-relief -q -alpha " + demPath + " " + colorFile + " " +
    scratch.file("relief.tif");
  // A non-zero result also covers a gdaldem that is not on the path, so the test needs the tool
  // installed.
  ASSERT_EQ(0, std::system(command.c_str())) << command;
  // The tool's output is read through a GDAL layer with the same tile key, so both images are
  // sampled alike and can be compared byte by byte.
  osg::ref_ptr<osgEarth::GDALImageLayer> expected = new osgEarth::GDALImageLayer;
  expected->setURL(osgEarth::URI(scratch.file("relief.tif")));
  ASSERT_TRUE(expected->open().isOK());
  ASSERT_TRUE(relief->open().isOK()) << relief->getStatus().toString();
  const osg::ref_ptr<osg::Image> image = relief->createImage(key);
  ASSERT_TRUE(image.valid());
  EXPECT_EQ(pixels(*expected->createImage(key)), pixels(*image));

  // A changed range rewrites the file and reopens the relief with the new colours.
  settings.setValue(ElevationLayerIntegration::MAX_ELEVATION_SETTING, 2000.0);
  EXPECT_EQ(ElevationLayerIntegration::colorFileText(kelQt::ColorGradient::newDefaultGradient(), 0, 2000),
    inMemoryText(ElevationLayerIntegration::GDAL_INMEM_COLOR_GRADIENT));
  // The layer object is still the same one. The image from before the change holds the old
  // colours, so a relief that had not been reopened would give equal pixels.
  EXPECT_NE(pixels(*image), pixels(*relief->createImage(key)));
}

TEST_F(ElevationLayerIntegrationTest, DemChildrenAreReplacedShownHiddenAndRemovedWithTheirLayers)
{
  trigger(heightsItem(), "Add Hill Shade");
  trigger(heightsItem(), "Add Color Relief");
  // The reference keeps the first relief alive after it leaves the map. Otherwise the second one
  // could be allocated at the same address and the comparison below would prove nothing.
  const osg::ref_ptr<osgEarth::GDALDEMLayer> firstRelief = demLayer("Color Relief: heights");
  trigger(heightsItem(), "Add Color Relief");
  EXPECT_EQ(2, heightsItem()->childCount());
  // The elevation layer, the hill shade and one relief; a relief added beside the old one would
  // make it four.
  EXPECT_EQ(3u, layerCount()) << "the first relief was replaced";
  EXPECT_NE(firstRelief.get(), demLayer("Color Relief: heights"));

  osgEarth::GDALDEMLayer* shade = demLayer("Hill Shade: heights");
  ASSERT_NE(nullptr, shade);
  EXPECT_EQ("hillshade", shade->getProcessing());
  const auto* program = dynamic_cast<osgEarth::VirtualProgram*>(
    shade->getOrCreateStateSet()->getAttribute(osg::StateAttribute::PROGRAM));
  ASSERT_NE(nullptr, program);
  osgEarth::VirtualProgram::Function function;
  // The shading is a function in the layer's own state set, found by its name, so the name,
  // source, location and order checked here belong together.
  ASSERT_TRUE(program->getFunction(ElevationLayerIntegration::HILLSHADE_NAME, function));
  EXPECT_EQ(ElevationLayerIntegration::HILLSHADE_SOURCE, function.source);
  EXPECT_EQ(osgEarth::VirtualProgram::FRAGMENT_COLORING, function.location);
  EXPECT_FLOAT_EQ(2.0f, function.order);

  // The check box shows and hides the layer, which stays on the map.
  AbstractLayerItem* shadeItem = heightsItem()->findChild("Hill Shade");
  shadeItem->setChecked(false);
  EXPECT_FALSE(shade->getVisible());
  EXPECT_EQ(shade, demLayer("Hill Shade: heights"));
  shadeItem->setChecked(true);
  EXPECT_TRUE(shade->getVisible());

  // Unchecking the elevation item leaves its DEM layers alone; deleting a child removes its layer.
  heightsItem()->setChecked(false);
  EXPECT_NE(nullptr, demLayer("Hill Shade: heights"));
  heightsItem()->setChecked(true);
  // Deletes the item and takes its layer off the map, so neither shadeItem nor shade may be used
  // after this.
  tree.removeItem(shadeItem);
  EXPECT_EQ(nullptr, demLayer("Hill Shade: heights"));

  // A new map takes every DEM child away, and their layers off the map they were on.
  osg::ref_ptr<osgEarth::MapNode> other = new osgEarth::MapNode(new osgEarth::Map);
  // The fixture's mapNode still points to the old map, so the lookups and the count below show
  // what was left there: the elevation layer alone.
  group.setMapNode(other.get());
  EXPECT_EQ(0, heightsItem()->childCount());
  EXPECT_EQ(nullptr, demLayer("Color Relief: heights"));
  EXPECT_EQ(1u, layerCount());
}

// The host drops its map before it announces the next one: the DEM layers went with the old map, and
// their children leave the tree without touching them.
TEST_F(ElevationLayerIntegrationTest, DemChildrenOfAMapThatIsGoneLeaveWithoutTheirLayers)
{
  trigger(heightsItem(), "Add Color Relief");
  trigger(heightsItem(), "Add Hill Shade");
  // An observer does not keep the layer alive, so it can tell when the last owner has let go.
  const osg::observer_ptr<osgEarth::GDALDEMLayer> relief = demLayer("Color Relief: heights");
  ASSERT_TRUE(relief.valid());

  // Replaces the last reference to the old map before the group hears of it. If the group held its
  // layers by strong references, the relief would survive and the next assertion would fail.
  mapNode = new osgEarth::MapNode(new osgEarth::Map);
  ASSERT_FALSE(relief.valid()) << "the old map took its layers along";
  group.setMapNode(mapNode.get());
  ASSERT_NE(nullptr, heightsItem());
  EXPECT_EQ(0, heightsItem()->childCount());
  // The new map never had a layer, and clearing the children must not add one.
  EXPECT_EQ(0u, layerCount());
}

// A DEM child passes its right clicks on to the group's receivers, carries its opacity to its layer, is
// outlined when selected and centres the view on its extent at a double click.
TEST_F(ElevationLayerIntegrationTest, ADemChildsSignalsReachTheGroup)
{
  trigger(heightsItem(), "Add Hill Shade");
  AbstractLayerItem* child = heightsItem()->findChild("Hill Shade");
  ASSERT_NE(nullptr, child);
  osgEarth::GDALDEMLayer* shade = demLayer("Hill Shade: heights");
  ASSERT_NE(nullptr, shade);

  std::vector<AbstractLayerItem*> forwarded;
  QObject::connect(&group, &ElevationLayerIntegration::rightClickedNode,
    [&forwarded](kelQt::WeightedMenuManager*, AbstractLayerItem* item) { forwarded.push_back(item); });
  rightClick(child);
  // The child arrives once and as itself, not as its parent item.
  EXPECT_EQ(std::vector<AbstractLayerItem*>{child}, forwarded);

  emit child->opacityChanged(0.25, child);
  EXPECT_FLOAT_EQ(0.25f, shade->getOpacity());

  osg::ref_ptr<osg::Group> outlineParent = new osg::Group;
  group.createOutlineGroup(outlineParent.get());
  settings.setValue(ElevationLayerIntegration::OUTLINE_SETTING, true);
  emit child->selectionChanged(true, child);
  // The selection schedules the redraw, so the outline exists after the events have run.
  QCoreApplication::processEvents();
  // The one child is the group of outlines; the outline of the selected item hangs below it.
  ASSERT_EQ(1u, outlineParent->getNumChildren());
  EXPECT_EQ(1u, outlineParent->getChild(0)->asGroup()->getNumChildren());

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  viewer->getMainView()->getFocusManager()->focus(viewer->getMainView());
  // Starts at 0, 0 so that ending at 10, 5 can only come from the double click.
  viewer->getMainView()->lookAt(0.0, 0.0, 0.0, 0.0, -45.0, 1e7, 0.0);
  group.setFocusManager(viewer->getMainView()->getFocusManager());
  emit child->doubleClicked(child);
  const osgEarth::Viewpoint now = viewer->getMainView()->getViewpoint();
  // The focal point is the centre of the raster's extent, longitude first: half of 0 to 20 and
  // half of 0 to 10. It is read without drawing a frame, so the move has to take effect at once.
  EXPECT_NEAR(10.0, now.focalPoint()->x(), 1e-9);
  EXPECT_NEAR(5.0, now.focalPoint()->y(), 1e-9);
}

TEST_F(ElevationLayerIntegrationTest, TheKeyIsRefreshedOnlyWhileItShowsTheReliefGradient)
{
  trigger(heightsItem(), "Add Color Relief");
  // The relief exists and its file is rewritten, but the key's current gradient has another name,
  // so the key must not be taken over.
  settings.setValue(ElevationLayerIntegration::MAX_ELEVATION_SETTING, 3000.0);
  EXPECT_TRUE(gradients.shown.isEmpty()) << "the key shows another gradient";

  trigger(heightsItem()->findChild("Color Relief"), "Show Gradient in Key");
  EXPECT_EQ(QStringList{"Color Relief m 0 3000"}, gradients.shown);
  settings.setValue(ElevationLayerIntegration::MIN_ELEVATION_SETTING, 100.0);
  // The maximum of 3000 stays from the earlier change, as each limit is a setting of its own.
  EXPECT_EQ("Color Relief m 100 3000", gradients.shown.last());

  // An edit of the relief gradient in the manager rewrites the colour file; others do not.
  gradients.gradients.at("Color Relief") =
    kelQt::ColorGradient(std::map<float, osg::Vec4f>{{0.f, {0, 1, 0, 1}}, {1.f, {1, 1, 1, 1}}});
  // The gradient was already swapped without a signal. This one names another gradient, so the
  // file must still have its old text.
  emit gradients.gradientUpdated("Another");
  // The first line with the new colour is 16 characters long including its line break, so that
  // much of the file is compared.
  EXPECT_NE("100 0 255 0 255\n", inMemoryText(ElevationLayerIntegration::GDAL_INMEM_COLOR_GRADIENT).substr(0, 16));
  emit gradients.gradientUpdated("Color Relief");
  EXPECT_EQ("100 0 255 0 255\n3000 255 255 255 255\n-100000 0 0 0 0\n",
    inMemoryText(ElevationLayerIntegration::GDAL_INMEM_COLOR_GRADIENT));

  // So does a relief gradient added anew.
  gradients.gradients.at("Color Relief") =
    kelQt::ColorGradient(std::map<float, osg::Vec4f>{{0.f, {1, 0, 0, 1}}, {1.f, {0, 0, 1, 1}}});
  emit gradients.gradientAdded("Color Relief");
  EXPECT_EQ("100 255 0 0 255\n3000 0 0 255 255\n-100000 0 0 0 0\n",
    inMemoryText(ElevationLayerIntegration::GDAL_INMEM_COLOR_GRADIENT));
}

/// What the range dialog showed and what the user did with it.
struct DialogVisit
{
  QString title;
  double minimum = 0;
  double maximum = 0;
  QString suffix;
  int decimals = 0;
  // Both flags start at the opposite of what the test expects, so a dialog that never opened
  // cannot pass by its defaults.
  bool okWhenInverted = true;
  bool okAgain = false;
};

TEST_F(ElevationLayerIntegrationTest, TheRangeDialogEditsInTheAltitudeUnitsAndStoresMetresOnOk)
{
  UTILS::UnitContextAdapter units;
  units.setAltitudeUnits(UTILS::CU_FEET);
  units.setAltitudePrecision(1);
  group.setUnitContext(&units);
  trigger(heightsItem(), "Add Color Relief");
  AbstractLayerItem* relief = heightsItem()->findChild("Color Relief");

  // Cancel comes first and must store nothing, which is why the second round can expect the same
  // starting values as the first.
  for (const bool accept : {false, true})
  {
    SCOPED_TRACE(accept ? "OK" : "Cancel");
    DialogVisit visit;
    // The dialog blocks the trigger call below, so its visitor is queued beforehand and runs
    // inside the dialog's own event loop.
    QTimer::singleShot(0, [&visit, accept] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Leaves just this lambda when it fails; the test itself goes on with the defaults in visit.
      ASSERT_NE(nullptr, dialog);
      auto* minSpin = dialog->findChild<QDoubleSpinBox*>("minSpin");
      auto* maxSpin = dialog->findChild<QDoubleSpinBox*>("maxSpin");
      QPushButton* ok = dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Ok);
      visit.title = dialog->windowTitle();
      visit.minimum = minSpin->value();
      visit.maximum = maxSpin->value();
      visit.suffix = maxSpin->suffix();
      visit.decimals = maxSpin->decimals();
      // Equal limits already count as invalid, so OK has to be disabled here and come back once
      // the maximum is above the minimum.
      maxSpin->setValue(minSpin->value());
      visit.okWhenInverted = ok->isEnabled();
      minSpin->setValue(1000.0);
      maxSpin->setValue(10000.0);
      visit.okAgain = ok->isEnabled();
      accept ? ok->click() : dialog->reject();
    });
    // Returns after the dialog has closed, so visit is filled by the time it is read.
    trigger(relief, "Edit Min/Max...");
    EXPECT_EQ("Elevation Min/Max", visit.title);
    EXPECT_DOUBLE_EQ(0.0, visit.minimum);
    // A foot is 0.3048 m, and 4572 / 0.3048 = 15000.
    EXPECT_DOUBLE_EQ(15000.0, visit.maximum) << "4572 m in feet, not clipped to the metre limits";
    EXPECT_EQ(" ft", visit.suffix);
    EXPECT_EQ(1, visit.decimals);
    EXPECT_FALSE(visit.okWhenInverted);
    EXPECT_TRUE(visit.okAgain);
    const double storedMinimum = settings.value(ElevationLayerIntegration::MIN_ELEVATION_SETTING).toDouble();
    const double storedMaximum = settings.value(ElevationLayerIntegration::MAX_ELEVATION_SETTING).toDouble();
    if (!accept)
    {
      EXPECT_DOUBLE_EQ(0.0, storedMinimum);
      EXPECT_DOUBLE_EQ(4572.0, storedMaximum);
      continue;
    }
    // Back to metres: 1000 * 0.3048 = 304.8 and 10000 * 0.3048 = 3048.
    EXPECT_NEAR(304.8, storedMinimum, 1e-3);
    EXPECT_NEAR(3048.0, storedMaximum, 1e-3);
    // The file is built from the stored metres, so the altitude unit of the dialog does not reach
    // it.
    EXPECT_EQ(ElevationLayerIntegration::colorFileText(kelQt::ColorGradient::newDefaultGradient(), storedMinimum,
      storedMaximum), inMemoryText(ElevationLayerIntegration::GDAL_INMEM_COLOR_GRADIENT));
  }
}

}
