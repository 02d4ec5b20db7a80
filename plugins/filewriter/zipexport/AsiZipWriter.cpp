/*
 * Runs the batch ASI writer for the archive export and holds on to the further file names until
 * the base class asks for them.
 */
#include "plugins/filewriter/zipexport/AsiZipWriter.h"

#include "plugins/filewriter/asiwriter/AsiWriter.h"

namespace FileWriterLib
{

int AsiZipWriter::writeScenario_(const FileWriterPreferences& options, std::string& viewFile, std::string& ruleFile,
  std::vector<std::string>& mediaFiles)
{
  viewFile.clear();
  ruleFile.clear();
  mediaFiles.clear();
  AsiWriter writer;
  const int result = writer.write(options);
  if (result == 0)
  {
    viewFile = writer.viewFilename();
    ruleFile = writer.ruleFilename();
    writer.getMediaFiles(mediaFiles);
    // The writer ends with this call, but ZipWriter::write asks for these names only afterwards.
    writer.getFilenames(filenames_);
  }
  return result;
}

void AsiZipWriter::getFilenames_(std::vector<std::string>& files) const
{
  files = filenames_;
}

std::string AsiZipWriter::fileExtension_() const
{
  return "asi";
}

}
