#pragma once

#include <memory>
#include <string>
#include <vector>
#include "plugins/filewriter/format/FileWriter.h"
#include "plugins/filewriter/zipexport/PluginServiceFileSearch.h"

namespace FileWriterLib
{

/**
 * Exports the scenario together with every file it refers to, so that the result can be moved to another
 * machine and opened there. A subclass writes the scenario file into a working directory; the files it
 * refers to are copied next to it (ArchiveCopier). A target name ending in ".zip" or ".hdfz" (any case)
 * gives one archive whose only top-level directory is the target's name without extension, "_" and the UTC
 * time of the export; the working directory is then a new directory beside the target, removed afterwards,
 * and the archive, begun beside the target as the export begins, replaces the target only once it is
 * complete, and never an archive that another export put at the name meanwhile, beside which it is then
 * kept under a name of its own. Any other target name is itself the directory. A failed export removes
 * what it created and leaves what was there before.
 */
class ZipWriter : public FileWriter
{
public:
  /// Binds a client of the host's file-locator service.
  ZipWriter();
  ~ZipWriter() override;
  ZipWriter(const ZipWriter&) = delete;
  ZipWriter& operator=(const ZipWriter&) = delete;

  /// 0 on success; −1 when the working directory cannot be made; the scenario writer's non-zero result;
  /// 1 when the archive cannot be written. A directory or archive that cannot be written is reported as an
  /// error naming it, with the system's cause.
  int write(const FileWriterPreferences& options) override;

protected:
  /// Writes the scenario into the file the options name, and names the view, rule and media files it refers
  /// to; 0 on success.
  virtual int writeScenario_(const FileWriterPreferences& options, std::string& viewFile, std::string& ruleFile,
    std::vector<std::string>& mediaFiles) = 0;
  /// The other files the last scenario written refers to.
  virtual void getFilenames_(std::vector<std::string>& files) const = 0;
  /// The scenario file's extension, without the dot.
  virtual std::string fileExtension_() const = 0;

private:
  std::unique_ptr<FileLocatorClient> locator_;
};

}
