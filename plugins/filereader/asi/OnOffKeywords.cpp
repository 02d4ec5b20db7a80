/*
 * Shows or hides a gate or a laser through one template, instantiated once for each kind. The row
 * supplies the keyword and the parser base supplies the entity lookup. A line is checked for its
 * token count, time, entity and flag in that order; the first failure ends it and leaves state_ as
 * it was.
 */
#include "plugins/filereader/asi/OnOffKeywords.h"

#include <type_traits>
#include "core/text/NumberUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

const OnOffRow GATE_ON_OFF_ROW{ASI_GATEONOFFCMD};
const OnOffRow LASER_ON_OFF_ROW{ASI_LASER_ON};

template <typename Parser, const OnOffRow& Row>
OnOffKeyword<Parser, Row>::OnOffKeyword(std::shared_ptr<ScenarioProvider> scenario)
  : Parser(Row.keyword, std::move(scenario))
{
}

template <typename Parser, const OnOffRow& Row>
void OnOffKeyword<Parser, Row>::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (this->validateNumberOfTokens_(4, tokens.size()) ||
      this->parseTimeString_(tokens[2], this->scenario_->referenceYear(), 0, true, time_) || !found_(tokens[1]))
    return;
  uint32_t flag = 0;
  if (!kelCore::isValidNumber(tokens[3], flag, true))
  {
    this->setMessage(ZADezuri::NOTIFY_ERROR, "Invalid flag");
    return;
  }
  state_ = flag != 0 ? DOVeri::PI_STATUS_VISIBLE : DOVeri::PI_STATUS_HIDDEN;
}

template <typename Parser, const OnOffRow& Row>
bool OnOffKeyword<Parser, Row>::found_(std::string_view token)
{
  // if constexpr discards the other branch, so GateParser needs no getLaser_ and LaserParser no
  // getGate_.
  if constexpr (std::is_same_v<Parser, GateParser>)
    return this->getGate_(token, id_) != nullptr;
  else
    return this->getLaser_(token, id_) != nullptr;
}

// The members are defined in this source file, so a new row needs its own instantiation here to
// link.
template class OnOffKeyword<GateParser, GATE_ON_OFF_ROW>;
template class OnOffKeyword<LaserParser, LASER_ON_OFF_ROW>;

}
