/*
 * Keeps a line's classification text and its colour for the accessors.
 */
#include "plugins/filereader/asi/Classification.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

Classification::Classification(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_CLASSIFICATION),
    scenario_(std::move(scenario))
{
}

void Classification::executeStage1(const std::vector<std::string_view>& tokens)
{
  // Two counts are valid: 2 tokens give the text in opaque white, and with 3 the last is read as
  // the colour.
  if (tokens.size() < 2 || tokens.size() > 3)
  {
    setMessage(ZADezuri::NOTIFY_ERROR, "Expecting 1 string argument and 1 optional color value");
    return;
  }
  classification_ = tokens[1];
  color_ = tokens.size() == 3 ? readColor_(tokens[2]) : 0xFFFFFFFFu;
}

}
