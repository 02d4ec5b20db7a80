#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "plugins/filereader/engine/FileReader.h"

namespace PUUnzip
{
class Unzip;
}

namespace FileReaderPlugin
{

/**
 * Reads zip archives of scenario files as one scenario: the archive is
 * extracted by the shared extractor (once for the identifier check and the
 * read that follows it), each member is read by a new copy of the member
 * reader, the first in the mode asked for and every further one appended.
 * The identifier check accepts the archive only when all members declare the
 * same scenario identifier.
 */
class ZipReader : public FileReader
{
public:
  /// Both the extractor and the member reader (a prototype, never read itself) outlive the reader and its clones.
  ZipReader(PUUnzip::Unzip& unzip, const FileReader& memberReader);
  ~ZipReader() override;

  /// READ when every member was read; else the extraction's failure, FAILED without members, or the first
  /// failing member's result (memberResult: a later member's refusal is a failure).
  FileReaderEngine::Result read(const std::string& path) override;
  /// 0 for a readable zip archive with scenario members; 1 when it cannot be opened; 4 otherwise.
  int canReadFile(const std::string& path) const override;
  /// The first member's (in byte order) identifier; FAILED when members differ, reported.
  FileReaderEngine::Result getScenarioIdentifier(const std::string& path, std::string& identifier) const override;
  void setAppend(bool append, AsiInterface::Resolver* resolver) override;
  FileReader* clone() const override;
  /// "*.zip" "ZIP Archive Of Supported Formats".
  void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const override;

private:
  /// The extracted members, from the last extraction while it is still current; 0, or the extraction's result.
  int memberFiles_(const std::string& path, std::vector<std::string>& files) const;
  /// A new member reader for the member of the archive extracted to the file, whose messages name it
  /// "<archive>: <member>".
  std::unique_ptr<FileReader> readerOfMember_(const std::string& archive, const std::string& file) const;

  PUUnzip::Unzip& unzip_;
  const FileReader& memberReader_;
  bool append_ = false;
  AsiInterface::Resolver* resolver_ = nullptr;
  std::set<std::string> supportedExtensions_;
};

}
