#pragma once

#include <memory>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// Names a media file of the scenario. One playlist or media description (".tmd", ".lst", ".pst") and one ".toc"
/// file per file; other media files without limit.
class MediaFile : public BaseParser
{
public:
  explicit MediaFile(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The path as written.
  std::string path() const { return path_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  std::string path_;
};

}
