/*
 * Carries one projector and file name pair from executeStage1 to the getters.
 */
#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// The image a projector projects, as written.
class ProjectorRasterFile : public BaseParser
{
public:
  explicit ProjectorRasterFile(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  /// The projector id.
  uint64_t projectorId() const { return projectorId_; }
  std::string fileName() const { return fileName_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  // Stays 0 until a line's projector id is read.
  uint64_t projectorId_ = 0;
  // Empty until a line is accepted; a rejected line leaves it unchanged.
  std::string fileName_;
};

}
