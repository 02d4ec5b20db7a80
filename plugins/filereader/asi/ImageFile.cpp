/*
 * Collects the image paths of a line for the caller to fetch.
 */
#include "plugins/filereader/asi/ImageFile.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

ImageFile::ImageFile(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_IMAGEFILE),
    scenario_(std::move(scenario))
{
}

void ImageFile::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateAtLeastTokens_(2, tokens.size()))
    return;
  // Skips the keyword and copies each path into an owned string, because the tokens are only
  // views.
  paths_.insert(paths_.end(), tokens.begin() + 1, tokens.end());
}

}
