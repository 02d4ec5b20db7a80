#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "plugins/filereader/asi/BaseParser.h"

namespace AsiInterface
{

class ScenarioProvider;

/// What sets one file-reference keyword apart from the others; the rows are in FileReferenceKeywords.cpp.
/// The template argument is a row, not the keyword string itself: the compiler names a string argument
/// differently from file to file, and the instantiations would not link.
struct FileReferenceRow
{
  const std::string& keyword;
};

/**
 * Names a side file of the scenario: "<keyword> <path>", the path kept as
 * written. A keyword takes one path per file: a later line is refused with a
 * warning. The check comes before the line's own, and its stage 1 stays on
 * the reader thread, so that the first line in file order is the one kept.
 * MediaFile limits only some kinds of files (its own refused_).
 */
template <const FileReferenceRow& Row>
class FileReferenceKeyword : public BaseParser
{
public:
  explicit FileReferenceKeyword(std::shared_ptr<ScenarioProvider> scenario);
  void executeStage1(const std::vector<std::string_view>& tokens) override;
  bool canDelayStage1() const override;
  /// The path as written.
  std::string path() const { return path_; }

protected:
  std::shared_ptr<ScenarioProvider> scenario_;
  std::string path_;

private:
  /// True after reporting why the line's path is not taken.
  bool refused_(const std::vector<std::string_view>& tokens);
};

extern const FileReferenceRow IT_CONFIG_FILE_ROW;
extern const FileReferenceRow MEDIA_FILE_ROW;
extern const FileReferenceRow RULE_FILE_ROW;
extern const FileReferenceRow VIEW_FILE_ROW;

/// Names the range-tool configuration of the scenario.
using ITConfigFile = FileReferenceKeyword<IT_CONFIG_FILE_ROW>;
/// Names a media file of the scenario. One playlist or media description (".tmd", ".lst", ".pst") and one ".toc"
/// file per file; other media files without limit.
using MediaFile = FileReferenceKeyword<MEDIA_FILE_ROW>;
/// Names the preference-rule file of the scenario.
using RuleFile = FileReferenceKeyword<RULE_FILE_ROW>;
/// Names the view file of the scenario.
using ViewFile = FileReferenceKeyword<VIEW_FILE_ROW>;

}
