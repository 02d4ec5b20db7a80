#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The kind of a gate: COVERAGE, RANGE, BODY or TARGET (case counts; other words give the unknown kind); once per
/// gate.
class GateType : public GateParser
{
public:
  explicit GateType(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
