/*
 * Checks the entity tree model, in its flat list form and its hosted tree form, against entities
 * created in a running test host. Additions reach the model as events and wait for a delayed
 * commit, so a test must call commit(), ask for an index, or cause a rebuild before it looks at
 * rows. Removals, preference changes and data mode changes act at once. Some tests hand events to
 * listenToEvents themselves, which lets the model's rows and the host's entities differ on
 * purpose. Most tests attach Qt's model tester in fatal mode, so a broken model contract ends the
 * run at the change that caused it.
 */
#include <set>
#include <gtest/gtest.h>
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include "pluginapi/DOVeriClock.h"
#include "pluginapi/DOVeriScenario.h"
#include "plugins/common/pluginutils/qt/test/PluginUtilsQtTestSupport.h"
#include "testing/QtTestApplication.h"
#include "utils/time/TimeString.h"

namespace
{

using PluginUtilsQtTest::beam;
using PluginUtilsQtTest::gate;
using PluginUtilsQtTest::laser;
using PluginUtilsQtTest::platform;
using PluginUtilsQtTest::rowIds;
using Ids = std::vector<uint64_t>;

class EntityTreeModelTest : public ::testing::Test, public PluginUtilsQtTest::ModelFixture
{
protected:
  /// Lets the commit timer of the pending additions fire.
  void commit()
  {
    // The wait spins the event loop until the first inserted row. One commit inserts all its rows
    // in a single pass, so they are all there when the wait returns. With nothing to insert it
    // lasts the full second and reports no failure.
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    inserted.wait(1000);
  }

  /// The time as the host's clock format shows it.
  static QString timeText(double seconds)
  {
    // Takes format and reference year from the host, so expected texts follow its settings instead
    // of assuming them.
    const auto format = static_cast<kelCore::TimeFormat>(DOVeri::clockGetTimeFormat());
    return QString::fromStdString(UTILS::getTimeString(DOVeri::getReferenceYear(), seconds, format, 5, true, false,
                                                       UTILS::NUMERIC_BASE_DECIMAL));
  }

  // Any index of a row will do, since the column is chosen here. Invalid data reads as an empty
  // string, so tests that must tell the two apart ask the model directly.
  QString text(const QModelIndex& index, int column, int role = Qt::DisplayRole) const
  {
    return model.data(index.sibling(index.row(), column), role).toString();
  }
};

TEST_F(EntityTreeModelTest, ListAndTreeFormsOfAPlatformWithABeamWithAGate)
{
  const uint64_t plane = platform("plane");
  const uint64_t radar = beam(plane, "radar");
  const uint64_t window = gate(radar, "window");
  // Builds the rows from the host immediately, so the test need not wait for the additions still
  // pending.
  model.forceRefresh();
  QAbstractItemModelTester listTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(rowIds(model), (Ids{window, radar, plane})) << "every entity after the entities it hosts";
  EXPECT_EQ(model.rowCount(model.index(plane)), 0);
  EXPECT_EQ(text(model.index(plane), 0), "plane");
  EXPECT_EQ(text(model.index(radar), 0), "radar");

  model.setToTreeView();
  // A tester examines the model when it is constructed, so a second one walks the tree form from
  // the start.
  QAbstractItemModelTester treeTester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(rowIds(model), (Ids{plane}));
  const QModelIndex planeRow = model.index(plane);
  EXPECT_EQ(rowIds(model, planeRow), (Ids{radar}));
  EXPECT_EQ(rowIds(model, model.index(radar)), (Ids{window}));
  EXPECT_EQ(model.parent(model.index(window)), model.index(radar));
  EXPECT_FALSE(model.parent(planeRow).isValid());
  // Views and proxies follow Qt's convention that children hang under column 0; the same row asked
  // through column 1 has to look childless.
  EXPECT_EQ(model.rowCount(planeRow.sibling(0, 1)), 0) << "only column 0 has children";
  EXPECT_EQ(model.columnCount(planeRow), 6);
}

TEST_F(EntityTreeModelTest, EveryKindSitsUnderItsHostInTheHostsListOrder)
{
  const uint64_t plane = platform("plane");
  const uint64_t radar = beam(plane, "radar");
  const uint64_t window = gate(radar, "window");
  const DOVeri::PIProjectorHeader projectorHeader("lamp");
  const uint64_t beamLamp = DOVeri::createProjector(radar, &projectorHeader);
  const uint64_t pointer = laser(plane, "pointer");
  const DOVeri::PILobHeader lobHeader("bearings");
  const uint64_t bearings = DOVeri::createLob(plane, &lobHeader);
  const uint64_t planeLamp = DOVeri::createProjector(plane, &projectorHeader);
  const DOVeri::PICustomRenderingHeader drawingHeader("drawing");
  const uint64_t carried = DOVeri::createCustomRendering(plane, &drawingHeader);
  // Host id 0 means no host, so this one belongs at the root in the tree form.
  const uint64_t loose = DOVeri::createCustomRendering(0, &drawingHeader);
  const uint64_t ship = platform("ship");
  model.forceRefresh();
  // The order goes by kind and not by creation: the custom rendering was made last on the platform
  // but comes before the laser, and ship comes before the unhosted rendering that was made
  // earlier. In the list form each host follows everything it carries.
  EXPECT_EQ(rowIds(model), (Ids{window, beamLamp, radar, carried, pointer, bearings, planeLamp, plane, ship, loose}));

  model.setToTreeView();
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  EXPECT_EQ(rowIds(model), (Ids{plane, ship, loose}));
  EXPECT_EQ(rowIds(model, model.index(plane)), (Ids{radar, carried, pointer, bearings, planeLamp}));
  EXPECT_EQ(rowIds(model, model.index(radar)), (Ids{window, beamLamp}));
}

TEST_F(EntityTreeModelTest, ThreeAdditionsWithinTheDelayMakeOneCommitInTheirOrder)
{
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  // A braced list evaluates its elements from left to right, so the ids are in creation order and
  // can be compared with the row order.
  const Ids added = {platform("first"), platform("second"), platform("third")};
  EXPECT_EQ(model.rowCount(), 0) << "additions wait for the commit";
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  ASSERT_TRUE(inserted.wait(1000));
  EXPECT_EQ(inserted.count(), 3) << "the first insertion's commit inserts all three, one notice per row";
  EXPECT_EQ(rowIds(model), added);

  // Shows that the timer is not spent after its first run: the next addition has to start it
  // again.
  const uint64_t fourth = platform("fourth");
  commit();
  EXPECT_EQ(rowIds(model), (Ids{added[0], added[1], added[2], fourth})) << "a later addition arms a new commit";
}

TEST_F(EntityTreeModelTest, AskingForAPendingEntitysIndexCommitsAllPendingAdditions)
{
  const uint64_t first = platform("first");
  const uint64_t second = platform("second");
  // The const reference selects the const overload, which cannot commit and so does not find the
  // pending entity. The plain call below commits everything queued, which puts second in row 1
  // after first.
  const PluginUtils::EntityTreeModel& constModel = model;
  EXPECT_FALSE(constModel.index(second).isValid());
  const QModelIndex found = model.index(second);
  ASSERT_TRUE(found.isValid());
  EXPECT_EQ(found.row(), 1);
  EXPECT_EQ(rowIds(model), (Ids{first, second}));
}

TEST_F(EntityTreeModelTest, APendingAdditionRemovedBeforeTheCommitNeverBecomesARowAndATwiceQueuedIdOnlyOne)
{
  const uint64_t kept = platform("kept");
  const uint64_t dropped = platform("dropped");
  DOVeri::removeEntity(dropped);
  // Events carry a pointer to the id, and the payload is not const, so the constant id is copied
  // into a variable first.
  uint64_t again = kept;
  // Announces kept a second time while its first addition is still queued.
  model.listenToEvents(PI_APPEVENT_ADDPLATFORM, &again);
  commit();
  EXPECT_EQ(rowIds(model), (Ids{kept}));
}

TEST_F(EntityTreeModelTest, HostedEntitiesJoinTheirHostInTheTreeFormAndTheRootWithoutHostRow)
{
  model.setToTreeView();
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  const uint64_t plane = platform("plane");
  const uint64_t radar = beam(plane, "radar");
  commit();
  EXPECT_EQ(rowIds(model), (Ids{plane}));
  EXPECT_EQ(rowIds(model, model.index(plane)), (Ids{radar}));

  // A beam whose platform the model never heard of.
  hearEvents(false);
  // The model does not hear this platform being added, so when the beam is announced by hand its
  // host has no row to hang it under.
  const uint64_t ship = platform("ship");
  uint64_t sonar = beam(ship, "sonar");
  model.listenToEvents(PI_APPEVENT_ADDBEAM, &sonar);
  commit();
  EXPECT_EQ(rowIds(model), (Ids{plane, sonar})) << "a host without row leaves the entity at the root";
}

TEST_F(EntityTreeModelTest, RemovingAPlatformInTheTreeFormTakesItsSubtreeAndFreesTheirIds)
{
  const uint64_t plane = platform("plane");
  const uint64_t radar = beam(plane, "radar");
  const uint64_t window = gate(radar, "window");
  const uint64_t ship = platform("ship");
  // Changing the form rebuilds the rows from the host, which also takes in the additions still
  // pending.
  model.setToTreeView();
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  uint64_t gone = plane;
  // Only the model is told of the removal; the host still has the platform with its beam and gate.
  // A single removal notice covers the whole subtree.
  model.listenToEvents(PI_APPEVENT_REMOVEOBJECT, &gone);
  EXPECT_EQ(removed.count(), 1);
  EXPECT_EQ(rowIds(model), (Ids{ship}));
  EXPECT_FALSE(model.index(radar).isValid());
  EXPECT_FALSE(model.index(window).isValid());
  uint64_t laterBeam = radar;
  // A host can report the hosted entities after their platform. Their ids must already be
  // forgotten by then, or a second removal would be attempted on rows that are gone.
  model.listenToEvents(PI_APPEVENT_REMOVEOBJECT, &laterBeam);
  EXPECT_EQ(removed.count(), 1) << "the beam's own removal finds nothing";

  // The rebuild asks the host again, so the platform, beam and gate removed from the model alone
  // return. The ship is then removed in the host itself, and its event takes the row.
  model.setToListView();
  DOVeri::removeEntity(ship);
  EXPECT_EQ(rowIds(model), (Ids{window, radar, plane})) << "the host's removal event takes the row";
}

TEST_F(EntityTreeModelTest, CellsShowTheEntitysValuesAndTimes)
{
  const uint64_t plane = platform("plane", 10.0, 4711);
  DOVeri::setObjectAlias(plane, "the plane");
  // The start time -1 marks a platform without a time span, which the start column shows as
  // "Static".
  const uint64_t fixed = platform("tower", -1.0);
  const uint64_t pointer = laser(plane, "pointer");
  const uint64_t marker = laser(plane, "marker");
  // The clock is set below to run from 0 to 20, so the point at 30 falls outside it and the one at
  // 5 inside.
  const DOVeri::PILaserPoint late(30.0, 0.1, 0.2, 0.0);
  const DOVeri::PILaserPoint early(5.0, 0.1, 0.2, 0.0);
  ASSERT_EQ(DOVeri::addLaserOriDataPoint(pointer, &late), 0);
  ASSERT_EQ(DOVeri::addLaserOriDataPoint(marker, &early), 0);
  const DOVeri::PICustomRenderingHeader header("drawing");
  const uint64_t drawing = DOVeri::createCustomRendering(0, &header);
  DOVeri::clockSetBegin(0.0);
  DOVeri::clockSetEnd(20.0);
  model.forceRefresh();
  // Adds the scenario as the last row, under id 0.
  model.setIncludeScenario(true);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);

  const QModelIndex planeRow = model.index(plane);
  EXPECT_EQ(text(planeRow, 0), "plane") << "the alias shows only when the host says so";
  EXPECT_EQ(text(planeRow, 2), "4711");
  EXPECT_EQ(model.data(planeRow.sibling(planeRow.row(), 3)).toInt(), 1);
  EXPECT_EQ(text(planeRow, 0, Qt::ToolTipRole), "Name: plane\nAlias: the plane\nType: Platform\nOriginal ID: 4711");
  EXPECT_EQ(text(planeRow, 2, Qt::ToolTipRole), "Original ID");
  EXPECT_EQ(model.data(planeRow, Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignLeft));
  EXPECT_EQ(model.data(planeRow.sibling(planeRow.row(), 4), Qt::TextAlignmentRole).toInt(),
            static_cast<int>(Qt::AlignRight));
  // This check builds its expectation with the same formatter as the host's settings; the next one
  // pins the literal text, so a change of format does not slip through both.
  EXPECT_EQ(text(planeRow, 4), timeText(10.0));
  EXPECT_EQ(text(planeRow, 4), "001 1970 00:00:10") << "the clock's day-of-year format";

  EXPECT_EQ(text(model.index(fixed), 4), "Static");
  EXPECT_EQ(text(model.index(pointer), 4), timeText(0.0)) << "a laser without points in the clock's span starts at 0";
  EXPECT_EQ(text(model.index(marker), 4), timeText(5.0)) << "a laser starts at its first point in the clock's span";
  // Invalid is not the same as 0: the cell stays empty instead of claiming that there are no
  // points.
  EXPECT_FALSE(model.data(model.index(drawing).sibling(model.index(drawing).row(), 3)).isValid())
    << "a custom rendering's point count stays unknown";

  const QModelIndex scenarioRow = model.index(uint64_t{0});
  ASSERT_TRUE(scenarioRow.isValid());
  EXPECT_EQ(scenarioRow.row(), model.rowCount() - 1);
  EXPECT_EQ(text(scenarioRow, 0), "Scenario");
  EXPECT_EQ(text(scenarioRow, 2), "0");
  EXPECT_FALSE(model.data(scenarioRow.sibling(scenarioRow.row(), 3)).isValid());
  EXPECT_EQ(text(scenarioRow, 4), timeText(DOVeri::clockGetBegin())) << "the scenario row shows the clock's span";
  EXPECT_EQ(text(scenarioRow, 5), timeText(DOVeri::clockGetEnd()));
  // With icons off, the type column gives text for entities, so an empty cell here is the scenario
  // row's own answer and not the effect of the icon setting.
  model.setUseEntityIcons(false);
  EXPECT_TRUE(text(scenarioRow, 1).isEmpty()) << "the scenario row has no type text";
  model.setIncludeScenario(false);
  EXPECT_FALSE(model.index(uint64_t{0}).isValid());
}

TEST_F(EntityTreeModelTest, TheTypeColumnShowsTheIconOrTheAbbreviation)
{
  const uint64_t plane = platform("plane");
  const uint64_t radar = beam(plane, "radar");
  const uint64_t pointer = laser(plane, "pointer");
  model.forceRefresh();
  // Taken once and used on both sides of the switch, so changing between icons and text has to
  // leave the rows in place.
  const QModelIndex typeCell = model.index(radar).sibling(model.index(radar).row(), 1);
  ASSERT_TRUE(model.useEntityIcons());
  // Exactly one of the two roles answers at a time: the decoration while icons are on, the display
  // text while they are off.
  EXPECT_FALSE(model.data(typeCell).isValid());
  EXPECT_FALSE(model.data(typeCell, Qt::DecorationRole).value<QIcon>().isNull());
  model.setUseEntityIcons(false);
  EXPECT_FALSE(model.data(typeCell, Qt::DecorationRole).isValid());
  EXPECT_EQ(model.data(typeCell).toString(), "B");
  EXPECT_EQ(model.data(model.index(pointer).sibling(model.index(pointer).row(), 1)).toString(), "L");
}

TEST_F(EntityTreeModelTest, TheHeaderNamesTheSixColumns)
{
  QStringList titles;
  for (int section = 0; section < model.columnCount(); ++section)
    titles.push_back(model.headerData(section, Qt::Horizontal).toString());
  EXPECT_EQ(titles, (QStringList{"Name", "Type", "ID", "# Points", "Start Time", "End Time"}));
  EXPECT_FALSE(model.headerData(6, Qt::Horizontal).isValid());
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), static_cast<int>(Qt::AlignHCenter));
}

// The model starts in the list form, so the first two calls ask for what it already has. Of the
// next two only the first changes the form, which gives one reset in all.
TEST_F(EntityTreeModelTest, SwitchingToTheCurrentFormDoesNotRebuild)
{
  platform("plane");
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  model.setToListView();
  model.toggleTreeView(false);
  EXPECT_EQ(resets.count(), 0);
  model.toggleTreeView(true);
  model.setToTreeView();
  EXPECT_EQ(resets.count(), 1);
}

TEST_F(EntityTreeModelTest, FileAndPreferenceEventsRereadTheRowsAndClosingRebuilds)
{
  const uint64_t plane = platform("plane");
  const uint64_t ship = platform("ship");
  model.forceRefresh();
  const DOVeri::PIPlatformHeader renamed("jet");
  DOVeri::updateHeader(plane, &renamed);
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // This event's payload is a set of ids, where additions and removals carry a single id.
  std::set<uint64_t> preferences{plane};
  model.listenToEvents(PI_APPEVENT_PREFSCHANGE, &preferences);
  ASSERT_EQ(changed.count(), 1);
  // One notice spans the entity's whole row, from column 0 to column 5, because a changed header
  // can alter several cells.
  EXPECT_EQ(changed.front()[0].toModelIndex(), model.index(plane));
  EXPECT_EQ(changed.front()[1].toModelIndex().column(), 5);
  EXPECT_EQ(text(model.index(plane), 0), "jet");

  // The host's own changes of its data mode announce the file events.
  host.scenario.initScenario("live", true, 0, DOVeri::PINetworkProtocol_t{}, "");
  // One notice from the preference event plus one for each of the two rows makes 3; stopping live
  // mode adds two more and makes 5.
  EXPECT_EQ(changed.count(), 3) << "going live reads every row again";
  host.scenario.stopLiveMode();
  EXPECT_EQ(changed.count(), 5) << "and so does going back to the file";
  hearEvents(false);
  // Created while the model is not listening, so it has no row until something rebuilds the model.
  // Its presence at the end proves that closing read the host's list anew.
  const uint64_t unheard = platform("unheard");
  hearEvents(true);
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  host.scenario.deleteScenario();
  EXPECT_EQ(resets.count(), 1) << "closing the scenario rebuilds from what the host lists at the announcement";
  // The host announces the closing before it drops its entities, so the rebuilt model still lists
  // all three.
  EXPECT_EQ(rowIds(model), (Ids{plane, ship, unheard}));
}

TEST_F(EntityTreeModelTest, EventsAboutUnknownIdsAndOtherEventsChangeNothing)
{
  const uint64_t plane = platform("plane");
  model.forceRefresh();
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  // An id well past the one just created, which the host has not given to any entity.
  uint64_t unknown = plane + 1000;
  std::set<uint64_t> unknownSet{unknown};
  model.listenToEvents(PI_APPEVENT_REMOVEOBJECT, &unknown);
  model.listenToEvents(PI_APPEVENT_PREFSCHANGE, &unknownSet);
  model.refreshEntity(unknown);
  // Each of these events is sent with an id the model does not know, and the counters below would
  // show a reset, removal or repaint caused by it.
  for (PIApplicationEvents_t ignored : {PI_APPEVENT_CRITEXIT, PI_APPEVENT_SERVERSTATUS, PI_APPEVENT_MOTIONSTOP,
                                        PI_APPEVENT_DELETEVIEWPORT, PI_APPEVENT_FLUSHDATA, PI_APPEVENT_TOLIVE,
                                        PI_APPEVENT_PRE_REMOVEOBJECT, PI_APPEVENT_POST_REMOVEOBJECT})
    model.listenToEvents(ignored, &unknown);
  // The model queues the id without asking the host about it; the check happens at the commit,
  // which the index call below brings about.
  model.listenToEvents(PI_APPEVENT_ADDPLATFORM, &unknown);
  EXPECT_FALSE(model.index(unknown).isValid()) << "asking commits the pending addition";
  EXPECT_EQ(changed.count() + removed.count() + resets.count(), 0);
  EXPECT_EQ(rowIds(model), (Ids{plane})) << "an addition of an entity the host does not know is skipped";
}

}
