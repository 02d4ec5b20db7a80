// The 26 enum dictionaries: every row's rule string and label, their
// defaults, and the lookups' matching rules.

#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/common/prefsdictionary/EnumDictionary.h"

namespace
{

namespace D = Orvane::Dictionary;

// One expected dictionary entry. An empty ruleString marks an entry that has a label but no rule
// text.
struct Row
{
  int value;
  const char* ruleString;
  const char* label;
};

// A dictionary together with what it should hold. The name serves just to identify the table in
// failure messages.
struct Table
{
  const char* name;
  std::shared_ptr<D::EnumDictionary> dictionary;
  // What getEnumValue returns for an unknown text. It needs no row of its own: AntennaAlgorithm
  // defaults to 0, while its rows start at 1.
  int defaultValue;
  // What getRuleString returns for a value without a row. It is separate from defaultValue:
  // Alignment defaults to 3, whose rule string is "centertop", yet this text is empty.
  const char* defaultRuleString;
  std::vector<Row> rows;
};

// Builds new dictionaries on each call, so the tests share no state. The values are written out as
// numbers, which makes a renumbered enumeration show up as a failure.
std::vector<Table> tables()
{
  return {
    {"AngleUnit", std::make_shared<D::AngleUnitEnumDictionary>(), 10, "rad",
      {{10, "rad", "Radians"}, {11, "deg", "Degrees"}, {12, "dmd", "Degrees/Minutes"},
        {13, "dms", "Degrees/Minutes/Seconds"}, {14, "utm", "UTM "}, {15, "bam", "Binary Angular Measurement"},
        {16, "mil", "Angular MIL"}, {17, "mrad", "Milliradians"}}},
    {"DistanceUnit", std::make_shared<D::DistanceUnitEnumDictionary>(), 20, "m",
      {{20, "m", "Meters"}, {21, "km", "Kilometers"}, {22, "yd", "Yards"}, {23, "mi", "Miles"}, {24, "ft", "Feet"},
        {25, "in", "Inches"}, {26, "nm", "Nautical Miles"}, {27, "cm", "Centimeters"}, {28, "mm", "Millimeters"},
        {29, "kyd", "Kiloyards"}, {30, "dm", "Data Miles"}, {31, "fm", "Fathoms"}, {32, "kf", "Kilofeet"}}},
    {"GeodeticUnit", std::make_shared<D::GeodeticUnitEnumDictionary>(), 13, "dms",
      {{11, "deg", "Degrees"}, {12, "dmd", "Degrees/Minutes"}, {13, "dms", "Degrees/Minutes/Seconds"}}},
    {"SpeedUnit", std::make_shared<D::SpeedUnitEnumDictionary>(), 40, "m/sec",
      {{40, "m/sec", "Meters/Second"}, {41, "km/hr", "Kilometers/Hour"}, {42, "kts", "Knots"},
        {43, "mph", "Miles/Hour"}, {44, "ft/sec", "Feet/Second"}, {46, "km/sec", "Kilometers/Second"},
        {47, "dm/hr", "Data Miles/Hour"}, {48, "yd/sec", "Yards/Second"}}},
    {"MagneticVariance", std::make_shared<D::MagneticVarianceEnumDictionary>(), 2, "TRUE",
      {{1, "WMM", "World Magnetic Model"}, {2, "TRUE", "True North"}, {3, "USER", "User-Defined"}}},
    {"VerticalDatum", std::make_shared<D::VerticalDatumEnumDictionary>(), 1, "WGS84",
      {{1, "WGS84", "WGS-84"}, {2, "MSL", "Mean Sea Level"}, {3, "USER", "User-Defined"}}},
    {"Alignment", std::make_shared<D::AlignmentEnumDictionary>(), 3, "",
      {{0, "lefttop", "Left Top"}, {1, "leftcenter", "Left Center"}, {2, "leftbottom", "Left Bottom"},
        {3, "centertop", "Center Top"}, {4, "centercenter", "Center Center"}, {5, "centerbottom", "Center Bottom"},
        {6, "righttop", "Right Top"}, {7, "rightcenter", "Right Center"}, {8, "rightbottom", "Right Bottom"}}},
    {"BeamDrawMode", std::make_shared<D::BeamDrawModeEnumDictionary>(), 0, "",
      {{0, "wire", "Wire"}, {1, "solid", "Solid"}, {2, "wireonsolid", "Wire On Solid"}}},
    {"BeamType", std::make_shared<D::BeamTypeEnumDictionary>(), 0, "",
      {{0, "flat", "3 dB"}, {1, "antennaPattern", "Antenna Pattern"}, {2, "coverage", "Coverage"}}},
    {"CircleHighlightShape", std::make_shared<D::CircleHighlightShapeEnumDictionary>(), 0, "",
      {{0, "pulsingcircle", "Pulsing Circle"}, {1, "circle", "Circle"}, {2, "diamond", "Diamond"},
        {3, "square", "Square"}, {4, "squarereticle", "Square Reticle"}}},
    {"GateDrawMode", std::make_shared<D::GateDrawModeEnumDictionary>(), 0, "",
      {{0, "unknown", "Unknown"}, {1, "range", "Range"}, {2, "guard", "Guard"}, {4, "angle", "Angle"},
        {5, "rain", "Rain"}, {6, "clutter", "Clutter"}, {7, "footprint", "Footprint"}, {8, "sector", "Sector"},
        {9, "push", "Push"}, {10, "coverage", "Coverage"}}},
    {"GateFillPattern", std::make_shared<D::GateFillPatternEnumDictionary>(), 0, "",
      {{0, "stipple", "Stipple"}, {1, "solid", "Solid"}, {2, "alpha", "Alpha"}, {3, "wire", "Wire"},
        {4, "centroid", "Centroid"}}},
    {"LabelUseValue", std::make_shared<D::LabelUseValueEnumDictionary>(), 1, "",
      {{0, "actual", "Actual Value"}, {1, "display", "Display Value"}}},
    {"LocalGridType", std::make_shared<D::LocalGridTypeEnumDictionary>(), 1, "",
      {{1, "Cartesian", "Cartesian"}, {2, "Polar", "Polar"}, {3, "RangeRings", "Range Rings"},
        {4, "SpeedRings", "Speed Rings"}, {5, "SpeedLine", "Speed Line"}}},
    {"OutlinePlacement", std::make_shared<D::OutlinePlacementEnumDictionary>(), 8, "",
      {{0, "bottomright", "Bottom Right"}, {1, "centerright", "Center Right"}, {2, "topright", "Top Right"},
        {3, "bottomcenter", "Bottom Center"}, {4, "topcenter", "Top Center"}, {5, "bottomleft", "Bottom Left"},
        {6, "centerleft", "Center Left"}, {7, "topleft", "Top Left"}, {8, "outline", "Outline"}, {9, "none", "None"}}},
    {"OutlineWidth", std::make_shared<D::OutlineWidthEnumDictionary>(), 0, "",
      {{0, "none", "None"}, {1, "thin", "Thin"}, {2, "thick", "Thick"}}},
    {"PlatformDrawMode", std::make_shared<D::PlatformDrawModeEnumDictionary>(), 0, "",
      {{0, "solid", "Solid"}, {1, "wireframe", "Wire"}, {2, "points", "Points"}}},
    {"PlatformIconRotation", std::make_shared<D::PlatformIconRotationEnumDictionary>(), 1, "",
      {{0, "Up", "Billboard Pointing Up"}, {1, "Yaw", "Billboard With Yaw"}, {2, "None", "Follow Platform"},
        {3, "FlatNorth", "Flat Oriented North"}, {4, "FlatYaw", "Flat With Yaw"}}},
    {"TimeTick", std::make_shared<D::TimeTickEnumDictionary>(), 0, "",
      {{0, "none", "None"}, {1, "point", "Point"}, {2, "line", "Line"}}},
    {"TimeUnit", std::make_shared<D::TimeUnitEnumDictionary>(), 1, "",
      {{1, "secs", "Seconds"}, {2, "mins", "Minutes"}, {3, "hrs", "Hours"}}},
    {"TrackType", std::make_shared<D::TrackTypeEnumDictionary>(), 0, "",
      {{0, "none", "None"}, {1, "points", "Points"}, {2, "line", "Line"}, {3, "ribbon", "Ribbon"},
        {4, "bridge", "Bridge"}}},
    {"AntennaAlgorithm", std::make_shared<D::AntennaAlgorithmEnumDictionary>(), 0, "",
      {{1, "", "Pedestal"}, {2, "", "Gaussian"}, {3, "", "Cosecant-Squared"}, {4, "", "Sin(x/x)"},
        {5, "", "Omni-Directional"}}},
    {"AntennaFileFormat", std::make_shared<D::AntennaFileFormatEnumDictionary>(), 0, "",
      {{6, "", "Look-up Table"}, {7, "", "Monopulse (Sum & Delta)"}, {9, "", "Relative Look-up Table"},
        {10, "", "Bilinear"}, {11, "", "NSMA"}, {12, "", "EZNEC"}, {13, "", "XFDTD"}}},
    {"AntennaPattern", std::make_shared<D::AntennaPatternEnumDictionary>(), 0, "",
      {{0, "", "None"}, {1, "", "File"}, {2, "", "Algorithmic"}}},
    {"CoordinateSystem", std::make_shared<D::CoordinateSystemEnumDictionary>(), 0, "",
      {{1, "", "NED"}, {2, "", "NWU"}, {3, "", "ENU"}, {4, "", "LLA"}, {5, "", "ECEF"}, {6, "", "ECI"},
        {7, "", "X-East"}, {8, "", "GTP"}}},
    {"Polarity", std::make_shared<D::PolarityEnumDictionary>(), 0, "",
      {{0, "", "Unknown"}, {1, "", "Horizontal"}, {2, "", "Vertical"}, {3, "", "Circular"},
        {4, "", "Horiz RCV & Vert XMT"}, {5, "", "Vert RCV & Horiz XMT"}, {6, "", "Left Circular"},
        {7, "", "Right Circular"}, {8, "", "Linear"}}},
  };
}

std::string upper(std::string text)
{
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF, and a plain char may be negative.
  for (char& c : text)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Checks the rows in both directions, value to text and text to value, and then the two defaults.
TEST(EnumDictionaryTest, TablesHoldTheirRowsAndDefaults)
{
  const std::vector<Table> all = tables();
  // Ends the test at once if a table was added or dropped without this count being changed as
  // well.
  ASSERT_EQ(26u, all.size());
  for (const Table& table : all)
  {
    const D::EnumDictionary& dictionary = *table.dictionary;
    for (const Row& row : table.rows)
    {
      EXPECT_EQ(row.ruleString, dictionary.getRuleString(row.value)) << table.name << " " << row.value;
      EXPECT_EQ(row.label, dictionary.getLabelString(row.value)) << table.name << " " << row.value;
      // Rows without a rule string are left out of the reverse lookup, since an empty text cannot
      // single out one of them.
      if (*row.ruleString)
      {
        EXPECT_TRUE(dictionary.foundRuleString(row.ruleString)) << table.name << " " << row.ruleString;
        EXPECT_EQ(row.value, dictionary.getEnumValue(row.ruleString)) << table.name << " " << row.ruleString;
        // Repeats the lookup in capitals, so "antennaPattern" must also be found as
        // "ANTENNAPATTERN".
        EXPECT_EQ(row.value, dictionary.getEnumValue(upper(row.ruleString))) << table.name << " " << row.ruleString;
      }
    }
    // A value without a row: no label, the default rule string.
    for (int value : {-1, 45, 3, 99})
    {
      // The same four numbers are tried on every table, but some are real values in certain ones:
      // 3 is "USER" in VerticalDatum. Those are skipped. 45 falls into the gap between 44 and 46
      // in SpeedUnit.
      bool hasRow = false;
      for (const Row& row : table.rows)
        hasRow = hasRow || row.value == value;
      if (hasRow)
        continue;
      EXPECT_EQ("", dictionary.getLabelString(value)) << table.name << " " << value;
      // The label stays empty for a missing value, but the rule string falls back: 99 gives "rad"
      // for AngleUnit and an empty text for Alignment.
      EXPECT_EQ(table.defaultRuleString, dictionary.getRuleString(value)) << table.name << " " << value;
    }
    EXPECT_EQ(table.defaultValue, dictionary.getEnumValue("no such rule text")) << table.name;
    // An empty text must not count as found even in the dictionaries whose rows have empty rule
    // strings.
    EXPECT_FALSE(dictionary.foundRuleString("")) << table.name;
  }
}

TEST(EnumDictionaryTest, LiteralRuleStringsMatchWholeTextsWithoutRegardToCase)
{
  const D::BeamDrawModeEnumDictionary modes;
  // 0 is both the value of "wire" and the default, so the 2 expected for "wireonsolid" is what
  // tells a match from the fallback.
  for (const char* text : {"WIRE", "Wire", "wire"})
    EXPECT_EQ(0, modes.getEnumValue(text)) << text;
  EXPECT_EQ(2, modes.getEnumValue("wireonsolid"));
  // This is the label of value 2, not its rule string, so the lookup falls back to the default 0
  // and foundRuleString denies it.
  EXPECT_EQ(0, modes.getEnumValue("Wire On Solid"));
  EXPECT_FALSE(modes.foundRuleString("Wire On Solid"));
  // Neither a beginning of a rule string nor one with a blank in front is a match; texts are
  // compared whole and untrimmed.
  EXPECT_FALSE(modes.foundRuleString("wir"));
  EXPECT_FALSE(modes.foundRuleString(" wire"));

  const D::PlatformIconRotationEnumDictionary rotation;
  // The default here is 1, so a result of 2 shows that "none" really matched "None".
  EXPECT_EQ(2, rotation.getEnumValue("none"));
  // Writing uses the dictionary's own spelling, whatever letter case was read.
  EXPECT_EQ("None", rotation.getRuleString(2));

  const D::LocalGridTypeEnumDictionary grids;
  EXPECT_EQ(3, grids.getEnumValue("RangeRings"));
  // With the blank it is the label of value 3, which is not searched, so the default 1 comes back.
  EXPECT_EQ(1, grids.getEnumValue("Range Rings"));

  const D::TimeUnitEnumDictionary times;
  EXPECT_EQ(1, times.getEnumValue("SECS"));
  // Gives 1 because that is the default, not because "seconds" was recognised; the foundRuleString
  // check that follows tells the two apart.
  EXPECT_EQ(1, times.getEnumValue("seconds"));
  EXPECT_FALSE(times.foundRuleString("seconds"));

  const D::MagneticVarianceEnumDictionary variance;
  EXPECT_EQ(2, variance.getEnumValue("true"));
  // The default is 2, so this result can come from a match alone, unlike the 2 for "true".
  EXPECT_EQ(1, variance.getEnumValue("WMM"));
  const D::VerticalDatumEnumDictionary datum;
  EXPECT_EQ(2, datum.getEnumValue("msl"));
}

// Covers dictionaries whose rows have labels and empty rule strings, where texts can be shown but
// not read back.
TEST(EnumDictionaryTest, LabelOnlyDictionariesFindNoRuleText)
{
  const D::CoordinateSystemEnumDictionary systems;
  // Value 4 has the label "LLA", yet its rule string is empty.
  EXPECT_EQ("", systems.getRuleString(4));
  EXPECT_EQ(1, systems.getEnumValue("")) << "the empty text matches the lowest value's empty rule string";
  // Labels are not searched, so the answer is the default 0 and not 4.
  EXPECT_EQ(0, systems.getEnumValue("LLA"));
  EXPECT_FALSE(systems.foundRuleString(""));
  EXPECT_FALSE(systems.foundRuleString("LLA"));
}

// Unit dictionaries accept more than their own rule strings: labels and numbers are read too.
// Being found and having a value here are separate questions, so the table states both.
TEST(EnumDictionaryTest, UnitDictionariesNormaliseEverySpellingOfAUnit)
{
  const D::AngleUnitEnumDictionary angles;
  const struct
  {
    const char* text;
    // Whether the text is recognised as a unit, even one of another kind: "km" is found among the
    // angles though it is no angle.
    bool found;
    // The angle unit read, or the default 10 (radians) when the text gives none. "11" is read as
    // the number of degrees, while "km" and "999" are found and still end at 10.
    int value;
  } table[] = {{"deg", true, 11}, {"DEG", true, 11}, {"Degrees", true, 11}, {"mrad", true, 17}, {"11", true, 11},
    {"km", true, 10}, {"999", true, 10}, {"", false, 10}, {"UNKNOWN", false, 10},
    {"Degrees/Minutes/Seconds", true, 10}, {"Binary Angular Measurement", true, 15}};
  for (const auto& row : table)
  {
    EXPECT_EQ(row.found, angles.foundRuleString(row.text)) << row.text;
    EXPECT_EQ(row.value, angles.getEnumValue(row.text)) << row.text;
  }
  EXPECT_EQ("rad", angles.getRuleString(99));

  const D::GeodeticUnitEnumDictionary geodetic;
  // Radians are an angle unit without a row in the geodetic dictionary, so the default 13 is
  // returned.
  EXPECT_EQ(13, geodetic.getEnumValue("rad"));
  EXPECT_EQ(12, geodetic.getEnumValue("dmd"));

  const D::DistanceUnitEnumDictionary distances;
  // "mm" and "dm" differ in one letter and must stay apart: 28 is millimeters and 30 is data
  // miles.
  EXPECT_EQ(28, distances.getEnumValue("mm"));
  EXPECT_EQ(30, distances.getEnumValue("dm"));

  const D::SpeedUnitEnumDictionary speeds;
  // 45 is the gap in the speed values: the rule string falls back to the default, the label does
  // not.
  EXPECT_EQ("m/sec", speeds.getRuleString(45));
  EXPECT_EQ("", speeds.getLabelString(45));
}

// Feeds each label back in as a text and expects its own value, which includes "UTM " with its
// trailing blank.
TEST(EnumDictionaryTest, UnitLabelsReadBackToTheirUnitsButOne)
{
  for (const Table& table : tables())
  {
    // Other dictionaries don't read labels as rule texts, so the cast picks out those derived from
    // UnitEnumDictionary.
    if (!dynamic_cast<const D::UnitEnumDictionary*>(table.dictionary.get()))
      continue;
    for (const Row& row : table.rows)
    {
      // The one label that doesn't lead back to its row but to the default. In the AngleUnit table
      // that means 10 instead of 13; in the GeodeticUnit table the default and the row are both
      // 13.
      const bool degreesPerSecond = std::string(row.label) == "Degrees/Minutes/Seconds";
      EXPECT_EQ(degreesPerSecond ? table.defaultValue : row.value, table.dictionary->getEnumValue(row.label))
        << table.name << " " << row.label;
    }
  }
}

}
