#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <string>
#include <vector>
#include "core/text/LineReader.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/FileReaderProgress.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/engine/ReadThread.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"
#include "plugins/filereader/engine/test/TestParser.h"
#include "testing/HeldFifo.h"
#include "testing/HeldPiece.h"

using namespace ZADezuri;
using FileReaderPlugin::FileReaderEngine;
using FileReaderTest::RecordingMessages;
using FileReaderTest::TestParser;
using FileReaderTest::WrittenMessage;

namespace
{

/// Progress that remembers its values and cancels once it has been shown a given value.
class RecordingProgress : public FileReaderPlugin::FileReaderProgress
{
public:
  explicit RecordingProgress(int cancelAt = -1)
    : cancelAt_(cancelAt)
  {
  }
  void setValue(int value) override { values.push_back(value); }
  void runWhileEvents() override {}
  bool isCanceled() override { return cancelAt_ >= 0 && !values.empty() && values.back() >= cancelAt_; }
  std::vector<int> values;

private:
  int cancelAt_;
};

class FileReaderEngineTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    char pattern[] = "/tmp/engineTestXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    directory_ = pattern;
  }
  void TearDown() override { std::system(("rm -rf " + directory_).c_str()); }

  std::string write(const std::string& content)
  {
    const std::string path = directory_ + "/scenario" + std::to_string(files_++) + ".asi";
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  int read(const std::string& content, FileReaderPlugin::FileReaderProgress& progress)
  {
    FileReaderEngine engine(parser_);
    return engine.execute(write(content), messages_, progress);
  }

  int read(const std::string& content)
  {
    FileReaderPlugin::NullFileReaderProgress progress;
    return read(content, progress);
  }

  std::vector<std::string> transmitted() const { return parser_.log.transmitted; }

  TestParser parser_;
  RecordingMessages messages_;
  std::string directory_;
  int files_ = 0;
};

struct VersionCase
{
  const char* content;
  int result;
  int version; ///< what the parser received; -1 when it was not called
  std::vector<WrittenMessage> messages;
};

class EngineVersionTest : public FileReaderEngineTest, public ::testing::WithParamInterface<VersionCase>
{
};

const char NOT_FIRST[] = "The Version command with a positive number > 1 argument must be the first command in an ASI file";
const char NOT_NUMBER[] = "Expecting a positive number > 1 argument for the Version command";
const char OUT_OF_RANGE[] = "Expecting a number between 2 and 24 for the Version command";

TEST_P(EngineVersionTest, ChecksTheFirstCommand)
{
  EXPECT_EQ(GetParam().result, read(GetParam().content)) << GetParam().content;
  EXPECT_EQ(GetParam().version, parser_.version);
  EXPECT_EQ(GetParam().messages, messages_.written);
}

INSTANTIATE_TEST_SUITE_P(Versions, EngineVersionTest,
  ::testing::Values(
    VersionCase{"\n# note\n  // more\nVersion 24\n", 0, 24, {}},
    VersionCase{"vErSiOn +5\n", 0, 5, {}},
    VersionCase{"\"Version\" 05 # by hand\n", 0, 5, {}},
    VersionCase{"Version 7#x\n", 0, 7, {}},
    VersionCase{"Version 30\n", 0, 30,
                {{NOTIFY_WARN, "Version number of 30 higher than supported version of 24. Will read as version 24", 1}}},
    VersionCase{"Version 4294967295", 0, 2147483647,
                {{NOTIFY_WARN,
                  "Version number of 4294967295 higher than supported version of 24. Will read as version 24", 1}}},
    VersionCase{"", -1, -1, {{NOTIFY_ERROR, "Did not find required Version command", 0}}},
    VersionCase{"\n#x\n\n", -1, -1, {{NOTIFY_ERROR, "Did not find required Version command", 3}}},
    VersionCase{"\nPlatformID 1\nVersion 3\n", -1, -1, {{NOTIFY_ERROR, NOT_FIRST, 2}}},
    VersionCase{"Version\n", -1, -1, {{NOTIFY_ERROR, NOT_FIRST, 1}}},
    VersionCase{"Version 3 4\n", -1, -1, {{NOTIFY_ERROR, NOT_FIRST, 1}}},
    VersionCase{"Version three\n", -1, -1, {{NOTIFY_ERROR, NOT_NUMBER, 1}}},
    VersionCase{"Version -3\n", -1, -1, {{NOTIFY_ERROR, NOT_NUMBER, 1}}},
    VersionCase{"Version 3.0\n", -1, -1, {{NOTIFY_ERROR, NOT_NUMBER, 1}}},
    VersionCase{"Version 0\n", -1, -1, {{NOTIFY_ERROR, OUT_OF_RANGE, 1}}},
    VersionCase{"Version 1\n", -1, -1, {{NOTIFY_ERROR, OUT_OF_RANGE, 1}}}));

TEST_F(FileReaderEngineTest, AMissingFileFailsWithoutAThread)
{
  FileReaderPlugin::NullFileReaderProgress progress;
  FileReaderEngine engine(parser_);
  EXPECT_EQ(-1, engine.execute(directory_ + "/missing.asi", messages_, progress));
  EXPECT_EQ((std::vector<WrittenMessage>{{NOTIFY_ERROR, "Could not open " + directory_ + "/missing.asi: No such file or directory", 0}}),
            messages_.written);
  EXPECT_EQ(-1, parser_.version);
  // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
  const kelTest::HeldFifo fifo(directory_ + "/fifo.asi");
  messages_.written.clear();
  EXPECT_EQ(-1, engine.execute(directory_ + "/fifo.asi", messages_, progress));
  EXPECT_EQ((std::vector<WrittenMessage>{{NOTIFY_ERROR, "Could not open " + directory_ + "/fifo.asi: Not a regular file", 0}}),
            messages_.written);
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST_F(FileReaderEngineTest, ALineBeforeTheVersionLongerThanTheBoundIsNamedWithTheFile)
{
  const std::string path = write("\n# " + std::string(kelCore::MAX_LINE_LENGTH - 1, 'x') + "\nVersion 24\n");
  FileReaderPlugin::NullFileReaderProgress progress;
  FileReaderEngine engine(parser_);
  EXPECT_EQ(-1, engine.execute(path, messages_, progress));
  EXPECT_EQ((std::vector<WrittenMessage>{{NOTIFY_ERROR, path + ": Line 2 is longer than 1048576 bytes", 2}}),
            messages_.written);
  EXPECT_EQ(-1, parser_.version);
}

TEST_F(FileReaderEngineTest, AParserThatCannotRunThreadedFails)
{
  parser_.threads = false;
  EXPECT_EQ(-1, read("Version 3\nPlatformID 1\n"));
  EXPECT_EQ((std::vector<std::string>{"Developer Error: invalid setup, parser needs to support multiple threads."}),
            messages_.texts());
  EXPECT_EQ("", parser_.scenario);
}

TEST_F(FileReaderEngineTest, TransmitsEveryCommandInFileOrderAndReportsUnknownKeywords)
{
  const std::string path = write("Version 24\nPlatformID 1\n\n# note\nzeta 1\nPlatformData x\nAlpha\r\n"
                                 "platformid 2\nzeta\nZETA\nPlatformID 3");
  RecordingProgress progress;
  FileReaderEngine engine(parser_);
  EXPECT_EQ(0, engine.execute(path, messages_, progress));
  EXPECT_EQ(path, parser_.scenario);
  EXPECT_EQ((std::vector<std::string>{"PlatformID@2", "PlatformID@8", "PlatformID@11"}), transmitted());
  EXPECT_EQ((std::vector<std::string>{"The following 3 commands are unsupported:", "Command \"Alpha\" appeared 1 times",
                                      "Command \"ZETA\" appeared 1 times", "Command \"zeta\" appeared 2 times"}),
            messages_.texts());
  EXPECT_EQ(1, parser_.completeCalls);
  // The last line has no line end: its progress counts one byte more than
  // the file's 96 bytes, so the end shows 101 percent.
  ASSERT_FALSE(progress.values.empty());
  EXPECT_EQ(1010, progress.values.back());
}

TEST_F(FileReaderEngineTest, AFirstStageLeftToTheConsumerIsNotOvertakenByALaterLine)
{
  // Set runs its first stage on the reader thread; it must wait until the
  // consumer has run the earlier Get, so Get sees the value set before it.
  std::string text = "Version 24\n";
  for (int i = 1; i <= 10; ++i)
    text += "Get\nSet " + std::to_string(i) + "\n";
  EXPECT_EQ(0, read(text));
  std::vector<std::string> expected;
  for (int i = 0; i < 10; ++i)
    expected.push_back("Get@" + std::to_string(2 * i + 2) + "=" + std::to_string(i));
  EXPECT_EQ(expected, transmitted());
}

TEST_F(FileReaderEngineTest, LinesParsedAheadOnTheReaderThreadKeepTheirMessagesInFileOrder)
{
  // Hold keeps the consumer until the last three points are parsed; by then
  // the queue is so full that the reader thread parses them itself, ahead of
  // the thousands of points still to be sent. Each line's messages still
  // come with its own transmission.
  std::string text = "Version 24\nSet 7\nHold\n";
  for (int i = 0; i < 5000; ++i)
    text += "Point\n";
  text += "Point p1\nPoint p2\nPoint p3\n";
  EXPECT_EQ(0, read(text));
  EXPECT_TRUE(parser_.log.heldUntilParsed);
  EXPECT_EQ((std::vector<WrittenMessage>{{NOTIFY_WARN, "p1", 5004},
                                         {NOTIFY_INFO, "sent p1", 5004},
                                         {NOTIFY_WARN, "p2", 5005},
                                         {NOTIFY_INFO, "sent p2", 5005},
                                         {NOTIFY_WARN, "p3", 5006},
                                         {NOTIFY_INFO, "sent p3", 5006}}),
            messages_.written);
  ASSERT_EQ(5003u, transmitted().size());
  EXPECT_EQ("Point@4=7", transmitted().front());
  EXPECT_EQ("Point@5006=7", transmitted().back());
}

/// A last line without a line end is read like any other; the file is said to end in its middle only when the line
/// shows it was cut.
TEST_F(FileReaderEngineTest, ALastLineWithoutALineEndThatLooksCutIsReportedWithTheFileAndTheLine)
{
  const struct
  {
    const char* content;
    bool reported;
    const char* why;
  } cases[] = {
    {"Version 24\nPlatformID 1\nPlatformID 2", false, "a whole last line needs no line end"},
    {"Version 24\nPlatformID 1\nWarn cut", true, "the last line's command found fault with it"},
    {"Version 24\nPlatformID 1\nWarn cut\n", false, "with its line end the file ends where it was meant to"},
    {"Version 24\nPlatformID 1\nPlatformID \"Coastal Pat", true, "a quote that is never closed"},
    {"Version 24\nPlatformID 1\nPlatformID \"Coastal Patrol\"", false, "a closed quote"},
    {"Version 24\nPlatformID \"Coastal Pat\nPlatformID 2", false, "an open quote before the last line ends at its line"},
    {"Version 24\nPlatformID 1\nPlatfo", true, "an unknown keyword: the start of a keyword"},
    {"Version 24\nPlatformID 1\nPlatfo\n", false, "an unknown keyword with its line end is only unsupported"},
    {"Version 24\nPlatformID 1\n# a note", false, "a comment"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.why);
    const std::string path = write(c.content);
    RecordingMessages messages;
    FileReaderPlugin::NullFileReaderProgress progress;
    FileReaderEngine engine(parser_);
    engine.execute(path, messages, progress);
    const WrittenMessage cut{NOTIFY_WARN, "The file " + path + " ends in the middle of line 3, which may have been cut short", 3};
    const bool reported = std::find(messages.written.begin(), messages.written.end(), cut) != messages.written.end();
    EXPECT_EQ(c.reported, reported) << ::testing::PrintToString(messages.texts());
  }
}

TEST_F(FileReaderEngineTest, AFileOfItsVersionLineAloneShowsProgressOnceForTheEnd)
{
  RecordingProgress progress;
  EXPECT_EQ(0, read("Version 3", progress));
  EXPECT_EQ(std::vector<int>{1000}, progress.values);
  EXPECT_TRUE(transmitted().empty());
  EXPECT_EQ(1, parser_.completeCalls);
}

TEST_F(FileReaderEngineTest, AHundredErrorsStillFinishTheRead)
{
  std::string content = "Version 3\n";
  for (int i = 0; i < 100; ++i)
    content += "Error e\n";
  EXPECT_EQ(2, read(content + "PlatformID 1\n"));
  EXPECT_EQ(101u, transmitted().size());
}

TEST_F(FileReaderEngineTest, TheHundredAndFirstErrorStopsTheReadAfterItsTransmission)
{
  std::string content = "Version 3\n";
  for (int i = 0; i < 101; ++i)
    content += "Error e\n";
  EXPECT_EQ(-2, read(content + "PlatformID 1\n"));
  EXPECT_EQ(101u, transmitted().size());
  EXPECT_EQ("Error@102", transmitted().back());
  EXPECT_EQ(0, parser_.completeCalls);
}

TEST_F(FileReaderEngineTest, AFatalMessageOfTheReaderThreadFailsTheRead)
{
  EXPECT_EQ(-1, read("Version 3\nPlatformID 1\nFatal broken\nPlatformID 2\nPlatformID 3\n"));
  EXPECT_EQ("Fatal@3", transmitted().back());
  EXPECT_TRUE(messages_.hasFatalError());
  EXPECT_EQ((WrittenMessage{NOTIFY_FATAL, "broken", 3}), messages_.written.front());
}

TEST_F(FileReaderEngineTest, AnExceptionOnTheReaderThreadIsAFatalErrorAndTheReadEnds)
{
  EXPECT_EQ(-1, read("Version 3\nPlatformID 1\nThrow\nPlatformID 2\n"));
  EXPECT_EQ(std::vector<std::string>{"PlatformID@2"}, transmitted());
  EXPECT_EQ((std::vector<WrittenMessage>{{NOTIFY_FATAL, "Reading stopped at line 3: bad line", 3}}), messages_.written);
  EXPECT_EQ(0, parser_.completeCalls);
}

TEST_F(FileReaderEngineTest, AnExceptionOfAFirstStageLeftToTheConsumerIsAFatalErrorAndTheReadEnds)
{
  EXPECT_EQ(-1, read("Version 3\nPlatformID 1\nThrowLater\nPlatformID 2\n"));
  EXPECT_EQ(std::vector<std::string>{"PlatformID@2"}, transmitted());
  EXPECT_EQ((std::vector<WrittenMessage>{{NOTIFY_FATAL, "Reading stopped at line 3: bad line", 3}}), messages_.written);
  EXPECT_EQ(0, parser_.completeCalls);
}

TEST_F(FileReaderEngineTest, ACommandThatCannotBeCopiedIntoAUsedEntryEndsTheReadCleanly)
{
  // Past the queue's entries, the copy is written over an entry's earlier command; the failed copy leaves the
  // entry without one rather than with the one it gave up.
  std::string content = "Version 3\n";
  for (int i = 0; i < 10100; ++i)
    content += "PlatformID 1\n";
  EXPECT_EQ(-1, read(content + "Unclonable\nPlatformID 2\n"));
  EXPECT_EQ(10100u, transmitted().size());
  EXPECT_EQ((std::vector<WrittenMessage>{{NOTIFY_FATAL, "Reading stopped at line 10102: no memory", 10102}}),
            messages_.written);
}

TEST_F(FileReaderEngineTest, AnIncompleteScenarioFailsTheRead)
{
  parser_.completion = -1;
  EXPECT_EQ(-1, read("Version 3\nPlatformID 1\n"));
  EXPECT_EQ(1, parser_.completeCalls);
}

TEST_F(FileReaderEngineTest, CancelingStopsTheReadAndSaysSoAfterTheUnsupportedKeywords)
{
  std::string content = "Version 3\nUnknown\n";
  for (int i = 0; i < 2000; ++i)
    content += "PlatformID " + std::to_string(i) + "\n";
  RecordingProgress progress(500);
  EXPECT_EQ(1, read(content, progress));
  EXPECT_LT(transmitted().size(), 2000u);
  const std::vector<std::string> texts = messages_.texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ("File loading canceled by user", texts.back());
  EXPECT_EQ((WrittenMessage{NOTIFY_INFO, "File loading canceled by user", 0}), messages_.written.back());
}

/// A parser whose reader thread is held at the line of the keyword Wait, which it does not know.
class HoldingParser : public TestParser
{
public:
  explicit HoldingParser(kelTest::HeldPiece& held) : held_(held) {}
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string_view>& tokens) override
  {
    if (!tokens.empty() && tokens.front() == "Wait")
      held_.hold();
    return TestParser::getCommand(tokens);
  }

private:
  kelTest::HeldPiece& held_;
};

/// Progress whose user cancels at the first look, once the reader thread is held.
class CancelOnceHeld : public FileReaderPlugin::NullFileReaderProgress
{
public:
  explicit CancelOnceHeld(kelTest::HeldPiece& held) : held_(held) {}
  bool isCanceled() override { return held_.waitUntilHeld(); }

private:
  kelTest::HeldPiece& held_;
};

// A cancelled read returns only once its reader thread has ended, and reports what the thread counted by then: the
// thread is held at a line past the first bunch it handed over, and the user cancels while it is held.
TEST_F(FileReaderEngineTest, ACancelledReadReturnsOnlyOnceTheReaderThreadHasEnded)
{
  std::string content = "Version 3\n";
  for (size_t i = 0; i < FileReaderPlugin::ReadThread::HAND_OVER_BUNCH; ++i)
    content += "PlatformID 1\n";
  content += "Wait\nUnknown\nPlatformID 1\n";
  // Made before the engine, so that a reader thread that a faulty read left running still finds it.
  kelTest::HeldPiece held;
  HoldingParser parser(held);
  CancelOnceHeld progress(held);
  FileReaderEngine engine(parser);
  EXPECT_EQ(FileReaderEngine::CANCELED, engine.execute(write(content), messages_, progress));
  held.pass();
  EXPECT_FALSE(held.passedWhileHeld()) << "the read returned while its reader thread was still reading";
  // The held line is counted before the thread ends, and the lines after it are not read.
  const std::vector<std::string> texts = messages_.texts();
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ((std::vector<std::string>{"The following 1 commands are unsupported:", "Command \"Wait\" appeared 1 times",
              "File loading canceled by user"}),
    std::vector<std::string>(texts.end() - 3, texts.end()));
}

/// The two sides of a read whose consumer is held while it sends one line: the reader thread stops at the line
/// of the keyword Wait until the consumer sends the line Apply, and the consumer stays in that transmission until
/// the reader thread has come to the line of the keyword Last.
struct HeldTransmission
{
  /// How long one side waits for the other before the test is taken as hung.
  static constexpr std::chrono::seconds HUNG{10};
  std::promise<void> consumerSends;
  std::promise<void> readerAtLast;
  /// Whether the reader thread came to Last, and the consumer to Apply, within the bound.
  std::atomic<bool> readerCame{false};
  std::atomic<bool> consumerCame{false};
  /// Whether Apply's transmission is under way, and whether the command sent then was deleted meanwhile.
  std::atomic<bool> sending{false};
  std::atomic<bool> deletedWhileSent{false};
};

/// A command whose first stage runs on the reader thread, into the command its entry holds, and may run ahead of
/// the earlier lines of its kind, so that the reader thread never waits for the consumer; the copy of Apply holds
/// its transmission (HeldTransmission) and tells when it is deleted while it is sent.
class AheadCommand : public FileReaderPlugin::NullParser
{
public:
  AheadCommand(const std::string& name, HeldTransmission& held) : NullParser(name), held_(held) {}
  ~AheadCommand() override
  {
    if (name() == "Apply" && held_.sending)
      held_.deletedWhileSent = true;
  }
  CommandParser* clone() override { return new AheadCommand(*this); }
  bool canDelayStage1() const override { return false; }
  bool canRunStage1Ahead() const override { return true; }
  void transmit() override
  {
    if (name() != "Apply")
      return;
    // The command may be deleted under a faulty consumer while it waits: only the shared state is used after.
    HeldTransmission& held = held_;
    held.sending = true;
    held.consumerSends.set_value();
    held.readerCame = held.readerAtLast.get_future().wait_for(HeldTransmission::HUNG) == std::future_status::ready;
    held.sending = false;
  }

private:
  HeldTransmission& held_;
};

/// The test parser with the commands Ahead and Apply, whose reader thread is held at Wait and tells when it is at
/// Last (HeldTransmission).
class HeldTransmissionParser : public TestParser
{
public:
  explicit HeldTransmissionParser(HeldTransmission& held) : held_(held) {}
  void populateCommands(int fileVersion) override
  {
    TestParser::populateCommands(fileVersion);
    addCommand_(std::make_unique<AheadCommand>("Ahead", held_));
    addCommand_(std::make_unique<AheadCommand>("Apply", held_));
  }
  FileReaderPlugin::CommandParser* getCommand(const std::vector<std::string_view>& tokens) override
  {
    if (!tokens.empty() && tokens.front() == "Wait")
      held_.consumerCame = held_.consumerSends.get_future().wait_for(HeldTransmission::HUNG) == std::future_status::ready;
    if (!tokens.empty() && tokens.front() == "Last")
      held_.readerAtLast.set_value();
    return TestParser::getCommand(tokens);
  }

private:
  HeldTransmission& held_;
};

// An entry goes back to the free entries only once its line was sent: the consumer is held while it sends the
// line that fills the first bunch of finished entries, and the reader thread, held until then, reads on to the
// end of the file. Were the entry free already, the reader thread would take it, the newest free one, within a
// bunch of lines and run a later line's first stage over the command being sent.
TEST_F(FileReaderEngineTest, AnEntryIsFreeForTheReaderThreadOnlyOnceItsLineWasSent)
{
  std::string content = "Version 24\n";
  for (size_t i = 1; i < FileReaderEngine::ENTRY_BUNCH; ++i)
    content += "Ahead\n";
  content += "Apply\nWait\n";
  for (size_t i = 0; i < 3 * FileReaderPlugin::ReadThread::HAND_OVER_BUNCH; ++i)
    content += "Ahead\n";
  content += "Last\n";
  HeldTransmission held;
  HeldTransmissionParser parser(held);
  FileReaderPlugin::NullFileReaderProgress progress;
  FileReaderEngine engine(parser);
  EXPECT_EQ(FileReaderEngine::READ, engine.execute(write(content), messages_, progress));
  EXPECT_TRUE(held.consumerCame) << "the consumer did not send Apply while the reader thread was held";
  EXPECT_TRUE(held.readerCame) << "the reader thread did not come to the end while Apply was sent";
  EXPECT_FALSE(held.deletedWhileSent) << "the reader thread reused the entry of a line that was being sent";
}

TEST_F(FileReaderEngineTest, ALongFileCrossesTheQueueManyTimesInOrder)
{
  std::string content = "Version 24\n";
  for (int i = 0; i < 25000; ++i)
    content += (i % 1000 == 999 ? "Warn w" : "PlatformID 1") + std::string("\n");
  EXPECT_EQ(0, read(content));
  const std::vector<std::string> sent = transmitted();
  ASSERT_EQ(25000u, sent.size());
  for (size_t i = 0; i < sent.size(); ++i)
    ASSERT_EQ((i % 1000 == 999 ? "Warn@" : "PlatformID@") + std::to_string(i + 2), sent[i]);
  EXPECT_EQ(25u, messages_.numberOfWarnings());
}

TEST_F(FileReaderEngineTest, AnEngineServesSeveralReadsOneAfterTheOther)
{
  FileReaderPlugin::NullFileReaderProgress progress;
  FileReaderEngine engine(parser_);
  EXPECT_EQ(0, engine.execute(write("Version 3\nPlatformID 1\n"), messages_, progress));
  EXPECT_EQ(0, engine.execute(write("Version 4\nPlatformID 1\n"), messages_, progress));
  EXPECT_EQ(4, parser_.version);
  EXPECT_EQ(2u, transmitted().size());
}

TEST_F(FileReaderEngineTest, ASecondReadByTheSameEngineTellsItsOwnLastLineAndVersion)
{
  // Each second read follows a first one that sent lines 2 to 4 of a version 3 file: what the second read tells
  // comes from its own file, never from where the first one ended.
  const struct
  {
    const char* what;
    const char* content; ///< nullptr: no file at the path
    int result;
    uint64_t lastLine;
    int version; ///< what the parser holds after the second read
    std::vector<std::string> sent;
  } cases[] = {
    {"a shorter file", "Version 5\nPlatformID 1\n", 0, 2, 5, {"PlatformID@2"}},
    {"a file of its version line alone", "Version 6\n", 0, 0, 6, {}},
    {"a file refused at its version", "Version three\nPlatformID 1\n", -1, 0, 3, {}},
    {"a missing file", nullptr, -1, 0, 3, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    TestParser parser;
    FileReaderEngine engine(parser);
    FileReaderPlugin::NullFileReaderProgress progress;
    RecordingMessages first;
    ASSERT_EQ(0, engine.execute(write("Version 3\nPlatformID 1\nPlatformID 2\nPlatformID 3\n"), first, progress));
    ASSERT_EQ(4u, engine.lastLineTransmitted());
    parser.log.transmitted.clear();
    const std::string path = c.content ? write(c.content) : directory_ + "/missing.asi";
    RecordingMessages second;
    EXPECT_EQ(c.result, engine.execute(path, second, progress));
    EXPECT_EQ(c.lastLine, engine.lastLineTransmitted());
    EXPECT_EQ(c.version, parser.version);
    EXPECT_EQ(c.sent, parser.log.transmitted);
  }
}

}
