/*
 * Checks the lines that describe a whole scenario: the header block, wind, classification,
 * magnetic variance, vertical datum, external files and sounds. Writers fill a string stream that
 * is compared as text, while the warning about the reference year is captured from the error
 * output. Several writers have one overload for single values and another for a list or a level,
 * and the two do not treat empty input alike, so both are covered.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "testing/StreamCapture.h"
#include "utils/asilines/AsiScenarioLines.h"
#include "core/time/Calendar.h"
#include "core/time/Angle.h"

namespace
{
using kelCore::DEG2RAD;
}

TEST(AsiScenarioLinesTest, ScenarioHeaderLines)
{
  std::ostringstream out;
  // The version is the last argument but the first value written. Longitude 190 wraps to -170,
  // while the tangent plane angle of -90 wraps to 270. The 100.0 is the inertial reference time
  // and leaves no trace for an LLA frame.
  saveASIScenarioRequired(out, 30.5 * DEG2RAD, 190.0 * DEG2RAD, 12.25, kelCore::COORD_SYS_LLA, 2024, 100.0, 10.0, -2.5,
    -90.0 * DEG2RAD, " ", 24);
  EXPECT_EQ("# ORVANE ASCII Scenario Input (ASI) File Format\n\n# Scenario Initialization Keywords\n"
            "Version 24\n"
            "RefLLA 30.5 -170. 12.25\n"
            "CoordSystem \"LLA\"\n"
            "ReferenceYear 2024\n"
            "TangentPlaneOffset 10. -2.5 270.\n",
    out.str());
}

TEST(AsiScenarioLinesTest, InertialReferenceTimeOnlyForEci)
{
  // The accepted range ends at 86400 inclusive: that value is kept, while 86400.5 and -1 are both
  // written as 0.
  const struct
  {
    double time;
    const char* line;
  } cases[] = {{3600.5, "ReferenceTimeECI \"3600.5\"\n"}, {86400.0, "ReferenceTimeECI \"86400.\"\n"},
    {86400.5, "ReferenceTimeECI \"0.\"\n"}, {-1.0, "ReferenceTimeECI \"0.\"\n"}};
  for (const auto& c : cases)
  {
    std::ostringstream out;
    saveASIScenarioRequired(out, 0.0, 0.0, 0.0, kelCore::COORD_SYS_ECI, 2024, c.time, 0.0, 0.0, 0.0, " ", 21);
    const std::string text = out.str();
    EXPECT_NE(std::string::npos, text.find("CoordSystem \"ECI\"\n"));
    // Cutting from the keyword to the end of the text also demands that this be the last line of
    // the header.
    EXPECT_EQ(c.line, text.substr(text.rfind("ReferenceTimeECI"))) << c.time;
  }
}

TEST(AsiScenarioLinesTest, ReferenceYearBefore1901IsReplacedWithWarning)
{
  // The replacement year is the current one, so the expected texts have to be built at run time.
  const std::string now = std::to_string(kelCore::currentYear());
  const struct
  {
    int year;
    std::string written;
    std::string warning;
  } cases[] = {{1900, now, "\nWARNING!  Incorrect value for Reference Year, value reset to " + now + "\n\n"},
    {1901, "1901", ""}};
  for (const auto& c : cases)
  {
    kelTest::StreamCapture errors;
    std::ostringstream out;
    saveASIScenarioRequired(out, 0.0, 0.0, 0.0, kelCore::COORD_SYS_ECEF, c.year, 0.0, 0.0, 0.0, 0.0, " ", 24);
    // The line breaks on both sides make the search match a whole line, so a longer number could
    // not pass.
    EXPECT_NE(std::string::npos, out.str().find("\nReferenceYear " + c.written + "\n")) << c.year;
    EXPECT_EQ(c.warning, errors.text()) << c.year;
  }
}

TEST(AsiScenarioLinesTest, ScenarioLevelLines)
{
  std::ostringstream out;
  // The wind angle is wrapped to a full turn, so -90 degrees is written as 270.
  saveASIScenarioWinds(out, -90.0 * DEG2RAD, 5.5, " ");
  // This overload takes the label and colour as they are, and an empty label writes no line. An
  // empty scenario info is skipped in the same way.
  saveASIClassification(out, "UNCLASSIFIED", 0x8000ff00, " ");
  saveASIClassification(out, "", 0x8000ff00, " ");
  saveASIScenarioInfo(out, "Kepler propagation", " ");
  saveASIScenarioInfo(out, "", " ");
  saveASIDegreeAngles(out, true, " ");
  saveASIDegreeAngles(out, false, " ");
  // Only the user setting uses the angle, wrapped from -10 to 350; the named models ignore the
  // value. The vertical datum calls below follow the same pattern without wrapping.
  saveASIMagneticVariance(out, kelCore::MAGVAR_USER, -10.0 * DEG2RAD, " ");
  saveASIMagneticVariance(out, kelCore::MAGVAR_WMM, 1.0, " ");
  saveASIMagneticVariance(out, kelCore::MAGVAR_TRUE, 1.0, " ");
  saveASIVerticalDatum(out, kelCore::VERTDATUM_USER, 12.5, " ");
  saveASIVerticalDatum(out, kelCore::VERTDATUM_MSL, 12.5, " ");
  saveASIVerticalDatum(out, kelCore::VERTDATUM_WGS84, 12.5, " ");
  EXPECT_EQ("WindAngle 270.\nWindSpeed 5.5\n"
            "Classification \"UNCLASSIFIED\"  0x8000ff00\n"
            "ScenarioInfo \"Kepler propagation\"\n"
            "DegreeAngles 1\nDegreeAngles 0\n"
            "MagneticVariance 350.\nMagneticVariance \"WMM\"\nMagneticVariance \"TRUE\"\n"
            "VerticalDatum 12.5\nVerticalDatum \"MSL\"\nVerticalDatum \"WGS84\"\n",
    out.str());
}

TEST(AsiScenarioLinesTest, ClassificationLevelsWriteTheirWordAndColour)
{
  // Levels run from 1 to 10. Anything outside, here -3, 0 and 11, gets the same line as level 1,
  // and levels 4 to 9 share one colour.
  const struct
  {
    int level;
    const char* line;
  } cases[] = {{-3, "Classification \"UNCLASSIFIED\"  0x5000ff00\n"}, {0, "Classification \"UNCLASSIFIED\"  0x5000ff00\n"},
    {1, "Classification \"UNCLASSIFIED\"  0x5000ff00\n"}, {2, "Classification \"FOR OFFICIAL USE ONLY\"  0x50ffffff\n"},
    {3, "Classification \"CONFIDENTIAL\"  0x50ffff00\n"}, {4, "Classification \"SECRET\"  0x500000ff\n"},
    {5, "Classification \"SECRET - WN\"  0x500000ff\n"}, {6, "Classification \"SECRET - NF\"  0x500000ff\n"},
    {7, "Classification \"SECRET - NC\"  0x500000ff\n"}, {8, "Classification \"SECRET - OC\"  0x500000ff\n"},
    {9, "Classification \"SECRET - PR\"  0x500000ff\n"}, {10, "Classification \"TOP SECRET\"  0x500080ff\n"},
    {11, "Classification \"UNCLASSIFIED\"  0x5000ff00\n"}};
  for (const auto& c : cases)
  {
    std::ostringstream out;
    saveASIClassification(out, c.level, " ");
    EXPECT_EQ(c.line, out.str()) << "level " << c.level;
  }
  // The separator stands only between keyword and label; the two spaces before the colour are
  // fixed.
  std::ostringstream tabbed;
  saveASIClassification(tabbed, 10, "\t");
  EXPECT_EQ("Classification\t\"TOP SECRET\"  0x500080ff\n", tabbed.str());
}

TEST(AsiScenarioLinesTest, ExternalFileKeywordsPerKind)
{
  const char* keywords[] = {
    "DEDMap", "GOGFile", "WVSMap", "ViewFile", "ImageFile", "MediaFile", "ITConfigFile", "RuleFile", "File"};
  // Kinds count from 1, so the table is read at kind - 1. The order of the keywords is therefore
  // part of what is tested.
  for (int kind = 1; kind <= 9; ++kind)
  {
    std::ostringstream out;
    saveASIExternalFiles(out, "a b.gog", kind, " ");
    EXPECT_EQ(std::string(keywords[kind - 1]) + " \"a b.gog\"\n", out.str());
  }
  std::ostringstream none;
  // Kinds just outside the range write nothing, and neither does an empty name with a valid kind.
  saveASIExternalFiles(none, "x.gog", 0, " ");
  saveASIExternalFiles(none, "x.gog", 10, " ");
  saveASIExternalFiles(none, "", 2, " ");
  EXPECT_EQ("", none.str());
}

TEST(AsiScenarioLinesTest, ExternalFileListWritesEveryEntry)
{
  const std::vector<std::string> names = {"one.gog", "", "two.gog"};
  const std::vector<std::string> empty;
  std::ostringstream out;
  // In a list an empty name is written as an empty field, unlike the single-name overload, which
  // skips it. An empty list and a null one both write nothing.
  saveASIExternalFiles(out, &names, 2, " ");
  saveASIExternalFiles(out, &empty, 2, " ");
  saveASIExternalFiles(out, nullptr, 2, " ");
  EXPECT_EQ("GOGFile \"one.gog\"\nGOGFile \"\"\nGOGFile \"two.gog\"\n", out.str());
}

TEST(AsiScenarioLinesTest, KeywordLinesOfAListOfTexts)
{
  const std::vector<std::string> texts = {"", "north coast.wvs"};
  std::ostringstream out;
  // The keyword is passed in by the caller, and empty texts keep their line here too.
  saveStrings("WVSMap", out, &texts, "\t");
  saveStrings("WVSMap", out, nullptr, "\t");
  EXPECT_EQ("WVSMap\t\"\"\nWVSMap\t\"north coast.wvs\"\n", out.str());
}

TEST(AsiScenarioLinesTest, SoundFileLineFromValuesOrThreeTexts)
{
  std::ostringstream out;
  // Both numbers are written with six fixed decimals, so 10.0 becomes 10.000000. The empty file
  // name in the next call suppresses its line.
  saveASISoundFiles(out, "alarm.wav", 10.0, 12.25, " ");
  saveASISoundFiles(out, "", 1.0, 2.0, " ");
  // The list form reads its second and third texts as numbers; "later" is not one and comes out as
  // 0.000000 without dropping the line.
  const std::vector<std::string> texts = {"horn two.wav", "3.5", "later"};
  saveASISoundFiles(out, &texts, " ");
  EXPECT_EQ("SoundFile \"alarm.wav\" 10.000000 12.250000\nSoundFile \"horn two.wav\" 3.500000 0.000000\n", out.str());

  // Exactly three texts are required: one too few or one too many writes nothing, just like a null
  // list.
  const std::vector<std::string> two = {"a.wav", "1"};
  const std::vector<std::string> four = {"a.wav", "1", "2", "3"};
  std::ostringstream none;
  saveASISoundFiles(none, &two, " ");
  saveASISoundFiles(none, &four, " ");
  saveASISoundFiles(none, nullptr, " ");
  EXPECT_EQ("", none.str());
}
