// Runs arbitrary text as a scenario file through the reading engine, its
// version check, reader thread and token rules, with a parser whose commands
// report their tokens: messages, never a crash or a hang.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>
#include "plugins/filereader/engine/AsiParserAdapter.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/LineTokenizer.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/engine/NullParser.h"
#include "time/StringUtils.h"

namespace
{

/// A command that reports its second token as a warning.
class EchoCommand : public FileReaderPlugin::NullParser
{
public:
  using NullParser::NullParser;
  CommandParser* clone() override { return new EchoCommand(name()); }
  bool canDelayStage1() const override { return true; }
  void setMessageManager(FileReaderPlugin::MessageManager* messages) override { messages_ = messages; }
  void executeStage1(const std::vector<std::string>& tokens) override
  {
    if (tokens.size() > 1)
      messages_->addMessage(ZADezuri::NOTIFY_WARN, tokens[1], 0);
  }

private:
  FileReaderPlugin::MessageManager* messages_ = nullptr;
};

class FuzzParser : public FileReaderPlugin::AsiParserAdapter
{
public:
  void populateCommands(int version) override
  {
    initializeNullCommands_(version);
    replaceCommand_(new EchoCommand("PlatformID"));
  }
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string>& tokens) override
  {
    const auto found = commands_.find(kelCore::lowerCase(tokens.at(0)));
    return found == commands_.end() ? nullptr : found->second;
  }
  int didComplete(FileReaderPlugin::MessageManager&) override { return 0; }
  void initializeScenario(const std::string&) override {}
  bool supportThreads() const override { return true; }
};

/// Counts instead of writing to a host.
class QuietMessages : public FileReaderPlugin::MessageManager
{
protected:
  void writeMessage_(ZADezuri::NotifySeverity, const std::string&, uint64_t) override {}
};

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> tokens;
  FileReaderPlugin::tokenizeLine(text, tokens);

  static const std::string path = "/tmp/tokenPipelineFuzz" + std::to_string(getpid()) + ".asi";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file)
    return 0;
  // Most inputs are read past the version check.
  std::fputs("Version 24\n", file);
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  FuzzParser parser;
  QuietMessages messages;
  FileReaderPlugin::NullFileReaderProgress progress;
  FileReaderPlugin::FileReaderEngine(parser).execute(path, messages, progress);
  std::remove(path.c_str());
  return 0;
}
