/*
 * Registers the label settings of one field group and builds the prefixes that tell equally named
 * fields apart. A static table gives each setting its path suffix, name and tooltip, and the
 * position in that table also selects the setting's preference-rule keyword, so the table and
 * PrefRuleFile's name list have to keep the same order. Each row becomes one FieldAdapter passed
 * to addField_, and the group's platform-only names are then collected in a set. The prefix map
 * has the form that FieldAdapter::qualifiedFriendlyName searches.
 */
#include "plugins/common/prefsdictionary/FieldDictionary.h"

#include "plugins/common/prefsdictionary/FieldAdapter.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"

namespace Orvane::Dictionary
{

namespace
{

/// One setting of a label field group.
struct DisplaySetting
{
  // Begins with the dot, because it is appended directly to "labelPrefs." plus the group.
  const char* suffix;
  const char* friendlyName;
  const char* tooltip;
};

/// The 27 settings of every group, in registration order: the on/off settings
/// of the label display names, the label code switch and the code text.
const DisplaySetting DISPLAY_SETTINGS[] = {
  {".xLat", "X|Lat", "Toggle Latitude or X position label on or off"},
  {".yLon", "Y|Lon", "Toggle Longitude or Y position label on or off"},
  {".zAlt", "Z|Alt", "Toggle Altitude or Z position label on or off"},
  {".genericData", "Generic", "Toggle generic data label on or off"},
  {".yaw", "Yaw", "Toggle yaw or azimuth label on or off"},
  {".pitch", "Pitch", "Toggle pitch or elevation label on or off"},
  {".roll", "Roll", "Toggle roll label on or off"},
  {".speed", "Speed", "Toggle speed label on or off"},
  {".displayVX", "VX", "Toggle X velocity label on or off"},
  {".displayVY", "VY", "Toggle Y velocity label on or off"},
  {".displayVZ", "VZ", "Toggle Z velocity label on or off"},
  {".course", "Course", "Toggle course label on or off"},
  {".flightPathElevation", "FPA", "Toggle flight path elevation label on or off"},
  {".angleOfAttack", "AoA", "Toggle angle of attack (alpha) label on or off"},
  {".sideSlip", "Side Slip", "Toggle sideslip (beta) angle label on or off"},
  {".late", "Late", "Toggle late label on or off"},
  {".totalAngleOfAttack", "Tot.AoA", "Toggle total angle of attack label on or off"},
  {".solarAzimuth", "Solar Az", "Toggle solar azimuth on or off"},
  {".solarElevation", "Solar El", "Toggle solar elevation on or off"},
  {".solarIlluminance", "Solar Il", "Toggle solar luminance on or off"},
  {".lunarAzimuth", "Lunar Az", "Toggle lunar azimuth on or off"},
  {".lunarElevation", "Lunar El", "Toggle lunar elevation on or off"},
  {".lunarIlluminance", "Lunar Il", "Toggle lunar luminance on or off"},
  {".categoryData", "Category", "Toggle category data label on or off"},
  {".mach", "Mach", "Toggle Mach label on or off"},
  {".useLabelCode", "Use Python Label Code", "Use Python programming to define the label contents"},
  {".labelCode", "Python Label Code", "Code to define the label"},
};

/// The keyword stem of the setting at that position of DISPLAY_SETTINGS.
std::string keywordStem(size_t index)
{
  // With 25 display names, positions 0 to 24 take their keyword from the list, 25 gives the
  // use-code keyword and 26 the code keyword.
  if (index < PrefRuleFile::LABEL_DISPLAY_NAMES.size())
    return PrefRuleFile::LABEL_DISPLAY_NAMES[index];
  return index == PrefRuleFile::LABEL_DISPLAY_NAMES.size() ? PrefRuleFile::LABEL_USE_CODE_KEYWORD
                                                           : PrefRuleFile::LABEL_CODE_KEYWORD;
}

/// The settings that only platforms show.
const char* const PLATFORM_ONLY_SUFFIXES[] = {".course", ".flightPathElevation", ".displayVX", ".displayVY",
  ".displayVZ", ".speed", ".mach", ".angleOfAttack", ".sideSlip", ".totalAngleOfAttack", ".solarAzimuth",
  ".solarElevation", ".solarIlluminance", ".lunarAzimuth", ".lunarElevation", ".lunarIlluminance"};

}

void FieldDictionary::addDisplaySettingsFields_(const std::string& group, const std::string& keywordPrefix,
  const ProtobufToString& textAdapter, std::shared_ptr<RuleStringConverter> codeConverter,
  std::shared_ptr<RuleStringConverter> toggleConverter, std::shared_ptr<FieldGuiFactory> toggleFactory,
  std::shared_ptr<FieldGuiFactory> codeFactory)
{
  const std::string base = "labelPrefs." + group;
  // Stops the build when a setting is added on one side only. It compares counts, not order, so
  // two swapped rows would compile and attach the wrong keywords.
  static_assert(std::size(DISPLAY_SETTINGS) == PrefRuleFile::LABEL_DISPLAY_NAMES.size() + 2);
  // The code text has to stay the last row: it is the one setting that gets the code converter and
  // code editor instead of the toggle pair.
  const size_t codeIndex = std::size(DISPLAY_SETTINGS) - 1;
  for (size_t index = 0; index < std::size(DISPLAY_SETTINGS); ++index)
  {
    const DisplaySetting& setting = DISPLAY_SETTINGS[index];
    const bool isCode = index == codeIndex;
    // For the group "displayFields" the first row yields the variable
    // "labelPrefs.displayFields.xLat". All rows are registered for every entity type; the platform
    // restriction is kept only in the name set filled below.
    addField_(std::make_unique<FieldAdapter>(base + setting.suffix, setting.friendlyName, setting.tooltip,
      keywordPrefix + keywordStem(index), isCode ? codeConverter : toggleConverter, textAdapter,
      isCode ? codeFactory : toggleFactory, kelData::ALL, SET_VALUE, false));
  }
  initializePlatformOnlyLabelPrefs_(group, platformOnlyLabelPrefs_);
}

void FieldDictionary::initializePlatformOnlyLabelPrefs_(const std::string& group, std::set<std::string>& names) const
{
  // Has to be built exactly as in addDisplaySettingsFields_, or the collected names would match no
  // registered field.
  const std::string base = "labelPrefs." + group;
  // Adds without clearing, so calls for several groups accumulate in one set and a repeated group
  // changes nothing.
  for (const char* suffix : PLATFORM_ONLY_SUFFIXES)
    names.insert(base + suffix);
}

void FieldDictionary::initializeQualifiedNameMap_()
{
  // Keys are single path components, and each value ends in a space because the friendly name is
  // appended directly. The assignment replaces the whole contents but leaves the map object in
  // place, so pointers to it stay valid.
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
