/*
 * Reads lines that name a side file, through one template instantiated for four keywords that
 * differ only in their row. Stage 1 asks refused_ and stores the path on a false result. MediaFile
 * has its own refused_, which goes by the file's extension.
 */
#include "plugins/filereader/asi/FileReferenceKeywords.h"

#include "core/text/FileUtils.h"
#include "plugins/filereader/asi/AsiKeywords.h"
#include "plugins/filereader/asi/ScenarioProvider.h"

namespace AsiInterface
{

const FileReferenceRow IT_CONFIG_FILE_ROW{ASI_ITCONFIGFILE};
const FileReferenceRow MEDIA_FILE_ROW{ASI_MEDIAFILE};
const FileReferenceRow RULE_FILE_ROW{ASI_RULEFILE};
const FileReferenceRow VIEW_FILE_ROW{ASI_VIEWFILE};

template <const FileReferenceRow& Row>
FileReferenceKeyword<Row>::FileReferenceKeyword(std::shared_ptr<ScenarioProvider> scenario)
  : BaseParser(Row.keyword),
    scenario_(std::move(scenario))
{
}

template <const FileReferenceRow& Row>
void FileReferenceKeyword<Row>::executeStage1(const std::vector<std::string_view>& tokens)
{
  if (!refused_(tokens))
    path_ = tokens[1];
}

template <const FileReferenceRow& Row>
bool FileReferenceKeyword<Row>::canDelayStage1() const
{
  return false;
}

template <const FileReferenceRow& Row>
bool FileReferenceKeyword<Row>::refused_(const std::vector<std::string_view>& tokens)
{
  // The order matters: checkAndSetDoneOnce is asked even for a line with a wrong token count, and
  // the count is not looked at once it refuses.
  return scenario_->checkAndSetDoneOnce(0, *this, "") || validateNumberOfTokens_(2, tokens.size());
}

/// Once per file only for a playlist or media description, and for a ".toc" file, each a group of its own.
template <>
bool MediaFile::refused_(const std::vector<std::string_view>& tokens)
{
  // The count comes first here, because the extension is taken from tokens[1].
  if (validateNumberOfTokens_(2, tokens.size()))
    return true;
  const std::string extension = kelCore::getExtension(std::string(tokens[1]), true);
  std::string group;
  if (extension == ".tmd" || extension == ".lst" || extension == ".pst")
    group = "Media";
  else if (extension == ".toc")
    group = ".toc";
  // An empty group skips the limit. After "a.tmd", "b.lst" is refused because both are in "Media",
  // while "c.toc" is still taken.
  return !group.empty() && scenario_->checkAndSetDoneOnce(0, *this, group);
}

// The template bodies are defined only here, so a new row needs its own instantiation as well.
// These stay below the specialisation of refused_, which must be declared before it is used.
template class FileReferenceKeyword<IT_CONFIG_FILE_ROW>;
template class FileReferenceKeyword<MEDIA_FILE_ROW>;
template class FileReferenceKeyword<RULE_FILE_ROW>;
template class FileReferenceKeyword<VIEW_FILE_ROW>;

}
