/*
 * Keeps the names of the files a scenario refers to and fills them from ASI lines. A line handler
 * checks the token count, passes names through resolveFileName_ and hands them to addExternalFile,
 * which makes them absolute and stores them in the member slotOf picks for the kind. The sound
 * file goes through setSoundFile instead, because it carries two times besides its name. Lookups
 * use filePath and fileFinder, so both need their values before the first line is applied.
 * modifyFileNames and copyExternalFiles_ list the members themselves and do not ask slotOf, so a
 * new kind has to be added there too.
 */
#include "plugins/filereader/scenario/ScenarioUD.h"

#include <algorithm>
#include <climits>
#include "plugins/filereader/scenario/ConvenienceFuncsUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ObjectUD.h"
#include "plugins/filereader/scenario/Projector.h"
#include "plugins/filereader/scenario/ScenarioUDLoadMessages.h"
#include "plugins/filereader/support/FUFileFinder.h"
#include "core/text/FileUtils.h"

namespace
{

/// Where a kind of external file lives in the scenario: a list, or a single name.
struct ExternalFileSlot
{
  std::vector<std::string> ScenarioUD::*list;
  std::string ScenarioUD::*name;
};

/// The slot of a kind; both members null for an unknown kind.
ExternalFileSlot slotOf(EExternalFileType kind)
{
  // There is no default case: a value outside the enumerators drops through to the pair of nulls
  // below, and callers test the pointers before using them.
  switch (kind)
  {
  case EFT_DEDMAP:
    return {&ScenarioUD::dedMapFiles, nullptr};
  case EFT_GOGFILE:
    return {&ScenarioUD::gogFiles, nullptr};
  case EFT_WVSMAP:
    return {&ScenarioUD::wvsMapFiles, nullptr};
  case EFT_VIEWFILE:
    return {nullptr, &ScenarioUD::viewFile};
  case EFT_IMAGEFILE:
    return {&ScenarioUD::imageFiles, nullptr};
  case EFT_MEDIAFILE:
    return {&ScenarioUD::mediaFiles, nullptr};
  case EFT_ITCONFIGFILE:
    return {nullptr, &ScenarioUD::itConfigFile};
  case EFT_RULEFILE:
    return {nullptr, &ScenarioUD::ruleFile};
  case EFT_FILE:
    return {&ScenarioUD::generalFiles, nullptr};
  }
  return {nullptr, nullptr};
}

/// Appends the name unless it is empty or the list holds it already (exact bytes).
bool AddStr2Vec(std::vector<std::string>* list, const std::string& name)
{
  // Names that differ only in letter case or in the spelling of the path count as different, and
  // both are kept.
  if (name.empty() || std::find(list->begin(), list->end(), name) != list->end())
    return false;
  list->push_back(name);
  return true;
}

std::string forwardSlashes(std::string text)
{
  std::replace(text.begin(), text.end(), '\\', '/');
  return text;
}

constexpr char FILE_NOT_FOUND_WARNING[] = "WARNING:  File not found.  Line#: ";

/// Rewrites the raster file name of a projector whose carrying entity the scenario holds.
class ModifyAsiProjectorFunctor
{
public:
  ModifyAsiProjectorFunctor(const ScenarioUD* scenario, UTILS::FileNamePathType pathType, const std::string& directory)
    : scenario_(scenario), pathType_(pathType), directory_(directory)
  {
  }

  /// Always true: the walk goes on with the next projector.
  bool operator()(Projector* projector) const
  {
    if (!projector || !scenario_ || !scenario_->findObject(projector->getSelectableName()))
      return true;
    projector->setRasterFileName(UTILS::convertFileName(projector->getRasterFileName(), pathType_, directory_));
    return true;
  }

private:
  // Borrowed, not owned: the functor must not outlive the scenario. modifyFileNames builds it on
  // the stack for one walk.
  const ScenarioUD* scenario_;
  UTILS::FileNamePathType pathType_;
  std::string directory_;
};

}

std::string ScenarioUD::formatInputFileName_(const std::string& fileName) const
{
  // An expanded value may hold backslashes of its own.
  return forwardSlashes(kelCore::expandEnv(forwardSlashes(fileName)));
}

std::string ScenarioUD::resolveFileName_(const std::string& token) const
{
  // Expansion comes first, so the finder receives a name with its variables replaced and forward
  // slashes throughout. With a finder, an empty result stands for a file not found, which
  // addExternalFile turns into -1. Without one the name is passed on unsearched, and only an empty
  // name gives -1.
  const std::string name = formatInputFileName_(token);
  return fileFinder ? fileFinder->Find(name, filePath, true) : name;
}

ErrorCodesUD ScenarioUD::setSoundFile(const std::string& fileName, double startTime, double endTime)
{
  // An existing record is not overwritten: the call fails and leaves it as it was. asiSoundFile_
  // resets the member beforehand for this reason.
  if (soundFile)
    return UD_UNFORESEEN_ERROR;
  soundFile = std::make_unique<SoundFile>();
  soundFile->fileName = UTILS::getAbsoluteFilename(filePath, fileName);
  soundFile->startTime = startTime;
  soundFile->endTime = endTime;
  return UD_NO_ERROR;
}

// Returns 0 when the name is stored, 1 when the list did not take it or the kind is unknown, and
// -1 when the given name is empty. The line handlers tell a duplicate from a missing file by these
// values.
int ScenarioUD::addExternalFile(const std::string& fileName, EExternalFileType kind)
{
  if (fileName.empty())
    return -1;
  // Duplicates are judged on this converted name and not on the caller's text. `maps\a.ded` and
  // `maps/a.ded` therefore make one entry, since both read `maps/a.ded` before they are made
  // absolute.
  const std::string name = UTILS::getAbsoluteFilename(filePath, formatInputFileName_(fileName));
  const ExternalFileSlot slot = slotOf(kind);
  if (slot.list)
    return AddStr2Vec(&(this->*slot.list), name) ? 0 : 1;
  if (slot.name)
  {
    // A single name replaces the previous one, and setting the same name twice still returns 0.
    this->*slot.name = name;
    return 0;
  }
  return 1;
}

int ScenarioUD::addExternalFile(const std::vector<std::string>* fileNames, EExternalFileType kind)
{
  if (!fileNames)
    return -1;
  // The single results are added up: five names of which two are already listed give 2, and an
  // empty name takes one off. A null vector returns -1 before anything is stored.
  int sum = 0;
  for (const std::string& name : *fileNames)
    sum += addExternalFile(name, kind);
  return sum;
}

const std::vector<std::string>* ScenarioUD::getExternalFile(EExternalFileType kind) const
{
  const ExternalFileSlot slot = slotOf(kind);
  if (slot.list)
    return &(this->*slot.list);
  if (!slot.name)
    return nullptr;
  // A single name is wrapped in the shared member singleFileList so that callers get a list for
  // either sort of kind. The next call for any single-name kind refills it, so a pointer from an
  // earlier call then shows the new content. An unset name gives an empty list, not null.
  singleFileList.clear();
  if (!(this->*slot.name).empty())
    singleFileList.push_back(this->*slot.name);
  return &singleFileList;
}

void ScenarioUD::clearExternalFiles(EExternalFileType kind)
{
  const ExternalFileSlot slot = slotOf(kind);
  if (slot.list)
    (this->*slot.list).clear();
  else if (slot.name)
    (this->*slot.name).clear();
}

void ScenarioUD::modifyFileNames(UTILS::FileNamePathType pathType, const std::string& directory)
{
  // These members share one type, so a single loop body serves them through pointers to members. A
  // list left out here would keep its old paths while the rest change.
  for (auto list : {&ScenarioUD::dedMapFiles, &ScenarioUD::gogFiles, &ScenarioUD::wvsMapFiles,
         &ScenarioUD::imageFiles, &ScenarioUD::mediaFiles, &ScenarioUD::generalFiles})
    this->*list = UTILS::convertFileNames(this->*list, pathType, directory);
  for (auto name : {&ScenarioUD::itConfigFile, &ScenarioUD::ruleFile, &ScenarioUD::viewFile})
    this->*name = UTILS::convertFileName(this->*name, pathType, directory);
  if (soundFile)
    soundFile->fileName = UTILS::convertFileName(soundFile->fileName, pathType, directory);
  for (const auto& entry : platforms)
    entry.second->modifyFileNames(pathType, directory);
  if (projectorManager)
  {
    // One functor serves the whole walk; it skips null projectors and those whose
    // getSelectableName() finds no object in this scenario.
    const ModifyAsiProjectorFunctor modify(this, pathType, directory);
    for (const auto& entry : projectorManager->projectorsById())
      if (!modify(entry.second.get()))
        break;
  }
}

// singleFileList is left out because getExternalFile rebuilds it on demand.
void ScenarioUD::copyExternalFiles_(const ScenarioUD& other)
{
  dedMapFiles = other.dedMapFiles;
  gogFiles = other.gogFiles;
  wvsMapFiles = other.wvsMapFiles;
  imageFiles = other.imageFiles;
  mediaFiles = other.mediaFiles;
  generalFiles = other.generalFiles;
  itConfigFile = other.itConfigFile;
  ruleFile = other.ruleFile;
  viewFile = other.viewFile;
  // The record is cloned, so each scenario owns its own and a later modifyFileNames on one does
  // not reach the other.
  soundFile = other.soundFile ? std::make_unique<SoundFile>(*other.soundFile) : nullptr;
}

// Token 0 is skipped and each later token is taken as a file name. A bad name does not end the
// loop, so the good ones after it are still stored. The last problem decides the result: a
// duplicate followed by a missing file returns UD_FILE_NOT_FOUND.
ErrorCodesUD ScenarioUD::asiFileList_(const std::vector<std::string>& tokens, uint64_t lineNumber,
  EExternalFileType kind, const char* duplicateWarning)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, INT_MAX, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  ErrorCodesUD result = UD_NO_ERROR;
  for (size_t index = 1; index < tokens.size(); ++index)
  {
    const int stored = addExternalFile(resolveFileName_(tokens[index]), kind);
    // With a null duplicateWarning a repeated name matches neither branch and leaves the result
    // unchanged.
    if (stored == 1 && duplicateWarning)
    {
      writeLineMessageUD(duplicateWarning, lineNumber);
      result = UD_DUPLICATE_FILE;
    }
    else if (stored == -1)
    {
      writeLineMessageUD(FILE_NOT_FOUND_WARNING, lineNumber);
      result = UD_FILE_NOT_FOUND;
    }
  }
  return result;
}

ErrorCodesUD ScenarioUD::asiSingleFile_(const std::vector<std::string>& tokens, uint64_t lineNumber,
  EExternalFileType kind)
{
  if (udCheckNumTokens(filename, tokens.size(), 2, 2, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  // Only -1 counts as a failure. A 1, which a list kind gives for a repeated name, passes as
  // success.
  if (addExternalFile(resolveFileName_(tokens[1]), kind) == -1)
  {
    writeLineMessageUD(FILE_NOT_FOUND_WARNING, lineNumber);
    return UD_FILE_NOT_FOUND;
  }
  return UD_NO_ERROR;
}

ErrorCodesUD ScenarioUD::asiDEDMap_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return asiFileList_(tokens, lineNumber, EFT_DEDMAP, "WARNING:  Skipping duplicate DED map.  Line#: ");
}

ErrorCodesUD ScenarioUD::asiGOGFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return asiFileList_(tokens, lineNumber, EFT_GOGFILE, "WARNING:  Skipping duplicate GOG file.  Line#: ");
}

ErrorCodesUD ScenarioUD::asiWVSMap_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return asiFileList_(tokens, lineNumber, EFT_WVSMAP, "WARNING:  Skipping duplicate WVS map.  Line#: ");
}

ErrorCodesUD ScenarioUD::asiImageFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return asiFileList_(tokens, lineNumber, EFT_IMAGEFILE, "WARNING:  Skipping duplicate image file.  Line#: ");
}

ErrorCodesUD ScenarioUD::asiMediaFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  // A repeated media file passes without a word.
  return asiFileList_(tokens, lineNumber, EFT_MEDIAFILE, nullptr);
}

ErrorCodesUD ScenarioUD::asiViewFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return asiSingleFile_(tokens, lineNumber, EFT_VIEWFILE);
}

ErrorCodesUD ScenarioUD::asiFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  // EFT_FILE is stored in a list although its line holds one name, so several such lines add up.
  // For the other kinds that use asiSingleFile_ a later line replaces the earlier name.
  return asiSingleFile_(tokens, lineNumber, EFT_FILE);
}

ErrorCodesUD ScenarioUD::asiITConfigFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return asiSingleFile_(tokens, lineNumber, EFT_ITCONFIGFILE);
}

ErrorCodesUD ScenarioUD::asiRuleFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  return asiSingleFile_(tokens, lineNumber, EFT_RULEFILE);
}

ErrorCodesUD ScenarioUD::asiSoundFile_(const std::vector<std::string>& tokens, uint64_t lineNumber)
{
  if (udCheckNumTokens(filename, tokens.size(), 4, 4, lineNumber))
    return UD_BAD_TOKEN_COUNT;
  double startTime = 0.0;
  double endTime = 0.0;
  // Both times are parsed before the old record is touched, so a line with a bad time leaves the
  // previous sound file in place.
  ErrorCodesUD code = udParseTimeString(tokens[2], dataFormat.referenceYear, lineNumber, true, startTime);
  if (code == UD_NO_ERROR)
    code = udParseTimeString(tokens[3], dataFormat.referenceYear, lineNumber, true, endTime);
  if (code != UD_NO_ERROR)
    return code;
  soundFile.reset();
  // A name the finder cannot find makes a record with an empty name, without a warning.
  setSoundFile(resolveFileName_(tokens[1]), startTime, endTime);
  return UD_NO_ERROR;
}
