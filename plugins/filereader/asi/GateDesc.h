/*
 * Declares a line parser that keeps no result of its own, since stage 1 writes to the gate.
 */
#pragma once

#include <memory>
#include "plugins/filereader/asi/GateParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names a gate.
class GateDesc : public GateParser
{
public:
  explicit GateDesc(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
};

}
