/*
 * Turns a generic data line into a data point for one entity, and picks out a second entity id
 * embedded in the data text. Numbers and time are checked before the tag and data are stored, and
 * the retired animated-line forms get a warning instead of the search for an embedded id. A
 * separate helper rewrites the embedded id field of animated-line data.
 */
#include "plugins/filereader/asi/GenericData.h"

#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "pluginapi/GenericDataKeys.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

namespace
{
/// True when the text begins with the prefix, ignoring case.
bool startsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
  // A text shorter than the prefix is compared whole, so it does not match.
  return kelCore::caseCompare(text.substr(0, prefix.size()), prefix) == 0;
}

/// True when the tag and data use a retired animated-line form of the file's version.
bool checkDeprecatedTagData(const std::string& tag, const std::string& data, int version)
{
  if (version < 7)
    return false;
  if (startsWithIgnoringCase(tag, "AnimatedLine"))
    return true;
  // The search for "entity=" does not hit the current key "entityid=", because there "id" stands
  // before the equals sign.
  return version >= 8 && startsWithIgnoringCase(tag, Orvane::Plugin::ORVANE_GD_ANIMATEDLINE_TEXT) &&
         data.find("entity=") != std::string::npos;
}
}

GenericData::GenericData(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_GENERICDATA),
    scenario_(std::move(scenario))
{
}

void GenericData::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (tokens.size() < 5 || tokens.size() > 6)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting 4 to 5 arguments");
    return;
  }
  if (!kelCore::isValidNumber(tokens[1], entityId_, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid ID");
    return;
  }
  if (parseTimeString_(tokens[4], scenario_->referenceYear(), 0, true, point_.time))
    return;
  if (tokens.size() == 6 && !kelCore::isValidNumber(tokens[5], point_.expireTime, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid expire time");
    return;
  }
  point_.tag = tokens[2];
  point_.data = tokens[3];
  // The point is already filled at this stage, so a deprecated line keeps its tag and data but
  // leaves the embedded id at 0.
  if (checkDeprecatedTagData(point_.tag, point_.data, scenario_->version()))
    setMessage(ZADezuri::NOTIFY_WARN, "Deprecated Generic Data Command");
  else
    getEmbeddedId_(point_.data);
}

void GenericData::getEmbeddedId_(const std::string& data)
{
  const std::string key = "entityid=";
  const size_t start = data.find(key);
  if (start == std::string::npos)
    return;
  const size_t digits = start + key.size();
  const size_t end = data.find_first_not_of("0123456789", digits);
  // For "a=1,entityid=42,b=2" the key starts at 4, the digits at 13 and the next other character
  // is at 15, so "42" is read. When the digits run to the end of the text, the rest is taken.
  if (!kelCore::isValidNumber(data.substr(digits, end == std::string::npos ? std::string::npos : end - digits),
                              embeddedId_, true))
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid 'entityid' key in data string");
}

std::string GenericData::prepareInputGDDataString_(const std::string& tag, const std::string& data, uint64_t hostId)
{
  if (!startsWithIgnoringCase(tag, Orvane::Plugin::ORVANE_GD_ANIMATEDLINE_TEXT))
    return data;
  std::vector<std::string> fields;
  kelCore::stringTokenizer(fields, data, ",", true, true);
  if (fields.empty())
    return data;
  std::string result;
  for (const std::string& field : fields)
  {
    std::string name;
    std::string value;
    const bool entityField =
      kelCore::getNameAndValueFromToken(field, name, value).empty() && kelCore::caseCompare(name, "entityid") == 0;
    // With host id 7, "a=1,entityid=42" becomes "a=1,entityid=7"; other fields are added as the
    // tokenizer gave them. The comma goes in only once the result holds text.
    result += (result.empty() ? "" : ",") + (entityField ? "entityid=" + std::to_string(hostId) : field);
  }
  return result;
}

}
