// Data tables and custom renderings in the streaming model: rows in time order, the revision that a new
// column starts, tables without a column to write, which keep no rows they cannot write, and custom
// renderings written only for their tables' rows.

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filewriter/streaming/Entity.h"
#include "plugins/filewriter/streaming/Tables.h"
#include "plugins/filewriter/streaming/test/RecordingFormat.h"
#include "testing/PluginDataHost.h"

using namespace FileWriterLib;
using FileWriterTest::RecordingFormat;
using Lines = std::vector<std::string>;

namespace
{

class TablesTest : public ::testing::Test, public kelTest::PluginDataHost
{
protected:
  TablesTest()
  {
    scenario_.writeHeader(0.0);
    format_.setScenarioTime(10.0);
    format_.take();
  }
  static DataTableRowT rowAt(double time)
  {
    DataTableRowT row;
    row.time = time;
    return row;
  }

  RecordingFormat format_;
  Scenario scenario_{format_, 0};
};

TEST_F(TablesTest, RowsOfEqualTimesAreAllWrittenAndANewColumnContinuesUnderARevisedTable)
{
  Table table(format_, 7, 1, scenario_, 7, "T");
  scenario_.addChild(&table);
  table.addData(rowAt(5.0));
  table.addData(rowAt(5.0));
  table.addData(rowAt(12.0));
  EXPECT_EQ((Lines{"table 0 1 T", "row 1 5", "row 1 5"}), format_.take());
  EXPECT_TRUE(table.active());
  table.newColumn(12.0, 2, "T_Modified_1");
  EXPECT_EQ((Lines{"row 1 12"}), format_.take());
  format_.setScenarioTime(14.0);
  table.addData(rowAt(13.0));
  EXPECT_EQ((Lines{"table 0 2 T_Modified_1", "row 2 13"}), format_.take());

  // A table without a column to write drops the rows of the window and tries again with the next row;
  // a row after the window waits for its own.
  Table empty(format_, 8, 3, scenario_, 8, "empty");
  empty.addData(rowAt(6.0));
  empty.addData(rowAt(7.0));
  empty.addData(rowAt(16.0));
  EXPECT_EQ((Lines{"table 0 3 empty", "table 0 3 empty"}), format_.take());
  EXPECT_FALSE(empty.active());
  empty.close(0.0, 10.0);
  EXPECT_TRUE(format_.take().empty()) << "the rows at 6 and 7 were not kept";
  empty.close(0.0, 20.0);
  EXPECT_EQ((Lines{"table 0 3 empty"}), format_.take());
  empty.close(0.0, 20.0);
  EXPECT_TRUE(format_.take().empty()) << "no row is left";
}

TEST_F(TablesTest, ACustomRenderingIsWrittenOnlyForARowOfOneOfItsTables)
{
  CustomRendering silent(format_, 20, scenario_);
  scenario_.addChild(&silent);
  CustomRendering rendering(format_, 21, scenario_);
  scenario_.addChild(&rendering);
  Table table(format_, 9, 1, rendering, 9, "shape");
  rendering.addChild(&table);
  table.addData(rowAt(4.0));
  EXPECT_EQ((Lines{"custom 0 21", "table 21 1 shape", "row 1 4"}), format_.take());
  scenario_.close(0.0, 10.0);
  EXPECT_TRUE(format_.take().empty());
  EXPECT_FALSE(silent.active());

  // A row after the host's end makes it in the window that reaches it, here the next file.
  scenario_.configure(10.0, false);
  scenario_.writeHeader(10.0);
  format_.take();
  table.addData(rowAt(15.0));
  EXPECT_TRUE(format_.take().empty());
  scenario_.close(10.0, 20.0);
  EXPECT_EQ((Lines{"custom 0 21", "table 21 1 shape", "row 1 15"}), format_.take());
}

}
