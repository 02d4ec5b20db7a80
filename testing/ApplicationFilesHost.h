#pragma once

// The application's file information for the tests of code that plug-ins compile in: the calls
// that list the scenario's loaded and attached files answer with the lists set here, saving the
// preference rules answers as set here (by default as a host without rules does), every other
// application call as while none are installed. Install it with PluginDataHost's
// context.setPiOrvane.

#include <map>
#include <string>
#include <vector>
#include "pluginserver/dispatch/NullPiOrvane.h"

namespace kelTest
{

class ApplicationFilesHost : public PIServer::NullPiOrvane
{
public:
  int getGOGFiles(std::vector<std::string>* files) override { return append(files, gogFiles); }
  int getMediaFiles(std::vector<std::string>* files) override { return append(files, mediaFiles); }
  int getAttachedGOGFiles(unsigned long, std::vector<std::string>* files) override
  {
    return append(files, attachedGogFiles);
  }
  std::string getViewFile() override { return viewFile; }
  std::string getITConfigFile() override { return itConfigFile; }
  std::string getRuleFile() override { return ruleFile; }
  /// Keeps the name asked for and answers the result set: -1, no rules to save, unless set otherwise.
  int savePrefRuleFile(const std::string& file) override
  {
    savedRuleFiles.push_back(file);
    return ruleSaveResult;
  }
  /// The metadata set for the format, with the result set for it; 1 for a format without any.
  int getFileMetadata(PIORVANE::FileFormat format, std::map<std::string, std::string>* metadata) override
  {
    const auto found = fileMetadata.find(format);
    if (found == fileMetadata.end())
      return 1;
    *metadata = found->second.second;
    return found->second.first;
  }

  std::vector<std::string> gogFiles, mediaFiles, attachedGogFiles;
  std::string viewFile, itConfigFile, ruleFile;
  int ruleSaveResult = -1;
  std::vector<std::string> savedRuleFiles;
  /// Per file format: the call's result and the metadata.
  std::map<PIORVANE::FileFormat, std::pair<int, std::map<std::string, std::string>>> fileMetadata;

private:
  static int append(std::vector<std::string>* files, const std::vector<std::string>& more)
  {
    files->insert(files->end(), more.begin(), more.end());
    return 0;
  }
};

}
