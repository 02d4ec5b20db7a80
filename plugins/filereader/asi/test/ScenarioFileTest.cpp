#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include "plugins/filereader/asi/test/TestCommandSet.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"

namespace
{

using FileReaderTest::RecordingMessages;
using FileReaderTest::WrittenMessage;

/// Writes the text to a file of its own and reads it with every keyword command.
struct ScenarioRead
{
  explicit ScenarioRead(const std::string& text)
  {
    // The process id keeps test programs running at the same time apart. Reads within one process
    // reuse the path, which works because each removes its file before the next begins.
    path = (std::filesystem::temp_directory_path() / ("asi-read-" + std::to_string(getpid()) + ".asi")).string();
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // engine opens it. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << text;
    FileReaderPlugin::FileReaderEngine engine(parser);
    FileReaderPlugin::NullFileReaderProgress progress;
    result = engine.execute(path, messages, progress);
    std::filesystem::remove(path);
  }
  std::string path;
  AsiTest::TestCommandSet parser;
  RecordingMessages messages;
  // A value no test expects, so it cannot pass for a real result.
  int result = -99;
};

TEST(ScenarioFile, ReadsAWholeScenario)
{
  ScenarioRead read("Version 24\n"
                    "# a small scenario\n"
                    "ReferenceYear 2020\n"
                    "CoordSystem LLA\n"
                    "RefLLA 38:30:00N 77W 0\n"
                    "DegreeAngles 1\n"
                    "\n"
                    "PlatformID 1\n"
                    "PlatformName 1 \"Blue One\"\n"
                    "PlatformData 1 0 38.5 -77 1000 90 0 0 250\n"
                    "BeamID 1 2\n"
                    "BeamData 2 0 green 45 5 10000\n"
                    "GateID 2 3\n"
                    "GateData 3 0 red 45 5 2 2 100 500\n"
                    "DataTable 1 10 fuel remaining FLOAT64\n"
                    "DataTableRow 10 0 85.5\n");
  EXPECT_EQ(read.messages.texts(),
            (std::vector<std::string>{"Incomplete definition for Platform 1", "Incomplete definition for Beam 2",
                                      "Incomplete definition for Gate 3"}));
  // Nothing is created without a host, so the end-of-file check reports the three entities as errors.
  EXPECT_EQ(read.result, 2);
  EXPECT_EQ(read.parser.scenario->references, 1);
  EXPECT_EQ(read.parser.scenario->referenceYear(), 2020);
  // The platform can be looked up with its name even though its definition was reported as
  // incomplete.
  EXPECT_EQ(read.parser.scenario->getPlatformEntity(1)->name(), "Blue One");
  // Of the 16 lines, the version, the comment and the blank line are not logged, which leaves 13.
  // They still count as lines, so the first entry is at 3 and the last at 16.
  EXPECT_EQ(read.parser.log->entries.size(), 13u);
  EXPECT_EQ(read.parser.log->entries.front(), "ReferenceYear@3");
  EXPECT_EQ(read.parser.log->entries.back(), "DataTableRow@16");
}

TEST(ScenarioFile, ReportsProblemsWithTheirLines)
{
  ScenarioRead read("Version 3\n"
                    "CoordSystem LLA\n"
                    "RefLat 10\n"
                    "RefLon 20\n"
                    "Classification 4\n"
                    "PlatformID 1\n"
                    "PlatformID 1\n"
                    "PlatformData 2 0 1 2 3\n"
                    "BeamLengthCmd anything goes\n"
                    "Unheard of\n");
  EXPECT_EQ(read.messages.written,
            (std::vector<WrittenMessage>{
              {ZADezuri::NOTIFY_ERROR, "Line 7 PlatformID: Platform ID already used", 7},
              {ZADezuri::NOTIFY_ERROR, "Line 8 PlatformData: Could not find corresponding Platform ID", 8},
              {ZADezuri::NOTIFY_ERROR, "Incomplete definition for Platform 1", 0},
              {ZADezuri::NOTIFY_INFO, "The following 1 commands are unsupported:", 0},
              {ZADezuri::NOTIFY_INFO, "Command \"Unheard\" appeared 1 times", 0}}));
  EXPECT_EQ(read.result, 2);
  // The version line is not logged, so index 3 is the fourth command after it.
  EXPECT_EQ(read.parser.log->entries.at(3), "Classification@5");
}

TEST(ScenarioFile, AFileWithoutReferenceFailsAtTheEnd)
{
  ScenarioRead read("Version 15\nCoordSystem ECEF\n");
  EXPECT_EQ(read.messages.texts(), std::vector<std::string>{"Must specify reference origin via the RefLLA command"});
  // A missing origin gives -1, unlike the 2 that comes with reported entity errors.
  EXPECT_EQ(read.result, -1);
}

}
