#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asireader/AsiReader.h"
#include "plugins/filereader/asireader/FileReferenceCommands.h"
#include "plugins/filereader/asireader/DataCommands.h"
#include "plugins/filereader/asireader/HeaderCommands.h"
#include "plugins/filereader/asireader/test/ReadHarness.h"
#include "plugins/filereader/engine/MessageManager.h"

using AsiReaderTest::ScenarioRead;

namespace
{

/// A file of its own for each test, removed afterwards.
class AsiReaderFiles : public ::testing::Test
{
protected:
  void TearDown() override
  {
    for (const std::string& path : paths_)
      std::filesystem::remove(path);
  }
  std::string write(const std::string& name, const std::string& content)
  {
    const std::string path =
      (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name)).string();
    std::ofstream(path, std::ios::binary) << content;
    paths_.push_back(path);
    return path;
  }

  AsiReader::AsiReader reader_;
  std::vector<std::string> paths_;
};

TEST_F(AsiReaderFiles, ReadsAsiFilesOfAnyCaseOnly)
{
  EXPECT_EQ(0, reader_.canReadFile(write("a.ASI", "# c\nVersion 3\n")));
  EXPECT_EQ(4, reader_.canReadFile(write("a.txt", "Version 3\n")));
  EXPECT_EQ(4, reader_.canReadFile(write("a.asi.txt", "Version 3\n")));
  EXPECT_EQ(4, reader_.canReadFile("noextension"));
  EXPECT_EQ(1, reader_.canReadFile("/nonexistent/missing.asi"));
  EXPECT_EQ(2, reader_.canReadFile(write("b.asi", "# only comments\n")));
  EXPECT_EQ(3, reader_.canReadFile(write("c.asi", "PlatformID 1\n")));
}

TEST_F(AsiReaderFiles, FindsTheScenarioIdentifierBeforeTheFirstCommand)
{
  std::string identifier = "old";
  EXPECT_EQ(0, reader_.getScenarioIdentifier(write("d.asi", "# Scenario Identifier: ab12\t \r\nVersion 3\n"),
                                             identifier));
  EXPECT_EQ(" ab12", identifier);
  EXPECT_EQ(0, reader_.getScenarioIdentifier(write("e.asi", "Version 3\n# Scenario Identifier: late\n"), identifier));
  EXPECT_EQ("", identifier);
  EXPECT_EQ(0, reader_.getScenarioIdentifier(write("f.asi", "# Scenario Identifier:\nVersion 3\n"), identifier));
  EXPECT_EQ("", identifier);
}

TEST_F(AsiReaderFiles, AFileOfBlankLinesHasNoIdentifierToRead)
{
  PITest::RecordingHost host;
  const std::string path = write("g.asi", "\n\n");
  std::string identifier;
  EXPECT_EQ(-1, reader_.getScenarioIdentifier(path, identifier));
  const PITest::RecordedRequest notice = host.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_COMMON_NOTIFY, notice.code);
  ASSERT_FALSE(notice.strings.empty());
  EXPECT_EQ("Could not read file \"" + path + "\"\n", notice.strings[0]);
}

TEST_F(AsiReaderFiles, ACloneStartsWithoutAppendOrResolver)
{
  AsiInterface::LliResolver resolver("x");
  reader_.setAppend(true, &resolver);
  std::unique_ptr<FileReaderPlugin::FileReader> clone(reader_.clone());
  ASSERT_NE(nullptr, dynamic_cast<AsiReader::AsiReader*>(clone.get()));
  std::map<std::string, std::string> extensions{{"*.asi", "old"}, {"*.zip", "Zip"}};
  clone->getSupportedFileExtensions(extensions);
  EXPECT_EQ((std::map<std::string, std::string>{{"*.asi", "ASCII Scenario Input File"}, {"*.zip", "Zip"}}),
            extensions);
}

TEST_F(AsiReaderFiles, ACancelledReadSaysUpToWhichLineItsDataStayLoaded)
{
  PITest::RecordingHost host;
  host.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 4, [](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = 1;
    return &record;
  });
  std::string text = "Version 24\nCoordSystem LLA\nRefLLA 10 20 0\n";
  for (int i = 0; i < 50; ++i)
    text += "WindSpeed 5\n";
  const std::string path = write("h.asi", text);
  EXPECT_EQ(1, reader_.read(path));
  std::vector<std::string> notices;
  bool clockSpanned = false;
  for (const PITest::RecordedRequest& call : host.calls())
  {
    if (call.code == PI_SERVERFUNC_COMMON_NOTIFY && !call.strings.empty())
      notices.push_back(call.strings[0]);
    clockSpanned |= call.code == PI_SERVERFUNC_DATA_CLOCK;
  }
  EXPECT_EQ((std::vector<std::string>{"File loading canceled by user\n",
                                      "Reading of " + path + " stopped after line 2; the data read up to there stay "
                                                             "loaded\n"}),
            notices);
  EXPECT_FALSE(clockSpanned); // nothing time-dependent was sent
}

TEST_F(AsiReaderFiles, AReadOfTimeTaggedPointsLetsTheClockSpanTheData)
{
  PITest::RecordingHost host;
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  EXPECT_EQ(0, reader_.read(write("i.asi", AsiReaderTest::withPlatform() + "PlatformData 1 10 10 20 0\n")));
  std::vector<int> clock;
  for (const PITest::RecordedRequest& call : host.calls())
    if (call.code == PI_SERVERFUNC_DATA_CLOCK)
      clock.push_back(call.selector());
  EXPECT_EQ((std::vector<int>{10}), clock); // the clock's automatic begin and end
}

TEST_F(AsiReaderFiles, TheHostReceivesTheOriginThenThePlatformWithItsFirstPointThenTheNextPoints)
{
  PITest::RecordingHost host;
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_ADDDATAPOINT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.int1 = 0;
    return &record;
  });
  EXPECT_EQ(0, reader_.read(write("j.asi", AsiReaderTest::withPlatform() + "PlatformData 1 10 10 20 0\n"
                                                                           "PlatformData 1 20 10 20 0\n")));
  std::vector<std::string> calls;
  for (const PITest::RecordedRequest& call : host.calls())
  {
    if (call.code == PI_SERVERFUNC_DATA_ORIGINALT)
      calls.push_back("origin " + std::to_string(call.selector()));
    else if (call.code == PI_SERVERFUNC_DATA_CREATEOBJECT)
      calls.push_back("create");
    else if (call.code == PI_SERVERFUNC_DATA_ADDDATAPOINT)
      calls.push_back("point of " + std::to_string(call.id));
  }
  ASSERT_EQ(5u, calls.size());
  EXPECT_EQ("create", calls[2]);
  EXPECT_EQ((std::vector<std::string>{"point of 42", "point of 42"}), std::vector<std::string>(calls.begin() + 3, calls.end()));
}

TEST(AsiParser, PicksTheCommandOfTheLinesKeyword)
{
  PITest::RecordingHost host;
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  parser.populateCommands(30);
  EXPECT_EQ(nullptr, parser.getCommand({}));
  ASSERT_NE(nullptr, parser.getCommand({"PLATFORMDATA"}));
  EXPECT_EQ("PlatformData", parser.getCommand({"PLATFORMDATA"})->name());
  ASSERT_NE(nullptr, parser.getCommand({"BeamLengthCmd"}));
  EXPECT_FALSE(parser.getCommand({"BeamLengthCmd"})->canDelayStage1()); // the do-nothing command
  EXPECT_EQ(nullptr, parser.getCommand({"Version"}));
  EXPECT_EQ(nullptr, parser.getCommand({"DTEDMap"}));
  EXPECT_EQ(nullptr, parser.getCommand({"nosuch"}));
  EXPECT_TRUE(parser.supportThreads());
}

TEST(AsiParser, ChangesTheClassOfThreeKeywordsWithTheVersion)
{
  PITest::RecordingHost host;
  struct Case
  {
    int version;
    const char* keyword;
    bool deprecated;
  };
  const Case cases[] = {{4, "Classification", true}, {5, "Classification", false}, {6, "GenericData", true},
                        {7, "GenericData", false},    {13, "ImageFile", true},      {14, "ImageFile", false}};
  for (const Case& c : cases)
  {
    AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
    parser.populateCommands(c.version);
    FileReaderPlugin::CommandParser* command = parser.getCommand({c.keyword});
    ASSERT_NE(nullptr, command);
    const bool deprecated = dynamic_cast<AsiReader::ClassificationDeprecated*>(command) ||
                            dynamic_cast<AsiReader::GenericDataDeprecated*>(command) ||
                            dynamic_cast<AsiReader::ImageFileDeprecated*>(command);
    EXPECT_EQ(c.deprecated, deprecated) << c.keyword << " " << c.version;
  }
}

TEST(AsiParser, CompletingWithoutAVersionIsTheEmptyFileError)
{
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  FileReaderTest::RecordingMessages messages;
  EXPECT_EQ(-1, parser.didComplete(messages));
  EXPECT_EQ((std::vector<FileReaderTest::WrittenMessage>{
              {ZADezuri::NOTIFY_ERROR, "The file is either empty or the file lacks a Version command.", 0}}),
            messages.written);
}

/// Whether the read asked the host to create its scenario (the initialize request naming a file).
bool createdScenario(const ScenarioRead& read)
{
  for (const PITest::RecordedRequest& request : read.host.calls())
    if (request.code == PI_SERVERFUNC_DATA_INITIALIZESCENARIO && !request.strings.empty())
      return request.strings[0].size() > 4 && request.strings[0].substr(request.strings[0].size() - 4) == ".asi";
  return false;
}

TEST(AsiParser, AFirstReadCreatesTheHostScenarioAndAnAppendKeepsIt)
{
  ScenarioRead first;
  first.read(AsiReaderTest::withPlatform());
  EXPECT_EQ(0, first.result);
  EXPECT_TRUE(createdScenario(first));
  ScenarioRead appended;
  AsiReaderTest::ScriptedResolver resolver;
  appended.read(AsiReaderTest::withPlatform(), true, &resolver);
  EXPECT_FALSE(createdScenario(appended));
}

TEST(AsiParser, HandsOnTheCustomRenderingsAfterTheIdsGivenAlready)
{
  ScenarioRead read;
  read.read(AsiReaderTest::header() + "CustomRendering 0 7 b r\nCustomRendering 0 6 a r\n");
  std::vector<uint64_t> ids{5};
  read.parser.getCustomRenderings(ids);
  EXPECT_EQ((std::vector<uint64_t>{5, 102, 101}), ids);
  EXPECT_TRUE(read.parser.hasNonStaticPlatforms());
}

}
