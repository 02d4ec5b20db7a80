// The line-of-bearing source over the host's real scenario data: points and draw styles joined into
// rows, the shared style flag, typed edits and their refusals, and commits that replace the styles.

#include <cfloat>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/LobDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

namespace
{

using QtSep::DataSource;

// The fixture gives one platform a line-of-bearing group whose points and styles only partly share
// times, so loading it yields three kinds of row: at 10 s a point with a style, at 20 s a point
// alone, at 30 s a style alone. Tests load the group through setUniqueId, edit cells of the
// source, and check either the cells or what the host holds after a commit.
class LobDataSourceTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 5.0);
    const DOVeri::PILobHeader header("bearings");
    group = DOVeri::createLob(plane, &header);
    ASSERT_NE(0u, group);
    for (double time : {10.0, 20.0})
    {
      const DOVeri::PILobPoint point(time, 0.5, 0.1, 5000.0);
      ASSERT_EQ(0, DOVeri::addDataPoint(group, &point));
    }
    const DOVeri::PILobDrawStyle style(10.0, 0x112233ffu, 0x445566ffu, 0xf0f0, 0x0f0f, 3);
    ASSERT_EQ(0, DOVeri::addLobDrawStyle(group, &style));
    const DOVeri::PILobDrawStyle alone(30.0, 0x112233ffu, 0x445566ffu, 0xf0f0, 0x0f0f, 4);
    ASSERT_EQ(0, DOVeri::addLobDrawStyle(group, &alone));
  }

  // Null cells become the empty-cell text, so a test can compare a whole row as strings.
  std::vector<QString> shown(int row) const
  {
    std::vector<QString> cells;
    for (int column = 0; column < source.columnCount(); ++column)
    {
      const QVariant cell = source.data(row, column, DataSource::DISPLAY);
      cells.push_back(cell.isNull() ? QString(QtSep::EMPTY_CELL) : cell.toString());
    }
    return cells;
  }

  // Reads from the host rather than the source, so it shows what a commit really wrote. The
  // fixture's widths, 3 and 4, tell its two styles apart.
  std::vector<uint32_t> heldWidths() const
  {
    std::vector<DOVeri::PILobDrawStyle> styles;
    DOVeri::getLobDrawStyles(group, -DBL_MAX, DBL_MAX, &styles);
    std::vector<uint32_t> widths;
    for (const auto& style : styles)
      widths.push_back(style.pixelWidth);
    return widths;
  }

  // Declaration order matters: the formatter holds the address of units, and the source is built
  // from both, so they must be constructed before it and destroyed after it.
  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  QtSep::LobDataSource source{formatter, units};
  uint64_t plane = 0;
  uint64_t group = 0;
};

TEST_F(LobDataSourceTest, PointsAndStylesJoinByTime)
{
  source.setUniqueId(group, true);
  ASSERT_EQ(3, source.rowCount());
  const std::vector<QString> first = shown(0);
  EXPECT_EQ("0x112233ff", first[4]);
  EXPECT_EQ("0xf0f0", first[6]);
  EXPECT_EQ("3", first[8]);
  // The point at 20 s has no style at its time, so columns 4 to 8 stay empty.
  for (int column = 4; column <= 8; ++column)
    EXPECT_EQ(QtSep::EMPTY_CELL, shown(1)[column]) << column;
  // The style at 30 s has no point, so its row lacks the point values in columns 1 to 3.
  for (int column = 1; column <= 3; ++column)
    EXPECT_EQ(QtSep::EMPTY_CELL, shown(2)[column]) << column;
  EXPECT_EQ(QVariant(5000.0), source.data(0, 3, DataSource::RAW));
  EXPECT_EQ("Pixel Width", source.columnName(8));
  EXPECT_TRUE(source.isValid());
}

TEST_F(LobDataSourceTest, StyleCellsShareTheirFlagAndRefuseBadWidths)
{
  source.setUniqueId(group, true);
  // A stipple typed into the row without a style brings the whole style with its first values.
  EXPECT_EQ(0, source.setData(1, 6, QString("ff")));
  const std::vector<QString> styled = shown(1);
  EXPECT_EQ((std::vector<QString>{"0x00ff00ff", "0xff0000ff", "0x00ff", "0x00ff", "2"}),
    (std::vector<QString>(styled.begin() + 4, styled.end())));
  // The text is read as hexadecimal and only the low 16 bits stay: 0x12345 becomes 0x2345.
  EXPECT_EQ(0, source.setData(1, 7, QString("12345")));
  EXPECT_EQ("0x2345", shown(1)[7]);

  struct Case
  {
    std::string text;
    int result;
    QString shown;
  };
  // 4294967296 is 2^32, one more than a 32-bit width can hold. A refused text leaves the loaded 3
  // in place.
  for (const Case& c : std::vector<Case>{{"+3", 0, "3"}, {"1.5", 1, "3"}, {"-2", 1, "3"}, {" 4", 1, "3"},
         {"4294967296", 1, "3"}, {"--", 0, "--"}})
  {
    // Reloading drops the previous case's edit, so each case starts clean from width 3.
    source.setUniqueId(group, true);
    EXPECT_EQ(c.result, source.setData(0, 8, QString::fromStdString(c.text))) << c.text;
    EXPECT_EQ(c.shown, shown(0)[8]) << c.text;
    // An accepted "+3" counts as an edit although the number equals the loaded one.
    EXPECT_EQ(c.result == 0, source.isDirty()) << c.text;
  }
  // The last case, "--", is still in force: emptying the width emptied the colour too, as the
  // style's cells share one flag.
  EXPECT_EQ(QtSep::EMPTY_CELL, shown(0)[4]);
  // Reverting the width alone brings the style back and leaves nothing dirty.
  EXPECT_EQ(0, source.revert(0, 8));
  EXPECT_EQ("3", shown(0)[8]);
  EXPECT_FALSE(source.isDirty());

  // Styles without points are no valid table.
  source.deleteRows({0, 1});
  EXPECT_FALSE(source.isValid());
}

TEST_F(LobDataSourceTest, ColumnsOutsideTheTableAreNeitherDirtyNorReverted)
{
  source.setUniqueId(group, true);
  // A real edit comes first, so the checks below cannot pass merely because the table is unedited.
  ASSERT_EQ(0, source.setData(0, 8, QString("7")));
  // The columns run from 0 to 8, so these are the nearest indexes outside on either side.
  for (int column : {-1, 9})
  {
    EXPECT_FALSE(source.isDirty(0, column)) << column;
    EXPECT_NE(0, source.revert(0, column)) << column;
  }
  EXPECT_EQ("7", shown(0)[8]);
  EXPECT_TRUE(source.isDirty(0, 8));
}

TEST_F(LobDataSourceTest, TheCommitReplacesTheStylesAndWritesEachRowOnce)
{
  source.setUniqueId(group, true);
  // Row 1 had no style, so the typed width creates one at 20 s, which falls between the held 3 and
  // 4.
  EXPECT_EQ(0, source.setData(1, 8, QString("7")));
  source.commitChanges(true);
  EXPECT_EQ((std::vector<uint32_t>{3, 7, 4}), heldWidths());
  // A second commit without edits would show doubled widths if styles were added to the held ones
  // instead of replacing them.
  source.commitChanges(true);
  EXPECT_EQ((std::vector<uint32_t>{3, 7, 4}), heldWidths());
  EXPECT_FALSE(source.isDirty());

  const DOVeri::PILobHeader header("empty");
  const uint64_t empty = DOVeri::createLob(plane, &header);
  source.setUniqueId(empty, true);
  // With no row to copy, this makes a first row with default values and no style, at the
  // platform's earliest time.
  source.copyRow(0, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_EQ(QVariant(1000.0), source.data(0, 3, DataSource::RAW));
  EXPECT_TRUE(source.data(0, 4, DataSource::RAW).isNull());
  EXPECT_EQ(DOVeri::getEarliestTime(plane), source.time(0));
}

}
