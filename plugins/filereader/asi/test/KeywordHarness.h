#pragma once

#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "plugins/filereader/asi/test/TestCommands.h"
#include "plugins/filereader/asi/test/TestScenario.h"
#include "plugins/filereader/engine/LineTokenizer.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"

namespace AsiTest
{

/// One line of a table of keyword cases: the line as written, and the one message expected ("" for none).
struct LineCase
{
  const char* line;
  const char* message;
};

/**
 * Runs file lines through fresh commands of one class on a shared test
 * scenario: each line is split by the file grammar, given line number 5 and
 * the recording message manager, and its stage 1 is run.
 */
class KeywordHarness
{
public:
  explicit KeywordHarness(int version = 24) : scenario(std::make_shared<TestScenario>(version)) {}

  /// Runs the line through a new command made by the factory; the command is kept in `last`.
  template <typename Command>
  Command& run(const std::string& line, uint64_t lineNumber = 5)
  {
    auto* command = new Transmitting<Command>(log, scenario);
    last.reset(command);
    std::vector<std::string_view> tokens;
    FileReaderPlugin::tokenizeLine(line, tokens);
    command->setLineNumber(lineNumber);
    command->setMessageManager(&messages);
    messages.written.clear();
    command->executeStage1(tokens);
    return *command;
  }

  /// Runs every case, checking that each gives exactly its message (with "Line 5 <keyword>: " in front).
  template <typename Command>
  void expectMessages(const std::vector<LineCase>& cases)
  {
    for (const LineCase& c : cases)
    {
      Command& command = run<Command>(c.line);
      if (std::string(c.message).empty())
      {
        EXPECT_TRUE(messages.written.empty())
          << c.line << ": " << (messages.written.empty() ? "" : messages.written[0].text);
        EXPECT_FALSE(command.hasError() || command.hasWarning()) << c.line;
        continue;
      }
      ASSERT_EQ(messages.written.size(), 1u) << c.line;
      EXPECT_EQ(messages.written[0].text, "Line 5 " + command.name() + ": " + c.message) << c.line;
      EXPECT_EQ(messages.written[0].line, 5u);
    }
  }

  /// The severity of the only message of the last line.
  ZADezuri::NotifySeverity severity() const { return messages.written.at(0).severity; }

  std::shared_ptr<TestScenario> scenario;
  std::shared_ptr<TransmitLog> log = std::make_shared<TransmitLog>();
  FileReaderTest::RecordingMessages messages;
  std::unique_ptr<FileReaderPlugin::CommandParser> last;
};

}
