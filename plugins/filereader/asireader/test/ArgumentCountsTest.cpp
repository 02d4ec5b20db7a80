// The argument counts of every keyword of the reader's table, at both bounds:
// a line with one argument fewer than the fewest or one more than the most is
// refused with its count message, and lines with the fewest and the most
// arguments are not. Keywords that take every line (DEDMap, EventObjID,
// GenericObjID) have no count.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "plugins/filereader/asireader/test/ReadHarness.h"

using AsiReaderTest::ScenarioRead;
using AsiReaderTest::withPlatform;

namespace
{

constexpr int UNBOUNDED = -1;

struct CountCase
{
  const char* keyword;
  int fewest;
  int most; ///< UNBOUNDED for a keyword that takes any number more
  std::string tooFew, tooMany;
  int version = 24;
};

std::string arguments(int count)
{
  return std::to_string(count) + " argument" + (count > 1 ? "s" : "");
}

/// A keyword of exactly the count.
CountCase exactly(const char* keyword, int count, int version = 24)
{
  const std::string message = "Expecting " + arguments(count);
  return {keyword, count, count, message, message, version};
}

/// A keyword of at least the count.
CountCase atLeast(const char* keyword, int fewest)
{
  return {keyword, fewest, UNBOUNDED, "Expecting at least " + arguments(fewest), ""};
}

/// A keyword of a range of counts, refused with the messages of both ends.
CountCase between(const char* keyword, int fewest, int most, int version = 24)
{
  return {keyword, fewest, most, "Expecting at least " + arguments(fewest), "Expecting less than " + arguments(most),
          version};
}

const std::vector<CountCase>& cases()
{
  static const std::vector<CountCase> all = {
    // Platforms
    exactly("PlatformID", 1), atLeast("PlatformName", 2), exactly("PlatformIcon", 2), exactly("PlatformType", 2),
    exactly("PlatformFHN", 2), exactly("PlatformRCS", 2), exactly("PlatformAttachedGOG", 2),
    exactly("PlatformInterpolate", 2), exactly("PlatformInterpolateOri", 2), exactly("PlatformOffset", 4),
    exactly("PlatformOriOffset", 4), atLeast("PlatformData", 5), exactly("PlatformCoordSystem", 2),
    exactly("PlatformRefLLA", 4), exactly("PlatformTangentPlaneOffset", 4), exactly("PlatformReferenceTimeECI", 2),
    exactly("PlatformVerticalDatum", 2), exactly("PlatformMagneticVariance", 2), exactly("PlatformUsesQuaternion", 2),
    // Beams and their antennas
    exactly("BeamID", 2), exactly("BeamDesc", 2), exactly("VertBW", 2), exactly("HorzBW", 2), exactly("AzimOffset", 2),
    exactly("ElevOffset", 2), exactly("BeamType", 2), exactly("BeamMissileOffset", 1), atLeast("AREPSPattern", 2),
    between("BeamData", 4, 7), exactly("BeamDataRAE", 5), exactly("BeamColorCmd", 3), exactly("BeamOnOffCmd", 3),
    exactly("BeamTargetIDCmd", 3), exactly("BeamTargetCmd", 3), exactly("BeamInterpolate", 2),
    exactly("BeamInterpolatePos", 2), exactly("BodyOffset", 4), exactly("RollOffset", 2),
    exactly("AntennaPattern", 3), exactly("AntennaAlgorithm", 2), exactly("AntennaPolarity", 2),
    exactly("AntennaFrequency", 2), exactly("AntennaGain", 2), exactly("AntennaPeakPower", 2),
    // Gates
    exactly("GateID", 2), exactly("GateDesc", 2), exactly("GateType", 2), between("GateData", 9, 10),
    between("BodyGateData", 9, 10), between("TargetGateData", 7, 8),
    {"GateDataRAE", 8, 9, "Expecting 8 to 9 arguments", "Expecting 8 to 9 arguments"}, exactly("GateColorCmd", 3),
    exactly("GateOnOffCmd", 3), exactly("GateInterpolate", 2), exactly("GateInterpolatePos", 2),
    exactly("GateAzimOffset", 2), exactly("GateElevOffset", 2), exactly("GateRollOffset", 2),
    // Lines of bearing
    exactly("LOBID", 2), exactly("LOBDesc", 2), exactly("LOBType", 2), exactly("LOBData", 5),
    exactly("LOBDrawStyle", 7),
    // Lasers
    exactly("Laser", 3), exactly("LaserCoordSystem", 2), exactly("LaserRefLLA", 4), exactly("LaserAzElBody", 2),
    exactly("LaserOri", 5), exactly("LaserXYZOffset", 5), exactly("LaserMaxRange", 3), exactly("LaserWidth", 3),
    exactly("LaserColor", 3), exactly("LaserOn", 3),
    // Projectors and custom renderings
    exactly("Projector", 3), exactly("ProjectorRasterFile", 2), exactly("ProjectorFOV", 3), exactly("ProjectorOn", 3),
    exactly("ProjectorInterpolateFOV", 2), exactly("CustomRendering", 4), exactly("CustomRenderingColor", 3),
    // Data tables
    {"DataTable", 5, UNBOUNDED, "Need at least 5 arguments", ""},
    {"DataTableUnits", 2, UNBOUNDED, "Need at least 2 arguments", ""},
    {"DataTableRow", 3, UNBOUNDED, "Need at least 3 arguments", ""},
    // The scenario header, file references and data
    exactly("RefLat", 1), exactly("RefLon", 1), exactly("RefAlt", 1), exactly("RefLLA", 3),
    exactly("TangentPlaneOffset", 3), exactly("CoordSystem", 1), exactly("VerticalDatum", 1),
    exactly("ReferenceTimeECI", 1), exactly("DegreeAngles", 1), exactly("ReferenceYear", 1),
    exactly("ScenarioInfo", 1), exactly("WindSpeed", 1), exactly("WindAngle", 1), exactly("OriginalID", 2),
    exactly("File", 1), atLeast("GOGFile", 1), exactly("ITConfigFile", 1), exactly("RuleFile", 1),
    exactly("ViewFile", 1), exactly("MediaFile", 1), atLeast("WVSMap", 1), exactly("SoundFile", 3),
    exactly("CategoryData", 4), between("EventData", 3, 4), exactly("EventObjRefID", 2),
    exactly("GenericObjRefID", 2), exactly("MagneticVariance", 1),
    {"Classification", 1, 2, "Expecting 1 string argument and 1 optional color value",
     "Expecting 1 string argument and 1 optional color value"},
    {"Classification", 1, 1, "Expecting 1 positive number", "Expecting 1 positive number", 4},
    {"GenericData", 4, 5, "Expecting 4 to 5 arguments", "Expecting 4 to 5 arguments"},
    between("GenericData", 4, 5, 6), atLeast("ImageFile", 1), exactly("ImageFile", 1, 13),
  };
  return all;
}

/// The messages of a file of the case's version, platform 1 and the keyword's line 8 with the count of arguments.
std::vector<std::string> messagesOfLine(const CountCase& c, int count)
{
  const std::string platform = withPlatform();
  std::string line = c.keyword;
  for (int i = 0; i < count; ++i)
    line += " 1";
  ScenarioRead read;
  read.read("Version " + std::to_string(c.version) + platform.substr(platform.find('\n')) + line + "\n");
  return read.texts();
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST(ArgumentCounts, EveryKeywordRefusesOneArgumentTooFewAndOneTooManyAndTakesBothBounds)
{
  for (const CountCase& c : cases())
  {
    SCOPED_TRACE(std::string(c.keyword) + " of version " + std::to_string(c.version));
    const std::string prefix = std::string("Line 8 ") + c.keyword + ": ";
    const std::string tooFew = prefix + c.tooFew;
    const std::string tooMany = prefix + c.tooMany;
    EXPECT_TRUE(contains(messagesOfLine(c, c.fewest - 1), tooFew)) << "one too few";
    const std::vector<std::string> fewest = messagesOfLine(c, c.fewest);
    EXPECT_FALSE(contains(fewest, tooFew) || contains(fewest, tooMany)) << "the fewest";
    if (c.most == UNBOUNDED)
      continue;
    const std::vector<std::string> most = messagesOfLine(c, c.most);
    EXPECT_FALSE(contains(most, tooFew) || contains(most, tooMany)) << "the most";
    EXPECT_TRUE(contains(messagesOfLine(c, c.most + 1), tooMany)) << "one too many";
  }
}

}
