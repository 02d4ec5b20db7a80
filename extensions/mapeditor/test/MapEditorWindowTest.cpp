/*
 * Drives a map editor window through its child widgets, found by object name, and checks what that
 * does to a live osgEarth map, to the host's settings and to the tree of layers. A test usually
 * fills the map, opens the window, selects tree rows by position, then clicks or sets a control
 * and reads the result back from the layer. Opening a window stores its tree view in the fixture,
 * and the helpers that read rows, select rows or report buttons go through that pointer. Some
 * tests also change a layer or setting directly and expect the open window to follow. Dialogs are
 * answered by helper objects that must be in place before the click or drop, as that call returns
 * after the dialog has closed.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <sys/stat.h>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QFileInfo>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QSettings>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QUrl>
#include <osgEarth/DebugImageLayer>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/LineSymbol>
#include <osgEarth/Style>
#include <osgEarth/GDAL>
#include <osgEarth/HTTPClient>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/SimpleOceanLayer>
#include <osgEarthTriton/TritonLayer>
#include "extensions/mapeditor/AddLayerManager.h"
#include "extensions/mapeditor/ImageLayerSettings.h"
#include "extensions/mapeditor/MapEditorWindow.h"
#include "extensions/mapeditor/layers/LayerOutlines.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "kelUtil/ShapeFileLayerFactory.h"
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/BrightnessContrastColorFilter.h"
#include "kelVis/ChromaKeyColorFilter.h"
#include "kelVis/GOG/Utils.h"
#include "kelVis/SceneManager.h"
#include "qttoolkit/widgets/ColorWidget.h"
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "pluginserver/dispatch/test/RecordingApiContext.h"
#include "testing/BoxTextRunner.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FileModes.h"
#include "testing/ManualUrls.h"
#include "testing/NotifyCapture.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "testing/ShapeFiles.h"
#include "utils/qt/DialogRunnerApi.h"
#include "utils/qt/SliderSpinBox.h"

namespace {

using Orvane::MapEditor::MapEditorWindow;

// The order of the members is part of the setup: they are built from top to bottom and destroyed
// from bottom to top, and several of them refer to ones declared above them. A window returned by
// open() belongs to the test body, so it is gone before any member here is destroyed.
class MapEditorWindowTest : public ::testing::Test
{
protected:
  MapEditorWindowTest()
  {
    // scene() goes through this viewer, so it has to be set before the two lines below.
    window_.viewer_ = new kelVis::Viewer;
    scene()->setMapNode(mapNode_.get());
    // Built here and not in its declaration, since the attach point can be had only once the
    // viewer exists. It is the same "Map Callbacks" group in which outlines() looks for the drawn
    // outlines.
    timed_ = std::make_unique<kelQt::TimestampedLayerManager>(*services_.clock(), scene()->getOrCreateAttachPoint("Map Callbacks"));
  }

  kelVis::SceneManager* scene() const { return window_.viewer_->getSceneManager(); }
  osgEarth::Map& map() const { return *mapNode_->getMap(); }

  /// An image or elevation layer reading a raster over the extent (degrees), named.
  template <class T>
  osg::ref_ptr<T> rasterLayer(const std::string& name, double west, double north)
  {
    // The file is named after the layer, so a second call with the same name writes the same path
    // again, and names need not be unique in the map.
    osgEarthTest::TestRaster raster = osgEarthTest::TestRaster::world(4, 4, 1);
    // GDAL order: left edge, pixel width, rotation, top edge, rotation, pixel height, the last
    // negative as rows run southwards. Four pixels of 2.5 degrees make 10 degrees a side: west 0
    // and north 40 cover 0 to 10 east and 30 to 40 north.
    raster.geoTransform = {west, 2.5, 0.0, north, 0.0, -2.5};
    const std::string path = directory_.file(name + ".tif");
    // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
    // function that returns the layer.
    EXPECT_TRUE(raster.write(path));
    osg::ref_ptr<T> layer = new T;
    // The URL has to be known before open(), which reads the raster and gives the status checked
    // below.
    layer->setURL(osgEarth::URI(path));
    layer->setName(name);
    EXPECT_FALSE(layer->open().isError()) << name;
    return layer;
  }

  /// Fills the map with three image layers (the second temporary) and one elevation layer.
  void fillMap()
  {
    // The three images share one extent and differ by name alone. On an empty map they get the
    // indexes 0 to 2, and the elevation layer added last gets 3; tests rely on these numbers.
    for (const char* name : {"north", "temporary", "south"})
      map().addLayer(rasterLayer<osgEarth::GDALImageLayer>(name, 0.0, 40.0).get());
    osgEarth::LayerVector layers;
    map().getLayers(layers);
    // The flag goes to the second layer of the whole map, which is "temporary" when the map was
    // empty before the call. The value is a std::string so that it is stored as a string user
    // value and not as a character array.
    layers[1]->setUserValue("KvsTemporaryLayer", std::string("TRUE"));
    map().addLayer(rasterLayer<osgEarth::GDALElevationLayer>("heights", 20.0, 10.0).get());
  }

  std::unique_ptr<MapEditorWindow> open()
  {
    // The window works on the fixture's services and timed layer manager, so what a test does to
    // the clock, the settings or the map reaches it.
    auto window = std::make_unique<MapEditorWindow>(services_, *timed_);
    // Points into the window just made: a second open() redirects the helpers to the newer window,
    // and once the window is destroyed they must not be called until the next open().
    tree_ = window->findChild<QTreeView*>("treeView");
    return window;
  }

  /// The rows shown under the map row: "<group>: <layer>, ..." per group.
  QStringList shownRows() const
  {
    // Gives one text per group, for example "Image: north, south". With no group under the map row
    // the list is empty, which is how tests see an empty tree.
    QStringList rows;
    const QAbstractItemModel* model = tree_->model();
    const QModelIndex top = model->index(0, 0);
    for (int g = 0; g < model->rowCount(top); ++g)
    {
      const QModelIndex group = model->index(g, 0, top);
      QStringList layers;
      for (int l = 0; l < model->rowCount(group); ++l)
        layers << model->index(l, 0, group).data().toString();
      rows << group.data().toString() + ": " + layers.join(", ");
    }
    return rows;
  }

  /// Selects the layer rows, given as (group row, layer row), and nothing else; (-1, -1) is the map row.
  void select(const std::vector<std::pair<int, int>>& rows) const
  {
    // Clears first and then adds row by row, so the window sees several selection changes and ends
    // on the full set. For example {{1, 0}, {0, 1}} picks the first layer of the second group and
    // the second layer of the first. An empty list just clears.
    const QAbstractItemModel* model = tree_->model();
    const QModelIndex top = model->index(0, 0);
    tree_->selectionModel()->clearSelection();
    for (const auto& [group, layer] : rows)
      tree_->selectionModel()->select(group < 0 ? top : model->index(layer, 0, model->index(group, 0, top)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  /// The names of the map's layers, in map order.
  std::vector<std::string> mapLayers() const
  {
    // Reads the map and not the tree, so that a test can tell a change of the map from a change of
    // what is shown.
    osgEarth::LayerVector layers;
    map().getLayers(layers);
    std::vector<std::string> names;
    for (const auto& layer : layers)
      names.push_back(layer->getName());
    return names;
  }

  /// Drops the local files on the window; whether the window accepted the drop.
  static bool dropFiles(MapEditorWindow& window, const std::vector<std::string>& files, Qt::KeyboardModifiers modifiers)
  {
    // The drop event keeps a pointer to this data without owning it, so the data is declared first
    // and outlives the event.
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& file : files)
      urls << QUrl::fromLocalFile(QString::fromStdString(file));
    data.setUrls(urls);
    QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, modifiers);
    event.setDropAction(Qt::CopyAction);
    // The event starts out refused, so a result of true can come only from the window accepting
    // it. The cast below is needed because event() is protected in QWidget but public in QObject;
    // the call is virtual and still reaches the window.
    event.ignore();
    // Straight to the window's event handler, as the application's notify passes drops only during a drag.
    static_cast<QObject*>(&window)->event(&event);
    return event.isAccepted();
  }

  /// Up, Down and Delete: "UDX" with "-" for each disabled one.
  std::string buttons() const
  {
    // Finds the buttons from the tree's top-level window, so no window has to be passed in. "-DX"
    // reads as Up disabled, Down and Delete enabled.
    const QWidget* window = tree_->window();
    std::string state;
    // The first entry spells out std::pair because the element type of the list is deduced from
    // it; the plain braces after it could not be deduced alone.
    for (const auto& [name, letter] : {std::pair{"upButton", 'U'}, {"downButton", 'D'}, {"deleteButton", 'X'}})
      state += window->findChild<QToolButton*>(name)->isEnabled() ? letter : '-';
    return state;
  }

  /// The outlines drawn on the globe.
  unsigned int outlines() const
  {
    // The result is 0 both when the outline node is missing and when it is there but empty. A test
    // that must tell these apart has to look for the node itself.
    osg::Group* callbacks = scene()->getOrCreateAttachPoint("Map Callbacks");
    for (unsigned int i = 0; i < callbacks->getNumChildren(); ++i)
      if (auto* drawn = dynamic_cast<Orvane::MapEditor::LayerOutlines*>(callbacks->getChild(i)))
        return drawn->getNumChildren();
    return 0;
  }

  // First member, so the scratch settings are in place before the host window and the services are
  // built, and are removed after them.
  mapEditorTest::ScratchUserSettings userSettings_;
  mapEditorTest::MapLibrary library_;
  mapEditorTest::MapHostWindow window_;
  // Takes the address of window_, which therefore has to stay declared above this line.
  Orvane::Gui::ExtensionServices services_{&window_, false};
  // The fixture's own reference keeps the map alive even while a test takes the node out of the
  // scene.
  osg::ref_ptr<osgEarth::MapNode> mapNode_ = new osgEarth::MapNode;
  std::unique_ptr<kelQt::TimestampedLayerManager> timed_;
  kelTest::ScratchDirectory directory_;
  // Not owned; null until open() has run.
  QTreeView* tree_ = nullptr;
};

TEST_F(MapEditorWindowTest, TheTreeShowsOnlyTheGroupsThatHoldLayers)
{
  auto window = open();
  EXPECT_EQ("Map Editor", window->windowTitle().toStdString());
  EXPECT_TRUE(shownRows().isEmpty());
  // Added while the window is open: the tree has to pick the layer up from the map's change,
  // without being told.
  map().addLayer(rasterLayer<osgEarth::GDALImageLayer>("north", 0.0, 40.0).get());
  EXPECT_EQ(QStringList{"Image: north"}, shownRows());
  // "north" is now there twice, and each of the two has its own row.
  fillMap();
  EXPECT_EQ((QStringList{"Image: north, north, temporary, south", "Elevation: heights"}), shownRows());

  // The last layer of a group takes the group with it.
  osgEarth::LayerVector layers;
  // The vector holds references, so the layer removed below stays valid until the end of the test.
  // The last layer is "heights", the only one in its group.
  map().getLayers(layers);
  map().removeLayer(layers.back().get());
  EXPECT_EQ(QStringList{"Image: north, north, temporary, south"}, shownRows());

  // A null map is accepted: the groups go, but the top row that stands for the map remains.
  window->setMap(nullptr);
  EXPECT_TRUE(shownRows().isEmpty());
  EXPECT_EQ(1, tree_->model()->rowCount()) << "the map row stays";
}

TEST_F(MapEditorWindowTest, TheButtonsAndTheDetailsPaneFollowTheSelection)
{
  // Filled before the window opens, so the rows come from reading the map at the start and not
  // from change notices.
  fillMap();
  auto window = open();
  auto* details = window->findChild<QStackedWidget*>("stackedWidget");
  // The pane shows the panel of one layer's kind, the shared panel of several layers, else that there
  // are no settings.
  const std::string image = "ImageLayerSettings";
  const std::string several = "MultiLayerSettings";
  const std::string mapPanel = "MapSettings";
  const std::string elevation = "ElevationLayerSettings";
  // The object name of the page that is shown when there is nothing to set.
  const std::string none = "page";
  // Up and Down need exactly one selected layer with a neighbour of its kind on that side: the
  // only elevation layer is first and last at once, hence "--X". Delete needs at least one layer
  // that is not temporary. The map row in the selection disables all three.
  const struct
  {
    const char* selection;
    std::vector<std::pair<int, int>> rows;
    std::string buttons;
    std::string page;
  } cases[] = {
    {"nothing", {}, "---", none},
    {"the first image", {{0, 0}}, "-DX", image},
    {"the middle image, temporary", {{0, 1}}, "UD-", image},
    {"the last image", {{0, 2}}, "U-X", image},
    {"the only elevation layer", {{1, 0}}, "--X", elevation},
    {"two layers", {{0, 0}, {1, 0}}, "--X", several},
    {"only temporary layers", {{0, 1}}, "UD-", image},
    {"a temporary and an ordinary layer", {{0, 1}, {0, 2}}, "--X", several},
    {"the map", {{-1, -1}}, "---", mapPanel},
    {"the map and a temporary layer", {{-1, -1}, {0, 1}}, "---", none},
  };
  for (const auto& row : cases)
  {
    // Each case replaces the selection of the one before, so the cases do not build on each other.
    select(row.rows);
    EXPECT_EQ(row.buttons, buttons()) << row.selection;
    EXPECT_EQ(row.page, details->currentWidget()->objectName().toStdString()) << row.selection;
  }
}

TEST_F(MapEditorWindowTest, UpAndDownMoveTheLayerAmongItsKindInTheMap)
{
  fillMap();
  auto window = open();
  auto* up = window->findChild<QToolButton*>("upButton");
  auto* down = window->findChild<QToolButton*>("downButton");
  // Row 1 is "temporary", between "north" and "south". Up swaps it with "north"; a temporary layer
  // may be moved though it may not be deleted.
  select({{0, 1}});
  up->click();
  EXPECT_EQ((std::vector<std::string>{"temporary", "north", "south", "heights"}), mapLayers());
  EXPECT_EQ("-D-", buttons()) << "the layer reached the top";
  // At the top the button is disabled, and click() on a disabled button does nothing, so the order
  // has to stay as it was.
  select({{0, 0}});
  up->click();
  EXPECT_EQ((std::vector<std::string>{"temporary", "north", "south", "heights"}), mapLayers()) << "already at the top";

  // Row 1 is "north" by now. Down swaps it with "south"; "heights" is the next layer in the map,
  // but of another kind, so "north" is at the bottom of its group and Down is disabled.
  select({{0, 1}});
  down->click();
  EXPECT_EQ((std::vector<std::string>{"temporary", "south", "north", "heights"}), mapLayers());
  EXPECT_EQ("U-X", buttons()) << "the layer reached the bottom";
  EXPECT_EQ((QStringList{"Image: temporary, south, north", "Elevation: heights"}), shownRows());
}

TEST_F(MapEditorWindowTest, DeleteRemovesTheSelectedLayersButNeverATemporaryOne)
{
  fillMap();
  auto window = open();
  window->show();
  // The temporary layer alone: the Delete key has to be refused just as the disabled button would
  // be.
  select({{0, 1}});
  QTest::keyClick(tree_, Qt::Key_Delete);
  EXPECT_EQ((std::vector<std::string>{"north", "temporary", "south", "heights"}), mapLayers());

  // A mixed selection, given out of order: "heights" and "north" go, "temporary" is passed over.
  // The removals shift the rows, so the layers must not be looked up by their earlier row numbers
  // on the way.
  select({{1, 0}, {0, 1}, {0, 0}});
  window->findChild<QToolButton*>("deleteButton")->click();
  EXPECT_EQ((std::vector<std::string>{"temporary", "south"}), mapLayers());
  EXPECT_EQ("-D-", buttons()) << "only the temporary layer, now first, stays selected";
}

TEST_F(MapEditorWindowTest, TheSelectedLayersAreOutlinedWhileTheSettingIsOn)
{
  fillMap();
  auto window = open();
  select({{0, 0}, {1, 0}});
  EXPECT_EQ(2u, outlines());
  // Takes effect at once, with the selection unchanged.
  window_.settings_.setValue("Map Editor/Draw Selection Outline", false);
  EXPECT_EQ(0u, outlines());
  // The selection changes while outlines are off. Switching them on again must draw this one
  // layer, not the two that were selected before.
  select({{0, 2}});
  EXPECT_EQ(0u, outlines());
  window_.settings_.setValue("Map Editor/Draw Selection Outline", true);
  EXPECT_EQ(1u, outlines());
  select({});
  EXPECT_EQ(0u, outlines());
  // From here tree_ points at nothing, so the rest of the test looks at the scene alone.
  window.reset();
  osg::Group* callbacks = scene()->getOrCreateAttachPoint("Map Callbacks");
  // Looks for the node itself, since outlines() would return 0 for an empty one that was left
  // behind.
  for (unsigned int i = 0; i < callbacks->getNumChildren(); ++i)
    EXPECT_FALSE(dynamic_cast<Orvane::MapEditor::LayerOutlines*>(callbacks->getChild(i))) << "taken down with the window";
}

TEST_F(MapEditorWindowTest, TheDetailsPaneFollowsItsSetting)
{
  auto window = open();
  // isVisible() is true only when the parents are shown as well, so the pane cannot be checked in
  // a hidden window.
  window->show();
  auto* details = window->findChild<QToolButton*>("toggleSettingsButton");
  auto* pane = window->findChild<QScrollArea*>("scrollArea");
  // The settings are fresh for the test, so this is the state for a user who has never touched the
  // button.
  EXPECT_FALSE(details->isChecked());
  EXPECT_FALSE(pane->isVisible());
  details->click();
  EXPECT_TRUE(pane->isVisible());
  EXPECT_TRUE(window_.settings_.value("Map Editor/Show Details Pane").toBool());
}

TEST_F(MapEditorWindowTest, CountryBordersAreOfferedOnceTheHostCanShowThem)
{
  auto window = open();
  // The entry is found by its text among the menu's actions. It exists from the start and is
  // hidden until the host has the action behind it.
  QAction* entry = nullptr;
  for (QAction* action : window->findChild<QToolButton*>("addLayerButton")->menu()->actions())
    if (action->text() == "Quick-Add Country Borders")
      entry = action;
  ASSERT_TRUE(entry);
  EXPECT_FALSE(entry->isVisible());

  // The host's own action, owned by the host window. It must be checkable, as the entry turns the
  // borders on by checking it.
  auto* borders = new QAction("Country Borders", &window_);
  borders->setCheckable(true);
  // Registered after the editor has opened, so the entry has to follow later registrations too.
  window_.registry_.registerAction("Map", "Point Map", borders);
  EXPECT_TRUE(entry->isVisible());
  EXPECT_TRUE(entry->isEnabled());
  entry->trigger();
  EXPECT_TRUE(borders->isChecked());
  EXPECT_FALSE(entry->isEnabled()) << "the borders are shown";
  // The entry follows the state of the host's action, not its own last use, so it can be used
  // again after a change from outside.
  borders->setChecked(false);
  EXPECT_TRUE(entry->isEnabled()) << "turned off elsewhere";
}

TEST_F(MapEditorWindowTest, SavingWritesTheMapWithoutItsTemporaryLayersOrLeavesTheEarlierFile)
{
  fillMap();
  // Answers the file dialog with the files set below and records the folder in which each dialog
  // started.
  mapEditorTest::ScopedPickedFiles picked;
  kelTest::EnvironmentGuard environment;
  // With HOME moved to the scratch folder and the remembered folder removed, the save dialog has
  // nothing to start from but the home folder. The remembered folder would otherwise take the
  // place of what is tested.
  environment.set("HOME", directory_.path());
  QSettings().remove("Private/LastMapConfigDir");
  auto window = open();
  auto* save = window->findChild<QToolButton*>("saveConfigButton");
  const std::string saved = directory_.file("saved.earth");
  picked->files = QStringList{QString::fromStdString(saved)};
  save->click();
  // value(0) gives an empty text when no dialog was opened, so that case fails the comparison
  // instead of reading past the list.
  EXPECT_EQ(directory_.path(), picked->starts.value(0).toStdString())
    << "the first save starts in the user's home, not among the installation's maps";
  const std::string setting = "Imagery/Terrain Configuration File";
  EXPECT_EQ(saved, window_.settings_.value(QString::fromStdString(setting)).toString().toStdString());
  // The exit status is 0 only for well-formed XML, so the program xmllint must be installed where
  // the test runs. The quotes keep a path with spaces in one piece.
  const std::string lint = "xmllint --noout '" + saved + "'";
  EXPECT_EQ(0, std::system(lint.c_str())) << "an XML document";
  std::ifstream in(saved);
  // The extra parentheses around the first iterator keep the line from being read as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The quotes are part of the search, so a name has to appear as a whole value; a mere part of a
  // path such as north.tif does not count.
  for (const char* name : {"north", "south", "heights"})
    EXPECT_NE(std::string::npos, text.find(std::string("\"") + name + "\"")) << name;
  // Searched without quotes, so that the temporary layer's file path would be found as well as its
  // name.
  EXPECT_EQ(std::string::npos, text.find("temporary")) << "temporary layers are not saved";
  EXPECT_EQ(4u, mapLayers().size()) << "but stay in the map";

  // A failed save leaves the earlier file and the setting as they were, and says so in a box.
  auto boxes = std::make_shared<kelTest::BoxTextRunner>();
  window->setDialogRunner(boxes);
  // The first failure: no map to write, while the picked file is still the good one. Its text is
  // compared with what was read above, so a file emptied before the failure was noticed would
  // show.
  scene()->setMapNode(nullptr);
  save->click();
  std::ifstream again(saved);
  EXPECT_EQ(text, std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()));
  // The second failure: a folder that does not exist. The map is put back first, so that the
  // folder is the only cause left.
  picked->files = QStringList{QString::fromStdString(directory_.file("missing/folder.earth"))};
  scene()->setMapNode(mapNode_.get());
  save->click();
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(directory_.file("missing/folder.earth"))));
  EXPECT_EQ(saved, window_.settings_.value(QString::fromStdString(setting)).toString().toStdString());
  // One box for each of the two failed saves.
  EXPECT_EQ(2, boxes->texts.size());
}

TEST_F(MapEditorWindowTest, ASaveIntoAFolderThatTakesNoFileGetsABoxNamingTheFileAndTheReason)
{
  // The test needs a write that is refused, and root is not refused by folder permissions, so the
  // test would fail there without anything being wrong.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  fillMap();
  mapEditorTest::ScopedPickedFiles picked;
  auto window = open();
  auto boxes = std::make_shared<kelTest::BoxTextRunner>();
  window->setDialogRunner(boxes);
  const std::string closed = directory_.file("closed");
  // 0555 lets everyone list and enter the folder but create nothing in it, so the picked file
  // cannot be made.
  ASSERT_EQ(0, ::mkdir(closed.c_str(), 0555));
  const QString file = QString::fromStdString(closed + "/map.earth");
  picked->files = QStringList{file};
  kelTest::NotifyCapture console;
  window->findChild<QToolButton*>("saveConfigButton")->click();
  ::chmod(closed.c_str(), 0755);
  // The runner records a box as title, colon and text. The text has to carry the file and the
  // system's own reason, here "Permission denied".
  EXPECT_EQ(QStringList{"Earth File Not Saved: " + file + " was not saved:\n\nCould not write " + file +
                        ": Permission denied"},
    boxes->texts);
}

TEST_F(MapEditorWindowTest, DroppedFilesBecomeTheLayersTheUserNames)
{
  auto window = open();
  Orvane::MapEditor::AddLayerManager manager(services_);
  window->setAddLayerManager(&manager);
  // Shortens the calls below, all of which drop on the same window.
  const auto drop = [&window](const std::vector<std::string>& files, Qt::KeyboardModifiers modifiers) {
    return dropFiles(*window, files, modifiers);
  };
  const std::string first = directory_.file("first.tif");
  const std::string second = directory_.file("second.tif");
  for (const std::string& file : {first, second})
    ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(file));
  // One line from (0, 0) to (10, 10) in EPSG 4326, which is longitude and latitude in degrees.
  ASSERT_TRUE(kelTest::writeShapeFile(directory_.file("coast.shp"), 4326, {{{0, 0, 0}, {10, 10, 0}}}));

  mapEditorTest::MessageBoxAnswers answers;
  // Used up in order, one per question: the first drop takes the first two for its two rasters,
  // and "Cancel" is left for the second drop. The shape file takes none.
  answers.clicks = QStringList{"Image Layer", "Elevation Layer", "Cancel"};
  EXPECT_TRUE(drop({first, second, directory_.file("coast.shp")}, Qt::NoModifier));
  EXPECT_EQ((QStringList{"Choose layer type: Is \"first.tif\" an Image Layer or an Elevation Layer?",
              "Choose layer type: Is \"second.tif\" an Image Layer or an Elevation Layer?"}), answers.boxes)
    << "no question for the shape file";
  EXPECT_EQ((QStringList{"Image: first.tif", "Elevation: second.tif", "Model: coast.shp"}), shownRows())
    << "each layer is named after its file";
  EXPECT_EQ(3u, mapLayers().size());

  // A cancelled question skips its file; an upper-case suffix is not taken at all.
  answers.boxes.clear();
  // The drop counts as accepted although one of its files is skipped. The count goes from 3 to 4,
  // as the shape file is added a second time.
  EXPECT_TRUE(drop({first, directory_.file("coast.shp")}, Qt::NoModifier));
  EXPECT_EQ(1, answers.boxes.size());
  EXPECT_EQ(4u, mapLayers().size()) << "only the shape file again";
  answers.boxes.clear();
  EXPECT_FALSE(drop({directory_.file("FIRST.TIF")}, Qt::NoModifier));
  EXPECT_TRUE(answers.boxes.isEmpty());

  // One earth file with Ctrl adds its layers to the map.
  osg::ref_ptr<osgEarth::MapNode> other = new osgEarth::MapNode;
  other->getMap()->addLayer(rasterLayer<osgEarth::GDALImageLayer>("appended", 0.0, 40.0).get());
  const std::string earth = directory_.file("other.earth");
  {
    // The block closes the stream, so that the whole file is on disk before the drop reads it.
    std::ofstream out(earth);
    ASSERT_EQ(0, kelQt::EarthFileText::write(other.get(), out, {}));
  }
  EXPECT_TRUE(drop({earth}, Qt::ControlModifier));
  // The new layer is at the end, so the layers already in the map were kept in front of it.
  EXPECT_EQ("appended", mapLayers().back());
}

// The question about a dropped raster waits for one of its three buttons: Escape answers nothing.
TEST_F(MapEditorWindowTest, EscapeDoesNotAnswerTheLayerTypeQuestion)
{
  auto window = open();
  Orvane::MapEditor::AddLayerManager manager(services_);
  window->setAddLayerManager(&manager);
  const std::string raster = directory_.file("first.tif");
  ASSERT_TRUE(osgEarthTest::TestRaster::wholeEarth().write(raster));

  // Escape first, then "Image Layer" on whatever box is still open.
  QStringList shown;
  // The drop below waits inside the message box, so the box has to be worked from a timer, which
  // goes on firing in the box's own event loop. The list is declared before the timer and so
  // outlives the slot that refers to it.
  QTimer answers;
  QObject::connect(&answers, &QTimer::timeout, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer also fires while no box is open, before the question and after the answer.
    if (!box)
      return;
    // The first tick that sees a box notes the text and sends Escape. It then returns, so that the
    // box has the chance to close before the next tick looks again.
    if (shown.isEmpty())
    {
      shown << box->text();
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    }
    // Reached only if the box survived Escape. Had it closed, nobody would press "Image Layer" and
    // the tree would stay empty, which the last check would report.
    for (QAbstractButton* button : box->buttons())
      if (button->text() == "Image Layer")
        button->click();
  });
  // An interval of 0 fires whenever the event loop is idle. It must be started before the drop,
  // which does not return until the box is answered.
  answers.start(0);
  EXPECT_TRUE(dropFiles(*window, {raster}, Qt::NoModifier));
  EXPECT_EQ(QStringList{"Is \"first.tif\" an Image Layer or an Elevation Layer?"}, shown);
  EXPECT_EQ(QStringList{"Image: first.tif"}, shownRows()) << "the box stayed open after Escape";
}

TEST_F(MapEditorWindowTest, TheImagePanelEditsTheSelectedLiveLayer)
{
  fillMap();
  auto window = open();
  osgEarth::LayerVector all;
  map().getLayers(all);
  // A plain pointer is enough, since the vector holds a reference for the whole test.
  auto* north = dynamic_cast<osgEarth::ImageLayer*>(all[0].get());
  ASSERT_TRUE(north);
  select({{0, 0}});
  auto* panel = window->findChild<QWidget*>("ImageLayerSettings");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel, window->findChild<QStackedWidget*>("stackedWidget")->currentWidget());
  EXPECT_EQ("GDALImage", panel->findChild<QLineEdit*>("driverEdit")->text().toStdString());

  // Each reader gives the layer's value in the unit of its control: opacity is kept from 0 to 1
  // and edited in percent, so 40 is stored as 0.4 and read back as 40.
  const struct
  {
    const char* control;
    double value;
    std::function<double()> read;
  } edits[] = {
    {"opacitySliderSpin", 40.0, [north] { return north->getOpacity() * 100.0; }},
    {"altitudeSpinBox", 2000.0, [north] { return north->getAltitude().as(osgEarth::Units::METERS); }},
    {"minRangeSpin", 1000.0, [north] { return double(north->getMinVisibleRange()); }},
    {"maxRangeSpin", 9000000.0, [north] { return double(north->getMaxVisibleRange()); }},
  };
  for (const auto& row : edits)
  {
    // The controls are of different classes and share a property named "value", so they are
    // handled as plain QObjects.
    QObject* control = panel->findChild<QObject*>(row.control);
    ASSERT_TRUE(control) << row.control;
    control->setProperty("value", row.value);
    // The layer keeps some of these in single precision, so the values are compared within a small
    // tolerance.
    EXPECT_NEAR(row.value, row.read(), 1e-3) << row.control;
  }
  panel->findChild<QCheckBox*>("visibleCheck")->click();
  EXPECT_FALSE(north->getVisible());

  // Changes made elsewhere show in the panel.
  north->setOpacity(0.75f);
  EXPECT_NEAR(75.0, panel->findChild<UTILS::SliderSpinBox*>("opacitySliderSpin")->value(), 1e-3);
  north->setVisible(true);
  EXPECT_TRUE(panel->findChild<QCheckBox*>("visibleCheck")->isChecked());

  // A new name shows in the tree and is announced.
  int renamed = 0;
  QObject::connect(window.get(), &MapEditorWindow::layerNameChanged, [&renamed] { ++renamed; });
  // The letters go to the end of "north" one key at a time. The layer is renamed at each key,
  // hence three announcements for three letters.
  QTest::keyClicks(panel->findChild<QLineEdit*>("nameEdit"), "ern");
  EXPECT_EQ("northern", north->getName());
  EXPECT_EQ(3, renamed);
  EXPECT_EQ("Image: northern, temporary, south", shownRows().front().toStdString());
}

TEST_F(MapEditorWindowTest, TheImagePanelPutsItsColourFiltersOnTheLiveLayer)
{
  fillMap();
  auto window = open();
  osgEarth::LayerVector all;
  map().getLayers(all);
  // A counted reference, as the panel takes the layer out of the map for a moment when it adds the
  // filter.
  osg::ref_ptr<osgEarth::ImageLayer> south = dynamic_cast<osgEarth::ImageLayer*>(all[2].get());
  ASSERT_TRUE(south);
  select({{0, 2}});
  auto* panel = window->findChild<QWidget*>("ImageLayerSettings");
  ASSERT_TRUE(panel);
  auto* opacity = panel->findChild<UTILS::SliderSpinBox*>("opacitySliderSpin");
  auto* clear = panel->findChild<UTILS::SliderSpinBox*>("alphaColorFilterClearSliderSpin");
  auto* opaque = panel->findChild<UTILS::SliderSpinBox*>("alphaColorFilterOpaqueSliderSpin");
  EXPECT_FALSE(clear->isEnabled());
  // 100 percent is what the panel shows for a layer without a brightness filter.
  EXPECT_EQ(100.0, panel->findChild<UTILS::SliderSpinBox*>("brightnessSliderSpin")->value());

  // The alpha colour filter is added with the layer out of the map and back at its place.
  std::vector<std::string> changes;
  // The tree's row signals tell that the layer left the map and came back, in this order. The
  // index alone would not show it, as it is 2 before and after.
  QObject::connect(tree_->model(), &QAbstractItemModel::rowsRemoved, [&changes] { changes.push_back("removed"); });
  QObject::connect(tree_->model(), &QAbstractItemModel::rowsInserted, [&changes] { changes.push_back("inserted"); });
  panel->findChild<QCheckBox*>("enableAlphaColorFilterCheck")->click();
  EXPECT_EQ((std::vector<std::string>{"removed", "inserted"}), changes);
  EXPECT_EQ(2u, map().getIndexOfLayer(south.get()));
  kelVis::AlphaColorFilter* alpha = Orvane::MapEditor::ImageLayerSettings::getAlphaColorFilter(south.get());
  ASSERT_TRUE(alpha);
  EXPECT_TRUE(alpha->getEnabled());
  // While the alpha filter is on, opacity cannot be edited; the two thresholds take its place.
  EXPECT_FALSE(opacity->isEnabled());
  EXPECT_TRUE(clear->isEnabled());
  EXPECT_EQ(0.0, clear->value());
  EXPECT_EQ(100.0, opaque->value());

  // The clear threshold stays below the opaque one; a refused value turns its box red.
  const struct
  {
    UTILS::SliderSpinBox* box;
    double percent;
    osg::Vec2f thresholds;
    bool refused;
  } thresholds[] = {
    {opaque, 90.0, {0.0f, 0.9f}, false},
    {clear, 10.0, {0.1f, 0.9f}, false},
    {opaque, 10.0, {0.1f, 0.9f}, true},
    {clear, 89.9, {0.899f, 0.9f}, false},
    {clear, 95.0, {0.899f, 0.9f}, true},
    {opaque, 95.0, {0.899f, 0.95f}, false},
    // Thresholds that the filter's single precision would make equal are refused too.
    {clear, 70.0, {0.7f, 0.95f}, false},
    {opaque, 70.0, {0.7f, 0.95f}, true},
    {clear, 5.0, {0.05f, 0.95f}, false},
    {opaque, 10.0, {0.05f, 0.1f}, false},
    {clear, 10.0, {0.05f, 0.1f}, true},
  };
  for (const auto& row : thresholds)
  {
    // A refused value leaves the filter alone and stays in its box, marked red; the next accepted
    // value in that box clears the mark.
    row.box->setValue(row.percent);
    EXPECT_NEAR(row.thresholds.x(), alpha->getAlphaOffset().x(), 1e-4) << row.percent;
    EXPECT_NEAR(row.thresholds.y(), alpha->getAlphaOffset().y(), 1e-4) << row.percent;
    EXPECT_EQ(row.refused, row.box->styleSheet().contains("red")) << row.percent;
  }
  panel->findChild<QCheckBox*>("enableAlphaColorFilterCheck")->click();
  EXPECT_FALSE(alpha->getEnabled()) << "turned off, not taken away";
  EXPECT_EQ(alpha, Orvane::MapEditor::ImageLayerSettings::getAlphaColorFilter(south.get()));
  EXPECT_TRUE(opacity->isEnabled());

  // Brightness and contrast: one filter, each value kept when the other changes.
  panel->findChild<UTILS::SliderSpinBox*>("brightnessSliderSpin")->setValue(50.0);
  panel->findChild<UTILS::SliderSpinBox*>("contrastSliderSpin")->setValue(70.0);
  int brightnessFilters = 0;
  for (const auto& filter : south->getColorFilters())
    if (auto* values = dynamic_cast<kelVis::BrightnessContrastColorFilter*>(filter.get()))
    {
      ++brightnessFilters;
      EXPECT_NEAR(0.5f, values->getBrightnessContrast().x(), 1e-6);
      EXPECT_NEAR(0.7f, values->getBrightnessContrast().y(), 1e-6);
    }
  EXPECT_EQ(1, brightnessFilters);

  // The chroma key exists while "Active" is checked, with what the controls show.
  auto chromaOf = [&south]() -> kelVis::ChromaKeyColorFilter* {
    for (const auto& filter : south->getColorFilters())
      if (auto* chroma = dynamic_cast<kelVis::ChromaKeyColorFilter*>(filter.get()))
        return chroma;
    return nullptr;
  };
  auto* color = panel->findChild<kelQt::ColorWidget*>("chromaFilterColorWidget");
  // The signal is sent by hand, which tells the panel of a colour but does not change the colour
  // button itself. That is why the filter made below starts with the button's red and not with
  // this green.
  emit color->colorChanged(QColor(0, 255, 0));
  EXPECT_FALSE(chromaOf()) << "a colour while inactive adds nothing";
  // Set while the key is inactive, so the value waits in the control until the box is checked; 25
  // percent becomes a distance of 0.25.
  panel->findChild<UTILS::SliderSpinBox*>("chromaDistanceSliderSpin")->setValue(25.0);
  panel->findChild<QCheckBox*>("chromaFilterCheckBox")->click();
  ASSERT_TRUE(chromaOf());
  EXPECT_EQ(osg::Vec3f(1.0f, 0.0f, 0.0f), chromaOf()->getColor()) << "the button's colour";
  EXPECT_NEAR(0.25f, chromaOf()->getDistance(), 1e-6);
  // With the key active, a colour goes straight to the filter.
  emit color->colorChanged(QColor(0, 0, 255));
  EXPECT_EQ(osg::Vec3f(0.0f, 0.0f, 1.0f), chromaOf()->getColor());
  panel->findChild<QCheckBox*>("chromaFilterCheckBox")->click();
  EXPECT_FALSE(chromaOf());

  // Showing a layer with filters reads them back, cut to whole percent.
  alpha->setEnabled(true);
  // Set on the filter behind the panel's back. 0.105 is 10.5 percent and shows as 10; the distance
  // 0.254 shows as 25.
  alpha->setAlphaOffset(osg::Vec2f(0.105f, 0.9f));
  osg::ref_ptr<kelVis::ChromaKeyColorFilter> chroma = new kelVis::ChromaKeyColorFilter;
  chroma->setDistance(0.254f);
  south->addColorFilter(chroma.get());
  // The panel reads the filters when a layer is shown, so another layer is selected first and this
  // one again.
  select({{0, 0}});
  select({{0, 2}});
  EXPECT_EQ(10.0, clear->value());
  EXPECT_EQ(90.0, opaque->value());
  EXPECT_FALSE(opacity->isEnabled());
  EXPECT_EQ(25.0, panel->findChild<UTILS::SliderSpinBox*>("chromaDistanceSliderSpin")->value());
  EXPECT_TRUE(panel->findChild<QCheckBox*>("chromaFilterCheckBox")->isChecked());
  EXPECT_EQ(50.0, panel->findChild<UTILS::SliderSpinBox*>("brightnessSliderSpin")->value());
}

TEST_F(MapEditorWindowTest, TheTilePanelsKeepThePeriodicRefreshInTheLayer)
{
  fillMap();
  auto window = open();
  osgEarth::LayerVector all;
  map().getLayers(all);
  // The same controls exist in both panels. Index 3 in the map is "heights", the first row of the
  // second group.
  const struct
  {
    const char* panel;
    std::pair<int, int> row;
    osgEarth::Layer* layer;
  } panels[] = {{"ImageLayerSettings", {0, 0}, all[0].get()}, {"ElevationLayerSettings", {1, 0}, all[3].get()}};
  for (const auto& row : panels)
  {
    select({row.row});
    auto* panel = window->findChild<QWidget*>(row.panel);
    auto* check = panel->findChild<QCheckBox*>("refreshCheck");
    auto* interval = panel->findChild<QSpinBox*>("refreshIntervalSpin");
    EXPECT_FALSE(check->isChecked()) << row.panel;
    EXPECT_FALSE(interval->isEnabled()) << row.panel;
    // The value is read from the layer's configuration, where an option that was not set gives an
    // empty text.
    EXPECT_EQ("", row.layer->getConfig().value("refresh")) << "showing writes nothing";
    // 15 is the interval the panel starts with; checking the box writes it to the layer at once.
    check->click();
    EXPECT_EQ("15", row.layer->getConfig().value("refresh")) << row.panel;
    interval->setValue(30);
    EXPECT_EQ("30", row.layer->getConfig().value("refresh")) << row.panel;
    // Unchecking stores "0" and does not take the option away, so a refresh that is off differs
    // from one that was not set.
    check->click();
    EXPECT_EQ("0", row.layer->getConfig().value("refresh")) << row.panel;
    EXPECT_FALSE(interval->isEnabled()) << row.panel;

    // A layer's own value shows; one that is no number shows unchecked.
    for (const auto& [stored, checked] : {std::pair{"45", true}, {"soon", false}, {"0", false}})
    {
      // Merged straight into the layer's options, which the open panel does not see. Hence the
      // empty selection and the fresh one below.
      osgEarth::Config refresh;
      refresh.add("refresh", stored);
      row.layer->options().merge(osgEarth::ConfigOptions(refresh));
      select({});
      select({row.row});
      EXPECT_EQ(checked, check->isChecked()) << row.panel << " " << stored;
      EXPECT_EQ(stored, row.layer->getConfig().value("refresh")) << "showing writes nothing";
    }
    // 45 was the first of the three stored values; "soon" and "0" unchecked the box and left the
    // number alone.
    EXPECT_EQ(45, interval->value()) << "an unchecked box keeps the last interval";
  }
}

TEST_F(MapEditorWindowTest, TheTilePanelsShowTheLocationAndDriverSettingsAndHidingAnImageClosesIt)
{
  fillMap();
  auto window = open();
  osgEarth::LayerVector all;
  map().getLayers(all);
  select({{0, 0}});
  auto* panel = window->findChild<QWidget*>("ImageLayerSettings");
  EXPECT_EQ(directory_.file("north.tif"), panel->findChild<QLineEdit*>("locationEdit")->text().toStdString());
  const QString settings = panel->findChild<QTextEdit*>("imageProfileEdit")->toPlainText();
  EXPECT_TRUE(settings.contains("Cache Settings:")) << settings.toStdString();
  EXPECT_TRUE(settings.contains("GDALImage")) << settings.toStdString();
  // Hiding an image also closes the layer, and showing it opens it again, so both states are
  // checked each time.
  panel->findChild<QCheckBox*>("visibleCheck")->click();
  EXPECT_FALSE(all[0]->isOpen());
  EXPECT_FALSE(static_cast<osgEarth::VisibleLayer*>(all[0].get())->getVisible());
  panel->findChild<QCheckBox*>("visibleCheck")->click();
  EXPECT_TRUE(all[0]->isOpen());
  EXPECT_TRUE(static_cast<osgEarth::VisibleLayer*>(all[0].get())->getVisible());

  select({{1, 0}});
  auto* elevation = window->findChild<QWidget*>("ElevationLayerSettings");
  EXPECT_EQ(directory_.file("heights.tif"), elevation->findChild<QLineEdit*>("locationEdit")->text().toStdString());
  EXPECT_TRUE(elevation->findChild<QTextEdit*>("elevProfileEdit")->toPlainText().contains("Vertical Datum"));

  // A layer whose status is an error shows no location, driver or settings.
  osg::ref_ptr<osgEarth::GDALImageLayer> missing = new osgEarth::GDALImageLayer;
  missing->setURL(osgEarth::URI(directory_.file("missing.tif")));
  missing->setName("missing");
  // The file does not exist, so this leaves the layer with an error status. It is added to the map
  // all the same, as the panel has to cope with such a layer.
  missing->open();
  map().addLayer(missing.get());
  // Row 3 of the images although the layer has index 4 in the map: "heights" lies between them and
  // counts in its own group.
  select({{0, 3}});
  EXPECT_EQ("missing", panel->findChild<QLineEdit*>("nameEdit")->text().toStdString());
  EXPECT_EQ("", panel->findChild<QLineEdit*>("locationEdit")->text().toStdString());
  EXPECT_EQ("", panel->findChild<QLineEdit*>("driverEdit")->text().toStdString());
  EXPECT_EQ("", panel->findChild<QTextEdit*>("imageProfileEdit")->toPlainText().toStdString());
}

TEST_F(MapEditorWindowTest, TheOtherLayerPanelEditsAnOceanLayer)
{
  osg::ref_ptr<osgEarth::SimpleOceanLayer> sea = new osgEarth::SimpleOceanLayer;
  sea->setName("sea");
  // Set before the window opens, so the 50 expected below is read from the layer and is not a
  // default of the panel.
  sea->setOpacity(0.5f);
  map().addLayer(sea.get());
  auto window = open();
  EXPECT_EQ("Other: sea", shownRows().back().toStdString());
  select({{0, 0}});
  auto* panel = window->findChild<QWidget*>("OtherLayerSettings");
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel, window->findChild<QStackedWidget*>("stackedWidget")->currentWidget());
  EXPECT_FALSE(panel->findChild<QLineEdit*>("locationEdit")) << "an ocean has no location";
  auto* opacity = panel->findChild<UTILS::SliderSpinBox*>("opacitySliderSpin");
  EXPECT_EQ(50.0, opacity->value());
  opacity->setValue(75.0);
  EXPECT_FLOAT_EQ(0.75f, sea->getOpacity());
  // A change made on the layer itself has to reach the open panel without a new selection.
  sea->setOpacity(0.3f);
  EXPECT_EQ(30.0, opacity->value());
  panel->findChild<QCheckBox*>("visibleCheck")->click();
  EXPECT_FALSE(sea->getVisible());
  sea->setVisible(true);
  EXPECT_TRUE(panel->findChild<QCheckBox*>("visibleCheck")->isChecked());
  int renamed = 0;
  QObject::connect(window.get(), &MapEditorWindow::layerNameChanged, [&renamed] { ++renamed; });
  QTest::keyClicks(panel->findChild<QLineEdit*>("nameEdit"), "s");
  EXPECT_EQ("seas", sea->getName());
  EXPECT_EQ(1, renamed);
}

TEST_F(MapEditorWindowTest, TheSeveralLayerPanelSumsUpAndSetsTheirVisibility)
{
  // The manager needs the map before the timed layers are added below, as it decides which of them
  // is visible.
  timed_->setMapNode(mapNode_.get());
  // Half past eleven on the first day of 2020: 11.5 times 3600 seconds into the year. Of the
  // layers for 10:00 and 11:00 the later one is then shown and the earlier one hidden.
  window_.clock_.setTime(kelCore::TimeStamp(2020, kelCore::Seconds(11.5 * 3600.0)));
  // Image rows: the two timed layers, then "plain"; models "a" and "b"; other: the oceans, "unknown".
  for (const char* time : {"2020-01-01T10:00:00Z", "2020-01-01T11:00:00Z"})
  {
    osgEarth::Config config("image");
    // The date and the "T" are 11 characters, so time + 11 starts at the hour and the name becomes
    // "at 10:00:00Z".
    config.add("name", std::string("at ") + (time + 11));
    config.add("time", time);
    map().addLayer(new osgEarth::ImageLayer(osgEarth::ImageLayer::Options(config)));
  }
  osg::ref_ptr<osgEarth::ImageLayer> plain = rasterLayer<osgEarth::GDALImageLayer>("plain", 0.0, 40.0);
  map().addLayer(plain.get());
  std::vector<osg::ref_ptr<osgEarth::FeatureModelLayer>> models;
  for (const char* name : {"a", "b"})
  {
    models.push_back(new osgEarth::FeatureModelLayer);
    models.back()->setName(name);
    map().addLayer(models.back().get());
  }
  osg::ref_ptr<osgEarth::SimpleOceanLayer> sea = new osgEarth::SimpleOceanLayer;
  osg::ref_ptr<osgEarth::Triton::TritonLayer> triton = new osgEarth::Triton::TritonLayer;
  // A bare VisibleLayer is of no kind the panel knows how to show or hide.
  osg::ref_ptr<osgEarth::VisibleLayer> unknown = new osgEarth::VisibleLayer;
  // The casts give the list one element type, since the two ocean classes differ.
  for (osgEarth::VisibleLayer* layer : {static_cast<osgEarth::VisibleLayer*>(sea.get()),
         static_cast<osgEarth::VisibleLayer*>(triton.get()), unknown.get()})
    map().addLayer(layer);
  auto window = open();
  auto* panel = window->findChild<QWidget*>("MultiLayerSettings");
  ASSERT_TRUE(panel);
  auto* visible = panel->findChild<QCheckBox*>("visibleCheck");
  // Rows of the groups in the tree. There is no elevation layer here, so that group is missing and
  // the models move up to row 1.
  const int image = 0, model = 1, other = 2;
  ASSERT_EQ("Image: at 10:00:00Z, at 11:00:00Z, plain", shownRows().front().toStdString());

  select({{model, 0}, {model, 1}});
  EXPECT_EQ(panel, window->findChild<QStackedWidget*>("stackedWidget")->currentWidget());
  EXPECT_EQ(Qt::Checked, visible->checkState());
  models[1]->setVisible(false);
  // Selected again so that the box sums the layers up afresh: one shown and one hidden give the
  // partial state.
  select({{model, 0}, {model, 1}});
  EXPECT_EQ(Qt::PartiallyChecked, visible->checkState());
  // A click on the partial state shows every layer it can change and ends checked; it does not
  // turn the layers off.
  visible->click();
  EXPECT_EQ(Qt::Checked, visible->checkState());
  EXPECT_TRUE(models[1]->getVisible());
  visible->click();
  EXPECT_EQ(Qt::Unchecked, visible->checkState());
  EXPECT_FALSE(models[0]->getVisible());
  EXPECT_FALSE(models[1]->getVisible());

  // A layer of an unknown kind counts as hidden and is left alone; oceans are shown and hidden.
  unknown->setVisible(false);
  select({{other, 0}, {other, 1}, {other, 2}});
  EXPECT_EQ(Qt::PartiallyChecked, visible->checkState());
  // Shows the two oceans. The unknown layer stays hidden although the click asked for all to be
  // shown.
  visible->click();
  EXPECT_TRUE(sea->getVisible());
  EXPECT_FALSE(unknown->getVisible());
  visible->click();
  EXPECT_FALSE(sea->getVisible());
  EXPECT_FALSE(triton->getVisible());

  // Hiding an image closes it; showing it opens it again.
  select({{image, 2}, {model, 0}});
  visible->click();
  EXPECT_TRUE(plain->isOpen());
  visible->click();
  EXPECT_FALSE(plain->isOpen());
  EXPECT_FALSE(plain->getVisible());
  visible->click();
  EXPECT_TRUE(plain->isOpen());
  EXPECT_TRUE(plain->getVisible());

  // The timed layer its group does not show neither counts nor changes.
  osgEarth::LayerVector all;
  map().getLayers(all);
  auto* earlier = static_cast<osgEarth::ImageLayer*>(all[0].get());
  ASSERT_FALSE(earlier->getVisible());
  // The single-layer panel cannot change this layer, because the time control decides; the tool
  // tip says so.
  select({{image, 0}});
  EXPECT_FALSE(window->findChild<QWidget*>("ImageLayerSettings")->findChild<QCheckBox*>("visibleCheck")->isEnabled());
  EXPECT_TRUE(window->findChild<QWidget*>("ImageLayerSettings")->findChild<QCheckBox*>("visibleCheck")->toolTip().contains("timed"));
  select({{image, 1}});
  EXPECT_TRUE(window->findChild<QWidget*>("ImageLayerSettings")->findChild<QCheckBox*>("visibleCheck")->isEnabled());
  select({{image, 0}, {image, 2}});
  // Checked and not partial: the hidden timed layer is left out of the sum, and "plain" is the
  // only one that counts.
  EXPECT_EQ(Qt::Checked, visible->checkState());
  visible->click();
  EXPECT_FALSE(plain->getVisible());
  EXPECT_FALSE(earlier->getVisible());
  visible->click();
  EXPECT_FALSE(earlier->getVisible()) << "the time control shows it";

  // No selection of several layers disables the box until the next one.
  window->setMap(&map());
  EXPECT_FALSE(visible->isEnabled());
  select({{model, 0}, {model, 1}});
  EXPECT_TRUE(visible->isEnabled());
}

TEST_F(MapEditorWindowTest, AnotherTimeGroupChangingItsLayerLeavesTheShownLayersVisibilityUsable)
{
  timed_->setMapNode(mapNode_.get());
  // Eleven o'clock: both groups show their 10 o'clock layer, as the 12 o'clock one is still to
  // come.
  window_.clock_.setTime(kelCore::TimeStamp(2020, kelCore::Seconds(11.0 * 3600.0)));
  // Image rows in map order: "a at 10", the only layer of group a, then "b at 10" and "b at 12" of group b.
  for (const auto& [group, hour] : {std::pair{"a", "10"}, {"b", "10"}, {"b", "12"}})
  {
    osgEarth::Config config("image");
    config.add("name", std::string(group) + " at " + hour);
    config.add("time", std::string("2020-01-01T") + hour + ":00:00Z");
    config.add("time_group", std::string(group));
    map().addLayer(new osgEarth::ImageLayer(osgEarth::ImageLayer::Options(config)));
  }
  auto window = open();
  ASSERT_EQ("Image: a at 10, b at 10, b at 12", shownRows().front().toStdString());
  auto* visible = window->findChild<QWidget*>("ImageLayerSettings")->findChild<QCheckBox*>("visibleCheck");
  select({{0, 0}});
  ASSERT_TRUE(visible->isEnabled());
  // Group b now shows its later layer; group a still shows its only one.
  window_.clock_.setTime(kelCore::TimeStamp(2020, kelCore::Seconds(12.5 * 3600.0)));
  EXPECT_TRUE(visible->isEnabled());
  EXPECT_TRUE(visible->toolTip().contains("timed"));
  // This layer has now been replaced by the one for 12 o'clock, so its box is locked.
  select({{0, 1}});
  EXPECT_FALSE(visible->isEnabled()) << "group b shows its later layer";
}

TEST_F(MapEditorWindowTest, TheDebugLayerComesAndGoesWithItsMenuEntryAndAConfigurationLoad)
{
  auto window = open();
  // Found by its text, as the menu's actions are reached through the button.
  QAction* debug = nullptr;
  for (QAction* action : window->findChild<QToolButton*>("addLayerButton")->menu()->actions())
    if (action->text() == "Toggle Debug Layer")
      debug = action;
  ASSERT_TRUE(debug);
  ASSERT_TRUE(debug->isCheckable());
  // The second round shows that switching off leaves nothing behind that would keep the layer from
  // coming back or add it twice.
  for (int round = 0; round < 2; ++round)
  {
    debug->trigger();
    EXPECT_EQ(std::vector<std::string>{"Debug Layer"}, mapLayers());
    osgEarth::LayerVector all;
    map().getLayers(all);
    EXPECT_TRUE(dynamic_cast<osgEarth::Util::DebugImageLayer*>(all.front().get()));
    debug->trigger();
    EXPECT_TRUE(mapLayers().empty());
  }
  // Loading a configuration unchecks the entry and takes the layer away.
  debug->trigger();
  mapEditorTest::ScopedPickedFiles picked;
  // The test writes no such file. The entry is unchecked and the layer taken away even so.
  picked->files = QStringList{QString::fromStdString(directory_.file("none.earth"))};
  mapEditorTest::MessageBoxAnswers answers;
  window->findChild<QToolButton*>("loadConfigButton")->click();
  EXPECT_FALSE(debug->isChecked());
  EXPECT_TRUE(mapLayers().empty());
  // After the load the entry and the map must agree again: one more trigger adds the layer and
  // does not remove it.
  debug->trigger();
  EXPECT_EQ(std::vector<std::string>{"Debug Layer"}, mapLayers());
}

TEST_F(MapEditorWindowTest, AConfigurationThatLoadsInPartsIsReportedOnce)
{
  // Records the calls that reach the plugin interface and returns the answers set below, so no
  // configuration is really loaded.
  auto api = std::make_shared<PIServerTest::RecordingApiContext>();
  services_.setPluginApi(api);
  auto window = open();
  mapEditorTest::ScopedPickedFiles picked;
  const std::string earth = directory_.file("parts.earth");
  picked->files = QStringList{QString::fromStdString(earth)};
  const QString problem = "Problem Loading Configuration: There was a problem loading parts of the configuration file."
                          "  Please check the console for more details.\n\n";
  const std::string defaultFile = "$(ORVANE_TERRAIN)/orvaneDefault.earth";
  // 0 stands for a full success and must bring no box; 1 stands for a load that had problems.
  for (const int result : {0, 1})
  {
    api->log.answer<int>("loadTerrainConfiguration", result);
    for (const char* slot : {"loadConfiguration_", "reloadDefaultConfiguration_"})
    {
      // The log and the boxes start empty for each slot, so that "once" can be counted per load.
      api->log.clear();
      mapEditorTest::MessageBoxAnswers answers;
      // Called by name, which returns false for a slot that does not exist; the assertion then
      // stops the test instead of letting it pass without a load.
      ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), slot));
      // The box names the file.
      const std::string file = std::string(slot) == "loadConfiguration_" ? earth : defaultFile;
      EXPECT_EQ(result == 0 ? QStringList() : QStringList{problem + QString::fromStdString(file)}, answers.boxes)
        << slot << " " << result;
      ASSERT_EQ(1u, api->log.operations().size()) << slot;
      // The recorded argument is in quotes. The default file is handed on with its variable
      // unexpanded, so expanding it is left to the receiver.
      EXPECT_EQ("\"" + (std::string(slot) == "loadConfiguration_" ? earth : "$(ORVANE_TERRAIN)/orvaneDefault.earth") + "\"",
        api->log.operations().front().arguments.front()) << slot;
    }
  }
  services_.setPluginApi(nullptr);
}

TEST_F(MapEditorWindowTest, AConfigurationWhoseReasonNamesItIsNamedOnceInTheBox)
{
  // The host's map loading refuses a damaged earth file with a reason that names it.
  struct DamagedEarthFile : PIServerTest::RecordingPiOrvane
  {
    using RecordingPiOrvane::RecordingPiOrvane;
    int loadTerrainConfiguration(const std::string& path, bool) override
    {
      // The text ends with a line break, which the expected box text does not have, so the window
      // has to trim it.
      kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to read earth file: " << path
                                                 << ": line 1, column 1: not well-formed (invalid token)\n";
      return 1;
    }
  };
  auto api = std::make_shared<PIServerTest::RecordingApiContext>();
  api->setPiOrvane(std::make_shared<DamagedEarthFile>(api->log));
  services_.setPluginApi(api);
  auto window = open();
  mapEditorTest::ScopedPickedFiles picked;
  const std::string earth = directory_.file("damaged.earth");
  picked->files = QStringList{QString::fromStdString(earth)};
  mapEditorTest::MessageBoxAnswers answers;
  ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "loadConfiguration_"));
  // The reason takes the place of the bare file name that a silent failure would get at this
  // point; with both, the file would be named twice.
  EXPECT_EQ(QStringList{"Problem Loading Configuration: There was a problem loading parts of the configuration file."
                        "  Please check the console for more details.\n\nUnable to read earth file: " +
                        QString::fromStdString(earth) + ": line 1, column 1: not well-formed (invalid token)"},
    answers.boxes);
  services_.setPluginApi(nullptr);
}

TEST_F(MapEditorWindowTest, TheElevationPanelAppliesTheMinimumValidValueAndTheVerticalDatum)
{
  fillMap();
  auto window = open();
  osgEarth::LayerVector all;
  map().getLayers(all);
  auto* heights = dynamic_cast<osgEarth::ElevationLayer*>(all.back().get());
  ASSERT_TRUE(heights);
  // Set before the layer is selected, as the panel picks the matching entry when it shows the
  // layer.
  heights->setVerticalDatum("egm96");
  select({{1, 0}});
  auto* panel = window->findChild<QWidget*>("ElevationLayerSettings");
  ASSERT_TRUE(panel);
  auto* datum = panel->findChild<QComboBox*>("verticalDatumComboBox");
  EXPECT_EQ("EGM96 (MSL)", datum->currentText().toStdString());
  auto* minimum = panel->findChild<QLineEdit*>("minValidValue");
  auto* apply = panel->findChild<QToolButton*>("applyMinValidValue");
  // An empty text and one that is no number both fall back to -32000 instead of keeping the value
  // applied before.
  const struct
  {
    const char* text;
    float applied;
  } values[] = {{"-10.5", -10.5f}, {"", -32000.0f}, {"deep", -32000.0f}};
  for (const auto& row : values)
  {
    // setText() does not ask the field's validator, so "deep" gets into the field and the apply
    // button has to deal with it.
    minimum->setText(row.text);
    apply->click();
    EXPECT_FLOAT_EQ(row.applied, heights->getMinValidValue()) << row.text;
  }
  // The second entry is the geodetic datum. The layer keeps "egm96" until the apply button is
  // clicked, as the next check shows.
  datum->setCurrentIndex(1);
  EXPECT_EQ("egm96", heights->getVerticalDatum()) << "choosing alone applies nothing";
  panel->findChild<QToolButton*>("applyVerticalDatum")->click();
  EXPECT_EQ("Geodetic", heights->getVerticalDatum());
  datum->setCurrentIndex(0);
  panel->findChild<QToolButton*>("applyVerticalDatum")->click();
  EXPECT_EQ("", heights->getVerticalDatum());
  panel->findChild<QCheckBox*>("visibleCheck")->click();
  EXPECT_FALSE(heights->getVisible());
}

/// Makes `locale` the program's default for its lifetime.
class DefaultLocaleForMinValidTest
{
public:
  // before_ is initialised ahead of this body, so it already holds the earlier default when the
  // new one is set.
  explicit DefaultLocaleForMinValidTest(const QLocale& locale) { QLocale::setDefault(locale); }
  ~DefaultLocaleForMinValidTest() { QLocale::setDefault(before_); }

private:
  // A default-constructed QLocale is a copy of the program's current default, which is what the
  // destructor puts back.
  QLocale before_;
};

TEST_F(MapEditorWindowTest, TheElevationPanelShowsAndReadsTheMinimumValidValueInTheUsersLocale)
{
  fillMap();
  osgEarth::LayerVector all;
  map().getLayers(all);
  auto* heights = dynamic_cast<osgEarth::ElevationLayer*>(all.back().get());
  ASSERT_TRUE(heights);
  // The stored -12345.75 shows rounded to one decimal, with the locale's decimal sign and no
  // thousands separator. A typed "-10,5" must be read as -10.5 in German and not be refused or cut
  // off at the comma.
  const struct
  {
    QLocale locale;
    const char* shown;  ///< the field's text for -12345.75
    const char* typed;  ///< -10.5 as the user types it
  } locales[] = {
    {QLocale(QLocale::English, QLocale::UnitedStates), "-12345.8", "-10.5"},
    {QLocale(QLocale::German, QLocale::Germany), "-12345,8", "-10,5"},
  };
  for (const auto& row : locales)
  {
    SCOPED_TRACE(row.locale.name().toStdString());
    // Set before the window is built, so its fields are made under this locale; declared first, it
    // also outlives the window of this round.
    const DefaultLocaleForMinValidTest locale(row.locale);
    // Set anew each round, as the round before left -10.5 in the layer.
    heights->setMinValidValue(-12345.75f);
    auto window = open();
    select({{1, 0}});
    auto* minimum = window->findChild<QLineEdit*>("minValidValue");
    ASSERT_TRUE(minimum);
    EXPECT_EQ(row.shown, minimum->text().toStdString());
    EXPECT_NE(std::string::npos, minimum->toolTip().toStdString().find("-32000"));
    minimum->setText(row.typed);
    // validate() takes its arguments by reference and may change them, so it works on copies
    // inside a lambda. It is asked directly because setText() skips it.
    EXPECT_EQ(QValidator::Acceptable, [&] {
      QString text = minimum->text();
      int position = 0;
      return minimum->validator()->validate(text, position);
    }());
    // Return in the field applies the value, just as the apply button does.
    QTest::keyClick(minimum, Qt::Key_Return);
    EXPECT_FLOAT_EQ(-10.5f, heights->getMinValidValue());
  }
}

TEST_F(MapEditorWindowTest, TheModelPanelRestylesTheLinesOfTheSelectedShapeLayer)
{
  const std::string shapes = directory_.file("coast.shp");
  ASSERT_TRUE(kelTest::writeShapeFile(shapes, 4326, {{{0, 0, 0}, {10, 10, 0}}}));
  osg::ref_ptr<osgEarth::FeatureModelLayer> coast = kelUtil::ShapeFileLayerFactory().load(shapes);
  // Opened before it is added, and required to succeed, as the panel leaves the location and
  // driver empty for a layer in error.
  ASSERT_FALSE(coast->open().isError());
  coast->setName("coast");
  osgEarth::CachePolicy hour;
  // Counted in seconds, so the panel is expected to show "3600 s".
  hour.setMaxAge(3600.0);
  coast->setCachePolicy(hour);
  map().addLayer(coast.get());
  auto window = open();
  select({{0, 0}});
  auto* panel = window->findChild<QWidget*>("FeatureModelLayerSettings");
  ASSERT_TRUE(panel);
  ASSERT_EQ(panel, window->findChild<QStackedWidget*>("stackedWidget")->currentWidget());
  EXPECT_EQ("coast", panel->findChild<QLineEdit*>("nameEdit")->text().toStdString());
  EXPECT_EQ(shapes, panel->findChild<QLineEdit*>("locationEdit")->text().toStdString());
  EXPECT_EQ("FeatureModel", panel->findChild<QLineEdit*>("driverEdit")->text().toStdString());
  EXPECT_EQ(hour.usageString(), panel->findChild<QLineEdit*>("cachePolicy")->text().toStdString());
  EXPECT_EQ("3600 s", panel->findChild<QLineEdit*>("cacheMaxAge")->text().toStdString());
  // Points into the layer's own style sheet, so the checks below see whether the panel edits the
  // live style and not a copy.
  const osgEarth::LineSymbol* line = coast->getStyleSheet()->getStyle(std::string(), true)->lineSymbol();
  ASSERT_TRUE(line);

  // Unset rendering options show checked and stay unset; a click stores the option.
  auto* alpha = panel->findChild<QCheckBox*>("alphaCheck");
  // A checked box here means the default, not a stored choice; showing the layer must not write
  // the options.
  for (const char* name : {"lightingCheck", "backfaceCheck", "alphaCheck"})
    EXPECT_TRUE(panel->findChild<QCheckBox*>(name)->isChecked()) << name;
  EXPECT_FALSE(coast->options().alphaBlending.isSet());
  alpha->click();
  EXPECT_TRUE(coast->options().alphaBlending.isSetTo(false));
  panel->findChild<QCheckBox*>("lightingCheck")->click();
  EXPECT_TRUE(coast->options().lighting.isSetTo(false));

  // Sent by hand in place of a choice in the colour dialog.
  emit panel->findChild<kelQt::ColorWidget*>("lineColorWidget")->colorChanged(QColor(255, 0, 0));
  EXPECT_EQ(osg::Vec4f(1.f, 0.f, 0.f, 1.f), line->strokeColor());
  // The width waits until it has rested: five quick changes give one change, the last.
  auto* width = panel->findChild<QDoubleSpinBox*>("lineWidthSpinBox");
  // Found without a name, so this takes the first timer under the panel. Another timer added there
  // could be picked up instead.
  auto* rest = panel->findChild<QTimer*>();
  ASSERT_TRUE(rest);
  for (const double step : {2.0, 2.5, 3.0, 3.25, 3.5})
    width->setValue(step);
  // Still the width from before the five changes: nothing reaches the layer while the timer runs.
  EXPECT_FLOAT_EQ(1.0f, line->strokeWidth());
  EXPECT_TRUE(rest->isActive());
  EXPECT_EQ(1000, rest->interval());
  // Fires the timer's signal at once, so the test need not wait a second. It is called by name
  // because QTimer keeps the signal from being emitted from outside.
  QMetaObject::invokeMethod(rest, "timeout");
  EXPECT_FLOAT_EQ(3.5f, line->strokeWidth());
  panel->findChild<QComboBox*>("lineStyleComboBox")->setCurrentIndex(2);
  // The index in the list is the line style number, and the shared GOG helper gives the dash
  // pattern for it.
  EXPECT_EQ(kelVis::GOG::Utils::getStippleFromLineStyle(2), line->strokeStipplePattern());
  panel->findChild<UTILS::SliderSpinBox*>("opacitySliderSpin")->setValue(25.0);
  EXPECT_FLOAT_EQ(0.25f, coast->getOpacity());
  // 28.99 percent shows as 28: the panel cuts to whole percent and does not round.
  coast->setOpacity(0.2899f);
  EXPECT_EQ(28.0, panel->findChild<UTILS::SliderSpinBox*>("opacitySliderSpin")->value());
}

TEST_F(MapEditorWindowTest, TheMapPanelRenamesTheMapAndSetsTheNetworkTimeOuts)
{
  auto window = open();
  select({{-1, -1}});
  auto* panel = window->findChild<QWidget*>("MapSettings");
  ASSERT_TRUE(panel);
  // The typed text alone becomes the name, as the fixture's map starts without one.
  QTest::keyClicks(panel->findChild<QLineEdit*>("nameEdit"), "Atlas");
  EXPECT_EQ("Atlas", map().getMapName());
  auto* connect = panel->findChild<QSpinBox*>("connectTimeoutSpin");
  auto* data = panel->findChild<QSpinBox*>("dataTimeoutSpin");
  // A connection needs at least one second, while the data time-out may be 0; both end at 600.
  EXPECT_EQ((std::pair{1, 600}), (std::pair{connect->minimum(), connect->maximum()}));
  EXPECT_EQ((std::pair{0, 600}), (std::pair{data->minimum(), data->maximum()}));
  connect->setValue(33);
  data->setValue(0);
  // HTTPClient keeps the time-outs for the whole program and not per map, so they are read from
  // the class.
  EXPECT_EQ(33, osgEarth::Util::HTTPClient::getConnectTimeout());
  EXPECT_EQ(0, osgEarth::Util::HTTPClient::getTimeout());
  EXPECT_EQ(33, window_.settings_.value("Imagery/Network Connect Timeout").toInt());
}

TEST_F(MapEditorWindowTest, TheMapPanelShowsTheMapsReferenceSystemsProfileAndInterpolation)
{
  auto window = open();
  auto* panel = window->findChild<QWidget*>("MapSettings");
  ASSERT_TRUE(panel);
  // A missing field gives a text that matches no expected value, so the failure names the field
  // and nothing is read through a null pointer.
  const auto field = [panel](const char* name) {
    const auto* edit = panel->findChild<QLineEdit*>(name);
    return edit ? edit->text().toStdString() : std::string("no field ") + name;
  };
  // "cubic" is a value the panel has no name for and shows as unknown. The null entry leaves the
  // option out altogether, and the field then stays empty.
  const struct
  {
    const char* interpolation;
    std::string shown;
  } cases[] = {
    {"average", "Average"},
    {"nearest", "Nearest Neighbor"},
    {"bilinear", "Bilinear Interpolation"},
    {"triangulate", "Triangle Slope"},
    {"cubic", "[Unknown]"},
    {nullptr, ""},
  };
  for (const auto& row : cases)
  {
    osgEarth::Config conf("map");
    conf.add("name", "Strait Survey");
    osgEarth::Config options("options");
    options.add("profile", "spherical-mercator");
    options.add("vdatum", "egm96");
    if (row.interpolation)
      options.add("elevation_interpolation", row.interpolation);
    // Added once it is complete, because the parent takes a copy and later additions to options
    // would be lost.
    conf.add(options);
    const osg::ref_ptr<osgEarth::Map> shown = new osgEarth::Map(osgEarth::Map::Options(conf));
    window->setMap(shown.get());
    // The new map comes with a fresh selection, so the map row has to be chosen again before the
    // fields are read.
    select({{-1, -1}});
    const std::string name = row.interpolation ? row.interpolation : "none";
    EXPECT_EQ(row.shown, field("elevationInterpolation")) << name;
    EXPECT_EQ("Strait Survey", field("nameEdit")) << name;
    EXPECT_EQ("WGS 84", field("srsEdit")) << name;
    EXPECT_EQ("egm96", field("vsrsEdit")) << name;
    EXPECT_EQ("spherical-mercator", field("namedProfile")) << name;
    EXPECT_EQ("caching disabled", field("cachePathLabel")) << name;
    EXPECT_EQ("", field("coordSysType")) << name;
  }

  // A map of the default options names no profile and no vertical datum.
  window->setMap(&map());
  select({{-1, -1}});
  EXPECT_EQ("WGS 84", field("srsEdit"));
  EXPECT_EQ("", field("vsrsEdit"));
  EXPECT_EQ("", field("namedProfile"));
  EXPECT_EQ("", field("elevationInterpolation"));
}

TEST_F(MapEditorWindowTest, ClickingTheMapRowShowsTheMapPanel)
{
  fillMap();
  auto window = open();
  window->show();
  // A mouse click needs real positions on screen, so the window has to be shown and laid out
  // first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  auto* details = window->findChild<QStackedWidget*>("stackedWidget");
  const QAbstractItemModel* model = tree_->model();
  const QModelIndex top = model->index(0, 0);
  // Item views get their mouse events through the viewport, and visualRect() is in its
  // coordinates. The row must be expanded into view, or its rectangle would be empty.
  const auto click = [this](const QModelIndex& index) {
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, Qt::NoModifier, tree_->visualRect(index).center());
  };
  click(model->index(0, 0, model->index(0, 0, top)));
  EXPECT_EQ("ImageLayerSettings", details->currentWidget()->objectName().toStdString());
  // The click has to replace the selected layer: with the layer still selected besides the map
  // row, the pane would show no settings.
  click(top);
  EXPECT_EQ(QModelIndexList{top}, tree_->selectionModel()->selectedRows());
  EXPECT_EQ("MapSettings", details->currentWidget()->objectName().toStdString());
}

TEST_F(MapEditorWindowTest, HelpOpensTheManualAtTheMapEditor)
{
  // In place before the click, so that it takes the address the button asks to open.
  kelQtTest::ManualUrls manual;
  auto window = open();
  window->findChild<QToolButton*>("helpButton")->click();
  // The part after "nameddest=" is the named place in the manual at which it opens.
  EXPECT_EQ(QStringList{"manual:///?nameddest=app:MapEditor"}, manual.urls);
}

}
