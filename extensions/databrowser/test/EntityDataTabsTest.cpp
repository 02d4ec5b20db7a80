/*
 * Runs the entity data tabs against a real in-memory store and scene and checks the item models
 * behind the panel's trees. The fixture commits its entities, updates and commands, creates the
 * field dictionary, binds the scene and only then moves the store to 2.5, so that there is data
 * for the scene to apply. Most tests build a panel, put a tab on it and call fillTab with entity
 * ids, then read the rows back through the tree models and the ProtobufItemModel roles. Sections
 * are judged by group boxes looked up by object name, so renaming a box makes findChild return
 * null.
 */
#include <sys/stat.h>
#include <QAction>
#include <QMessageBox>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTreeView>
#include <gtest/gtest.h>
#include "core/time/ClockImpl.h"
#include "extensions/databrowser/EntityDataGui.h"
#include "extensions/databrowser/EntityDataTabs.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/ScenarioManager.h"
#include "qttoolkit/widgets/test/FileDialogTestSupport.h"
#include "testing/BoxTextRunner.h"
#include "testing/FileModes.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "utils/qt/DialogRunnerApi.h"
#include "utils/qt/RefreshGroupBox.h"
#include "utils/qt/UnitContextAdapter.h"

namespace
{

using Orvane::DataBrowser::BeamDataTab;
using Orvane::DataBrowser::CustomRenderingDataTab;
using Orvane::DataBrowser::EntityDataGui;
using Orvane::DataBrowser::ProtobufItemModel;
using Orvane::Dictionary::FieldDictionary;

/// The header texts of a table, in column order.
QStringList headers(const QAbstractItemModel& model)
{
  QStringList texts;
  for (int column = 0; column < model.columnCount(); ++column)
    texts << model.headerData(column, Qt::Horizontal).toString();
  return texts;
}

/// The times of a table's rows, in the order shown.
std::vector<double> times(const QAbstractItemModel& model)
{
  std::vector<double> values;
  for (int row = 0; row < model.rowCount(); ++row)
    values.push_back(model.index(row, 0).data(ProtobufItemModel::TIME_ROLE).toDouble());
  return values;
}

/// A real memory store and scene with a host platform, a beam with three updates and two commands,
/// a beam with neither and a custom rendering with two commands; the scene stands at time 2.5.
class EntityDataTabsTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // One transaction creates all entities. Their ids are read before the commit because later
    // transactions address the entities by id alone.
    kelData::DataStore::Transaction txn;
    platform_ = store_.addPlatform(&txn)->id();
    // Walking over the addresses of the two members gives both beams identical properties, so what
    // sets them apart is only the name, updates and commands that beam_ receives further down.
    for (uint64_t* beam : {&beam_, &quietBeam_})
    {
      kelData::BeamProperties* properties = store_.addBeam(&txn);
      properties->set_hostid(platform_);
      *beam = properties->id();
    }
    rendering_ = store_.addCustomRendering(&txn)->id();
    kelData::LobGroupProperties* lobGroup = store_.addLobGroup(&txn);
    lobGroup->set_hostid(platform_);
    lobGroup_ = lobGroup->id();
    kelData::ProjectorProperties* projector = store_.addProjector(&txn);
    projector->set_hostid(platform_);
    projector_ = projector->id();
    txn.commit();
    setName(lobGroup_, "Peilung");
    // Each point's azimuth is its update's time plus an offset, giving 1.1, 1.2, 2.1 and 2.2. All
    // four differ, so a list of azimuths alone proves the order of updates and of the points
    // within them.
    for (double time : {1.0, 2.0})
    {
      kelData::DataStore::Transaction lobTxn;
      kelData::LobGroupUpdate* update = store_.addLobGroupUpdate(lobGroup_, &lobTxn);
      update->set_time(time);
      for (double azimuth : {0.1, 0.2})
      {
        kelData::LobGroupUpdatePoint* point = update->add_datapoints();
        point->set_time(time);
        point->set_azimuth(time + azimuth);
        point->set_range(1000.0);
      }
      lobTxn.commit();
    }
    // With the scene at 2.5, the update at 2.0 is the latest one reached and the one at 3.0 is
    // still ahead; that separates the applied update from the newest stored one.
    for (double time : {1.0, 2.0, 3.0})
    {
      kelData::DataStore::Transaction projectorTxn;
      store_.addProjectorUpdate(projector_, &projectorTxn)->set_time(time);
      projectorTxn.commit();
    }
    // The name mixes a non-ASCII letter, quotation marks and a comma, so a test that reads it back
    // also covers its encoding.
    setName(beam_, "Récepteur \"Nord\", 2");
    kelData::DataStore::Transaction platformTxn;
    kelData::PlatformUpdate* position = store_.addPlatformUpdate(platform_, &platformTxn);
    position->set_time(0.0);
    position->set_x(6378137.0);
    position->set_y(0.0);
    position->set_z(0.0);
    platformTxn.commit();
    for (double time : {1.0, 2.0, 3.0})
    {
      kelData::DataStore::Transaction updateTxn;
      kelData::BeamUpdate* update = store_.addBeamUpdate(beam_, &updateTxn);
      update->set_time(time);
      update->set_range(time * 100);
      updateTxn.commit();
    }
    // The beam and the rendering get the same command times, one before the scene's time and one
    // exactly at it.
    for (double time : {1.5, 2.5})
    {
      kelData::DataStore::Transaction commandTxn;
      store_.addBeamCommand(beam_, &commandTxn)->set_time(time);
      commandTxn.commit();
      kelData::DataStore::Transaction renderingTxn;
      store_.addCustomRenderingCommand(rendering_, &renderingTxn)->set_time(time);
      renderingTxn.commit();
    }
    FieldDictionary::create(&store_);
    scene_ = new kelVis::ScenarioManager;
    scene_->bind(&store_);
    // Comes after bind, so that the scene is already attached to the store when time moves.
    store_.update(2.5);
  }

  // Undoes SetUp in reverse. The scene is unbound while the store still exists, since the members
  // are destroyed only after TearDown has run.
  void TearDown() override
  {
    scene_->unbind(&store_);
    FieldDictionary::destroy();
  }

  // Opens and commits a transaction of its own, so a test can also rename an entity after the tab
  // has been filled.
  void setName(uint64_t id, const char* name)
  {
    kelData::DataStore::Transaction txn;
    store_.mutable_commonPrefs(id, &txn)->set_name(name);
    txn.commit();
  }

  // Declared before scene_ and therefore destroyed after it; keep this order, as the scene is
  // bound to this store.
  kelData::MemoryDataStore store_;
  uint64_t platform_ = 0;
  uint64_t beam_ = 0;
  uint64_t quietBeam_ = 0;
  uint64_t rendering_ = 0;
  uint64_t lobGroup_ = 0;
  uint64_t projector_ = 0;
  osg::ref_ptr<kelVis::ScenarioManager> scene_;
  const Orvane::Dictionary::Test::RecordingFormatter formatter_;
  UTILS::UnitContextAdapter unitContext_;
};

TEST_F(EntityDataTabsTest, OneBeamFillsEverySectionWithStoredRowsNewestFirst)
{
  EntityDataGui panel(nullptr, true, nullptr);
  BeamDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  panel.connectSlots();
  tab.fillTab(&store_, {beam_});

  const QAbstractItemModel& properties = *panel.propertiesTree()->model();
  ASSERT_EQ(1, properties.rowCount());
  // Only the first and the last title are pinned, which leaves the columns between them free to
  // change.
  EXPECT_EQ("Entity Name", headers(properties).front());
  EXPECT_EQ("Late", headers(properties).back());
  EXPECT_EQ(QString::fromUtf8("Récepteur \"Nord\", 2"), properties.index(0, 0).data().toString());
  EXPECT_EQ(1, panel.preferencesTree()->model()->rowCount());
  // The current state is the update the scene applies at 2.5.
  const QAbstractItemModel& current = *panel.currentStateTree()->model();
  ASSERT_EQ(1, current.rowCount());
  EXPECT_EQ(2.0, current.index(0, 0).data(ProtobufItemModel::TIME_ROLE).toDouble());
  // The rows are read through the model the view itself uses, so this is the order on screen:
  // updates stored as 1, 2, 3 come back as 3, 2, 1.
  EXPECT_EQ((std::vector<double>{3.0, 2.0, 1.0}), times(*panel.dataTree()->model()));
  EXPECT_EQ((std::vector<double>{2.5, 1.5}), times(*panel.commandsTree()->model()));
  EXPECT_TRUE(headers(*panel.dataTree()->model()).front().startsWith("Time"));
  // The panel is never shown, so isVisible would be false for every child. isHidden tells whether
  // the box itself was hidden.
  EXPECT_FALSE(panel.findChild<QWidget*>("dataPointGroupBox")->isHidden());
  EXPECT_FALSE(panel.findChild<QWidget*>("commandsGroupBox")->isHidden());
  EXPECT_EQ("3 Stored Data Points ", panel.findChild<UTILS::RefreshGroupBox*>("dataPointGroupBox")->suffix());
}

TEST_F(EntityDataTabsTest, ASaveIntoAFolderThatTakesNoFileGetsABoxNamingTheFileAndTheReason)
{
  // The test relies on mode 0555 refusing a new file, which does not hold for a user who bypasses
  // permissions.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  EntityDataGui panel(nullptr, true, nullptr);
  BeamDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  panel.connectSlots();
  tab.fillTab(&store_, {beam_});
  // The test keeps a share of the runner so that it can read the collected box texts after the
  // save.
  auto runner = std::make_shared<kelTest::BoxTextRunner>();
  panel.setDialogRunner(runner);
  kelTest::ScratchDirectory scratch;
  const std::string closed = scratch.file("closed");
  ASSERT_EQ(0, ::mkdir(closed.c_str(), 0555));
  const QString file = QString::fromStdString(closed + "/beam.csv");
  kelQtTest::ScopedFileDialogs dialogs;
  // The file dialog is answered with this path in advance, so no user has to choose one.
  dialogs.dialogs->answer = QStringList{file};
  kelTest::NotifyCapture console;
  // Saving is the first action of the tree, so reordering the actions breaks this line. The
  // folder's mode is put back before the texts are compared, which makes it writable again by the
  // time scratch goes out of scope.
  panel.propertiesTree()->actions().front()->trigger();
  ::chmod(closed.c_str(), 0755);
  // The whole list is compared, so a second box would fail the test just as a wrong text would.
  EXPECT_EQ(QStringList{"Unable to Save File: Saving the file has failed.  Please see the console for more details.\n\n" +
                        file + " was not saved:\n\nUnable to write to specified file: Could not write " + file +
                        ": Permission denied"},
    runner->texts);
}

TEST_F(EntityDataTabsTest, SeveralEntitiesShowTheirCurrentRowsAndHideStoredDataAndCommands)
{
  EntityDataGui panel(nullptr, true, nullptr);
  BeamDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  // The row counts below hold only while this offset lands on an id that the store does not use.
  const uint64_t removed = quietBeam_ + 100;
  tab.fillTab(&store_, {beam_, quietBeam_, removed});

  // The quiet beam is in the store but its node has applied no update; the last id is no entity.
  EXPECT_EQ(2, panel.propertiesTree()->model()->rowCount());
  // Three ids go in and two rows come out: the unknown id is dropped without leaving a blank row.
  EXPECT_EQ(2, panel.preferencesTree()->model()->rowCount());
  EXPECT_EQ(1, panel.currentStateTree()->model()->rowCount());
  EXPECT_TRUE(panel.findChild<QWidget*>("dataPointGroupBox")->isHidden());
  EXPECT_TRUE(panel.findChild<QWidget*>("commandsGroupBox")->isHidden());
}

TEST_F(EntityDataTabsTest, TheTimerRefreshesCurrentTablesButNotStoredData)
{
  EntityDataGui panel(nullptr, true, nullptr);
  BeamDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  tab.fillTab(&store_, {beam_});
  kelData::DataStore::Transaction txn;
  // Added after the filling. The store now holds four updates for this beam, while the data table
  // was built from three.
  store_.addBeamUpdate(beam_, &txn)->set_time(4.0);
  txn.commit();
  setName(beam_, "Ψ");
  store_.update(4.0);

  // The new name and the update at 4.0 must arrive through this call alone; a stored data count of
  // 3 rather than 4 shows that the timer left that table as it was.
  tab.timerUpdate(&store_, {beam_});
  EXPECT_EQ(QString::fromUtf8("Ψ"), panel.propertiesTree()->model()->index(0, 0).data().toString());
  EXPECT_EQ(4.0, panel.currentStateTree()->model()->index(0, 0).data(ProtobufItemModel::TIME_ROLE).toDouble());
  EXPECT_EQ(3, panel.dataTree()->model()->rowCount());
  // An entity removed while shown leaves empty tables.
  store_.removeEntity(beam_);
  // The id is still passed although its entity is gone, so the filling has to clear the earlier
  // rows instead of keeping them.
  tab.fillTab(&store_, {beam_});
  EXPECT_EQ(0, panel.propertiesTree()->model()->rowCount());
  EXPECT_EQ(0, panel.dataTree()->model()->rowCount());
  EXPECT_EQ(0, panel.commandsTree()->model()->rowCount());
}

TEST_F(EntityDataTabsTest, ACustomRenderingHasCommandsButNeverCurrentStateOrStoredData)
{
  EntityDataGui panel(nullptr, true, nullptr);
  CustomRenderingDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  // Both sections are asked for explicitly, so that their absence below comes from the kind of
  // entity and not from a switch that was off.
  tab.showData(true);
  tab.showCurrentState(true);
  tab.fillTab(&store_, {rendering_});

  EXPECT_FALSE(tab.hasData());
  EXPECT_FALSE(tab.hasCurrentState());
  EXPECT_TRUE(panel.findChild<QWidget*>("dataPointGroupBox")->isHidden());
  EXPECT_TRUE(panel.findChild<QWidget*>("currentStateBox")->isHidden());
  EXPECT_EQ(1, panel.propertiesTree()->model()->rowCount());
  EXPECT_FALSE(headers(*panel.propertiesTree()->model()).contains("Late"));
  EXPECT_EQ((std::vector<double>{2.5, 1.5}), times(*panel.commandsTree()->model()));
}

/// The azimuths of a table's rows, in the order the model holds them.
std::vector<double> azimuths(const ProtobufItemModel& model)
{
  std::vector<double> values;
  for (int row = 0; row < model.rowCount(); ++row)
  {
    // The role hands the message over as a bare void pointer, so the cast has no type check. Pass
    // only a model whose rows hold line of bearing points; another message type would be read as
    // the wrong class.
    const auto* point = static_cast<const kelData::LobGroupUpdatePoint*>(
      model.index(row, 0).data(ProtobufItemModel::MESSAGE_ROLE).value<void*>());
    values.push_back(point->azimuth());
  }
  return values;
}

TEST_F(EntityDataTabsTest, ALineOfBearingGroupShowsItsCurrentAndStoredPoints)
{
  EntityDataGui panel(nullptr, true, nullptr);
  Orvane::DataBrowser::LobGroupDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  tab.fillTab(&store_, {lobGroup_});

  // Stored points come oldest update first, each update's points in stored order.
  const auto* data = dynamic_cast<const ProtobufItemModel*>(
    static_cast<QSortFilterProxyModel*>(panel.dataTree()->model())->sourceModel());
  // The tree's model is a sorting proxy, and the rows are taken from the source beneath it so that
  // the view's sorting plays no part. The cast gives null for any other source, and the assertion
  // stops the test before that is dereferenced.
  ASSERT_NE(nullptr, data);
  EXPECT_EQ((std::vector<double>{1.1, 1.2, 2.1, 2.2}), azimuths(*data));
  const QAbstractItemModel& current = *panel.currentStateTree()->model();
  // An empty table would let the loop below pass without checking a single name.
  ASSERT_LT(0, current.rowCount());
  for (int row = 0; row < current.rowCount(); ++row)
    EXPECT_EQ("Peilung", current.index(row, 0).data().toString());
  EXPECT_EQ("Late", headers(*panel.propertiesTree()->model()).back());
}

TEST_F(EntityDataTabsTest, AProjectorShowsItsAppliedUpdateAndStoredUpdatesNewestFirst)
{
  EntityDataGui panel(nullptr, true, nullptr);
  Orvane::DataBrowser::ProjectorDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  tab.fillTab(&store_, {projector_});

  EXPECT_EQ((std::vector<double>{3.0, 2.0, 1.0}), times(*panel.dataTree()->model()));
  // Taken at 2.5, between the updates at 2.0 and 3.0.
  EXPECT_EQ((std::vector<double>{2.0}), times(*panel.currentStateTree()->model()));
  EXPECT_FALSE(headers(*panel.propertiesTree()->model()).contains("Late"));
  EXPECT_EQ(1, panel.propertiesTree()->model()->rowCount());
}

TEST_F(EntityDataTabsTest, AClickedRowWithATimeRequestsIt)
{
  EntityDataGui panel(nullptr, true, nullptr);
  BeamDataTab tab(&panel, formatter_, unitContext_, scene_.get());
  panel.connectSlots();
  tab.fillTab(&store_, {beam_});
  QSignalSpy requests(&panel, &EntityDataGui::timeRequested);

  // Commands are listed newest first, so row 0 is 2.5 and row 1 is 1.5. The invalid index sent
  // next must request nothing, which keeps the count at one.
  emit panel.commandsTree()->clicked(panel.commandsTree()->model()->index(1, 0));
  emit panel.dataTree()->clicked(QModelIndex());
  ASSERT_EQ(1, requests.size());
  EXPECT_EQ(1.5, requests.front().front().toDouble());
}

TEST_F(EntityDataTabsTest, TheRefreshButtonWorksInLiveModeOnlyAndAModeChangeRefills)
{
  EntityDataGui withoutClock(nullptr, true, nullptr);
  EXPECT_FALSE(withoutClock.findChild<UTILS::RefreshGroupBox*>("dataPointGroupBox")->isRefreshEnabled());

  // Declared before the panel that receives its address, so the clock outlives it.
  kelCore::ClockImpl clock;
  // Set before the panel is built, so the enabled button below reflects the mode found at
  // construction.
  clock.setMode(kelCore::Clock::MODE_FREEWHEEL);
  EntityDataGui panel(nullptr, true, &clock);
  auto* box = panel.findChild<UTILS::RefreshGroupBox*>("dataPointGroupBox");
  EXPECT_TRUE(box->isRefreshEnabled());
  panel.connectSlots();
  QSignalSpy refills(&panel, &EntityDataGui::updateDataList);
  emit box->refreshClicked();
  clock.setMode(kelCore::Clock::MODE_STEP);
  EXPECT_FALSE(box->isRefreshEnabled());
  // One refill comes from the click and one from the switch to step mode.
  EXPECT_EQ(2, refills.size());
}

}
