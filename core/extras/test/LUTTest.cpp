/*
 * Checks lookup tables over evenly spaced axes: how an axis turns a value into a sample index and
 * a fraction, how the one- and two-dimensional tables store by index, and which axis settings
 * initialize refuses.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include "core/extras/LUT1.h"
#include "core/extras/LUT2.h"

namespace
{

using kelCore::LUT::LUT1;
using kelCore::LUT::LUT2;
using kelCore::LUT::LUTAxis;

TEST(LUTTest, AxisLocatesTheSampleBelowAndTheFractionTowardsTheNext)
{
  // The fields are minimum, maximum, step and count. 275 lies (275 - 100) / 100 = 1.75 steps in,
  // giving index 1 and fraction 0.75. The maximum itself gives the last index with fraction 0, so
  // interpolation there needs no sample beyond the end.
  const LUTAxis axis{100.0, 300.0, 100.0, 3};
  unsigned int index = 9;
  double fraction = -1.0;
  ASSERT_TRUE(axis.locate(150.0, index, fraction));
  EXPECT_EQ(0u, index);
  EXPECT_DOUBLE_EQ(0.5, fraction);
  ASSERT_TRUE(axis.locate(275.0, index, fraction));
  EXPECT_EQ(1u, index);
  EXPECT_DOUBLE_EQ(0.75, fraction);
  ASSERT_TRUE(axis.locate(300.0, index, fraction));
  EXPECT_EQ(2u, index);
  EXPECT_DOUBLE_EQ(0.0, fraction);
  EXPECT_FALSE(axis.locate(99.9, index, fraction));
  EXPECT_FALSE(axis.locate(300.1, index, fraction));
  EXPECT_DOUBLE_EQ(200.0, axis.valueAt(1));
}

TEST(LUTTest, ASingleSampleAxisCoversItsValueOnly)
{
  // The step is 0 here, so a plain division by it could not give the position.
  const LUTAxis axis{50.0, 50.0, 0.0, 1};
  unsigned int index = 9;
  double fraction = -1.0;
  EXPECT_TRUE(axis.locate(50.0, index, fraction));
  EXPECT_EQ(0u, index);
  EXPECT_EQ(0.0, fraction);
  EXPECT_FALSE(axis.locate(50.5, index, fraction));
}

TEST(LUTTest, TablesHoldTheirValuesByIndex)
{
  LUT1<short> one;
  one.initialize(0.0, 20.0, 10.0, 3);
  one(2) = 7;
  EXPECT_EQ(7, one(2));
  // Samples that were not assigned read as 0 after initialize.
  EXPECT_EQ(0, one(0));
  EXPECT_EQ(3u, one.x().count);
  EXPECT_THROW(one(3), std::out_of_range);

  LUT2<short> two;
  two.initialize(0.0, 10.0, 10.0, 2, 100.0, 300.0, 100.0, 3);
  // The x index comes first: x has 2 samples and y has 3, which is why (0, 3) and (2, 0) both
  // throw below.
  two(1, 2) = -5;
  EXPECT_EQ(-5, two(1, 2));
  EXPECT_EQ(0, two(0, 2));
  EXPECT_DOUBLE_EQ(100.0, two.y().min);
  EXPECT_THROW(two(0, 3), std::out_of_range);
  EXPECT_THROW(two(2, 0), std::out_of_range);
}

TEST(LUTTest, AMinimumAboveTheMaximumIsAnInvalidArgument)
{
  LUT1<short> one;
  try
  {
    // Step and count fit the descending range (20, 15, 10), so the order of the limits is what
    // gets refused. The two-dimensional case below does the same on its y axis, with a valid x
    // axis.
    one.initialize(20.0, 10.0, -5.0, 3);
    FAIL();
  }
  catch (const std::invalid_argument& e)
  {
    EXPECT_STREQ("kelCore::LUT::LUT1::initialize", e.what());
  }
  LUT2<short> two;
  try
  {
    two.initialize(0.0, 10.0, 5.0, 3, 5.0, 4.0, -1.0, 2);
    FAIL();
  }
  catch (const std::invalid_argument& e)
  {
    EXPECT_STREQ("kelCore::LUT::LUT2::initialize", e.what());
  }
  EXPECT_THROW(one.initialize(0.0, 1.0, 1.0, 0), std::invalid_argument);
}

}
