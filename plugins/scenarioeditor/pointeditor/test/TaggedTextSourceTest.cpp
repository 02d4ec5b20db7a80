// The generic and category data sources and their key filter, over the host's real scenario data.

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QSignalSpy>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriCategoryData.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/CategoryDataSource.h"
#include "plugins/scenarioeditor/pointeditor/FilterWidget.h"
#include "plugins/scenarioeditor/pointeditor/GenericDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"
#include "testing/QtTestApplication.h"

namespace
{

using Generic = std::tuple<double, double, std::string, std::string>;
using Category = std::tuple<double, std::string, std::string>;

// Gives each test two fresh platforms in a host scenario. The helpers write and read through the
// plugin API and not through a data source, so the expectations compare what the host really holds
// with what a source claims. Tests edit "plane" and use "other" as a control that a commit must
// not touch.
class TaggedTextSourceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 5.0);
    other = ShellTest::platform("other", 5.0);
  }

  // A failed ASSERT here leaves only this helper, not the calling test, which then goes on without
  // the item. An item added without an expiry reads back with -1.0.
  void addGeneric(uint64_t id, double time, const std::string& tag, const std::string& data, double expiry = -1.0)
  {
    const DOVeri::PIGenericDataPoint point(time, expiry, tag, data);
    ASSERT_EQ(0, DOVeri::createGenericData(id, &point));
  }

  void addCategory(uint64_t id, double time, const std::string& name, const std::string& value)
  {
    const DOVeri::PICategoryDataPoint point(time, name, value);
    ASSERT_EQ(0, DOVeri::addCategoryData(id, &point));
  }

  // Sorted by time first, then expiry, tag and data, so expected lists are written in that order
  // and do not depend on the order in which the host returns its items.
  static std::vector<Generic> heldGeneric(uint64_t id)
  {
    std::vector<DOVeri::PIGenericDataPoint> points;
    DOVeri::getDataPoints(id, &points);
    std::vector<Generic> held;
    for (const auto& p : points)
      held.emplace_back(p.time, p.expireTime, p.tag, p.data);
    std::sort(held.begin(), held.end());
    return held;
  }

  static std::vector<Category> heldCategory(uint64_t id)
  {
    std::vector<DOVeri::PICategoryDataPoint> points;
    DOVeri::retrieveAllCategoryData(id, &points);
    std::vector<Category> held;
    for (const auto& p : points)
      held.emplace_back(p.time, p.category, p.value);
    std::sort(held.begin(), held.end());
    return held;
  }

  // Finds the combo box by its object name, so renaming it in the filter widget breaks this
  // lookup. The expected lists start with "All" and an empty entry, and the keys follow.
  static QStringList choices(QtSep::DataSource& source)
  {
    auto* combo = source.widget()->findChild<QComboBox*>("filterComboBox");
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
      items << combo->itemText(i);
    return items;
  }

  /// Every cell of the row in the raw role, and the source's dirty flag.
  static std::pair<std::vector<QVariant>, bool> rowState(const QtSep::DataSource& source, int row)
  {
    // Raw values are compared because the display text may round away a small change.
    std::vector<QVariant> cells;
    for (int column = 0; column < source.columnCount(); ++column)
      cells.push_back(source.data(row, column, QtSep::DataSource::RAW));
    return {cells, source.isDirty()};
  }

  ShellTest::EditorHost editor;
  // Must stay declared before the formatter, which takes its address; members are initialised in
  // declaration order.
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  uint64_t plane = 0;
  uint64_t other = 0;
};

TEST_F(TaggedTextSourceTest, GenericCommitReplacesTheEntitysItemsWithTheRowsAlone)
{
  // Only this item has an expiry. The source has no column for it (0 is the time, 1 the tag, 2 the
  // data), so the commit must carry 30.0 through although the row's tag is edited.
  addGeneric(plane, 10.0, "C", "c", 30.0);
  addGeneric(plane, 20.0, "A", "a1");
  addGeneric(plane, 40.0, "A", "a2");
  // These two items share a tag or a time with the edited ones but belong to another entity or
  // another kind of data; a commit that clears too much would lose them.
  addGeneric(other, 10.0, "A", "kept");
  addCategory(plane, 10.0, "Kind", "kept");

  QtSep::GenericDataSource source(formatter);
  source.setUniqueId(plane, true);
  ASSERT_EQ(3, source.rowCount());
  EXPECT_EQ("Tag", source.columnName(1));
  EXPECT_EQ(QString::fromStdString(formatter.formatTime(10.0)), source.data(0, 0, QtSep::DataSource::DISPLAY));
  EXPECT_FALSE(source.isDirty());

  // Blanks around a typed tag are trimmed, so "B" is what the host must hold afterwards.
  EXPECT_EQ(0, source.setData(0, 1, QString("  B\t")));
  EXPECT_EQ(0, source.setData(2, 2, QString("changed")));
  // The typed text is parsed as a time. 25 replaces 20 and still lies between the neighbours at 10
  // and 40, so the row order is the same before and after the commit.
  EXPECT_EQ(0, source.setData(1, 0, QString("25")));
  // Dirtiness is kept by cell: editing the tag of row 0 leaves the data cell beside it clean.
  EXPECT_TRUE(source.isDirty(0, 1));
  EXPECT_TRUE(source.isDirty(1, 0));
  EXPECT_FALSE(source.isDirty(0, 2));
  // Passing true reloads the rows after writing, which is why the source is clean again below; a
  // commit with false leaves the edits marked.
  source.commitChanges(true);

  EXPECT_EQ((std::vector<Generic>{{10.0, 30.0, "B", "c"}, {25.0, -1.0, "A", "a1"}, {40.0, -1.0, "A", "changed"}}),
            heldGeneric(plane));
  EXPECT_EQ((std::vector<Generic>{{10.0, -1.0, "A", "kept"}}), heldGeneric(other));
  EXPECT_EQ((std::vector<Category>{{10.0, "Kind", "kept"}}), heldCategory(plane));
  EXPECT_FALSE(source.isDirty());
  EXPECT_EQ(3, source.rowCount());
}

TEST_F(TaggedTextSourceTest, RefusedEditsLeaveTheRowAndTheDirtyFlagAlone)
{
  addGeneric(plane, 10.0, "tag", "data");
  QtSep::GenericDataSource generic(formatter);
  generic.setUniqueId(plane, true);
  addCategory(plane, 10.0, "name", "value");
  QtSep::CategoryDataSource categories(formatter);
  categories.setUniqueId(plane, true);

  struct Case
  {
    int row;
    int column;
    QVariant value;
  };
  // With one row loaded, rows 1 and -1 lie outside the table, as do columns 3 and -1. The rest are
  // bad values for valid cells: a name of blanks only, numbers where the text columns take
  // strings, and a time that does not parse.
  const std::vector<Case> cases{
    {1, 1, QString("x")},
    {-1, 1, QString("x")},
    {0, 3, QString("x")},
    {0, -1, QString("x")},
    {0, 1, QString(" \t ")},
    {0, 2, QVariant(5)},
    {0, 1, QVariant(5.0)},
    {0, 0, QString("not a time")},
  };
  for (QtSep::DataSource* source : std::vector<QtSep::DataSource*>{&generic, &categories})
  {
    // One snapshot serves all cases, since none of them may change anything; a case that did would
    // also fail those after it.
    const auto before = rowState(*source, 0);
    for (const Case& c : cases)
    {
      // setData answers 1 for a refusal and 0 for an accepted value.
      EXPECT_EQ(1, source->setData(c.row, c.column, c.value)) << c.row << "," << c.column;
      EXPECT_EQ(before, rowState(*source, 0)) << c.row << "," << c.column;
    }
  }
  // The generic source has no static time: the word goes to the time parser, which refuses it.
  EXPECT_EQ(1, generic.setData(0, 0, QString("static")));
  EXPECT_FALSE(generic.isDirty());
  // A category needs a value; generic data may be empty, as the host keeps it.
  const auto before = rowState(categories, 0);
  EXPECT_EQ(1, categories.setData(0, 2, QString(" \t ")));
  EXPECT_EQ(before, rowState(categories, 0));
}

TEST_F(TaggedTextSourceTest, GenericDataOfBlanksOnlyIsKeptEmpty)
{
  addGeneric(plane, 10.0, "tag", "data");
  // An item that the host already holds with empty data must load as an empty string and survive
  // the commit below.
  addGeneric(plane, 20.0, "flag", "");
  QtSep::GenericDataSource generic(formatter);
  generic.setUniqueId(plane, true);
  ASSERT_EQ(2, generic.rowCount());
  EXPECT_EQ(QString(""), generic.data(1, 2, QtSep::DataSource::RAW));

  // The blanks are trimmed to nothing, and the empty result is accepted as a change from "data".
  EXPECT_EQ(0, generic.setData(0, 2, QString(" \t ")));
  EXPECT_EQ(QString(""), generic.data(0, 2, QtSep::DataSource::RAW));
  EXPECT_TRUE(generic.isDirty(0, 2));
  // Accepted, yet the cell stays clean: the new value equals the loaded one.
  EXPECT_EQ(0, generic.setData(1, 2, QString("")));
  EXPECT_FALSE(generic.isDirty(1, 2));
  generic.commitChanges(true);
  EXPECT_EQ((std::vector<Generic>{{10.0, -1.0, "tag", ""}, {20.0, -1.0, "flag", ""}}), heldGeneric(plane));
}

TEST_F(TaggedTextSourceTest, StaticTimesShowAsStatic)
{
  addGeneric(plane, 10.0, "tag", "data");
  QtSep::GenericDataSource generic(formatter);
  generic.setUniqueId(plane, true);
  // Generic data has no static rows, and the host would take a time before 0 for the clock's time: a time
  // before 0 is refused.
  EXPECT_EQ(1, generic.setData(0, 0, QVariant(-5.0)));
  EXPECT_EQ(10.0, generic.time(0));
  EXPECT_FALSE(generic.isDirty());
  // Pins the boundary: -5 is refused above, while 0 is the lowest time accepted here.
  EXPECT_EQ(0, generic.setData(0, 0, QVariant(0.0))) << "0 is a time";
  EXPECT_EQ(0.0, generic.time(0));

  addCategory(plane, 10.0, "name", "value");
  QtSep::CategoryDataSource categories(formatter);
  categories.setUniqueId(plane, true);
  // The word is matched whatever its case, and a typed -1 means the same; all three store -1.0.
  for (const QString text : {"Static", "-1", "STATIC"})
  {
    // Reloads the row at 10 before each text. Otherwise the -1.0 left by the previous text would
    // satisfy the checks even if the next one did nothing.
    categories.setUniqueId(plane, true);
    EXPECT_EQ(0, categories.setData(0, 0, text)) << text.toStdString();
    EXPECT_EQ(-1.0, categories.time(0));
    EXPECT_EQ(QVariant(QString("Static")), categories.data(0, 0, QtSep::DataSource::DISPLAY));
  }
  categories.commitChanges(true);
  EXPECT_EQ((std::vector<Category>{{-1.0, "name", "value"}}), heldCategory(plane));
}

TEST_F(TaggedTextSourceTest, CategoryCommitRemovesEveryHeldItemAndAddsTheRows)
{
  addCategory(plane, 10.0, "Kind", "one");
  addCategory(plane, 20.0, "Kind", "two");
  addCategory(plane, 30.0, "Kind", "three");
  addCategory(other, 10.0, "Kind", "kept");
  addGeneric(plane, 10.0, "tag", "kept");

  QtSep::CategoryDataSource source(formatter);
  source.setUniqueId(plane, true);
  ASSERT_EQ(3, source.rowCount());
  // Removes "two" at 20, so the row at 30 moves up to index 1 and is the one edited next.
  source.deleteRows({1});
  EXPECT_EQ(0, source.setData(1, 2, QString(" last ")));
  // Writes without reloading. The host must hold exactly the two remaining rows, which shows that
  // the deleted item was removed there too and the edited one was not added beside its old
  // version.
  source.commitChanges(false);

  EXPECT_EQ((std::vector<Category>{{10.0, "Kind", "one"}, {30.0, "Kind", "last"}}), heldCategory(plane));
  EXPECT_EQ((std::vector<Category>{{10.0, "Kind", "kept"}}), heldCategory(other));
  EXPECT_EQ((std::vector<Generic>{{10.0, -1.0, "tag", "kept"}}), heldGeneric(plane));
  // Without reload the rows stay as edited.
  EXPECT_TRUE(source.isDirty());
  EXPECT_TRUE(source.isDirty(1, 2));
}

TEST_F(TaggedTextSourceTest, TheScenarioHasNoCategoryData)
{
  QtSep::CategoryDataSource categories(formatter);
  categories.setUniqueId(0, true);
  EXPECT_EQ(0, categories.rowCount());
  EXPECT_FALSE(categories.isDirty());
  // On an empty table a copy has no row to take from and adds one of default values, which gives
  // the commit something to write.
  categories.copyRow(0, 0);
  categories.commitChanges(true);
  EXPECT_TRUE(heldCategory(0).empty());
  // The added row outlives a commit that asks for a reload, so for id 0 the commit neither writes
  // the row nor reads the host again.
  EXPECT_EQ(1, categories.rowCount());

  // Generic data of the scenario are read and written under id 0.
  addGeneric(0, 10.0, "scenario", "note");
  QtSep::GenericDataSource generic(formatter);
  generic.setUniqueId(0, true);
  ASSERT_EQ(1, generic.rowCount());
  EXPECT_EQ(0, generic.setData(0, 2, QString("edited")));
  generic.commitChanges(true);
  EXPECT_EQ((std::vector<Generic>{{10.0, -1.0, "scenario", "edited"}}), heldGeneric(0));
}

TEST_F(TaggedTextSourceTest, CopiesOfAnEmptyTableTakeTheDefaultsAndCopiesOfARowAreClean)
{
  QtSep::GenericDataSource generic(formatter);
  generic.setUniqueId(plane, false);
  // Without a row to follow, the copy goes to the end, which is index 0 in an empty table.
  EXPECT_EQ(0, generic.getCopyDestination(-1));
  generic.copyRow(-1, 0);
  ASSERT_EQ(1, generic.rowCount());
  EXPECT_TRUE(generic.isAddedRow(0));
  EXPECT_TRUE(generic.isDirty());
  // The default row takes the entity's earliest time rather than a fixed number.
  EXPECT_EQ(DOVeri::getEarliestTime(plane), generic.time(0));
  EXPECT_EQ(QVariant(QString("Generic")), generic.data(0, 1, QtSep::DataSource::RAW));
  EXPECT_EQ(QVariant(QString("Value")), generic.data(0, 2, QtSep::DataSource::RAW));
  // Adding a row also registers its key with the filter.
  EXPECT_EQ((QStringList{"All", "", "Generic"}), choices(generic));
  generic.commitChanges(false);
  EXPECT_EQ((std::vector<Generic>{{DOVeri::getEarliestTime(plane), -1.0, "Generic", "Value"}}), heldGeneric(plane));

  QtSep::CategoryDataSource categories(formatter);
  categories.setUniqueId(plane, false);
  categories.copyRow(0, 0);
  EXPECT_EQ(QVariant(QString("Category")), categories.data(0, 1, QtSep::DataSource::RAW));
  EXPECT_EQ((QStringList{"All", "", "Category"}), choices(categories));

  // Gives rows at 0, 10, 20, 30 and 40 with the keys k0 to k4, so the index of a row can be read
  // from its key.
  for (int i = 0; i < 5; ++i)
    addCategory(other, 10.0 * i, "k" + std::to_string(i), "v");
  categories.setUniqueId(other, true);
  EXPECT_EQ(0, categories.setData(2, 2, QString("edited")));
  // A copy goes directly below its row: 3 for row 2, and 5, the end, for the last row 4. With -1
  // it goes to the end as well.
  EXPECT_EQ(3, categories.getCopyDestination(2));
  EXPECT_EQ(5, categories.getCopyDestination(4));
  EXPECT_EQ(5, categories.getCopyDestination(-1));
  // The copy takes the edited value as it stands, not the loaded one, and makes it its own
  // starting value; none of its cells is therefore dirty, only its added mark is set.
  categories.copyRow(2, 3);
  ASSERT_EQ(6, categories.rowCount());
  EXPECT_TRUE(categories.isAddedRow(3));
  EXPECT_FALSE(categories.isAddedRow(2));
  EXPECT_EQ(QVariant(QString("edited")), categories.data(3, 2, QtSep::DataSource::RAW));
  for (int column = 0; column < 3; ++column)
    EXPECT_FALSE(categories.isDirty(3, column));
  // Reverting the one edited cell leaves the source dirty: the added row is still to be applied.
  EXPECT_EQ(0, categories.revert(2, 2));
  // The first revert used up the change, so a second finds nothing to undo and answers 1.
  EXPECT_EQ(1, categories.revert(2, 2));
  EXPECT_TRUE(categories.isDirty());
}

TEST_F(TaggedTextSourceTest, DeletionsRunFromTheBottomAndSkipIndexesOutOfOrder)
{
  for (int i = 0; i < 6; ++i)
    addGeneric(plane, 10.0 * i, "t" + std::to_string(i), "d");
  struct Case
  {
    std::vector<int> rows;
    std::vector<std::string> left;
  };
  // The list is walked from its back, and an index is deleted only if it is in range and below the
  // one deleted before it. {0, 2, 5} deletes 5, 2 and 0 without shifting an index still to come.
  // {2, 2} deletes row 2 once. {3, 1} deletes 1 and then skips 3. {-1, 6} deletes nothing, since
  // the rows run from 0 to 5.
  const std::vector<Case> cases{
    {{0, 2, 5}, {"t1", "t3", "t4"}},
    {{2, 2}, {"t0", "t1", "t3", "t4", "t5"}},
    {{3, 1}, {"t0", "t2", "t3", "t4", "t5"}},
    {{-1, 6}, {"t0", "t1", "t2", "t3", "t4", "t5"}},
  };
  QtSep::GenericDataSource source(formatter);
  for (const Case& c : cases)
  {
    // The deletions are never committed, so reloading restores all six rows for the next case.
    source.setUniqueId(plane, true);
    source.deleteRows(c.rows);
    std::vector<std::string> left;
    for (int row = 0; row < source.rowCount(); ++row)
      left.push_back(source.data(row, 1, QtSep::DataSource::RAW).toString().toStdString());
    EXPECT_EQ(c.left, left);
  }
}

TEST_F(TaggedTextSourceTest, MovedRowsKeepTheirLoadedValuesAndAddedMarks)
{
  for (int i = 0; i < 4; ++i)
    addGeneric(plane, 10.0 * i, "t" + std::to_string(i), "d");
  QtSep::GenericDataSource source(formatter);
  source.setUniqueId(plane, true);
  EXPECT_EQ(0, source.setData(0, 2, QString("edited")));
  // Moving a row onto its own place is refused.
  EXPECT_EQ(1, source.moveRow(2, 2));
  // The target is a position to insert before, counted with the row still in place. Going before
  // old row 3 puts t0 at index 2: t1, t2, t0, t3.
  EXPECT_EQ(0, source.moveRow(0, 3));
  EXPECT_EQ(QVariant(QString("t0")), source.data(2, 1, QtSep::DataSource::RAW));
  EXPECT_TRUE(source.isDirty(2, 2));
  EXPECT_EQ(0, source.moveRow(2, 0));
  EXPECT_EQ(QVariant(QString("t0")), source.data(0, 1, QtSep::DataSource::RAW));
  // Restores "d" after two moves, so the loaded value travelled with the row. The order is as
  // loaded again, and nothing else keeps the source dirty.
  EXPECT_EQ(0, source.revert(0, 2));
  EXPECT_FALSE(source.isDirty());
}

TEST_F(TaggedTextSourceTest, TheFilterCountsKeysAndFallsBackToAll)
{
  addGeneric(plane, 10.0, "A", "d");
  addGeneric(plane, 20.0, "B", "d");
  addGeneric(plane, 30.0, "B", "d");
  QtSep::GenericDataSource source(formatter);
  QSignalSpy keys(&source, &QtSep::GenericDataSource::currentKeyChanged);
  source.setUniqueId(plane, true);
  EXPECT_EQ((QStringList{"All", "", "A", "B"}), choices(source));
  // A load with all keys shown announces nothing.
  EXPECT_EQ(0, keys.count());

  auto* filter = qobject_cast<QtSep::FilterWidget*>(source.widget());
  ASSERT_NE(nullptr, filter);
  filter->setCurrentKey("B");
  ASSERT_EQ(1, keys.count());
  // takeFirst also removes the signal from the spy, so each later count covers only what happened
  // since.
  EXPECT_EQ("B", keys.takeFirst().at(0).toString());

  // Reloading keeps the key that the rows still carry, and announces it again.
  source.setUniqueId(plane, true);
  ASSERT_EQ(1, keys.count());
  EXPECT_EQ("B", keys.takeFirst().at(0).toString());

  // One of two rows of a key leaves it counted; the last one takes it away and the filter shows all.
  source.deleteRows({1});
  EXPECT_EQ((QStringList{"All", "", "A", "B"}), choices(source));
  EXPECT_EQ(0, keys.count());
  // After the deletion, row 1 is the last one with the key B. Renaming it to C takes the count of
  // B to zero, which drops the selected key and announces the empty key.
  EXPECT_EQ(0, source.setData(1, 1, QString("C")));
  EXPECT_EQ((QStringList{"All", "", "A", "C"}), choices(source));
  ASSERT_EQ(1, keys.count());
  EXPECT_EQ("", keys.takeFirst().at(0).toString());
  EXPECT_TRUE(filter->currentKey().isEmpty());

  // A key is matched case-sensitively; an unknown key selects all and is announced as such.
  filter->setCurrentKey("a");
  ASSERT_EQ(1, keys.count());
  EXPECT_TRUE(keys.takeFirst().at(0).toString().isEmpty());

  // Reloading with a key that no row carries falls back to all.
  filter->setCurrentKey("C");
  // Drops the signal of the selection itself. The rename to C was never committed, so the reload
  // brings back A, B and B, and the selected C has no row left.
  keys.clear();
  source.setUniqueId(plane, true);
  ASSERT_EQ(1, keys.count());
  EXPECT_TRUE(keys.takeFirst().at(0).toString().isEmpty());
}

TEST_F(TaggedTextSourceTest, SourcesAnswerTheCastByTheInterfaceName)
{
  QtSep::CategoryDataSource source(formatter);
  QObject* object = &source;
  // A cast that the source does not answer gives null, so equality with the static cast proves
  // both that it is answered and that it leads to the right base object.
  EXPECT_EQ(static_cast<QtSep::DataSource*>(&source), qobject_cast<QtSep::DataSource*>(object));
}

}
