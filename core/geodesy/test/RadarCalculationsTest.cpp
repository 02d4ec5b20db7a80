/*
 * Pins the radar power, range and loss formulas and the frequency band tables to worked figures
 * and edge cases. The power tests build on each other: getRcvdPowerBlake is checked as
 * getRcvdPowerFreeSpace plus a multiple of the propagation factor. Where no meaningful figure
 * exists, several functions return the floor of -300, while zero range or frequency gives a
 * received power of 0 before any factor is added. The band tests go both ways, from frequency to
 * band and from band to its bounds.
 */
#include <cmath>
#include <gtest/gtest.h>
#include "core/geodesy/RadarCalculations.h"
#include "core/geodesy/test/GeodesyTestSupport.h"

using namespace kelCore;

namespace
{
using kelTest::INF;
using kelTest::NaN;
}

TEST(RadarCalculationsTest, RadarParametersStartAtZero)
{
  const RadarParameters p;
  const double* fields = &p.frequency;
  // Adding a double to the struct stops the build here, as a reminder that the loop below counts
  // to nine.
  static_assert(sizeof(RadarParameters) == 9 * sizeof(double), "nine doubles");
  for (int i = 0; i < 9; ++i)
    EXPECT_EQ(0.0, fields[i]);
}

TEST(RadarCalculationsTest, FreeSpacePowerMatchesTheRadarEquation)
{
  // The cross section of 0 has no effect one way; the same 0 on the two-way path below gives the
  // floor.
  EXPECT_NEAR(-92.4504, getRcvdPowerFreeSpace(1000, 1000, 1, 0, 0, 0, 0, true), 5e-5);
  EXPECT_NEAR(-163.4425, getRcvdPowerFreeSpace(1000, 1000, 1, 0, 0, 1, 0, false), 5e-5);
  EXPECT_EQ(-300.0, getRcvdPowerFreeSpace(1000, 1000, 1, 0, 0, 0, 0, false));
  // Gains are summed and the loss subtracted, also on the floor.
  EXPECT_EQ(-300.0 + 3 + 4 - 2, getRcvdPowerFreeSpace(1000, 1000, 1, 3, 4, 0, 2, false));
  // Only the sum of the gains counts, 7 in both orders.
  EXPECT_EQ(getRcvdPowerFreeSpace(1000, 1000, 1, 3, 4, 1, 2, false),
    getRcvdPowerFreeSpace(1000, 1000, 1, 4, 3, 1, 2, false));
}

TEST(RadarCalculationsTest, ZeroRangeOrFrequencyGivesZeroBeforeThePropagationFactor)
{
  EXPECT_EQ(0.0, getRcvdPowerFreeSpace(0, 1000, 1, 0, 0, 1, 0, true));
  EXPECT_EQ(0.0, getRcvdPowerFreeSpace(1000, 0, 1, 0, 0, 1, 0, false));
  // The early 0 still receives the factor: 2 * -3 = -6 one way and 4 * -3 = -12 two way.
  EXPECT_EQ(-6.0, getRcvdPowerBlake(0, 1000, 1, 0, 0, 1, -3, 0, true));
  EXPECT_EQ(-12.0, getRcvdPowerBlake(0, 1000, 1, 0, 0, 1, -3, 0, false));
}

TEST(RadarCalculationsTest, BlakeAddsTwiceOrFourTimesThePropagationFactor)
{
  const double twoWay = getRcvdPowerFreeSpace(5000, 3000, 1000, 30, 30, 10, 2, false);
  EXPECT_EQ(twoWay - 12.0, getRcvdPowerBlake(5000, 3000, 1000, 30, 30, 10, -3, 2, false));
  const double oneWay = getRcvdPowerFreeSpace(5000, 3000, 1000, 30, 30, 10, 2, true);
  EXPECT_EQ(oneWay - 6.0, getRcvdPowerBlake(5000, 3000, 1000, 30, 30, 10, -3, 2, true));
}

TEST(RadarCalculationsTest, OneWayRangeReachesTheSensitivity)
{
  double loss = 0.0;
  EXPECT_NEAR(23855.306, getOneWayFreeSpaceRangeAndLoss(0, 1000, 1, -90, &loss), 5e-4);
  // The loss agrees with the range just found: 20 log10(23.855 km) + 20 log10(1000 MHz) + 32.45 =
  // 27.55 + 60 + 32.45, about 120.00 dB.
  EXPECT_NEAR(120.0017, loss, 5e-5);
  EXPECT_EQ(getOneWayFreeSpaceRangeAndLoss(0, 1000, 1, -90, nullptr), getOneWayFreeSpaceRangeAndLoss(0, 1000, 1, -90, &loss));
  double lossAtOneMhz = 0.0;
  // Zero frequency and zero power act as 1 each, so both the range and the loss match exactly.
  EXPECT_EQ(getOneWayFreeSpaceRangeAndLoss(0, 1, 1, -90, &lossAtOneMhz), getOneWayFreeSpaceRangeAndLoss(0, 0, 0, -90, &loss));
  EXPECT_EQ(lossAtOneMhz, loss);
}

TEST(RadarCalculationsTest, LossToPropagationFactor)
{
  // A loss equal to the free-space loss for this range and frequency means a propagation factor of
  // 0 dB.
  EXPECT_NEAR(0.0, lossToPpf(1000, 1000, 92.44778), 5e-6);
  struct Case
  {
    double range;
    double freq;
    double loss;
  };
  // The floor covers a range or frequency that is not positive, a loss at or below -300, and a
  // loss that is NaN or infinite of either sign.
  const Case floors[] = {{0, 1000, 90}, {-1, 1000, 90}, {1000, 0, 90}, {1000, -5, 90}, {1000, 1000, -300},
    {1000, 1000, -400}, {1000, 1000, NaN}, {1000, 1000, INF}, {1000, 1000, -INF}};
  for (const Case& c : floors)
    EXPECT_EQ(-300.0, lossToPpf(c.range, c.freq, c.loss)) << c.range << " " << c.freq << " " << c.loss;
}

TEST(RadarCalculationsTest, UsEcmBandOfAFrequency)
{
  struct Case
  {
    double freq;
    FrequencyBandUsEcm band;
  };
  // Lower bounds belong to the band and upper bounds do not: 249.9 is still A, 250 is already B,
  // and 100000 is past M.
  const Case cases[] = {{-1, ECM_BAND_UNKNOWN}, {0, ECM_BAND_A}, {249.9, ECM_BAND_A}, {250, ECM_BAND_B},
    {1000, ECM_BAND_D}, {9999, ECM_BAND_I}, {40000, ECM_BAND_L}, {99999.9, ECM_BAND_M},
    {100000, ECM_BAND_UNKNOWN}, {NaN, ECM_BAND_UNKNOWN}, {INF, ECM_BAND_UNKNOWN}};
  for (const Case& c : cases)
    EXPECT_EQ(c.band, toUsEcm(c.freq)) << c.freq;
}

TEST(RadarCalculationsTest, IeeeBandOfAFrequency)
{
  struct Case
  {
    double freq;
    bool millimeter;
    FrequencyBandIEEE band;
  };
  // The flag matters only from 30000 up to, but not including, 300000: 28000 is KA either way,
  // while 35000 is KA without it and MILLIMETER with it.
  const Case cases[] = {{2.9, false, IEEE_BAND_UNKNOWN}, {3, false, IEEE_BAND_HF}, {30, false, IEEE_BAND_VHF},
    {999, true, IEEE_BAND_UHF}, {12000, false, IEEE_BAND_KU}, {26999, true, IEEE_BAND_K},
    {28000, false, IEEE_BAND_KA}, {28000, true, IEEE_BAND_KA}, {35000, false, IEEE_BAND_KA},
    {35000, true, IEEE_BAND_MILLIMETER}, {30000, true, IEEE_BAND_MILLIMETER}, {75000, false, IEEE_BAND_W},
    {299999, false, IEEE_BAND_MM}, {299999, true, IEEE_BAND_MILLIMETER}, {300000, false, IEEE_BAND_UNKNOWN},
    {300000, true, IEEE_BAND_UNKNOWN}, {NaN, true, IEEE_BAND_UNKNOWN}};
  for (const Case& c : cases)
    EXPECT_EQ(c.band, toIeeeBand(c.freq, c.millimeter)) << c.freq << " " << c.millimeter;
}

TEST(RadarCalculationsTest, BandRangesWriteOnlyWantedBounds)
{
  double low = -1.0;
  double high = -1.0;
  getFreqMhzRange(IEEE_BAND_MILLIMETER, &low, &high);
  EXPECT_EQ(30000.0, low);
  EXPECT_EQ(300000.0, high);
  getFreqMhzRange(ECM_BAND_UNKNOWN, &low, &high);
  EXPECT_EQ(0.0, low);
  EXPECT_EQ(0.0, high);
  getFreqMhzRange(ECM_BAND_M, nullptr, &high);
  EXPECT_EQ(100000.0, high);
  getFreqMhzRange(IEEE_BAND_HF, &low, nullptr);
  EXPECT_EQ(3.0, low);
  // Here low holds 3 and high 100000, so the zeros show that a value naming no band overwrites
  // both bounds.
  getFreqMhzRange(static_cast<FrequencyBandIEEE>(15), &low, &high);
  EXPECT_EQ(0.0, low);
  EXPECT_EQ(0.0, high);
  getFreqMhzRange(static_cast<FrequencyBandUsEcm>(-1), &low, &high);
  EXPECT_EQ(0.0, high);
}

TEST(RadarCalculationsTest, EveryBandValueMapsBackFromItsLowerBound)
{
  // The round trip relies on consecutive enumerators and on inclusive lower bounds.
  for (int band = ECM_BAND_A; band <= ECM_BAND_M; ++band)
  {
    double low = 0.0;
    getFreqMhzRange(static_cast<FrequencyBandUsEcm>(band), &low, nullptr);
    EXPECT_EQ(band, toUsEcm(low));
  }
  for (int band = IEEE_BAND_HF; band <= IEEE_BAND_MM; ++band)
  {
    double low = 0.0;
    getFreqMhzRange(static_cast<FrequencyBandIEEE>(band), &low, nullptr);
    // The flag must be false, since with true the bands starting at 30000 or above would come back
    // as IEEE_BAND_MILLIMETER.
    EXPECT_EQ(band, toIeeeBand(low, false));
  }
}
