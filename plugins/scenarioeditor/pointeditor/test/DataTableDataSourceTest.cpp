// The data-table source over the host's real scenario data: the table choice, typed cells of every
// storage type, commits that rewrite the table whole and the deletion of a table.

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/DataTableDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/NotifyCapture.h"
#include "utils/datatables/DataTableCellTyped.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "utils/datatables/SetCellValueT.h"

namespace
{

using QtSep::DataSource;

/// The columns of the table "Track", one per storage type that the host's store keeps, in the order of
/// their codes (ids 0 to 10).
const std::vector<std::string> COLUMN_NAMES{"u8", "i8", "u16", "i16", "u32", "i32", "u64", "i64", "f32", "f64", "text"};
// Marks a row without a FLOAT64 cell. No row in these tests holds this value, so it can't be
// mistaken for data.
constexpr double MISSING = -1e300;

/// NaN rejection on, so that the host refuses a row whose only cell is not a number.
class RejectingSettings : public PIServer::DataApiSettings
{
public:
  bool generateOrientation() const override { return true; }
  bool rejectNaN() const override { return true; }
  bool rejectDuplicateData() const override { return true; }
};

/// Collects the times and the FLOAT64 values (MISSING without a cell) of every row of a host table.
class Collector : public PerDataTableRowFunctor
{
public:
  explicit Collector(uint64_t columnId) : columnId_(columnId) {}
  bool operator()(const DataTableRowT& row) override
  {
    // The result of getCell is not looked at. A row without the cell must leave the preset value
    // alone, as the row at 30 with its lone text cell does.
    double value = MISSING;
    row.getCell(columnId_, value);
    rows.emplace_back(row.time, value);
    // Returning true keeps the visit going to the next row.
    return true;
  }
  std::vector<std::pair<double, double>> rows;

private:
  uint64_t columnId_;
};

class DataTableDataSourceTest : public ::testing::Test
{
protected:
  // Track gets rows at -5, 10, 20 and 30, which the source shows as rows 0 to 3. The first lies
  // before time zero, and the row at 10 has no text cell.
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 5.0);
    track = addTable(plane, "Track");
    addRow(track, -5.0, 1.5, "early");
    addRow(track, 10.0, 2.5, "");
    addRow(track, 20.0, 3.5, "late");
    // This row has a text cell alone, so its number columns show "NULL" and heldRows gives MISSING
    // for it.
    DataTableRowT row;
    row.time = 30.0;
    setCellValueT(row.cells, 10, std::string("tail"));
    ASSERT_EQ(1, DOVeri::addDataTableRow(track, &row));
  }

  // Column ids run from 0 to 10 for the type codes 1 to 11, so an id is one less than its code. In
  // the source the time takes column 0, which puts id 9 at column 10.
  DataTableId_t addTable(uint64_t owner, const std::string& name)
  {
    std::vector<UTILS::VariableType_t> types;
    std::vector<UTILS::UnitType_t> units;
    for (int code = 1; code <= 11; ++code)
    {
      types.push_back(UTILS::VariableType_t(code));
      // The FLOAT64 column alone gets a unit other than 0, so that a test can see whether a
      // rewritten table still carries its units.
      units.push_back(UTILS::UnitType_t(code == 10 ? 2 : 0));
    }
    DataTableId_t id = -1;
    EXPECT_EQ(1, DOVeri::addDataTable(owner, name, &COLUMN_NAMES, &types, &id));
    DOVeri::setDataTableColumnUnits(id, &units);
    return id;
  }

  /// A row with the FLOAT64 cell, a text cell unless the text is empty, and 7 in the UINT8 column.
  static void addRow(DataTableId_t table, double time, double value, const std::string& text)
  {
    DataTableRowT row;
    row.time = time;
    // The cast picks the type of the stored cell. A bare 7 would be handed over as an int.
    setCellValueT(row.cells, 0, static_cast<unsigned char>(7));
    setCellValueT(row.cells, 9, value);
    if (!text.empty())
      setCellValueT(row.cells, 10, text);
    // A failed ASSERT leaves this helper alone. The calling test runs on, though it is marked as
    // failed.
    ASSERT_EQ(1, DOVeri::addDataTableRow(table, &row));
  }

  // Looked up by type on each call, so a second combo box in the source's widget would make the
  // result ambiguous. The same goes for the button below.
  QComboBox& choice() { return *source.widget()->findChild<QComboBox*>(); }
  QPushButton& deleteButton() { return *source.widget()->findChild<QPushButton*>(); }

  std::vector<QString> shown(int row) const
  {
    std::vector<QString> cells;
    for (int column = 0; column < source.columnCount(); ++column)
      cells.push_back(source.data(row, column, DataSource::DISPLAY).toString());
    return cells;
  }

  // Reads the host's table directly, not the source's rows, so it shows what a commit really
  // stored. The range starts at -DBL_MAX because DBL_MIN is a small positive number and would skip
  // the row at -5.
  std::vector<std::pair<double, double>> heldRows(DataTableId_t table) const
  {
    Collector collector(9);
    DOVeri::forEachDataTableRow(table, -DBL_MAX, DBL_MAX, &collector);
    return collector.rows;
  }

  // Members are destroyed in reverse order, so the source goes before the formatter, the answer
  // and the host that it works with. Keep the source below them.
  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  std::vector<QString> questions;
  bool answer = false;
  // Takes the place of the question box: it records title and text joined by "|" and returns the
  // preset answer. That answer is false at first, so a deletion goes ahead only after a test sets
  // it to true.
  QtSep::DataTableDataSource source{formatter, [this](const QString& title, const QString& text) {
    questions.push_back(title + "|" + text);
    return answer;
  }};
  uint64_t plane = 0;
  DataTableId_t track = -1;
};

TEST_F(DataTableDataSourceTest, TheChoiceHidesInternalTablesAndKeepsTheShownName)
{
  const uint64_t ship = ShellTest::platform("ship");
  addTable(ship, "__Internal_TrackHistoryTable__");
  addTable(ship, "__Internal_LobDrawStyleTable__");
  source.setUniqueId(ship, true);
  // Both of the ship's tables are internal, so the choice is empty and the source has not even a
  // time column.
  EXPECT_EQ(0, choice().count());
  EXPECT_FALSE(deleteButton().isEnabled());
  EXPECT_EQ(0, source.columnCount());
  EXPECT_FALSE(source.isValid());

  const uint64_t boat = ShellTest::platform("boat");
  addTable(boat, "Alpha");
  addTable(boat, "Track");
  // The plane's one table is "Track". Boat also has a table of that name, and the choice stays on
  // it although "Alpha" comes first.
  source.setUniqueId(plane, true);
  source.setUniqueId(boat, true);
  EXPECT_EQ(2, choice().count());
  EXPECT_EQ("Track", choice().currentText());
  // Eleven table columns and the time.
  EXPECT_EQ(12, source.columnCount());
  EXPECT_TRUE(deleteButton().isEnabled());
  // The ship offers no table to show, which drops the remembered name. Back on the boat, the
  // choice falls to the first table.
  source.setUniqueId(ship, true);
  source.setUniqueId(boat, true);
  EXPECT_EQ("Alpha", choice().currentText());
}

TEST_F(DataTableDataSourceTest, CellsShowByTheirTypeAndRowsBeforeZeroAreRead)
{
  source.setUniqueId(plane, true);
  ASSERT_EQ(4, source.rowCount());
  EXPECT_EQ(-5.0, source.time(0));
  EXPECT_EQ("Time", source.columnName(0));
  EXPECT_EQ("f64", source.columnName(10));
  // Columns run from 0 to 11, so 12 is past the end. It gives an empty name here and is not
  // editable below.
  EXPECT_EQ("", source.columnName(12));
  const std::vector<QtSep::DataTableDataSource::Column> columns = source.getColumns();
  ASSERT_EQ(12u, columns.size());
  EXPECT_EQ(UTILS::VT_FLOAT64, columns[0].type);
  EXPECT_EQ(UTILS::UnitType_t(2), columns[10].units);

  const std::vector<QString> first = shown(0);
  EXPECT_EQ("7", first[1]);
  EXPECT_EQ("NULL", first[2]);
  EXPECT_EQ(QString::fromStdString(formatter.formatDouble(1.5)), first[10]);
  EXPECT_EQ("early", first[11]);
  EXPECT_EQ("NULL", shown(3)[1]);
  EXPECT_EQ(QVariant(QString("tail")), source.data(3, 11, DataSource::RAW));
  // Column 2 is the INT8 column, for which addRow sets no cell. A missing cell has a null raw
  // value and the display text "NULL".
  EXPECT_TRUE(source.data(0, 2, DataSource::RAW).isNull());
  // A UINT8 cell comes out as an int, the QVariant type that setData takes for this column.
  EXPECT_EQ(QMetaType::Int, source.data(0, 1, DataSource::RAW).userType());
  EXPECT_EQ(QVariant(-5.0), source.data(0, 0, DataSource::RAW));
  EXPECT_FALSE(source.data(4, 0, DataSource::RAW).isValid());
  EXPECT_TRUE(source.isColumnEditable(0));
  EXPECT_TRUE(source.isColumnEditable(11));
  EXPECT_FALSE(source.isColumnEditable(12));
}

TEST_F(DataTableDataSourceTest, TypedTextMarksTheSourceDirtyAndLocksTheChoice)
{
  struct Case
  {
    int column;
    std::string text;
    bool accepted;
    std::string display;  // the cell's display after an accepted text
  };
  const std::vector<Case> cases{
    {1, "255", true, "255"},
    {1, "256", false, ""},
    {1, "null", false, ""},
    {1, "NULL", true, "NULL"},
    {10, "-inf", true, "-Infinity"},
    {10, " 2.5", false, ""},
    {11, " abc\t", true, "abc"},
    {11, "null", true, "null"},
    {0, "later", false, ""},
    {0, "static", false, ""},
  };
  for (const Case& c : cases)
  {
    // Loading the entity again drops the edit of the case before, so the cases don't depend on
    // their order.
    source.setUniqueId(plane, true);
    const std::vector<QString> before = shown(0);
    EXPECT_EQ(c.accepted ? 0 : 1, source.setData(0, c.column, QString::fromStdString(c.text))) << c.column << c.text;
    std::vector<QString> expected = before;
    if (c.accepted)
      expected[c.column] = QString::fromStdString(c.display);
    EXPECT_EQ(expected, shown(0)) << c.column << c.text;
    EXPECT_EQ(c.accepted, source.isDirty()) << c.column << c.text;
    EXPECT_EQ(c.accepted, source.isDirty(0, c.column)) << c.column << c.text;
    // An accepted text disables the table choice while the edit is pending. A refused one leaves
    // it enabled.
    EXPECT_EQ(!c.accepted, choice().isEnabled()) << c.column << c.text;
  }
  // "NULL" in a cell without a value changes nothing.
  source.setUniqueId(plane, true);
  EXPECT_EQ(0, source.setData(0, 2, QString("NULL")));
  EXPECT_FALSE(source.isDirty());
  // Row 4 and column 12 are one past the end. Both are refused with 1, the same result as for a
  // bad text.
  EXPECT_EQ(1, source.setData(4, 1, QString("1")));
  EXPECT_EQ(1, source.setData(0, 12, QString("1")));
}

TEST_F(DataTableDataSourceTest, RawValuesLeaveTheFlagToTheCommitExceptATime)
{
  source.setUniqueId(plane, true);
  // The cell changes from 7 to 9 at once, but the source still counts as clean. A caller that sets
  // raw values can't rely on isDirty to notice them.
  EXPECT_EQ(0, source.setData(0, 1, QVariant(9)));
  EXPECT_EQ(QVariant(9), source.data(0, 1, DataSource::RAW));
  EXPECT_EQ(1, source.setData(0, 1, QVariant(2.0)));
  EXPECT_EQ(0, source.setData(0, 10, QVariant()));
  EXPECT_TRUE(source.data(0, 10, DataSource::RAW).isNull());
  EXPECT_FALSE(source.isDirty());
  // The time takes a double alone: the int 7 is refused, while -7.0 is stored and sets the flag.
  // Unlike typed text, it leaves the table choice enabled.
  EXPECT_EQ(1, source.setData(0, 0, QVariant(7)));
  EXPECT_EQ(0, source.setData(0, 0, QVariant(-7.0)));
  EXPECT_EQ(-7.0, source.time(0));
  EXPECT_TRUE(source.isDirty());
  EXPECT_TRUE(choice().isEnabled());
}

TEST_F(DataTableDataSourceTest, TimeEditsWithinTheToleranceAreCleanAndRevertsClearTheFlag)
{
  source.setUniqueId(plane, true);
  // This is 0.0000005 from the loaded time and counts as unchanged, while 0.001 below does not.
  // The tolerance lies between the two.
  EXPECT_EQ(0, source.setData(1, 0, QVariant(10.0000005)));
  EXPECT_FALSE(source.isDirty(1, 0));
  EXPECT_EQ(0, source.setData(1, 0, QVariant(10.001)));
  EXPECT_TRUE(source.isDirty(1, 0));
  EXPECT_EQ(0, source.setData(2, 10, QString("9")));
  EXPECT_EQ(0, source.revert(2, 10));
  EXPECT_EQ(QVariant(3.5), source.data(2, 10, DataSource::RAW));
  // The cell at row 2 is back at 3.5, but the time of row 1 is still edited, so the source stays
  // dirty until the last revert below.
  EXPECT_TRUE(source.isDirty());
  // The cell has nothing left to put back, which revert reports with 1.
  EXPECT_EQ(1, source.revert(2, 10));
  EXPECT_EQ(0, source.setData(0, 11, QString("NULL")));
  EXPECT_EQ(0, source.revert(0, 11));
  EXPECT_EQ(QVariant(QString("early")), source.data(0, 11, DataSource::RAW));
  EXPECT_EQ(0, source.revert(1, 0));
  EXPECT_FALSE(source.isDirty());
  EXPECT_TRUE(choice().isEnabled());
}

TEST_F(DataTableDataSourceTest, TheCommitRewritesTheTableWholeUnderItsName)
{
  // A second table of the same entity, which the commit of "Track" must leave alone.
  const DataTableId_t other = addTable(plane, "Other");
  addRow(other, 1.0, 8.0, "kept");
  source.setUniqueId(plane, true);
  ASSERT_EQ("Track", choice().currentText());
  EXPECT_EQ(0, source.setData(1, 10, QString("4.5")));
  // The row at 20 loses its every cell and so leaves the table; the row at 30 is deleted.
  for (int column = 1; column < source.columnCount(); ++column)
    EXPECT_EQ(0, source.setData(2, column, QString("NULL"))) << column;
  source.deleteRows({3});
  // The copy of the row at -5 lands at row 1, directly behind its original. The next line moves it
  // to -2.
  source.copyRow(0, source.getCopyDestination(0));
  EXPECT_EQ(0, source.setData(1, 0, QVariant(-2.0)));
  source.commitChanges(true);

  DataTableId_t found = -1;
  ASSERT_EQ(1, DOVeri::findDataTable(plane, "Track", &found));
  // The commit puts a new table in the host, so an id taken before it no longer names this table.
  // The choice must hold the new id, or the next commit would go to the wrong one.
  EXPECT_NE(track, found);
  EXPECT_EQ(QVariant(qlonglong(found)), choice().currentData());
  // The row at -5 stays, its copy stands at -2, and the row at 10 has its new 4.5. The rows at 20
  // and 30 are gone.
  EXPECT_EQ((std::vector<std::pair<double, double>>{{-5.0, 1.5}, {-2.0, 1.5}, {10.0, 4.5}}), heldRows(found));
  // Preset to a unit other than the expected 2, so a read that sets nothing fails the test.
  UTILS::UnitType_t kept = UTILS::UnitType_t(0);
  DOVeri::getDataTableColumnUnits(found, 9, &kept);
  EXPECT_EQ(UTILS::UnitType_t(2), kept);
  EXPECT_EQ((std::vector<std::pair<double, double>>{{1.0, 8.0}}), heldRows(other));
  EXPECT_FALSE(source.isDirty());
  EXPECT_EQ(3, source.rowCount());
}

TEST_F(DataTableDataSourceTest, ACopyInAnEmptyTableStartsAtTheEarliestTimeAndLeavesWithoutCells)
{
  const uint64_t boat = ShellTest::platform("boat", 12.0);
  const DataTableId_t empty = addTable(boat, "Empty");
  source.setUniqueId(boat, true);
  ASSERT_EQ(0, source.rowCount());
  // With no row to copy, this adds a blank one at 12, the time given for the boat.
  source.copyRow(0, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_EQ(12.0, source.time(0));
  EXPECT_TRUE(source.isAddedRow(0));
  EXPECT_EQ("NULL", shown(0)[1]);
  source.commitChanges(true);
  // The blank row has no cell, so the commit doesn't store it and the source drops it as well. The
  // table itself is still replaced and gets a new id.
  EXPECT_EQ(0, source.rowCount());
  DataTableId_t found = -1;
  EXPECT_EQ(1, DOVeri::findDataTable(boat, "Empty", &found));
  EXPECT_NE(empty, found);
  EXPECT_TRUE(heldRows(found).empty());
}

TEST_F(DataTableDataSourceTest, DeletingATableAsksAndRemovesItAtOnce)
{
  addTable(plane, "Other");
  source.setUniqueId(plane, true);
  // The answer is still false: the question is asked once and the table stays in the host and in
  // the choice.
  deleteButton().click();
  ASSERT_EQ(1u, questions.size());
  EXPECT_EQ("Delete Data Table|A data table delete cannot be undone.  Are you sure?", questions[0]);
  DataTableId_t found = -1;
  EXPECT_EQ(1, DOVeri::findDataTable(plane, "Track", &found));
  EXPECT_EQ(2, choice().count());

  answer = true;
  deleteButton().click();
  // The table is gone from the host without a commit. The choice moves on to "Other", which has
  // columns but no rows.
  EXPECT_EQ(0, DOVeri::findDataTable(plane, "Track", &found));
  EXPECT_EQ("Other", choice().currentText());
  EXPECT_EQ(0, source.rowCount());
  EXPECT_EQ(12, source.columnCount());
  deleteButton().click();
  EXPECT_EQ(0, choice().count());
  EXPECT_FALSE(deleteButton().isEnabled());
  EXPECT_EQ(0, source.columnCount());
}

TEST_F(DataTableDataSourceTest, ARefusedRowPutsTheLoadedRowsBackAndKeepsTheEdits)
{
  RejectingSettings rejecting;
  editor.host.api.setSettings(&rejecting);
  source.setUniqueId(plane, true);
  // Taken before the edits, to compare with the host after the refused commit.
  const auto loaded = heldRows(track);
  // The row at 10 moves up to row 0, so the edits below apply to that row.
  source.deleteRows({0});
  // Without its UINT8 and text cells, a NaN leaves the row at 10 no cell that the host takes.
  EXPECT_EQ(0, source.setData(0, 1, QString("NULL")));
  EXPECT_EQ(0, source.setData(0, 10, QString("nan")));
  kelTest::NotifyCapture capture;
  source.commitChanges(true);
  // The host was given the address of a local object, so it must be let go before the test ends.
  // No ASSERT stands between the two calls that could skip this one.
  editor.host.api.setSettings(nullptr);

  // The table may stand under another id after the failed commit, so it is looked up by name and
  // compared with the choice.
  DataTableId_t found = -1;
  ASSERT_EQ(1, DOVeri::findDataTable(plane, "Track", &found));
  EXPECT_EQ(QVariant(qlonglong(found)), choice().currentData());
  EXPECT_EQ(loaded, heldRows(found));
  EXPECT_TRUE(source.isDirty());
  EXPECT_EQ(3, source.rowCount());
  EXPECT_EQ("NaN", shown(0)[10]);
  bool named = false;
  // A warning must name the entity, so that the user can tell whose table was not written.
  for (const auto& message : capture.messages())
    named = named || (message.severity == kelNotify::NOTIFY_WARN && message.text.find("plane") != std::string::npos);
  EXPECT_TRUE(named);

  // The source goes on with the table that now stands in the host.
  EXPECT_EQ(0, source.setData(0, 10, QString("6")));
  source.commitChanges(true);
  ASSERT_EQ(1, DOVeri::findDataTable(plane, "Track", &found));
  // With 6 in place of NaN the row is accepted, and the deletion of the row at -5, pending since
  // before the failed commit, takes effect too.
  EXPECT_EQ((std::vector<std::pair<double, double>>{{10.0, 6.0}, {20.0, 3.5}, {30.0, MISSING}}), heldRows(found));
  EXPECT_FALSE(source.isDirty());
}

}
