/*
 * Tests the reader from the file down to the host: what it accepts as a scenario file, which
 * command a keyword picks, and what a read sends, reports and leaves behind. Tests on
 * AsiReaderFiles write small scenario files and run the whole reader against a RecordingHost,
 * whose scripted answers stand for the host's replies and whose recorded requests are then
 * compared. The AsiParser tests go a level lower, either asking a parser for commands directly or
 * running a text through ScenarioRead. The host has to exist and have its answers set before the
 * read starts, because the requests are answered while it runs.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include "core/text/LineReader.h"
#include "pluginapi/ModifiedEntities.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/SignalInterface.h"
#include "pluginapi/ZADezuriServices.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/asi/LliResolver.h"
#include "plugins/filereader/asireader/AsiReader.h"
#include "plugins/filereader/asireader/FileReferenceCommands.h"
#include "plugins/filereader/asireader/DataCommands.h"
#include "plugins/filereader/asireader/HeaderCommands.h"
#include "plugins/filereader/asireader/test/ReadHarness.h"
#include "plugins/filereader/engine/MessageManager.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using AsiReaderTest::ScenarioRead;

namespace
{

/// A file of its own for each test, removed afterwards.
class AsiReaderFiles : public ::testing::Test
{
protected:
  // Runs also after a failed assertion, so the files go in that case too. Removing a path that is
  // already gone is no error.
  void TearDown() override
  {
    for (const std::string& path : paths_)
      std::filesystem::remove(path);
  }
  // The process id in the name keeps test processes that run at once apart; within a test, a
  // repeated name overwrites the earlier file. Binary mode keeps line ends such as \r\n as
  // written. The stream is a temporary, closed at the end of its statement, so the content is in
  // the file before the path is returned.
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
  // No such file is written, yet the answer is 4 and not 1: the extension is judged before the
  // file is opened.
  EXPECT_EQ(4, reader_.canReadFile("noextension"));
  EXPECT_EQ(1, reader_.canReadFile("/nonexistent/missing.asi"));
  EXPECT_EQ(2, reader_.canReadFile(write("b.asi", "# only comments\n")));
  EXPECT_EQ(3, reader_.canReadFile(write("c.asi", "PlatformID 1\n")));
}

// The identifier is what follows the colon, with trailing blanks, tabs and the carriage return cut
// off and the leading space kept. The search ends at the first command: in e.asi the line after
// Version is not found, which still gives 0 but clears the value left from d.asi.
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
  // The failure is told to the user as a notification request to the host, so a recording host has
  // to be in place to catch it.
  PITest::RecordingHost host;
  const std::string path = write("g.asi", "\n\n");
  std::string identifier;
  EXPECT_EQ(-1, reader_.getScenarioIdentifier(path, identifier));
  const PITest::RecordedRequest notice = host.lastCall();
  EXPECT_EQ(PI_SERVERFUNC_COMMON_NOTIFY, notice.code);
  ASSERT_FALSE(notice.strings.empty());
  EXPECT_EQ("Could not read file \"" + path + "\"\n", notice.strings[0]);
}

TEST_F(AsiReaderFiles, AMissingFileHasNoIdentifierToRead)
{
  PITest::RecordingHost host;
  std::string identifier = "old";
  EXPECT_EQ(-1, reader_.getScenarioIdentifier("/nonexistent/m.asi", identifier));
  // The old value is cleared although the read failed, so a caller cannot take it for the
  // identifier of this file.
  EXPECT_EQ("", identifier);
  EXPECT_EQ((std::vector<std::string>{"Could not open file \"/nonexistent/m.asi\": No such file or directory\n"}),
            host.notices(ZADezuri::NOTIFY_ERROR));
}

TEST_F(AsiReaderFiles, AFifoOrALineLongerThanTheBoundHasNoIdentifierToRead)
{
  PITest::RecordingHost host;
  const kelTest::ScratchDirectory scratch;
  const std::string fifoPath = scratch.file("fifo.asi");
  const kelTest::HeldFifo fifo(fifoPath);
  std::string identifier;
  // Opening a fifo for reading normally waits for a writer. The reader has to refuse it as not a
  // regular file and come back before the deadline held by the fifo helper.
  EXPECT_EQ(-1, reader_.getScenarioIdentifier(fifoPath, identifier));
  EXPECT_FALSE(fifo.deadlinePassed());
  const std::string atBound = write("bound.asi", "\n# " + std::string(kelCore::MAX_LINE_LENGTH - 2, 'x') + "\nVersion 3\n");
  EXPECT_EQ(0, reader_.getScenarioIdentifier(atBound, identifier));
  const std::string past = write("past.asi", "\n# " + std::string(kelCore::MAX_LINE_LENGTH - 1, 'x') + "\nVersion 3\n");
  EXPECT_EQ(-1, reader_.getScenarioIdentifier(past, identifier));
  EXPECT_EQ((std::vector<std::string>{"Could not open file \"" + fifoPath + "\": Not a regular file\n",
              "Could not read file \"" + past + "\": Line 2 is longer than 1048576 bytes\n"}),
            host.notices(ZADezuri::NOTIFY_ERROR));
}

TEST_F(AsiReaderFiles, ACloneStartsWithoutAppendOrResolver)
{
  AsiInterface::LliResolver resolver("x");
  reader_.setAppend(true, &resolver);
  std::unique_ptr<FileReaderPlugin::FileReader> clone(reader_.clone());
  ASSERT_NE(nullptr, dynamic_cast<AsiReader::AsiReader*>(clone.get()));
  // The map is filled beforehand to show both effects: the entry for *.asi is overwritten with the
  // reader's own description, and that of another reader stays.
  std::map<std::string, std::string> extensions{{"*.asi", "old"}, {"*.zip", "Zip"}};
  clone->getSupportedFileExtensions(extensions);
  EXPECT_EQ((std::map<std::string, std::string>{{"*.asi", "ASCII Scenario Input File"}, {"*.zip", "Zip"}}),
            extensions);
}

TEST_F(AsiReaderFiles, ACancelledReadSaysUpToWhichLineItsDataStayLoaded)
{
  PITest::RecordingHost host;
  // Answers the progress dialog's request with 1 in ints[1], which the read takes as the user's
  // cancel.
  host.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 4, [](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = 1;
    return &record;
  });
  std::string text = "Version 24\nCoordSystem LLA\nRefLLA 10 20 0\n";
  for (int i = 0; i < 50; ++i)
    text += "WindSpeed 5\n";
  const std::string path = write("h.asi", text);
  // A cancelled read returns 1, unlike the 0 of a complete one, though what was read before the
  // cancel stays in the host.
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
  // A creating call that answers 0 counts as having created nothing, so the host has to give some
  // other id for the platform to receive its points.
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  EXPECT_EQ(0, reader_.read(write("i.asi", AsiReaderTest::withPlatform() + "PlatformData 1 10 10 20 0\n")));
  // Collects the selectors of all clock requests, so the comparison also fails when the clock is
  // set twice.
  std::vector<int> clock;
  for (const PITest::RecordedRequest& call : host.calls())
    if (call.code == PI_SERVERFUNC_DATA_CLOCK)
      clock.push_back(call.selector());
  EXPECT_EQ((std::vector<int>{10}), clock); // the clock's automatic begin and end
}

TEST_F(AsiReaderFiles, ACancelledReadOfTimeTaggedPointsStillLetsTheClockSpanThem)
{
  PITest::RecordingHost host;
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  host.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 4, [](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = 1;
    return &record;
  });
  // The platform comes within the first percent of the file; the user cancels at the first report of progress.
  std::string text = AsiReaderTest::withPlatform();
  // 5000 lines of 12 bytes make 60000 bytes, so one percent is about 600 bytes, enough for the
  // platform lines in front. With a shorter tail the cancel could come before the platform and
  // there would be no timed data to span.
  for (int i = 0; i < 5000; ++i)
    text += "WindSpeed 5\n";
  EXPECT_EQ(1, reader_.read(write("l.asi", text)));
  EXPECT_EQ(1u, host.callsOf(PI_SERVERFUNC_DATA_CLOCK).size());
}

// A file of a static platform alone is refused as a scenario of its own, with what reads it, and leaves nothing: the
// scenario its read began goes, and the clock is left alone.
TEST_F(AsiReaderFiles, AReadOfAStaticPlatformOnlyIsRefusedAndLeavesNothingOfTheFile)
{
  PITest::RecordingHost host;
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  // The time -1 marks a static point, so this platform does not count as one that moves.
  const std::string file = write("k.asi", AsiReaderTest::header() + "PlatformID 1\nPlatformName 1 Alpha\n"
                                                                      "PlatformData 1 -1 10 20 0\n");
  EXPECT_EQ(FileReaderPlugin::FileReaderEngine::REFUSED, reader_.read(file));
  EXPECT_TRUE(host.callsOf(PI_SERVERFUNC_DATA_CLOCK).empty());
  EXPECT_EQ((std::vector<std::string>{"Must define at least one non-static independent entity\n",
              "The file " + file + " holds no platform that moves: a scenario file without one is not opened as a "
              "scenario of its own; File > Append reads it onto a scenario.\n"}),
            host.notices(ZADezuri::NOTIFY_ERROR));
  // The platform had already been created in the host when the end of the file showed that nothing
  // in it moves. The refusal therefore has to delete the scenario and cannot merely stop sending.
  EXPECT_EQ(1u, host.callsOf(PI_SERVERFUNC_DATA_CREATEOBJECT).size());
  EXPECT_EQ(1u, host.callsOf(PI_SERVERFUNC_DATA_DELETESCENARIO).size()) << "what the read began goes";
  EXPECT_EQ((std::vector<std::string>{"Nothing of " + file + " stays loaded\n"}), host.notices(ZADezuri::NOTIFY_INFO));
}

TEST_F(AsiReaderFiles, TheHostReceivesTheOriginThenThePlatformWithItsFirstPointThenTheNextPoints)
{
  PITest::RecordingHost host;
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  // Answers each added point with 0 in int1, as a host does that took the point.
  host.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_ADDDATAPOINT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.int1 = 0;
    return &record;
  });
  EXPECT_EQ(0, reader_.read(write("j.asi", AsiReaderTest::withPlatform() + "PlatformData 1 10 10 20 0\n"
                                                                           "PlatformData 1 20 10 20 0\n")));
  // Only the three kinds of request whose order matters are kept; the others, such as progress,
  // would tie the test to things it is not about.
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
  // Two requests for the reference frame, the origin and the tangent-plane offsets, then the
  // creation and two points. The creation carries the point that withPlatform() already holds, so
  // just the two lines added here arrive as separate points.
  ASSERT_EQ(5u, calls.size());
  EXPECT_EQ("create", calls[2]);
  EXPECT_EQ((std::vector<std::string>{"point of 42", "point of 42"}), std::vector<std::string>(calls.begin() + 3, calls.end()));
}

/// The host's signal service: records each signal fired and the ids of its modified-entities payload.
class RecordingSignalService : public PluginClient::Interfaces::SignalInterface
{
public:
  // One entry for each signal, in the order fired. The ids are a copy, so they can still be
  // compared after the sender's payload is gone.
  struct Fired
  {
    std::string name;
    std::vector<uint64_t> ids;
  };
  std::vector<Fired> fired;

  // The callback functions only fill out the interface: nothing is registered, and the tests look
  // at fired signals alone.
  int addCallback(const std::string&, PluginClient::Interfaces::SignalCallback*) override { return 1; }
  int removeCallback(const std::string&, PluginClient::Interfaces::SignalCallback*) override { return 1; }
  int addGlobalCallback(PluginClient::Interfaces::SignalCallback*) override { return 1; }
  int removeGlobalCallback(PluginClient::Interfaces::SignalCallback*) override { return 1; }
  bool hasCallbacks(const std::string&) const override { return false; }
  int fireCallbacks(const std::string& signalName, PluginClient::Interfaces::SignalData* data) override
  {
    // A null payload or one of another type makes the cast null. The signal is then recorded with
    // no ids, so an unexpected signal still shows in the list.
    const auto* payload = dynamic_cast<PluginClient::Interfaces::ModifiedEntities*>(data);
    fired.push_back({signalName, payload ? payload->ids : std::vector<uint64_t>{}});
    return 0;
  }
};

/**
 * A host for whole reads: it provides the signal service when asked to
 * (connecting a client that binds its name), holds a scenario to append to,
 * and gives created entities the ids 101, 102, ... in creation order.
 */
class SignalReads : public AsiReaderFiles
{
protected:
  void SetUp() override
  {
    // Answers a request to bind a service. The client is connected from inside the answer, so it
    // has the service before its bind call returns. With providesSignals_ false the request is
    // answered the same way but no client is connected.
    host_.answer(PI_SERVERFUNC_COMMON_SERVICES, 0, [this](PI_DATA_CATCHALL& record) -> void* {
      boundNames_.push_back(record.strings[0]);
      if (providesSignals_ && record.strings[0] == PluginClient::Interfaces::SIGNAL_SERVICE_NAME)
        static_cast<ZADezuri::ServiceClient*>(record.pointers[0])->onServiceConnected(&signals_);
      record.ints[1] = 0;
      return &record;
    });
    // Answers the matching release of a service. The names are kept apart from the bound ones so
    // that a test can compare both lists and find a bind without its release.
    host_.answer(PI_SERVERFUNC_COMMON_SERVICES, 1, [this](PI_DATA_CATCHALL& record) -> void* {
      unboundNames_.push_back(record.strings[0]);
      record.ints[1] = 0;
      return &record;
    });
    // Reports that a scenario is loaded. Without one, a read asked to append would start a
    // scenario of its own and not count as appending.
    host_.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [](PI_DATA_CATCHALL& record) -> void* {
      record.ints[0] = 1;
      return &record;
    });
    // The id is raised before it is given out, so the first entity gets 101 and the second 102.
    host_.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT,
                                               [this](DOVeri::PI_DATA_STRUCT& record) -> void* {
                                                 record.id = ++lastId_;
                                                 return &record;
                                               });
  }

  /// Reads the text appending (with a resolver that creates every entity) or not.
  int read(const std::string& name, const std::string& text, bool append)
  {
    // Set anew at each read, so a test can read once with append and once without; the resolver is
    // dropped again for a read that does not append.
    reader_.setAppend(append, append ? &resolver_ : nullptr);
    return reader_.read(write(name, text));
  }

  PITest::RecordingHost host_;
  AsiReaderTest::ScriptedResolver resolver_;
  RecordingSignalService signals_;
  // Set to false before the read to play a host that has no signal service.
  bool providesSignals_ = true;
  uint64_t lastId_ = 100;
  std::vector<std::string> boundNames_;
  std::vector<std::string> unboundNames_;
};

// The file ids fall while the lines go on, 7 and then 6, so that the order of file ids differs
// from the order of creation: 7 becomes host id 101 and 6 becomes 102.
const std::string TWO_RENDERINGS =
  AsiReaderTest::header() + "CustomRendering 0 7 b r\nCustomRendering 0 6 a r\n";

TEST_F(SignalReads, AnAppendingReadAnnouncesItsCustomRenderingsInTheOrderOfTheirFileIds)
{
  EXPECT_EQ(0, read("s1.asi", TWO_RENDERINGS, true));
  // One signal for the whole read with all ids in it, not one for each rendering.
  ASSERT_EQ(1u, signals_.fired.size());
  EXPECT_EQ("orvaneid/PluginClient/SignalService/EntityDataModified/1.0", signals_.fired[0].name);
  EXPECT_EQ((std::vector<uint64_t>{102, 101}), signals_.fired[0].ids); // file id 6 was created second
  EXPECT_EQ((std::vector<std::string>{"orvaneid/PluginClient/SignalService/1.0"}), boundNames_);
  // Each service bound during the read is released again by its end.
  EXPECT_EQ(boundNames_, unboundNames_);
}

// Covers both conditions singly: renderings in a new scenario, then an append that has none. In
// neither case is the service even asked for.
TEST_F(SignalReads, ANewScenarioOrAnAppendWithoutCustomRenderingsFiresNothing)
{
  EXPECT_EQ(0, read("s2.asi", TWO_RENDERINGS, false));
  EXPECT_EQ(0, read("s3.asi", AsiReaderTest::withPlatform(), true));
  EXPECT_TRUE(signals_.fired.empty());
  EXPECT_TRUE(boundNames_.empty());
  EXPECT_TRUE(unboundNames_.empty());
}

TEST_F(SignalReads, WithoutASignalServiceTheAppendEndsNormallyAndStillUnbinds)
{
  providesSignals_ = false;
  EXPECT_EQ(0, read("s4.asi", TWO_RENDERINGS, true));
  EXPECT_TRUE(signals_.fired.empty());
  // The release does not depend on a connection having come about, so a request to bind is not
  // left open in the host.
  EXPECT_EQ((std::vector<std::string>{"orvaneid/PluginClient/SignalService/1.0"}), unboundNames_);
}

TEST(AsiParser, PicksTheCommandOfTheLinesKeyword)
{
  PITest::RecordingHost host;
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  parser.populateCommands(30);
  // A line without words has no keyword; it gives null and must not reach for a first element.
  EXPECT_EQ(nullptr, parser.getCommand({}));
  // Keywords match in any case, while name() gives the spelling of the table, which is the one
  // messages show.
  ASSERT_NE(nullptr, parser.getCommand({"PLATFORMDATA"}));
  EXPECT_EQ("PlatformData", parser.getCommand({"PLATFORMDATA"})->name());
  ASSERT_NE(nullptr, parser.getCommand({"BeamLengthCmd"}));
  EXPECT_FALSE(parser.getCommand({"BeamLengthCmd"})->canDelayStage1()); // the do-nothing command
  // Version is not a command of this table, so it answers null just as the unknown word further
  // down does.
  EXPECT_EQ(nullptr, parser.getCommand({"Version"}));
  EXPECT_EQ(nullptr, parser.getCommand({"DTEDMap"}));
  EXPECT_EQ(nullptr, parser.getCommand({"nosuch"}));
  EXPECT_TRUE(parser.supportThreads());
}

TEST(AsiParser, AKeywordRepeatedFromTheLineBeforeGivesTheSameCommandUntilTheTableIsMadeAnew)
{
  PITest::RecordingHost host;
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  parser.populateCommands(24);
  FileReaderPlugin::CommandParser* first = parser.getCommand({"PlatformData", "1"});
  ASSERT_NE(nullptr, first);
  // The same pointer, not merely an equal command: the parser hands out its prototype, and callers
  // clone it for each line.
  EXPECT_EQ(first, parser.getCommand({"PlatformData", "2"}));
  EXPECT_EQ(first, parser.getCommand({"platformdata"}));
  // Asked twice, because the second time the word equals the one before: a remembered miss must
  // not turn into the command found last. The known keyword afterwards has to be found again in
  // spite of the misses.
  EXPECT_EQ(nullptr, parser.getCommand({"nosuch"}));
  EXPECT_EQ(nullptr, parser.getCommand({"nosuch"}));
  EXPECT_EQ(first, parser.getCommand({"PlatformData"}));
  // A new table for the next read: its own prototypes, none left over from the first.
  parser.populateCommands(24);
  // Not compared with first, which belonged to the table before; a new prototype could even lie at
  // the same address. The name and a repeated lookup show that the new one is in use.
  FileReaderPlugin::CommandParser* again = parser.getCommand({"PlatformData"});
  ASSERT_NE(nullptr, again);
  EXPECT_EQ("PlatformData", again->name());
  EXPECT_EQ(again, parser.getCommand({"PLATFORMDATA"}));
}

TEST(AsiParser, AKeywordThatDiffersFromTheLineBeforeInOneCharacterGivesItsOwnCommand)
{
  // Neighbours of equal length (8 to 16 characters, and one shorter) that differ only at the start, in the middle or
  // at the end; each line after the first repeats the length of the one before.
  PITest::RecordingHost host;
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  parser.populateCommands(30);
  // GateData, GateDesc and GateType share their first four characters, GateType and BeamType their
  // last four. A comparison of the length and one end of the word would give the command of the
  // line before. LaserOri and Projector stand twice to take in a true repetition as well.
  const char* const keywords[] = {"BeamData", "GateData", "GateDesc", "GateType", "BeamType", "DataTable",
    "EventData", "AzimOffset", "ElevOffset", "RollOffset", "BeamDataRAE", "GateDataRAE", "PlatformData",
    "PlatformIcon", "PlatformName", "PlatformType", "BeamColorCmd", "GateColorCmd", "BeamLengthCmd", "BeamTargetCmd",
    "GateAzimOffset", "GateElevOffset", "GateRollOffset", "BeamInterpolate", "GateInterpolate", "AntennaFrequency",
    "AntennaPeakPower", "AntennaAlgorithm", "LaserOri", "LaserOri", "Projector", "Projector"};
  for (const char* const keyword : keywords)
  {
    const FileReaderPlugin::CommandParser* command = parser.getCommand({keyword});
    ASSERT_NE(nullptr, command) << keyword;
    EXPECT_EQ(keyword, command->name()) << keyword;
  }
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
  // The versions come in pairs on both sides of each change: Classification changes between 4 and
  // 5, GenericData between 6 and 7, ImageFile between 13 and 14.
  const Case cases[] = {{4, "Classification", true}, {5, "Classification", false}, {6, "GenericData", true},
                        {7, "GenericData", false},    {13, "ImageFile", true},      {14, "ImageFile", false}};
  for (const Case& c : cases)
  {
    AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
    parser.populateCommands(c.version);
    FileReaderPlugin::CommandParser* command = parser.getCommand({c.keyword});
    ASSERT_NE(nullptr, command);
    // The cast finds the class actually made for the keyword, which the name cannot show, since
    // both classes answer to the same one.
    const bool deprecated = dynamic_cast<AsiReader::ClassificationDeprecated*>(command) ||
                            dynamic_cast<AsiReader::GenericDataDeprecated*>(command) ||
                            dynamic_cast<AsiReader::ImageFileDeprecated*>(command);
    EXPECT_EQ(c.deprecated, deprecated) << c.keyword << " " << c.version;
  }
}

TEST(AsiParser, CompletingWithoutAVersionIsTheEmptyFileError)
{
  AsiReader::AsiParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  // populateCommands was not called, as happens when no Version line is met. The message carries
  // line number 0 because it belongs to no line.
  FileReaderTest::RecordingMessages messages;
  EXPECT_EQ(-1, parser.didComplete(messages));
  EXPECT_EQ((std::vector<FileReaderTest::WrittenMessage>{
              {ZADezuri::NOTIFY_ERROR, "The file is either empty or the file lacks a Version command.", 0}}),
            messages.written);
}

/// Whether the read asked the host to create its scenario (the initialize request naming a file).
bool createdScenario(const ScenarioRead& read)
{
  // The first initialize request that carries a string decides; those without one only ask whether
  // a scenario exists. The length is tested first because size() - 4 would wrap round for a
  // shorter name and substr would throw.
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

TEST(AsiParser, StartsTheHostScenarioAnewUnlessItAppendsToALoadedOne)
{
  // What the host is asked, in order: "delete", "create <file>", "name <file>" (the scenario's file name set).
  const struct
  {
    const char* name;
    bool append;
    bool loaded;
    std::vector<std::string> hostCalls;
    bool appending; ///< whether the read takes the file as appended: its wind line is then not sent
  } cases[] = {
    {"first read into an empty host", false, false, {"create {file}"}, false},
    {"first read into a loaded host", false, true, {"delete", "create {file}"}, false},
    {"append to a loaded host", true, true, {"name {file}", "name earlier.asi"}, true},
    {"append to an empty host", true, false, {"create {file}"}, false},
  };
  for (const auto& c : cases)
  {
    PITest::RecordingHost host;
    // The host's state during one case: deleting clears it and creating sets it, so later
    // questions of the same read get an answer that fits what was done before.
    bool loaded = c.loaded;
    std::vector<std::string> hostCalls;
    // One request serves two purposes. Without a string it asks whether a scenario is loaded,
    // answered in ints[0]; with one it creates the scenario of that file.
    host.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [&](PI_DATA_CATCHALL& record) -> void* {
      if (record.strings.empty())
        record.ints[0] = loaded ? 1 : 0;
      else
      {
        hostCalls.push_back("create " + record.strings[0]);
        loaded = true;
      }
      return &record;
    });
    host.answer(PI_SERVERFUNC_DATA_DELETESCENARIO, [&](void*) -> void* {
      hostCalls.push_back("delete");
      loaded = false;
      return nullptr;
    });
    // A 0 in ints[0] asks for the scenario's file name, and another value sets it. An append sets
    // the name of the new file and then puts the earlier one back, hence the two name entries
    // expected in the third case.
    host.answer(PI_SERVERFUNC_DATA_SCENARIOPROPS, [&](void* request) -> void* {
      auto& record = *static_cast<PI_DATA_CATCHALL*>(request);
      if (record.ints[0] == 0)
        record.strings[0] = "earlier.asi";
      else
        hostCalls.push_back("name " + record.strings[0]);
      return &record;
    });
    const kelTest::ScratchDirectory scratch;
    const std::string path = scratch.write("new.asi", "Version 24\nWindSpeed 5\n");
    AsiReaderTest::ScriptedResolver resolver;
    std::vector<std::string> transferCalls;
    {
      AsiReaderTest::RecordingParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
      parser.setAppend(c.append);
      parser.setResolver(&resolver);
      FileReaderPlugin::FileReaderEngine engine(parser);
      FileReaderPlugin::NullFileReaderProgress progress;
      FileReaderTest::RecordingMessages messages;
      engine.execute(path, messages, progress);
      // Copied inside the block, because the parser and with it the recording transfer end at the
      // closing brace.
      transferCalls = parser.transfer->calls;
    }
    std::vector<std::string> expected;
    // Taken by value since replace changes the string: "create {file}" becomes "create " and the
    // path, where 6 is the length of {file}. Entries without the placeholder pass unchanged.
    for (std::string call : c.hostCalls)
      expected.push_back(call.find("{file}") == std::string::npos ? call : call.replace(call.find("{file}"), 6, path));
    EXPECT_EQ(expected, hostCalls) << c.name;
    // The wind line serves as a probe: it is sent unless the file counts as appended. Append on an
    // empty host has nothing to add to, so there the line is sent as in a first read.
    EXPECT_EQ(c.appending ? std::vector<std::string>{} : std::vector<std::string>{"setWindSpeed(5)"}, transferCalls)
      << c.name;
  }
}

TEST(AsiParser, HandsOnTheCustomRenderingsAfterTheIdsGivenAlready)
{
  ScenarioRead read;
  read.read(AsiReaderTest::header() + "CustomRendering 0 7 b r\nCustomRendering 0 6 a r\n");
  // The list starts with an id of its own to show that the call adds at the end and does not
  // clear. Behind the 5 come the renderings by file id: 6, which is host id 102, then 7, which is
  // 101.
  std::vector<uint64_t> ids{5};
  read.parser.getCustomRenderings(ids);
  EXPECT_EQ((std::vector<uint64_t>{5, 102, 101}), ids);
  EXPECT_TRUE(read.parser.hasNonStaticPlatforms());
}

TEST(AsiParser, EachTimedPlatformOrTopLevelCustomRenderingAloneMakesTheReadHoldTimedPlatforms)
{
  using AsiReaderTest::header;
  using Texts = std::vector<std::string>;
  const std::string alpha = "PlatformID 1\nPlatformName 1 Alpha\n";
  const Texts untimed{"Must define at least one non-static independent entity"};
  // Each case holds one candidate alone. A point at time 0 counts as timed, one at -1 as static. A
  // rendering counts only at the top level, with host 0; on a static platform it does not help.
  const struct
  {
    const char* what;
    // File id to host id: {1, 500} makes platform 1 of the file merge into the host's entity 500.
    std::map<uint64_t, uint64_t> merges;
    std::string lines;
    bool timed;
    Texts texts;
  } cases[] = {
    {"a created platform with a static point", {}, alpha + "PlatformData 1 -1 10 20 0\n", false, untimed},
    {"a created platform with a timed point", {}, alpha + "PlatformData 1 0 10 20 0\n", true, {}},
    // An appended file may add no timed entity of its own.
    {"a merged platform with a static point", {{1, 500}}, alpha + "PlatformData 1 -1 10 20 0\n", false, {}},
    {"a merged platform with a timed point", {{1, 500}}, alpha + "PlatformData 1 5 10 20 0\n", true, {}},
    {"a custom rendering on a static platform", {}, alpha + "PlatformData 1 -1 10 20 0\nCustomRendering 1 7 b r\n",
     false, untimed},
    {"a top-level custom rendering", {}, "CustomRendering 0 7 b r\n", true, {}},
  };
  for (const auto& c : cases)
  {
    AsiReaderTest::ScriptedResolver resolver;
    resolver.merges = c.merges;
    ScenarioRead read;
    // The read appends exactly when the case has a merge, as merging needs a scenario that is
    // already there. This is also why the static merged platform gives no error while
    // hasNonStaticPlatforms() stays false.
    read.read(header() + c.lines, !c.merges.empty(), &resolver);
    EXPECT_EQ(c.texts, read.texts()) << c.what;
    EXPECT_EQ(c.timed, read.parser.hasNonStaticPlatforms()) << c.what;
  }
}


TEST(AsiReaderCommands, ACopyWrittenOverAFinishedCommandOfTheSameKindIsAFreshCopy)
{
  AsiReaderTest::RecordingParser parser(ZADezuri::PI_APPLICATIONHOST_ORVANE10);
  parser.populateCommands(24);
  const std::vector<std::string_view> data{"PlatformData", "1", "0", "1", "2", "3"};
  // The parser keeps this prototype; the lines work on clones of it, so an error on one line does
  // not mark the next.
  FileReaderPlugin::CommandParser* const prototype = parser.getCommand(data);
  ASSERT_NE(nullptr, prototype);
  FileReaderTest::RecordingMessages messages;
  FileReaderPlugin::CommandParser* const finished = prototype->clone();
  // The clone gets a message manager and a line number of its own, so that the fresh copy below
  // has something to lose: the error and the line number 7 both have to be gone.
  finished->setMessageManager(&messages);
  finished->setLineNumber(7);
  // No platform 1 was declared: the line is an error.
  finished->executeStage1(data);
  ASSERT_TRUE(finished->hasError());

  std::unique_ptr<FileReaderPlugin::CommandParser> copy =
    prototype->cloneOver(std::unique_ptr<FileReaderPlugin::CommandParser>(finished));
  // The same address shows that the finished object was written over and not replaced, which saves
  // an allocation for each repeated keyword. The pointer handed in stays valid for this reason.
  EXPECT_EQ(finished, copy.get());
  EXPECT_FALSE(copy->hasError());
  EXPECT_EQ(0u, copy->lineNumber());
  EXPECT_EQ("PlatformData", copy->name());
  // Over a command of another kind the copy is a new one.
  FileReaderPlugin::CommandParser* const name = parser.getCommand({"PlatformName", "1", "A"});
  ASSERT_NE(nullptr, name);
  // The kinds differ, so the finished command cannot be assigned over; from here on the old
  // pointer finished is not used.
  copy = name->cloneOver(std::move(copy));
  EXPECT_EQ("PlatformName", copy->name());
  EXPECT_FALSE(copy->hasError());
}

TEST(AsiReaderBadLine, ALineWithATimeNoFormatReadsIsReportedWithItsReasonAndTheRestLoads)
{
  ScenarioRead read;
  read.readFile(std::string(TEST_FILES_DIR) + "/bad-time-on-line-30.asi");
  // An error in a line does not end the read: the result is 2, apart from the 0 of a clean read
  // and the 1 of a cancelled one.
  EXPECT_EQ(2, read.result) << "read with errors";
  EXPECT_EQ(std::vector<std::string>{"Line 30 PlatformData: Time format not recognized."}, read.texts());
  // 21 points: the first comes with the platform, the one of line 30 is left out.
  EXPECT_EQ(19, std::count_if(read.calls().begin(), read.calls().end(),
                              [](const std::string& call) { return call.rfind("addDataPoint(", 0) == 0; }));
}

}
