/*
 * Translates between enumeration values, the strings used for them in preference rules and the
 * labels shown to users. The base class keeps two tables keyed by value, which each concrete
 * constructor fills along with the defaults; after that the lookups only read. Text is resolved by
 * a case-insensitive search of the rule strings, and a miss yields the default value rather than
 * an error. Unit dictionaries first reduce the text to the unit library's abbreviation and then
 * use the same search.
 */
#include "plugins/common/prefsdictionary/EnumDictionary.h"

#include "core/text/StringUtils.h"
#include "utils/units/DatumKeywords.h"
#include "utils/units/Units.h"

namespace Orvane::Dictionary
{

const std::string NO_RULE_STRING;

// Zero remains the default value for dictionaries that set none, whether or not they have an entry
// for 0.
EnumDictionary::EnumDictionary()
  : defaultEnumRuleValue_(0)
{
}

EnumDictionary::~EnumDictionary() = default;

std::string EnumDictionary::getLabelString(int value) const
{
  // Uses find because operator[] would insert a missing value, which a const method cannot do.
  const auto entry = labels_.find(value);
  return entry == labels_.end() ? std::string() : entry->second;
}

bool EnumDictionary::foundRuleString(const std::string& text) const
{
  // Callers need this test to tell a real match from a fallback, since getEnumValue returns an
  // ordinary value in both cases.
  return !text.empty() && findRuleString_(text) != ruleStrings_.end();
}

std::string EnumDictionary::getRuleString(int value) const
{
  // The default applies only when the value has no entry at all. A value registered with
  // NO_RULE_STRING returns that string, not the default.
  const auto entry = ruleStrings_.find(value);
  return entry == ruleStrings_.end() ? defaultStringRuleValue_ : entry->second;
}

int EnumDictionary::getEnumValue(const std::string& text) const
{
  // In the beam draw mode dictionary "SOLID" gives 1, while an unlisted word such as "mesh" gives
  // the default 0.
  const auto entry = findRuleString_(text);
  return entry == ruleStrings_.end() ? defaultEnumRuleValue_ : entry->first;
}

void EnumDictionary::addEnumToStringMapping(int value, const std::string& ruleString, const std::string& label)
{
  // Both tables are written together so that they hold the same keys. Adding a value a second time
  // replaces both of its texts.
  ruleStrings_[value] = ruleString;
  labels_[value] = label;
}

void EnumDictionary::setDefaultEnumRuleValue(int value)
{
  defaultEnumRuleValue_ = value;
}

void EnumDictionary::setDefaultStringRuleValue(std::string text)
{
  defaultStringRuleValue_ = std::move(text);
}

// The table is keyed by value, so finding a text means a linear scan. It runs in ascending value
// order, so if two values shared a rule string, the lower one would win.
std::map<int, std::string>::const_iterator EnumDictionary::findRuleString_(const std::string& text) const
{
  for (auto entry = ruleStrings_.begin(); entry != ruleStrings_.end(); ++entry)
  {
    if (kelCore::caseCompare(entry->second, text) == 0)
      return entry;
  }
  return ruleStrings_.end();
}

bool UnitEnumDictionary::foundRuleString(const std::string& text) const
{
  // Asks the unit parser instead of the table, with 0 as its result for an unknown text. True
  // therefore does not promise an entry: getEnumValue can still return the default for the same
  // text.
  return !text.empty() && UTILS::unitsGetTypeFromString(text.c_str()) != 0;
}

int UnitEnumDictionary::getEnumValue(const std::string& text) const
{
  // Goes from text to unit code to abbreviation, the form under which addUnit stores its entries.
  // The pointer has to be tested before use, because a std::string must not be built from null.
  const char* abbreviation = UTILS::unitsGetTypeAbbrevString(UTILS::unitsGetTypeFromString(text.c_str()));
  // A text that names no unit, or a number that is no unit code, falls to the default.
  if (!abbreviation)
    return defaultEnumRuleValue();
  // The qualified call selects the base class search; an unqualified one would call this override
  // again without end.
  return EnumDictionary::getEnumValue(abbreviation);
}

void UnitEnumDictionary::setDefaultUnit(int unit)
{
  // Sets both defaults from one code, so that an unmatched text and an unlisted value fall back to
  // the same unit.
  setDefaultEnumRuleValue(unit);
  setDefaultStringRuleValue(UTILS::unitsGetTypeAbbrevStringNoNull(static_cast<UTILS::UnitType_t>(unit)));
}

void UnitEnumDictionary::addUnit(int unit, const std::string& label)
{
  // Takes the rule string from the unit library rather than from a literal, so that it agrees with
  // the abbreviation getEnumValue searches for.
  addEnumToStringMapping(unit, UTILS::unitsGetTypeAbbrevStringNoNull(static_cast<UTILS::UnitType_t>(unit)), label);
}

AngleUnitEnumDictionary::AngleUnitEnumDictionary()
{
  // Radians is the fallback in both directions: for texts without an entry and for values outside
  // 10 to 17.
  setDefaultUnit(10);
  addUnit(10, "Radians");
  addUnit(11, "Degrees");
  addUnit(12, "Degrees/Minutes");
  addUnit(13, "Degrees/Minutes/Seconds");
  addUnit(14, "UTM ");
  addUnit(15, "Binary Angular Measurement");
  addUnit(16, "Angular MIL");
  addUnit(17, "Milliradians");
}

DistanceUnitEnumDictionary::DistanceUnitEnumDictionary()
{
  // The codes run without a gap from 20 to 32, with meters as the fallback.
  setDefaultUnit(20);
  addUnit(20, "Meters");
  addUnit(21, "Kilometers");
  addUnit(22, "Yards");
  addUnit(23, "Miles");
  addUnit(24, "Feet");
  addUnit(25, "Inches");
  addUnit(26, "Nautical Miles");
  addUnit(27, "Centimeters");
  addUnit(28, "Millimeters");
  addUnit(29, "Kiloyards");
  addUnit(30, "Data Miles");
  addUnit(31, "Fathoms");
  addUnit(32, "Kilofeet");
}

GeodeticUnitEnumDictionary::GeodeticUnitEnumDictionary()
{
  // Shares codes 11 to 13 with the angle dictionary but has its own default. Value 10, radians
  // there, has no entry here, so getRuleString(10) gives the abbreviation of 13.
  setDefaultUnit(13);
  addUnit(11, "Degrees");
  addUnit(12, "Degrees/Minutes");
  addUnit(13, "Degrees/Minutes/Seconds");
}

SpeedUnitEnumDictionary::SpeedUnitEnumDictionary()
{
  setDefaultUnit(40);
  addUnit(40, "Meters/Second");
  addUnit(41, "Kilometers/Hour");
  addUnit(42, "Knots");
  addUnit(43, "Miles/Hour");
  addUnit(44, "Feet/Second");
  // Code 45 is not offered: its label is empty and its rule string is the abbreviation of the
  // default, 40.
  addUnit(46, "Kilometers/Second");
  addUnit(47, "Data Miles/Hour");
  addUnit(48, "Yards/Second");
}

AlignmentEnumDictionary::AlignmentEnumDictionary()
{
  // Values are three times the column plus the row, with left, center, right and top, center,
  // bottom each counted from 0. "rightcenter" is 2 * 3 + 1 = 7, and the default 3 is "centertop".
  setDefaultEnumRuleValue(3);
  addEnumToStringMapping(0, "lefttop", "Left Top");
  addEnumToStringMapping(1, "leftcenter", "Left Center");
  addEnumToStringMapping(2, "leftbottom", "Left Bottom");
  addEnumToStringMapping(3, "centertop", "Center Top");
  addEnumToStringMapping(4, "centercenter", "Center Center");
  addEnumToStringMapping(5, "centerbottom", "Center Bottom");
  addEnumToStringMapping(6, "righttop", "Right Top");
  addEnumToStringMapping(7, "rightcenter", "Right Center");
  addEnumToStringMapping(8, "rightbottom", "Right Bottom");
}

AntennaAlgorithmEnumDictionary::AntennaAlgorithmEnumDictionary()
{
  // These values have labels only, so no rule text selects them. With no default set, an unmatched
  // text yields 0, which has no entry here.
  addEnumToStringMapping(1, NO_RULE_STRING, "Pedestal");
  addEnumToStringMapping(2, NO_RULE_STRING, "Gaussian");
  addEnumToStringMapping(3, NO_RULE_STRING, "Cosecant-Squared");
  addEnumToStringMapping(4, NO_RULE_STRING, "Sin(x/x)");
  addEnumToStringMapping(5, NO_RULE_STRING, "Omni-Directional");
}

AntennaFileFormatEnumDictionary::AntennaFileFormatEnumDictionary()
{
  // The values start above the algorithm dictionary's 1 to 5, so the two sets do not overlap.
  // Value 8 has no entry and thus an empty label.
  addEnumToStringMapping(6, NO_RULE_STRING, "Look-up Table");
  addEnumToStringMapping(7, NO_RULE_STRING, "Monopulse (Sum & Delta)");
  addEnumToStringMapping(9, NO_RULE_STRING, "Relative Look-up Table");
  addEnumToStringMapping(10, NO_RULE_STRING, "Bilinear");
  addEnumToStringMapping(11, NO_RULE_STRING, "NSMA");
  addEnumToStringMapping(12, NO_RULE_STRING, "EZNEC");
  addEnumToStringMapping(13, NO_RULE_STRING, "XFDTD");
}

AntennaPatternEnumDictionary::AntennaPatternEnumDictionary()
{
  addEnumToStringMapping(0, NO_RULE_STRING, "None");
  addEnumToStringMapping(1, NO_RULE_STRING, "File");
  addEnumToStringMapping(2, NO_RULE_STRING, "Algorithmic");
}

BeamDrawModeEnumDictionary::BeamDrawModeEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "wire", "Wire");
  addEnumToStringMapping(1, "solid", "Solid");
  addEnumToStringMapping(2, "wireonsolid", "Wire On Solid");
}

BeamTypeEnumDictionary::BeamTypeEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "flat", "3 dB");
  // Only the rule string is matched, not the label: "antennapattern" gives 1, but "Antenna
  // Pattern" with its space matches nothing and gives 0. Writing keeps the capitals as stored
  // here.
  addEnumToStringMapping(1, "antennaPattern", "Antenna Pattern");
  addEnumToStringMapping(2, "coverage", "Coverage");
}

CircleHighlightShapeEnumDictionary::CircleHighlightShapeEnumDictionary()
{
  // No default is set, so the base class's 0 makes this shape the result for an unmatched text.
  addEnumToStringMapping(0, "pulsingcircle", "Pulsing Circle");
  addEnumToStringMapping(1, "circle", "Circle");
  addEnumToStringMapping(2, "diamond", "Diamond");
  addEnumToStringMapping(3, "square", "Square");
  addEnumToStringMapping(4, "squarereticle", "Square Reticle");
}

CoordinateSystemEnumDictionary::CoordinateSystemEnumDictionary()
{
  addEnumToStringMapping(1, NO_RULE_STRING, "NED");
  addEnumToStringMapping(2, NO_RULE_STRING, "NWU");
  addEnumToStringMapping(3, NO_RULE_STRING, "ENU");
  addEnumToStringMapping(4, NO_RULE_STRING, "LLA");
  addEnumToStringMapping(5, NO_RULE_STRING, "ECEF");
  addEnumToStringMapping(6, NO_RULE_STRING, "ECI");
  addEnumToStringMapping(7, NO_RULE_STRING, "X-East");
  addEnumToStringMapping(8, NO_RULE_STRING, "GTP");
}

GateDrawModeEnumDictionary::GateDrawModeEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "unknown", "Unknown");
  addEnumToStringMapping(1, "range", "Range");
  addEnumToStringMapping(2, "guard", "Guard");
  // Value 3 is skipped, so the entries' positions do not equal their values from here on.
  addEnumToStringMapping(4, "angle", "Angle");
  addEnumToStringMapping(5, "rain", "Rain");
  addEnumToStringMapping(6, "clutter", "Clutter");
  addEnumToStringMapping(7, "footprint", "Footprint");
  addEnumToStringMapping(8, "sector", "Sector");
  addEnumToStringMapping(9, "push", "Push");
  addEnumToStringMapping(10, "coverage", "Coverage");
}

GateFillPatternEnumDictionary::GateFillPatternEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "stipple", "Stipple");
  addEnumToStringMapping(1, "solid", "Solid");
  addEnumToStringMapping(2, "alpha", "Alpha");
  addEnumToStringMapping(3, "wire", "Wire");
  addEnumToStringMapping(4, "centroid", "Centroid");
}

LabelUseValueEnumDictionary::LabelUseValueEnumDictionary()
{
  // An unmatched text selects the display value, not the first entry.
  setDefaultEnumRuleValue(1);
  addEnumToStringMapping(0, "actual", "Actual Value");
  addEnumToStringMapping(1, "display", "Display Value");
}

LocalGridTypeEnumDictionary::LocalGridTypeEnumDictionary()
{
  // Values begin at 1, so the default has to be set: the base class's 0 would name no grid type.
  setDefaultEnumRuleValue(1);
  addEnumToStringMapping(1, "Cartesian", "Cartesian");
  addEnumToStringMapping(2, "Polar", "Polar");
  addEnumToStringMapping(3, "RangeRings", "Range Rings");
  addEnumToStringMapping(4, "SpeedRings", "Speed Rings");
  addEnumToStringMapping(5, "SpeedLine", "Speed Line");
}

MagneticVarianceEnumDictionary::MagneticVarianceEnumDictionary()
{
  // The rule strings are the core library's keywords, whose codes differ from the enumeration's values.
  setDefaultEnumRuleValue(2);
  // Keeps the two fallbacks in agreement: getRuleString(0), which has no entry, gives the same
  // keyword as value 2.
  setDefaultStringRuleValue(UTILS::getMagVarString(kelCore::MAGVAR_TRUE));
  addEnumToStringMapping(1, UTILS::getMagVarString(kelCore::MAGVAR_WMM), "World Magnetic Model");
  addEnumToStringMapping(2, UTILS::getMagVarString(kelCore::MAGVAR_TRUE), "True North");
  addEnumToStringMapping(3, UTILS::getMagVarString(kelCore::MAGVAR_USER), "User-Defined");
}

OutlinePlacementEnumDictionary::OutlinePlacementEnumDictionary()
{
  // An unmatched text means "outline"; switching the placement off takes the explicit "none",
  // value 9.
  setDefaultEnumRuleValue(8);
  addEnumToStringMapping(0, "bottomright", "Bottom Right");
  addEnumToStringMapping(1, "centerright", "Center Right");
  addEnumToStringMapping(2, "topright", "Top Right");
  addEnumToStringMapping(3, "bottomcenter", "Bottom Center");
  addEnumToStringMapping(4, "topcenter", "Top Center");
  addEnumToStringMapping(5, "bottomleft", "Bottom Left");
  addEnumToStringMapping(6, "centerleft", "Center Left");
  addEnumToStringMapping(7, "topleft", "Top Left");
  addEnumToStringMapping(8, "outline", "Outline");
  addEnumToStringMapping(9, "none", "None");
}

OutlineWidthEnumDictionary::OutlineWidthEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "none", "None");
  addEnumToStringMapping(1, "thin", "Thin");
  addEnumToStringMapping(2, "thick", "Thick");
}

PlatformDrawModeEnumDictionary::PlatformDrawModeEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "solid", "Solid");
  // The rule string is "wireframe", unlike the beam dictionary's "wire". The text "wire" matches
  // nothing here and falls to 0, solid.
  addEnumToStringMapping(1, "wireframe", "Wire");
  addEnumToStringMapping(2, "points", "Points");
}

PlatformIconRotationEnumDictionary::PlatformIconRotationEnumDictionary()
{
  setDefaultEnumRuleValue(1);
  addEnumToStringMapping(0, "Up", "Billboard Pointing Up");
  addEnumToStringMapping(1, "Yaw", "Billboard With Yaw");
  // "None" is a real choice with value 2, distinct from an unmatched text, which gives 1.
  addEnumToStringMapping(2, "None", "Follow Platform");
  addEnumToStringMapping(3, "FlatNorth", "Flat Oriented North");
  addEnumToStringMapping(4, "FlatYaw", "Flat With Yaw");
}

PolarityEnumDictionary::PolarityEnumDictionary()
{
  // As 0 is also the untouched default, an unmatched text comes back as the "Unknown" polarity.
  addEnumToStringMapping(0, NO_RULE_STRING, "Unknown");
  addEnumToStringMapping(1, NO_RULE_STRING, "Horizontal");
  addEnumToStringMapping(2, NO_RULE_STRING, "Vertical");
  addEnumToStringMapping(3, NO_RULE_STRING, "Circular");
  addEnumToStringMapping(4, NO_RULE_STRING, "Horiz RCV & Vert XMT");
  addEnumToStringMapping(5, NO_RULE_STRING, "Vert RCV & Horiz XMT");
  addEnumToStringMapping(6, NO_RULE_STRING, "Left Circular");
  addEnumToStringMapping(7, NO_RULE_STRING, "Right Circular");
  addEnumToStringMapping(8, NO_RULE_STRING, "Linear");
}

TimeTickEnumDictionary::TimeTickEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "none", "None");
  addEnumToStringMapping(1, "point", "Point");
  addEnumToStringMapping(2, "line", "Line");
}

TimeUnitEnumDictionary::TimeUnitEnumDictionary()
{
  // This is a plain dictionary without the unit parser, so only the three short forms match.
  // "hours" is not "hrs" and therefore yields 1, seconds.
  setDefaultEnumRuleValue(1);
  addEnumToStringMapping(1, "secs", "Seconds");
  addEnumToStringMapping(2, "mins", "Minutes");
  addEnumToStringMapping(3, "hrs", "Hours");
}

TrackTypeEnumDictionary::TrackTypeEnumDictionary()
{
  setDefaultEnumRuleValue(0);
  addEnumToStringMapping(0, "none", "None");
  addEnumToStringMapping(1, "points", "Points");
  addEnumToStringMapping(2, "line", "Line");
  addEnumToStringMapping(3, "ribbon", "Ribbon");
  addEnumToStringMapping(4, "bridge", "Bridge");
}

VerticalDatumEnumDictionary::VerticalDatumEnumDictionary()
{
  // The rule strings are the core library's keywords, whose codes differ from the enumeration's values.
  setDefaultEnumRuleValue(1);
  // Value 1 and this keyword name the same datum, so unlisted values and unmatched texts both end
  // at WGS-84.
  setDefaultStringRuleValue(UTILS::getVertDatumString(kelCore::VERTDATUM_WGS84));
  addEnumToStringMapping(1, UTILS::getVertDatumString(kelCore::VERTDATUM_WGS84), "WGS-84");
  addEnumToStringMapping(2, UTILS::getVertDatumString(kelCore::VERTDATUM_MSL), "Mean Sea Level");
  addEnumToStringMapping(3, UTILS::getVertDatumString(kelCore::VERTDATUM_USER), "User-Defined");
}

}
