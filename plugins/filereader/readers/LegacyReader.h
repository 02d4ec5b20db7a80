#pragma once

#include <map>
#include <set>
#include <string>
#include "plugins/filereader/engine/FileReader.h"

namespace PUUnzip
{
class Unzip;
}

namespace FileReaderPlugin
{

/**
 * Reads files of the older range and tracking formats (CSV, two-line elements, GPX, OTG, PET, Kepler,
 * WAM) and zip archives whose members of these formats share one extension. It parses nothing itself:
 * every file goes to one legacy import for the whole read, the first in the mode asked for and every
 * further one appended, each under a progress dialog of its own, with a busy cursor around the read,
 * the import's messages reported at its end and the clock set up to span the data.
 */
class LegacyReader : public FileReader
{
public:
  /// The extractor is the factory's; it outlives the reader and its clones.
  explicit LegacyReader(PUUnzip::Unzip& unzip);
  ~LegacyReader() override;

  /// READ, CANCELED, or FAILED when a file failed, nothing was there to read or the archive was not extracted.
  FileReaderEngine::Result read(const std::string& path) override;
  /// 0 for a readable file of a supported extension or an archive of one of them; 1 when such a file
  /// cannot be opened; 5 for an archive mixing them; 4 otherwise.
  int canReadFile(const std::string& path) const override;
  /// True for a GPX file, which its XML parser reads in the encoding the file declares.
  bool readsOwnEncodings(const std::string& path) const override;
  /// The older formats carry no identifier: READ, and the identifier emptied.
  FileReaderEngine::Result getScenarioIdentifier(const std::string& path, std::string& identifier) const override;
  /// Keeps the flag; these formats have no entity ids to resolve.
  void setAppend(bool append, AsiInterface::Resolver* resolver) override;
  FileReader* clone() const override;
  /// The patterns and descriptions of the seven formats and of their zip archives.
  void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const override;

private:
  bool isSupportedFormat_(const std::string& extension) const;

  PUUnzip::Unzip& unzip_;
  bool append_ = false;
  std::set<std::string> supportedExtensions_;
};

}
