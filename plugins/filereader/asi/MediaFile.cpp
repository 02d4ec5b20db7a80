/*
 * Keeps the path of a media file line, after limiting certain kinds to one per scenario.
 */
#include "plugins/filereader/asi/MediaFile.h"

#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"
#include "time/FileUtils.h"

namespace AsiInterface
{

MediaFile::MediaFile(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(ASI_MEDIAFILE),
    scenario_(std::move(scenario))
{
}

void MediaFile::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (validateNumberOfTokens_(2, tokens.size()))
    return;
  const std::string extension = kelCore::getExtension(std::string(tokens[1]), true);
  std::string group;
  if (extension == ".tmd" || extension == ".lst" || extension == ".pst")
    group = "Media";
  else if (extension == ".toc")
    group = ".toc";
  // The three extensions share one group, so a ".lst" after a ".tmd" is refused and its path stays
  // empty, while a ".toc" is still accepted. An empty group skips the check.
  if (!group.empty() && scenario_->checkAndSetDoneOnce(0, *this, group))
    return;
  path_ = tokens[1];
}

bool MediaFile::canDelayStage1() const { return false; }

}
