#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The id an entity of the file had in the system that wrote it; the entity is looked up when the line is sent.
class OriginalId : public BaseParser
{
public:
  explicit OriginalId(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  uint64_t entityId() const { return entityId_; }
  uint64_t originalId() const { return originalId_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t entityId_ = 0;
  uint64_t originalId_ = 0;
};

}
