// Centring the focused view on entities, and the centre entry of an entity
// list with its jump to the nearest time at which an entity can be shown.

#include <memory>
#include <gtest/gtest.h>
#include <QAction>
#include <QTreeView>
#include "core/time/ClockImpl.h"
#include "core/time/TimeFormatterRegistry.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/AveragePositionNode.h"
#include "kelVis/CentroidManager.h"
#include "kelVis/EntityNode.h"
#include "kelVis/FocusManager.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/Viewer.h"
#include "qttoolkit/entitylists/CenterEntity.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/test/EntityStoreBuilder.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"

using kelQt::BindCenterEntityToEntityTreeComposite;
using kelQt::CenterEntity;
using kelQtTest::EntityStoreBuilder;

namespace {

/// A store on a real clock, shown by a scenario manager in a viewer whose main view has the focus:
/// a platform shown from 0 s, one whose updates at 10 s and 20 s hold no position (so it is never
/// active), with a beam, and a custom rendering on the first platform.
class CenterEntityTest : public ::testing::Test
{
protected:
  // Builds the scene in dependency order: the clock has its range before it is bound, the entities
  // exist before the scenario manager is bound to the store, and the focus is set last.
  CenterEntityTest()
  {
    const int year = store.referenceYear();
    clock.setStartTime(kelCore::TimeStamp(year, kelCore::Seconds(0.0)));
    clock.setEndTime(kelCore::TimeStamp(year, kelCore::Seconds(1000.0)));
    store.bindToClock(&clock);
    shown = build.add(kelData::PLATFORM, "Shown");
    build.addPlatformUpdate(shown, 0.0);
    other = build.add(kelData::PLATFORM, "Other");
    build.addPlatformUpdate(other, 0.0);
    hidden = build.add(kelData::PLATFORM, "Hidden");
    // The false marks an update without a position. These two times are the ones the jump tests
    // choose between.
    build.addPlatformUpdate(hidden, 10.0, false);
    build.addPlatformUpdate(hidden, 20.0, false);
    beam = build.add(kelData::BEAM, "Hidden beam", hidden);
    drawing = build.add(kelData::CUSTOM_RENDERING, "Drawing", shown);
    scenario->bind(&store);
    // At 14 s the first platform is active, and the hidden one lies 4 s after its first update and
    // 6 s before its second.
    setClock(14.0);
    focus = viewer->getMainView()->getFocusManager();
    focus->focus(viewer->getMainView());
  }

  // The clock is declared after the store and is therefore destroyed before it, so the store has
  // to let go of it here.
  ~CenterEntityTest() override { store.bindToClock(nullptr); }

  // Seconds count from the start of the store's reference year, as they do in clockSeconds(), so
  // values written and read can be compared directly.
  void setClock(double seconds) { clock.setTime(kelCore::TimeStamp(store.referenceYear(), kelCore::Seconds(seconds))); }

  double clockSeconds() const { return clock.currentTime().secondsSinceRefYear(store.referenceYear()).toDouble(); }

  // The node the main view's camera follows, or null while nothing has been centred. The tests
  // read the result of centring here.
  osg::Node* tether() const { return viewer->getMainView()->getCameraTether(); }

  kelData::MemoryDataStore store;
  EntityStoreBuilder build{store};
  kelCore::ClockImpl clock;
  osg::ref_ptr<kelVis::Viewer> viewer = new kelVis::Viewer;
  osg::ref_ptr<kelVis::ScenarioManager> scenario = new kelVis::ScenarioManager;
  // Not handed to a CenterEntity by the fixture; tests that need centroids pass it with
  // setCentroidManager().
  osg::ref_ptr<kelVis::CentroidManager> centroids = new kelVis::CentroidManager;
  // Set in the constructor body, once the viewer's main view can be asked for it.
  kelVis::FocusManager* focus = nullptr;
  kelData::ObjectId shown, other, hidden, beam, drawing;
};

TEST_F(CenterEntityTest, TethersTheFocusedViewToActiveEntitiesOrWithForce)
{
  CenterEntity center(*focus, *scenario);
  // These two checks pin down the setting: without one active and one inactive entity the cases
  // below would prove nothing.
  ASSERT_TRUE(scenario->find(shown)->isActive());
  ASSERT_FALSE(scenario->find(hidden)->isActive());
  EXPECT_EQ(center.getViewCenterableNode(shown), scenario->find(shown));
  // An id the scenario does not know gives null.
  EXPECT_EQ(center.getViewCenterableNode(12345), nullptr);

  center.centerOnEntity(hidden);
  EXPECT_EQ(tether(), nullptr) << "inactive, without force";
  center.centerOnEntity(shown);
  EXPECT_EQ(tether(), scenario->find(shown));
  center.centerOnEntity(hidden, true);
  EXPECT_EQ(tether(), scenario->find(hidden)) << "forced";
  // A selection of one id is centred on the entity itself, with no need for a centroid manager.
  center.centerOnSelection({shown});
  EXPECT_EQ(tether(), scenario->find(shown)) << "one id of a selection";

  // The focused view is looked up at the time of the call, so clearing the focus affects a
  // CenterEntity that already exists.
  focus->clearFocus();
  EXPECT_EQ(center.getViewCenterableNode(shown), nullptr) << "no focused view";
}

TEST_F(CenterEntityTest, SeveralEntitiesAreCentredOnTheirCentroid)
{
  CenterEntity center(*focus, *scenario);
  // Two of the three ids are known, so this selection needs a centroid, and without a manager the
  // camera is left as it was.
  center.centerOnSelection({shown, other, 999});
  EXPECT_EQ(tether(), nullptr) << "no centroid manager yet";
  center.setCentroidManager(centroids.get());
  center.centerOnSelection({shown, hidden, 999});
  // dynamic_cast gives null both for no tether and for a node of another kind, so the next check
  // covers the two.
  auto* centroid = dynamic_cast<kelVis::AveragePositionNode*>(tether());
  ASSERT_NE(centroid, nullptr);
  EXPECT_EQ(centroid->getIds(), (std::vector<uint64_t>{shown, hidden})) << "unknown ids left out, inactive kept";
  // An empty selection leaves the present tether in place instead of releasing it.
  center.centerOnSelection({});
  EXPECT_EQ(tether(), centroid);
}

TEST_F(CenterEntityTest, DoesNothingOnceTheManagersAreGone)
{
  CenterEntity center(*focus, *scenario);
  center.setCentroidManager(centroids.get());
  // Drops the fixture's references. A CenterEntity that kept the scenario manager alive would
  // still find the node of the active platform and fail the first check.
  scenario = nullptr;
  centroids = nullptr;
  EXPECT_EQ(center.getViewCenterableNode(shown), nullptr);
  center.centerOnEntity(shown, true);
  center.centerOnSelection({shown, other});
  EXPECT_EQ(tether(), nullptr);
}

/// The list of the store's entities with its centre entry bound to a CenterEntity.
class CenterEntityBindingTest : public CenterEntityTest
{
protected:
  CenterEntityBindingTest()
  {
    // The composite needs its model before the tests can select entities by id.
    composite.setModel(&model);
    binding.bind(false);
  }

  /// Selects the entities, opens the menu and reads the centre entry.
  QAction* openMenuOn(const QList<uint64_t>& ids)
  {
    // Starts from an empty selection, so ids of an earlier case do not linger; an empty list then
    // stays at that.
    composite.clearSelection();
    if (!ids.isEmpty())
      composite.setSelected(ids);
    // Stands in for a right click. The entry is read after this signal because its text and state
    // are brought up to date when the menu is requested.
    emit composite.rightClickMenuRequested(nullptr);
    // Matched by its opening words, since the part in brackets changes with the selection.
    for (QAction* action : composite.view()->findChildren<QAction*>())
      if (action->text().startsWith("Center On Selection"))
        return action;
    return nullptr;
  }

  /// The text of the entry that jumps to the time.
  QString jumpText(double seconds) const
  {
    const kelCore::TimeFormatterRegistry formatter(false);
    // Uses the store's own reference year, so the expected text does not depend on which year that
    // is.
    const int year = store.referenceYear();
    return QString("Center On Selection (Time %1)")
      .arg(QString::fromStdString(formatter.toString(kelCore::TIMEFORMAT_ORDINAL,
        kelCore::TimeStamp(year, kelCore::Seconds(seconds)), year, 3)));
  }

  // The order of these members matters: the binding refers to the centre object and the composite,
  // so it is built after them and destroyed first.
  kelQt::EntityTreeModel model{nullptr, &store};
  kelQt::EntityTreeComposite composite;
  CenterEntity center{*focus, *scenario};
  BindCenterEntityToEntityTreeComposite binding{center, composite, store};
};

TEST_F(CenterEntityBindingTest, CentreEntryFollowsTheSelection)
{
  // The jump is offered for a single inactive platform. Together with an active one it is not, and
  // the beam gets no jump from the updates of its host. For the hidden platform at 14 s, 10 s is
  // nearer than 20 s.
  const struct
  {
    QList<uint64_t> ids;
    bool enabled;
    QString text;
  } cases[] = {
    {{}, false, "Center On Selection (No entities selected)"},
    {{shown}, true, "Center On Selection"},
    {{shown, other}, true, "Center On Selection"},
    {{shown, hidden}, false, "Center On Selection (Inactive entity selected)"},
    {{beam}, false, "Center On Selection (Inactive entity selected)"},
    {{hidden}, true, jumpText(10.0)},
  };
  for (const auto& c : cases)
  {
    QAction* entry = openMenuOn(c.ids);
    ASSERT_NE(entry, nullptr);
    // Checks the composite's own state as well as the text, as the two could drift apart.
    EXPECT_EQ(composite.useCenterAction(), c.enabled) << c.text.toStdString();
    EXPECT_EQ(entry->text(), c.text);
  }
}

TEST_F(CenterEntityBindingTest, InactivePlatformsJumpToTheNearestUpdate)
{
  // Covers a time before the first update, one after the last, and the middle: 15 s is 5 s from
  // both updates and goes to the earlier, while 16 s is 4 s from 20 s and 6 s from 10 s.
  const struct
  {
    double now;
    double nearest;
  } cases[] = {{5.0, 10.0}, {14.0, 10.0}, {15.0, 10.0}, {16.0, 20.0}, {25.0, 20.0}};
  for (const auto& c : cases)
  {
    setClock(c.now);
    EXPECT_EQ(openMenuOn({hidden})->text(), jumpText(c.nearest)) << c.now;
  }

  setClock(16.0);
  // Opening the menu comes before the request, as it does for a user, and has the entry offer 20
  // s.
  openMenuOn({hidden});
  emit composite.centerOnEntityRequested(hidden);
  EXPECT_DOUBLE_EQ(clockSeconds(), 20.0) << "the clock moves first";
  EXPECT_EQ(tether(), scenario->find(hidden)) << "then the view centres with force";

  // With drawing switched off, a jump in time would not show the platform, so the entry goes back
  // to the plain inactive text.
  build.setDraw(hidden, false);
  EXPECT_EQ(openMenuOn({hidden})->text(), "Center On Selection (Inactive entity selected)") << "not drawn";
}

TEST_F(CenterEntityBindingTest, AClockThatMayNotBeMovedOffersNoJump)
{
  // The platform still has its updates at 10 s and 20 s; the locked clock alone takes the jump
  // away.
  clock.setControlsDisabled(true);
  EXPECT_FALSE(openMenuOn({hidden})->isEnabled());
  EXPECT_EQ(openMenuOn({hidden})->text(), "Center On Selection (Inactive entity selected)");
  clock.setControlsDisabled(false);

  setClock(16.0);
  EXPECT_EQ(openMenuOn({hidden})->text(), jumpText(20.0));
  // The mode changes between the opening of the menu and the request. The clock therefore has to
  // be checked again when the request arrives, not just when the entry is built.
  clock.setMode(kelCore::Clock::MODE_FREEWHEEL);
  emit composite.centerOnEntityRequested(hidden);
  EXPECT_NE(clockSeconds(), 20.0) << "live after the check: no time change";
  EXPECT_EQ(tether(), scenario->find(hidden)) << "but centred with force";
  EXPECT_EQ(openMenuOn({hidden})->text(), "Center On Selection (Inactive entity selected)");
}

TEST_F(CenterEntityBindingTest, CustomRenderingsJumpToTheirNearestDrawTime)
{
  ASSERT_FALSE(scenario->find(drawing)->isActive());
  EXPECT_EQ(openMenuOn({drawing})->text(), "Center On Selection (Inactive entity selected)") << "no commands";

  // The draw switches leave the drawing visible from 10 s to 30 s and again from 60 s. The outline
  // commands at 5 s and 35 s lie outside those spans and must not count as times to jump to.
  build.addOutlineCommand(drawing, 5.0);
  build.addDataDrawCommand(drawing, 10.0, true);
  build.addDataDrawCommand(drawing, 30.0, false);
  build.addOutlineCommand(drawing, 35.0);
  build.addDataDrawCommand(drawing, 60.0, true);
  // The switch off at 30 s is no longer drawn, so the span ends just before it. From 40 s that end
  // is about 10 s away and the next switch on 20 s. From 44 s it is about 14 s against 16 s, and
  // from 50 s about 20 s against 10 s, which turns the choice to 60 s.
  const struct
  {
    double now;
    double nearest;
  } cases[] = {
    {2.0, 10.0},        // nothing before: the later switch on
    {20.0, 20.0},       // drawing now
    {40.0, 29.999999},  // the last moment before the switch off, nearer than the next switch on
    {50.0, 60.0},
    {44.0, 29.999999},
  };
  for (const auto& c : cases)
  {
    setClock(c.now);
    EXPECT_EQ(openMenuOn({drawing})->text(), jumpText(c.nearest)) << c.now;
  }
}

TEST_F(CenterEntityBindingTest, DoubleClickCentresWhenAsked)
{
  // A second binding on the same composite, because the fixture's own was bound with false.
  BindCenterEntityToEntityTreeComposite doubleClick(center, composite, store);
  doubleClick.bind(true);
  // A double click can either expand a row or centre on it, so binding with true switches the
  // expanding off.
  EXPECT_FALSE(composite.expandsOnDoubleClick());
  emit composite.itemDoubleClicked(hidden);
  EXPECT_EQ(tether(), nullptr) << "inactive: a double click does not force";
  emit composite.itemDoubleClicked(shown);
  EXPECT_EQ(tether(), scenario->find(shown));
  // Two ids would need a centroid, so the tether from the double click stays.
  emit composite.centerOnSelectionRequested({shown, other});
  EXPECT_EQ(tether(), scenario->find(shown)) << "no centroid manager";
}

}
