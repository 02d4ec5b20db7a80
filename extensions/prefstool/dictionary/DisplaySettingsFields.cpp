/*
 * Builds the dictionary entries for label settings from tables, so that several label groups can
 * have the same set of fields under different names. One pass over the settings table joins the
 * caller's group and keyword prefix to the row's own parts and registers a field for the result.
 * The same group then goes through the platform-only table, which adds full field names to a set
 * kept by the dictionary. The two tables are tied only by the spelling of their suffixes. A
 * separate map gives display prefixes for single parts of a field path.
 */
#include "extensions/prefstool/dictionary/FieldDictionary.h"

#include "extensions/prefstool/dictionary/FieldAdapter.h"

namespace Orvane::Dictionary
{

namespace
{

/// One setting of a label field group.
struct DisplaySetting
{
  // Starts with its own dot, so the group name must not end with one.
  const char* suffix;
  const char* friendlyName;
  const char* tooltip;
  // Follows the caller's keyword prefix. It can't be derived from the suffix: ".course" goes with
  // "VelAzim" and ".late" with "TimeLate".
  const char* keywordStem;
};

/// The 27 settings of every group, in registration order; the last is the code text, the others are on/off.
const DisplaySetting DISPLAY_SETTINGS[] = {
  {".xLat", "X|Lat", "Toggle Latitude or X position label on or off", "X"},
  {".yLon", "Y|Lon", "Toggle Longitude or Y position label on or off", "Y"},
  {".zAlt", "Z|Alt", "Toggle Altitude or Z position label on or off", "Z"},
  {".genericData", "Generic", "Toggle generic data label on or off", "GenericData"},
  {".yaw", "Yaw", "Toggle yaw or azimuth label on or off", "Yaw"},
  {".pitch", "Pitch", "Toggle pitch or elevation label on or off", "Pitch"},
  {".roll", "Roll", "Toggle roll label on or off", "Roll"},
  {".speed", "Speed", "Toggle speed label on or off", "Speed"},
  {".displayVX", "VX", "Toggle X velocity label on or off", "VX"},
  {".displayVY", "VY", "Toggle Y velocity label on or off", "VY"},
  {".displayVZ", "VZ", "Toggle Z velocity label on or off", "VZ"},
  {".course", "Course", "Toggle course label on or off", "VelAzim"},
  {".flightPathElevation", "FPA", "Toggle flight path elevation label on or off", "VelElev"},
  {".angleOfAttack", "AoA", "Toggle angle of attack (alpha) label on or off", "AOA"},
  {".sideSlip", "Side Slip", "Toggle sideslip (beta) angle label on or off", "Sideslip"},
  {".late", "Late", "Toggle late label on or off", "TimeLate"},
  {".totalAngleOfAttack", "Tot.AoA", "Toggle total angle of attack label on or off", "TotalAOA"},
  {".solarAzimuth", "Solar Az", "Toggle solar azimuth on or off", "SolarAz"},
  {".solarElevation", "Solar El", "Toggle solar elevation on or off", "SolarEl"},
  {".solarIlluminance", "Solar Il", "Toggle solar luminance on or off", "SolarIll"},
  {".lunarAzimuth", "Lunar Az", "Toggle lunar azimuth on or off", "LunarAz"},
  {".lunarElevation", "Lunar El", "Toggle lunar elevation on or off", "LunarEl"},
  {".lunarIlluminance", "Lunar Il", "Toggle lunar luminance on or off", "LunarIll"},
  {".categoryData", "Category", "Toggle category data label on or off", "CategoryData"},
  {".mach", "Mach", "Toggle Mach label on or off", "Mach"},
  {".useLabelCode", "Use Python Label Code", "Use Python programming to define the label contents", "LabelUseCode"},
  {".labelCode", "Python Label Code", "Code to define the label", "LabelCode"},
};

/// The settings that only platforms show.
const char* const PLATFORM_ONLY_SUFFIXES[] = {".course", ".flightPathElevation", ".displayVX", ".displayVY",
  ".displayVZ", ".speed", ".mach", ".angleOfAttack", ".sideSlip", ".totalAngleOfAttack", ".solarAzimuth",
  ".solarElevation", ".solarIlluminance", ".lunarAzimuth", ".lunarElevation", ".lunarIlluminance"};

}

// With group "hookDisplayFields", the speed row becomes "labelPrefs.hookDisplayFields.speed". The
// 26 on/off rows share one converter and one GUI factory, while the code text row gets its own
// pair; the text adapter is the same for all.
void FieldDictionary::addDisplaySettingsFields_(const std::string& group, const std::string& keywordPrefix,
  const ProtobufToString& textAdapter, std::shared_ptr<RuleStringConverter> codeConverter,
  std::shared_ptr<RuleStringConverter> toggleConverter, std::shared_ptr<FieldGuiFactory> toggleFactory,
  std::shared_ptr<FieldGuiFactory> codeFactory)
{
  const std::string base = "labelPrefs." + group;
  // The code text row is found by position, so a new setting must go before it; a row added after
  // it would be given the code converter and factory in its place.
  const DisplaySetting& code = DISPLAY_SETTINGS[std::size(DISPLAY_SETTINGS) - 1];
  for (const DisplaySetting& setting : DISPLAY_SETTINGS)
  {
    // Compares addresses, which works only because the loop variable is a reference into the
    // table; a copy would never match.
    const bool isCode = &setting == &code;
    addField_(new FieldAdapter(base + setting.suffix, setting.friendlyName, setting.tooltip,
      keywordPrefix + setting.keywordStem, isCode ? codeConverter : toggleConverter, textAdapter,
      isCode ? codeFactory : toggleFactory, kelData::ALL, SET_VALUE, false));
  }
  initializePlatformOnlyLabelPrefs_(group, platformOnlyLabelPrefs_);
}

// Adds to the set without clearing it, so names from several groups accumulate and repeating a
// group changes nothing.
void FieldDictionary::initializePlatformOnlyLabelPrefs_(const std::string& group, std::set<std::string>& names) const
{
  const std::string base = "labelPrefs." + group;
  // A suffix must be spelled exactly as in the settings table, or the name put in the set matches
  // no registered field.
  for (const char* suffix : PLATFORM_ONLY_SUFFIXES)
    names.insert(base + suffix);
}

void FieldDictionary::initializeQualifiedNameMap_()
{
  // The assignment replaces the whole map, so a repeated call gives the same content. Each value
  // ends with a space so that a name can follow directly.
  qualifiedNameMap_ = {
    {"labelPrefs", "Label "},
    {"displayFields", "Label "},
    {"legendDisplayFields", "Legend "},
    {"hoverDisplayFields", "Hover "},
    {"hookDisplayFields", "Hook "},
    {"localGrid", "LocalGrid "},
    {"gridPositionOffset", "LocalGrid Offset "},
    {"platPositionOffset", "Offset "},
    {"orientationOffset", "Ori. Offset "},
    {"drawVelocityVec", "Velocity "},
    {"scaleXYZ", "Scale "},
  };
}

}
