// The custom-rendering source over the host's real scenario data: the colour history as rows, typed
// colours and times, a commit that rewrites the history and keeps the entity's tables, copies of an
// empty history.

#include <cfloat>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "core/time/UnitContextAdapter.h"
#include "core/time/UnitContextFormatter.h"
#include "pluginapi/DOVeriDataTables.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/scenarioeditor/pointeditor/CustomRenderingDataSource.h"
#include "plugins/scenarioeditor/shell/test/ShellTestSupport.h"

namespace
{

using QtSep::DataSource;

class CustomRenderingDataSourceTest : public ::testing::Test
{
protected:
  // The three colours become rows 0 to 2, at 5, 10 and 20 s.
  void SetUp() override
  {
    plane = ShellTest::platform("plane", 5.0);
    const DOVeri::PICustomRenderingHeader header("ring", "shapes");
    ring = DOVeri::createCustomRendering(plane, &header);
    ASSERT_NE(0u, ring);
    DOVeri::setColor(ring, 0x11223344u, 5.0);
    DOVeri::setColor(ring, 0xff0000ffu, 10.0);
    DOVeri::setColor(ring, 0x00ff00ffu, 20.0);
  }

  // Asks the host and not the source, so it shows what a commit really wrote.
  std::vector<std::pair<double, PIColor_t>> heldColors() const
  {
    std::vector<std::pair<double, PIColor_t>> colors;
    DOVeri::getColors(ring, -DBL_MAX, DBL_MAX, &colors);
    return colors;
  }

  ShellTest::EditorHost editor;
  kelCore::UnitContextAdapter units;
  kelCore::UnitContextFormatter formatter{&units};
  QtSep::CustomRenderingDataSource source{formatter};
  uint64_t plane = 0;
  uint64_t ring = 0;
};

TEST_F(CustomRenderingDataSourceTest, TheColourHistoryIsEditedAndWrittenBackWholeBesideTheShapeTable)
{
  const std::vector<std::string> names{"Radius"};
  const std::vector<UTILS::VariableType_t> types{UTILS::VT_FLOAT64};
  // The table's id is kept for the end of the test: a commit that dropped the table and made it
  // anew could change the id.
  DataTableId_t shape = -1;
  ASSERT_EQ(1, DOVeri::addDataTable(ring, "Shape", &names, &types, &shape));

  source.setUniqueId(ring, true);
  ASSERT_EQ(3, source.rowCount());
  EXPECT_EQ(5.0, source.time(0));
  EXPECT_EQ(QVariant(QString("0xff0000ff")), source.data(1, 1, DataSource::DISPLAY));
  EXPECT_EQ(QVariant(0x00ff00ffu), source.data(2, 1, DataSource::RAW));
  EXPECT_EQ("Color (RGBA)", source.columnName(1));
  // A column past the last one has an empty name.
  EXPECT_EQ("", source.columnName(2));

  struct Case
  {
    int column;
    std::string text;
    int result;
    QString shown;
  };
  // The prefix 0x is optional. Text that is no hexadecimal number is not refused but read as
  // colour 0, while an unreadable time is refused and leaves the source clean.
  for (const Case& c : std::vector<Case>{{1, "ff0000ff", 0, "0xff0000ff"}, {1, "0x0000ffff", 0, "0x0000ffff"},
         {1, "zz", 0, "0x00000000"}, {0, "later", 1, ""}})
  {
    // Loading again drops the edit of the case before, so the dirty flag speaks for this case
    // alone.
    source.setUniqueId(ring, true);
    EXPECT_EQ(c.result, source.setData(2, c.column, QString::fromStdString(c.text))) << c.text;
    EXPECT_EQ(c.result == 0, source.isDirty()) << c.text;
    // A refused time leaves the loaded one in its cell, so there is no new text to compare.
    if (c.result == 0)
    {
      EXPECT_EQ(QVariant(c.shown), source.data(2, c.column, DataSource::DISPLAY)) << c.text;
    }
  }

  // The loaded value typed back is clean, though the source stays dirty.
  source.setUniqueId(ring, true);
  EXPECT_EQ(0, source.setData(1, 1, QString("0xff0000ff")));
  EXPECT_FALSE(source.isDirty(1, 1));
  EXPECT_TRUE(source.isDirty());
  // A cell that is already clean has nothing to revert, which is answered with 1.
  EXPECT_EQ(1, source.revert(1, 1));

  EXPECT_EQ(0, source.setData(2, 1, QString("0x0000ffff")));
  // The repeated index removes the row at 10 s once and not the one after it, so 5 s and the
  // edited 20 s remain.
  source.deleteRows({1, 1});
  source.commitChanges(true);
  EXPECT_EQ((std::vector<std::pair<double, PIColor_t>>{{5.0, 0x11223344u}, {20.0, 0x0000ffffu}}), heldColors());
  DataTableId_t found = -1;
  EXPECT_EQ(1, DOVeri::findDataTable(ring, "Shape", &found));
  EXPECT_EQ(shape, found);
  EXPECT_FALSE(source.isDirty());
}

TEST_F(CustomRenderingDataSourceTest, CopiesOfAnEmptyHistoryStartWhiteAtTheEarliestTime)
{
  const DOVeri::PICustomRenderingHeader header("blank", "shapes");
  const uint64_t blank = DOVeri::createCustomRendering(plane, &header);
  source.setUniqueId(blank, true);
  ASSERT_EQ(0, source.rowCount());
  // The index -1 names no row, yet the empty source still adds one, built from defaults.
  source.copyRow(-1, 0);
  ASSERT_EQ(1, source.rowCount());
  EXPECT_TRUE(source.isAddedRow(0));
  EXPECT_EQ(DOVeri::getEarliestTime(blank), source.time(0));
  EXPECT_EQ(QVariant(QString("0xffffffff")), source.data(0, 1, DataSource::DISPLAY));
  // This time there is a row to copy, and the source itself names the place for the copy.
  source.copyRow(0, source.getCopyDestination(0));
  EXPECT_EQ(2, source.rowCount());
  // Moving a row to its own index changes nothing and is refused.
  EXPECT_EQ(1, source.moveRow(1, 1));
  EXPECT_EQ(0, source.setData(1, 0, QVariant(30.0)));
  EXPECT_EQ(30.0, source.time(1));
}

}
