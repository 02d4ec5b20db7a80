/*
 * Runs the map editor extension against a host window and checks what it contributes there:
 * actions, settings, a status bar label, layer tree groups, a terrain effect, drop handling and
 * map saving. The fixture builds a new host for each test; a test first prepares what the
 * extension should find, such as a viewer with a map node or a stored setting, and then calls
 * start(). From there it acts through settings, action triggers and host signals, and reads the
 * outcome from widgets, the scene or the map. Tests that start the extension call Close() while
 * the host objects still exist.
 */
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <utility>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPluginLoader>
#include <QPointer>
#include <QStandardItem>
#include <QTest>
#include <QTreeView>
#include <osgEarth/ElevationLayer>
#include <osgEarth/GDAL>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/HTTPClient>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include <osgEarth/TerrainEngineNode>
#include "pluginapi/MapSerialization.h"
#include "extensions/mapeditor/LoadLayerDialog.h"
#include "extensions/mapeditor/MapEditorExtension.h"
#include "extensions/mapeditor/MapEditorWindow.h"
#include "extensions/mapeditor/TemporaryLayer.h"
#include "extensions/mapeditor/test/MapHost.h"
#include "kelUtil/DbConfigurationFile.h"
#include "kelUtil/TerrainToggleEffect.h"
#include "kelVis/SceneManager.h"
#include "platform/osgEarth/test/LoopbackServer.h"
#include "pluginapi/AbstractLayerItem.h"
#include "pluginapi/ExtensionSignals.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/HostLayerTree.h"
#include "testing/QtTestApplication.h"
#include "testing/RasterFiles.h"
#include "testing/ScratchDirectory.h"
#include "testing/ShapeFiles.h"

namespace {

using Orvane::MapEditor::MapEditorExtension;

using mapEditorTest::MapHostWindow;

/// The terrain toggle effect installed in the node's terrain engine; null when there is none.
kelUtil::TerrainToggleEffect* terrainToggle(const osgEarth::MapNode& mapNode)
{
  // A map node can be without a terrain engine, so this is checked before its effects are read.
  if (!mapNode.getTerrainEngine())
    return nullptr;
  // The first effect of the matching type wins. The pointer is not owning: the effect lives only
  // as long as something else, such as the engine's effect list, holds it.
  for (const auto& effect : mapNode.getTerrainEngine()->getEffects())
    if (auto* toggle = dynamic_cast<kelUtil::TerrainToggleEffect*>(effect.get()))
      return toggle;
  return nullptr;
}

// Members are constructed in declaration order and destroyed in reverse. An extension held by a
// test body is gone before any of them, so it can use the window and the services for its whole
// life.
class MapEditorExtensionTest : public ::testing::Test
{
protected:
  // Hands the started extension to the caller. Whatever it must find at start, such as stored
  // settings, the viewer or a layer manager, has to be set up before this call; anything later
  // reaches it only through setting changes or signals.
  std::unique_ptr<MapEditorExtension> start()
  {
    auto extension = std::make_unique<MapEditorExtension>();
    extension->StartUp(&services_);
    return extension;
  }

  // Looks up by registered name, not by visible text, and gives null for an unknown name, so tests
  // assert the result before using it.
  QAction* action(const QString& name) const
  {
    kelQt::Action* registered = window_.registry_.findAction(name);
    return registered ? registered->action() : nullptr;
  }

  // Searches only the entries of the menu bar itself, not submenus, and compares the title
  // exactly. Null when no entry matches.
  QMenu* menu(const QString& title) const
  {
    for (QAction* entry : window_.menuBar()->actions())
      if (entry->menu() && entry->text() == title)
        return entry->menu();
    return nullptr;
  }

  // Takes the first label found below the status bar, so it relies on the loading label being the
  // one found there.
  QLabel* loadingLabel() const { return window_.statusBar_.findChild<QLabel*>(); }

  mapEditorTest::ScratchUserSettings userSettings_;
  mapEditorTest::MapLibrary library_;
  MapHostWindow window_;
  // Takes the address of the window, so it must stay declared after it.
  Orvane::Gui::ExtensionServices services_{&window_, false};
};

// Goes through Qt's plug-in loader instead of the linked class, so it also covers the built
// library's metadata and its exported root object.
TEST_F(MapEditorExtensionTest, TheStagedLibraryIsTheMapEditorExtension)
{
  QPluginLoader loader(QStringLiteral(MAPEXT_LIBRARY));
  QObject* object = loader.instance();
  ASSERT_TRUE(object) << loader.errorString().toStdString();
  EXPECT_EQ("orvaneid.ORVANE10.Extension.MapEditor", loader.metaData().value("IID").toString().toStdString());
  EXPECT_EQ("MapEditorExtension", loader.metaData().value("className").toString().toStdString());
  auto* extension = qobject_cast<Orvane::Extensions::Extension*>(object);
  ASSERT_TRUE(extension);
  // A loaded plug-in has a single root object, so asking again must give the same pointer.
  EXPECT_EQ(object, loader.instance());
  EXPECT_EQ("Map Editor", extension->Name().toStdString());
  EXPECT_TRUE(extension->ProvidedDependencies().isEmpty());
  EXPECT_TRUE(extension->RequiredDependencies().isEmpty());
  // Unloading can destroy the root object, so neither object nor extension may be used after this.
  loader.unload();
}

TEST_F(MapEditorExtensionTest, TheStartPlacesTheActionsInTheirMenusAndTheToolBar)
{
  auto extension = start();
  // One row per action. An empty menu name means that no menu placement is checked, and an empty
  // key sequence means that the action must have no shortcut.
  const struct
  {
    QString name;
    QString menu;
    QKeySequence hotKey;
  } cases[] = {
    {"Map Editor", "Tools", QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_I)},
    {"Imagery Tool", "", QKeySequence()},
    {"Imagery Toggle", "Display", QKeySequence(Qt::SHIFT | Qt::Key_I)},
  };
  for (const auto& row : cases)
  {
    QAction* registered = action(row.name);
    ASSERT_TRUE(registered) << row.name.toStdString();
    EXPECT_EQ(row.hotKey, registered->shortcut()) << row.name.toStdString();
    EXPECT_FALSE(registered->icon().isNull()) << row.name.toStdString();
    if (row.menu.isEmpty())
      continue;
    QMenu* placed = menu(row.menu);
    ASSERT_TRUE(placed) << row.menu.toStdString();
    EXPECT_TRUE(placed->actions().contains(registered)) << row.name.toStdString();
  }
  // Two actions share the same visible text, which is why the lookups use registered names.
  EXPECT_EQ("Map Editor...", action("Map Editor")->text().toStdString());
  EXPECT_EQ("Map Editor...", action("Imagery Tool")->text().toStdString());
  EXPECT_EQ("Show Terrain", action("Imagery Toggle")->text().toStdString());
  EXPECT_EQ(Qt::WidgetWithChildrenShortcut, action("Imagery Toggle")->shortcutContext());
  EXPECT_NE(-1, action("Map Editor")->toolTip().indexOf("View and manage the terrain layers of the current map."));
  // Comparing the whole list also proves that no other action was put on the tool bar.
  EXPECT_EQ(QList<QAction*>{action("Imagery Toggle")}, window_.toolBar_.actions());
  extension->Close();
}

TEST_F(MapEditorExtensionTest, TheSettingsAreDeclaredWithTheirDefaults)
{
  auto extension = start();
  EXPECT_EQ(QColor(0, 0, 48, 255).rgba(), window_.settings_.value("Map Editor/Globe Color").toUInt());
  // The same colour written as a number: alpha 255 is 0xff in the top byte, red and green are 0,
  // and blue 48 is 0x30 in the lowest byte.
  EXPECT_EQ(0xff000030u, window_.settings_.value("Map Editor/Globe Color").toUInt());
  EXPECT_TRUE(window_.settings_.value("Map Editor/Show Terrain").toBool());
  EXPECT_TRUE(window_.settings_.value("Map Editor/Show Terrain Loading Message").toBool());
  extension->Close();
}

TEST_F(MapEditorExtensionTest, TheStoredNetworkTimeOutsHoldFromTheStart)
{
  // Stored before the start, so the extension has to read them rather than wait for a change. The
  // two values differ, so mixing up the two time-outs would be noticed.
  window_.settings_.setValue("Imagery/Network Connect Timeout", 7);
  window_.settings_.setValue("Imagery/Network Data Timeout", 9);
  auto extension = start();
  EXPECT_EQ(7, osgEarth::Util::HTTPClient::getConnectTimeout());
  EXPECT_EQ(9, osgEarth::Util::HTTPClient::getTimeout());
  // A later change must reach the HTTP client without a restart.
  window_.settings_.setValue("Imagery/Network Data Timeout", 11);
  EXPECT_EQ(11, osgEarth::Util::HTTPClient::getTimeout());
  extension->Close();
}

TEST_F(MapEditorExtensionTest, ShowTerrainFollowsItsSettingBothWays)
{
  auto extension = start();
  QAction* showTerrain = action("Imagery Toggle");
  ASSERT_TRUE(showTerrain);
  EXPECT_TRUE(showTerrain->isCheckable());
  EXPECT_TRUE(showTerrain->isChecked());
  EXPECT_NE(-1, showTerrain->toolTip().indexOf("Toggles image and elevation layers on or off globally."));

  // First direction: the setting drives the check mark.
  window_.settings_.setValue("Map Editor/Show Terrain", false);
  EXPECT_FALSE(showTerrain->isChecked());
  // Second direction: the action is unchecked now, so the trigger checks it and must write true
  // back to the setting.
  showTerrain->trigger();
  EXPECT_TRUE(window_.settings_.value("Map Editor/Show Terrain").toBool());
  extension->Close();
}

// The update slot is invoked by name instead of waiting for the extension to run it, which makes
// each step of the dots predictable. The call is made from the object's own thread, so it has
// finished when invokeMethod returns.
TEST_F(MapEditorExtensionTest, TheLoadingMessageShowsWhileActivitiesRunWithOneMoreDotEachUpdate)
{
  auto extension = start();
  QLabel* label = loadingLabel();
  ASSERT_TRUE(label);
  EXPECT_EQ("Terrain Loading...", label->text().toStdString());

  // Without activities the label hides; the message itself stays on.
  QMetaObject::invokeMethod(extension.get(), "updateTerrainLoadingLabel_");
  EXPECT_TRUE(label->isHidden());

  // The activity is recorded in osgEarth's process-wide registry, so it must be ended below or it
  // would still be running in later tests.
  osgEarth::Registry::instance()->beginActivity("Loading terrain: 2 tiles");
  // The label starts with three dots, so the first update wraps to none; then come one, two and
  // three, and the fifth update wraps again.
  for (const char* expected : {"Terrain Loading", "Terrain Loading.", "Terrain Loading..", "Terrain Loading...", "Terrain Loading"})
  {
    QMetaObject::invokeMethod(extension.get(), "updateTerrainLoadingLabel_");
    EXPECT_FALSE(label->isHidden());
    EXPECT_EQ(expected, label->text().toStdString());
  }

  // Switching the message off hides the label at once, switching it on shows it at once.
  window_.settings_.setValue("Map Editor/Show Terrain Loading Message", false);
  // No update is invoked between the change and the check, so the setting's own notification has
  // to do the work.
  EXPECT_TRUE(label->isHidden());
  window_.settings_.setValue("Map Editor/Show Terrain Loading Message", true);
  EXPECT_FALSE(label->isHidden());
  osgEarth::Registry::instance()->endActivity("Loading terrain: 2 tiles");
  extension->Close();
}

TEST_F(MapEditorExtensionTest, WithTheMessageOffAtTheStartTheLabelStaysHidden)
{
  // Stored before the start, so this covers the initial read of the setting and not a change to
  // it.
  window_.settings_.setValue("Map Editor/Show Terrain Loading Message", false);
  // An activity is already running, so only the setting can be the reason for the hidden label.
  osgEarth::Registry::instance()->beginActivity("Loading terrain: 2 tiles");
  auto extension = start();
  QLabel* label = loadingLabel();
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->isHidden());
  window_.settings_.setValue("Map Editor/Show Terrain Loading Message", true);
  EXPECT_FALSE(label->isHidden());
  osgEarth::Registry::instance()->endActivity("Loading terrain: 2 tiles");
  extension->Close();
}

TEST_F(MapEditorExtensionTest, TheTerrainToggleFollowsShowTerrainOnEveryMapNode)
{
  // The viewer and its map node have to be there before start(), since the first checks look at
  // what the start itself did to them.
  window_.viewer_ = new kelVis::Viewer;
  kelVis::SceneManager* scene = window_.viewer_->getSceneManager();
  osg::ref_ptr<osgEarth::MapNode> first = new osgEarth::MapNode;
  // Without an engine terrainToggle() returns null, and the checks below would fail for an
  // unrelated reason.
  ASSERT_TRUE(first->getTerrainEngine()) << "the terrain engine plug-in is built beside the tests";
  scene->setMapNode(first.get());
  auto extension = start();

  // The globe colour is applied at the start although the setting never changed.
  EXPECT_EQ(osgEarth::Color(0.f, 0.f, 48.f / 255.f, 1.f), scene->getGlobeColor());
  kelUtil::TerrainToggleEffect* toggle = terrainToggle(*first);
  ASSERT_TRUE(toggle);
  // The effect works in the opposite sense to the setting: enabled means that the terrain is
  // hidden.
  EXPECT_FALSE(toggle->isEnabled()) << "terrain shown";
  window_.settings_.setValue("Map Editor/Show Terrain", false);
  EXPECT_TRUE(toggle->isEnabled()) << "terrain hidden";

  // A new map node gets the same effect through the observer under "Map Callbacks".
  osg::ref_ptr<osgEarth::MapNode> second = new osgEarth::MapNode;
  scene->setMapNode(second.get());
  // The same pointer, not just the same type: one effect serves both nodes, so the setting change
  // below can be checked through the old pointer.
  EXPECT_EQ(toggle, terrainToggle(*second));
  window_.settings_.setValue("Map Editor/Show Terrain", true);
  EXPECT_FALSE(toggle->isEnabled());
  // Taking the map away must be tolerated too; the observer count below is taken in this state.
  scene->setMapNode(nullptr);

  osg::Group* callbacks = scene->getOrCreateAttachPoint("Map Callbacks");
  const auto observers = [callbacks] {
    unsigned int count = 0;
    // The comparison yields 0 or 1, so the sum is the number of children with that name.
    for (unsigned int i = 0; i < callbacks->getNumChildren(); ++i)
      count += callbacks->getChild(i)->getName() == "Map Editor CB";
    return count;
  };
  // Still one after two further setMapNode() calls, so the observer is not added again for each
  // map.
  EXPECT_EQ(1u, observers());
  extension->Close();
  // Close() has to take the observer out of the scene, which lives on after the extension.
  EXPECT_EQ(0u, observers());
}

/// The names of the top-level groups of the layer tree.
QStringList groups(const Orvane::LayerTree::LayerTree& tree)
{
  // Names come in tree order and without nested items, because only direct children of the root
  // are visited.
  QStringList names;
  Orvane::Extensions::AbstractLayerItem* top = tree.topLevelItem();
  for (int i = 0; i < top->childCount(); ++i)
    names << top->child(i)->text();
  return names;
}

/// The tool tip of the top-level group of the layer tree with the given name; empty when there is none.
QString groupToolTip(const Orvane::LayerTree::LayerTree& tree, const QString& name)
{
  Orvane::Extensions::AbstractLayerItem* top = tree.topLevelItem();
  // The cast is unchecked and relies on the tree's top-level items being LayerTreeItem objects.
  // With duplicate names the first group wins.
  for (int i = 0; i < top->childCount(); ++i)
    if (top->child(i)->text() == name)
      return static_cast<Orvane::LayerTree::LayerTreeItem*>(top->child(i))->textItem()->toolTip();
  return QString();
}

TEST_F(MapEditorExtensionTest, TheLayerGroupsAreBuiltWhenTheLayerManagerExists)
{
  const QStringList expected{"WMS", "Imagery", "Elevation"};
  {
    // Declared before the extension, so it is destroyed after it.
    auto tree = std::make_shared<Orvane::LayerTree::LayerTree>();
    // Installed before start(), so the groups must be built during the start, with no signal sent.
    services_.installLayerManager(tree);
    auto extension = start();
    for (const QString& group : expected)
      EXPECT_TRUE(groups(*tree).contains(group)) << group.toStdString() << " in " << groups(*tree).join(",").toStdString();
    // Each group says what it holds.
    EXPECT_NE(-1, groupToolTip(*tree, "Imagery").indexOf("Map layers that show imagery subsets."));
    EXPECT_NE(-1, groupToolTip(*tree, "Elevation").indexOf("Map layers that show elevation data."));
    extension->Close();
    // Removes the layer manager from the services, so that the second half really starts without
    // one.
    services_.installLayerManager(nullptr);
  }

  // Without a layer manager at the start the groups come with the host's signal.
  auto extension = start();
  // Declared after the extension and so destroyed before it; the Close() at the end therefore runs
  // while the tree still exists.
  Orvane::LayerTree::LayerTree later;
  EXPECT_FALSE(groups(later).contains("Imagery"));
  // Plays the host's part. The groups are checked right after the emit, so they must be built
  // within it.
  emit services_.extensionSignals()->layerManagerInitialized(later);
  for (const QString& group : expected)
    EXPECT_TRUE(groups(later).contains(group)) << group.toStdString() << " in " << groups(later).join(",").toStdString();
  extension->Close();
}

TEST_F(MapEditorExtensionTest, EveryLayerManagerGetsTheSameQuickAddActions)
{
  window_.viewer_ = new kelVis::Viewer;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  window_.viewer_->getSceneManager()->setMapNode(mapNode.get());
  auto extension = start();
  Orvane::LayerTree::LayerTree first;
  emit services_.extensionSignals()->layerManagerInitialized(first);
  // A copy of the list, kept to compare pointers with the second tree's menu and to trigger
  // entries by position.
  const QList<QAction*> actions = first.addLayerMenu()->actions();
  QStringList texts;
  // Separators are written as "|" so that their places can be compared along with the texts.
  for (const QAction* entry : actions)
    texts << (entry->isSeparator() ? "|" : entry->text());
  EXPECT_EQ((QStringList{"Quick-Add Image...", "Quick-Add Elevation...", "|", "Add Image Layer...", "Add Elevation Layer...",
              "Add Model Layer...", "|", "Add WMS Server..."}), texts);

  // A repeated signal gives the actions made the first time, not a second set; the web-map group that
  // replaces the first brings its own "Add WMS Server...".
  const QList<QAction*> extensionActions = actions.mid(0, actions.size() - 1);
  Orvane::LayerTree::LayerTree later;
  emit services_.extensionSignals()->layerManagerInitialized(later);
  EXPECT_EQ(extensionActions, later.addLayerMenu()->actions().mid(0, extensionActions.size()));
  EXPECT_EQ("Add WMS Server...", later.addLayerMenu()->actions().back()->text());
  // Counts the actions the extension owns: seven after two signals, where a second set would give
  // fourteen.
  EXPECT_EQ(extensionActions.size(), extension->findChildren<QAction*>().size());

  // Quick-add asks for files and adds them to the scene's map.
  mapEditorTest::ScopedPickedFiles picked;
  kelTest::ScratchDirectory directory;
  picked->files = QStringList{QString::fromStdString(kelTest::writeWholeEarthRaster(directory, "world.tif"))};
  // Position 0 is the image entry and 1 the elevation entry. Both get the same raster, so the two
  // layer counts show that each action adds its own layer type.
  actions[0]->trigger();
  actions[1]->trigger();
  std::vector<osg::ref_ptr<osgEarth::ImageLayer>> images;
  mapNode->getMap()->getLayers(images);
  std::vector<osg::ref_ptr<osgEarth::ElevationLayer>> elevations;
  mapNode->getMap()->getLayers(elevations);
  EXPECT_EQ(1u, images.size());
  EXPECT_EQ(1u, elevations.size());

  // "Add Model Layer..." opens the load-layer dialog for models; opening it again leaves one dialog.
  actions[5]->trigger();
  actions[5]->trigger();
  const auto dialogs = window_.findChildren<Orvane::MapEditor::LoadLayerDialog*>();
  ASSERT_EQ(1, dialogs.size());
  EXPECT_EQ("Load Model Layer", dialogs.front()->windowTitle().toStdString());
  EXPECT_TRUE(dialogs.front()->isVisible());
  dialogs.front()->close();
  // The test runs no event loop here, so the deletion that closing scheduled has to be delivered
  // by hand.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window_.findChildren<Orvane::MapEditor::LoadLayerDialog*>().isEmpty()) << "deleted when closed";
  extension->Close();
}

TEST_F(MapEditorExtensionTest, AddWmsServerAsksForTheServerOverTheMainWindowAndListsIt)
{
  // Gives an address on which no server answers, so the outcome does not depend on the network.
  const osgEarthTest::ClosedPort closed;
  const QString address = QString::fromStdString(closed.url("/wms"));
  auto extension = start();
  Orvane::LayerTree::LayerTree tree;
  emit services_.extensionSignals()->layerManagerInitialized(tree);
  // The WMS entry comes last in the menu; the assertion on its text guards this use of the
  // position.
  QAction* add = tree.addLayerMenu()->actions().back();
  ASSERT_EQ("Add WMS Server...", add->text());
  ASSERT_TRUE(add->isEnabled());
  {
    // Has to exist before the trigger, as it answers the request for the address. It also records
    // the parent widget of each request.
    const mapEditorTest::AddServerAnswers answers(address);
    add->trigger();
    // One entry in the list means that the user was asked exactly once, with the main window as
    // parent.
    EXPECT_EQ(QList<QWidget*>{services_.mainWindow()}, answers.parents);
  }
  Orvane::Extensions::AbstractLayerItem* wms = tree.topLevelItem()->findChild("WMS");
  ASSERT_EQ(1, wms->childCount());
  Orvane::Extensions::AbstractLayerItem* server = wms->child(0);
  EXPECT_EQ(address, server->text());
  // The unreachable server ends failed: dark red.
  const auto* row = static_cast<Orvane::LayerTree::LayerTreeItem*>(server)->textItem();
  // The failure arrives later, through events, so the wait keeps processing them. It ends as soon
  // as the colour changes and gives up after 60 seconds.
  EXPECT_TRUE(QTest::qWaitFor([row] { return row->foreground().color() == QColor(Qt::darkRed); }, 60000));
  extension->Close();
}

TEST_F(MapEditorExtensionTest, AddWmsServerListsNoServerForAnEmptyAddress)
{
  auto extension = start();
  Orvane::LayerTree::LayerTree tree;
  emit services_.extensionSignals()->layerManagerInitialized(tree);
  QAction* add = tree.addLayerMenu()->actions().back();
  ASSERT_EQ("Add WMS Server...", add->text());
  {
    // Catches the message box that the refused address brings up, so it too must be in place
    // before the trigger.
    mapEditorTest::MessageBoxAnswers refusal;
    const mapEditorTest::AddServerAnswers answers(QString(""));
    add->trigger();
    // A fatal assertion, because front() on the next line needs at least one box.
    ASSERT_EQ(1, refusal.boxes.size());
    EXPECT_TRUE(refusal.boxes.front().startsWith("Invalid WMS Server Address: ")) << refusal.boxes.front().toStdString();
  }
  // The group itself stays; only the server entry must be absent.
  EXPECT_EQ(0, tree.topLevelItem()->findChild("WMS")->childCount());
  extension->Close();
}

TEST_F(MapEditorExtensionTest, TheMapEditorOpensOneWindowThatFollowsTheScenesMap)
{
  window_.viewer_ = new kelVis::Viewer;
  kelVis::SceneManager* scene = window_.viewer_->getSceneManager();
  osg::ref_ptr<osgEarth::MapNode> first = new osgEarth::MapNode;
  scene->setMapNode(first.get());
  auto extension = start();
  // Searches anew on each call, since windows are created and deleted during the test.
  const auto windows = [this] { return window_.findChildren<Orvane::MapEditor::MapEditorWindow*>(); };
  EXPECT_TRUE(windows().isEmpty()) << "made on first use";
  action("Map Editor")->trigger();
  // The second action must bring up the window that the first one made, so the count stays at one.
  action("Imagery Tool")->trigger();
  ASSERT_EQ(1, windows().size());
  Orvane::MapEditor::MapEditorWindow* shown = windows().front();
  EXPECT_TRUE(shown->isVisible());

  // The window lists the layers of each new map.
  osg::ref_ptr<osgEarth::MapNode> second = new osgEarth::MapNode;
  osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
  layer->setName("second map's layer");
  // The layer is added before the map reaches the scene, so the window has to read the existing
  // layers of a new map and not only react to additions.
  second->getMap()->addLayer(layer.get());
  scene->setMapNode(second.get());
  auto* tree = shown->findChild<QTreeView*>("treeView");
  // Walks down by position: the first top-level row, then its first child. The layer is expected
  // as the first row below that.
  const QModelIndex images = tree->model()->index(0, 0, tree->model()->index(0, 0));
  EXPECT_EQ("second map's layer", images.model()->index(0, 0, images).data().toString().toStdString());

  // Once the user closed it, the next use makes a new window.
  QPointer<Orvane::MapEditor::MapEditorWindow> closed(shown);
  // Emits the window's own signal in place of a user closing it.
  emit shown->closedGui();
  // Delivers the deferred deletion; until then the old window would still be found as a child of
  // the main window.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(closed.isNull());
  action("Map Editor")->trigger();
  EXPECT_EQ(1, windows().size());
  extension->Close();
  // Checked without delivering deferred deletions, so Close() must have removed the window by the
  // time it returns.
  EXPECT_TRUE(windows().isEmpty());
}

// Covers the wiring rather than the loading: no handler is added here, so the window's drop chain
// can only have got it from start().
TEST_F(MapEditorExtensionTest, ShapeFilesDroppedOnTheMainWindowJoinTheMap)
{
  window_.viewer_ = new kelVis::Viewer;
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode;
  window_.viewer_->getSceneManager()->setMapNode(mapNode.get());
  auto extension = start();
  kelTest::ScratchDirectory directory;
  ASSERT_TRUE(kelTest::writeShapeFile(directory.file("coast.shp"), 4326, {{{0, 0, 0}, {10, 10, 0}}}));
  QStringList recent;
  EXPECT_EQ(0, window_.drops_.processFiles({QString::fromStdString(directory.file("coast.shp"))}, recent));
  std::vector<osg::ref_ptr<osgEarth::FeatureModelLayer>> layers;
  mapNode->getMap()->getLayers(layers);
  // A fatal assertion, because the next line reads the first element.
  ASSERT_EQ(1u, layers.size());
  EXPECT_EQ("coast.shp", layers[0]->getName());
  extension->Close();
}

TEST_F(MapEditorExtensionTest, TheHostSavesTheScenesMapThroughTheInstalledSerializationAndReadsItBack)
{
  window_.viewer_ = new kelVis::Viewer;
  kelVis::SceneManager* scene = window_.viewer_->getSceneManager();
  osg::ref_ptr<osgEarth::MapNode> saved = new osgEarth::MapNode;
  saved->getMap()->setMapName("Harbour Approaches");
  // Holds the rasters that the layers refer to, so it must live until the saved map has been read
  // back.
  kelTest::ScratchDirectory directory;
  for (const char* name : {"charts", "soundings"})
  {
    const std::string path = kelTest::writeWholeEarthRaster(directory, std::string(name) + ".tif");
    osg::ref_ptr<osgEarth::GDALImageLayer> layer = new osgEarth::GDALImageLayer;
    layer->setURL(osgEarth::URI(path));
    layer->setName(name);
    saved->getMap()->addLayer(layer.get());
  }
  scene->setMapNode(saved.get());
  auto extension = start();

  // What a plug-in's earth-file save reaches in the host.
  const auto save = [this] {
    // Returns the code together with the text, so that a failed save can show what was written.
    // The scene's current map is saved on each call.
    std::ostringstream text;
    const int result = services_.mapSerialization()->saveMap(text, {});
    return std::pair{result, text.str()};
  };
  const auto [result, text] = save();
  ASSERT_EQ(0, result) << text;
  std::istringstream in(text);
  // The map node found below is a plain pointer into this node graph, so the reference keeps it
  // alive.
  const osg::ref_ptr<osg::Node> read = kelUtil::DbConfigurationFile::readEarthFile(in, directory.path() + "/");
  osgEarth::MapNode* reloaded = osgEarth::MapNode::findMapNode(read.get());
  ASSERT_TRUE(reloaded) << text;
  // Replaces the scene's map, so the save at the end writes the reloaded map and not the first
  // one.
  scene->setMapNode(reloaded);
  EXPECT_EQ("Harbour Approaches", reloaded->getMap()->getMapName());
  osgEarth::LayerVector layers;
  reloaded->getMap()->getLayers(layers);
  // The layers must come back in the order in which they were added, charts before soundings.
  ASSERT_EQ(2u, layers.size()) << text;
  EXPECT_EQ("charts", layers[0]->getName());
  EXPECT_EQ("soundings", layers[1]->getName());
  // The cast to a reference throws if the layer came back as another type, which fails the test as
  // well.
  EXPECT_EQ(directory.file("soundings.tif"), dynamic_cast<osgEarth::GDALImageLayer&>(*layers[1]).getURL().full());

  // The provider keeps the service after the extension closed; it saves the scene's new map.
  extension->Close();
  // Equal text shows two things: saving still works after Close(), and the reloaded map writes
  // exactly what the first one did.
  EXPECT_EQ(text, save().second);
}

TEST_F(MapEditorExtensionTest, OnlyTheStringTrueMarksATemporaryLayer)
{
  // Each case gets a new layer, so no value carries over from the one before.
  const auto marked = [](auto setValue) {
    osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
    setValue(*layer);
    return Orvane::MapEditor::isTemporaryLayer(*layer);
  };
  // A layer that never had the value set counts as not temporary.
  EXPECT_FALSE(marked([](osgEarth::Layer&) {}));
  // The only accepted form. The cases below each differ in one respect: letter case, a trailing
  // space, and a number instead of a string.
  EXPECT_TRUE(marked([](osgEarth::Layer& layer) { layer.setUserValue("KvsTemporaryLayer", std::string("TRUE")); }));
  EXPECT_FALSE(marked([](osgEarth::Layer& layer) { layer.setUserValue("KvsTemporaryLayer", std::string("true")); }));
  EXPECT_FALSE(marked([](osgEarth::Layer& layer) { layer.setUserValue("KvsTemporaryLayer", std::string("TRUE ")); }));
  EXPECT_FALSE(marked([](osgEarth::Layer& layer) { layer.setUserValue("KvsTemporaryLayer", 1); }));
}

}
