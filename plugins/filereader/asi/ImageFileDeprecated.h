#pragma once

#include <memory>
#include "plugins/filereader/asi/FileReferenceKeywords.h"

namespace AsiInterface
{

/// The image file of files of version 13 and older: one path, once per file, counted apart from the range-tool
/// configuration.
class ImageFileDeprecated : public ITConfigFile
{
public:
  explicit ImageFileDeprecated(std::shared_ptr<ScenarioProvider> scenario);
};

}
