#pragma once

#include <memory>
#include "plugins/filereader/asi/GateData.h"

namespace AsiInterface
{

/// One point of a body gate, read like a range gate's.
class BodyGateData : public GateData
{
public:
  explicit BodyGateData(std::shared_ptr<ScenarioProvider> scenario);
};

}
