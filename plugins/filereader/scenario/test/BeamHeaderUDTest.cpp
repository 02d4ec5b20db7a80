/*
 * Checks how a beam header stores, converts and refuses the values set on it, and what a copy
 * takes over. A new header has no antenna: antenna() is null and the getters answer with defaults
 * until a setter creates one. Setters return an error code, and some also write a message, which
 * ErrorStreamCapture collects so that each take() yields the text written since the one before.
 * The pattern type has to be set before the antenna name, because it decides how the name is
 * checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

using kelCore::PI;
constexpr double ONE_DEGREE = kelCore::DEG2RAD;

TEST(BeamHeaderUDTest, ANewHeaderHasItsDefaults)
{
  BeamHeaderUD header(12);
  EXPECT_EQ(12u, header.UniqueID());
  EXPECT_EQ("Beam 12", header.Desc());
  EXPECT_EQ(UTILS::SP_LINEAR, header.beamType);
  EXPECT_EQ(ONE_DEGREE, header.verticalBeamWidth);
  EXPECT_EQ(ONE_DEGREE, header.horizontalBeamWidth);
  EXPECT_EQ(nullptr, header.antenna());
  EXPECT_EQ(20.0, header.AntGain());
  EXPECT_EQ(7000.0, header.AntFreq());
  EXPECT_EQ(kelCore::POLARITY_UNKNOWN, header.AntPolarity());
  EXPECT_FALSE(header.missileOffset);
}

TEST(BeamHeaderUDTest, AnEmptyDescriptionIsRefused)
{
  BeamHeaderUD header(1);
  // The refused call leaves the earlier description in place.
  EXPECT_EQ(UD_BAD_BEAM_DESC, header.SetDesc(""));
  EXPECT_EQ("Beam 1", header.Desc());
  EXPECT_EQ(UD_NO_ERROR, header.SetDesc("Search"));
  EXPECT_EQ("Search", header.Desc());
}

TEST(BeamHeaderUDTest, VerticalWidthsWrapIntoHalfTurns)
{
  // Degrees wrap to between -180 and 180, so 200 becomes -160, or about -2.79 radians. A width of
  // zero or close to it, such as 1e-5, is replaced by one degree, and so is 360, which wraps to 0.
  const struct
  {
    double degrees;
    double radians;
  } cases[] = {{0, ONE_DEGREE}, {200, -2.792526803190927}, {90, PI / 2}, {360, ONE_DEGREE}, {-30, -30 * ONE_DEGREE},
    {1e-5, ONE_DEGREE}};
  for (const auto& c : cases)
  {
    BeamHeaderUD header(1);
    header.SetVBWDeg(c.degrees);
    EXPECT_NEAR(c.radians, header.verticalBeamWidth, 1e-15) << c.degrees;
  }
}

TEST(BeamHeaderUDTest, HorizontalWidthsWrapIntoAFullCircle)
{
  // Horizontal widths wrap upwards: -90 becomes 270. A remainder that is too small counts as a
  // full circle, so 360.5, which leaves 0.5, gives 2 pi, while 361 leaves 1 and stays one degree.
  const struct
  {
    double degrees;
    double radians;
  } cases[] = {{0, 2 * PI}, {360, 2 * PI}, {360.5, 2 * PI}, {720, 2 * PI}, {361, ONE_DEGREE}, {-90, 3 * PI / 2},
    {45, PI / 4}};
  for (const auto& c : cases)
  {
    BeamHeaderUD header(1);
    header.SetHBWDeg(c.degrees);
    EXPECT_NEAR(c.radians, header.horizontalBeamWidth, 1e-12) << c.degrees;
  }
}

TEST(BeamHeaderUDTest, BeamTypesAreReadByTheirNames)
{
  // Letter case does not matter. SP_STEADY goes by the name "target"; "STEADY" is not a known name
  // and becomes SP_LINEAR like other unknown text, without an error.
  const struct
  {
    const char* name;
    UTILS::ScanPattern_t type;
  } cases[] = {{"target", UTILS::SP_STEADY}, {"TARGET", UTILS::SP_STEADY}, {"absolute", UTILS::SP_LINEAR},
    {"Body", UTILS::SP_BODY_AXIS}, {"STEADY", UTILS::SP_LINEAR}, {"unknown", UTILS::SP_LINEAR},
    {"conical_spiral", UTILS::SP_CONICAL_SPIRAL}, {"VERT_RASTER", UTILS::SP_VERT_RASTER}};
  for (const auto& c : cases)
  {
    BeamHeaderUD header(1);
    // None of the cases expects this type, so a call that changes nothing is noticed.
    header.beamType = UTILS::SP_HORZ_BIDIR;
    EXPECT_EQ(UD_NO_ERROR, header.SetBeamType(c.name));
    EXPECT_EQ(c.type, header.beamType) << c.name;
  }
  BeamHeaderUD header(1);
  header.beamType = UTILS::SP_BODY_AXIS;
  EXPECT_EQ(UD_BAD_BEAM_TYPE, header.SetBeamType(""));
  EXPECT_EQ(UTILS::SP_BODY_AXIS, header.beamType);
}

TEST(BeamHeaderUDTest, FilePatternNamesAreNotChecked)
{
  BeamHeaderUD header(1);
  // After TABLE the name is taken as a file name and accepted, whereas after ALGORITHM an unknown
  // name is an error, as the next test shows.
  EXPECT_EQ(UD_NO_ERROR, header.SetAntAlgo("TABLE"));
  EXPECT_EQ(UD_NO_ERROR, header.SetAntName("pattern.txt"));
  EXPECT_EQ("pattern.txt", header.antenna()->name);
  EXPECT_EQ(UD_NO_ERROR, header.SetAntAlgo("cruiseanttable"));
  EXPECT_EQ(UD_NO_ERROR, header.SetAntAlgo("AntTable"));
}

TEST(BeamHeaderUDTest, UnknownAlgorithmsClearTheAntennaNames)
{
  ErrorStreamCapture capture;
  BeamHeaderUD header(1);
  EXPECT_EQ(UD_NO_ERROR, header.SetAntAlgo("ALGORITHM"));
  // The unknown name clears the pattern type along with the name. That is why SINXX, the default
  // algorithm, is refused next, and with a different message: there is no type left to check it
  // against.
  EXPECT_EQ(UD_BAD_ANTENNA_ALGORITHM, header.SetAntName("cosine"));
  EXPECT_EQ("Unsupported Antenna Pattern Algorithm: cosine\n", capture.take());
  EXPECT_EQ("", header.antenna()->name);
  EXPECT_EQ("", header.antenna()->patternType);
  EXPECT_EQ(UD_BAD_ANTENNA_ALGORITHM, header.SetAntName("SINXX"));
  EXPECT_EQ("Antenna Pattern Algorithm Not Specified: SINXX\n", capture.take());
  EXPECT_EQ(UD_BAD_ANTENNA_PATTERN_TYPE, header.SetAntAlgo("SPHERE"));
  EXPECT_EQ("Unsupported Antenna Pattern Format: SPHERE\n", capture.take());
  EXPECT_EQ(UD_NO_ERROR, header.SetAntAlgo("algorithm"));
  EXPECT_EQ(UD_NO_ERROR, header.SetAntName("gauss"));
  // An empty name clears the name but keeps the pattern type, unlike an unknown algorithm.
  EXPECT_EQ(UD_BAD_ANTENNA_NAME, header.SetAntName(""));
  EXPECT_EQ("", header.antenna()->name);
  EXPECT_EQ("algorithm", header.antenna()->patternType);
}

TEST(BeamHeaderUDTest, ConvertsGainAndFrequency)
{
  BeamHeaderUD header(1);
  // Gain is given in decibels and stored as a ratio: 0 dB is 1, 20 dB is 100.
  header.SetAntGain(0.0);
  EXPECT_EQ(1.0, header.antenna()->gain);
  EXPECT_EQ(0.0, header.AntGain());
  // The frequency in MHz is stored as a wavelength in metres. The expected value corresponds to a
  // wave speed of about 299702547 m/s, slightly below that in a vacuum, so the usual constant
  // would not match.
  header.SetAntFreq(10000.0);
  EXPECT_DOUBLE_EQ(0.029970254723582924, header.antenna()->wavelength);
  EXPECT_DOUBLE_EQ(10000.0, header.AntFreq());
}

TEST(BeamHeaderUDTest, NonPositivePowerAndFrequencyFallBackToTheDefaults)
{
  ErrorStreamCapture capture;
  BeamHeaderUD header(1);
  // The return value does not tell that the input was replaced; only the warning does.
  EXPECT_EQ(UD_NO_ERROR, header.SetAntPower(0.0));
  EXPECT_EQ("WARNING!  Peak Power <= 0 W, reset to << 2000 W\n", capture.take());
  EXPECT_EQ(2000.0, header.antenna()->peakPower);
  EXPECT_EQ(UD_NO_ERROR, header.SetAntFreq(-5.0));
  EXPECT_EQ("WARNING!  Antenna Frequency <= 0 Mhz, reset to 7000 Mhz\n", capture.take());
  EXPECT_EQ(0.04281464960511846, header.antenna()->wavelength);
}

TEST(BeamHeaderUDTest, PolarityCreatesAnAntennaWithDefaults)
{
  BeamHeaderUD header(1);
  // Setting one antenna value creates the whole antenna, with defaults for the rest.
  header.SetAntPolarity(kelCore::POLARITY_CIRCULAR);
  ASSERT_NE(nullptr, header.antenna());
  EXPECT_EQ(kelCore::POLARITY_CIRCULAR, header.AntPolarity());
  EXPECT_EQ("SINXX", header.antenna()->name);
  EXPECT_EQ("ALGORITHM", header.antenna()->patternType);
  EXPECT_EQ(100.0, header.antenna()->gain);
  EXPECT_DOUBLE_EQ(20.0, header.AntGain());
}

TEST(BeamHeaderUDTest, SetsTheWholeAntennaAtOnce)
{
  BeamHeaderUD header(1);
  // Set together, the name and type skip the checks of the single setters, which refuse both
  // "cosine" and "SPHERE".
  EXPECT_EQ(UD_NO_ERROR, header.SetAntInfo("cosine", "SPHERE", 10.0, 500.0, 3000.0, kelCore::POLARITY_LINEAR));
  EXPECT_EQ("cosine", header.antenna()->name);
  EXPECT_EQ("SPHERE", header.antenna()->patternType);
  EXPECT_DOUBLE_EQ(10.0, header.antenna()->gain);
  EXPECT_EQ(500.0, header.antenna()->peakPower);
  EXPECT_DOUBLE_EQ(3000.0, header.AntFreq());
  EXPECT_EQ(kelCore::POLARITY_LINEAR, header.AntPolarity());
}

TEST(BeamHeaderUDTest, KeepsEachArepsFileOnce)
{
  BeamHeaderUD header(1);
  EXPECT_EQ(UD_NO_ERROR, header.SetAREPSFile("a.prop"));
  // A repeated name is no error but is not stored again. The comparison respects letter case, so
  // "A.prop" counts as another file.
  EXPECT_EQ(UD_NO_ERROR, header.SetAREPSFile("a.prop"));
  EXPECT_EQ(UD_NO_ERROR, header.SetAREPSFile("A.prop"));
  EXPECT_EQ(UD_AREPS_NOT_FOUND, header.SetAREPSFile(""));
  EXPECT_EQ(UD_AREPS_NOT_FOUND, header.SetAREPSFile(nullptr));
  // Within a list, empty names are skipped instead of refused, and new names go to the end.
  const std::vector<std::string> more = {"", "b.prop", "a.prop"};
  EXPECT_EQ(UD_NO_ERROR, header.SetAREPSFile(&more));
  EXPECT_EQ((std::vector<std::string>{"a.prop", "A.prop", "b.prop"}), header.arepsFiles);
}

TEST(BeamHeaderUDTest, CopiesLeaveTheMissileOffsetFlag)
{
  BeamHeaderUD source(3);
  source.missileOffset = true;
  source.SetBeamType("BODY");
  source.SetAntGain(30.0);
  BeamHeaderUD copy(source);
  // The flag has to be carried over separately where it is wanted. The antenna is duplicated, so
  // changing one header does not affect the other.
  EXPECT_FALSE(copy.missileOffset);
  EXPECT_EQ(UTILS::SP_BODY_AXIS, copy.beamType);
  ASSERT_NE(nullptr, copy.antenna());
  EXPECT_NE(source.antenna(), copy.antenna());
  EXPECT_DOUBLE_EQ(30.0, copy.AntGain());

  BeamHeaderUD target(4);
  target.missileOffset = true;
  target.SetAntGain(5.0);
  BeamHeaderUD plain(5);
  target = plain;
  EXPECT_TRUE(target.missileOffset);
  EXPECT_EQ("Beam 5", target.Desc());
  ASSERT_NE(nullptr, target.antenna()) << "a source without antenna leaves the own one";
  EXPECT_DOUBLE_EQ(5.0, target.AntGain());
}

}
