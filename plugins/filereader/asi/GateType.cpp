/*
 * Sets the kind of a gate that an earlier line declared. The lookup comes first, then the
 * once-per-gate check, then the word is matched against a fixed table.
 */
#include "plugins/filereader/asi/GateType.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/AttachedEntities.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

GateType::GateType(std::shared_ptr<ScenarioProvider> scenario) : GateParser(ASI_GATETYPE, std::move(scenario)) {}

void GateType::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(3, tokens.size()))
    return;
  uint64_t id = 0;
  GateEntity* gate = getGate_(tokens[1], id);
  // The lookup runs first, so a line naming an unknown gate does not count as the gate's one type
  // line. The mark is set before the word is matched, so an unknown word uses it up too.
  if (gate == nullptr || scenario_->checkAndSetDoneOnce(id, *this, ""))
    return;
  static const std::pair<const char*, DOVeri::PIGateType_t> types[] = {{"COVERAGE", DOVeri::PI_GATETYPE_COVERAGE},
                                                                       {"RANGE", DOVeri::PI_GATETYPE_RANGE},
                                                                       {"BODY", DOVeri::PI_GATETYPE_BODY},
                                                                       {"TARGET", DOVeri::PI_GATETYPE_TARGET}};
  DOVeri::PIGateType_t type = DOVeri::PI_GATETYPE_UNKNOWN;
  for (const auto& entry : types)
  {
    // Compares the characters exactly: "RANGE" matches, "range" leaves the unknown kind.
    if (tokens[2] == entry.first)
      type = entry.second;
  }
  gate->setType(type);
}

}
