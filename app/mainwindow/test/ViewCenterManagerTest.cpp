// Centring the focused view on the platforms of a bound memory store, on an entity of the
// context menu and on the scenario's origin, without drawing.

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QSettings>
#include "app/extensions/ViewMenuPopupManipulator.h"
#include "core/time/Angle.h"
#include "pluginapi/WhatWasClicked.h"
#include "app/mainwindow/ViewCenterManager.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/CustomRenderingNode.h"
#include "kelVis/FocusManager.h"
#include "kelVis/PlatformModelNode.h"
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/View.h"
#include "kelVis/Viewer.h"
#include "platform/kelVis/test/StoreBuilder.h"
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"

namespace {

using Orvane::Gui::ViewCenterManager;

// Gives the tests a store, a scenario that mirrors it and a focused view, with no platforms at
// first. Most checks compare the view's tether with a platform's model node, which is what the
// camera follows once a platform is centred.
class ViewCenterManagerTest : public ::testing::Test
{
protected:
  ViewCenterManagerTest()
  {
    // Binding comes before a test adds platforms, so that the scenario makes nodes for them.
    scenario->bind(&store);
    focus()->focus(view());
    // A known starting view with heading 30, pitch -45 and range 20000 m, which the tests later
    // expect to be kept.
    view()->lookAt(0.0, 0.0, 0.0, 30.0, -45.0, 20000.0, 0.0);
  }

  // Unbinds while the store and the scenario both exist; the members are destroyed only after this
  // body.
  ~ViewCenterManagerTest() override { scenario->unbind(&store); }

  /// A platform with data from 0 s on, so that it is active at the store's time 10 s.
  kelData::ObjectId addPlatform(const std::string& name)
  {
    const kelData::ObjectId id = build.addPlatform(name);
    build.addPlatformUpdate(id, 0.0, 10.0, 20.0, 1000.0);
    store.update(10.0);
    return id;
  }

  kelVis::View* view() const { return viewer->getMainView(); }
  kelVis::FocusManager* focus() const { return view()->getFocusManager(); }
  // Expects the id of a platform the scenario already holds, since the node found is used without
  // a check.
  osg::Node* model(kelData::ObjectId id) const { return scenario->find<kelVis::PlatformNode>(id)->getModel(); }

  /// The text of the centring entry in the context menu of the clicked record; empty when it has none.
  QString menuEntry(const Lintra::Extensions::WhatWasClicked& clicked, QAction** action = nullptr)
  {
    // Replaces the menu of the previous call, so an action handed out by that call must not be
    // used after this one.
    menu = std::make_unique<QMenu>();
    manipulator.populateMenu(*menu, const_cast<Lintra::Extensions::WhatWasClicked*>(&clicked));
    for (QAction* entry : menu->actions())
    {
      // Written only when the menu has an entry; with an empty menu the caller's pointer keeps its
      // old value.
      if (action)
        *action = entry;
      return entry->text();
    }
    return QString();
  }

  // Describes a click on an entity the way the menu listeners expect it: the type, plus the id as
  // an unsigned 64-bit property.
  static Lintra::Extensions::WhatWasClicked entity(kelData::ObjectId id)
  {
    Lintra::Extensions::WhatWasClicked clicked;
    clicked.type = Lintra::Extensions::CLICKED_ENTITY;
    clicked.properties[Lintra::Extensions::CLICKED_PROPERTY_ENTITY_ID] = QVariant::fromValue<qulonglong>(id);
    return clicked;
  }

  kelData::MemoryDataStore store;
  kelVisTest::StoreBuilder build{store};
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  Lintra::Extensions::ViewMenuPopupManipulator manipulator;
  // Built before the constructor's body binds the store and focuses the view, so the manager has
  // to ask for the focused view and the platforms when it is called, not when it is made.
  std::unique_ptr<ViewCenterManager> manager =
    std::make_unique<ViewCenterManager>(&store, scenario.get(), focus(), manipulator);
  std::unique_ptr<QMenu> menu;
};

}

TEST_F(ViewCenterManagerTest, FirstNextCentresTheFirstPlatformAndFirstPreviousTheLast)
{
  const kelData::ObjectId a = addPlatform("A");
  addPlatform("B");
  const kelData::ObjectId c = addPlatform("C");
  // Nothing has been centred yet, so the round begins with A, the platform added first.
  manager->centerNext();
  EXPECT_EQ(view()->getCameraTether(), model(a));
  EXPECT_NEAR(view()->getViewpoint().range()->as(osgEarth::Units::METERS), 20000.0, 1e-6) << "range kept";
  EXPECT_NEAR(view()->getViewpoint().heading()->as(osgEarth::Units::DEGREES), 30.0, 1e-9) << "heading kept";
  EXPECT_NEAR(view()->getViewpoint().pitch()->as(osgEarth::Units::DEGREES), -45.0, 1e-9) << "pitch kept";

  // A second manager has no earlier centring to go on from. With the tether released as well, its
  // first step backwards starts at the end of the round and takes C.
  ViewCenterManager other(&store, scenario.get(), focus(), manipulator);
  view()->tetherCamera(nullptr);
  other.centerPrev();
  EXPECT_EQ(view()->getCameraTether(), model(c));
}

TEST_F(ViewCenterManagerTest, NextSkipsTheTetheredPlatform)
{
  const kelData::ObjectId a = addPlatform("A");
  const kelData::ObjectId b = addPlatform("B");
  const kelData::ObjectId c = addPlatform("C");
  manager->centerNext();
  ASSERT_EQ(view()->getCameraTether(), model(a));
  // Tethers B behind the manager's back. The manager centred A last, so B would be next, but the
  // view follows it already and the step goes on to C.
  view()->tetherCamera(model(b));
  manager->centerNext();
  EXPECT_EQ(view()->getCameraTether(), model(c)) << "B is tethered already";
}

TEST_F(ViewCenterManagerTest, NextAndPreviousSkipInactiveAndHiddenPlatforms)
{
  // With its first data at 20 s this platform is not yet active at the store's time of 10 s.
  const kelData::ObjectId later = build.addPlatform("data from 20 s");
  build.addPlatformUpdate(later, 20.0, 10.0, 20.0, 1000.0);
  const kelData::ObjectId hidden = addPlatform("hidden");
  build.setDraw(hidden, false);
  const kelData::ObjectId c = addPlatform("C");
  const kelData::ObjectId d = addPlatform("D");
  store.update(10.0);
  // These two conditions must hold, or the steps below would prove nothing about skipping.
  ASSERT_FALSE(scenario->find(later)->isActive());
  ASSERT_FALSE(scenario->find(hidden)->isVisible());
  // The order is the late platform, the hidden one, C, D, so the first step passes over two
  // platforms to reach C.
  manager->centerNext();
  EXPECT_EQ(view()->getCameraTether(), model(c));
  view()->tetherCamera(model(d));
  manager->centerNext();
  EXPECT_EQ(view()->getCameraTether(), model(c)) << "round past D, tethered, and the two others";
  // Backwards from C come the hidden and the late platform, both skipped, and the round then wraps
  // from the start to D.
  manager->centerPrev();
  EXPECT_EQ(view()->getCameraTether(), model(d));
}

TEST_F(ViewCenterManagerTest, ASinglePlatformAlreadyTetheredIsNotCentredAgain)
{
  const kelData::ObjectId a = addPlatform("A");
  manager->centerNext();
  ASSERT_EQ(view()->getCameraTether(), model(a));
  // A viewpoint with nothing but a range changes the distance and leaves the tether in place. The
  // 5000 m differ from the 20000 m of the start, so a later change of the view would show.
  view()->setViewpoint([] {
    osgEarth::Viewpoint range;
    range.range() = osgEarth::Distance(5000.0, osgEarth::Units::METERS);
    return range;
  }(), 0.0);
  manager->centerNext();
  EXPECT_EQ(view()->getCameraTether(), model(a));
  EXPECT_NEAR(view()->getViewpoint().range()->as(osgEarth::Units::METERS), 5000.0, 1e-6) << "not tethered anew";
}

TEST_F(ViewCenterManagerTest, WithoutFocusPlatformsOrScenarioTheViewIsLeftAlone)
{
  manager->centerNext();
  EXPECT_EQ(view()->getCameraTether(), nullptr) << "no platform";
  addPlatform("A");
  // The platform is there now, so only the missing focus can hold back the three calls below.
  focus()->clearFocus();
  manager->centerNext();
  manager->centerPrev();
  manager->centerOrigin();
  EXPECT_EQ(view()->getCameraTether(), nullptr);
  EXPECT_NEAR(view()->getViewpoint().focalPoint()->x(), 0.0, 1e-9);
  EXPECT_EQ(menuEntry(entity(1)), QString()) << "no focused view: no entry";

  focus()->focus(view());
  osg::ref_ptr<kelVis::ScenarioManager> gone = new kelVis::ScenarioManager;
  // The manager is given a live scenario, whose last reference held by the test is dropped on the
  // next line; the manager must cope with finding it gone.
  ViewCenterManager expired(&store, gone.get(), focus(), manipulator);
  gone = nullptr;
  expired.centerNext();
  EXPECT_EQ(view()->getCameraTether(), nullptr) << "the scene's entities are gone";
}

TEST_F(ViewCenterManagerTest, TheContextMenuCentresOrUncentresPlatformsAndCustomRenderings)
{
  const kelData::ObjectId a = addPlatform("A");
  addPlatform("B");
  const kelData::ObjectId c = addPlatform("C");
  // Hosted by A, which could be centred itself; the beam still gets no entry of its own.
  kelData::ObjectId beam = build.addBeam(a, 10.0, 5.0, 0x00FF00FF);
  kelData::ObjectId custom = 0;
  {
    // The enclosing block ends the transaction before the store is updated, and the id is copied
    // out because the properties are not used beyond it.
    kelData::DataStore::Transaction txn;
    kelData::CustomRenderingProperties* properties = store.addCustomRendering(&txn);
    properties->set_hostid(a);
    custom = properties->id();
    txn.commit();
  }
  store.update(10.0);

  QAction* action = nullptr;
  EXPECT_EQ(menuEntry(entity(beam)), QString()) << "a beam is not centred";
  EXPECT_EQ(menuEntry(entity(999)), QString()) << "no such entity";
  // A click on the scene carries no entity id, so there is nothing to centre.
  Lintra::Extensions::WhatWasClicked scene;
  scene.type = Lintra::Extensions::CLICKED_SCENE;
  EXPECT_EQ(menuEntry(scene), QString());

  EXPECT_EQ(menuEntry(entity(c), &action), "Center");
  action->trigger();
  EXPECT_EQ(view()->getCameraTether(), model(c));
  // Centring through the menu counts as a step of the round: next goes on from C, not from the
  // start.
  manager->centerNext();
  EXPECT_EQ(view()->getCameraTether(), model(a)) << "next after C wraps to A";

  // The platform the view follows offers Uncenter, which keeps heading, pitch and range.
  const osgEarth::Viewpoint before = view()->getViewpoint();
  EXPECT_EQ(menuEntry(entity(a), &action), "Uncenter");
  action->trigger();
  EXPECT_EQ(view()->getCameraTether(), nullptr);
  // Only the tether may go; the camera must not jump in heading, pitch or distance when it is
  // released.
  const osgEarth::Viewpoint after = view()->getViewpoint();
  EXPECT_NEAR(after.heading()->as(osgEarth::Units::DEGREES), before.heading()->as(osgEarth::Units::DEGREES), 1e-9);
  EXPECT_NEAR(after.pitch()->as(osgEarth::Units::DEGREES), before.pitch()->as(osgEarth::Units::DEGREES), 1e-9);
  EXPECT_NEAR(after.range()->as(osgEarth::Units::METERS), before.range()->as(osgEarth::Units::METERS), 1e-6);

  // A custom rendering is followed through its locator node, once it is active.
  auto* rendering = scenario->find<kelVis::CustomRenderingNode>(custom);
  ASSERT_NE(rendering, nullptr);
  EXPECT_EQ(menuEntry(entity(custom), &action), "Center");
  action->trigger();
  // The entry is offered for an inactive rendering too, but triggering it changes nothing, and the
  // view stays free after the Uncenter above.
  EXPECT_EQ(view()->getCameraTether(), nullptr) << "not active: not centred";
  rendering->setCustomActive(true);
  store.update(10.0);
  // The menu is built again after the rendering became active, and the action now takes effect.
  EXPECT_EQ(menuEntry(entity(custom), &action), "Center");
  action->trigger();
  EXPECT_EQ(view()->getCameraTether(), rendering->locatorNode());
  // The entry recognises the locator node as the tether of this rendering, just as it recognises a
  // platform's model.
  EXPECT_EQ(menuEntry(entity(custom), &action), "Uncenter");
}

TEST_F(ViewCenterManagerTest, CenterOriginLooksAtTheReferenceOriginOrTheInitialView)
{
  kelTest::ScratchDirectory scratch;
  // Sends settings objects made without arguments to an INI file in the scratch directory. This
  // has to come before the first such object is created, and it applies to the whole process, not
  // only to this test.
  QCoreApplication::setOrganizationName("ViewCenterManagerTest");
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(scratch.path()));
  {
    // The block destroys the settings object, which writes its values out, before anything is
    // centred.
    QSettings settings;
    // These values differ from the starting view and from the reference origin below, field by
    // field, so each check shows which source was used.
    const std::pair<const char*, double> initial[] = {{"Latitude", 12.5}, {"Longitude", -45.0}, {"Altitude", 100.0},
      {"Heading", 90.0}, {"Elevation", -60.0}, {"Range", 300000.0}};
    for (const auto& value : initial)
      settings.setValue(QString("Main Window/Initial View/") + value.first, value.second);
  }
  const kelData::ObjectId a = addPlatform("A");
  manager->centerNext();
  // The view has to follow a platform first, or the release of the tether could not be observed.
  ASSERT_EQ(view()->getCameraTether(), model(a));

  // An origin with latitude and longitude (radians).
  {
    kelData::DataStore::Transaction txn;
    auto* origin = store.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->mutable_referencella();
    origin->set_lat(0.5);
    origin->set_lon(-1.0);
    origin->set_alt(250.0);
    txn.commit();
  }
  manager->centerOrigin();
  EXPECT_EQ(view()->getCameraTether(), nullptr) << "the tether is released";
  osgEarth::Viewpoint now = view()->getViewpoint();
  // The focal point holds longitude in x and latitude in y, in degrees, so 0.5 radians become
  // about 28.65 and -1.0 about -57.30.
  EXPECT_NEAR(now.focalPoint()->y(), 0.5 * kelCore::RAD2DEG, 1e-9);
  EXPECT_NEAR(now.focalPoint()->x(), -1.0 * kelCore::RAD2DEG, 1e-9);
  EXPECT_NEAR(now.focalPoint()->z(), 250.0, 1e-6);
  // The origin supplies a position alone; heading, pitch and range stay as they were in the
  // starting view.
  EXPECT_NEAR(now.heading()->as(osgEarth::Units::DEGREES), 30.0, 1e-9);
  EXPECT_NEAR(now.pitch()->as(osgEarth::Units::DEGREES), -45.0, 1e-9);
  EXPECT_NEAR(now.range()->as(osgEarth::Units::METERS), 20000.0, 1e-6);

  // A latitude without longitude is no origin: the Initial View settings are used.
  {
    kelData::DataStore::Transaction txn;
    // The latitude of 0.5 remains set, so this also checks that half an origin is not mixed with
    // the settings.
    store.mutable_scenarioProperties(&txn)->mutable_coordinateframe()->mutable_referencella()->clear_lon();
    txn.commit();
  }
  manager->centerOrigin();
  now = view()->getViewpoint();
  EXPECT_NEAR(now.focalPoint()->y(), 12.5, 1e-9);
  EXPECT_NEAR(now.focalPoint()->x(), -45.0, 1e-9);
  EXPECT_NEAR(now.focalPoint()->z(), 100.0, 1e-6);
  // Unlike the reference origin, the initial view replaces heading, pitch and range as well as the
  // position.
  EXPECT_NEAR(now.heading()->as(osgEarth::Units::DEGREES), 90.0, 1e-9);
  EXPECT_NEAR(now.pitch()->as(osgEarth::Units::DEGREES), -60.0, 1e-9);
  EXPECT_NEAR(now.range()->as(osgEarth::Units::METERS), 300000.0, 1e-6);
}
