#pragma once

#include <array>

/// The fixed words of preference-rule files, shared by the field dictionary,
/// which files its label display settings under these keywords, and by the
/// rule file's reader and writer.
namespace PrefRuleFile
{

/// First word of a version line.
inline constexpr char RULE_FORMAT_VERSION_KEYWORD[] = "Version";
/// Highest format version that is read; the one that is written.
inline constexpr int PR_FILE_VERSION = 4;
/// Token that names the rule keyword.
inline constexpr char KEL_PREF_RULE_NAME[] = "ruleName";
/// Token that holds the value text.
inline constexpr char KEL_PREF_RULE_VALUE[] = "ruleValue";
/// Token that holds the pattern of entity names.
inline constexpr char KEL_PREF_RULE_NAME_EXPRESSION[] = "nameExpression";
/// Token that holds the entity type codes.
inline constexpr char KEL_PREF_RULE_ENTITYTYPE[] = "entityType";
/// Token that holds the category filter text.
inline constexpr char KEL_PREF_RULE_CATEGORY[] = "categoryFilters";

/// The label display names: the keyword stems of the on/off settings of every
/// label field group, in the order the groups register them. In the label
/// group itself they are the keywords.
inline constexpr std::array<const char*, 25> LABEL_DISPLAY_NAMES = {"X", "Y", "Z", "GenericData", "Yaw", "Pitch",
  "Roll", "Speed", "VX", "VY", "VZ", "VelAzim", "VelElev", "AOA", "Sideslip", "TimeLate", "TotalAOA", "SolarAz",
  "SolarEl", "SolarIll", "LunarAz", "LunarEl", "LunarIll", "CategoryData", "Mach"};
/// Keyword stem of the setting that turns the label code on.
inline constexpr char LABEL_USE_CODE_KEYWORD[] = "LabelUseCode";
/// Keyword stem of the label code text.
inline constexpr char LABEL_CODE_KEYWORD[] = "LabelCode";
/// Keyword prefixes of the label, legend, hover and hook field groups.
inline constexpr char LABEL_KEYWORD_PREFIX[] = "";
inline constexpr char LABEL_DISPLAY_FIELDS_LEGEND_PREFIX[] = "Lgd";
inline constexpr char LABEL_DISPLAY_FIELDS_HOVER_PREFIX[] = "Bln";
inline constexpr char LABEL_DISPLAY_FIELDS_HOOK_PREFIX[] = "Hk";

/// Keyword of the rule that shows only the name in 3-D views.
inline constexpr char LABEL_SHOWNAMEONLYIN3D_KEYWORD[] = "LabelShowNameOnlyIn3D";
/// Keywords under which a label display name is written as the value.
inline constexpr char LABEL_DISPLAY_VALUES_KEYWORD[] = "LabelDisplayValues";
inline constexpr char LABEL_HIDE_VALUES_KEYWORD[] = "LabelHideValues";

}
