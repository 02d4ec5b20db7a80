/*
 * Tests a table model that shows protobuf messages as rows, with one column definition per column.
 * The fixture fills a memory store with beam updates, lets a visitor derive the columns from the
 * update message, and hands them to the model. A test then passes a set of rows to updateTo and
 * reads the cells, headers and signals back through the Qt model interface. The sorting tests
 * build a model of their own with a single column and put a sort proxy on top that compares the
 * value role. Texts such as distance(200) come from the recording formatter, so an expected text
 * also tells which kind of formatting was used.
 */
#include <memory>
#include <utility>
#include <vector>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <gtest/gtest.h>
#include "extensions/databrowser/ColumnDefinitions.h"
#include "extensions/databrowser/ProtobufItemModel.h"
#include "plugins/common/prefsdictionary/FieldDictionary.h"
#include "plugins/common/prefsdictionary/test/RecordingFormatter.h"
#include "kelData/DataSlice.h"
#include "kelData/MemoryDataStore.h"
#include "kelData/kelData.pb.h"
#include "utils/qt/UnitContextAdapter.h"

namespace
{

using Orvane::DataBrowser::ColumnCreateVisitor;
using Orvane::DataBrowser::DataListColumnDefinition;
using Orvane::DataBrowser::PassThroughFieldColumnDefinition;
using Orvane::DataBrowser::ProtobufItemModel;
using Orvane::DataBrowser::TimeColumnDefinition;
using Orvane::Dictionary::FieldDictionary;

/// A real memory store with one beam whose updates set only time and range, and a model over the
/// columns of the beam's update fields: time, azimuth, elevation and range.
class ProtobufItemModelTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    kelData::DataStore::Transaction txn;
    beam_ = store_.addBeam(&txn)->id();
    txn.commit();
    // Times 1, 2 and 3 give ranges 100, 200 and 300. Azimuth and elevation stay unset, which
    // leaves two of the four columns without content.
    for (double time : {1.0, 2.0, 3.0})
    {
      kelData::DataStore::Transaction updateTxn;
      kelData::BeamUpdate* update = store_.addBeamUpdate(beam_, &updateTxn);
      update->set_time(time);
      update->set_range(time * 100);
      updateTxn.commit();
    }
    FieldDictionary::create(&store_);
    Orvane::DataBrowser::ColumnList columns;
    ColumnCreateVisitor<PassThroughFieldColumnDefinition> visitor(formatter_, columns);
    // The visitor goes by the fields of the message type, not by what is set: an empty update
    // still yields four columns.
    UTILS::protobuf::MessageVisitor::visit(kelData::BeamUpdate(), visitor, "");
    // The column definitions are handed over by move, so the local list must not be used after
    // this.
    model_ = std::make_unique<ProtobufItemModel>(nullptr, std::move(columns));
  }

  void TearDown() override
  {
    // The model goes first, as its columns were built while the dictionary existed. Destroying the
    // shared dictionary lets the next test create one from its own store.
    model_.reset();
    FieldDictionary::destroy();
  }

  /// The stored updates of the beam, oldest first.
  ProtobufItemModel::Rows storedRows() const
  {
    // These pointers refer to records owned by the store, so they hold only as long as those
    // records do.
    std::vector<const google::protobuf::Message*> updates;
    kelData::DataStore::BeamUpdateSlice::Iterator iterator(*store_.beamUpdateSlice(beam_));
    while (iterator.hasNext())
      updates.push_back(iterator.next());
    ProtobufItemModel::Rows rows;
    rows.addRows(beam_, updates);
    return rows;
  }

  // The heading the dictionary gives a field, so that the tests need not repeat its wording. The
  // name must be one the dictionary knows, because the result is dereferenced directly.
  static QString title(const char* name)
  {
    return QString::fromStdString(FieldDictionary::instance()->field(name)->qualifiedFriendlyName());
  }

  kelData::MemoryDataStore store_;
  kelData::ObjectId beam_ = 0;
  const Orvane::Dictionary::Test::RecordingFormatter formatter_;
  std::unique_ptr<ProtobufItemModel> model_;
};

TEST_F(ProtobufItemModelTest, WithoutRowsEveryColumnShows)
{
  EXPECT_EQ(0, model_->rowCount());
  EXPECT_EQ(4, model_->columnCount());
  // With no rows at all, every column is trivially empty in every row. The rule that hides empty
  // columns must not apply here, or the table would lose its whole header.
  model_->updateTo(ProtobufItemModel::Rows());
  EXPECT_EQ(4, model_->columnCount());
  // Rows whose cells are all empty show every column too.
  ProtobufItemModel::Rows empty;
  empty.addRow(beam_, kelData::BeamUpdate());
  model_->updateTo(empty);
  EXPECT_EQ(1, model_->rowCount());
  EXPECT_EQ(4, model_->columnCount());
}

TEST_F(ProtobufItemModelTest, ColumnsEmptyInEveryRowAreHidden)
{
  model_->updateTo(storedRows());
  ASSERT_EQ(3, model_->rowCount());
  ASSERT_EQ(2, model_->columnCount());
  // Section numbers count the shown columns only: with azimuth and elevation hidden, section 1 is
  // the range.
  EXPECT_EQ(title("time"), model_->headerData(0, Qt::Horizontal).toString());
  EXPECT_EQ(title("range"), model_->headerData(1, Qt::Horizontal).toString());
  // Row 1 is the update at time 2, so its range is 200. The display role gives the formatted text,
  // the value role the bare double.
  EXPECT_EQ("distance(200)", model_->index(1, 1).data().toString().toStdString());
  EXPECT_EQ(QVariant(300.0), model_->index(2, 1).data(ProtobufItemModel::VALUE_ROLE));
  // A row that sets the azimuth brings its column back, in field order.
  ProtobufItemModel::Rows rows = storedRows();
  kelData::BeamUpdate pointed;
  pointed.set_azimuth(0.25);
  rows.addRow(beam_, pointed);
  model_->updateTo(rows);
  ASSERT_EQ(3, model_->columnCount());
  EXPECT_EQ(title("azimuth"), model_->headerData(1, Qt::Horizontal).toString());
  // The columns are now time, azimuth and range. Row 0 has no azimuth and the added row 3 has no
  // range, and such a cell answers an invalid variant rather than an empty or zero text.
  EXPECT_FALSE(model_->index(0, 1).data().isValid());
  EXPECT_FALSE(model_->index(3, 2).data().isValid());
}

TEST_F(ProtobufItemModelTest, RowsKeepTheirOwnCopiesAndAnswerEveryRole)
{
  model_->updateTo(storedRows());
  const auto* source = store_.beamUpdateSlice(beam_)->current();
  const QModelIndex cell = model_->index(2, 0);
  // The role carries the message as a void pointer, so the cast has to name the base class the
  // model stores, not the concrete update type.
  const auto* copy = static_cast<const google::protobuf::Message*>(
    cell.data(ProtobufItemModel::MESSAGE_ROLE).value<void*>());
  ASSERT_NE(nullptr, copy);
  EXPECT_NE(static_cast<const google::protobuf::Message*>(source), copy);
  EXPECT_EQ(QVariant(3.0), cell.data(ProtobufItemModel::TIME_ROLE));
  EXPECT_EQ(QVariant(static_cast<quint64>(beam_)), cell.data(ProtobufItemModel::ID_ROLE));
  EXPECT_FALSE(cell.data(Qt::ToolTipRole).isValid());
  // The copies outlive the store's records.
  store_.clear();
  EXPECT_EQ("time(3)", cell.data().toString().toStdString());
}

TEST_F(ProtobufItemModelTest, TimeRoleIsZeroWithoutASetDoubleTime)
{
  kelData::BeamUpdate unset;
  unset.set_range(5);
  ProtobufItemModel::Rows rows;
  rows.addRow(beam_, unset);
  // A message of another type in the same table must answer like an update whose time is unset:
  // with 0.0, not with an invalid variant.
  rows.addRow(beam_, kelData::BeamPrefs());
  model_->updateTo(rows);
  for (int row = 0; row < model_->rowCount(); ++row)
    EXPECT_EQ(QVariant(0.0), model_->index(row, 0).data(ProtobufItemModel::TIME_ROLE)) << row;
}

TEST_F(ProtobufItemModelTest, IsAFlatTable)
{
  model_->updateTo(storedRows());
  const QModelIndex cell = model_->index(0, 0);
  ASSERT_TRUE(cell.isValid());
  EXPECT_FALSE(model_->parent(cell).isValid());
  EXPECT_EQ(0, model_->rowCount(cell));
  EXPECT_EQ(0, model_->columnCount(cell));
  // A cell has no children, so asking for an index below a valid parent fails even for row 0 and
  // column 0.
  EXPECT_FALSE(model_->index(0, 0, cell).isValid());
  // Three rows and two shown columns make row 3 and column 2 the first positions out of range.
  EXPECT_FALSE(model_->index(3, 0).isValid());
  EXPECT_FALSE(model_->index(0, 2).isValid());
  // Row headers count from one, so section 1 reads 2.
  EXPECT_EQ(QVariant(2), model_->headerData(1, Qt::Vertical));
}

TEST_F(ProtobufItemModelTest, ResetAnnouncesEveryCellAndTheHeader)
{
  QSignalSpy cells(model_.get(), &QAbstractItemModel::dataChanged);
  QSignalSpy header(model_.get(), &QAbstractItemModel::headerDataChanged);
  model_->reset();
  // Without rows there is no cell range to announce, but the header still has its four sections,
  // of which the last is 3.
  EXPECT_EQ(0, cells.count());
  ASSERT_EQ(1, header.count());
  EXPECT_EQ(3, header.at(0).at(2).toInt());
  model_->updateTo(storedRows());
  model_->reset();
  // The totals also cover updateTo, which must therefore add neither of these two signals itself.
  // The cell range runs to row 2, column 1, and the last header section is now 1.
  ASSERT_EQ(1, cells.count());
  EXPECT_EQ(model_->index(0, 0), cells.at(0).at(0).value<QModelIndex>());
  EXPECT_EQ(model_->index(2, 1), cells.at(0).at(1).value<QModelIndex>());
  ASSERT_EQ(2, header.count());
  EXPECT_EQ(1, header.at(1).at(2).toInt());
}

TEST_F(ProtobufItemModelTest, TimeColumnsSortByTimeAndTheirHeaderFollowsTheZone)
{
  UTILS::UnitContextAdapter unitContext;
  Orvane::DataBrowser::ColumnList columns;
  columns.push_back(std::make_unique<TimeColumnDefinition<kelData::BeamUpdate>>(formatter_, unitContext));
  ProtobufItemModel model(nullptr, std::move(columns));
  ProtobufItemModel::Rows rows;
  // Compared as texts, time(10) and time(100) would come before time(9). The order 9, 10, 100
  // appears only if the proxy compares the numbers of the value role.
  for (double time : {100.0, 9.0, 10.0})
  {
    kelData::BeamUpdate update;
    update.set_time(time);
    rows.addRow(beam_, update);
  }
  model.updateTo(rows);
  QSortFilterProxyModel sorted;
  sorted.setSourceModel(&model);
  sorted.setSortRole(ProtobufItemModel::VALUE_ROLE);
  sorted.sort(0);
  const char* const order[] = {"time(9)", "time(10)", "time(100)"};
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(order[row], sorted.index(row, 0).data().toString().toStdString()) << row;

  QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
  unitContext.setTimeZone(kelCore::TIMEZONE_LOCAL);
  model.reset();
  // The count spans both the zone change and the reset, which together announce the header once.
  EXPECT_EQ(1, header.count());
  EXPECT_EQ("Time (Local)", model.headerData(0, Qt::Horizontal).toString().toStdString());
  unitContext.setTimeZone(kelCore::TIMEZONE_UTC);
  model.reset();
  EXPECT_EQ("Time", model.headerData(0, Qt::Horizontal).toString().toStdString());
}

/// A column that shows each row's entity id, as the name and lateness columns look up their entity.
class EntityIdColumn : public DataListColumnDefinition
{
public:
  QString text(uint64_t id, const google::protobuf::Message*) const override { return QString::number(id); }
  QVariant value(uint64_t id, const google::protobuf::Message*) const override
  {
    return QVariant(static_cast<quint64>(id));
  }
  QString title() const override { return QStringLiteral("Id"); }
};

TEST_F(ProtobufItemModelTest, SortValuesAreThoseOfEachRowsOwnEntity)
{
  Orvane::DataBrowser::ColumnList columns;
  columns.push_back(std::make_unique<EntityIdColumn>());
  ProtobufItemModel model(nullptr, std::move(columns));
  ProtobufItemModel::Rows rows;
  // The messages are all empty, so the id alone tells the rows apart. As texts 12 would sort
  // before 3; as numbers the order is 3, 7, 12.
  for (uint64_t id : {7u, 3u, 12u})
    rows.addRow(id, kelData::BeamUpdate());
  model.updateTo(rows);
  QSortFilterProxyModel sorted;
  sorted.setSourceModel(&model);
  sorted.setSortRole(ProtobufItemModel::VALUE_ROLE);
  sorted.sort(0);
  const char* const order[] = {"3", "7", "12"};
  for (int row = 0; row < 3; ++row)
  {
    EXPECT_EQ(order[row], sorted.index(row, 0).data().toString().toStdString()) << row;
    // Checks that text and sort value still belong to the same entity after the proxy has moved
    // the rows.
    EXPECT_EQ(QVariant(QString(order[row]).toULongLong()), sorted.index(row, 0).data(ProtobufItemModel::VALUE_ROLE))
      << row;
  }
}

}
