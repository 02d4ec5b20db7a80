// Runs arbitrary text as a scenario file through the reading engine, its
// version check, reader thread and token rules, with a parser whose commands
// report their tokens: messages, never a crash or a hang. The token rules
// must also agree with their plain statement over the core library's
// quote helpers (and the halving of a run of backslashes that ends a text in
// double quotes), also in a list that held another line's tokens, and the
// reader's lines and their tokens with std::getline's lines split one by one.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>
#include "core/text/StringUtils.h"
#include "plugins/filereader/engine/AsiParserAdapter.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/LineTokenizer.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/engine/NullParser.h"
#include "plugins/filereader/engine/StreamLines.h"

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
  void executeStage1(const std::vector<std::string_view>& tokens) override
  {
    if (tokens.size() > 1)
      messages_->addMessage(ZADezuri::NOTIFY_WARN, std::string(tokens[1]), 0);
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
    replaceCommand_(std::make_unique<EchoCommand>("PlatformID"));
  }
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string_view>& tokens) override
  {
    const auto found = commands_.find(kelCore::lowerCase(std::string(tokens.at(0))));
    return found == commands_.end() ? nullptr : found->second.get();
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

/// The token rules as stated: every token through the core library's quote helpers.
std::vector<std::string> plainTokens(const std::string& line)
{
  std::vector<std::string> tokens;
  size_t start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS);
  while (start != std::string::npos)
  {
    size_t end = kelCore::getFirstCharPosAfterString(line, start + 1, kelCore::getTerminateForStringPos(line, start));
    if (end == std::string::npos)
      end = line.size();
    tokens.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(kelCore::STR_WHITE_SPACE_CHARS, end);
  }
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    if (tokens[i][0] == '\'' || tokens[i][0] == '"')
      continue;
    const size_t comment = std::min(tokens[i].find('#'), tokens[i].find("//"));
    if (comment == std::string::npos)
      continue;
    tokens[i].erase(comment);
    tokens.resize(comment == 0 ? i : i + 1);
    break;
  }
  const std::vector<std::string> quoted = tokens;
  kelCore::removeQuotes(tokens);
  // A text in one pair of double quotes that ends in an even run of backslashes keeps half of the run.
  for (size_t i = 0; i < tokens.size(); ++i)
  {
    const std::string& raw = quoted[i];
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"' || tokens[i].size() != raw.size() - 2)
      continue;
    size_t run = 0;
    while (run < tokens[i].size() && tokens[i][tokens[i].size() - 1 - run] == '\\')
      ++run;
    if (run % 2 == 0)
      tokens[i].resize(tokens[i].size() - run / 2);
  }
  return tokens;
}

/// Whether the reader's lines of the text, and their tokens, are std::getline's lines and the tokens of each
/// without its trailing white space.
bool streamLinesAgree(const std::string& text)
{
  std::istringstream stream(text);
  std::istringstream again(text);
  FileReaderPlugin::StreamLines lines(stream);
  std::vector<std::string_view> tokens;
  std::vector<std::string_view> expected;
  std::string_view line;
  for (std::string wanted; std::getline(again, wanted);)
  {
    if (!lines.next(line, tokens) || line != wanted)
      return false;
    std::string_view trimmed = wanted;
    while (!trimmed.empty() && kelCore::isWhiteSpaceChar(trimmed.back()))
      trimmed.remove_suffix(1);
    FileReaderPlugin::tokenizeLine(trimmed, expected);
    if (!std::equal(tokens.begin(), tokens.end(), expected.begin(), expected.end()))
      return false;
  }
  return !lines.next(line, tokens);
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const std::string text(reinterpret_cast<const char*>(data), size);
  // The list holds the tokens of another line first, as the reader's lists do.
  std::vector<std::string> tokens;
  FileReaderPlugin::tokenizeLine(text.substr(size / 2), tokens);
  FileReaderPlugin::tokenizeLine(text, tokens);
  if (tokens != plainTokens(text) || !streamLinesAgree(text))
    std::abort();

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
