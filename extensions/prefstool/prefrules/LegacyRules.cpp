// Keywords and value forms of older rule files and of the previous release,
// rewritten to the current ones before the rules are built.

#include <algorithm>
#include <limits>
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "plugins/common/prefsdictionary/EnumDictionary.h"
#include "plugins/common/prefsdictionary/PrefRuleFile.h"
#include "extensions/prefstool/prefrules/PrefRulesManager.h"

namespace Orvane::PrefRules
{

namespace
{

/// Prefix of the hover group's keywords.
const std::string HOVER = PrefRuleFile::LABEL_DISPLAY_FIELDS_HOVER_PREFIX;

/// Whether a hidden display value of older files also hides its hover value.
bool hidesHoverToo(const std::string& displayName)
{
  // Position, yaw and speed keep their hover value when hidden. "Yaw" is lowered to "yaw" and
  // gives false, while "Callsign" gives true.
  const std::string lower = kelCore::lowerCase(displayName);
  return lower != "x" && lower != "y" && lower != "z" && lower != "yaw" && lower != "speed";
}

/// The geodetic units that an older file's coordinate system implies, or "".
std::string geodeticUnits(const std::string& coordinateSystem)
{
  const std::string upper = kelCore::upperCase(coordinateSystem);
  if (upper == "LLA_DD")
    return "deg";
  if (upper == "LLA_DMD")
    return "dmd";
  if (upper == "LLA_DMS")
    return "dms";
  return std::string();
}

}

bool PrefRulesManager::isKeyword_(const std::string& keyword, const std::string& expected)
{
  return kelCore::caseCompare(keyword, expected) == 0;
}

// The keyword is rewritten in place only when a rename is found; otherwise it is untouched and the
// result is false.
bool PrefRulesManager::mapOrvane9To10Keyword_(std::string& keyword) const
{
  const auto found = keywordRenames_.find(keyword);
  if (found == keywordRenames_.end())
    return false;
  keyword = found->second;
  return true;
}

// Turns a legend switch, whose value is yes or no, into a show or hide rule whose value is the
// display name from the table. Any value but "yes", in whatever case, hides.
bool PrefRulesManager::mapLegacyLegendRules_(std::string& keyword, std::string& valueText) const
{
  const auto found = legacyLegendRules_.find(keyword);
  if (found == legacyLegendRules_.end())
    return false;
  // The old value has to be read here, before the next statement overwrites it with the display
  // name.
  keyword = kelCore::lowerCase(valueText) == "yes" ? PrefRuleFile::LABEL_DISPLAY_VALUES_KEYWORD
                                                   : PrefRuleFile::LABEL_HIDE_VALUES_KEYWORD;
  valueText = found->second;
  return true;
}

// At most one branch runs, and a keyword that fits none passes through unchanged. A second keyword
// asks for a further preference; the branches that have to derive its value append it to the
// tokens.
void PrefRulesManager::parseLegacyRules_(int version, std::vector<std::string>& valueTokens, std::string& keyword,
  std::string& valueText, std::string& secondKeyword) const
{
  // A copy, because the data limit branch overwrites the first token and still needs its old text
  // afterwards.
  const std::string first = valueTokens.empty() ? std::string() : valueTokens.front();
  const bool older = version <= 3;
  if (isKeyword_(keyword, PrefRuleFile::LABEL_DISPLAY_VALUES_KEYWORD))
  {
    // The display name itself becomes the keyword. For version 3 and "Callsign", the value is
    // "yes", the second keyword is the hover prefix plus "Callsign", and the tokens become
    // "Callsign", "yes". From version 4 on there is no second keyword.
    keyword = first;
    valueText = "yes";
    if (older)
    {
      secondKeyword = HOVER + keyword;
      valueTokens.push_back("yes");
    }
  }
  else if (isKeyword_(keyword, PrefRuleFile::LABEL_HIDE_VALUES_KEYWORD))
  {
    keyword = first;
    valueText = "no";
    // In version 3, hiding "Callsign" also hides its hover value, but hiding "yaw" changes the
    // label alone.
    if (older && hidesHoverToo(keyword))
    {
      secondKeyword = HOVER + keyword;
      valueTokens.push_back("no");
    }
  }
  else if (isKeyword_(keyword, "Label2DFont"))
  {
    valueText = first;
    secondKeyword = "FontSizePref";
  }
  else if (isKeyword_(keyword, "PlatformDataLimit"))
  {
    valueText = first;
    // The unit in the second token decides which limit is set: "500 points" becomes
    // "dataLimitPoints:500" and "dataLimitTime:-1", and "60 seconds" becomes "dataLimitPoints:0"
    // and "dataLimitTime:60". Without a unit the keyword stays as it is.
    if (valueTokens.size() >= 2)
    {
      if (kelCore::lowerCase(valueTokens[1]) == "points")
      {
        valueTokens[0] = "dataLimitPoints:" + first;
        valueTokens[1] = "dataLimitTime:-1";
      }
      else
      {
        valueTokens[0] = "dataLimitPoints:0";
        valueTokens[1] = "dataLimitTime:" + first;
      }
      keyword = "DataLimitPointsSecondsPref";
    }
  }
  else if (isKeyword_(keyword, "LocalGridFont") && !valueTokens.empty())
  {
    keyword = "LocalGridFontNamePref";
    valueText = first;
    secondKeyword = "LocalGridFontSizePref";
  }
  else if (older && isKeyword_(keyword, "LabelDistanceUnits"))
  {
    // A single unit served altitude too, so "m" becomes "m", "m". With two or more tokens nothing
    // is added.
    if (valueTokens.size() == 1)
    {
      secondKeyword = "LabelAltitudeUnits";
      valueTokens.push_back(first);
    }
  }
  else if (older && isKeyword_(keyword, "LabelCoordinateSystem"))
  {
    // An unlisted coordinate system, or more than one token, gives no units and so no second
    // keyword.
    const std::string units = valueTokens.size() == 1 ? geodeticUnits(first) : std::string();
    if (!units.empty())
    {
      secondKeyword = "LabelGeodeticUnits";
      valueTokens.push_back(units);
    }
  }
  else if (isKeyword_(keyword, "GateTypePref"))
  {
    // Numbers up to 2 keep their meaning and larger ones move up by one: 2 stays 2, 3 becomes 4
    // and 5 becomes 6. The result is then written as the draw mode's rule text. A value that is
    // not a number is left alone.
    int32_t number = 0;
    if (kelCore::isValidNumber(valueText, number, true))
    {
      // The old numbering skips 3. The largest number has no successor, and names no draw mode either way.
      if (number > 2 && number < std::numeric_limits<int32_t>::max())
        ++number;
      valueText = Orvane::Dictionary::GateDrawModeEnumDictionary().getRuleString(number);
    }
  }
}

}
