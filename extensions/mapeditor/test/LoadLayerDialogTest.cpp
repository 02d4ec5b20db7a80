/*
 * Drives the layer loading dialog through its named child widgets and checks the form, the saved
 * settings and the map that result. The fixture makes a dialog for a layer kind and driver, enters
 * a file, presses Ok, and then reads the map back as text or as a typed layer. The dialogs of a
 * test add to one shared map, so loops that load layers clear it before each load. The rasters and
 * shape files are written into a scratch directory by the tests that need them.
 */
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/GDAL>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include "core/text/FilePatterns.h"
#include "extensions/mapeditor/LoadLayerDialog.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FileSelectorWidget.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/SettingsWrites.h"
#include "testing/ShapeFiles.h"

namespace {

using Orvane::MapEditor::LoadLayerDialog;

// Kinds are plain numbers here: 0 is image, 1 elevation, 2 model and 3 other, as the window titles
// expected further down show.
class LoadLayerDialogTest : public ::testing::Test
{
protected:
  /// A dialog for the kind with the driver chosen.
  std::unique_ptr<LoadLayerDialog> dialog(int kind, const QString& driver)
  {
    // The dialog gets a raw pointer while map_ holds the reference, so a dialog must not outlive
    // the fixture's map. The tests keep theirs in local variables, which go first.
    auto made = std::make_unique<LoadLayerDialog>(map_.get(), nullptr);
    // The kind decides which drivers the combo box lists, so it has to be set before the driver is
    // looked up.
    made->setLayerType(kind);
    auto* drivers = made->findChild<QComboBox*>("layerDriverComboBox");
    const int index = drivers->findText(driver);
    EXPECT_NE(-1, index) << driver.toStdString();
    // A change of index made in code does not emit textActivated, which Qt keeps for a choice made
    // by the user. A test that needs that signal emits it itself.
    drivers->setCurrentIndex(index);
    // isVisible() is true only when the widget and its parents are shown, so tests that read it
    // depend on this call.
    made->show();
    return made;
  }

  /// Enters the file and presses Ok.
  static void load(LoadLayerDialog& dialog, const std::string& file)
  {
    dialog.findChild<kelQt::FileSelectorWidget*>("layerFileWidget")->setFilename(QString::fromStdString(file));
    // click() runs the connected slots before it returns, so callers look at the map directly
    // afterwards.
    dialog.findChild<QDialogButtonBox*>("loadLayerButtonBox")->button(QDialogButtonBox::Ok)->click();
  }

  /// "<name> (<class>)" of each layer of the map, in map order.
  std::vector<std::string> layers() const
  {
    osgEarth::LayerVector all;
    map_->getLayers(all);
    std::vector<std::string> names;
    for (const auto& layer : all)
      names.push_back(layer->getName() + " (" + layer->className() + ")");
    return names;
  }

  /// The map's one layer as a T: null, with a failure, when the map holds another number of layers.
  template <typename T>
  T* onlyLayer() const
  {
    osgEarth::LayerVector all;
    map_->getLayers(all);
    // An ASSERT needs a function that returns void, so the wrong count is recorded here and
    // reported to the caller as null.
    EXPECT_EQ(1u, all.size());
    // The pointer owns nothing: the map keeps the layer alive once the local vector is gone, so it
    // must not be used after the map is cleared. A layer of another class gives null without a
    // failure of its own, which is why callers check the result.
    return all.size() == 1 ? dynamic_cast<T*>(all[0].get()) : nullptr;
  }

  // Takes only messages whose severity is exactly error, in the order they were captured, so
  // warnings do not disturb the counts.
  static std::vector<std::string> errors(const kelTest::NotifyCapture& capture)
  {
    std::vector<std::string> lines;
    for (const auto& message : capture.messages())
      if (message.severity == kelNotify::NOTIFY_ERROR)
        lines.push_back(message.text);
    return lines;
  }

  // The driver names in list order. A separator has an empty text and becomes "---", which lets
  // the expected lists show where it stands.
  static QStringList drivers(LoadLayerDialog& dialog)
  {
    auto* box = dialog.findChild<QComboBox*>("layerDriverComboBox");
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
      texts << (box->itemText(i).isEmpty() ? "---" : box->itemText(i));
    return texts;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  mapEditorTest::ScratchUserSettings userSettings_;
  mapEditorTest::MapLibrary library_;
  osg::ref_ptr<osgEarth::Map> map_ = new osgEarth::Map;
  kelTest::ScratchDirectory directory_;
};

TEST_F(LoadLayerDialogTest, TheFormEnablesItsEntriesWithTheirButtonsAndTabsThroughTheFieldsInOrder)
{
  // This dialog has no kind set and is not shown. Enabled states and the focus chain can be read
  // all the same, unlike visibility.
  LoadLayerDialog dialog(map_.get(), nullptr);
  auto* refresh = dialog.findChild<QCheckBox*>("refreshCheck");
  auto* interval = dialog.findChild<QSpinBox*>("refreshIntervalSpin");
  ASSERT_NE(nullptr, refresh);
  ASSERT_NE(nullptr, interval);
  // If the box starts unchecked this call emits nothing, and the next check then covers the
  // initial state. The later setChecked(true) is a real toggle in either case.
  refresh->setChecked(false);
  EXPECT_FALSE(interval->isEnabled());
  refresh->setChecked(true);
  EXPECT_TRUE(interval->isEnabled());
  dialog.findChild<QRadioButton*>("urlRadio")->setChecked(true);
  EXPECT_TRUE(dialog.findChild<QComboBox*>("layerUrlComboBox")->isEnabled());
  EXPECT_FALSE(dialog.findChild<kelQt::FileSelectorWidget*>("layerFileWidget")->isEnabled());
  dialog.findChild<QRadioButton*>("fileRadio")->setChecked(true);
  EXPECT_FALSE(dialog.findChild<QComboBox*>("layerUrlComboBox")->isEnabled());
  EXPECT_TRUE(dialog.findChild<kelQt::FileSelectorWidget*>("layerFileWidget")->isEnabled());

  EXPECT_EQ(QColor(0, 255, 255), dialog.findChild<kelQt::ColorWidget*>("shpColorWidget")->color());
  EXPECT_EQ("SETTINGS/LastTerrainImageLayerFile", dialog.findChild<kelQt::FileSelectorWidget*>("layerFileWidget")->registryKey());

  // The tab order runs from the name through the source and cache entries into the drivers' pages.
  const char* const order[] = {"layerNameEdit", "layerDriverComboBox", "urlRadio", "layerUrlComboBox", "clearHistoryButton",
    "fileRadio", "loadFilesButton", "cacheUsageComboBox", "maxAgeSpinBox", "alphaColorFilterCheckBox", "refreshCheck",
    "refreshIntervalSpin", "gdalMaxDataLevelSpinBox", "gdalInterpolationComboBox", "tmsTypeEdit", "tmsFormatEdit",
    "tmsTileSizeSpinBox", "wmsCapabilitiesButton", "wmsShowAdvancedButton", "wmsList", "wmsUpButton", "wmsDownButton",
    "wmsFormatComboBox", "wmsTileSizeSpinBox", "wmsSrsComboBox", "wmsStyleComboBox", "mbFormatEdit",
    "computeLevelsCheckBox", "arcGisComboBox", "weatherComboBox", "usgsComboBox", "readyMapComboBox", "xyzFormatEdit",
    "xyzProfileEdit", "xyzInvertYCheckbox", "userComboBox", "shpLineWidthSpin", "shpLineStyleCombo"};
  // Compares neighbours, so the last name serves only as a target and is never a starting point.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
  {
    QWidget* widget = dialog.findChild<QWidget*>(order[i]);
    ASSERT_NE(nullptr, widget) << order[i];
    QWidget* next = widget->nextInFocusChain();
    // The focus chain is a ring through all widgets of the window, including inner ones such as
    // the line edit of a spin box. Descendants of the starting widget and widgets that do not take
    // Tab are stepped over. Visibility is not looked at, so entries on pages that are not current
    // count as well. Coming back to the start ends the loop, and the name check then fails.
    while (next != widget && (widget->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus)))
      next = next->nextInFocusChain();
    EXPECT_EQ(order[i + 1], next->objectName().toStdString()) << order[i];
  }
}

TEST_F(LoadLayerDialogTest, EachKindOffersItsDrivers)
{
  const struct
  {
    int kind;
    QString title;
    QStringList drivers;
  } cases[] = {
    {0, "Load Image Layer",
      {"MBTiles", "---", "ArcGIS", "DB", "GDAL", "ReadyMap", "Tile Package", "TMS", "Weather", "WMS", "XYZ"}},
    {1, "Load Elevation Layer", {"MBTiles", "---", "DB", "GDAL", "ReadyMap", "TMS", "XYZ"}},
    {2, "Load Model Layer", {"SHP"}},
    {3, "Load Other Layer", {}},
  };
  for (const auto& row : cases)
  {
    // A new dialog for each row keeps the drivers of one kind from being mistaken for leftovers of
    // another.
    LoadLayerDialog made(map_.get(), nullptr);
    made.setLayerType(row.kind);
    EXPECT_EQ(row.title, made.windowTitle());
    EXPECT_EQ(row.drivers, drivers(made)) << row.title.toStdString();
  }
  // A number past the listed kinds yields an empty name rather than that of a neighbouring kind.
  EXPECT_EQ("", Orvane::MapEditor::LayerMaker::layerTypeName(4).toStdString());
}

TEST_F(LoadLayerDialogTest, FileDriversAddTheirLayersOrSayWhyNot)
{
  const std::string world = directory_.file("world.tif");
  ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(world));
  const std::string tiles = directory_.file("tiles.mbtiles");
  osgEarthTest::TestRaster mercator = osgEarthTest::TestRaster::world(256, 256, 3);
  // In GDAL's order: left edge, pixel width, rotation, top edge, rotation, pixel height, the last
  // negative because rows run downwards. Over 256 pixels this spans -180 to 180 degrees across and
  // 85 down to 85 - 170 = -85. Web Mercator, which MBTiles uses, cannot show the poles, so the
  // raster stops short of them.
  mercator.geoTransform = {-180.0, 360.0 / 256, 0.0, 85.0, 0.0, -170.0 / 256};
  ASSERT_TRUE(mercator.write(tiles, "MBTiles")) << "GDAL writes MBTiles files";
  // A plain text under a raster's file name: the file exists, and opening it as a raster is what
  // fails.
  const std::string broken = directory_.write("broken.tif", "not a raster");
  ASSERT_TRUE(kelTest::writeShapeFile(directory_.file("coast.shp"), 4326, {{{0, 0, 0}, {10, 10, 0}}}));
  const std::string failed = "Loading of the layer failed.  Please see the console for more details.";

  // An empty layer means that nothing may reach the map, and an empty box that no message box may
  // appear. Each row has exactly one of the two filled.
  const struct
  {
    const char* what;
    int kind;
    QString driver;
    std::string file;
    std::string layer;
    std::string box;
  } cases[] = {
    {"a GeoTIFF image", 0, "GDAL", world, "world (GDALImageLayer)", ""},
    {"a GeoTIFF elevation", 1, "GDAL", world, "world (GDALElevationLayer)", ""},
    {"an unreadable raster", 0, "GDAL", broken, "", "Unable to Load GDAL Layer: " + failed},
    {"a raster set without its driver", 1, "DB", directory_.write("set.db", ""), "", "Unable to Load DB Layer: " + failed},
    {"a shape file", 2, "SHP", directory_.file("coast.shp"), "coast (FeatureModelLayer)", ""},
    {"an MBTiles file", 0, "MBTiles", tiles, "tiles (GDALImageLayer)", ""},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.what);
    // Without this the layers of earlier rows would still be listed and could change the name
    // given to the next one.
    map_->clear();
    // The capture and the box recorder are made anew for each row and before the dialog, so the
    // counts below belong to this row alone.
    kelTest::NotifyCapture capture;
    mapEditorTest::MessageBoxAnswers answers;
    auto made = dialog(row.kind, row.driver);
    load(*made, row.file);
    // The empty case needs its own branch, because a list holding one empty string is not equal to
    // an empty list.
    EXPECT_EQ(row.layer.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.layer}, layers());
    EXPECT_EQ(row.box.empty() ? QStringList{} : QStringList{QString::fromStdString(row.box)}, answers.boxes);
    EXPECT_EQ(row.box.empty(), !made->isVisible()) << "closed after a success only";
    // A failed load logs two errors besides showing its box, and a successful one logs none.
    EXPECT_EQ(row.box.empty() ? 0u : 2u, errors(capture).size());
  }
}

TEST_F(LoadLayerDialogTest, InterpolationListGivesTheLayerItsValueAndTheEarthFileItsName)
{
  const std::string world = directory_.file("world.tif");
  ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(world));
  // The position in both lists is the row in the combo box, the item's data and the numeric value
  // of the interpolation in osgEarth. Row 5, for example, reads "Cubic Spline", carries 5 and is
  // saved as "cubicspline". Inserting a name anywhere but at the end shifts all that follow.
  const QStringList names = {"Average", "Nearest", "Bilinear", "Triangulate", "Cubic", "Cubic Spline"};
  const char* const saved[] = {"average", "nearest", "bilinear", "triangulate", "cubic", "cubicspline"};
  for (int value = 0; value < names.size(); ++value)
  {
    SCOPED_TRACE(names[value].toStdString());
    map_->clear();
    auto made = dialog(1, "GDAL");
    auto* box = made->findChild<QComboBox*>("gdalInterpolationComboBox");
    // Stops the test here, since the remaining checks mean nothing if the row holds another name.
    ASSERT_EQ(names[value], box->itemText(value));
    EXPECT_EQ(value, box->itemData(value).toInt());
    box->setCurrentIndex(value);
    load(*made, world);
    auto* layer = onlyLayer<osgEarth::GDALElevationLayer>();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(value, static_cast<int>(layer->getInterpolation()));
    // The layer's config is what an earth file is written from, so this checks the saved text and
    // the line before it the value in memory.
    EXPECT_EQ(saved[value], layer->getConfig().value("interpolation"));
  }
}

TEST_F(LoadLayerDialogTest, TheRememberedDriverDecidesWhetherAnImageDialogOffersTheAlphaFilter)
{
  const struct
  {
    const char* driver;
    bool offered;
  } cases[] = {{"ArcGIS", false}, {"ReadyMap", false}, {"Tile Package", false}, {"GDAL", true}, {"XYZ", true}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.driver);
    // Stored before the dialog exists, because the dialog takes its first driver from this
    // setting.
    QSettings().setValue("Private/Load Layer Dialog/Last Driver Name", QString(c.driver));
    // Made by hand because the fixture's dialog() selects a driver itself, which would hide
    // whether the remembered one was taken up.
    LoadLayerDialog made(map_.get(), nullptr);
    made.setLayerType(0);
    ASSERT_EQ(c.driver, made.findChild<QComboBox*>("layerDriverComboBox")->currentText());
    const auto* alpha = made.findChild<QCheckBox*>("alphaColorFilterCheckBox");
    EXPECT_EQ(c.offered, alpha->isEnabled());
    EXPECT_FALSE(alpha->isChecked());
  }
}

TEST_F(LoadLayerDialogTest, TheDriverChosenIsSavedTheWayOfEverySettingsWrite)
{
  kelTest::expectSettingsWrittenTheOneWay({{"the driver chosen",
    [this] {
      // The action makes its own dialog, so nothing is carried over if it is run more than once.
      LoadLayerDialog made(map_.get(), nullptr);
      made.setLayerType(0);
      // The signal is emitted directly: setCurrentIndex() would not send it, and it is the user's
      // choice that gets saved.
      emit made.findChild<QComboBox*>("layerDriverComboBox")->textActivated("GDAL");
    },
    "Private/Load Layer Dialog/Last Driver Name", "ArcGIS", "GDAL"}});
}

TEST_F(LoadLayerDialogTest, AGdalLayerLoadedWithTheFirstInterpolationShownAverages)
{
  const std::string world = directory_.file("world.tif");
  ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(world));
  // The interpolation box is left untouched, so the layer must get the value of the row that is
  // shown without anyone choosing it.
  auto made = dialog(0, "GDAL");
  EXPECT_EQ("Average", made->findChild<QComboBox*>("gdalInterpolationComboBox")->currentText());
  load(*made, world);
  auto* layer = onlyLayer<osgEarth::GDALImageLayer>();
  ASSERT_NE(nullptr, layer);
  EXPECT_EQ(osgEarth::GDAL::INTERP_AVERAGE, layer->getInterpolation());
}

TEST_F(LoadLayerDialogTest, TheMBTilesFormatFieldGoesWithTheLayer)
{
  const std::string tiles = directory_.file("tiles.mbtiles");
  osgEarthTest::TestRaster mercator = osgEarthTest::TestRaster::world(256, 256, 3);
  mercator.geoTransform = {-180.0, 360.0 / 256, 0.0, 85.0, 0.0, -170.0 / 256};
  ASSERT_TRUE(mercator.write(tiles, "MBTiles"));
  // The list holds character pointers and each turn converts one to a QString, so the loop
  // variable is a value and not a reference.
  for (const QString format : {"png", ""})
  {
    SCOPED_TRACE(format.toStdString());
    map_->clear();
    auto made = dialog(0, "MBTiles");
    // Filled in before Ok is pressed, since the layer is made from what the form holds at that
    // moment.
    made->findChild<QLineEdit*>("mbFormatEdit")->setText(format);
    load(*made, tiles);
    auto* layer = onlyLayer<osgEarth::GDALImageLayer>();
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(format.toStdString(), layer->getFormat());
    EXPECT_EQ(format.toStdString(), layer->getConfig().value("format"));
  }
}

TEST_F(LoadLayerDialogTest, EachFileDriverShowsItsPageAndAsksForItsFiles)
{
  using Selector = kelQt::FileSelectorWidget;
  // Each line is one filter, a description with its patterns in brackets. foxToQtFilter() turns
  // this form into the one the file dialog's caption is compared with below.
  const QString shapefiles = "ESRI Shapefile (*.shp)\nAll Files (*)";
  const QString tilePackages = "Tile Package Configuration (Conf.xml,conf.xml)\nAll Files (*)";
  // The three flags tell which source entries are visible. The patterns are checked against the
  // file entry for custom filters and against the file dialog wherever the button is offered, so
  // the DB row is covered by the button alone and the Tile Package row by the entry alone.
  const struct
  {
    int kind;
    QString driver;
    bool url, file, loadFiles;
    const char* page;
    Selector::FilterOptions filter;
    QString patterns;
  } cases[] = {
    {0, "DB", false, false, true, "dbPage", Selector::ORVANE_RASTER_DB_FILE_PATTERNS,
      QString::fromStdString(kelCore::ORVANE_RASTER_DB_FILE_PATTERNS)},
    {0, "GDAL", true, true, true, "gdalPage", Selector::GDAL_IMAGE_LAYER_FILE_PATTERNS,
      QString::fromStdString(kelCore::GDAL_IMAGE_LAYER_FILE_PATTERNS)},
    {1, "MBTiles", false, true, true, "mbPage", Selector::MBTILES_IMAGE_LAYER_FILE_PATTERNS,
      QString::fromStdString(kelCore::MBTILES_IMAGE_LAYER_FILE_PATTERNS)},
    {1, "TMS", true, true, true, "tmsPage", Selector::XML_FILE_PATTERNS, QString::fromStdString(kelCore::XML_FILE_PATTERNS)},
    {0, "Tile Package", false, true, false, "tilePackagePage", Selector::CUSTOM_USERDEFINED_FILTER, tilePackages},
    {2, "SHP", false, true, true, "shpPage", Selector::CUSTOM_USERDEFINED_FILTER, shapefiles},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.driver.toStdString());
    auto made = dialog(c.kind, c.driver);
    EXPECT_EQ(c.url, made->findChild<QComboBox*>("layerUrlComboBox")->isVisible());
    auto* file = made->findChild<kelQt::FileSelectorWidget*>("layerFileWidget");
    EXPECT_EQ(c.file, file->isVisible());
    auto* loadFiles = made->findChild<QPushButton*>("loadFilesButton");
    EXPECT_EQ(c.loadFiles, loadFiles->isVisible());
    EXPECT_EQ(c.page, made->findChild<QStackedWidget*>("attributeStack")->currentWidget()->objectName().toStdString());
    EXPECT_EQ(3, made->findChild<QComboBox*>("cacheUsageComboBox")->currentIndex());
    // A driver that hides the file entry says nothing about its filter, so the entry is not asked.
    if (c.file)
    {
      EXPECT_EQ(c.filter, file->filterOption());
      if (c.filter == Selector::CUSTOM_USERDEFINED_FILTER)
      {
        EXPECT_EQ(c.patterns, file->customFileFilter());
      }
    }
    if (c.loadFiles)
    {
      // Has to be in place before the click to catch the request for files. No files are set on
      // it, as only the caption matters here.
      mapEditorTest::ScopedPickedFiles picked;
      loadFiles->click();
      ASSERT_EQ(1, picked->captions.size());
      // The recorded caption is the title, a bar and the filter, so the end of it is compared with
      // the converted patterns.
      EXPECT_TRUE(picked->captions[0].endsWith("|" + kelQt::FileDialog::foxToQtFilter(c.patterns)))
        << picked->captions[0].toStdString();
    }
  }
}

TEST_F(LoadLayerDialogTest, LoadFilesNamesEveryLayerOnce)
{
  std::vector<QString> files;
  // The three files share the name tile.tif and differ only in their folder, so the names taken
  // from them collide.
  for (const char* folder : {"a", "b", "c"})
  {
    // The folder must exist before the raster is written into it.
    QDir(QString::fromStdString(directory_.path())).mkdir(folder);
    files.push_back(QString::fromStdString(directory_.file(std::string(folder) + "/tile.tif")));
    ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(files.back().toStdString()));
  }
  mapEditorTest::ScopedPickedFiles picked;
  picked->files = QStringList(files.begin(), files.end());
  auto made = dialog(0, "GDAL");
  // This button loads the picked files by itself, so Ok is not pressed.
  made->findChild<QPushButton*>("loadFilesButton")->click();
  // The first layer keeps the plain file name and the later ones get a number from 1 on, in the
  // order in which the files were picked.
  EXPECT_EQ((std::vector<std::string>{"tile (GDALImageLayer)", "tile1 (GDALImageLayer)", "tile2 (GDALImageLayer)"}),
            layers());
  ASSERT_EQ(1, picked->captions.size());
  EXPECT_TRUE(picked->captions[0].startsWith("Load GDAL Files |GDAL Files (")) << picked->captions[0].toStdString();
}

}
