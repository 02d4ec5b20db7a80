/*
 * Translates a numeric classification code into the text and colour fields inherited from
 * Classification, whose accessors then serve both forms.
 */
#include "plugins/filereader/asi/ClassificationDeprecated.h"

#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ClassificationDeprecated::ClassificationDeprecated(std::shared_ptr<ScenarioProvider> scenario)
  : Classification(std::move(scenario))
{
}

void ClassificationDeprecated::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (tokens.size() != 2)
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Expecting 1 positive number");
    return;
  }
  uint32_t code = 0;
  if (!kelCore::isValidNumber(tokens[1], code, true))
  {
    setMessage(ZADezuri::NOTIFY_WARN, "Invalid value");
    return;
  }
  // The code is the index into this table, so the order of the entries matters; codes 0 and 1 give
  // the same result.
  static const struct
  {
    const char* text;
    PIColor_t color;
  } levels[] = {{"UNCLASSIFIED", 0x00FF0080u}, {"UNCLASSIFIED", 0x00FF0080u}, {"FOR OFFICIAL USE ONLY", 0xFFFFFF80u},
                {"CONFIDENTIAL", 0x00FFFF80u}, {"SECRET", 0xFF000080u},       {"SECRET - WN", 0xFF000080u},
                {"SECRET - NF", 0xFF000080u},  {"SECRET - NC", 0xFF000080u},  {"SECRET - OC", 0xFF000080u},
                {"SECRET - PR", 0xFF000080u},  {"TOP SECRET", 0xFF800080u}};
  // A code past the end falls back to entry 0: 3 gives "CONFIDENTIAL", 10 gives "TOP SECRET" and
  // 11 gives "UNCLASSIFIED".
  const auto& level = levels[code < sizeof(levels) / sizeof(levels[0]) ? code : 0];
  classification_ = level.text;
  color_ = level.color;
}

}
