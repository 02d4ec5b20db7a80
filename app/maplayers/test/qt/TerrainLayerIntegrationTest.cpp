/*
 * Checks that in-memory layers of the terrain manager appear as items in the layer tree, stay in
 * step with them, and can be exported as GeoTIFF from an item's pop-up menu. A real terrain
 * manager and map node are joined to a fake layer tree and a save dialog with prepared answers.
 * Layers held when setTerrainManager is called get their items at once; those loaded later get
 * them only when settle() runs the event loop. After that, wrapper setters update the item, and
 * signals emitted on the item update the wrapper.
 */
#include <memory>
#include <sstream>
#include <gdal.h>
#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <osgEarth/MapNode>
#include "app/maplayers/FileRasterSet.h"
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/LayerWrapper.h"
#include "app/maplayers/TerrainLayerIntegration.h"
#include "app/maplayers/TerrainManager.h"
#include "app/maplayers/test/qt/FakeLayerManager.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileDialogApi.h"
#include "qttoolkit/widgets/PopupMenuManager.h"
#include "testing/FailedSaves.h"
#include "testing/MessageBoxAnswers.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace
{

using namespace Orvane::Plugin;
using MapLayersTest::FakeLayerItem;

/// A save dialog that answers with a prepared name and notes what it was asked.
class SaveDialog : public kelQt::FileDialogApi
{
public:
  QString getSaveFileName(QWidget* parent, const QString& caption, const QString&, const QString& filter, QString*,
    QFileDialog::Options) override
  {
    ++asked;
    // The parameters hide the members of the same names, hence the explicit this.
    this->parent = parent;
    this->caption = caption;
    this->filter = filter;
    return answer;
  }
  QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&, QString*,
    QFileDialog::Options) override
  {
    return QString();
  }
  QStringList getOpenFileNames(QWidget*, const QString&, const QString&, const QString&, QString*,
    QFileDialog::Options) override
  {
    return QStringList();
  }
  QString getExistingDirectory(QWidget*, const QString&, const QString&, QFileDialog::Options) override
  {
    return QString();
  }

  // Stays a null string until a test sets it, which the export treats as a cancelled dialog.
  QString answer;
  int asked = 0;
  QWidget* parent = nullptr;
  QString caption;
  QString filter;
};

/// An RGBA image of floats, so that colour components are exact.
osg::ref_ptr<osg::Image> floatImage(int width, int height)
{
  osg::ref_ptr<osg::Image> image = new osg::Image;
  image->allocateImage(width, height, 1, GL_RGBA, GL_FLOAT);
  for (int y = 0; y < height; ++y)
  {
    // Red rises by 0.1 per column, and only row 0 is opaque, so that the exported file shows
    // whether columns and rows landed where they should.
    for (int x = 0; x < width; ++x)
      image->setColor(osg::Vec4(0.1f * float(x), 0.5f, 0.999f, y == 0 ? 1.0f : 0.0f), x, y);
  }
  return image;
}

class TerrainLayerIntegrationTest : public testing::Test
{
protected:
  TerrainLayerIntegrationTest()
  {
    qRegisterMetaType<Orvane::Plugin::LayerWrapper*>();
    // The dialog is a static setting shared by the whole process, so the destructor has to take it
    // out again before the next test.
    kelQt::FileDialog::setDialogApi(dialog);
    terrain.setMapNode(mapNode.get());
  }
  ~TerrainLayerIntegrationTest() override { kelQt::FileDialog::setDialogApi(nullptr); }

  /// Loads an in-memory layer under the name; its id.
  int addImageLayer(const std::string& name, const osgEarth::Bounds& bounds = osgEarth::Bounds(10, 20, 30, 40))
  {
    int rasterSetId = -1;
    // The fixture keeps no reference to the raster set; it is reached through its id from here on.
    EXPECT_EQ(0, terrain.registerRasterSet(new ImageRasterSet(floatImage(3, 2).get(), bounds), rasterSetId));
    int layerId = -1;
    EXPECT_EQ(0, terrain.loadRasterSet(false, rasterSetId, name, layerId, errors)) << errors.str();
    return layerId;
  }
  /// The group "In-Memory Map Layers"; null before there is one.
  FakeLayerItem* group() const
  {
    // Both levels may be missing: without "Imagery" there is no group to look for, and the result
    // is null.
    auto* imagery = static_cast<FakeLayerItem*>(layers.top().findChild("Imagery"));
    return imagery ? static_cast<FakeLayerItem*>(imagery->findChild("In-Memory Map Layers")) : nullptr;
  }
  // The group must exist and the index be in range, so call it only once the expected items are
  // known to be there.
  FakeLayerItem* item(int index) const { return static_cast<FakeLayerItem*>(group()->child(index)); }
  std::vector<QString> texts() const
  {
    std::vector<QString> result;
    // Asking for the group in the condition makes a missing group give an empty list.
    for (int i = 0; group() && i < group()->childCount(); ++i)
      result.push_back(item(i)->text());
    return result;
  }
  /// The entries that the item's pop-up menu gets.
  QStringList popupEntries(FakeLayerItem* layerItem)
  {
    // A member, so that its actions outlive this call and a test can trigger them later. The next
    // call replaces the menu and thereby deletes the earlier actions.
    menu = std::make_unique<QMenu>();
    kelQt::PopupMenuManager popup(*menu, false);
    // The slot runs within the emit, so the menu is filled by the time its actions are read below.
    emit layerItem->rightClicked(&popup, layerItem);
    QStringList entries;
    for (const QAction* action : menu->actions())
      entries << action->text();
    return entries;
  }
  /// The offered queued layers arrive.
  static void settle() { QCoreApplication::processEvents(); }

  kelTest::ScratchDirectory directory;
  std::shared_ptr<SaveDialog> dialog = std::make_shared<SaveDialog>();
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  TerrainManager terrain;
  MapLayersTest::FakeLayerManager layers;
  // Declared after the terrain manager and the layer tree that it works on, so it is destroyed
  // before both.
  TerrainLayerIntegration integration{layers, nullptr};
  std::unique_ptr<QMenu> menu;
  std::ostringstream errors;
};

TEST_F(TerrainLayerIntegrationTest, LayersHeldAlreadyAreShownAtOnceInIdOrder)
{
  addImageLayer("first");
  addImageLayer("second");
  EXPECT_EQ(nullptr, group()) << "nothing before the first layer";
  integration.setTerrainManager(&terrain);
  EXPECT_EQ((std::vector<QString>{"first", "second"}), texts());

  FakeLayerItem* imagery = static_cast<FakeLayerItem*>(layers.top().findChild("Imagery"));
  // Weights place an item among its siblings, lighter ones first.
  EXPECT_EQ(200, imagery->weight());
  EXPECT_EQ(600, group()->weight());
  EXPECT_FALSE(group()->deletable());
  EXPECT_EQ("<strong>In-Memory Map Layers<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
            "<p>Map Layers of in-memory images, added by extensions or through the Plug-in API.</p></div>",
            group()->toolTip());

  FakeLayerItem* first = item(0);
  // All layer items weigh the same, so their order in the group is the order in which they were
  // added, here that of their ids.
  EXPECT_EQ(0, first->weight());
  EXPECT_FALSE(first->deletable());
  EXPECT_EQ(0, first->userData("id").toInt());
  EXPECT_EQ(1, item(1)->userData("id").toInt());
  EXPECT_TRUE(first->isCheckable());
  // A fake item starts unchecked, so the tick was set from the layer's visibility.
  EXPECT_EQ(Qt::Checked, first->checkState());
  EXPECT_TRUE(first->supportsOpacity());
  EXPECT_EQ(1.0, first->opacity());
  EXPECT_EQ("<strong>first<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
            "<p>In-memory image layer.</p></div>",
            first->toolTip());
}

TEST_F(TerrainLayerIntegrationTest, OnlyAcceptableLayersWithNewNamesGetItems)
{
  integration.setTerrainManager(&terrain);
  addImageLayer("same");
  EXPECT_EQ(nullptr, group()) << "a new layer is offered later";
  settle();
  // An item of this name exists by now, so the second layer is loaded but gets none.
  addImageLayer("same");
  // The refusal comes while the offer is still queued, so it is already in force when the layer's
  // turn comes.
  terrain.layer(addImageLayer("refused"))->setSupportsLayerManager(false);
  // A layer released before its turn comes is not reached.
  const int gone = addImageLayer("gone");
  EXPECT_EQ(0, terrain.removeLayer(gone, mapNode.get()));

  const osgEarthTest::TestRaster raster = osgEarthTest::TestRaster::wholeEarth();
  const std::string path = directory.file("world.tif");
  ASSERT_TRUE(raster.write(path));
  int fileSet = -1;
  // This layer does reach the terrain manager, but it comes from a file and so gets no item in the
  // in-memory group.
  ASSERT_EQ(0, terrain.registerRasterSet(new GdalFileRasterSet(path), fileSet));
  int fileLayer = -1;
  ASSERT_EQ(0, terrain.loadRasterSet(false, fileSet, "file", fileLayer, errors)) << errors.str();
  settle();
  EXPECT_EQ((std::vector<QString>{"same"}), texts());
}

TEST_F(TerrainLayerIntegrationTest, ItemAndLayerFollowEachOther)
{
  integration.setTerrainManager(&terrain);
  LayerWrapper* wrapper = terrain.layer(addImageLayer("layer"));
  // Set before the item exists, so these two values must be picked up when it is made, not through
  // a change signal.
  wrapper->setLayerManagerVisibilitySupport(false);
  wrapper->setToolTip("Radar picture.");
  settle();
  FakeLayerItem* layerItem = item(0);
  EXPECT_FALSE(layerItem->isCheckable());
  EXPECT_EQ("<strong>layer<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
            "<p>Radar picture.</p></div>",
            layerItem->toolTip());

  // Visibility changes while the item has no check box, so switching the support on has to bring
  // the state up to date as well.
  wrapper->setVisible(false);
  wrapper->setLayerManagerVisibilitySupport(true);
  EXPECT_TRUE(layerItem->isCheckable());
  EXPECT_EQ(Qt::Unchecked, layerItem->checkState()) << "the check box shows the current visibility";

  // The emit alone leaves the fake's check state as it was. The tick expected below has come the
  // whole way round: signal, wrapper, then back to the item.
  emit layerItem->toggled(true, layerItem);
  EXPECT_TRUE(wrapper->getVisible());
  EXPECT_EQ(Qt::Checked, layerItem->checkState());
  wrapper->setVisible(false);
  EXPECT_EQ(Qt::Unchecked, layerItem->checkState());

  // 0.25 and 0.75 are exact in binary floating point, so they can be compared for equality even
  // after passing through a float.
  emit layerItem->opacityChanged(0.25, layerItem);
  EXPECT_EQ(0.25, wrapper->getOpacity());
  wrapper->setOpacity(0.75);
  EXPECT_EQ(0.75, layerItem->opacity());
  wrapper->setLayerManagerOpacitySupport(false);
  EXPECT_FALSE(layerItem->supportsOpacity());

  // The tool tip carries the name in its heading, so a rename has to rebuild it along with the
  // item's text.
  wrapper->setName("renamed");
  EXPECT_EQ("renamed", layerItem->text());
  EXPECT_EQ("<strong>renamed<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
            "<p>Radar picture.</p></div>",
            layerItem->toolTip());
  wrapper->setToolTip("");
  EXPECT_EQ("<strong>renamed<hotkey /></strong><div style=\"margin-left: 1em; margin-right: 1em;\">"
            "<p>In-memory image layer.</p></div>",
            layerItem->toolTip());
}

TEST_F(TerrainLayerIntegrationTest, RemovingALayerRemovesExactlyItsItem)
{
  integration.setTerrainManager(&terrain);
  addImageLayer("one");
  const int two = addImageLayer("two");
  settle();
  // New layers with a name already in use get no item, but a rename can still produce a duplicate.
  // Removal therefore cannot go by text; the item left over must be the one with id 0.
  terrain.layer(two)->setName("one");
  ASSERT_EQ((std::vector<QString>{"one", "one"}), texts());
  EXPECT_EQ(0, terrain.removeLayer(two, mapNode.get()));
  EXPECT_EQ(1, layers.removals);
  ASSERT_EQ(1u, texts().size());
  EXPECT_EQ(0, item(0)->userData("id").toInt());

  // A group deleted by the layer tree is made anew for the next layer.
  layers.removeItem(group());
  // The item that was left went with the deleted group, so the new group holds just this layer.
  addImageLayer("three");
  settle();
  EXPECT_EQ((std::vector<QString>{"three"}), texts());
}

TEST_F(TerrainLayerIntegrationTest, ImagesExportAsGeoTiffFromThePopupMenu)
{
  integration.setTerrainManager(&terrain);
  // Three units wide and two high for an image of 3 by 2 pixels, so each pixel covers exactly one
  // unit.
  addImageLayer("image", osgEarth::Bounds(10, 20, 13, 22));
  addImageLayer("nowhere", osgEarth::Bounds(30, 20, 10, 40));
  settle();
  EXPECT_EQ(QStringList(), popupEntries(item(1))) << "bounds with minimum above maximum";
  // Asked for last on purpose: each call replaces the menu, and the triggers below need the
  // actions of item 0.
  ASSERT_EQ(QStringList{"Export GeoTIFF..."}, popupEntries(item(0)));

  menu->actions().front()->trigger();
  EXPECT_EQ(1, dialog->asked) << "cancelled";
  EXPECT_EQ("Export GeoTIFF", dialog->caption);

  const std::string path = directory.file("image.tif");
  dialog->answer = QString::fromStdString(path);
  menu->actions().front()->trigger();
  GDALDatasetH file = GDALOpen(path.c_str(), GA_ReadOnly);
  ASSERT_NE(nullptr, file);
  EXPECT_EQ(3, GDALGetRasterXSize(file));
  EXPECT_EQ(2, GDALGetRasterYSize(file));
  ASSERT_EQ(4, GDALGetRasterCount(file));
  double transform[6] = {};
  ASSERT_EQ(CE_None, GDALGetGeoTransform(file, transform));
  // GDAL's order is left edge, pixel width, rotation, top edge, rotation, pixel height. Here the
  // width is (13 - 10) / 3 = 1 and the height -(22 - 20) / 2 = -1, negative because rows run down
  // from the top edge at 22.
  EXPECT_EQ((std::vector<double>{10, 1, 0, 22, 0, -1}), std::vector<double>(transform, transform + 6));
  // Reads one row of a band as three bytes; GDAL counts bands from 1, so 1 to 4 are red, green,
  // blue and alpha.
  const auto row = [file](int band, int y) {
    std::vector<GByte> values(3);
    EXPECT_EQ(CE_None, GDALRasterIO(GDALGetRasterBand(file, band), GF_Read, 0, y, 3, 1, values.data(), 3, 1,
      GDT_Byte, 0, 0));
    return values;
  };
  // Components are scaled by 255 and cut off, not rounded: 0.1 gives 25.5 and so 25, 0.2 gives 51.
  EXPECT_EQ((std::vector<GByte>{0, 25, 51}), row(1, 0));
  // 0.5 * 255 = 127.5, which becomes 127.
  EXPECT_EQ((std::vector<GByte>{127, 127, 127}), row(2, 1));
  EXPECT_EQ((std::vector<GByte>{254, 254, 254}), row(3, 0)) << "0.999 truncated";
  EXPECT_EQ((std::vector<GByte>{0, 0, 0}), row(4, 0)) << "the image's last row comes first";
  // Row 0 of an osg::Image is the bottom one, while the file starts at the top, so the opaque row
  // 0 ends up as the file's row 1.
  EXPECT_EQ((std::vector<GByte>{255, 255, 255}), row(4, 1));
  GDALClose(file);
}

/// The image layer's pop-up menu, with the layer tree's integration.
class GeoTiffExportTest : public TerrainLayerIntegrationTest
{
protected:
  // Runs after the base constructor, so the map node is already set. It leaves the menu with its
  // single action ready for exportInto to trigger.
  GeoTiffExportTest()
  {
    integration.setTerrainManager(&terrain);
    addImageLayer("image");
    settle();
    EXPECT_EQ(QStringList{"Export GeoTIFF..."}, popupEntries(item(0)));
  }

  /// Exports the image into the file as the user does, answering the boxes; whether none was shown. A box
  /// names the file.
  bool exportInto(const std::string& path)
  {
    dialog->answer = QString::fromStdString(path);
    // Must exist before the trigger, since a box can appear while the action runs.
    kelQtTest::MessageBoxAnswers answers;
    menu->actions().front()->trigger();
    for (const QString& box : answers.boxes)
      EXPECT_TRUE(box.startsWith("Export GeoTIFF: The GeoTIFF file " + dialog->answer + " was not written.\n"))
        << box.toStdString();
    // Copied out because the object that gathered the boxes ends with this call.
    boxes = answers.boxes;
    return boxes.isEmpty();
  }

  // Holds the boxes of the latest export only; each call overwrites it.
  QStringList boxes;
};

TEST_F(GeoTiffExportTest, AFileThatCannotBeMadeIsReportedInABoxThatNamesItAndTheCause)
{
  // The folder "missing" is not created, so the file cannot be opened and the system's own error
  // text ends the message.
  const std::string path = directory.file("missing/image.tif");
  EXPECT_FALSE(exportInto(path));
  EXPECT_EQ(QStringList{"Export GeoTIFF: The GeoTIFF file " + QString::fromStdString(path) +
                        " was not written.\nCould not write " + QString::fromStdString(path) +
                        ": No such file or directory"},
    boxes);
}

// GDAL writes the file beside the old one, which it replaces only when GDAL closed it complete.
TEST_F(GeoTiffExportTest, AnExportThatFailsPartWayLeavesTheOldFileAndANewOneTakesTheCreationMask)
{
  // Gives the shared checks a plain function from a path to success, where success means that no
  // box appeared. It can be called repeatedly, as the menu and its action stay alive in the
  // fixture.
  const kelTest::Save save = [this](const std::string& path) { return exportInto(path); };
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("image.tif", save);
  kelTest::expectSavedFilePermissions("image.tif", save);
}

}
