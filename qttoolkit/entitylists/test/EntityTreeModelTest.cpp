// The entity list of a data store: its tree and flat shapes, its columns and
// tool tips, and how it follows the store.

#include <fstream>
#include <vector>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QColor>
#include <QIcon>
#include <QSignalSpy>
#include "core/text/FileUtils.h"
#include "kelData/MemoryDataStore.h"
#include "qttoolkit/entitylists/EntityTreeModel.h"
#include "qttoolkit/entitylists/test/EntityStoreBuilder.h"
#include "testing/QtTestApplication.h"
#include "testing/QtTestPrinters.h"
#include "testing/ScratchDirectory.h"

using kelQt::EntityTreeModel;
using kelQtTest::EntityStoreBuilder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// The ids of the rows below `parent`, in row order.
std::vector<uint64_t> rowIds(const EntityTreeModel& model, const QModelIndex& parent = QModelIndex())
{
  // Rows are read through column 0. An invalid parent, the default, gives the top-level rows,
  // which in the flat list are all rows.
  std::vector<uint64_t> ids;
  for (int row = 0; row < model.rowCount(parent); ++row)
    ids.push_back(model.uniqueId(model.index(row, 0, parent)));
  return ids;
}

/// Waits until the model inserted rows; false when none came.
bool waitForInsertion(EntityTreeModel& model)
{
  // The spy sees only insertions made after this call. Calling it after an addition still works
  // because the model holds additions back until its timer fires, and that needs the event loop
  // that wait() runs.
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  return inserted.wait(5000);
}

/// A store with a platform that hosts one entity of every kind (the beam a gate and a projector),
/// a second platform and a custom rendering without host.
class EntityTreeModelTest : public ::testing::Test
{
protected:
  // Hosts are added before the entities they host, because the builder needs the host's id. The
  // order matters to the tests, which expect siblings in the order of addition. Only p1, b1 and p2
  // get an original id.
  EntityTreeModelTest()
  {
    p1 = build.add(kelData::PLATFORM, "Alpha", 0, 101);
    b1 = build.add(kelData::BEAM, "Alpha beam", p1, 102);
    g1 = build.add(kelData::GATE, "Alpha gate", b1);
    j2 = build.add(kelData::PROJECTOR, "Beam projector", b1);
    c1 = build.add(kelData::CUSTOM_RENDERING, "Alpha drawing", p1);
    l1 = build.add(kelData::LASER, "Alpha laser", p1);
    o1 = build.add(kelData::LOB_GROUP, "Alpha bearings", p1);
    j1 = build.add(kelData::PROJECTOR, "Alpha projector", p1);
    p2 = build.add(kelData::PLATFORM, "Bravo", 0, 201);
    c2 = build.add(kelData::CUSTOM_RENDERING, "Loose drawing");
  }

  kelData::MemoryDataStore store;
  // Initialized from the store above it, so the two must keep this order.
  EntityStoreBuilder build{store};
  kelData::ObjectId p1, b1, g1, j2, c1, l1, o1, j1, p2, c2;
};

TEST_F(EntityTreeModelTest, TreeListsHostedEntitiesBelowTheirHostsAndTheFlatListPutsThemFirst)
{
  EntityTreeModel model(nullptr, &store);
  // Hosted entities come before their host at every level: g1 and j2 before b1, then the rest of
  // Alpha's entities, then p1 itself. Bravo and the loose drawing host nothing and follow in the
  // order of addition.
  EXPECT_THAT(rowIds(model), ElementsAre(g1, j2, b1, c1, l1, o1, j1, p1, p2, c2)) << "a flat list at first";
  EXPECT_EQ(model.parent(model.index(p1)), QModelIndex());

  model.setToTreeView();
  EXPECT_THAT(rowIds(model), ElementsAre(p1, p2, c2));
  const QModelIndex alpha = model.index(p1);
  EXPECT_THAT(rowIds(model, alpha), ElementsAre(b1, c1, l1, o1, j1));
  EXPECT_THAT(rowIds(model, model.index(b1)), ElementsAre(g1, j2));
  EXPECT_THAT(rowIds(model, model.index(g1)), IsEmpty());
  EXPECT_EQ(model.parent(model.index(g1)), model.index(b1));
  EXPECT_EQ(model.parent(model.index(b1)), alpha);
  // Rows count from 0 below the parent, so the second entity of the beam has row 1.
  EXPECT_EQ(model.index(j2).row(), 1);
  EXPECT_EQ(model.rowCount(model.index(1, 2)), 0) << "only column 0 has children";
  EXPECT_EQ(model.columnCount(), 3);

  // A change of shape resets the model, which costs views their selection and expansion. Asking
  // for the current shape must therefore do nothing.
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  model.setToTreeView();
  model.toggleTreeView(true);
  EXPECT_EQ(resets.count(), 0) << "already a tree";
  model.toggleTreeView(false);
  EXPECT_EQ(resets.count(), 1);
  model.setToListView();
  EXPECT_EQ(resets.count(), 1) << "already a list";
  EXPECT_EQ(model.uniqueId(QModelIndex()), 0u);
  // A single argument selects the lookup by entity id, two arguments the one by row and column.
  // The flat list holds ten entities in rows 0 to 9, so row 10 is the first one out of range.
  EXPECT_FALSE(model.index(999).isValid());
  EXPECT_FALSE(model.index(10, 0).isValid());
}

TEST_F(EntityTreeModelTest, HostlessCustomRenderingsAreListedOnlyAsTopLevelItems)
{
  EntityTreeModel model(nullptr, &store);
  model.setToTreeView();
  // Takes effect at once on rows already listed: the loose drawing goes, while Alpha's drawing
  // stays below its host.
  model.setCustomRenderingAsTopLevelItem(false);
  EXPECT_THAT(rowIds(model), ElementsAre(p1, p2));
  const kelData::ObjectId later = build.add(kelData::CUSTOM_RENDERING, "Later drawing");
  const kelData::ObjectId hosted = build.add(kelData::CUSTOM_RENDERING, "Hosted drawing", p2);
  // The non-const lookup brings waiting additions in first, so an invalid index means that the
  // drawing was left out and not that it is still waiting.
  EXPECT_FALSE(model.index(later).isValid()) << "committed, but left out";
  EXPECT_TRUE(model.index(hosted).isValid());
  // Turning the option on also brings in the drawing that was added while it was off. The hosted
  // one stays below Bravo and is not among the top-level rows.
  model.setCustomRenderingAsTopLevelItem(true);
  EXPECT_THAT(rowIds(model), ElementsAre(p1, p2, c2, later));
}

TEST_F(EntityTreeModelTest, ColumnsShowNameTypeAndOriginalId)
{
  // Three cases are set up: Bravo uses a blank alias, the beam uses a real one, and Alpha uses
  // none.
  build.setAlias(p2, "", true);
  build.setAlias(b1, "Searchlight", true);
  EntityTreeModel model(nullptr, &store);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal), QVariant("Name"));
  EXPECT_EQ(model.headerData(1, Qt::Horizontal), QVariant("Type"));
  EXPECT_EQ(model.headerData(2, Qt::Horizontal), QVariant("ID"));
  EXPECT_FALSE(model.headerData(3, Qt::Horizontal).isValid());
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
    "Entities which are set to use their alias but have no alias to use are listed in gray.\n\n"
    "Entities which are set to be listed despite not matching the current filter are listed in italics.");

  // The lookup by id gives the column 0 index; the other columns are reached as siblings in the
  // same row.
  const auto cell = [&](uint64_t id, int column, int role) {
    const QModelIndex name = model.index(id);
    return model.data(name.sibling(name.row(), column), role);
  };
  EXPECT_EQ(cell(p1, 0, Qt::DisplayRole), QVariant("Alpha"));
  EXPECT_EQ(cell(b1, 0, Qt::DisplayRole), QVariant("Searchlight")) << "the alias in use";
  EXPECT_EQ(cell(p2, 0, Qt::DisplayRole), QVariant("Bravo")) << "a blank alias in use shows the name";
  EXPECT_EQ(cell(p2, 0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray)) << "... in gray";
  EXPECT_FALSE(cell(p1, 0, Qt::ForegroundRole).isValid());
  EXPECT_EQ(cell(p1, 2, Qt::DisplayRole), QVariant("101"));
  EXPECT_EQ(cell(p1, 2, Qt::ToolTipRole), QVariant("Original ID"));
  EXPECT_EQ(cell(b1, 1, Qt::ToolTipRole), QVariant("Beam"));
  // The number under Qt::UserRole is the object type itself, unlike the icon or letter shown to
  // the user.
  EXPECT_EQ(cell(o1, 1, Qt::UserRole), QVariant(static_cast<int>(kelData::LOB_GROUP)));

  // Icons on: the type column shows an icon and no text; off: the type letter and no icon.
  for (const uint64_t id : {p1, b1, g1, l1, o1, j1, c1})
  {
    EXPECT_FALSE(cell(id, 1, Qt::DecorationRole).value<QIcon>().isNull()) << id;
    EXPECT_FALSE(cell(id, 1, Qt::DisplayRole).isValid()) << id;
  }
  // The switch works on the existing rows; no refresh is needed before the letters appear.
  model.setUseEntityIcons(false);
  EXPECT_FALSE(model.useEntityIcons());
  EXPECT_EQ(cell(p1, 1, Qt::DisplayRole), QVariant("P"));
  EXPECT_EQ(cell(o1, 1, Qt::DisplayRole), QVariant("O"));
  EXPECT_FALSE(cell(p1, 1, Qt::DecorationRole).isValid());
}

TEST_F(EntityTreeModelTest, NameToolTipsNameTheModelFileOrSayItIsNotFound)
{
  kelTest::ScratchDirectory scratch;
  const std::string modelFile = scratch.path() + "/jet.osgt";
  // The temporary stream closes at the end of this statement, so the file is complete before a
  // platform names it.
  std::ofstream(modelFile) << "model\n";
  build.setModel(p1, modelFile);
  build.setModel(p2, "no/such/model.ive");
  // The alias is set but not in use. The tool tip still lists it beside the name, while the name
  // column would show just the name.
  build.setAlias(b1, "Searchlight", false);
  EntityTreeModel model(nullptr, &store);
  const auto tip = [&](uint64_t id) { return model.data(model.index(id), Qt::ToolTipRole).toString(); };

  // The expected path goes through the same conversion as the shown one, so the comparison also
  // holds where the native separator is a backslash.
  EXPECT_EQ(tip(p1), QString("Name: Alpha\nAlias: \nType: Platform\nOriginal ID: 101\nModel: %1")
    .arg(QString::fromStdString(kelCore::toNativeSeparators(modelFile))));
  EXPECT_EQ(tip(p2), QString("Name: Bravo\nAlias: \nType: Platform\nOriginal ID: 201\nModel: Model \"%1\" not found")
    .arg(QString::fromStdString(kelCore::toNativeSeparators("no/such/model.ive"))));
  EXPECT_EQ(tip(b1), "Name: Alpha beam\nAlias: Searchlight\nType: Beam\nOriginal ID: 102") << "no model line";
}

TEST_F(EntityTreeModelTest, ScenarioRowIsShownOnRequestUntilTheNextRebuild)
{
  EntityTreeModel model(nullptr, &store);
  model.setIncludeScenario(true);
  // The scenario row is found under id 0, which no entity has. With ten entities in the flat list
  // it is row 10.
  const QModelIndex scenario = model.index(0ull);
  ASSERT_TRUE(scenario.isValid());
  EXPECT_EQ(scenario.row(), model.rowCount() - 1) << "appended at the end";
  EXPECT_EQ(model.data(scenario), QVariant("Scenario Data"));
  EXPECT_EQ(model.data(scenario, Qt::ToolTipRole), QVariant("Scenario Data"));
  // The row names no entity, so its ID column stays empty.
  EXPECT_FALSE(model.data(scenario.sibling(scenario.row(), 2)).isValid());
  EXPECT_EQ(model.data(scenario.sibling(scenario.row(), 1), Qt::ToolTipRole), QVariant("Scenario"));

  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  model.setIncludeScenario(true);
  EXPECT_EQ(inserted.count(), 0) << "already shown";
  model.setIncludeScenario(false);
  EXPECT_FALSE(model.index(0ull).isValid());
  model.setIncludeScenario(true);
  // The row was asked for just before, yet a refresh rebuilds the list from the store's entities
  // alone. Whoever refreshes must not count on the row being kept.
  model.forceRefresh();
  EXPECT_FALSE(model.index(0ull).isValid()) << "a rebuild leaves it out";
}

TEST_F(EntityTreeModelTest, AdditionsArriveTogetherAfterTheBatchTimer)
{
  // The model exists before the additions, so they reach it through its store listener and not
  // through the first listing.
  EntityTreeModel model(nullptr, &store);
  model.setToTreeView();
  QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
  const kelData::ObjectId charlie = build.add(kelData::PLATFORM, "Charlie");
  const kelData::ObjectId beam = build.add(kelData::BEAM, "Charlie beam", charlie);
  const kelData::ObjectId gone = build.add(kelData::PLATFORM, "Gone");
  store.removeEntity(gone);
  // The const overload looks up without bringing waiting additions in. The non-const one would
  // list Charlie here and spoil the check.
  const EntityTreeModel& constModel = model;
  EXPECT_FALSE(constModel.index(charlie).isValid()) << "not before the batch";
  EXPECT_EQ(inserted.count(), 0);

  // wait() runs the event loop, and so the timer. It returns once control is back in the loop, so
  // both insertions of the batch are counted: Charlie at the top level and the beam below it.
  ASSERT_TRUE(inserted.wait(5000));
  EXPECT_EQ(inserted.count(), 2) << "one announcement per entity, in one batch";
  EXPECT_THAT(rowIds(model), ElementsAre(p1, p2, c2, charlie));
  EXPECT_THAT(rowIds(model, model.index(charlie)), ElementsAre(beam));
  EXPECT_FALSE(model.index(gone).isValid()) << "removed before the batch: never listed";

  // The non-const lookup brings a waiting entity in at once.
  const kelData::ObjectId delta = build.add(kelData::PLATFORM, "Delta");
  // Charlie took row 3 after p1, p2 and c2, so Delta follows as row 4.
  EXPECT_EQ(model.index(delta).row(), 4);
}

TEST_F(EntityTreeModelTest, AdditionsInTheFlatListGoToItsEnd)
{
  EntityTreeModel model(nullptr, &store);
  // Unlike in the first listing, where hosted entities precede their host, a later addition does
  // not move ahead of Bravo; it becomes the last row.
  const kelData::ObjectId beam = build.add(kelData::BEAM, "Bravo beam", p2);
  ASSERT_TRUE(waitForInsertion(model));
  EXPECT_THAT(rowIds(model), ElementsAre(g1, j2, b1, c1, l1, o1, j1, p1, p2, c2, beam));
}

TEST_F(EntityTreeModelTest, RemovalsTakeTheSubtreeAndClearingEmptiesTheModel)
{
  EntityTreeModel model(nullptr, &store);
  model.setToTreeView();
  QSignalSpy removed(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
  store.removeEntity(p1);
  // At least one announcement is required, not an exact number. The first must name the platform's
  // own row: an invalid parent, as it is top-level, and row 0.
  ASSERT_GE(removed.count(), 1);
  EXPECT_EQ(removed.front().at(0).value<QModelIndex>(), QModelIndex());
  EXPECT_EQ(removed.front().at(1).toInt(), 0);
  EXPECT_THAT(rowIds(model), ElementsAre(p2, c2));
  // The cast selects the const lookup, which leaves the model as it is. All eight ids have to be
  // gone, down to the gate and projector two levels below the platform.
  for (const uint64_t id : {p1, b1, g1, j2, c1, l1, o1, j1})
    EXPECT_FALSE(static_cast<const EntityTreeModel&>(model).index(id).isValid()) << id;

  // Clearing the store is told as a single reset instead of row by row.
  QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
  store.clear();
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(model.rowCount(), 0);
  EXPECT_FALSE(model.index(p2).isValid());
}

TEST_F(EntityTreeModelTest, RenamesRefreshTheWholeRow)
{
  EntityTreeModel model(nullptr, &store);
  model.setToTreeView();
  QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
  // The gate sits two levels deep, so the change has to be reported with an index below its beam,
  // not with a top-level row.
  build.rename(g1, "Renamed gate");
  ASSERT_EQ(changed.count(), 1);
  const QModelIndex first = changed.front().at(0).value<QModelIndex>();
  const QModelIndex last = changed.front().at(1).value<QModelIndex>();
  EXPECT_EQ(first, model.index(g1));
  // The signal spans columns 0 to 2 of the one row, so views repaint the type and ID cells along
  // with the name.
  EXPECT_EQ(last, model.index(g1).sibling(first.row(), 2));
  EXPECT_EQ(model.data(first), QVariant("Renamed gate"));
}

TEST_F(EntityTreeModelTest, TheListenerMovesWithTheStore)
{
  // Held by pointer so that the test can end the model's life before the stores'.
  auto model = std::make_unique<EntityTreeModel>(nullptr, &store);
  kelData::MemoryDataStore other;
  EntityStoreBuilder otherBuild(other);
  // Moves the listener but leaves the rows of the old store standing, so a caller has to refresh
  // to see the new one.
  model->setDataStore(&other);
  EXPECT_EQ(model->dataStore(), &other);
  EXPECT_THAT(rowIds(*model), ElementsAre(g1, j2, b1, c1, l1, o1, j1, p1, p2, c2)) << "rows stay until a refresh";
  model->forceRefresh();
  EXPECT_EQ(model->rowCount(), 0);
  // Goes to the old store. Had the model still listened there, this platform would appear beside
  // the other one below.
  build.add(kelData::PLATFORM, "Not heard");
  const kelData::ObjectId heard = otherBuild.add(kelData::PLATFORM, "Heard");
  ASSERT_TRUE(waitForInsertion(*model));
  EXPECT_THAT(rowIds(*model), ElementsAre(heard));
  // The second store was declared after the model and would be destroyed first at the end of the
  // scope; the reset lets the model leave while its store still exists.
  model.reset();
  otherBuild.add(kelData::PLATFORM, "After the model");  // the listener is gone with the model
}

}
