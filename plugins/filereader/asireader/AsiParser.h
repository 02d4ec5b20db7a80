#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/filereader/engine/AsiParserAdapter.h"

namespace AsiInterface
{
class Resolver;
class ScenarioProvider;
}

namespace FileReaderPlugin
{
class Transfer;
}

namespace AsiReader
{

/**
 * The parser of one read of a scenario file into the host. Once the version
 * is known it makes the read's scenario and host transfer and the keyword
 * table of that version; before the first line it starts the host scenario
 * anew or, when appending to a loaded one, keeps it and shows the appended
 * file's name until the parser goes; after the last line it lets the
 * scenario finish. The table does not change after populateCommands, so the
 * reader thread reads it without a lock.
 */
class AsiParser : public FileReaderPlugin::AsiParserAdapter
{
public:
  explicit AsiParser(ZADezuri::PIApplicationHost_t host);
  /// Gives the host back its scenario name after an appending read, then frees the scenario's content.
  ~AsiParser() override;

  void populateCommands(int version) override;
  /// The prototype of the line's keyword; null for an empty line or an unknown keyword. A keyword written as on
  /// the line before is not looked up again.
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string_view>& tokens) override;
  /// The scenario's end-of-file checks; without a scenario the empty-file error and -1.
  int didComplete(FileReaderPlugin::MessageManager& messages) override;
  void initializeScenario(const std::string& path) override;
  bool supportThreads() const override;

  /// Before the read: whether it adds to the host's scenario.
  void setAppend(bool append) { append_ = append; }
  /// Before the read: the resolver (the caller's) that maps the file's entities onto the host's.
  void setResolver(AsiInterface::Resolver* resolver) { resolver_ = resolver; }
  /// Whether the read sent time-dependent data.
  bool hasNonStaticPlatforms() const;
  /// Appends the host ids of the file's custom renderings in the host, by ascending file id.
  void getCustomRenderings(std::vector<uint64_t>& ids) const;

protected:
  /// The host transfer of a read: the client library's.
  virtual FileReaderPlugin::Transfer* createTransfer_() const;

private:
  /// Enters the keyword's command for the read's scenario.
  template <typename Command>
  void register_();

  ZADezuri::PIApplicationHost_t host_;
  bool append_ = false;
  AsiInterface::Resolver* resolver_ = nullptr;
  std::shared_ptr<AsiInterface::ScenarioProvider> scenario_;
  std::unique_ptr<FileReaderPlugin::Transfer> transfer_;
  std::string savedScenarioName_;
  /// The keyword of the last line looked up, as written, and its prototype; the reader thread's.
  std::string lastKeyword_;
  FileReaderPlugin::CommandParser* lastCommand_ = nullptr;
};

}
