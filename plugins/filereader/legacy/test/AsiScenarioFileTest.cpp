/*
 * Drives the legacy import against a recording host. Files written to disk go through
 * transmitScenario, which tells the format from the extension or a CSV file's first line, while
 * ready-made models go through transmit, which starts after the reading. The outcome shows in the
 * return value, the host's calls and notices, and the messages that explain a refusal. The host's
 * log, entities and next id outlive a single import, so tests with several rounds put them back in
 * between. Host ids count from 101 in order of creation, and the expected calls depend on that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "core/time/TimeStamp.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/TimeWindowSelection.h"
#include "plugins/filereader/legacy/test/ImportFixture.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/readers/ProgressPrinter.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/RadarCrossSectionUD.h"
#include "testing/StreamCapture.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/LittleAddressSpace.h"

using LegacyImportTest::ImportHost;

namespace
{

using namespace LegacyImportTest;
using AsiScenarioFileTest = ImportTest;

TEST_F(AsiScenarioFileTest, FilesOfUnknownFormatFailWithoutReadingNoticeOrHostChange)
{
  struct Case
  {
    std::string name;
    std::string content;
    std::string fatal;
  };
  // The extension is matched in any case. Blank lines before a CSV file's first words are passed
  // over, but those words then decide: HEADER makes the format unknown, although a line that would
  // be recognised follows it.
  const Case cases[] = {
    {"run.xyz", "anything\n", "Unknown file format\n"},
    {"run.CSV", "\n  \t\r\nHEADER;1;2\nCOM,late\n", "Unknown CSV file format detected\n"},
    {"empty.csv", "\n\n", "Unknown CSV file format detected\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(1, file_.transmitScenario(write(c.name, c.content), nullptr, nullptr, nullptr, false, &messages_));
    EXPECT_EQ(std::vector<std::string>{c.fatal}, errorNotices());
    // An unknown format must be found before the host is touched; otherwise the user's current
    // scenario would already be deleted when the import fails.
    EXPECT_TRUE(host_.take().empty());
    EXPECT_FALSE(AsiScenarioFileTestAccess::hasModel(file_));
    host_.host.clearRequests();
  }
  // A missing file cannot be probed for its first line, so it is told as a CSV file of unknown
  // format and not as one that cannot be opened.
  EXPECT_EQ(1, file_.transmitScenario("/nonexistent/missing.csv", nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ(std::vector<std::string>{"Unknown CSV file format detected\n"}, errorNotices());
  EXPECT_TRUE(host_.take().empty());
  EXPECT_TRUE(infoNotices().empty());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AsiScenarioFileTest, ALineOverTheBoundBeforeACsvFilesFirstWordsIsToldInPlaceOfTheUnknownFormat)
{
  // The probe of the first line refuses the file; the generic refusal of its format does not take its place.
  const std::string bound(kelCore::MAX_LINE_LENGTH, 'x');
  // A line of exactly 1048576 bytes is still read and merely has no known format; one byte more is
  // refused. The number in the message counts the blank lines too, so three of them put the long
  // line at 4.
  const struct
  {
    const char* what;
    std::string content;
    std::string fatal;  ///< "%" stands for the file's path
  } cases[] = {
    {"a line at the bound before", "\n" + bound + "\nCOM,late\n", "Unknown CSV file format detected\n"},
    {"a line a byte past the bound before", "\n" + bound + "x\nCOM,late\n",
     "%: Line 2 is longer than 1048576 bytes\n"},
    {"a line a byte past the bound after blank ones", "\n \t\n\n" + bound + "x\n",
     "%: Line 4 is longer than 1048576 bytes\n"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string path = write("range.csv", c.content);
    std::string fatal = c.fatal;
    // Only rows that name the file hold the mark, as its path is known only once the file is
    // written.
    if (const size_t at = fatal.find('%'); at != std::string::npos)
      fatal.replace(at, 1, path);
    EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
    EXPECT_EQ(std::vector<std::string>{fatal}, errorNotices());
    EXPECT_TRUE(host_.take().empty());
    host_.host.clearRequests();
  }
}

TEST_F(AsiScenarioFileTest, ACsvFileThatIsNoRegularFileIsRefusedWithItsNameInPlaceOfTheUnknownFormat)
{
  // The probe of the first line opens the file; what stands there and cannot be read is told as such, while a
  // missing file stays one of unknown format.
  const std::string fifo = write("pipe.csv", "");
  // The plain file was written only to get a path in the test's directory and makes way for the
  // special file.
  std::filesystem::remove(fifo);
  // Opening a pipe for reading waits until something opens it for writing, which nothing here
  // does, so an import that opened it plainly would hang the test.
  ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
  const std::string zeros = write("zeros.csv", "");
  std::filesystem::remove(zeros);
  // The device yields zero bytes without end and without a line break, so a probe that read it
  // would never reach the end of its first line.
  std::filesystem::create_symlink("/dev/zero", zeros);
  for (const std::string& path : {fifo, zeros})
  {
    SCOPED_TRACE(path);
    EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
    EXPECT_EQ(std::vector<std::string>{path + " is not a regular file.\n"}, errorNotices());
    EXPECT_TRUE(host_.take().empty());
    EXPECT_FALSE(AsiScenarioFileTestAccess::hasModel(file_));
    host_.host.clearRequests();
  }
}

TEST_F(AsiScenarioFileTest, PetFilesAreReadByTheirExtensionOrTheFirstLineOfACsvFile)
{
  const std::string pet = "STD PET CSV\nLat,Long,Altitude,DVALTIME,oName,Geometry\n10,20,1000,10,Alpha,WGSLLA\n"
                          "11,21,0,20,Alpha,WGSLLA\n";
  // The first name is told by its extension, in capitals; the second has the extension of another
  // format and is told by the words STD PET CSV on its first line.
  for (const char* name : {"track.PET", "track.csv"})
  {
    SCOPED_TRACE(name);
    const std::string path = write(name, pet);
    // A new importer for each name, with the host's entities and next id put back at the end of
    // the round, lets both rounds start alike.
    AsiScenarioFile file;
    EXPECT_EQ(0, file.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
    EXPECT_EQ((std::vector<std::string>{"Reading PET file: " + path + "\n", "Loading Scenario Data...\n"}),
              infoNotices());
    std::vector<std::string> created;
    // The call is cut at the slash after the name, so the comparison does not depend on the
    // original id or the point that follow.
    for (const std::string& call : host_.take())
      if (call.rfind("createPlatform", 0) == 0)
        created.push_back(call.substr(0, call.find('/')));
    EXPECT_EQ(std::vector<std::string>{"createPlatform Alpha"}, created);
    host_.host.clearRequests();
    host_.entities.clear();
    host_.nextId = 101;
  }
}

TEST_F(AsiScenarioFileTest, EachMessageOfAPetReadIsItsOwnErrorNoticeAndTheGoodLinesStillLoad)
{
  // The reader's messages are sent as it writes them, not held for the end of a file of many such lines.
  const std::string path = write("track.pet", "STD PET CSV\nLat,Long,Altitude,DVALTIME,oName,Geometry\nshort\n"
                                              "10,20,1000,10,Alpha,WGSLLA\nalso,short\n");
  EXPECT_EQ(0, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ((std::vector<std::string>{
              "Error: " + path + " line 3: expected at least 6 fields, received 1; line skipped\n",
              "Error: " + path + " line 5: expected at least 6 fields, received 2; line skipped\n"}),
            errorNotices());
}

using AsiScenarioFileDeathTest = ImportTest;

// A file of more bad lines than the messages about them could fill, held together, in the address space left: the
// read sends each message as it is written, and every one of them arrives.
TEST_F(AsiScenarioFileDeathTest, APetFileOfManyBadLinesIsReadInLittleMemoryWithEachMessageSentAsItIsWritten)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so a child's cannot be limited";
#endif
  // Some 90 bytes of message a line of two bytes: 360 MB of messages, well past the child's 256 MiB.
  constexpr int BAD_LINES = 4000000;
  std::string content = "STD PET CSV\nLat,Long,Altitude,DVALTIME,oName,Geometry\n";
  // Room for two bytes a line is taken at once, so the text is not copied again and again as it
  // grows.
  content.reserve(content.size() + 2 * BAD_LINES);
  for (int i = 0; i < BAD_LINES; ++i)
    content += "x\n";
  const std::string path = write("many-bad-lines.pet", content);
  // Assigning a new string releases the buffer, which clear() would keep. The child process starts
  // with a copy of this one's address space, so the 8 MB would count against its limit.
  content = std::string();
  EXPECT_EXIT(
    {
      host_.host.setRecordsRequests(false);
      int errors = 0;
      std::string last;
      host_.host.answer(PI_SERVERFUNC_COMMON_NOTIFY, 2, [&errors, &last](PI_DATA_CATCHALL& record) -> void* {
        // The second integer of the record holds the severity and the first string the text;
        // notices of other severities are not counted.
        if (record.ints[1] == ZADezuri::NOTIFY_ERROR)
        {
          // Only a count and the latest text are kept, so the memory used here does not grow with
          // the number of messages.
          ++errors;
          last = record.strings[0];
        }
        return &record;
      });
      kelTest::limitAddressSpace(std::size_t(256) << 20);
      file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_);
      std::cerr << errors << " error notices, the last: " << last;
      const std::string expected = "Error: " + path + " line " + std::to_string(BAD_LINES + 2) +
                                   ": expected at least 6 fields, received 1; line skipped\n";
      std::exit(errors == BAD_LINES && last == expected ? 0 : 1);
    },
    testing::ExitedWithCode(0), "");
}

TEST_F(AsiScenarioFileTest, APetFileThatIsRefusedGivesTheReadersReasonAsAnErrorBeforeTheFatalMessage)
{
  // The reader names its own reason first, and the general fatal message follows as a second
  // notice. The row of zeros holds no line break, so the whole file is one line, a byte longer
  // than the bound.
  const struct
  {
    const char* what;
    std::string content;
    std::string reason;  ///< "%" stands for the file's path
  } cases[] = {
    {"no version line", "Lat,Long\n", "Error: File format not correct.  Expecting first line to contain \"STD PET CSV\""},
    {"no Geometry column", "STD PET CSV\nLat,Long,Altitude,DVALTIME,oName\n", "Error: Missing required Geometry column"},
    {"zeros", std::string(kelCore::MAX_LINE_LENGTH + 1, '\0'), "Error: %: Line 1 is longer than 1048576 bytes"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string path = write("track.pet", c.content);
    std::string reason = c.reason;
    if (const size_t at = reason.find('%'); at != std::string::npos)
      reason.replace(at, 1, path);
    EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
    EXPECT_EQ((std::vector<std::string>{reason + "\n", "Fatal error when loading PET file\n"}), errorNotices());
    EXPECT_TRUE(host_.take().empty());
    host_.host.clearRequests();
  }
}

TEST_F(AsiScenarioFileTest, AGpxTrackReachesTheHostWithItsDataFormatCategory)
{
  const std::string path = write("ride.gpx",
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><name>Ferry</name><trkseg>\n"
    "<trkpt lat=\"10\" lon=\"-20\"><ele>5</ele><time>2015-03-04T12:00:00Z</time></trkpt>\n"
    "<trkpt lat=\"11\" lon=\"-21\"><ele>7</ele><time>2015-03-04T12:00:05Z</time></trkpt>\n"
    "</trkseg></trk>\n</gpx>\n");
  EXPECT_EQ(0, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ("Reading GPX file: " + path + "\n", infoNotices().at(0));
  std::vector<std::string> created;
  bool formatSent = false;
  // Reading the log empties it, so the created platforms and the category are both gathered in
  // this one pass.
  for (const std::string& call : host_.take())
  {
    if (call.rfind("createPlatform", 0) == 0)
      created.push_back(call.substr(0, call.find('/')));
    // The format is sent as category data of platform 101, possibly among other categories, so one
    // matching call anywhere in the log is enough.
    formatSent |= call.rfind("addCategoryData 101 ", 0) == 0 && call.find(" Data Format=GPX") != std::string::npos;
  }
  EXPECT_EQ(std::vector<std::string>{"createPlatform Ferry 1"}, created); // the track name and segment number
  EXPECT_TRUE(formatSent);
}

TEST_F(AsiScenarioFileTest, AGpxFileThatIsRefusedFailsWithItsReasonAndNothingReachesTheHost)
{
  const struct
  {
    const char* what;
    std::string content;
    std::string reason;  ///< after the file's path
  } cases[] = {
    {"zeros", std::string(4096, '\0'), ", line 1: the XML parser reports \"not well-formed (invalid token)\""},
    {"a text past the bound", "<gpx>\n<trk><name>" + std::string(kelCore::MAX_LINE_LENGTH + 1, 'n'),
     ": Line 2 holds a tag or a text longer than 1048576 bytes"},
    {"an attribute full of '>' past the bound",
     "<gpx>\n<trk>\n<trkseg><trkpt lat=\"" + std::string(kelCore::MAX_LINE_LENGTH + 70000, '>') + "\" lon=\"0\"/>",
     ": Line 3 holds a tag or a text longer than 1048576 bytes"},
    {"another root", "<kml/>\n", ", line 1: the root element is \"kml\", not \"gpx\""},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string path = write("refused.gpx", c.content);
    EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
    EXPECT_EQ((std::vector<std::string>{path + c.reason + "\n", "Fatal error when loading GPX file\n"}),
              errorNotices());
    EXPECT_TRUE(host_.take().empty());
    // The refused file leaves no half-filled model behind in the importer.
    EXPECT_FALSE(AsiScenarioFileTestAccess::hasModel(file_));
    host_.host.clearRequests();
  }
}

TEST_F(AsiScenarioFileTest, ARangeCsvFileWithoutUsableRecordsFailsWithTheCsvFatalMessage)
{
  // The first line is enough to recognise a range file, so reading is announced before it fails.
  // An unknown format fails without that notice.
  const std::string path = write("range.csv", "SRC,nothing usable\n");
  EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ(std::vector<std::string>{"Reading SCORE/PMRF CSV file: " + path + "\n"}, infoNotices());
  EXPECT_EQ(std::vector<std::string>{"Fatal error when loading CSV file\n"}, errorNotices());
}

// A range file is told by its first line: its comment, its description or its column header, each of which may
// stand first; any other first line leaves the file of unknown format.
TEST_F(AsiScenarioFileTest, ARangeCsvFileBeginsWithItsCommentDescriptionOrColumnHeader)
{
  const std::string header = "PKL,a,b,c,d,e,f,Source,TID\n";
  const std::string body = "ORG,33.026669,-118.578636,x,12.5\n"
                           "POS,2020,6,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,\n";
  const struct
  {
    const char* what;
    std::string content;
    // The expected return value: 0 when the file loads, 1 when its first line is not recognised.
    int result;
  } cases[] = {
    {"the comment", "COM,range test\n" + header + body, 0},
    {"the description", "SRC,Range,Test\n" + header + body, 0},
    {"the column header", header + "SRC,Range,Test\n" + body, 0},
    {"an origin", body + header, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    const std::string path = write("range.csv", c.content);
    // Holds back what the read prints to standard output, so it does not mix with the test's own.
    kelTest::StreamCapture output(std::cout);
    EXPECT_EQ(c.result, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
    EXPECT_EQ(c.result == 0 ? std::vector<std::string>{} : std::vector<std::string>{"Unknown CSV file format detected\n"},
      errorNotices());
    // The rows that load leave a platform in the host; dropping the log, the entities and the used
    // ids gives the next row an empty one.
    host_.take();
    host_.host.clearRequests();
    host_.entities.clear();
    host_.nextId = 101;
  }
}

TEST_F(AsiScenarioFileTest, AWamFileThatDoesNotLoadFailsWithItsFatalMessage)
{
  // The extension alone chooses the WAM reader, so the reading is announced before the content is
  // found to be unusable.
  const std::string path = write("broken.wam", "not a track file\n");
  EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ(std::vector<std::string>{"Fatal error when loading WAM file\n"}, errorNotices());
  EXPECT_EQ(std::vector<std::string>{"Reading WAM file: " + path + "\n"}, infoNotices());
  EXPECT_FALSE(AsiScenarioFileTestAccess::hasModel(file_));
}

TEST_F(AsiScenarioFileTest, ALoadSendsSettingsThenEachPlatformWithItsFirstPointThenTheRestInOneBatch)
{
  auto model = newModel();
  model->setDesc("Exercise");
  model->setClassification("SECRET", 0x11223344);
  model->setLatLonAlt(0.25, 0.5, 12.0, true);
  model->windAngle = 1.5;
  model->windSpeed = 4.0;
  addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0, 30.0});
  model->setTangentPlaneOffsets(1.0, 2.0, 0.125); // the platform keeps the frame it was made in
  EXPECT_EQ(0, transmit(std::move(model)));
  // The old scenario is deleted before the new one is initialised, and the settings come before
  // the first platform. The state at 10 s travels with the creation, which yields host id 101; the
  // states at 20 and 30 s follow in a single call that needs that id. The classification colour is
  // sent with its bytes reversed.
  EXPECT_EQ((std::vector<std::string>{
              "deleteScenario",
              "initializeScenario /data/run.asi 0 0 0",
              "setScenarioFileName /data/run.asi",
              "setDescription Exercise",
              "setClassification SECRET",
              "setClassificationColor 0x44332211",
              "setReferenceYear 1970",
              "setOriginLLA (0.25,0.5,12)",
              "setTangentPlaneOffsets (1,2,0.125)",
              "setWindDirection 1.5",
              "setWindSpeed 4",
              "createPlatform ALPHA/7/jet.png " + pointAt(10.0),
              "addDataPoints 101 [" + pointAt(20.0) + "] [" + pointAt(30.0) + "]",
              "setPlatformInterpolate 101 1",
            }),
            host_.take());
  EXPECT_EQ(std::vector<std::string>{"Loading Scenario Data...\n"}, infoNotices());
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AsiScenarioFileTest, AnAppendToAScenarioOfTheSameYearKeepsTheHostScenarioAndItsSettings)
{
  // An append keeps the settings only if the host holds a scenario and its year is that of the
  // model, here 1970.
  host_.initialized = true;
  host_.referenceYear = 1970;
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0});
  EXPECT_EQ(0, transmit(std::move(model), nullptr, nullptr, true));
  // The search by original id comes before the creation, since the host may already hold this
  // platform from an earlier file.
  EXPECT_EQ((std::vector<std::string>{"findObjectsByOriginalID 7", "createPlatform ALPHA/7/jet.png " + pointAt(10.0),
              "setPlatformInterpolate 101 1"}),
            host_.take());
}

TEST_F(AsiScenarioFileTest, AnAppendToAnEmptyHostLoadsLikeAFirstFileWithoutDeletingOrNaming)
{
  // An append is asked for, but the host holds no scenario yet, so the settings are sent as for a
  // first file. Compared with a plain load, the calls that delete the old scenario and set its
  // file name are absent.
  EXPECT_EQ(0, transmit(newModel(), nullptr, nullptr, true));
  EXPECT_EQ((std::vector<std::string>{"initializeScenario /data/run.asi 0 0 0", "setDescription New Scenario",
              "setClassification UNCLASSIFIED", "setClassificationColor 0x00FF0080", "setReferenceYear 1970",
              "setOriginLLA (0,0,0)", "setTangentPlaneOffsets (0,0,0)", "setWindDirection 0", "setWindSpeed 0"}),
            host_.take());
}

TEST_F(AsiScenarioFileTest, TheModelsFilesFollowTheSettingsAndThePasses)
{
  const std::string dir = std::filesystem::temp_directory_path().string();
  auto model = newModel();
  model->setFilename(dir + "/run.asi");
  model->addExternalFile(dir + "/terrain.cfg", EFT_ITCONFIGFILE);
  model->addExternalFile(dir + "/a.mp4", EFT_MEDIAFILE);
  model->addExternalFile(dir + "/b.mp4", EFT_MEDIAFILE);
  model->addExternalFile(dir + "/rules.rul", EFT_RULEFILE);
  model->addExternalFile(dir + "/a.gog", EFT_GOGFILE);
  model->addExternalFile(dir + "/b.gog", EFT_GOGFILE);
  model->addExternalFile(dir + "/main.view", EFT_VIEWFILE);
  addPlatform(*model, 3, "ALPHA", 7, {10.0});
  EXPECT_EQ(0, transmit(std::move(model)));
  const std::vector<std::string> calls = host_.take();
  // The 21 calls are 11 settings (0 to 10), five for terrain, media and rules (11 to 15), two for
  // the platform (16 and 17) and three for the overlays and the view. The ranges below count on
  // this.
  ASSERT_EQ(21u, calls.size());
  // Terrain, media and rules follow the last setting and come before the platform. The rules in
  // place are removed first, so those of the file replace them.
  EXPECT_EQ((std::vector<std::string>{"setWindSpeed 0", "loadTerrainConfiguration " + dir + "/terrain.cfg",
              "loadMediaFile " + dir + "/a.mp4", "loadMediaFile " + dir + "/b.mp4", "removeAllPrefRules",
              "loadPrefRuleFile " + dir + "/rules.rul"}),
            std::vector<std::string>(calls.begin() + 10, calls.begin() + 16));
  // Overlays and views come last, after the platforms have been created. The 0 ties an overlay to
  // the scenario and not to a platform.
  EXPECT_EQ((std::vector<std::string>{"loadGOGFile " + dir + "/a.gog 0 1", "loadGOGFile " + dir + "/b.gog 0 1",
              "loadViewFile " + dir + "/main.view"}),
            std::vector<std::string>(calls.end() - 3, calls.end()));

  // Appended with the same reference year: the media and the rules (kept) only.
  host_.initialized = true;
  auto appended = newModel();
  appended->setFilename(dir + "/run.asi");
  appended->addExternalFile(dir + "/terrain.cfg", EFT_ITCONFIGFILE);
  appended->addExternalFile(dir + "/a.mp4", EFT_MEDIAFILE);
  appended->addExternalFile(dir + "/rules.rul", EFT_RULEFILE);
  EXPECT_EQ(0, transmit(std::move(appended), nullptr, nullptr, true));
  // The terrain is left out, and the rules are loaded without removing those in place. The model
  // has no platform, so these two calls are the whole log.
  EXPECT_EQ((std::vector<std::string>{"loadMediaFile " + dir + "/a.mp4", "loadPrefRuleFile " + dir + "/rules.rul"}),
            host_.take());
}

TEST_F(AsiScenarioFileTest, AnAppendOfAnotherReferenceYearIsRefusedBeforeTheHostIsTouched)
{
  host_.initialized = true;
  host_.referenceYear = 2020;
  auto model = newModel();
  model->setReferenceYear(2019);
  addPlatform(*model, 3, "ALPHA", 7, {10.0});
  // Takes the model's span from its platform's state at 10 s, so that it holds timed data of 2019.
  model->setStartEndTimes();
  EXPECT_EQ(AsiScenarioFile::REFUSED, transmit(std::move(model), nullptr, nullptr, true));
  EXPECT_EQ(std::vector<std::string>{"The Reference Year (2019) of the new file does not match the current "
                                     "Reference Year (2020)\nAppend operation aborted.\n"},
            messages_);
  // Not even the search for existing platforms has run, so the scenario in the host stays as it
  // was.
  EXPECT_TRUE(host_.take().empty());
  EXPECT_FALSE(AsiScenarioFileTestAccess::hasModel(file_));
}

TEST_F(AsiScenarioFileTest, AGpxFileOfWaypointsAloneTakesTheScenariosYearWhereATimedOneOfAnotherYearIsRefused)
{
  // Waypoints carry no time: their file has no year of its own to set against the scenario's.
  host_.initialized = true;
  host_.referenceYear = 2015;
  const std::string waypoints = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n"
                                "<wpt lat=\"46.5\" lon=\"7.9\"><desc>Summit</desc></wpt>\n</gpx>\n";
  const std::string track = "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n"
                            "<trkpt lat=\"46.5\" lon=\"7.9\"><time>2020-06-01T10:00:00Z</time></trkpt>\n"
                            "<trkpt lat=\"46.6\" lon=\"7.9\"><time>2020-06-01T10:01:00Z</time></trkpt>\n"
                            "</trkseg></trk>\n</gpx>\n";
  // Each row appends its file to the scenario of 2015. The third cuts the track's text before its
  // second point and closes the tags again, which leaves one point at 10:00 and so a span that
  // starts and ends at the same time.
  expectAppends({
    {"waypoints alone", "planned.gpx", waypoints, 0, {}},
    {"a track of 2020", "planned.gpx", track, AsiScenarioFile::REFUSED,
     {"The Reference Year (2020) of the new file does not match the current Reference Year (2015)\n"
      "Append operation aborted.\n"}},
    // One point makes a span of one time, which is timed data all the same.
    {"a track of one point of 2020", "planned.gpx",
     track.substr(0, track.find("<trkpt lat=\"46.6\"")) + "</trkseg></trk>\n</gpx>\n", AsiScenarioFile::REFUSED,
     {"The Reference Year (2020) of the new file does not match the current Reference Year (2015)\n"
      "Append operation aborted.\n"}},
  });
}

TEST_F(AsiScenarioFileTest, ARangeCsvFileOfPositionsAloneIsRefusedForAnotherYearWhereAPetFileTakesTheScenariosYear)
{
  // The positions are the range file's timed data and carry its year; a PET file's times carry none.
  host_.initialized = true;
  host_.referenceYear = 2020;
  // Builds a range file with two positions, 10 and 20 s into the first of June of the given year,
  // so that the rows differ in nothing but the year.
  const auto rangeFile = [](const std::string& year) {
    return "COM,range test\nPKL,a,b,c,d,e,f,Source,TID\nORG,33.026669,-118.578636,x,12.5\n"
           "POS," + year + ",6,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,\n"
           "POS," + year + ",6,1,0,0,20,LTS,12,33.2,-118.4,100,200,1000,90,400,,,,,,,0,\n";
  };
  expectAppends({
    {"a range file of 2019", "range.csv", rangeFile("2019"), AsiScenarioFile::REFUSED,
     {"The Reference Year (2019) of the new file does not match the current Reference Year (2020)\n"
      "Append operation aborted.\n"}},
    {"a range file of 2020", "range.csv", rangeFile("2020"), 0, {}},
    {"a PET file", "track.pet",
     "STD PET CSV\nLat,Long,Altitude,DVALTIME,oName,Geometry\n10,20,1000,10,Alpha,WGSLLA\n11,21,0,20,Alpha,WGSLLA\n",
     0, {}},
  });
}

TEST_F(AsiScenarioFileTest, AnAsiOrOtgFileOfAnotherYearIsRefused)
{
  // Both date their times from a year of the file: the ASI file from its ReferenceYear line, the OTG file's expanded
  // reports each from its own.
  host_.initialized = true;
  host_.referenceYear = 2020;
  // The year stands once, in the ReferenceYear line; the platform's times of 10 and 20 s count
  // from it.
  const auto asiFile = [](const std::string& year) {
    return "Version 24\nRefLLA 33 -118 0\nCoordSystem LLA\nDegreeAngles 1\nReferenceYear " + year +
           "\nPlatformID 7\nPlatformName 7 \"Boat\"\nPlatformData 7 \"10\" 33.1 -118.5 0 0 0 0\n"
           "PlatformData 7 \"20\" 33.2 -118.4 0 0 0 0\n";
  };
  const auto otgFile = [](int year) {
    std::string reports;
    // One day and 25 hours, in seconds. Each report is given the year along with its time, as the
    // file has no single line for it.
    for (const double seconds : {86400.0, 90000.0})
    {
      OthLib::OTHExpandedPosition set;
      set.setTime(seconds, year);
      // Positions are set in radians, so the degrees are converted here.
      const double lla[3] = {12 * kelCore::DEG2RAD, 13 * kelCore::DEG2RAD, 0.0};
      set.setPosition(lla);
      // Packing the reports with the library's own type keeps them in the form its reader expects,
      // without writing the fields by hand.
      reports += set.packToString();
    }
    return "MSGID/XCTC/GOLD/0042/MAR\nCTC/T001/A/F3/SHIP/F5/F6/F7/SC1/F9/F10/F\n" + reports + "ENDAT\n";
  };
  const std::vector<std::string> refusal{
    "The Reference Year (2019) of the new file does not match the current Reference Year (2020)\n"
    "Append operation aborted.\n"};
  expectAppends({
    {"an ASI file of 2019", "track.asi", asiFile("2019"), AsiScenarioFile::REFUSED, refusal},
    {"an ASI file of 2020", "track.asi", asiFile("2020"), 0, {}},
    {"an OTG file of 2019", "contacts.otg", otgFile(2019), AsiScenarioFile::REFUSED, refusal},
    {"an OTG file of 2020", "contacts.otg", otgFile(2020), 0, {}},
  });
}

TEST_F(AsiScenarioFileTest, FilesOutsideTheTimeWindowAreRefusedAndFilesTouchingItPass)
{
  struct Case
  {
    const char* name;
    double lower;
    double upper; ///< -1: no bound
    const char* message;
  };
  // The model's span runs from 10 to 30 s. An upper bound of 9.5 s or a lower one of 30.25 s
  // misses it by a fraction, while a bound equal to 10 or 30 s shares one time with it and passes.
  // A bound that is not given reads "(none)" in the message.
  const Case cases[] = {
    {"upper bound before the start", -1.0, 9.5,
     "Input file times are outside requested min (none) and max (9.5) filter time ranges.\nLoad operation "
     "aborted.\n"},
    {"lower bound after the end", 30.25, 40.0,
     "Input file times are outside requested min (30.25) and max (40) filter time ranges.\nLoad operation "
     "aborted.\n"},
    {"bounds touching the span", 30.0, 40.0, nullptr},
    {"upper bound at the start", -1.0, 10.0, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Messages gather across imports, so those of the row before must go first.
    messages_.clear();
    const kelCore::TimeStamp lower = at(c.lower);
    const kelCore::TimeStamp upper = at(c.upper);
    // A negative number means no bound and is passed as a null pointer; the time stamp built from
    // it above is not used.
    const int result = transmit(newModel(), c.lower < 0 ? nullptr : &lower, c.upper < 0 ? nullptr : &upper);
    const std::vector<std::string> calls = host_.take();
    if (c.message)
    {
      EXPECT_EQ(1, result);
      EXPECT_EQ(std::vector<std::string>{c.message}, messages_);
      // The span is checked before the host's scenario is deleted, so a refused file leaves it in
      // place.
      EXPECT_TRUE(calls.empty());
    }
    else
    {
      EXPECT_EQ(0, result);
      EXPECT_TRUE(messages_.empty());
      EXPECT_FALSE(calls.empty());
    }
  }
}

TEST_F(AsiScenarioFileTest, ACancelledImportSendsNothing)
{
  // Answers the progress dialog as if the user had cancelled: the import reads that from the
  // second integer of the record.
  host_.host.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 4, [](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = 1;
    return &record;
  });
  ASIPlugin::ProgressPrinter printer("/data/run.asi");
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0});
  // Calls the importer directly because this test has to pass a progress printer, through which
  // the cancellation is noticed.
  EXPECT_EQ(1, AsiScenarioFileTestAccess::transmitLoaded(file_, std::move(model), nullptr, nullptr, false, messages_,
                 &printer));
  EXPECT_TRUE(host_.take().empty());
  EXPECT_TRUE(AsiScenarioFileTestAccess::hasModel(file_)); // kept until the next flush
}

TEST_F(AsiScenarioFileTest, ALowerBoundStartsAnInterpolatingPlatformWithItsStateAtTheBound)
{
  // The bound lies between the states at 10 and 20 s. The platform is created with its state
  // worked out for 15 s, and the one at 10 s is not sent.
  const kelCore::TimeStamp lower = at(15.0);
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0, 30.0});
  EXPECT_EQ(0, transmit(std::move(model), &lower));
  const std::vector<std::string> calls = host_.take();
  // Eleven settings, then the creation, the batch of points and the interpolation flag, so the
  // platform's calls start at index 11.
  ASSERT_EQ(14u, calls.size());
  EXPECT_EQ("createPlatform ALPHA/7/jet.png " + pointAt(15.0), calls[11]);
  EXPECT_EQ("addDataPoints 101 [" + pointAt(20.0) + "] [" + pointAt(30.0) + "]", calls[12]);
}

TEST_F(AsiScenarioFileTest, AnUpperBoundEndsThePlatformWithItsStateAtTheBound)
{
  // The bound lies between the states at 20 and 30 s, so the batch ends with a state worked out
  // for 25 s in place of the one at 30 s.
  const kelCore::TimeStamp upper = at(25.0);
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0, 30.0});
  EXPECT_EQ(0, transmit(std::move(model), nullptr, &upper));
  const std::vector<std::string> calls = host_.take();
  ASSERT_EQ(14u, calls.size());
  EXPECT_EQ("createPlatform ALPHA/7/jet.png " + pointAt(10.0), calls[11]);
  EXPECT_EQ("addDataPoints 101 [" + pointAt(20.0) + "] [" + pointAt(25.0) + "]", calls[12]);
}

TEST_F(AsiScenarioFileTest, APlatformEndingAtOrBeforeTheLowerBoundIsNotSent)
{
  // The bound equals the last state's time. The file still touches the window, so the import
  // succeeds, but the platform has nothing after the bound and is not created.
  const kelCore::TimeStamp lower = at(30.0);
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0, 30.0});
  EXPECT_EQ(0, transmit(std::move(model), &lower));
  EXPECT_EQ(11u, host_.take().size()); // the scenario settings only
}

TEST_F(AsiScenarioFileTest, ANewPlatformGetsItsOffsetsAndOverlaysAfterItsCreation)
{
  auto model = newModel();
  PlatformUD* platform = addPlatform(*model, 3, "ALPHA", 7, {10.0});
  // Offsets and overlays are kept in the header, apart from the states, and are sent in calls of
  // their own once the platform has a host id.
  platform->header()->setPositionOffset(0.0, 0.0, 5.0);
  platform->header()->SetCourseOffset(5.0f);
  platform->header()->SetAttachedGOGFile("a.gog");
  platform->header()->SetAttachedGOGFile("b.gog");
  // The pattern is a local object lent to the platform by pointer, so it has to live until the
  // transmit has read its file name.
  RCSLUTUD rcs;
  rcs.setFileName("/data/jet.rcs");
  platform->setRadarCrossSection(&rcs);
  PlatformUD* plain = addPlatform(*model, 4, "BRAVO", 8, {10.0});
  // An offset of zero is set explicitly here and leads to no call, as the expected list for the
  // second platform shows.
  plain->header()->setPositionOffset(0.0, 0.0, 0.0);
  EXPECT_EQ(0, transmit(std::move(model)));
  const std::vector<std::string> calls = host_.take();
  // The calls after the creation name host id 101, which exists only from then on. The course
  // offset of 5 arrives as the first of three orientation values, and both overlays are attached
  // in the order they were added.
  EXPECT_EQ((std::vector<std::string>{"createPlatform ALPHA/7/jet.png " + pointAt(10.0),
              "setPlatformRCSPatternFileName 101 /data/jet.rcs", "setObjectOffset 101 (0,0,5)", "setPlatformOrientationOffset 101 (5,0,0)", "loadGOGFile a.gog 101 1",
              "loadGOGFile b.gog 101 1", "setPlatformInterpolate 101 1",
              "createPlatform BRAVO/8/jet.png " + pointAt(10.0), "setPlatformInterpolate 102 1"}),
            std::vector<std::string>(calls.begin() + 11, calls.end()));
}

TEST_F(AsiScenarioFileTest, GivenVelocitiesAndAccelerationsAreSentAndDerivedOnesAreNot)
{
  auto model = newModel();
  // Added without states, so that the one below can carry its own orientation, velocity and
  // acceleration.
  PlatformUD* platform = addPlatform(*model, 3, "ALPHA", 7, {});
  const double orientation[] = {0.25, 0.5, 0.125};
  const double velocity[] = {1.0, 2.0, 3.0};
  const double acceleration[] = {0.5, 0.25, 0.0};
  platform->AddState(10.0, LLA, orientation, velocity, acceleration);
  platform->AddOnOffCmd(10.0, true);
  // Its two states would allow a velocity to be derived, which must not be sent as if the file had
  // given it.
  addPlatform(*model, 4, "BRAVO", 8, {10.0, 20.0});
  EXPECT_EQ(0, transmit(std::move(model)));
  const std::vector<std::string> calls = host_.take();
  // Eleven settings, two calls for the first platform, which has one state, and three for the
  // second, which has two. The second creation is therefore at index 13.
  ASSERT_EQ(16u, calls.size());
  EXPECT_EQ("createPlatform ALPHA/7/jet.png t=10 pos(0.1,0.2,30) ori(0.25,0.5,0.125) vel(1,2,3) acc(0.5,0.25,0)" +
              FRAME,
            calls[11]);
  EXPECT_EQ("createPlatform BRAVO/8/jet.png " + pointAt(10.0), calls[13]);
}

TEST_F(AsiScenarioFileTest, APlatformWithoutHeaderIsPassedOver)
{
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0})->SetHeader(nullptr); // the scenario still frees the header
  addPlatform(*model, 4, "BRAVO", 8, {10.0});
  EXPECT_EQ(0, transmit(std::move(model)));
  const std::vector<std::string> calls = host_.take();
  // The second platform gets host id 101, so nothing was created for the one without a header.
  EXPECT_EQ((std::vector<std::string>{"createPlatform BRAVO/8/jet.png " + pointAt(10.0), "setPlatformInterpolate 101 1"}),
            std::vector<std::string>(calls.begin() + 11, calls.end()));
}

TEST_F(AsiScenarioFileTest, ARefusedPlatformIsCreatedByItsNextState)
{
  // The host turns down one creation and gives out no id for it.
  host_.refusals = 1;
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0, 30.0});
  EXPECT_EQ(0, transmit(std::move(model)));
  const std::vector<std::string> calls = host_.take();
  // The state at 10 s is lost with the refused creation. The one at 20 s is used for a new
  // attempt, which succeeds as 101, and only the state at 30 s is left for the batch.
  EXPECT_EQ((std::vector<std::string>{"createPlatform ALPHA/7/jet.png " + pointAt(10.0),
              "createPlatform ALPHA/7/jet.png " + pointAt(20.0), "addDataPoints 101 [" + pointAt(30.0) + "]",
              "setPlatformInterpolate 101 1"}),
            std::vector<std::string>(calls.begin() + 11, calls.end()));
}

TEST_F(AsiScenarioFileTest, AnAppendedPlatformJoinsTheHostPlatformOfItsOriginalIdAndCallSign)
{
  host_.initialized = true;
  // Shares the original id 7 but not the call sign. It is added first, so taking the first match
  // for the id would send the points to 101.
  host_.add(DOVeri::PI_OBJECT_PLATFORM, "OTHER", 7);
  const uint64_t alpha = host_.add(DOVeri::PI_OBJECT_PLATFORM, "ALPHA", 7);
  auto model = newModel();
  addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0});
  // Has the original id as well, but a call sign the host does not know, so it has to become a new
  // platform.
  addPlatform(*model, 4, "CHARLIE", 7, {10.0});
  EXPECT_EQ(0, transmit(std::move(model), nullptr, nullptr, true));
  ASSERT_EQ(102u, alpha);
  const std::vector<std::string> calls = host_.take();
  // The searches go by original id alone, and the call sign then chooses among the matches. The
  // first platform therefore adds its points to 102, while the last finds no match and is created
  // as 103.
  EXPECT_EQ((std::vector<std::string>{"findObjectsByOriginalID 7", "findObjectsByOriginalID 7",
              "findObjectsByOriginalID 7",
              "addDataPoints 102 [" + pointAt(10.0) + "] [" + pointAt(20.0) + "]", "setPlatformInterpolate 102 1",
              "findObjectsByOriginalID 7", "createPlatform CHARLIE/7/jet.png " + pointAt(10.0),
              "setPlatformInterpolate 103 1"}),
            calls);
}

TEST_F(AsiScenarioFileTest, FilesOfOneReadShareTheirHostPlatforms)
{
  auto first = newModel();
  addPlatform(*first, 3, "ALPHA", 7, {10.0});
  EXPECT_EQ(0, transmit(std::move(first)));
  host_.take();
  host_.initialized = true;
  auto second = newModel();
  addPlatform(*second, 3, "ALPHA", 7, {20.0});
  // The same importer has already sent platform 3 as host id 101 and remembers it. The new state
  // goes straight there, without a search by original id and without a second creation.
  EXPECT_EQ(0, transmit(std::move(second), nullptr, nullptr, true));
  EXPECT_EQ((std::vector<std::string>{"addDataPoints 101 [" + pointAt(20.0) + "]", "setPlatformInterpolate 101 1"}),
            host_.take());
}

TEST_F(AsiScenarioFileTest, APlatformHostingNothingLosesItsTrackOnceSent)
{
  auto model = newModel();
  PlatformUD* platform = addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0});
  PlatformUD* carrier = addPlatform(*model, 4, "BRAVO", 8, {10.0, 20.0});
  // A laser on the second platform is the only difference between the two, so it decides which
  // track is kept.
  model->addLaser(carrier);
  // The importer owns the model after the move and keeps it once it is sent, so this pointer and
  // the platform pointers stay valid for the checks below.
  ScenarioUD* kept = model.get();
  EXPECT_EQ(0, transmit(std::move(model)));
  ASSERT_EQ(platform, kept->findPlatform(3));
  // The states are released once they are sent, since no other entity depends on this platform;
  // the platform itself stays in the model.
  EXPECT_EQ(0u, platform->motion()->Size());
  EXPECT_EQ(2u, carrier->motion()->Size()); // its laser may need the track
}

TEST_F(AsiScenarioFileTest, CategoryValuesAreLedByTheValueInForceAtTheLowerBound)
{
  struct Case
  {
    double lower;
    std::vector<std::string> sent;
  };
  // With a bound at 20 s the value A, set at 10 s, is in force and is sent at the bound, followed
  // by B at its own time. With a bound at 5 s nothing is in force yet, so both values keep their
  // times.
  const Case cases[] = {
    {20.0, {"addCategoryData 101 t=20 Mode=A", "addCategoryData 101 t=30 Mode=B"}},
    {5.0, {"addCategoryData 101 t=10 Mode=A", "addCategoryData 101 t=30 Mode=B"}},
    {35.0, {}},
    // At the time of a value, that value alone: the one before it is no longer in force there.
    {30.0, {"addCategoryData 101 t=30 Mode=B"}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.lower);
    // Each case gets its own importer, so no platform remembered from the case before is taken for
    // this one's.
    AsiScenarioFile file;
    auto model = newModel();
    // The span is extended to 40 s; with its usual end of 30 s the case with a bound at 35 s would
    // be refused as a whole.
    model->endTime = 40.0;
    PlatformUD* platform = addPlatform(*model, 3, "ALPHA", 7, {10.0, 20.0, 30.0, 40.0});
    model->addCategoryData(platform, 10.0, "Mode", "A", false);
    model->addCategoryData(platform, 30.0, "Mode", "B", false);
    const kelCore::TimeStamp lower = at(c.lower);
    AsiScenarioFileTestAccess::transmitLoaded(file, std::move(model), &lower, nullptr, false, messages_);
    std::vector<std::string> sent;
    for (const std::string& call : host_.take())
      if (call.rfind("addCategoryData", 0) == 0)
        sent.push_back(call);
    EXPECT_EQ(c.sent, sent);
    host_.entities.clear();
    host_.nextId = 101;
  }
}

TEST(CoordinateSystemFlagTest, ModelSystemsMapToThePluginSystemsWithGeodeticForTheRest)
{
  // The values 6, 7 and 10 have no system of their own in the plugin interface and become
  // geodetic, as does 42, which stands for a value the model does not define.
  const std::pair<int, DOVeri::PICoordSystem_t> cases[] = {
    {0, DOVeri::PI_COORDSYS_NED}, {1, DOVeri::PI_COORDSYS_NWU}, {2, DOVeri::PI_COORDSYS_ENU},
    {3, DOVeri::PI_COORDSYS_LLA}, {4, DOVeri::PI_COORDSYS_ECEF}, {5, DOVeri::PI_COORDSYS_XEAST},
    {6, DOVeri::PI_COORDSYS_LLA}, {7, DOVeri::PI_COORDSYS_LLA}, {8, DOVeri::PI_COORDSYS_GTP},
    {9, DOVeri::PI_COORDSYS_ECI}, {10, DOVeri::PI_COORDSYS_LLA}, {42, DOVeri::PI_COORDSYS_LLA},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.second, convertCoordinateSystemFlag(UTILS::ECoordSystemType(c.first))) << c.first;
}

TEST(TimeWindowSelectionTest, SelectsTheEntriesBetweenTheBoundsBothIncluded)
{
  ScenarioUD model;
  // The keys of the map are seconds of the model's reference year. It has to be the year the
  // bounds count from, or they would not compare.
  model.setReferenceYear(1970);
  const std::map<double, int> entries{{10.0, 1}, {20.0, 2}, {30.0, 3}};
  struct Case
  {
    double lower; ///< -1: no bound
    double upper; ///< -1: no bound
    std::vector<double> window;
  };
  // Bounds equal to a key select it, as 20 to 20 does. Bounds that fall between two keys, such as
  // 21 to 29, select nothing and must give two equal iterators. Without one bound that side is
  // open.
  const Case cases[] = {
    {20, 20, {20}},  {15, 25, {20}},     {21, 29, {}},         {31, -1, {}},   {-1, 5, {}},
    {10, 30, {10, 20, 30}}, {-1, -1, {10, 20, 30}}, {-1, 20, {10, 20}}, {30, -1, {30}}, {5, 9, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.lower) + " " + std::to_string(c.upper));
    const kelCore::TimeStamp lower = at(c.lower);
    const kelCore::TimeStamp upper = at(c.upper);
    // Both iterators start at the end, so the loop below is well defined even if the call sets
    // neither.
    auto begin = entries.end();
    auto end = entries.end();
    getAtOrInBetweenBeginAndEndIterators(&model, &entries, c.lower < 0 ? nullptr : &lower,
      c.upper < 0 ? nullptr : &upper, begin, end);
    std::vector<double> window;
    for (auto it = begin; it != end; ++it)
      window.push_back(it->first);
    EXPECT_EQ(c.window, window);
  }
}

TEST(TimeWindowSelectionTest, AStaticEntryIsAlwaysSelectedUnlessTheBoundsAreReversed)
{
  // Stands in for the application, so that the error notice about reversed bounds is recorded.
  ImportHost host;
  ScenarioUD model;
  model.setReferenceYear(1970);
  // The key -1 marks an entry without a time. It is selected for the window from 50 to 60 s,
  // although as a number it lies before it.
  const std::map<double, int> entries{{-1.0, 1}};
  const kelCore::TimeStamp lower = at(50.0);
  const kelCore::TimeStamp upper = at(60.0);
  auto begin = entries.end();
  auto end = entries.end();
  getAtOrInBetweenBeginAndEndIterators(&model, &entries, &lower, &upper, begin, end);
  ASSERT_EQ(entries.begin(), begin);
  EXPECT_EQ(entries.end(), end);

  // The same bounds in reverse order: both iterators are set to the end, which selects nothing,
  // and an error notice says why.
  getAtOrInBetweenBeginAndEndIterators(&model, &entries, &upper, &lower, begin, end);
  EXPECT_EQ(entries.end(), begin);
  EXPECT_EQ(entries.end(), end);
  EXPECT_EQ(std::vector<std::string>{"Time range minTimeFilter is > maxTimeFilter\n"},
            host.host.notices(ZADezuri::NOTIFY_ERROR));

  const std::map<double, int>* none = nullptr;
  // Starts at the beginning and not at the end, so that a call which set it to the end would be
  // noticed. For a null map the iterators must stay as they were.
  auto untouched = entries.begin();
  getAtOrInBetweenBeginAndEndIterators(&model, none, &lower, &upper, untouched, end);
  EXPECT_EQ(entries.begin(), untouched);
}

TEST_F(AsiScenarioFileTest, StatusAndColourChangesAreLedByTheirValueAtTheLowerBound)
{
  auto model = newModel();
  PlatformUD* platform = addPlatform(*model, 3, "ALPHA", 7, {10.0});
  platform->AddOnOffCmd(30.0, false);
  platform->AddColorCmd(10.0, 0x11223344, false);
  platform->AddColorCmd(30.0, 0x55667788, false);
  // Gives the importer its current model, which the calls below work with. What this load sends is
  // of no interest and is dropped.
  AsiScenarioFileTestAccess::transmitLoaded(file_, std::move(model), nullptr, nullptr, false, messages_);
  // Enters the host id by hand, so the expected calls can rely on 101.
  AsiScenarioFileTestAccess::enterHostId(file_, *platform, 101);
  host_.take();

  const kelCore::TimeStamp l20 = at(20.0);
  const kelCore::TimeStamp u25 = at(25.0);
  const kelCore::TimeStamp l10 = at(10.0);
  // At 20 s the status set at 10 s is in force, so it is sent with the time of the bound, and the
  // change at 30 s follows. The upper bound of 25 s keeps the second colour out.
  AsiScenarioFileTestAccess::activeMap(file_, platform, &l20, nullptr);
  AsiScenarioFileTestAccess::colorMap(file_, platform, &l20, &u25);
  EXPECT_EQ((std::vector<std::string>{"setStatus 101 1 t=20", "setStatus 101 0 t=30", "setColor 101 0x44332211 t=20"}),
            host_.take());

  // The bound now falls exactly on the first change, so the leading value carries the same time as
  // the change itself, and the later changes at 30 s follow.
  AsiScenarioFileTestAccess::activeMap(file_, platform, &l10, nullptr);
  AsiScenarioFileTestAccess::colorMap(file_, platform, &l10, nullptr);
  EXPECT_EQ((std::vector<std::string>{"setStatus 101 1 t=10", "setStatus 101 0 t=30", "setColor 101 0x44332211 t=10",
              "setColor 101 0x44332211 t=10", "setColor 101 0x88776655 t=30"}),
            host_.take());

  // The bound lies after the last change of both. The second colour is in force and is sent at 40
  // s; the status is off by then, and no call is made for it.
  const kelCore::TimeStamp l40 = at(40.0);
  AsiScenarioFileTestAccess::activeMap(file_, platform, &l40, nullptr);
  AsiScenarioFileTestAccess::colorMap(file_, platform, &l40, nullptr);
  EXPECT_EQ(std::vector<std::string>{"setColor 101 0x88776655 t=40"}, host_.take());
}

}
