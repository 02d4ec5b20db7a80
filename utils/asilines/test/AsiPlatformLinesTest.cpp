/*
 * Checks the lines written for a platform: its names, header settings, coordinate frame and data
 * points. saveASIPlatformData has two forms, told apart by the sixth argument, which is either a
 * pointer to three velocity components or a single number, and the two differ in which trailing
 * values they leave out. Hand-written rows cover these choices, and a long run of random values
 * compares the pointer form with an independent formatting of the same numbers. Error text is
 * captured separately from the output stream.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <sstream>

#include "testing/StreamCapture.h"
#include "utils/asilines/AsiFieldText.h"
#include "utils/asilines/AsiPlatformLines.h"
#include "core/time/Angle.h"

namespace
{
using kelCore::DEG2RAD;
}

TEST(AsiPlatformLinesTest, RequiredLines)
{
  std::ostringstream out;
  saveASIPlatformRequired(out, 1, "Rocket", "ss-1c_scud", " ");
  // A name of nothing but double quotes is written as None, while an empty icon stays an empty
  // field. Names lose their inner double quotes here instead of being put in single quotes as
  // AsiField::quoted would do.
  saveASIPlatformRequired(out, 2, "\"\"", "", " ");
  saveASIPlatformRequired(out, 3, "A \"big\" one", "icon", " ");
  EXPECT_EQ("# Platform Keywords\nPlatformID 1\nPlatformName 1 \"Rocket\"\nPlatformIcon 1 \"ss-1c_scud\"\n"
            "# Platform Keywords\nPlatformID 2\nPlatformName 2 \"None\"\nPlatformIcon 2 \"\"\n"
            "# Platform Keywords\nPlatformID 3\nPlatformName 3 \"A big one\"\nPlatformIcon 3 \"icon\"\n",
    out.str());
}

TEST(AsiPlatformLinesTest, HeaderLines)
{
  // The empty entry in the middle must be skipped without ending the list.
  const std::vector<std::string> gogs = {"a.gog", "", "b.gog"};
  std::ostringstream out;
  saveASIPlatformOriginalID(out, 4, 99, " ");
  // An offset of three zeros writes nothing, but one nonzero component brings out all three. The
  // orientation offset follows the same rule, and its 0.5 is written as given, with no conversion
  // to degrees.
  saveASIPlatformOffset(out, 4, 0.0, 0.0, 0.0, " ");
  saveASIPlatformOffset(out, 4, 1.0, 0.0, -2.5, " ");
  saveASIPlatformOriOffset(out, 4, 0.0f, 0.0f, 0.0f, " ");
  saveASIPlatformOriOffset(out, 4, 0.5f, 0.0f, 0.0f, " ");
  // The value counts only for the user datum, which writes the number in place of a name; for MSL
  // and WGS84 the 3.0 is ignored. Magnetic variance works alike, with its angle wrapped, so 370
  // degrees becomes 10.
  saveASIPlatformVerticalDatum(out, 4, kelCore::VERTDATUM_MSL, 3.0, " ");
  saveASIPlatformVerticalDatum(out, 4, kelCore::VERTDATUM_USER, 3.0, " ");
  saveASIPlatformVerticalDatum(out, 4, kelCore::VERTDATUM_WGS84, 3.0, " ");
  saveASIPlatformMagneticVariance(out, 4, kelCore::MAGVAR_WMM, 1.0, " ");
  saveASIPlatformMagneticVariance(out, 4, kelCore::MAGVAR_USER, 370.0 * DEG2RAD, " ");
  saveASIPlatformMagneticVariance(out, 4, kelCore::MAGVAR_TRUE, 1.0, " ");
  saveASIPlatformRCS(out, 4, "", " ");
  saveASIPlatformRCS(out, 4, "ship.rcs", " ");
  saveASIPlatformInterpolatePos(out, 4, true, " ");
  saveASIPlatformInterpolatePos(out, 4, false, " ");
  saveASIPlatformAttachedGOG(out, 4, nullptr, " ");
  saveASIPlatformAttachedGOG(out, 4, &gogs, " ");
  EXPECT_EQ("OriginalID 4 99\n"
            "PlatformOffset 4 1. 0. -2.5\n"
            "PlatformOriOffset 4 0.5 0. 0.\n"
            "PlatformVerticalDatum 4 \"MSL\"\nPlatformVerticalDatum 4 3.\nPlatformVerticalDatum 4 \"WGS84\"\n"
            "PlatformMagneticVariance 4 \"WMM\"\nPlatformMagneticVariance 4 10.\nPlatformMagneticVariance 4 \"TRUE\"\n"
            "PlatformRCS 4 \"ship.rcs\"\n"
            "PlatformInterpolate 4 1\nPlatformInterpolate 4 0\n"
            "PlatformAttachedGOG 4 \"a.gog\"\nPlatformAttachedGOG 4 \"b.gog\"\n",
    out.str());
}

TEST(AsiPlatformLinesTest, OneAttachedOverlayLine)
{
  std::ostringstream out;
  // This overload takes one file name instead of a list. The tab separates the fields only, and
  // the space inside the quoted name stays.
  saveASIPlatformAttachedGOG(out, 6, std::string("range rings.gog"), "\t");
  saveASIPlatformAttachedGOG(out, 6, std::string(), "\t");
  EXPECT_EQ("PlatformAttachedGOG\t6\t\"range rings.gog\"\n", out.str());
}

TEST(AsiPlatformLinesTest, CoordinateFrameLines)
{
  std::ostringstream lla;
  // Longitude wraps to the range around zero, so 200 becomes -160, but the tangent plane angle
  // wraps to a full turn, so -10 becomes 350. The 500.0 is the inertial reference time, which an
  // LLA frame does not write.
  saveASIPlatformCoordFrame(lla, 5, 45.0 * DEG2RAD, 200.0 * DEG2RAD, 10.0, kelCore::COORD_SYS_LLA, 500.0, 1.5, 2.0,
    -10.0 * DEG2RAD, " ");
  EXPECT_EQ("PlatformRefLLA 5 45. -160. 10.\nPlatformCoordSystem 5 \"LLA\"\nPlatformTangentPlaneOffset 5 1.5 2. 350.\n",
    lla.str());
  std::ostringstream eci;
  // 90000 lies beyond the 86400 seconds of a day, so the reference time is written as 0.
  saveASIPlatformCoordFrame(eci, 5, 0.0, 0.0, 0.0, kelCore::COORD_SYS_ECI, 90000.0, 0.0, 0.0, 0.0, " ");
  EXPECT_EQ("PlatformRefLLA 5 0. 0. 0.\nPlatformCoordSystem 5 \"ECI\"\nPlatformTangentPlaneOffset 5 0. 0. 0.\n"
            "PlatformReferenceTimeECI 5 \"0.\"\n",
    eci.str());
}

TEST(AsiPlatformLinesTest, DataLineForms)
{
  const double position[] = {30.0 * DEG2RAD, -60.0 * DEG2RAD, 100.5};
  const double full[] = {90.0 * DEG2RAD, 10.0 * DEG2RAD, 5.0 * DEG2RAD};
  const double yawOnly[] = {90.0 * DEG2RAD, 0.0, 0.0};
  const double yawPitch[] = {90.0 * DEG2RAD, 10.0 * DEG2RAD, 0.0};
  // With a yaw of zero the roll is written too, as "0. 10. 0.", although the yaw and pitch row
  // drops its zero roll.
  const double pitchOnly[] = {0.0, 10.0 * DEG2RAD, 0.0};
  const double velocity[] = {1.0, 2.0, 3.5};
  // Three components of -1 count as no velocity at all. Changing just the last one to 0 makes it a
  // velocity again, and then all three angles must be written before it, zeros included, because
  // the reader can tell the values apart only by position.
  const double noVelocity[] = {-1.0, -1.0, -1.0};
  const double velocityEndingInZero[] = {-1.0, -1.0, 0.0};
  const struct
  {
    const double* orientation;
    const double* velocity;
    bool geodetic;
    int positionOnly;
    const char* line;
  } cases[] = {
    {full, velocity, true, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 10. 5. 1. 2. 3.5 \n"},
    {full, velocity, true, 1, "PlatformData 1 \"12.5\" 30. -60. 100.5 \n"},
    {nullptr, velocity, true, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 \n"},
    {full, nullptr, true, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 10. 5. \n"},
    {yawOnly, noVelocity, true, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. \n"},
    {yawOnly, velocityEndingInZero, true, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 0. 0. -1. -1. 0. \n"},
    {yawPitch, nullptr, true, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 10. \n"},
    {pitchOnly, nullptr, true, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 0. 10. 0. \n"},
    {nullptr, nullptr, false, 0, "PlatformData 1 \"12.5\" 0.52359878 -1.04719755 100.5 \n"},
  };
  for (const auto& c : cases)
  {
    std::ostringstream out;
    // The position-only flag and a null orientation both end the line after the position, even
    // when a velocity is given. The seventh argument adds nothing: the row with a null sixth
    // argument stops after the angles. Without the geodetic flag, latitude and longitude stay as
    // they are, so 30 degrees reads 0.52359878.
    saveASIPlatformData(out, 1, 12.5, position, c.orientation, c.velocity, velocity, true, c.geodetic,
      kelCore::TIMEFORMAT_SECONDS, 2024, " ", c.positionOnly);
    EXPECT_EQ(c.line, out.str());
  }
}

TEST(AsiPlatformLinesTest, DataLinesAreTheFieldTextsOfTheirValues)
{
  // Each number in the C library's eight-decimal text without trailing zeros, the point kept; angles in degrees.
  const auto number = [](double value) {
    // The longest double in this format takes 309 digits, a sign, a point and eight decimals,
    // which fits in 400 characters.
    char text[400];
    std::snprintf(text, sizeof text, "%.8f", value);
    std::string field = text;
    // The search stops at the decimal point at the latest, since the format always prints one, so
    // "12.00000000" becomes "12." and zeros before the point survive.
    field.erase(field.find_last_not_of('0') + 1);
    return field + ",";
  };
  const auto degrees = [&number](double radians) { return number(radians * kelCore::RAD2DEG); };
  // The fixed seed repeats the same values on each run with a given library, so a failure can be
  // reproduced.
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> angle(-3.2, 3.2);
  std::uniform_real_distribution<double> size(-1e7, 1e7);
  // Ids cover the full unsigned 64-bit range, which would expose a writer that narrows them.
  std::uniform_int_distribution<uint64_t> ids(1, UINT64_MAX);
  std::string expected;
  std::ostringstream out;
  for (int i = 0; i < 20000; ++i)
  {
    const uint64_t id = ids(random);
    // Quarter seconds are exact in binary, so rounding of the time plays no part in the
    // comparison.
    const double time = 0.25 * i;
    const double position[] = {angle(random), angle(random), size(random)};
    const double orientation[] = {angle(random), angle(random), angle(random)};
    const double velocity[] = {size(random), size(random), size(random)};
    const bool geodetic = i % 2 == 0;
    saveASIPlatformData(out, id, time, position, orientation, velocity, nullptr, true, geodetic,
      kelCore::TIMEFORMAT_SECONDS, 2024, ",", 0);
    expected += "PlatformData," + std::to_string(id) + ",\"" + getOutputTimeString(time, kelCore::TIMEFORMAT_SECONDS,
      2024, "") + "\",";
    // The flag decides only about the first two values; the orientation is expected in degrees on
    // both kinds of line.
    expected += geodetic ? degrees(position[0]) + degrees(position[1]) : number(position[0]) + number(position[1]);
    expected += number(position[2]) + degrees(orientation[0]) + degrees(orientation[1]) + degrees(orientation[2]) +
      number(velocity[0]) + number(velocity[1]) + number(velocity[2]) + "\n";
  }
  EXPECT_EQ(expected, out.str());
}

TEST(AsiPlatformLinesTest, DataLineWithoutPositionIsAnError)
{
  // Both forms make the time text first, so that a time the format cannot print is reported as well.
  const std::function<void(std::ostream&, double)> writers[] = {
    [](std::ostream& out, double time) {
      saveASIPlatformData(out, 1, time, nullptr, nullptr, nullptr, nullptr, true, true, kelCore::TIMEFORMAT_ORDINAL,
        2024, " ", 0);
    },
    [](std::ostream& out, double time) {
      saveASIPlatformData(out, 1, time, nullptr, nullptr, 5.0, nullptr, true, true, kelCore::TIMEFORMAT_ORDINAL, 2024,
        " ", 0);
    }};
  const std::string noPosition = "ERROR:  Unable to obtain Platform Data position.\n";
  for (size_t form = 0; form < 2; ++form)
    for (const double time : {0.0, 1e20})
    {
      kelTest::StreamCapture errors;
      std::ostringstream out;
      writers[form](out, time);
      EXPECT_EQ("", out.str());
      const std::string text = errors.text();
      // At time 0 the position error is the whole start of the text. At 1e20 the time message must
      // come first, with the position error still at the end.
      const std::string start = time == 0.0 ? noPosition : "Time Exception while saving Platform Data: ";
      EXPECT_EQ(start, text.substr(0, start.size())) << form << " " << time;
      // The min keeps the subtraction from wrapping below zero when the captured text is shorter
      // than the message, so the check fails normally instead of substr throwing.
      EXPECT_EQ(noPosition, text.substr(text.size() - std::min(text.size(), noPosition.size()))) << form << " " << time;
    }
}

TEST(AsiPlatformLinesTest, StaticTimeIsMinusOne)
{
  const double position[] = {1.0, 2.0, 3.0};
  std::ostringstream out;
  // -1 marks a static point and is written as such even in a calendar format. The separator also
  // follows the last value, hence the comma before the line end.
  saveASIPlatformData(out, 9, -1.0, position, nullptr, nullptr, nullptr, false, false, kelCore::TIMEFORMAT_DTG, 2024,
    ",", 0);
  EXPECT_EQ("PlatformData,9,\"-1\",1.,2.,3.,\n", out.str());
}

TEST(AsiPlatformLinesTest, OlderDataLineForms)
{
  const double position[] = {30.0 * DEG2RAD, -60.0 * DEG2RAD, 100.5};
  const double full[] = {90.0 * DEG2RAD, 10.0 * DEG2RAD, 5.0 * DEG2RAD};
  const double yawOnly[] = {90.0 * DEG2RAD, 0.0, 0.0};
  const double yawPitch[] = {90.0 * DEG2RAD, 10.0 * DEG2RAD, 0.0};
  const double velocity[] = {1.0, 2.0, 3.5};
  // A positive number is appended after the angles, with no separator behind it. Zero is not
  // written but still brings out all three angles, so a yaw alone gives "90. 0. 0."; a negative
  // value or NaN lets the zero angles at the end go, giving "90.". The time keeps five decimals
  // here, where AsiField::timeField keeps eight.
  const struct
  {
    double time;
    const double* orientation;
    double scalar;
    int positionOnly;
    const char* line;
  } cases[] = {
    {12.5, full, 0.0, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 10. 5. \n"},
    {12.5, full, 2.5, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 10. 5. 2.5\n"},
    {12.5, yawOnly, 0.0, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 0. 0. \n"},
    {12.5, yawOnly, -1.0, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. \n"},
    {12.5, yawPitch, std::nan(""), 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 10. \n"},
    {12.5, full, -0.5, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 90. 10. 5. \n"},
    {12.5, nullptr, 3.0, 0, "PlatformData 1 \"12.5\" 30. -60. 100.5 \n"},
    {12.5, full, 2.5, 1, "PlatformData 1 \"12.5\" 30. -60. 100.5 \n"},
    {-1.0, nullptr, 0.0, 0, "PlatformData 1 \"-1\" 30. -60. 100.5 \n"},
    {0.123456, nullptr, 0.0, 0, "PlatformData 1 \"0.12346\" 30. -60. 100.5 \n"},
  };
  for (const auto& c : cases)
  {
    std::ostringstream out;
    saveASIPlatformData(out, 1, c.time, position, c.orientation, c.scalar, velocity, true, true,
      kelCore::TIMEFORMAT_SECONDS, 2024, " ", c.positionOnly);
    EXPECT_EQ(c.line, out.str());
  }
}

TEST(AsiPlatformLinesTest, OlderDataLineTimeThatCannotBePrinted)
{
  const double position[] = {1.0, 2.0, 3.0};
  kelTest::StreamCapture errors;
  std::ostringstream out;
  // Format 99 cannot be printed, so the time falls back to six significant digits, 1.23457e+06,
  // and the line is still written. This differs from the fixed decimals of getOutputTimeString.
  saveASIPlatformData(out, 3, 1234567.5, position, nullptr, 0.0, nullptr, false, false,
    static_cast<kelCore::TimeFormat>(99), 2024, " ", 0);
  EXPECT_EQ("PlatformData 3 \"1.23457e+06\" 1. 2. 3. \n", out.str());
  // With a start position of 0, rfind can match only at the beginning, which makes this a test of
  // the prefix.
  EXPECT_EQ(0u, errors.text().rfind("Time Exception while saving Platform Data: ", 0)) << errors.text();
  EXPECT_EQ('\n', errors.text().back());

  std::ostringstream none;
  saveASIPlatformData(none, 3, 1.0, nullptr, nullptr, 0.0, nullptr, false, false, kelCore::TIMEFORMAT_SECONDS, 2024,
    " ", 0);
  EXPECT_EQ("", none.str());
}
