// The file-writer plug-in object in the running host: what its start-up registers and its close withdraws,
// and the file-writer service, called as another plug-in calls it, exporting a sample as ASI and as a
// scenario archive with its messages and results.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/FileWriterInterface.h"
#include "pluginapi/LiveLoggingInterface.h"
#include "pluginapi/ServiceNames.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/filewriter/FileWriterPlugin.h"
#include "plugins/filewriter/exportoptions/ExportDelegates.h"
#include "plugins/filewriter/test/CommandLineArguments.h"
#include "kelData/LinearInterpolator.h"
#include "testing/AsiScenarioRead.h"
#include "testing/DrawnHeadings.h"
#include "testing/FullFileSystem.h"
#include "testing/HeadingTracks.h"
#include "utils/files/FileHelpers.h"
#include "testing/PluginDataHost.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"

using PluginClient::Interfaces::FileWriterInterface;

namespace
{

// Each test gets its own host with the plug-in already started in it, two clients that bind to its
// services as another plug-in would, and a scratch directory for output. The constructor binds
// neither client, so a test binds the one it needs.
class FileWriterPluginTest : public ::testing::Test
{
protected:
  // The members are built before this body runs, so the host is in place when the plug-in starts.
  // The arguments are empty: no flag or parameter takes part in the start-up.
  FileWriterPluginTest() { EXPECT_EQ(0, plugin_.StartUp(FileWriterTest::Arguments())); }

  ~FileWriterPluginTest() override
  {
    // The clients let go before the plug-in closes. Both steps belong in the destructor's body
    // because the members, the host among them, are still alive there.
    client_.unbind(PluginClient::Interfaces::FILE_WRITER_SERVICE_NAME);
    liveClient_.unbind(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME);
    plugin_.Close();
  }

  /// The service as another plug-in binds to it; null when it is not served.
  FileWriterInterface* service()
  {
    client_.bind(PluginClient::Interfaces::FILE_WRITER_SERVICE_NAME);
    return client_.getInterface();
  }

  /// The console lines since the last call. The service's messages end without a line feed, so the
  /// console holds the last of them until a line feed ends it.
  std::vector<std::string> takeLines()
  {
    ZADezuri::debugPrint("\n");
    std::vector<std::string> texts;
    // The added line feed can leave an empty line of its own when no text was waiting. Empty texts
    // are dropped, so a quiet stretch gives an empty list.
    for (const auto& line : host_.host.lines)
      if (!line.text.empty())
        texts.push_back(line.text);
    host_.host.lines.clear();
    return texts;
  }

  static size_t platformLines(const std::string& text)
  {
    // The line feed before the keyword ties a match to the start of a line, and the space after it
    // keeps longer keywords out. A header line followed by "PlatformID 1" and "PlatformID 2" on
    // lines of their own gives 2; a PlatformID on the very first line of the text is not counted.
    size_t count = 0;
    for (size_t at = text.find("\nPlatformID "); at != std::string::npos; at = text.find("\nPlatformID ", at + 1))
      ++count;
    return count;
  }

  PluginHostTest::PluginHost host_;
  FileWriterPlugin plugin_;
  ZADezuri::BasicClient<FileWriterInterface> client_;
  ZADezuri::BasicClient<PluginClient::Interfaces::LiveLoggingInterface> liveClient_;
  kelTest::ScratchDirectory scratch_;
};

TEST_F(FileWriterPluginTest, StartUpServesTheWriterLiveLoggingAndBothExportHandlersAndCloseWithdrawsTheServices)
{
  EXPECT_NE(nullptr, service());
  liveClient_.bind(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME);
  EXPECT_NE(nullptr, dynamic_cast<FileWriterLib::LiveLoggingAdapter*>(liveClient_.getInterface()));
  EXPECT_NE(nullptr, dynamic_cast<FileWriterLib::AsiExportDelegate*>(host_.exportDelegate("asi")));
  EXPECT_NE(nullptr, dynamic_cast<FileWriterLib::AsiZipExportDelegate*>(host_.exportDelegate("zip")));
  EXPECT_EQ(std::vector<std::string>(), takeLines());
  // Closed while both clients are still bound: their interfaces must turn null through the
  // withdrawal alone, without an unbind.
  EXPECT_EQ(0, plugin_.Close());
  EXPECT_EQ(nullptr, client_.getInterface());
  EXPECT_EQ(nullptr, liveClient_.getInterface());
  EXPECT_EQ(std::vector<std::string>(), takeLines());
  // The fixture's close finds nothing registered.
  plugin_.StartUp(FileWriterTest::Arguments());
}

TEST_F(FileWriterPluginTest, ALiveScenarioIsNamedByItsStartAndTheProcessUntilAFileIsLoadedClosedOrLiveModeEnds)
{
  // Holds the clock at its default instant, which the expected name spells as day 318 of 2023,
  // 22:13:20, that is 14 November.
  const kelTest::ScopedSystemTime now;
  const std::string named = "Scenario Started at 318 2023 22:13:20.000000 PID = " + std::to_string(getpid());
  for (const PIApplicationEvents_t forgetting : {PI_APPEVENT_LOADFILE, PI_APPEVENT_CLOSEFILE, PI_APPEVENT_LIVETOFILE})
  {
    // Live mode is entered again for each event, so there is a name to forget every time;
    // otherwise the second and third events would be checked against a name already empty.
    plugin_.listenToEvents(PI_APPEVENT_TOLIVE, nullptr);
    EXPECT_EQ(named, plugin_.liveLogging().scenarioIdentifier());
    plugin_.listenToEvents(forgetting, nullptr);
    EXPECT_EQ("", plugin_.liveLogging().scenarioIdentifier()) << forgetting;
  }
}

TEST_F(FileWriterPluginTest, TheOptionsSetThroughTheServiceReadBackAsTheOptionsRecordKeepsThem)
{
  FileWriterInterface* writer = service();
  ASSERT_NE(nullptr, writer);
  // The name reads back tidied: the backslash has become a slash, and the angle brackets, the bar
  // and the question mark are gone, while the digit between the brackets stays.
  writer->setFileName("/data/run\\day<1>|two?.asi");
  EXPECT_EQ("/data/run/day1two.asi", writer->fileName());
  writer->setStartTime(12.5);
  writer->setEndTime(99.0);
  writer->setShowGui(true);
  writer->setFilePath(PIORVANE::PI_FILENAME_STRIPPED);
  writer->setTimeFormat(DOVeri::PI_TIMEFORMAT_DTG);
  writer->setCull(true);
  writer->setCullAngle(2.5);
  writer->setIncludeModels(true);
  writer->setCoordinateSystem(DOVeri::PI_COORDSYS_ECEF);
  writer->setSaveExternalFiles(false);
  EXPECT_EQ(12.5, writer->startTime());
  EXPECT_EQ(99.0, writer->endTime());
  EXPECT_TRUE(writer->showGui());
  EXPECT_EQ(PIORVANE::PI_FILENAME_STRIPPED, writer->filePath());
  EXPECT_EQ(6, writer->timeFormat());
  EXPECT_TRUE(writer->isCullEnabled());
  EXPECT_EQ(2.5, writer->cullAngle());
  EXPECT_TRUE(writer->includeModels());
  EXPECT_EQ(DOVeri::PI_COORDSYS_ECEF, writer->coordinateSystem());
  EXPECT_FALSE(writer->getSaveExternalFiles());
  writer->setSaveExternalFiles(true);
  EXPECT_TRUE(writer->getSaveExternalFiles());
}

TEST_F(FileWriterPluginTest, TheLiveLoggingSettingsReadBackThroughTheService)
{
  liveClient_.bind(PluginClient::Interfaces::LIVE_LOGGING_SERVICE_NAME);
  PluginClient::Interfaces::LiveLoggingInterface* logging = liveClient_.getInterface();
  ASSERT_NE(nullptr, logging);
  // Both variables start with values other than the expected defaults, so the checks pass only if
  // the call writes to them.
  bool useInterval = true;
  double seconds = 0.0;
  logging->interval(useInterval, seconds);
  EXPECT_FALSE(useInterval);
  EXPECT_EQ(600.0, seconds);
  EXPECT_EQ(-1.0, logging->startTime());
  EXPECT_EQ(-1.0, logging->haltTime());

  logging->setFilename("/data/run\\day<1>|two?.asi");
  logging->setForceOverwrite(true);
  logging->setInterval(true, 90.5);
  logging->setOrganizeByDate(true);
  EXPECT_EQ("/data/run/day1two.asi", logging->filename());
  EXPECT_TRUE(logging->forceOverwrite());
  logging->interval(useInterval, seconds);
  EXPECT_TRUE(useInterval);
  EXPECT_EQ(90.5, seconds);
  EXPECT_TRUE(logging->organizeByDate());

  // A start or halt time before 0 means none.
  const std::vector<std::pair<double, double>> times = {{0.0, 0.0}, {-5.0, -1.0}, {120.0, 120.0}, {120.0, 120.0}};
  // Zero is a real time and is kept as 0.0, while -5.0 reads back as -1.0, the value an unset time
  // has. The 120.0 pair comes twice, which shows that setting the same time again leaves it as it
  // is.
  for (const auto& [given, kept] : times)
  {
    logging->setStartTime(given);
    logging->setHaltTime(given);
    EXPECT_EQ(kept, logging->startTime()) << given;
    EXPECT_EQ(kept, logging->haltTime()) << given;
  }
}

// A live log whose feed falls silent: the host's periodic call writes what came to the file's disk once a flush interval
// of the wall clock has passed since the last flush, though no fix follows, so that a kill then loses none of it.
TEST_F(FileWriterPluginTest, TheHostsPeriodicCallWritesASilentLiveLogToItsDisk)
{
  kelTest::ScopedSystemTime wallClock;
  FileWriterLib::LiveLoggingAdapter& logging = plugin_.liveLogging();
  const std::string file = scratch_.file("live.asi");
  logging.setFilename(file);
  ASSERT_EQ(ZADezuri::PI_RECORDING_OK, logging.startLogging(100.0));
  const DOVeri::PIPlatformHeader header("ship", 0, "ship.ive");
  const auto fixAt = [](double time) {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.75, -1.3, 0.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  };
  const DOVeri::PIPlatformPoint first = fixAt(100.0);
  // The platform is created with its first fix, at 100.0. That fix accounts for the single line
  // found on disk before the periodic call; the fixes at 101.0 and 102.0 are still held back then.
  logging.createPlatform(100.0, 1, &header, &first);
  for (const double time : {101.0, 102.0})
  {
    wallClock.advance(0.5);
    const DOVeri::PIPlatformPoint fix = fixAt(time);
    logging.addDataPoint(time, 1, &fix);
  }
  // The clock now stands 2.0 s past the start: twice 0.5 s around the fixes and 1.0 s of silence.
  // This last step makes a flush due with no fix arriving to cause it.
  wallClock.advance(1.0);
  const auto linesOnDisk = [&file]() {
    const std::string text = kelTest::readFile(file);
    size_t count = 0;
    for (size_t at = text.find("PlatformData "); at != std::string::npos; at = text.find("PlatformData ", at + 1))
      ++count;
    return count;
  };
  EXPECT_EQ(1u, linesOnDisk());
  EXPECT_EQ(0, plugin_.Callback());
  EXPECT_EQ(3u, linesOnDisk());
  // Logging stops only after the count, so the three lines on disk cannot be the work of the stop.
  EXPECT_EQ(ZADezuri::PI_RECORDING_OK, logging.stopLogging());
}

TEST_F(FileWriterPluginTest, WithoutAScenarioOrForAnUnknownFormatNothingIsWritten)
{
  FileWriterInterface* writer = service();
  ASSERT_NE(nullptr, writer);
  writer->setFileName(scratch_.file("out.zip"));
  host_.scenario.mode = 0;
  EXPECT_EQ(1, writer->write(FileWriterInterface::ZIP));
  EXPECT_EQ(std::vector<std::string>{"File Writer Setup Error: A scenario must be loaded before exporting"},
    takeLines());

  host_.scenario.mode = 1;
  // The cast gives a format the writer does not know. Two messages are printed here, and since the
  // first does not end with a line feed, the console joins them into the single line expected
  // below.
  EXPECT_EQ(1, writer->write(static_cast<FileWriterInterface::FileFormat>(2)));
  EXPECT_EQ(std::vector<std::string>{"File Writer: Received invalid file typeFile Writer: Failed to write to file. "
                                     "Check console for messages."},
    takeLines());
  EXPECT_FALSE(UTILS::fileIsFile(scratch_.file("out.zip")));
}

TEST_F(FileWriterPluginTest, TheServiceExportsTheLoadedSampleWithAllItsPlatformsAsAsiAndAsAnArchive)
{
  ASSERT_TRUE(kelTest::readAsiScenario(SAMPLES_DIR "/coastal-watch.asi"));
  std::vector<DOVeri::UniqueID_t> platforms;
  // More than one platform is required, so that an export that wrote just one of them could not
  // pass the counts below.
  ASSERT_GT(DOVeri::getPlatformList(&platforms), 1);
  // Drops whatever the reading printed, so the exact comparison after the ASI export sees the
  // writer's message alone.
  takeLines();
  FileWriterInterface* writer = service();
  ASSERT_NE(nullptr, writer);
  writer->setStartTime(DOVeri::getEarliestTime(0));
  writer->setEndTime(DOVeri::getLatestTime(0));

  writer->setFileName(scratch_.file("coastal.asi"));
  ASSERT_EQ(0, writer->write(FileWriterInterface::ASI));
  EXPECT_EQ(std::vector<std::string>{"File Writer: Successfully wrote file."}, takeLines());
  std::ifstream in(scratch_.file("coastal.asi"));
  EXPECT_EQ(platforms.size(), platformLines(std::string(std::istreambuf_iterator<char>(in), {})));

  // 28 December 2026, 09:30:00 UTC.
  const kelTest::ScopedSystemTime clock(1798450200.0);
  // The folder inside the archive takes the file's base name and the held clock: coastal at
  // 09:30:00 on 28 December 2026 gives coastal_20261228-093000, with coastal.asi in it.
  writer->setFileName(scratch_.file("coastal.zip"));
  testing::internal::CaptureStdout();
  ASSERT_EQ(0, writer->write(FileWriterInterface::ZIP));
  testing::internal::GetCapturedStdout();
  const std::vector<std::string> members = UTILS::listFilesInZip(scratch_.file("coastal.zip"));
  ASSERT_NE(members.end(), std::find(members.begin(), members.end(), "coastal_20261228-093000/coastal.asi"));
  std::ostringstream scenario;
  ASSERT_EQ(0, UTILS::saveFileFromZip(scratch_.file("coastal.zip"), "coastal_20261228-093000/coastal.asi", scenario));
  EXPECT_EQ(platforms.size(), platformLines(scenario.str()));
  // This host names companion files it does not write, which the archive reports before the result.
  const std::vector<std::string> lines = takeLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ("File Writer: Successfully wrote file.", lines.back());
}

// Through the service, as another plug-in exports, in the host a user has (Generate Orientation on, as in a fresh home):
// the tracks users meet exported over a window that begins in the truck's stop and the buoy's rest read back drawing
// the heading and pitch the scene drew.
TEST_F(FileWriterPluginTest, TheServicesExportReadsBackWithTheHeadingsAndPitchesTheSceneDrew)
{
  kelTest::DataSettings freshHome(true);
  kelData::LinearInterpolator interpolator;
  host_.api.setSettings(&freshHome);
  host_.store.setInterpolator(&interpolator);
  for (const kelTest::Track& track : kelTest::everyHeadingTrack(0.0))
    kelTest::addTrack(track);
  // Sampled before the export and the read-back, every 0.5 s over the same 100 to 220 s that are
  // exported, so the comparison has the original drawing to hold against the one from the file.
  const kelTest::DrawnHeadings drawn = kelTest::drawnHeadingsAt(kelTest::timesEvery(0.5, 100.0, 220.0));
  FileWriterInterface* writer = service();
  ASSERT_NE(nullptr, writer);
  writer->setStartTime(100.0);
  writer->setEndTime(220.0);
  const std::string target = scratch_.file("tracks.asi");
  writer->setFileName(target);
  ASSERT_EQ(0, writer->write(FileWriterInterface::ASI));
  ASSERT_TRUE(kelTest::readAsiScenario(target));
  kelTest::expectDrawnAsBefore(drawn, "the service's export", kelTest::readFile(target));
  // The interpolator and the settings are locals that end with this body, while the host lives on
  // until the fixture has closed the plug-in. Both pointers are withdrawn here so that the host
  // keeps no address of an ended object.
  host_.store.setInterpolator(nullptr);
  host_.api.setSettings(nullptr);
}

}
