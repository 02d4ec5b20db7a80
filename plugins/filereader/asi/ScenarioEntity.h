#pragma once

#include "plugins/filereader/asi/EntityAdapter.h"

namespace AsiInterface
{

/// The scenario itself, file id 0, named "Scenario"; it exists in the host from the start.
class ScenarioEntity : public EntityAdapter
{
public:
  ScenarioEntity() { setName("Scenario"); }
  std::string typeName() const override { return "Scenario"; }
};

}
