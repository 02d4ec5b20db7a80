/*
 * Drives a TimedLayerIntegration with real GeoTIFF layers and checks the tree items it keeps: a
 * group item, under it an item for a time group, and under that a child for a layer's time. The
 * time-stamped layer manager sorts the map's layers into time groups, and the clock settles which
 * child is drawn as current. A change of the map's layers makes a group due for a rebuild that
 * waits for the event loop, so the tests call processEvents() before they read the children. The
 * settings model is the shared record: an integration writes its groups there and the next one
 * built on the same settings restores them in its constructor.
 */
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QMenu>
#include <QSignalSpy>
#include <QStandardItem>
#include <QTest>
#include <QWidget>
#include <osg/Group>
#include <osgDB/Registry>
#include <osgEarth/GDAL>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "core/time/ClockImpl.h"
#include "extensions/mapeditor/layers/TimedLayerIntegration.h"
#include "extensions/mapeditor/layers/test/qt/LayerItemTexts.h"
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/FocusManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/osgEarth/test/TestRasters.h"
#include "qttoolkit/settings/SettingsModel.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "testing/HostLayerTree.h"
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace
{

using Orvane::Extensions::AbstractLayerItem;
using Orvane::MapEditor::TimedLayerIntegration;
using Orvane::MapEditor::test::childTexts;

/// The moment as a clock time stamp.
kelCore::TimeStamp stamp(const QDateTime& when)
{
  // The stamp counts seconds from the start of 1970, as Qt's epoch does. Dividing by 1000.0 rather
  // than 1000 keeps the milliseconds: 2021-01-01T00:00:00Z is 1609459200000 ms and becomes
  // 1609459200.0 s.
  return kelCore::TimeStamp(1970, kelCore::Seconds(when.toMSecsSinceEpoch() / 1000.0));
}

// The texts carry a trailing Z, so the result does not depend on the machine's time zone. An empty
// text parses to an invalid QDateTime, which the Jump to Time cases use as "no time".
QDateTime utc(const char* text)
{
  return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

/// A host layer tree, a map, a clock with its time-stamped layer manager and the time-stamped group.
class TimedLayerIntegrationTest : public ::testing::Test
{
protected:
  // The order matters: the clock's bounds and the manager's map are in place before the group is
  // made, as makeGroup() hands both objects on.
  TimedLayerIntegrationTest()
  {
    // The registry is one object for the whole process while the fixture is built anew for a test,
    // so the search keeps the same directory from piling up in the list.
    osgDB::FilePathList& plugins = osgDB::Registry::instance()->getLibraryFilePathList();
    if (std::find(plugins.begin(), plugins.end(), ORVANE_BUILD_DIR "/lib") == plugins.end())
      plugins.push_back(ORVANE_BUILD_DIR "/lib");
    // The bounds enclose one month on either side of the current time. The Jump to Time cases
    // probe these two moments to the second, so changing them here means changing those cases.
    clock.setEndTime(stamp(utc("2021-02-01T00:00:00Z")));
    clock.setStartTime(stamp(utc("2020-12-01T00:00:00Z")));
    clock.setTime(stamp(utc("2021-01-01T00:00:00Z")));
    timedManager.setMapNode(mapNode.get());
    group = makeGroup(tree);
  }

  // Also used for a second group on another tree. The group gets plain pointers to the fixture's
  // manager and clock, so it has to go before they do. The map comes last, when the manager that
  // knows a layer's time group is already known.
  std::unique_ptr<TimedLayerIntegration> makeGroup(Orvane::LayerTree::LayerTree& host)
  {
    auto made = std::make_unique<TimedLayerIntegration>(host, settings, nullptr);
    made->setTimedLayerManager(&timedManager);
    made->setClock(&clock);
    made->setMapNode(mapNode.get());
    return made;
  }

  /// Writes a GeoTIFF over the extent (degrees) and returns an opened layer of it in the time group.
  osg::ref_ptr<osgEarth::GDALImageLayer> timedTiff(const std::string& name, const char* time,
    const std::string& timeGroup, double west = 0, double south = 0, double east = 10, double north = 10)
  {
    // Sixteen equal values fill the 4 x 4 raster; the tests look at names, times and extents, not
    // at pixels.
    osgEarthTest::TestRaster raster;
    raster.width = 4;
    raster.height = 4;
    raster.bands = {std::vector<double>(16, 200.0)};
    // North-up transform: the west edge, the pixel width, the north edge and a negative row step,
    // since rows run southwards. The default extent of 10 by 10 degrees gives {0, 2.5, 0, 10, 0,
    // -2.5}.
    raster.geoTransform = {west, (east - west) / 4, 0.0, north, 0.0, -(north - south) / 4};
    // The layer's name is also its file's name, so layers of one test need different names to keep
    // files of their own.
    const std::string path = scratch.file(name + ".tif");
    EXPECT_TRUE(raster.write(path));
    osgEarth::Config config("image");
    config.add("name", name);
    // With a null time the key is left out altogether, which gives a layer that names a time group
    // and yet has no time.
    if (time)
      config.add("time", time);
    config.add("time_group", timeGroup);
    osg::ref_ptr<osgEarth::GDALImageLayer> layer = new osgEarth::GDALImageLayer(osgEarth::GDALImageLayer::Options(config));
    layer->setURL(osgEarth::URI(path));
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one. A failure is reported and the layer is returned all
    // the same.
    EXPECT_TRUE(layer->open().isOK()) << layer->getStatus().toString();
    return layer;
  }

  // Looks the item up anew at the time of the call and gives null when there is none. It goes
  // through the current group, so it cannot be used after group.reset().
  AbstractLayerItem* groupItem(const QString& text) const { return group->rootItem()->findChild(text); }

  /// The names of the group's layers in the map.
  QStringList mapLayerNames(const std::string& timeGroup) const
  {
    // The template overload picks the image layers in map order. The manager is then asked for the
    // time group, so a layer it files under no group is left out even if its config names one.
    std::vector<osg::ref_ptr<osgEarth::ImageLayer>> layers;
    mapNode->getMap()->getLayers(layers);
    QStringList names;
    for (const auto& layer : layers)
    {
      if (timedManager.getLayerTimeGroup(layer.get()) == timeGroup)
        names << QString::fromStdString(layer->getName());
    }
    return names;
  }

  /// The names of the children in order, each with whether it is drawn as the group's current layer.
  static QStringList childStates(const AbstractLayerItem& item)
  {
    // The user data gives the layer's name, since the child's text is its time. The colour is read
    // from the item's text cell: black for current, dark grey for the rest. Another colour becomes
    // " other", so that it fails the comparison instead of passing for one of the two.
    QStringList states;
    for (int i = 0; i < item.childCount(); ++i)
    {
      const AbstractLayerItem* child = item.child(i);
      const QColor colour = dynamic_cast<const Orvane::LayerTree::LayerTreeItem&>(*child).textItem()->foreground().color();
      states << child->userData(TimedLayerIntegration::USERDATA_NAME_KEY).toString() +
          (colour == Qt::black ? " black" : colour == Qt::darkGray ? " grey" : " other");
    }
    return states;
  }

  /// The entries of the item's right-click menu; the first one is triggered when asked.
  QStringList menuEntries(AbstractLayerItem* item, bool triggerFirst = false)
  {
    // The menu and its manager live for this call only. Receivers fill the menu while the signal
    // is emitted, so the texts are read, and the first action is triggered, before both go out of
    // scope.
    QMenu menu;
    kelQt::WeightedMenuManager manager(false);
    manager.setMenuBar(&menu);
    emit item->rightClicked(&manager, item);
    QStringList texts;
    for (QAction* action : menu.actions())
      texts << action->text();
    // The check for an empty menu guards front(), which must not be called on an empty list.
    if (triggerFirst && !menu.actions().isEmpty())
      menu.actions().front()->trigger();
    return texts;
  }

  // Members are destroyed in reverse order, so the directory outlasts the map and the layers that
  // read their files from it.
  kelTest::ScratchDirectory scratch;
  kelQt::SettingsModel settings;
  Orvane::LayerTree::LayerTree tree;
  // Some tests replace this node to stand for a newly opened map. The manager and the group have
  // to be told of the new one, as they are not tied to this member.
  osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(new osgEarth::Map);
  kelCore::ClockImpl clock;
  osg::ref_ptr<osg::Group> scene = new osg::Group;
  // Built from the clock and the scene, which therefore have to be declared above it.
  kelQt::TimestampedLayerManager timedManager{clock, scene.get()};
  // Declared last so that it is destroyed first, while the tree, settings, clock and manager it
  // was given still exist. Tests reset it early to end one instance before another reads the
  // record.
  std::unique_ptr<TimedLayerIntegration> group;
};


// The times straddle New Year because the item texts begin with the day of the year. Sorted as
// text, "001 2021" would come before "366 2020"; the expected order holds only if the times
// themselves are compared.
TEST_F(TimedLayerIntegrationTest, GroupsShowTheirLayersInTimeOrderAcrossNewYearWithTheCurrentOneBlack)
{
  osgEarth::Map& map = *mapNode->getMap();
  // Added out of time order, so the order of the children cannot come from the order of adding.
  map.addLayer(timedTiff("evening", "2020-12-31T23:00:00Z", "sat").get());
  map.addLayer(timedTiff("newyear", "2021-01-01T01:00:00Z", "sat").get());
  map.addLayer(timedTiff("noon", "2020-12-31T12:00:00Z", "sat").get());
  map.addLayer(timedTiff("radar", "2021-01-01T00:00:00Z", "wx", 20, 20, 30, 30).get());
  ASSERT_NE(nullptr, groupItem("sat"));
  // The group's item exists as soon as its first layer is added, but its children wait for the
  // rebuild.
  EXPECT_EQ(0, groupItem("sat")->childCount()) << "rebuilt only when control returns to the event loop";
  QCoreApplication::processEvents();

  EXPECT_EQ(QStringList({"sat", "wx"}), childTexts(*group->rootItem()));
  AbstractLayerItem& sat = *groupItem("sat");
  EXPECT_EQ(Qt::Checked, sat.checkState());
  // 2020 is a leap year, so 31 December is day 366.
  EXPECT_EQ(QStringList({"366 2020 12:00:00", "366 2020 23:00:00", "001 2021 01:00:00"}), childTexts(sat));
  // The clock stands at midnight. The current layer is the latest one not after it: 23:00 has
  // passed, 12:00 is older and 01:00 is still to come.
  EXPECT_EQ(QStringList({"noon grey", "evening black", "newyear grey"}), childStates(sat));
  EXPECT_EQ(utc("2021-01-01T01:00:00Z"), sat.child(2)->userData(TimedLayerIntegration::USERDATA_DATETIME_KEY).toDateTime());
  // Three layers of one extent give the group one extent.
  std::vector<osgEarth::DataExtent> extents =
    sat.userData(TimedLayerIntegration::USERDATA_EXTENTS_KEY).value<std::vector<osgEarth::DataExtent>>();
  EXPECT_EQ(1u, extents.size());

  // No processEvents() follows: the colours change while the clock is being set, without a rebuild
  // of the children.
  clock.setTime(stamp(utc("2021-01-01T02:00:00Z")));
  EXPECT_EQ(QStringList({"noon grey", "evening grey", "newyear black"}), childStates(sat));

  // Jump to Time sets the clock to the child's time.
  EXPECT_EQ(QStringList({"Jump to Time"}), menuEntries(sat.child(0), true));
  // The menu's action ran inside menuEntries(). Noon is now the clock's time, and a layer whose
  // time equals the clock's counts as current.
  EXPECT_TRUE(clock.currentTime() == stamp(utc("2020-12-31T12:00:00Z")));
  EXPECT_EQ(QStringList({"noon black", "evening grey", "newyear grey"}), childStates(sat));
}

// Both bounds count as within; one second beyond either of them does not.
TEST_F(TimedLayerIntegrationTest, JumpToTimeIsOfferedForTimesWithinTheClocksBoundsOnly)
{
  mapNode->getMap()->addLayer(timedTiff("noon", "2020-12-31T12:00:00Z", "sat").get());
  QCoreApplication::processEvents();
  AbstractLayerItem& child = *groupItem("sat")->child(0);
  const struct
  {
    const char* when;
    bool offered;
  } cases[] = {
    {"2020-12-01T00:00:00Z", true},  // the start
    {"2021-02-01T00:00:00Z", true},  // the end
    {"2020-11-30T23:59:59Z", false},
    {"2021-02-01T00:00:01Z", false},
    {"", false},  // no valid time
  };
  for (const auto& c : cases)
  {
    // The same child is given another time in each round. The menu is built from the child's data
    // at the moment of the click, so no rebuild is needed between the rounds.
    child.setUserData(TimedLayerIntegration::USERDATA_DATETIME_KEY, utc(c.when));
    EXPECT_EQ(c.offered ? QStringList({"Jump to Time"}) : QStringList(), menuEntries(&child)) << c.when;
  }
  // This time lies within the bounds, so the empty menu that follows can only be due to the
  // clock's mode.
  child.setUserData(TimedLayerIntegration::USERDATA_DATETIME_KEY, utc("2021-01-01T00:00:00Z"));
  clock.setMode(kelCore::Clock::MODE_FREEWHEEL, stamp(utc("2021-01-01T00:00:00Z")));
  EXPECT_EQ(QStringList(), menuEntries(&child)) << "live mode";
}

// The group item, a time group's item and a layer's item pass their right clicks on to the integration's
// receivers; a layer's double click centres the view on its extent and its selection outlines it.
TEST_F(TimedLayerIntegrationTest, TheItemsSignalsReachTheIntegration)
{
  // The extent runs from 20 to 40 degrees east and from 30 to 50 north, so its centre is at 30,
  // 40.
  mapNode->getMap()->addLayer(timedTiff("noon", "2020-12-31T12:00:00Z", "sat", 20, 30, 40, 50).get());
  QCoreApplication::processEvents();
  AbstractLayerItem* sat = groupItem("sat");
  AbstractLayerItem* child = sat->child(0);
  std::vector<AbstractLayerItem*> forwarded;
  QObject::connect(group.get(), &TimedLayerIntegration::rightClickedNode,
    [&forwarded](kelQt::WeightedMenuManager*, AbstractLayerItem* item) { forwarded.push_back(item); });
  for (AbstractLayerItem* item : {group->rootItem(), sat, child})
    menuEntries(item);
  EXPECT_EQ((std::vector<AbstractLayerItem*>{group->rootItem(), sat, child}), forwarded);

  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  // The double click works through the focus manager, so the main view needs the focus before the
  // signal is emitted.
  viewer->getMainView()->getFocusManager()->focus(viewer->getMainView());
  // The view starts at 0, 0, away from the layer, so the expected centre cannot be there
  // beforehand.
  viewer->getMainView()->lookAt(0.0, 0.0, 0.0, 0.0, -45.0, 1e7, 0.0);
  group->setFocusManager(viewer->getMainView()->getFocusManager());
  emit child->doubleClicked(child);
  const osgEarth::Viewpoint now = viewer->getMainView()->getViewpoint();
  EXPECT_NEAR(30.0, now.focalPoint()->x(), 1e-9);
  EXPECT_NEAR(40.0, now.focalPoint()->y(), 1e-9);

  osg::ref_ptr<osg::Group> outlineParent = new osg::Group;
  group->createOutlineGroup(outlineParent.get());
  // Outlines depend on this setting, so it is switched on before the selection is announced.
  settings.setValue(Orvane::MapEditor::BaseLayerIntegration::OUTLINE_SETTING, true);
  emit child->selectionChanged(true, child);
  // The outline is drawn when the event loop runs, not during the signal.
  QCoreApplication::processEvents();
  // Fatal, because the next line reaches for child 0. That child is the outline group, which holds
  // one outline for the layer's one extent.
  ASSERT_EQ(1u, outlineParent->getNumChildren());
  EXPECT_EQ(1u, outlineParent->getChild(0)->asGroup()->getNumChildren());
}

TEST_F(TimedLayerIntegrationTest, UncheckingAGroupTakesItsLayersOffAndCheckingPutsThemBackAtTheGroupsOpacity)
{
  osgEarth::Map& map = *mapNode->getMap();
  map.addLayer(timedTiff("a", "2020-12-31T12:00:00Z", "sat").get());
  map.addLayer(timedTiff("b", "2020-12-31T13:00:00Z", "sat").get());
  map.addLayer(timedTiff("untimed", nullptr, "sat").get());
  QCoreApplication::processEvents();
  AbstractLayerItem& sat = *groupItem("sat");
  EXPECT_EQ(2, sat.childCount()) << "a layer without a time gets no child";

  // Unchecking works on the map and leaves the item as the place where the group's times and text
  // are kept, from which checking can bring the layers back.
  sat.setChecked(false);
  QCoreApplication::processEvents();
  EXPECT_EQ(QStringList(), mapLayerNames("sat"));
  EXPECT_EQ(Qt::Unchecked, sat.checkState());
  EXPECT_EQ(QStringList({"366 2020 12:00:00", "366 2020 13:00:00"}), childTexts(sat)) << "children are kept";

  // Set while none of the group's layers are on the map. The item has to hold the value until the
  // layers are made again, and 0.4 must then reach both of them.
  sat.setOpacity(0.4);
  sat.setChecked(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(QStringList({"a", "b"}), mapLayerNames("sat"));
  EXPECT_EQ(Qt::Checked, sat.checkState());
  for (const char* name : {"a", "b"})
    EXPECT_FLOAT_EQ(0.4f, dynamic_cast<osgEarth::VisibleLayer&>(*map.getLayerByName(name)).getOpacity()) << name;
  ASSERT_EQ(2, sat.childCount());
  // The layers put back are new objects, so the child must have been bound again to the one now on
  // the map rather than keep its old pointer.
  EXPECT_EQ(map.getLayerByName("a"),
    sat.child(0)->userData(TimedLayerIntegration::USERDATA_LAYER_KEY).value<osgEarth::ImageLayer*>());

  // The opacity follows from a layer back to its group item.
  dynamic_cast<osgEarth::ImageLayer*>(map.getLayerByName("b"))->setOpacity(0.7f);
  // The call hands the layer's opacity to the group. The comparison allows 1e-6 because 0.7f
  // widened to double is about 0.69999999.
  group->processExternalOpacityChange(*dynamic_cast<osgEarth::ImageLayer*>(map.getLayerByName("b")));
  EXPECT_NEAR(0.7, sat.opacity(), 1e-6);
}

TEST_F(TimedLayerIntegrationTest, TheGroupsAreSavedAsTheyChangeAndANewInstanceShowsThemAndRecreatesTheirLayers)
{
  mapNode->getMap()->addLayer(timedTiff("a", "2020-12-31T12:00:00Z", "sat").get());
  mapNode->getMap()->addLayer(timedTiff("b", "2021-01-01T13:00:00Z", "sat").get());
  QCoreApplication::processEvents();
  // No processEvents() comes between this and reading the settings, so the change of opacity must
  // itself write the record.
  groupItem("sat")->setOpacity(0.5);
  const QVariantList saved = settings.value(Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY).toList();
  ASSERT_EQ(1, saved.size()) << "written when the group changed, not only when the group goes";
  EXPECT_EQ("sat", saved[0].toMap()["text"].toString());
  EXPECT_EQ(2, saved[0].toMap()["layers"].toList().size());

  // The first instance goes before the new map is made and the second instance reads the record,
  // so the two do not work on the same settings at once.
  group.reset();
  mapNode = new osgEarth::MapNode(new osgEarth::Map);
  timedManager.setMapNode(mapNode.get());
  Orvane::LayerTree::LayerTree secondTree;
  // Built without makeGroup(), so it has no manager, clock or map yet. What the next checks find
  // can therefore come from the settings alone.
  auto restored = std::make_unique<TimedLayerIntegration>(secondTree, settings, nullptr);
  AbstractLayerItem* sat = restored->rootItem()->findChild("sat");
  ASSERT_NE(nullptr, sat);
  EXPECT_EQ(Qt::Checked, sat->checkState());
  EXPECT_DOUBLE_EQ(0.5, sat->opacity());
  EXPECT_EQ(QStringList({"366 2020 12:00:00", "001 2021 13:00:00"}), childTexts(*sat));

  restored->setTimedLayerManager(&timedManager);
  restored->setMapNode(mapNode.get());
  QCoreApplication::processEvents();
  // Until a map was set the restored group counted as checked; against a map without its layers it
  // turns unchecked and waits for the user.
  EXPECT_EQ(Qt::Unchecked, sat->checkState()) << "its layers are not in the new map";
  sat->setChecked(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(QStringList({"a", "b"}), mapLayerNames("sat"));
  EXPECT_EQ(Qt::Checked, sat->checkState());
}

// A group whose saved text gives back no layer (not an earth file, or one without layers) cannot be shown:
// checking it marks it failed and says why, rather than showing it as loaded over nothing.
TEST_F(TimedLayerIntegrationTest, CheckingAGroupWhoseTextGivesNoLayersMarksItFailedAndSaysSo)
{
  for (const char* xml : {"not an earth file", "<map name=\"empty\"></map>"})
  {
    SCOPED_TRACE(xml);
    // The constructor reads the record, so this has to be written before makeGroup(). It is
    // written again for the second text because the group of the round before shared these
    // settings.
    settings.setValue(Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY, QVariantList{QVariantMap{{"text", "sat"},
      {"xml", xml}, {"layers", QVariantList{QVariantMap{{"text", "001 2021 00:00:00"}, {"name", "a"}}}}}});
    Orvane::LayerTree::LayerTree otherTree;
    const std::unique_ptr<TimedLayerIntegration> restored = makeGroup(otherTree);
    AbstractLayerItem* sat = restored->rootItem()->findChild("sat");
    ASSERT_NE(nullptr, sat);
    ASSERT_EQ(Qt::Unchecked, sat->checkState());

    // Starts after the setup, so messages from restoring the group are not counted.
    kelTest::NotifyCapture capture;
    sat->setChecked(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(QStringList(), mapLayerNames("sat"));
    EXPECT_TRUE(sat->userData(Orvane::MapEditor::BaseLayerIntegration::USERDATA_ERROR_STRING).toBool());
    EXPECT_EQ(QColor(Qt::darkGray),
      dynamic_cast<const Orvane::LayerTree::LayerTreeItem&>(*sat).textItem()->foreground().color());
    std::vector<std::string> errors;
    for (const kelTest::NotifyCapture::Message& message : capture.messages())
    {
      // Only errors are compared, which leaves room for lesser notices. The comparison of whole
      // lists demands exactly one error.
      if (message.severity == kelNotify::NOTIFY_ERROR)
        errors.push_back(message.text);
    }
    EXPECT_EQ(std::vector<std::string>{"Unable to deserialize the layers of time group: sat"}, errors);
  }
}

TEST_F(TimedLayerIntegrationTest, RemovalsInOnePassRebuildEachTouchedGroupOnceAndUntimedLayersNone)
{
  osgEarth::Map& map = *mapNode->getMap();
  map.addLayer(timedTiff("a", "2020-12-31T01:00:00Z", "sat").get());
  map.addLayer(timedTiff("b", "2020-12-31T02:00:00Z", "sat").get());
  map.addLayer(timedTiff("c", "2020-12-31T03:00:00Z", "sat").get());
  map.addLayer(timedTiff("d", "2020-12-31T04:00:00Z", "sat").get());
  map.addLayer(timedTiff("untimed", nullptr, "sat").get());
  QCoreApplication::processEvents();
  AbstractLayerItem& sat = *groupItem("sat");
  ASSERT_EQ(4, sat.childCount());

  // A layer of no time group schedules no rebuild: no pass runs, so the record is not even written.
  const QString untouched = "no pass since";
  // A text stands where the list of groups belongs. A pass would overwrite it with a list, so
  // finding it unchanged shows that no pass ran.
  settings.setValue(Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY, untouched);
  map.removeLayer(map.getLayerByName("untimed"));
  QCoreApplication::processEvents();
  EXPECT_EQ(untouched, settings.value(Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY).toString());
  EXPECT_EQ(4, sat.childCount());

  // Three removals before control returns to the event loop: one rebuild, which makes one child.
  const QModelIndex satIndex = tree.indexOf(dynamic_cast<Orvane::LayerTree::LayerTreeItem&>(sat));
  // Counting new rows tells one rebuild from several, which the final children cannot. One rebuild
  // after three removals makes 1 child; one rebuild for each removal would make 3 + 2 + 1 = 6.
  QSignalSpy inserted(&tree.model(), &QAbstractItemModel::rowsInserted);
  for (const char* name : {"a", "c", "d"})
    map.removeLayer(map.getLayerByName(name));
  EXPECT_EQ(4, sat.childCount()) << "rebuilt only when control returns to the event loop";
  QCoreApplication::processEvents();
  int childrenMade = 0;
  // rowsInserted carries the parent, the first and the last row, both inclusive: rows 0 to 0 are
  // one child. Insertions under other parents add nothing.
  for (const QList<QVariant>& arguments : inserted)
    childrenMade += arguments[0].toModelIndex() == satIndex ? arguments[2].toInt() - arguments[1].toInt() + 1 : 0;
  EXPECT_EQ(1, childrenMade);
  EXPECT_EQ(QStringList({"b black"}), childStates(sat));
  EXPECT_EQ(Qt::Checked, sat.checkState());

  // The group's last layer leaving: unchecked, its child kept.
  map.removeLayer(map.getLayerByName("b"));
  QCoreApplication::processEvents();
  EXPECT_EQ(Qt::Unchecked, sat.checkState());
  EXPECT_EQ(QStringList({"b black"}), childStates(sat));
}

// The group was waiting for its rebuild when the map changed: it still shows the opacity of its layer in
// the new map.
TEST_F(TimedLayerIntegrationTest, AGroupDueForARebuildTakesItsOpacityFromTheNewMap)
{
  osg::ref_ptr<osgEarth::GDALImageLayer> old = timedTiff("a", "2020-12-31T01:00:00Z", "sat");
  old->setOpacity(0.5f);
  mapNode->getMap()->addLayer(old.get());
  QCoreApplication::processEvents();
  AbstractLayerItem& sat = *groupItem("sat");
  ASSERT_DOUBLE_EQ(0.5, sat.opacity());

  // Removing the layer makes the group due for a rebuild. The event loop is not run before the map
  // changes below, so the rebuild is still pending at that point.
  mapNode->getMap()->removeLayer(old.get());
  osg::ref_ptr<osgEarth::GDALImageLayer> replacement = timedTiff("b", "2020-12-31T02:00:00Z", "sat");
  replacement->setOpacity(0.3f);
  mapNode = new osgEarth::MapNode(new osgEarth::Map);
  mapNode->getMap()->addLayer(replacement.get());
  // The manager learns of the new map before the group does, so that the replacement's time group
  // is known when the group looks for it.
  timedManager.setMapNode(mapNode.get());
  group->setMapNode(mapNode.get());
  QCoreApplication::processEvents();
  // 0.5 here would mean that the old layer's value had been kept.
  EXPECT_NEAR(0.3, sat.opacity(), 1e-6);
  EXPECT_EQ(QStringList({"b black"}), childStates(sat));
}

// A child keeps the address of its layer after the layer left with its map, and a layer of the next map
// may come to live at that address. Rebuilding the child's group leaves the other layer's child in place
// to follow the clock.
TEST_F(TimedLayerIntegrationTest, RebuildingAGroupLeavesTheChildOfALayerAtAStaleAddressOfItsOwn)
{
  osgEarth::Map& map = *mapNode->getMap();
  map.addLayer(timedTiff("a", "2020-12-31T01:00:00Z", "sat").get());
  // Its time is ahead of the clock, so "wx" starts without a current layer and its child is grey.
  map.addLayer(timedTiff("r", "2021-01-01T05:00:00Z", "wx").get());
  QCoreApplication::processEvents();
  AbstractLayerItem& wx = *groupItem("wx");
  ASSERT_EQ(QStringList({"r grey"}), childStates(wx));

  // The sat child stands for a layer gone from memory whose address r now has.
  groupItem("sat")->child(0)->setUserData(TimedLayerIntegration::USERDATA_LAYER_KEY,
    wx.child(0)->userData(TimedLayerIntegration::USERDATA_LAYER_KEY));
  // The new layer makes "sat" due for a rebuild and leaves "wx" alone. The rebuild drops the old
  // "sat" child, whose stored address now matches the layer of "wx".
  map.addLayer(timedTiff("b", "2020-12-31T02:00:00Z", "sat").get());
  QCoreApplication::processEvents();
  ASSERT_EQ(2, groupItem("sat")->childCount());

  // Passes 05:00, the time of r. Had the rebuild let go of the child by its layer's address, it
  // would no longer follow the clock and would stay grey.
  clock.setTime(stamp(utc("2021-01-01T06:00:00Z")));
  EXPECT_EQ(QStringList({"r black"}), childStates(wx));
}

// The layer has both a time and a time group in its config, but the integration relies on the
// manager to tell it so.
TEST_F(TimedLayerIntegrationTest, WithoutATimeStampedLayerManagerALayerGetsNoItem)
{
  Orvane::LayerTree::LayerTree otherTree;
  TimedLayerIntegration unmanaged(otherTree, settings, nullptr);
  unmanaged.setMapNode(mapNode.get());
  mapNode->getMap()->addLayer(timedTiff("a", "2020-12-31T01:00:00Z", "sat").get());
  QCoreApplication::processEvents();
  EXPECT_EQ(0, unmanaged.rootItem()->childCount());
}

/// A saved extent of the record in degrees.
QVariantMap savedExtent(double west, double south, double east, double north)
{
  return {{"hinit", "wgs84"}, {"west", west}, {"south", south}, {"east", east}, {"north", north}};
}

/// The west edges of the item's extents.
std::vector<double> wests(const AbstractLayerItem& item)
{
  std::vector<double> edges;
  for (const osgEarth::DataExtent& extent :
    item.userData(TimedLayerIntegration::USERDATA_EXTENTS_KEY).value<std::vector<osgEarth::DataExtent>>())
    edges.push_back(extent.west());
  return edges;
}

// The two "sat" entries differ in text, opacity and extent, so each check shows which entry won:
// 0.6 over 0.3 and west edge 5 over 1. The children are added up instead of replaced.
TEST_F(TimedLayerIntegrationTest, SavedEntriesOfOneTextMakeOneGroupWithTheLastEntrysDataAndAllChildren)
{
  // The children share one date and time, so their order cannot come from it.
  const auto child = [](const char* text, const char* name, int weight) {
    return QVariantMap{{"text", text}, {"name", name}, {"weight", weight},
      {"datetime", utc("2021-01-01T00:00:00Z")}, {"extents", QVariantList{savedExtent(0, 0, 1, 1)}}};
  };
  settings.setValue(Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY, QVariantList{
    QVariantMap{{"text", "sat"}, {"xml", "<map>first</map>"}, {"opacity", 0.3},
      {"extents", QVariantList{savedExtent(1, 0, 2, 1)}}, {"layers", QVariantList{child("001 2021 00:00:00", "a", 0)}}},
    QVariantMap{{"text", "wx"}, {"xml", ""}, {"layers", QVariantList{child("001 2021 00:00:00", "x", 0)}}},
    QVariantMap{{"text", "sat"}, {"xml", "<map>second</map>"}, {"opacity", 0.6},
      {"extents", QVariantList{savedExtent(5, 0, 6, 1)}}, {"layers", QVariantList{child("002 2021 00:00:00", "b", 1)}}},
    QVariantMap{{"text", "radar"}, {"xml", "<map>radar</map>"}, {"layers", QVariantList{child("003 2021 00:00:00", "r", 0)}}},
  });
  Orvane::LayerTree::LayerTree otherTree;
  TimedLayerIntegration restored(otherTree, settings, nullptr);
  EXPECT_EQ(QStringList({"sat", "radar"}), childTexts(*restored.rootItem())) << "an entry without text is skipped";
  AbstractLayerItem& sat = *restored.rootItem()->findChild("sat");
  EXPECT_DOUBLE_EQ(0.6, sat.opacity());
  EXPECT_EQ("<map>second</map>", sat.userData(TimedLayerIntegration::USERDATA_XML_KEY).toString());
  EXPECT_EQ(std::vector<double>{5}, wests(sat));
  EXPECT_EQ(QStringList({"001 2021 00:00:00", "002 2021 00:00:00"}), childTexts(sat));
  EXPECT_DOUBLE_EQ(1.0, restored.rootItem()->findChild("radar")->opacity()) << "no saved opacity";
}

// The extents are 10 degrees wide and start 20 degrees apart, so none coincide and the item shows
// all six. The limit of four applies to the record alone.
TEST_F(TimedLayerIntegrationTest, AGroupOfSixExtentsIsSavedAndRestoredWithItsFirstFour)
{
  for (int i = 0; i < 6; ++i)
  {
    // A single digit follows the 0, which makes valid hours for the six rounds, 00 to 05.
    const std::string hour = "2020-12-31T0" + std::to_string(i) + ":00:00Z";
    mapNode->getMap()->addLayer(timedTiff("layer" + std::to_string(i), hour.c_str(), "sat", 20.0 * i, 0, 20.0 * i + 10, 10).get());
  }
  QCoreApplication::processEvents();
  ASSERT_EQ(6u, wests(*groupItem("sat")).size());

  const QVariantList saved = settings.value(Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY).toList();
  ASSERT_EQ(1, saved.size());
  EXPECT_EQ(4, saved[0].toMap()["extents"].toList().size());
  group.reset();
  Orvane::LayerTree::LayerTree otherTree;
  TimedLayerIntegration restored(otherTree, settings, nullptr);
  const std::vector<double> restoredWests = wests(*restored.rootItem()->findChild("sat"));
  ASSERT_EQ(4u, restoredWests.size());
  // The first four west edges are 0, 20, 40 and 60, in the order of the layers' times.
  for (size_t i = 0; i < restoredWests.size(); ++i)
    EXPECT_NEAR(20.0 * i, restoredWests[i], 0.01) << i;
}

TEST_F(TimedLayerIntegrationTest, DeletingAGroupTakesItOutOfTheSavedRecord)
{
  mapNode->getMap()->addLayer(timedTiff("a", "2020-12-31T01:00:00Z", "sat").get());
  mapNode->getMap()->addLayer(timedTiff("r", "2020-12-31T01:00:00Z", "wx").get());
  QCoreApplication::processEvents();
  // Reads the record anew at each call, so it can serve as the condition that is polled below.
  const auto savedGroups = [this] {
    QStringList texts;
    for (const QVariant& saved : settings.value(Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY).toList())
      texts << saved.toMap()["text"].toString();
    return texts;
  };
  ASSERT_EQ(QStringList({"sat", "wx"}), savedGroups());

  // The user's Delete in the item's context menu.
  std::unique_ptr<QMenu> menu = tree.contextMenu(dynamic_cast<Orvane::LayerTree::LayerTreeItem&>(*groupItem("wx")));
  ASSERT_FALSE(menu->actions().isEmpty());
  ASSERT_EQ("Delete", menu->actions().back()->text());
  menu->actions().back()->trigger();
  // Waits up to ten seconds while events are processed, since the record need not have changed
  // when trigger() returns. On failure the message lists the groups still saved.
  EXPECT_TRUE(QTest::qWaitFor([&savedGroups] { return savedGroups() == QStringList{"sat"}; }, 10000))
    << savedGroups().join(",").toStdString();
}

TEST_F(TimedLayerIntegrationTest, ALayersOpacityReachesItsGroupItemSilentlyWhenItDiffersByAMillionthOrMore)
{
  osg::ref_ptr<osgEarth::GDALImageLayer> layer = timedTiff("a", "2020-12-31T01:00:00Z", "sat");
  layer->setOpacity(0.5f);
  mapNode->getMap()->addLayer(layer.get());
  QCoreApplication::processEvents();
  AbstractLayerItem& sat = *groupItem("sat");
  ASSERT_DOUBLE_EQ(0.5, sat.opacity());
  // Attached after the first binding, so the opacity taken from the layer at that point is not
  // counted.
  QSignalSpy announced(&sat, &AbstractLayerItem::opacityChanged);
  const struct
  {
    float layerOpacity;
    double shown;
  } cases[] = {
    {0.5000005f, 0.5},  // within a millionth: unchanged
    {0.51f, 0.51},
  };
  for (const auto& c : cases)
  {
    layer->setOpacity(c.layerOpacity);
    group->processExternalOpacityChange(*layer);
    // The tolerance is finer than the millionth under test: taking over 0.5000005 would be off by
    // about 5e-7 and fail.
    EXPECT_NEAR(c.shown, sat.opacity(), 1e-7) << c.layerOpacity;
  }
  // The item takes the value without emitting, so nothing that listens to it sends the opacity
  // back to the layers.
  EXPECT_EQ(0, announced.count());
}

/// The time-stamped group with its extents operation open to the test.
class ExtentsOfTimedGroup : public TimedLayerIntegration
{
public:
  using TimedLayerIntegration::TimedLayerIntegration;
  using TimedLayerIntegration::addGeoExtent_;
};

TEST_F(TimedLayerIntegrationTest, AnItemWithoutExtentsGivesNoneAndAGrouplessIntegrationSavesAnEmptyList)
{
  // The fixture's own group shares the settings and must be gone before the stale entry is
  // written.
  group.reset();
  const QString key = Orvane::MapEditor::TIMED_LAYERS_SETTINGS_KEY;
  // The entry has no text of its layers, so it restores no group. It would remain in the record if
  // an integration without groups wrote nothing.
  settings.setValue(key, QVariantList{QVariantMap{{"text", "stale"}}});
  {
    // The scope ends the integration before the record is read, and the tree, declared first,
    // outlives it.
    Orvane::LayerTree::LayerTree otherTree;
    ExtentsOfTimedGroup groupless(otherTree, settings, nullptr);
    AbstractLayerItem* item = groupless.rootItem()->addChild("no extents", 0);
    std::vector<osgEarth::DataExtent> extents;
    // Reports 1 for an item that carries no extents and leaves the vector as it was.
    EXPECT_EQ(1, groupless.addGeoExtent_(*item, extents));
    EXPECT_TRUE(extents.empty());
    otherTree.removeItem(item);
  }
  // The type is checked as well, because a missing value would also convert to an empty list.
  EXPECT_EQ(QVariant::List, settings.value(key).type());
  EXPECT_TRUE(settings.value(key).toList().isEmpty());
}

// With a filter the opacity is one minus the first number of its alpha offset, provided the second
// is 1: 0.25 reads as 0.75, and setting 0.5 stores 0.5.
TEST(TimedLayerOpacityTest, AnAlphaColourFilterCarriesTheOpacityInItsClearThreshold)
{
  osg::ref_ptr<osgEarth::ImageLayer> layer = new osgEarth::ImageLayer;
  layer->setOpacity(0.3f);
  EXPECT_FLOAT_EQ(0.3f, TimedLayerIntegration::layerOpacity(*layer)) << "without a filter, the layer's own";
  osg::ref_ptr<kelVis::AlphaColorFilter> filter = new kelVis::AlphaColorFilter;
  layer->addColorFilter(filter.get());
  filter->setAlphaOffset(osg::Vec2f(0.25f, 1.f));
  EXPECT_FLOAT_EQ(0.75f, TimedLayerIntegration::layerOpacity(*layer));
  TimedLayerIntegration::setLayerOpacity(*layer, 0.5);
  EXPECT_EQ(osg::Vec2f(0.5f, 1.f), filter->getAlphaOffset());
  // Setting the opacity went to the filter alone; the layer's own value is untouched.
  EXPECT_FLOAT_EQ(0.3f, layer->getOpacity());
  // With the second number at 0 the first one is ignored and the layer counts as fully opaque.
  filter->setAlphaOffset(osg::Vec2f(0.25f, 0.f));
  EXPECT_EQ(1.0, TimedLayerIntegration::layerOpacity(*layer));
}

}
