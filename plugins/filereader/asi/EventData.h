#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// An event of an entity named by a mapped object id: its text from a start time, until an optional end time.
class EventData : public BaseParser
{
public:
  explicit EventData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The file id of the entity the data belong to.
  uint64_t entityId() const { return entityId_; }
  DOVeri::PIGenericDataPoint point() const { return point_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t entityId_ = 0;
  DOVeri::PIGenericDataPoint point_;
};

}
