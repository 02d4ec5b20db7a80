/*
 * Checks a laser made of header fields and a data table with one column per attribute. Points are
 * added by time and share a row when their times are equal; update then sets the time at which the
 * getters look, each searching back for the latest value of its own column. Interpolation takes a
 * time directly and needs no update. Further tests cover flushing to a single row, copying one
 * laser into another, the byte form of the header, and the functor that counts rows holding a
 * column.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "plugins/filereader/scenario/stores/CounterFunctor.h"
#include "plugins/filereader/scenario/stores/Laser.h"

TEST(LaserTest, NewLaserHasItsHeaderAndTenColumns)
{
  Laser laser("L1", 42);
  EXPECT_EQ(42u, laser.getLaserID());
  EXPECT_EQ("L1", laser.getLaserName());
  EXPECT_EQ(42u, laser.getOriginalID());
  EXPECT_EQ(UTILS::CS_LLA, laser.getCoordSystem());
  EXPECT_EQ("", laser.getHostName());
  EXPECT_FALSE(laser.getAzElBodyFlag());
  EXPECT_EQ(0.0, laser.getRefLLA()[2]);

  const DataTable* table = laser.dataTable();
  ASSERT_NE(nullptr, table);
  EXPECT_EQ("Laser Data", table->name());
  const struct
  {
    uint64_t id;
    const char* name;
    UTILS::VariableType_t type;
    UTILS::UnitType_t unit;
  } columns[] = {{laser.onColumnId, "on", UTILS::VT_UINT8, UTILS::CU_UNKNOWN},
    {laser.ori1ColumnId, "ori1", UTILS::VT_FLOAT64, UTILS::CU_RADIANS},
    {laser.ori2ColumnId, "ori2", UTILS::VT_FLOAT64, UTILS::CU_RADIANS},
    {laser.ori3ColumnId, "ori3", UTILS::VT_FLOAT64, UTILS::CU_RADIANS},
    {laser.maxRangeColumnId, "maxRange", UTILS::VT_FLOAT64, UTILS::CU_METERS},
    {laser.colorColumnId, "color", UTILS::VT_UINT32, UTILS::CU_UNKNOWN},
    {laser.widthColumnId, "width", UTILS::VT_FLOAT64, UTILS::CU_UNKNOWN},
    {laser.posXColumnId, "posX", UTILS::VT_FLOAT64, UTILS::CU_METERS},
    {laser.posYColumnId, "posY", UTILS::VT_FLOAT64, UTILS::CU_METERS},
    {laser.posZColumnId, "posZ", UTILS::VT_FLOAT64, UTILS::CU_METERS}};
  // Each column id must equal the column's position, 0 to 9, because the same number is used to
  // ask the table for name, type and unit.
  for (uint64_t i = 0; i < 10; ++i)
  {
    EXPECT_EQ(i, columns[i].id);
    EXPECT_EQ(columns[i].name, table->getColumnName(i));
    EXPECT_EQ(columns[i].type, table->getColumnStorageType(i));
    EXPECT_EQ(columns[i].unit, table->getColumnUnitType(i));
  }
}

TEST(LaserTest, PointsAtOneTimeShareARow)
{
  Laser laser("L", 1);
  laser.addColorDataPoint(5.0, OpenGLColor{0xff0000ffu});
  laser.addOnOffDataPoint(5.0, true);
  // The second point fills another cell of the row at 5.0 instead of adding a row.
  EXPECT_EQ(1u, laser.dataTable()->getNumRows());
  laser.update(5.0);
  OpenGLColor color;
  bool on = false;
  EXPECT_TRUE(laser.getColorAtOrBeforeMostRecentUpdate(color));
  EXPECT_EQ(0xff0000ffu, color.color);
  EXPECT_TRUE(laser.getOnOffAtOrBeforeMostRecentUpdate(on));
  EXPECT_TRUE(on);
}

TEST(LaserTest, GettersReadTheStateAtOrBeforeTheLastUpdate)
{
  Laser laser("L", 1);
  double range = 0.0, a = 0.0, b = 0.0, c = 0.0;
  int32_t width = 0;
  // Starts as true to show that the on/off getter sets false when it finds nothing. The position
  // getter further down instead leaves its outputs at -5.
  bool on = true;
  EXPECT_FALSE(laser.getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_FALSE(laser.getOnOffAtOrBeforeMostRecentUpdate(on));
  EXPECT_FALSE(on);

  laser.addMaxRangeDataPoint(1.0, 100.0);
  laser.addMaxRangeDataPoint(3.0, 300.0);
  laser.addWidthDataPoint(2.0, 7);
  laser.addOriDataPoint(2.0, 0.1, 0.2, 0.3);
  laser.addPositionOffsetDataPoint(4.0, 1.0, 2.0, 3.0);
  laser.addOnOffDataPoint(1.0, false);

  // At 2.5 the range point at 3.0 is still ahead, and the row at 2.0 holds no range, so the search
  // goes back to 1.0 and gives 100. The on/off value comes from 1.0 in the same way.
  laser.update(2.5);
  EXPECT_TRUE(laser.getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_EQ(100.0, range);
  EXPECT_TRUE(laser.getWidthAtOrBeforeMostRecentUpdate(width));
  EXPECT_EQ(7, width);
  EXPECT_TRUE(laser.getOriAtOrBeforeMostRecentUpdate(a, b, c));
  EXPECT_EQ(0.3, c);
  EXPECT_TRUE(laser.getOnOffAtOrBeforeMostRecentUpdate(on));
  EXPECT_FALSE(on);
  double x = -5.0, y = -5.0, z = -5.0;
  EXPECT_FALSE(laser.getPositionOffsetAtOrBeforeMostRecentUpdate(x, y, z));
  EXPECT_EQ(-5.0, y);

  // Updates may go back in time: 0.5 lies before the first point, so the range that was found a
  // moment ago is no longer available.
  laser.update(0.5);
  EXPECT_FALSE(laser.getMaxRangeAtOrBeforeMostRecentUpdate(range));
  laser.update(4.0);
  EXPECT_TRUE(laser.getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_EQ(300.0, range);
  EXPECT_TRUE(laser.getPositionOffsetAtOrBeforeMostRecentUpdate(x, y, z));
  EXPECT_EQ(3.0, z);
  // The table has rows at 1.0, 2.0, 3.0 and 4.0, yet the count is 1, so rows are counted by what
  // they hold.
  EXPECT_EQ(1, laser.getNumberMotion());
}

TEST(LaserTest, InterpolatedOrientation)
{
  Laser laser("L", 1);
  double a = 0.0, b = 0.0, c = 0.0;
  EXPECT_FALSE(laser.getOriInterpolated(1.0, a, b, c));
  laser.addOriDataPoint(0.0, 0.0, 0.2, 0.4);
  laser.addOriDataPoint(2.0, 1.0, 0.4, 0.8);
  // Time 1.0 is halfway between the points at 0.0 and 2.0, so each angle is the mean of its two
  // values, for example 0.3 from 0.2 and 0.4.
  EXPECT_TRUE(laser.getOriInterpolated(1.0, a, b, c));
  EXPECT_DOUBLE_EQ(0.5, a);
  EXPECT_DOUBLE_EQ(0.3, b);
  EXPECT_DOUBLE_EQ(0.6, c);
}

TEST(LaserTest, FlushKeepsTheLatestAttributesAtMinusOne)
{
  // With nothing to keep, flushing must not create a row at -1.
  Laser empty("E", 2);
  empty.flush();
  EXPECT_EQ(0u, empty.dataTable()->getNumRows());

  Laser laser("L", 1);
  laser.addOnOffDataPoint(1.0, true);
  laser.addOnOffDataPoint(5.0, false);
  laser.addMaxRangeDataPoint(2.0, 50.0);
  laser.addColorDataPoint(3.0, OpenGLColor{0x11223344u});
  laser.addOriDataPoint(4.0, 0.1, 0.2, 0.3);
  // The newest value of on, range and color, from 5.0, 2.0 and 3.0, is gathered into one row at
  // -1. "On" is therefore false, its later value. Orientation is not carried over, which is why
  // its getter fails and the motion count is 0.
  laser.flush();
  EXPECT_EQ(1u, laser.dataTable()->getNumRows());
  double greatest = 0.0;
  laser.dataTable()->getGreatestTime(greatest);
  EXPECT_EQ(-1.0, greatest);

  laser.update(-1.0);
  bool on = true;
  double range = 0.0, a = 0.0, b = 0.0, c = 0.0;
  OpenGLColor color;
  EXPECT_TRUE(laser.getOnOffAtOrBeforeMostRecentUpdate(on));
  EXPECT_FALSE(on);
  EXPECT_TRUE(laser.getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_EQ(50.0, range);
  EXPECT_TRUE(laser.getColorAtOrBeforeMostRecentUpdate(color));
  EXPECT_EQ(0x11223344u, color.color);
  EXPECT_FALSE(laser.getOriAtOrBeforeMostRecentUpdate(a, b, c));
  EXPECT_EQ(0, laser.getNumberMotion());
}

TEST(LaserTest, SetAllCopiesHeaderAndTableButNotTheId)
{
  Laser source("Source", 1);
  source.setHostName("Ship");
  source.setOriginalID(77);
  source.setCoordSystem(UTILS::CS_ECEF);
  const double lla[] = {0.1, 0.2, 30.0};
  source.setRefLLA(lla);
  source.setAzElBodyFlag(true);
  source.addMaxRangeDataPoint(1.0, 10.0);

  Laser target("Target", 2);
  target.setAll(source);
  EXPECT_EQ(2u, target.getLaserID());
  EXPECT_EQ("Source", target.getLaserName());
  EXPECT_EQ("Ship", target.getHostName());
  EXPECT_EQ(77u, target.getOriginalID());
  EXPECT_EQ(UTILS::CS_ECEF, target.getCoordSystem());
  EXPECT_EQ(30.0, target.getRefLLA()[2]);
  EXPECT_TRUE(target.getAzElBodyFlag());
  // The target has a table of its own with copied rows, so later changes to one laser do not show
  // in the other.
  ASSERT_NE(source.dataTable(), target.dataTable());
  // The target needs its own update before its getters find the copied data.
  target.update(1.0);
  double range = 0.0;
  EXPECT_TRUE(target.getMaxRangeAtOrBeforeMostRecentUpdate(range));
  EXPECT_EQ(10.0, range);

  // Given itself, a laser keeps its data.
  target.setAll(target);
  target.update(1.0);
  EXPECT_TRUE(target.getMaxRangeAtOrBeforeMostRecentUpdate(range));
}

TEST(LaserTest, HeaderBufferLayoutAndRoundTrip)
{
  Laser empty("", 0x0102030405060708ull);
  empty.setOriginalID(9);
  // Oversized and filled with 0xAA, so the test shows that the call shrinks the buffer to 47 bytes
  // and overwrites what was there.
  std::vector<unsigned char> buffer(100, 0xAA);
  uint64_t size = 0;
  EXPECT_TRUE(empty.getDataBufferFromLaserHeader(buffer, size));
  // With both strings empty: 1 byte ending the name, 8 for the id, 1 ending the host name, 8 for
  // the original id, 4 for the coordinate system, 24 for three doubles and 1 for the flag, 47 in
  // all.
  EXPECT_EQ(47u, size);
  ASSERT_EQ(47u, buffer.size());
  // The first 0 ends the empty name, the id follows with its highest byte first, and the last 0
  // ends the empty host name.
  const unsigned char idBytes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
  EXPECT_EQ(0, std::memcmp(buffer.data(), idBytes, sizeof(idBytes)));
  EXPECT_EQ(3, buffer[10 + 8 + 3]);  // coordinate system 3, big-endian, after the original id
  uint64_t counted = 0;
  EXPECT_TRUE(empty.getDataBufferFromLaserHeaderNumBytes(counted));
  EXPECT_EQ(47u, counted);

  Laser laser("Beam one", 12);
  laser.setHostName("Host");
  laser.setOriginalID(34);
  laser.setCoordSystem(UTILS::CS_ECI);
  const double lla[] = {0.25, -1.5, 1234.5};
  laser.setRefLLA(lla);
  laser.setAzElBodyFlag(true);
  ASSERT_TRUE(laser.getDataBufferFromLaserHeader(buffer, size));
  // "Beam one" adds 8 bytes and "Host" 4 to the 47 that two empty strings need.
  EXPECT_EQ(8u + 4u + 47u, size);

  std::string name, host;
  uint64_t id = 0, original = 0;
  // Starts with a system other than the stored one, so the check fails if the reader leaves it
  // alone.
  UTILS::ECoordSystemType system = UTILS::CS_NED;
  double ref[3] = {0.0, 0.0, 0.0};
  bool flag = false;
  EXPECT_FALSE(getLaserHeaderFromDataBuffer(nullptr, name, id, host, original, system, ref, flag));
  ASSERT_TRUE(getLaserHeaderFromDataBuffer(buffer.data(), name, id, host, original, system, ref, flag));
  EXPECT_EQ("Beam one", name);
  EXPECT_EQ(12u, id);
  EXPECT_EQ("Host", host);
  EXPECT_EQ(34u, original);
  EXPECT_EQ(UTILS::CS_ECI, system);
  EXPECT_EQ(0.25, ref[0]);
  EXPECT_EQ(-1.5, ref[1]);
  EXPECT_EQ(1234.5, ref[2]);
  EXPECT_TRUE(flag);
}

TEST(LaserTest, CounterStopsForAMissingColumn)
{
  DataTableRowT row;
  // The cell pointer is null and the row still counts: what matters is that the row has an entry
  // for the column.
  row.addCell(3, nullptr);
  CounterFunctor counter(3);
  EXPECT_TRUE(counter(row));
  EXPECT_EQ(1, counter.count());
  CounterFunctor other(4);
  EXPECT_TRUE(other(row));
  EXPECT_EQ(0, other.count());
  // Returning false ends a walk over the rows. A row that merely lacks column 4 returns true and
  // the walk goes on, but without a valid column no row could count.
  CounterFunctor missing(Laser::NO_COLUMN);
  EXPECT_FALSE(missing(row));
  EXPECT_EQ(0, missing.count());
}
