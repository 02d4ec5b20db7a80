#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include "plugins/common/almanac/MoonPhases.h"
#include "plugins/common/almanac/test/AlmanacTestSupport.h"

using namespace SLAC;
using almanacTest::instantOfUT;
using almanacTest::julianDateUT;

namespace
{

constexpr double MINUTE = 1.0 / 1440.0;
constexpr double SYNODIC_MEAN = 29.530589;

/// The UT Julian date of a TT one (delta-T of its day).
double toUT(double jdTT)
{
  return jdTT - (instantOfUT(jdTT).tt - jdTT);
}

}

TEST(MoonPhasesTest, NextPhasesFallOnTheirKnownInstants)
{
  // January 2000 (UT): new moon the 6th 18:14, first quarter the 14th 13:34, full moon the 21st
  // 04:40 (a total lunar eclipse), last quarter the 28th 07:57, new moon February 5th 13:03.
  const struct
  {
    short phase;
    double ut;
  } expected[] = {
    {NEW_MOON, julianDateUT(2000, 1, 6, 18, 14)}, {FIRST_QUARTER, julianDateUT(2000, 1, 14, 13, 34)},
    {FULL_MOON, julianDateUT(2000, 1, 21, 4, 40)}, {LAST_QUARTER, julianDateUT(2000, 1, 28, 7, 57)},
    {NEW_MOON, julianDateUT(2000, 2, 5, 13, 3)},
  };
  primary_phase phases[5];
  ASSERT_EQ(0, next_n_phases(instantOfUT(julianDateUT(2000, 1, 1, 0, 0)).tt, 5, phases));
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_EQ(expected[i].phase, phases[i].phase) << i;
    EXPECT_NEAR(expected[i].ut, toUT(phases[i].jd), 1.5 * MINUTE) << i;
  }
  // At full moon the Moon stands opposite the Sun.
  EXPECT_NEAR(180.0, excess_app_long_moon(phases[2].jd), 0.01);
  EXPECT_EQ(1, next_n_phases(T0, 0, phases));
  EXPECT_EQ(1, next_n_phases(T0, 30001, phases));
}

TEST(MoonPhasesTest, PrimaryPhaseBeforeADateIsSearchedAndThenRemembered)
{
  // The full moon of the total lunar eclipse of 2019 January 21, 05:16 UT.
  const double eclipse = julianDateUT(2019, 1, 21, 5, 16);
  double found = 0.0;
  ASSERT_EQ(0, t_primary_phase(instantOfUT(eclipse + 10.0).tt, FULL_MOON, found));
  EXPECT_NEAR(eclipse, toUT(found), 1.5 * MINUTE);
  // Within 29.1 days after it the remembered date comes back without a search.
  double again = 0.0;
  ASSERT_EQ(0, t_primary_phase(found + 29.05, FULL_MOON, again));
  EXPECT_EQ(found, again);
  // Later the search runs again: the same full moon until the next one has come.
  ASSERT_EQ(0, t_primary_phase(found + 29.2, FULL_MOON, again));
  EXPECT_NEAR(found, again, 1e-4);
  ASSERT_EQ(0, t_primary_phase(found + 31.0, FULL_MOON, again));
  EXPECT_NEAR(found + SYNODIC_MEAN, again, 0.5);

  double untouched = 7.0;
  EXPECT_EQ(1, t_primary_phase(T0, 4, untouched));
  EXPECT_EQ(1, t_primary_phase(T0, -1, untouched));
  EXPECT_EQ(7.0, untouched);
}

TEST(MoonPhasesTest, ClosestPhaseIsTheNearerOfThePassedAndTheNext)
{
  primary_phase phase;
  EXPECT_EQ(0, closest_phase(instantOfUT(julianDateUT(2000, 1, 20, 0, 0)).tt, phase));
  EXPECT_EQ(FULL_MOON, phase.phase);
  EXPECT_NEAR(julianDateUT(2000, 1, 21, 4, 40), toUT(phase.jd), 1.5 * MINUTE);
  EXPECT_EQ(0, closest_phase(instantOfUT(julianDateUT(2000, 1, 23, 0, 0)).tt, phase));
  EXPECT_EQ(FULL_MOON, phase.phase);
  EXPECT_EQ(0, closest_phase(instantOfUT(julianDateUT(2000, 1, 26, 0, 0)).tt, phase));
  EXPECT_EQ(LAST_QUARTER, phase.phase);
}

TEST(MoonPhasesTest, PhaseTextShowsThePercentageAndTheTrend)
{
  const double waxing = instantOfUT(julianDateUT(2000, 1, 10, 0, 0)).tt;
  const double waning = instantOfUT(julianDateUT(2000, 1, 25, 0, 0)).tt;
  EXPECT_EQ('+', phase_trend(waxing));
  EXPECT_EQ('-', phase_trend(waning));
  const struct
  {
    double jd, fraction;
    const char* text;
  } cases[] = {
    {waning, 0.004, "  0%+"}, {waxing, 0.996, "100%-"}, {waxing, 0.5, " 50%+"}, {waning, 0.5, " 50%-"},
    {waning, 0.123, " 12%-"},
  };
  for (const auto& c : cases)
  {
    char text[8] = "xxxxxxx";
    EXPECT_EQ(5, moon_phase(c.jd, c.fraction, text));
    EXPECT_EQ(std::string(c.text), text);
  }
}

TEST(MoonPhasesTest, SummaryNamesTheNextPhaseInLocalTime)
{
  const double jdUT = julianDateUT(2000, 1, 1, 0, 0);
  const double deltaT = (instantOfUT(jdUT).tt - jdUT) * 86400.0;
  char phaseText[8] = {};
  char summary[MOON_PHASE_SUMMARY_SIZE] = {};
  moon_phase_summary(jdUT, deltaT, 0.0, phaseText, summary);
  // Two and a half days after the last quarter of 1999 December 29 a quarter of the disc is lit.
  const std::string text = phaseText;
  ASSERT_EQ(5u, text.size());
  EXPECT_EQ("%-", text.substr(3));
  EXPECT_NEAR(26.0, std::stoi(text.substr(0, 3)), 2.0);
  EXPECT_EQ(std::string("New Moon on 2000 Jan 06 18:1"), std::string(summary).substr(0, 28));
  EXPECT_EQ(29u, std::string(summary).size());
  moon_phase_summary(jdUT, deltaT, -5.0, phaseText, summary);
  EXPECT_EQ(std::string("New Moon on 2000 Jan 06 23:1"), std::string(summary).substr(0, 28));

  moon_phase_summary(julianDateUT(2000, 1, 18, 0, 0), deltaT, 0.0, phaseText, summary);
  EXPECT_EQ(std::string("Full Moon on 2000 Jan 21 04:"), std::string(summary).substr(0, 28));
}
