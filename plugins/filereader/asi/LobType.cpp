/*
 * Sets a group's bearing type on its shared entity, after the lookup and the once-per-group check
 * have both passed.
 */
#include "plugins/filereader/asi/LobType.h"

#include "core/text/StringUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

LobType::LobType(std::shared_ptr<ScenarioProvider> scenario) : LobParser(ASI_LOBTYPE, std::move(scenario)) {}

void LobType::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  LobEntity* lob = getLob_(tokens[1], id);
  // The lookup runs first, so an unknown group marks nothing. The mark is set before the word is
  // read, so a line with an unknown word also counts.
  if (lob == nullptr || scenario_->checkAndSetDoneOnce(id, *this, ""))
    return;
  const std::string word = kelCore::upperCase(std::string(tokens[2]));
  if (word == "ABSOLUTE")
    lob->setType(DOVeri::PI_LOB_TYPE_ABSOLUTE);
  else if (word == "RELATIVE")
    lob->setType(DOVeri::PI_LOB_TYPE_RELATIVE);
  else
    setMessage(ZADezuri::NOTIFY_ERROR, "Invalid LOB type");
}

}
