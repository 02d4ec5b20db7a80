#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Generic data of files of version 6 and older: the entity is named by an object id mapped by an earlier
/// GenericObjRefID line.
class GenericDataDeprecated : public BaseParser
{
public:
  explicit GenericDataDeprecated(std::shared_ptr<ScenarioProvider> scenario);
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
