#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"
#include "pluginapi/DOVeriDataPoints.h"

namespace AsiInterface
{

class ScenarioProvider;

/// A tag and its data for an entity from a time on, with an optional expiry; animated-line entries name a second
/// entity by "entityid=".
class GenericData : public BaseParser
{
public:
  explicit GenericData(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The file id of the entity the data belong to.
  uint64_t entityId() const { return entityId_; }
  /// The entity that an animated-line entry names, 0 for none.
  uint64_t embeddedId() const { return embeddedId_; }
  DOVeri::PIGenericDataPoint point() const { return point_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  uint64_t entityId_ = 0;
  uint64_t embeddedId_ = 0;
  DOVeri::PIGenericDataPoint point_;

  /// Reads the entity id that follows "entityid=" in the data, if any.
  void getEmbeddedId_(const std::string& data);
  /// The data of an animated-line entry with its "entityid" field set to the host id; other data unchanged.
  static std::string prepareInputGDDataString_(const std::string& tag, const std::string& data, uint64_t hostId);
};

}
