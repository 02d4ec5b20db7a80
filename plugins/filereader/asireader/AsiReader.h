#pragma once

#include <map>
#include <string>
#include <vector>
#include "plugins/filereader/engine/FileReader.h"

namespace AsiReader
{

/**
 * The reader of ASI scenario files ("*.asi"): reads a file into the host
 * behind a progress dialog with a cancel button, then lets the host clock
 * span the data when time-dependent data were sent and, after an appending
 * read, tells the signal service's listeners which custom renderings
 * changed. A read that fails or is cancelled keeps what it had sent and says
 * up to which line of the file that was.
 */
class AsiReader : public FileReaderPlugin::FileReader
{
public:
  /// The engine's result.
  FileReaderPlugin::FileReaderEngine::Result read(const std::string& path) override;
  /// The shared check for a file ending in ".asi" (any case); 4 for any other name, without opening it.
  int canReadFile(const std::string& path) const override;
  /// The text after "# Scenario Identifier:" on a first-column comment before the first command.
  FileReaderPlugin::FileReaderEngine::Result getScenarioIdentifier(const std::string& path,
                                                                   std::string& identifier) const override;
  void setAppend(bool append, AsiInterface::Resolver* resolver) override;
  /// A reader in its initial state: append off, no resolver.
  FileReaderPlugin::FileReader* clone() const override;
  void getSupportedFileExtensions(std::map<std::string, std::string>& extensions) const override;

private:
  /// After an appending read, fires the modified-entities signal for the custom renderings sent to.
  static void announceCustomRenderings_(const std::vector<uint64_t>& ids);

  bool append_ = false;
  AsiInterface::Resolver* resolver_ = nullptr;
};

}
