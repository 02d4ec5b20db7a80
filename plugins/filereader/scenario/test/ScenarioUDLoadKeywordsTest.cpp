/*
 * Calls the scenario's keyword handlers one by one with ready-made tokens and a line number, then
 * checks the returned code, the scenario's fields and the captured messages. Handlers build on
 * each other's state: a platform must exist before its beams, a beam before its gates, and an
 * entity before lines that describe it. File version and file name are set directly on the
 * scenario wherever a handler depends on them. Two tests pick the handler for each case from a
 * table of member function pointers, using the keyword in the first token.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include "core/time/Angle.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/CategoryDataUD.h"
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/GateUD.h"
#include "plugins/filereader/scenario/LOBGroupUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"

namespace
{

using Tokens = std::vector<std::string>;

// Starts each test with an empty scenario; tests create the platforms and beams they need and
// empty the error capture between steps where they compare exact text.
class ScenarioUDLoadKeywordsTest : public ::testing::Test
{
protected:
  /// True when the entity holds the category value at the time.
  bool hasCategory(const ObjectUD* entity, const std::string& name, const std::string& value, double time)
  {
    // Names and values are stored as integer IDs handed out by the category manager, so both
    // strings are translated before the entity's data is searched.
    int nameId = -1;
    int valueId = -1;
    // An entity without category data has a null pointer here, and a pair the manager has not met
    // cannot be on the entity.
    if (!entity->categoryData() ||
        !scenario.categoryManager.getCategoryNameAndValue(name, value, &nameId, &valueId))
      return false;
    const auto samples = entity->categoryData()->find(nameId);
    if (samples == entity->categoryData()->end())
      return false;
    // Looks for exactly this time, not for the latest value before it. Comparing doubles works
    // because the tests pass times such as -1.0 and 5.0 that are represented exactly.
    const auto sample = samples->second.find(time);
    return sample != samples->second.end() && sample->second == valueId;
  }

  ErrorStreamCapture errors;
  ScenarioUD scenario;
};

// One line per way of failing, plus a version with a plus sign that must pass. The scenario is
// shared by all cases, so the checks at the end also show what the failed lines left alone.
TEST_F(ScenarioUDLoadKeywordsTest, ScenarioValuesConvertOrFailWithTheirCodes)
{
  struct Case
  {
    Tokens tokens;
    ErrorCodesUD result;
  };
  // Version x is no number, while 1 is a number but no accepted version. Numbers may carry a plus
  // sign but not be hexadecimal, and a year must be whole. The ECI reference time must lie between
  // 0 and 86400, so 86400.5 and -1 both fail. TangentPlaneOffset takes exactly three values: two
  // or four give the count error, and a bad one among three gives its own code.
  const Case cases[] = {
    {{"Version", "x"}, UD_BAD_NUMBER},
    {{"Version", "1"}, UD_BAD_VERSION},
    {{"Version", "+12"}, UD_NO_ERROR},
    {{"RefLLA", "1", "2", "high"}, UD_SCEN_BAD_REF_ORIGIN},
    {{"RefLat", "north"}, UD_SCEN_BAD_REF_ORIGIN},
    {{"WindAngle", "east"}, UD_SCEN_BAD_WIND_ANGLE},
    {{"WindSpeed", "0x10"}, UD_SCEN_BAD_WIND_SPEED},
    {{"ReferenceYear", "2001.5"}, UD_BAD_NUMBER},
    {{"ReferenceTimeECI", "86400.5"}, UD_BAD_ECI_REF_TIME},
    {{"ReferenceTimeECI", "-1"}, UD_BAD_ECI_REF_TIME},
    {{"TangentPlaneOffset", "1", "2"}, UD_BAD_TOKEN_COUNT},
    {{"TangentPlaneOffset", "1", "2", "3", "4"}, UD_BAD_TOKEN_COUNT},
    {{"TangentPlaneOffset", "1", "y", "3"}, UD_SCEN_BAD_TANGENT_PLANE},
    {{"VerticalDatum", "GEOID"}, UD_SCEN_BAD_VERTICAL_DATUM},
    {{"MagneticVariance", "SOUTH"}, UD_SCEN_BAD_MAGNETIC_VARIANCE},
    {{"ScenarioInfo"}, UD_BAD_TOKEN_COUNT},
  };
  // The handlers share one signature, which lets a single table hold them and a single loop call
  // them.
  typedef ErrorCodesUD (ScenarioUD::*Handler)(const Tokens&, uint64_t);
  // Each keyword used in the cases needs an entry here: a case that matches none is skipped
  // without a failure.
  const std::pair<const char*, Handler> handlers[] = {{"Version", &ScenarioUD::asiVersion_},
    {"RefLLA", &ScenarioUD::asiRefLLA_}, {"RefLat", &ScenarioUD::asiRefLat_},
    {"WindAngle", &ScenarioUD::asiWindAngle_}, {"WindSpeed", &ScenarioUD::asiWindSpeed_},
    {"ReferenceYear", &ScenarioUD::asiReferenceYear_}, {"ReferenceTimeECI", &ScenarioUD::asiReferenceTimeECI_},
    {"TangentPlaneOffset", &ScenarioUD::asiTangentPlaneOffset_},
    {"VerticalDatum", &ScenarioUD::asiVerticalDatum_}, {"MagneticVariance", &ScenarioUD::asiMagneticVariance_},
    {"ScenarioInfo", &ScenarioUD::asiScenarioInfo_}};
  for (const Case& c : cases)
  {
    for (const auto& handler : handlers)
    {
      if (c.tokens[0] == handler.first)
      {
        EXPECT_EQ(c.result, (scenario.*handler.second)(c.tokens, 9)) << c.tokens[0] << " " << c.tokens.back();
      }
    }
  }
  // The value of the one version line that passed.
  EXPECT_DOUBLE_EQ(12.0, scenario.version);
  // The failed RefLLA line had a good latitude of 1, yet the origin is untouched: the line is
  // applied as a whole or not at all.
  EXPECT_DOUBLE_EQ(0.0, scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(0.0, scenario.windAngle);
}

// Runs an altitude, a full origin and a longitude in turn, checking after each what was replaced
// and what was kept.
TEST_F(ScenarioUDLoadKeywordsTest, OriginLinesSetTheirComponentAndKeepTheOthers)
{
  EXPECT_EQ(UD_NO_ERROR, scenario.asiRefAlt_({"RefAlt", "150"}, 1));
  EXPECT_DOUBLE_EQ(0.0, scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(150.0, scenario.refOrigin.referenceAlt());
  // Degrees, minutes and seconds with a hemisphere: 30 + 15/60 is 30.25, negative for south. The
  // plain 45 is read as degrees too, though the test does not touch degreeAngles.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiRefLLA_({"RefLLA", "30 15 00 S", "45"}, 2));
  EXPECT_NEAR(-30.25 * kelCore::DEG2RAD, scenario.refOrigin.referenceLat(), 1e-12);
  EXPECT_NEAR(M_PI / 4.0, scenario.refOrigin.referenceLon(), 1e-12);
  // RefLLA without an altitude sets it to 0 and does not keep the 150 from before, unlike the
  // lines for a single component.
  EXPECT_DOUBLE_EQ(0.0, scenario.refOrigin.referenceAlt());
  EXPECT_EQ(UD_NO_ERROR, scenario.asiRefLon_({"RefLon", "-90"}, 3));
  EXPECT_NEAR(-30.25 * kelCore::DEG2RAD, scenario.refOrigin.referenceLat(), 1e-12);
  EXPECT_NEAR(-M_PI / 2.0, scenario.refOrigin.referenceLon(), 1e-12);
}

// Checks that accepted values reach their fields, with the wind angle of 90 degrees stored as half
// of pi.
TEST_F(ScenarioUDLoadKeywordsTest, WindEciTimeAndTangentPlaneAreStored)
{
  EXPECT_EQ(UD_NO_ERROR, scenario.asiWindAngle_({"WindAngle", "90"}, 1));
  EXPECT_NEAR(M_PI / 2.0, scenario.windAngle, 1e-12);
  EXPECT_EQ(UD_NO_ERROR, scenario.asiWindSpeed_({"WindSpeed", "+12.5"}, 1));
  EXPECT_DOUBLE_EQ(12.5, scenario.windSpeed);
  // The upper limit itself is allowed; 86400.5 is refused in the test of failing values.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiReferenceTimeECI_({"ReferenceTimeECI", "86400"}, 1));
  EXPECT_DOUBLE_EQ(86400.0, scenario.dataFormat.eciRefTime);
  EXPECT_EQ(UD_NO_ERROR, scenario.asiReferenceYear_({"ReferenceYear", "1999"}, 1));
  EXPECT_EQ(1999, scenario.dataFormat.referenceYear);
  // The datum word is matched in lower case too.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiVerticalDatum_({"VerticalDatum", "msl"}, 1));
  EXPECT_EQ(kelCore::VERTDATUM_MSL, scenario.dataFormat.verticalDatum);
}

// No word is refused: what does not count as on turns the flag off. That makes 2 off, while 1x
// still counts as on.
TEST_F(ScenarioUDLoadKeywordsTest, DegreeAnglesReadsTheOnOffWords)
{
  const std::pair<const char*, bool> cases[] = {
    {"YES", true}, {"1", true}, {"on", true}, {"2", false}, {"no", false}, {"1x", true}, {"", false}};
  for (const auto& c : cases)
  {
    // Set to the opposite first, so that a handler that leaves the flag alone fails the check.
    scenario.dataFormat.degreeAngles = !c.second;
    EXPECT_EQ(UD_NO_ERROR, scenario.asiDegreeAngles_({"DegreeAngles", c.first}, 1));
    EXPECT_EQ(c.second, scenario.dataFormat.degreeAngles) << c.first;
  }
}

// The handler depends on the version, which must therefore be set before the call. The text is
// stored on both sides of the change, and the colour is checked for version 5.
TEST_F(ScenarioUDLoadKeywordsTest, ClassificationFollowsTheFileVersion)
{
  scenario.version = 4.0;
  EXPECT_EQ(UD_NO_ERROR, scenario.asiClassification_({"Classification", "SECRET"}, 1));
  EXPECT_EQ("SECRET", scenario.classification);
  scenario.version = 5.0;
  EXPECT_EQ(UD_NO_ERROR, scenario.asiClassification_({"Classification", "Private"}, 1));
  EXPECT_EQ("Private", scenario.classification);
  EXPECT_EQ(0xFFFFFFFFu, scenario.classificationColor);
}

// Zero, a negative number and a word get the same code and the same message.
TEST_F(ScenarioUDLoadKeywordsTest, RefusedPlatformIdsAreNamedWithTheirLine)
{
  for (const char* id : {"0", "-5", "x"})
    EXPECT_EQ(UD_ILLEGAL_ID_ON_LOAD, scenario.asiPlatformID_({"PlatformID", id}, 4)) << id;
  std::string expected;
  // The capture is not emptied between the three calls, so the message is expected three times in
  // a row.
  for (int index = 0; index < 3; ++index)
    expected += "Platform ID must be > 0.  Line#: 4\n";
  EXPECT_EQ(expected, errors.text());
  EXPECT_TRUE(scenario.platforms.empty());
}

// Builds a small tree: beam 8 and LOB group 12 on platform 3, gate 9 on beam 8, and custom
// rendering 20 with no host.
TEST_F(ScenarioUDLoadKeywordsTest, EntitiesAreCreatedOnTheirHostsOnce)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiPlatformID_({"PlatformID", "3"}, 1));
  ASSERT_EQ(UD_NO_ERROR, scenario.asiBeamID_({"BeamID", "3", "8"}, 2));
  ASSERT_EQ(UD_NO_ERROR, scenario.asiGateID_({"GateID", "8", "9"}, 3));
  // The lower-case keyword must work like LOBID. One handler serves both creation and the other
  // LOB lines, so it has to tell them apart by this token.
  ASSERT_EQ(UD_NO_ERROR, scenario.asiLOB_({"lobid", "3", "12"}, 4));
  ASSERT_EQ(UD_NO_ERROR, scenario.asiCustomRendering_({"CustomRendering", "0", "20", "", "lines"}, 5));
  EXPECT_EQ("", errors.text());
  PlatformUD* platform = scenario.platforms.at(3).get();
  BeamUD* beam = scenario.beams.at(8).get();
  EXPECT_EQ(1u, platform->beams().size());
  // The scenario's map holds a smart pointer and the beam's list a plain one; both must lead to
  // the same gate.
  EXPECT_EQ(std::vector<GateUD*>{scenario.gates.at(9).get()}, beam->gates());
  EXPECT_EQ(1u, platform->lobGroups().size());
  EXPECT_EQ(platform, scenario.lobGroups.at(12)->host());
  // Host ID 0 is allowed for a custom rendering and means that it belongs to no platform.
  EXPECT_EQ(nullptr, scenario.customRenderings.at(20)->hostPlatform());
  // The largest of the IDs 3, 8, 9, 12 and 20, whatever the kind of entity.
  EXPECT_EQ(20u, scenario.highestId);
}

// Each line is refused for one reason, and the sizes at the end show that none of them left a
// half-made entity behind.
TEST_F(ScenarioUDLoadKeywordsTest, CreationChecksComeBeforeAnyInsertion)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiPlatformID_({"PlatformID", "1"}, 1));
  ASSERT_EQ(UD_NO_ERROR, scenario.asiBeamID_({"BeamID", "1", "2"}, 2));
  struct Case
  {
    Tokens tokens;
    ErrorCodesUD result;
    const char* message;
  };
  // IDs are unique across kinds, so a platform may not take 2, which is a beam, and a beam may not
  // take 1, which is a platform. Host lookups do respect the kind: a gate on 1 fails because 1 is
  // no beam. A custom rendering may have host 0, so its message says >= 0 where the others say >
  // 0.
  const Case cases[] = {
    {{"PlatformID", "2"}, UD_DUPLICATE_ID_ON_LOAD, "Platform ID is not unique.  It has already been used.  Line#: 7\n"},
    {{"BeamID", "7", "5"}, UD_UNKNOWN_OBJECT_ID,
      "ID given does not correspond with a previously specified platform.  Line#: 7\n"},
    {{"BeamID", "1", "1"}, UD_DUPLICATE_ID_ON_LOAD, "Beam ID is not unique.  It has already been used.  Line#: 7\n"},
    {{"BeamID", "0", "5"}, UD_ILLEGAL_ID_ON_LOAD, "Platform host ID must be > 0.  Line#: 7\n"},
    {{"GateID", "1", "5"}, UD_UNKNOWN_OBJECT_ID,
      "ID given does not correspond with a previously specified beam.  Line#: 7\n"},
    {{"GateID", "x", "5"}, UD_ILLEGAL_ID_ON_LOAD, "Beam host ID must be > 0.  Line#: 7\n"},
    {{"GateID", "2", "0"}, UD_ILLEGAL_ID_ON_LOAD, "Gate ID must be > 0.  Line#: 7\n"},
    {{"LOBID", "1", "2"}, UD_DUPLICATE_ID_ON_LOAD, "LOB ID is not unique.  It has already been used.  Line#: 7\n"},
    {{"CustomRendering", "-1", "5", "d", "r"}, UD_ILLEGAL_ID_ON_LOAD, "Platform host ID must be >= 0.  Line#: 7\n"},
    {{"CustomRendering", "0", "0", "d", "r"}, UD_ILLEGAL_ID_ON_LOAD, "Custom Rendering ID must be > 0.  Line#: 7\n"},
    {{"CustomRendering", "0", "2", "d", "r"}, UD_DUPLICATE_ID_ON_LOAD,
      "Custom Rendering ID is not unique.  It has already been used.  Line#: 7\n"},
    {{"LOBDesc", "0", "x"}, UD_ILLEGAL_ID_ON_LOAD, "LOBGroup ID must be > 0.  Line#: 7\n"},
    {{"LOBDesc"}, UD_BAD_TOKEN_COUNT, ""},
    {{"PlatformName", "1"}, UD_BAD_TOKEN_COUNT, ""},
    {{"PlatformName", "4", "Ship"}, UD_UNKNOWN_OBJECT_ID,
      "ID given does not correspond with a previously specified platform.  Line#: 7\n"},
    {{"GateDesc", "3", "x"}, UD_UNKNOWN_OBJECT_ID,
      "ID given does not correspond with a previously specified gate.  Line#: 7\n"},
    {{"CustomRenderingDesc", "3", "x"}, UD_UNKNOWN_OBJECT_ID,
      "ID given does not correspond with a previously specified custom rendering.  Line#: 7\n"},
  };
  typedef ErrorCodesUD (ScenarioUD::*Handler)(const Tokens&, uint64_t);
  // LOBID and LOBDesc lead to the same handler. As in the other table, a case whose keyword is
  // missing here would not be run.
  const std::pair<const char*, Handler> handlers[] = {{"PlatformID", &ScenarioUD::asiPlatformID_},
    {"BeamID", &ScenarioUD::asiBeamID_}, {"GateID", &ScenarioUD::asiGateID_}, {"LOBID", &ScenarioUD::asiLOB_},
    {"LOBDesc", &ScenarioUD::asiLOB_}, {"CustomRendering", &ScenarioUD::asiCustomRendering_},
    {"PlatformName", &ScenarioUD::asiPlatformOther_}, {"GateDesc", &ScenarioUD::asiGateOther_},
    {"CustomRenderingDesc", &ScenarioUD::asiCustomRenderingOther_}};
  for (const Case& c : cases)
    for (const auto& handler : handlers)
      if (c.tokens[0] == handler.first)
      {
        EXPECT_EQ(c.result, (scenario.*handler.second)(c.tokens, 7)) << c.message;
        // Taking the text empties the capture, so each case is compared with its own message
        // alone.
        EXPECT_EQ(c.message, errors.take());
      }
  EXPECT_EQ(1u, scenario.platforms.size());
  EXPECT_EQ(1u, scenario.beams.size());
  EXPECT_TRUE(scenario.gates.empty());
  EXPECT_TRUE(scenario.lobGroups.empty());
  EXPECT_TRUE(scenario.customRenderings.empty());
}

// Platform type and affinity lines do not set plain fields; they store category values under the
// names Platform Type and Affinity.
TEST_F(ScenarioUDLoadKeywordsTest, PlatformTypeAndAffinityBecomeCategories)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiPlatformID_({"PlatformID", "1"}, 1));
  const ObjectUD* platform = scenario.platforms.at(1).get();
  struct Case
  {
    double version;
    const char* type;
    int code;
  };
  // At version 2 the codes 0 and 11 change places, so 0 is stored as 11 and 11 as 0. From the
  // version 3 case on, 0 stays 0, and +3 is read as 3.
  const Case cases[] = {{2.0, "0", 11}, {3.0, "0", 0}, {2.0, "11", 0}, {24.0, "+3", 3}};
  for (const Case& c : cases)
  {
    // A new scenario per case, because platform 1 can be created once and an earlier type value
    // would still be stored.
    ScenarioUD fresh;
    fresh.version = c.version;
    ASSERT_EQ(UD_NO_ERROR, fresh.asiPlatformID_({"PlatformID", "1"}, 1));
    EXPECT_EQ(UD_NO_ERROR, fresh.asiPlatformType_({"PlatformType", "1", c.type}, 2));
    int nameId = -1;
    int valueId = -1;
    // The handler has registered the pair by now. A wrong code would have registered another value
    // text, and this lookup would fail.
    ASSERT_TRUE(fresh.categoryManager.getCategoryNameAndValue(
      "Platform Type", GetPlatTypeCatValueUD(c.code), &nameId, &valueId))
      << c.type;
    // The line has no time token, and its value is stored at time -1.
    EXPECT_EQ(valueId, fresh.platforms.at(1)->categoryData()->at(nameId).at(-1.0)) << c.type;
  }
  // Beyond the last type the code is that of no type, whose category value is empty: nothing is stored.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiPlatformType_({"PlatformType", "1", "99"}, 2));
  EXPECT_EQ(nullptr, platform->categoryData());
  EXPECT_EQ(UD_NO_ERROR, scenario.asiPlatformFHN_({"PlatformFHN", "1", "h"}, 3));
  EXPECT_TRUE(hasCategory(platform, "Affinity", "Hostile", -1.0));
  // A second scenario keeps the Hostile value of the first from hiding the result: X is no known
  // letter and falls back to Friendly.
  ScenarioUD other;
  ASSERT_EQ(UD_NO_ERROR, other.asiPlatformID_({"PlatformID", "1"}, 1));
  EXPECT_EQ(UD_NO_ERROR, other.asiPlatformFHN_({"PlatformFHN", "1", "X"}, 3));
  int nameId = -1;
  int valueId = -1;
  ASSERT_TRUE(other.categoryManager.getCategoryNameAndValue("Affinity", "Friendly", &nameId, &valueId));
  EXPECT_EQ(valueId, other.platforms.at(1)->categoryData()->at(nameId).at(-1.0));
  // The message is the same as for other platform lines, but the code is UD_ENTITY_NOT_FOUND, not
  // the UD_UNKNOWN_OBJECT_ID that a name line returns.
  EXPECT_EQ(UD_ENTITY_NOT_FOUND, scenario.asiPlatformType_({"PlatformType", "2", "1"}, 5));
  EXPECT_EQ("ID given does not correspond with a previously specified platform.  Line#: 5\n", errors.text());
}

// These two lines carry an ID without saying what kind of entity it is, so a beam is used as the
// target here instead of a platform.
TEST_F(ScenarioUDLoadKeywordsTest, CategoryAndOriginalIdLinesAddressAnyEntity)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiPlatformID_({"PlatformID", "1"}, 1));
  ASSERT_EQ(UD_NO_ERROR, scenario.asiBeamID_({"BeamID", "1", "2"}, 2));
  // The tokens after the entity ID are the time, the category name and the value.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiCategoryData_({"CategoryData", "2", "5", "Mode", "Search"}, 3));
  EXPECT_TRUE(hasCategory(scenario.beams.at(2).get(), "Mode", "Search", 5.0));
  EXPECT_EQ(UD_BAD_TIME_STRING, scenario.asiCategoryData_({"CategoryData", "0", "soon", "Mode", "Search"}, 4));
  errors.take();
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, scenario.asiCategoryData_({"CategoryData", "+9", "5", "Mode", "Search"}, 6));
  // The message quotes the ID as written, with its plus sign, not the number read from it.
  EXPECT_EQ("Could not find object with id: +9 Line#: 6\n", errors.take());
  EXPECT_EQ(UD_NO_ERROR, scenario.asiOriginalID_({"OriginalID", "2", "4711"}, 7));
  EXPECT_EQ(4711u, scenario.beams.at(2)->GetOriginalID());
  // Text that is no number is accepted and read as 0, which replaces the 4711 stored before.
  EXPECT_EQ(UD_NO_ERROR, scenario.asiOriginalID_({"OriginalID", "2", "abc"}, 8));
  EXPECT_EQ(0u, scenario.beams.at(2)->GetOriginalID());
  EXPECT_EQ(UD_UNKNOWN_OBJECT_ID, scenario.asiOriginalID_({"OriginalID", "3", "1"}, 9));
  EXPECT_EQ("", errors.text());
}

// The test creates neither platform 5 nor the file ship.rcs: the line is registered under the ID
// alone. The ID must still be positive.
TEST_F(ScenarioUDLoadKeywordsTest, ARadarCrossSectionIsRegisteredForAnyPlatformId)
{
  scenario.setFilename("/scen/dir/run.asi");
  EXPECT_EQ(UD_NO_ERROR, scenario.asiPlatformRCS_({"PlatformRCS", "5", "ship.rcs"}, 1, true));
  ASSERT_NE(nullptr, scenario.findRadarCrossSection(5));
  EXPECT_EQ(UD_RCS_NOT_FOUND, scenario.asiPlatformRCS_({"PlatformRCS", "6", ""}, 2, true));
  EXPECT_EQ(UD_ILLEGAL_ID_ON_LOAD, scenario.asiPlatformRCS_({"PlatformRCS", "0", "a.rcs"}, 3, true));
  EXPECT_EQ("Platform ID must be > 0.  Line#: 3\n", errors.text());
}

// The ID is checked before the number of tokens; otherwise these lines would return the count
// error.
TEST_F(ScenarioUDLoadKeywordsTest, AForwardedFileLineIsCheckedForItsEntityFirst)
{
  ASSERT_EQ(UD_NO_ERROR, scenario.asiPlatformID_({"PlatformID", "1"}, 1));
  // Lines with a wrong count for their file form: a bad or unknown id is all they report.
  EXPECT_EQ(UD_ILLEGAL_ID_ON_LOAD, scenario.asiPlatformOther_({"PlatformAttachedGOG", "0", "a.gog", "b.gog"}, 5));
  EXPECT_EQ("Platform ID must be > 0.  Line#: 5\n", errors.take());
  EXPECT_EQ(UD_UNKNOWN_OBJECT_ID, scenario.asiBeamOther_({"AntennaPattern", "9", "TABLE", "a.pat", "x"}, 6));
  EXPECT_EQ("ID given does not correspond with a previously specified beam.  Line#: 6\n", errors.take());
  EXPECT_EQ(UD_UNKNOWN_OBJECT_ID, scenario.asiBeamOther_({"AREPSPattern", "9"}, 7));
  EXPECT_EQ("ID given does not correspond with a previously specified beam.  Line#: 7\n", errors.take());
}

// Names are rewritten before a line is passed on, and how far depends on the keyword.
TEST_F(ScenarioUDLoadKeywordsTest, FileNamesOfForwardedLinesAreRewrittenFirst)
{
  scenario.setFilename("/scen/dir/run.asi");
  ASSERT_EQ(UD_NO_ERROR, scenario.asiPlatformID_({"PlatformID", "1"}, 1));
  ASSERT_EQ(UD_NO_ERROR, scenario.asiBeamID_({"BeamID", "1", "2"}, 2));
  EXPECT_EQ(UD_NO_ERROR, scenario.asiPlatformOther_({"PlatformAttachedGOG", "1", "maps\\a.gog"}, 3));
  // Backslashes are turned and the scenario file's directory is put in front.
  EXPECT_EQ(std::vector<std::string>{"/scen/dir/maps/a.gog"}, scenario.platformHeaders.at(1)->attachedGOGFiles());
  EXPECT_EQ(UD_NO_ERROR, scenario.asiBeamOther_({"AREPSPattern", "2", "p\\b.areps"}, 4));
  // Here the backslash is turned as well, but the name stays relative.
  EXPECT_EQ(std::vector<std::string>{"p/b.areps"}, scenario.beamHeaders.at(2)->arepsFiles);
  EXPECT_EQ("", errors.text());
}

}
