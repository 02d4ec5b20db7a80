#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The value of a category of an entity from a time on.
class CategoryData : public BaseParser
{
public:
  explicit CategoryData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The file id of the entity the data belong to.
  uint64_t entityId() const { return entityId_; }
  std::string category() const { return point_.category; }
  std::string value() const { return point_.value; }
  DOVeri::PICategoryDataPoint point() const { return point_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t entityId_ = 0;
  DOVeri::PICategoryDataPoint point_;
};

}
