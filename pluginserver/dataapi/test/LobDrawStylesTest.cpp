// The draw styles of line-of-bearing groups, kept as rows of the group's own draw-style table.

#include <gtest/gtest.h>
#include "kelData/DataTable.h"
#include "kelData/DataTableManager.h"
#include "kelData/InternalTableNames.h"
#include "pluginserver/dataapi/test/DataApiTestSupport.h"

namespace
{

// Checks that draw styles added to a line-of-bearing group through the API land in a table of the
// store and come back by time range. Every test starts from a new host platform with one group and
// no styles. Styles go in and out through the API, while styleTable() looks past it at the stored
// table, so a test can tell what was written from what a read gives back.
class LobDrawStylesTest : public ::testing::Test, public PIServerTest::DataApiFixture
{
protected:
  LobDrawStylesTest()
  {
    host = platform("host");
    const DOVeri::PILobHeader header("bearings");
    lob = api.createLobGroup(host, &header);
  }

  const kelData::DataTable* styleTable() const
  {
    return store.dataTableManager().findTable(lob, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE);
  }

  uint64_t host = 0;
  uint64_t lob = 0;
};

TEST_F(LobDrawStylesTest, TheFirstStyleMakesTheTableWithFiveColumnsAndLaterOnesAddRows)
{
  const DOVeri::PILobDrawStyle first(1.0, 0x11223344, 0x55667788, 0xF0F0, 0x0F0F, 3);
  // Only the time is given here; the colour 0xFF0000FF and the width 2 checked below are the
  // constructor's defaults.
  const DOVeri::PILobDrawStyle second(4.0);
  EXPECT_EQ(0, api.addLobGroupDrawStyle(lob, &first));
  EXPECT_EQ(0, api.addLobGroupDrawStyle(lob, &second));
  ASSERT_NE(nullptr, styleTable());
  EXPECT_EQ(5u, styleTable()->columnCount());
  EXPECT_EQ(2u, styleTable()->rowCount());

  std::vector<DOVeri::PILobDrawStyle> styles;
  EXPECT_EQ(0, api.getLobGroupDrawStyles(lob, 0.0, 4.0, &styles));
  ASSERT_EQ(2u, styles.size());
  EXPECT_EQ(1.0, styles[0].time);
  EXPECT_EQ(0x11223344u, styles[0].color1);
  EXPECT_EQ(0x55667788u, styles[0].color2);
  EXPECT_EQ(0xF0F0, styles[0].stipple1);
  EXPECT_EQ(0x0F0F, styles[0].stipple2);
  EXPECT_EQ(3u, styles[0].pixelWidth);
  EXPECT_EQ(4.0, styles[1].time);
  EXPECT_EQ(0xFF0000FFu, styles[1].color1);
  EXPECT_EQ(2u, styles[1].pixelWidth);
}

TEST_F(LobDrawStylesTest, ARangeEndsExactlyAtItsEndTime)
{
  // One time lies before the range, one on its end and one just past it. Of 1.0, 2.0 and 2.000001,
  // the range 1.5 to 2.0 gives 2.0 alone, so the end is inclusive and has no tolerance.
  for (double time : {1.0, 2.0, 2.000001})
  {
    const DOVeri::PILobDrawStyle style(time);
    api.addLobGroupDrawStyle(lob, &style);
  }
  std::vector<DOVeri::PILobDrawStyle> styles;
  EXPECT_EQ(0, api.getLobGroupDrawStyles(lob, 1.5, 2.0, &styles));
  ASSERT_EQ(1u, styles.size());
  EXPECT_EQ(2.0, styles[0].time);
}

TEST_F(LobDrawStylesTest, OnlyGroupsHaveStylesAndAGroupWithoutStylesGivesNone)
{
  // The vector starts with one element to show that a read without results succeeds and leaves the
  // caller's contents alone.
  std::vector<DOVeri::PILobDrawStyle> styles(1);
  EXPECT_EQ(0, api.getLobGroupDrawStyles(lob, 0.0, 10.0, &styles));
  EXPECT_EQ(1u, styles.size());
  EXPECT_EQ(1, api.getLobGroupDrawStyles(host, 0.0, 10.0, &styles));
  EXPECT_EQ(1, api.addLobGroupDrawStyle(lob, nullptr));
  EXPECT_EQ((std::vector<std::string>{
              "getLobGroupDrawStyles(): object is not a LOB group.\n",
              "addLobGroupDrawStyle(): draw style is NULL or cannot access NULL data store.\n"}),
            server.texts("error"));
}

TEST_F(LobDrawStylesTest, ATableOfThatNameMadeElsewhereIsWrittenToButNotReadBack)
{
  kelData::DataTable* foreign = nullptr;
  store.dataTableManager().addTable(lob, kelData::INTERNAL_LOB_DRAWSTYLE_TABLE, &foreign);
  const DOVeri::PILobDrawStyle style(1.0);
  // The existing table is used: it gets the five columns and the row.
  EXPECT_EQ(0, api.addLobGroupDrawStyle(lob, &style));
  EXPECT_EQ(5u, foreign->columnCount());
  EXPECT_EQ(1u, foreign->rowCount());
  std::vector<DOVeri::PILobDrawStyle> styles;
  // The read answers 0 although it gives none of the stored rows, so a result of 0 does not mean
  // that styles were found.
  EXPECT_EQ(0, api.getLobGroupDrawStyles(lob, 0.0, 10.0, &styles));
  EXPECT_TRUE(styles.empty());
}

}
