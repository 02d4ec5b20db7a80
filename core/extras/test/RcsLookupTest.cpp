/*
 * Checks how RCS values are looked up by frequency, azimuth, elevation and polarity, in square
 * metres and in decibels. The lut helper writes small pattern texts whose results can be worked
 * out by hand, and loadText reads them into a pattern. A query takes the nearest frequency and
 * interpolates over elevation and azimuth. The pattern keeps tables between queries, so the order
 * of queries on one object can matter; tests that must not depend on it load a new pattern for
 * each query.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include "core/extras/RCSTable.h"
#include "core/extras/test/RcsTestSupport.h"
#include "core/time/Angle.h"

namespace
{

using namespace kelCore;

/// A LUT text of plain tables (radians, square metres) at the given frequencies and elevations
/// (radians, written in degrees), each with the samples 0 -> base and 0.5 -> base + 2.
std::string lut(int tableType, int distribution, double modulation,
  const std::vector<std::pair<double, double>>& frequencyAndElevation, int polarity = 2)
{
  std::ostringstream text;
  // Seventeen significant digits carry a double through text without loss, which matters for
  // frequencies such as 1000.1 and for elevations converted to degrees.
  text.precision(17);
  text << "0\ntitle\n" << tableType << "\n" << distribution << "\n" << modulation << "\n"
       << frequencyAndElevation.size() << "\n";
  double base = 1.0;
  for (const auto& [frequency, elevation] : frequencyAndElevation)
  {
    text << frequency << "\n" << elevation * RAD2DEG << "\n" << polarity << "\n2\n1 0\n0 " << base << "\n0.5 "
         << base + 2.0 << "\n";
    // The step of 10 is wider than the span of 2 inside a table, so a result tells which table it
    // came from: samples are 1 and 3, then 11 and 13, then 21 and 23.
    base += 10.0;
  }
  return text.str();
}

TEST(RcsLookupTest, NewPatternIsEmpty)
{
  RCSLUT pattern;
  EXPECT_EQ(1, pattern.type());
  EXPECT_EQ(1.0f, pattern.modulation());
  EXPECT_EQ(0.0f, pattern.mean());
  EXPECT_EQ(-300.0f, pattern.median());
  // The extremes start inverted, so that whatever sample is compared first replaces both.
  EXPECT_EQ(FLT_MAX, pattern.min());
  EXPECT_EQ(-FLT_MAX, pattern.max());
  EXPECT_TRUE(pattern.polarityMap().empty());
  // Without a table the lookup gives a tiny positive floor instead of zero, which keeps the
  // logarithm finite: 10 * log10(1e-30) = -300 dB.
  EXPECT_EQ(1e-30f, pattern.RCSsm(1000.0f, 0.0, 0.0, POLARITY_UNKNOWN));
  EXPECT_EQ(-300.0f, pattern.RCSdB(1000.0f, 0.0, 0.0, POLARITY_UNKNOWN));
}

TEST(RcsLookupTest, AzimuthInterpolationIsNotPeriodic)
{
  RCSTable cut(1000.0f, 0.0f, POLARITY_VERTICAL);
  EXPECT_EQ(1e-30f, cut.RCS(0.0));
  cut.setRCS(0.0f, 1.0f);
  // A single sample holds for every azimuth, as there is nothing to interpolate with.
  EXPECT_EQ(1.0f, cut.RCS(3.0));
  cut.setRCS(0.5f, 3.0f);
  // Halfway between the samples: 1 + (0.25 / 0.5) * (3 - 1) = 2. Outside them the nearer end is
  // held, with no blending from the last sample round to the first.
  EXPECT_EQ(2.0f, cut.RCS(0.25));
  EXPECT_EQ(1.0f, cut.RCS(-0.1));
  EXPECT_EQ(3.0f, cut.RCS(1.0));
  // Setting an azimuth that is already there replaces its value; a second entry at 0.5 would leave
  // the interpolation a zero-width interval.
  cut.setRCS(0.5f, 5.0f);
  EXPECT_EQ(2u, cut.azimuths().size());
  EXPECT_EQ(5.0f, cut.RCS(0.5));
}

TEST(RcsLookupTest, AzimuthsAreWrappedAndMirrored)
{
  RCSLUT plain;
  ASSERT_EQ(0, loadText(plain, lut(1, 0, 1.0, {{1000.0, 0.0}})));
  // Past the last sample the value is the edge value: 2 pi - 0.25 lies beyond 0.5.
  EXPECT_EQ(3.0f, plain.RCSsm(1000.0f, -0.25, 0.0, POLARITY_VERTICAL));
  // Whole turns are removed before the lookup: 4 pi becomes 0 and reads 1, and 0.25 + 2 pi becomes
  // 0.25 and reads 2.
  EXPECT_EQ(1.0f, plain.RCSsm(1000.0f, 4.0 * PI, 0.0, POLARITY_VERTICAL));
  EXPECT_EQ(2.0f, plain.RCSsm(1000.0f, 0.25 + TWO_PI, 0.0, POLARITY_VERTICAL));

  // Table type 2 folds the second half turn onto the first: 2 pi - 0.25 is read at 0.25 and gives
  // 2, where the plain table above gives its edge value 3.
  RCSLUT mirrored;
  ASSERT_EQ(0, loadText(mirrored, lut(2, 0, 1.0, {{1000.0, 0.0}})));
  EXPECT_EQ(mirrored.RCSsm(1000.0f, 0.25, 0.0, POLARITY_VERTICAL),
    mirrored.RCSsm(1000.0f, TWO_PI - 0.25, 0.0, POLARITY_VERTICAL));
  EXPECT_EQ(2.0f, mirrored.RCSsm(1000.0f, TWO_PI - 0.25, 0.0, POLARITY_VERTICAL));
}

TEST(RcsLookupTest, NearestFrequencyWithTiesToTheLower)
{
  // 1100 is 100 MHz from both tables and goes to the lower one; 1100.5 is 99.5 from 1200 and 100.5
  // from 1000, so it takes the upper. Frequencies outside the range take the end table, without
  // extrapolation.
  const struct
  {
    float frequency;
    float value;
  } cases[] = {{1100.0f, 1.0f}, {1100.5f, 11.0f}, {900.0f, 1.0f}, {5000.0f, 11.0f}, {1200.0f, 11.0f}};
  for (const auto& c : cases)
  {
    RCSLUT pattern;  // a fresh pattern: no cache
    ASSERT_EQ(0, loadText(pattern, lut(1, 0, 1.0, {{1000.0, 0.0}, {1200.0, 0.0}})));
    EXPECT_EQ(c.value, pattern.RCSsm(c.frequency, 0.0, 0.0, POLARITY_VERTICAL)) << c.frequency;
  }
}

TEST(RcsLookupTest, ElevationsInterpolateAndClamp)
{
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, lut(1, 0, 1.0, {{1000.0, 0.0}, {1000.0, 0.25}})));
  const float low = pattern.RCSsm(1000.0f, 0.0, 0.0, POLARITY_VERTICAL);
  const float high = pattern.RCSsm(1000.0f, 0.0, 0.25f, POLARITY_VERTICAL);
  EXPECT_EQ(1.0f, low);
  EXPECT_EQ(11.0f, high);
  // 0.0625 is a quarter of the way from 0 to 0.25, so the result is 0.75 * 1 + 0.25 * 11 = 3.5.
  // The tolerance covers the rounding of elevations that were written in degrees and read back in
  // radians.
  EXPECT_NEAR(0.75 * low + 0.25 * high, pattern.RCSsm(1000.0f, 0.0, 0.0625, POLARITY_VERTICAL), 1e-5);
  EXPECT_EQ(low, pattern.RCSsm(1000.0f, 0.0, -0.3, POLARITY_VERTICAL));
  EXPECT_EQ(high, pattern.RCSsm(1000.0f, 0.0, 0.9, POLARITY_VERTICAL));
}

TEST(RcsLookupTest, CacheServesNearbyFrequencies)
{
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, lut(1, 0, 1.0, {{1000.0, 0.0}, {1000.1, 0.0}})));
  EXPECT_EQ(1.0f, pattern.RCSsm(1000.0f, 0.0, 0.0, POLARITY_VERTICAL));
  // 1000.1 is a table of its own, but a query within 0.1 MHz reuses the cached tables.
  EXPECT_EQ(1.0f, pattern.RCSsm(1000.1f, 0.0, 0.0, POLARITY_VERTICAL));
  EXPECT_EQ(1.0f, pattern.RCSsm(1000.05f, 0.0, 0.0, POLARITY_VERTICAL));
  // The same pair of queries with the tables 0.2 MHz apart: the second one is now too far from the
  // cached frequency, so the tables are looked up again and 11 comes back.
  RCSLUT fresh;
  ASSERT_EQ(0, loadText(fresh, lut(1, 0, 1.0, {{1000.0, 0.0}, {1000.2, 0.0}})));
  EXPECT_EQ(1.0f, fresh.RCSsm(1000.0f, 0.0, 0.0, POLARITY_VERTICAL));
  EXPECT_EQ(11.0f, fresh.RCSsm(1000.2f, 0.0, 0.0, POLARITY_VERTICAL));
}

TEST(RcsLookupTest, QueriesTakingTurnsGiveWhatAFreshPatternGives)
{
  // Two frequencies of three elevations, each table of its own values. The pattern keeps the tables
  // of its last two elevations at one frequency: queries go back to the one before the last, then
  // to another frequency and back to an elevation it kept for the first.
  const std::string text =
    lut(1, 0, 1.0, {{1000.0, 0.0}, {1000.0, 0.25}, {1000.0, 0.5}, {1200.0, 0.0}, {1200.0, 0.25}, {1200.0, 0.5}});
  // The elevations 0.0625 and 0.375 lie in different intervals, so taking turns swaps the pair of
  // tables in use. At azimuth 0.1 and elevation 0.0625 the result is about 3.9 for 1000 MHz but
  // 33.9 for 1200 MHz, so a table kept from the wrong frequency shows up clearly.
  const std::pair<float, double> queries[] = {{1000.0f, 0.0625}, {1000.0f, 0.375}, {1000.0f, 0.0625},
    {1000.0f, 0.375}, {1200.0f, 0.5}, {1200.0f, 0.0625}, {1200.0f, 0.375}, {1200.0f, 0.0625}};
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, text));
  int turn = 0;
  for (const auto& [frequency, elevation] : queries)
  {
    RCSLUT fresh;
    ASSERT_EQ(0, loadText(fresh, text));
    // Exact equality is intended: reusing kept tables must not change even the last bit of a
    // result.
    EXPECT_EQ(fresh.RCSsm(frequency, 0.1, elevation, POLARITY_VERTICAL),
      pattern.RCSsm(frequency, 0.1, elevation, POLARITY_VERTICAL))
      << "query " << turn << ": " << frequency << " MHz at " << elevation;
    ++turn;
  }
}

TEST(RcsLookupTest, UnknownPolarityTakesTheFirstAndOthersMustExist)
{
  RCSLUT pattern;
  ASSERT_EQ(0, loadText(pattern, lut(1, 0, 1.0, {{1000.0, 0.0}}, POLARITY_VERTICAL)));
  EXPECT_EQ(1.0f, pattern.RCSsm(1000.0f, 0.0, 0.0, POLARITY_UNKNOWN));
  // A polarity that is asked for by name is never replaced by another one; a missing one gives the
  // same floor as an empty pattern.
  EXPECT_EQ(1e-30f, pattern.RCSsm(1000.0f, 0.0, 0.0, POLARITY_HORIZONTAL));
  EXPECT_EQ(-300.0f, pattern.RCSdB(1000.0f, 0.0, 0.0, POLARITY_HORIZONTAL));
  EXPECT_EQ(0.0f, pattern.RCSdB(1000.0f, 0.0, 0.0, POLARITY_VERTICAL));
}

TEST(RcsLookupTest, FluctuatingTables)
{
  // With type 0 and distribution 0 the result is the sample raised by a fixed 1, not multiplied: 1
  // becomes 2 and 3 becomes 4.
  RCSLUT constant;
  ASSERT_EQ(0, loadText(constant, lut(0, 0, 1.0, {{1000.0, 0.0}})));
  EXPECT_EQ(2.0f, constant.RCSsm(1000.0f, 0.0, 0.0, POLARITY_VERTICAL));
  EXPECT_EQ(4.0f, constant.RCSsm(1000.0f, 0.5, 0.0, POLARITY_VERTICAL));

  // This generator stands in for the one inside the pattern: both must start with the same
  // sequence, and the query must use exactly one draw, or the values drift apart. The draw is
  // scaled by the modulation of 0.5 and added to the sample 1.
  NormalVariable normal(0.0, 1.0);
  RCSLUT fluctuating;
  ASSERT_EQ(0, loadText(fluctuating, lut(0, 1, 0.5, {{1000.0, 0.0}})));
  EXPECT_FLOAT_EQ(static_cast<float>(1.0 + 0.5 * normal()), fluctuating.RCSsm(1000.0f, 0.0, 0.0, POLARITY_VERTICAL));

  // A new generator is needed because the one above has already moved on by a draw. Distribution 2
  // uses two draws per query and adds the length of the vector they form.
  NormalVariable pairs(0.0, 1.0);
  RCSLUT rayleigh;
  ASSERT_EQ(0, loadText(rayleigh, lut(0, 2, 1.0, {{1000.0, 0.0}})));
  const double a = pairs();
  const double b = pairs();
  EXPECT_FLOAT_EQ(static_cast<float>(1.0 + std::sqrt(a * a + b * b)),
    rayleigh.RCSsm(1000.0f, 0.0, 0.0, POLARITY_VERTICAL));
}

TEST(RcsLookupTest, PolarityTexts)
{
  // Letter case is ignored, but a leading blank is not trimmed and makes the name unknown.
  EXPECT_EQ(POLARITY_HORZVERT, polarityType("horzvert"));
  EXPECT_EQ(POLARITY_LINEAR, polarityType("Linear"));
  EXPECT_EQ(POLARITY_UNKNOWN, polarityType(""));
  EXPECT_EQ(POLARITY_UNKNOWN, polarityType("UNKNOWN"));
  EXPECT_EQ(POLARITY_UNKNOWN, polarityType(" HORIZONTAL"));
  EXPECT_EQ(POLARITY_RIGHTCIRC, polarityType("RIGHTCIRC"));
}

}
