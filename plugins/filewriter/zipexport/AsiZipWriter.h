#pragma once

#include <string>
#include <vector>
#include "plugins/filewriter/zipexport/ZipWriter.h"

namespace FileWriterLib
{

/// The archive export whose scenario is ASI text written by the batch ASI writer.
class AsiZipWriter : public ZipWriter
{
protected:
  /// The batch writer's result, with its messages; the names are filled only when it is 0.
  int writeScenario_(const FileWriterPreferences& options, std::string& viewFile, std::string& ruleFile,
    std::vector<std::string>& mediaFiles) override;
  void getFilenames_(std::vector<std::string>& files) const override;
  std::string fileExtension_() const override;

private:
  std::vector<std::string> filenames_;
};

}
