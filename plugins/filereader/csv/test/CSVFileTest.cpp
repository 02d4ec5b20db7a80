/*
 * Feeds small range files to the CSV reader and checks what each read leaves behind: the scenario,
 * the reader's own getters, the printed text and the notices. Most tests list a file's lines and
 * build a Read, which writes them to a scratch directory and parses them through readFile; tests
 * that need a special path, a FIFO or a reader used twice call the parser or readFile themselves.
 * The recorded pause is shared by all tests and starts from zero at each readFile, so it has to be
 * looked at before the next one. The last test turns a whole read into text, to compare a reused
 * reader with a new one.
 */
#include <gtest/gtest.h>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "plugins/filereader/csv/CSVFile.h"
#include "plugins/filereader/csv/test/CsvLines.h"
#include "plugins/filereader/csv/test/GenericDataEntries.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

// Forwards to the reader's tokenizer, so that the cutting of a single line can be checked with no
// file and no scenario.
class CSVFileTestAccess
{
public:
  static std::vector<std::string> tokenize(const std::string& line)
  {
    CSVFile reader;
    // The vector starts with a leftover token, so a tokenizer that appended to its output instead
    // of replacing it would fail every case.
    std::vector<std::string> tokens = {"stale"};
    reader.csvTokenize_(&tokens, line);
    return tokens;
  }
};

namespace
{

using csvTest::PKL_PMRF;
using csvTest::PKL_SCORE;
using csvTest::PMRF_ORG;
using csvTest::SCORE_ORG;
using kelCore::DEG2RAD;

// Microseconds of pause asked for since the last readFile began. It lives outside any object
// because recordPause is handed the duration and nothing else.
unsigned int pausedFor = 0;
void recordPause(unsigned int microseconds)
{
  // Adds up rather than overwrites, so two pauses in one read show as their sum; nothing sleeps
  // here, which keeps the tests quick.
  pausedFor += microseconds;
}

/// The lines as the text of one file.
std::string fileText(const std::vector<std::string>& lines)
{
  // Ends every line with a newline, the last one too. An empty list thus gives a file of no bytes,
  // while a list holding one empty string gives a file with one blank line; the refusal test uses
  // both.
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

/// What one read gave: its result, its standard output, and the errors and warnings it told.
struct Outcome
{
  // The tests expect 0 for a finished read and 1 for a refused one, so -1 marks an outcome that
  // was never filled in.
  int result = -1;
  std::string out;
  std::string err;
  std::string warned;
};

/// Reads the file into the scenario with the reader, its pause recorded, capturing its standard output and its
/// notices.
Outcome readFile(CSVFile& reader, const std::string& path, ScenarioUD& scenario, int tangentPlane = 0)
{
  // Both captures have to stand before the parse starts, and their texts are copied into the
  // outcome while they are still alive.
  kelTest::StreamCapture outCapture(std::cout);
  kelTest::NotifyCapture notices;
  // Without this reset a second read in the same test would be credited with the pause of the
  // first.
  pausedFor = 0;
  // Has to be set before the parse, since an unrecognized origin asks for its pause in the middle
  // of it.
  reader.setPause(&recordPause);
  Outcome outcome;
  outcome.result = reader.ParseCSVFile(path.c_str(), &scenario, -1, tangentPlane);
  outcome.out = outCapture.text();
  outcome.err = notices.text(kelNotify::NOTIFY_ERROR);
  outcome.warned = notices.text(kelNotify::NOTIFY_WARN);
  return outcome;
}

/// Reads the lines as one file into the scenario, capturing its standard output and its notices.
struct Read
{
  // The whole read happens during construction, so results can be checked right after the
  // declaration. The scenario is the caller's, who may fill it beforehand to see what the read
  // overwrites.
  explicit Read(const std::vector<std::string>& lines, ScenarioUD& scenario)
    : path(scratch.write("range.csv", fileText(lines)))
  {
    const Outcome outcome = readFile(reader, path, scenario);
    result = outcome.result;
    out = outcome.out;
    err = outcome.err;
    warned = outcome.warned;
  }

  // Has to stay ahead of path: members are initialized in the order of their declaration, and
  // path's initializer writes the file through scratch.
  kelTest::ScratchDirectory scratch;
  std::string path;
  // Kept after the read so that tests can ask it for the data format, classification, converter
  // and latest time.
  CSVFile reader;
  int result = -1;
  std::string out;
  std::string err;     ///< the errors told, one a line
  std::string warned;  ///< the warnings told, one a line
};

/// The times of the points of the scenario's platform.
std::vector<double> pointTimes(const ScenarioUD& scenario, uint64_t id)
{
  std::vector<double> times;
  // The id has to be in the scenario, as at() throws for an unknown one, and the platform's motion
  // has to be a LinearPlatMotionUD, because the result of the cast is used at once.
  for (const auto& [time, state] : dynamic_cast<const LinearPlatMotionUD*>(scenario.platforms.at(id)->motion())->states())
    times.push_back(time);
  return times;
}

/// The times of the values of the generic data of the entity, in time order: 0 names the scenario's own, the events.
std::vector<double> dataTimes(const ScenarioUD& scenario, uint64_t id)
{
  std::vector<double> times;
  // An entry is a tuple with the time first; readSummary also takes the value, at index 2.
  for (const csvTest::Entry& entry : csvTest::entries(scenario.getGenericData(id)))
    times.push_back(std::get<0>(entry));
  return times;
}

// Follows the file's path in the error for an unknown format. The tests compare the whole message,
// so this has to match the reader's text letter for letter.
const char UNSUPPORTED[] = ": this .csv to .asi file converter only handles only PMRF and SCORE .csv files";

// A line with n commas gives n + 1 tokens: the first case has four commas and five tokens, the
// last of them empty. Quotes are ordinary characters, so a quoted "x,y" falls into two tokens that
// keep their quote marks, and an empty line gives one empty token rather than none.
TEST(CSVFileTest, CutsLinesAtEveryCommaWithoutQuotingOrTrimming)
{
  const struct
  {
    const char* line;
    std::vector<std::string> tokens;
  } cases[] = {
    {"POS,,a b, c,", {"POS", "", "a b", " c", ""}},
    {"A,\"x,y\",B", {"A", "\"x", "y\"", "B"}},
    {"", {""}},
    {",", {"", ""}},
    {"one", {"one"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.tokens, CSVFileTestAccess::tokenize(c.line)) << c.line;
}

// Fields 7 and 8 of a PKL line, counted from 0, settle the format, and so can an ORG line if
// nothing has settled it yet. The first line that settles it wins: PKL_SCORE followed by PKL_PMRF
// stays 1, while a PKL line with the unrecognized pair "Source,x" leaves the choice to the next.
// An origin counts by its whole degrees, so 33.9 is still taken for 1 and 34 is not.
TEST(CSVFileTest, ThePklLineNamesTheDataFormatInAnyCase)
{
  const struct
  {
    std::vector<std::string> lines;
    // 1 for SCORE, 2 for PMRF, 0 when no line settles it.
    int dataFormat;
  } cases[] = {
    {{"PKL,a,b,c,d,e,f,source,tid"}, 1},
    {{"PKL,a,b,c,d,e,f,vid,anything"}, 2},
    {{"PKL,a,b,c,d,e,f,Source,x", PKL_PMRF}, 2},
    {{PKL_SCORE, PKL_PMRF}, 1},
    {{"PKL,a,b,c,d,e,f,Source"}, 0},
    {{PKL_SCORE, PMRF_ORG}, 1},
    {{"ORG,22.5,-159.5,x,0"}, 2},
    {{"ORG,33.9,-118.9,x,0"}, 1},
    {{"ORG,34,-118,x,0"}, 0},
    // Origins that no whole degrees stand for: a NaN and values beyond every integer's range.
    {{"ORG,nan,-118.5,x,0"}, 0},
    {{"ORG,33.5,nan,x,0"}, 0},
    {{"ORG,1e300,-1e300,x,0"}, 0},
    {{"COM,hello", "SRC,a,b"}, 0},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    Read read(c.lines, scenario);
    EXPECT_EQ(c.dataFormat, read.reader.DataFormat()) << c.lines[0];
    // A format left at 0 is what makes the read fail, so the expected result follows from the
    // expected format.
    EXPECT_EQ(c.dataFormat == 0 ? 1 : 0, read.result);
  }
}

// The origin 22.5, -159.5 is near enough to choose the PMRF format but is not the known PMRF
// origin of 22.119439197, -159.91949881. The read therefore succeeds with a warning and still
// takes over the origin as written.
TEST(CSVFileTest, AnUnknownOriginIsWarnedAboutWithAPause)
{
  ScenarioUD scenario;
  Read read({"ORG,22.5,-159.5,x,7"}, scenario);
  EXPECT_EQ(0, read.result);
  const std::string less(43, '<');
  const std::string warning = ">>>>>>>>>>>>>>>>> WARNING >>>>>>>>>>>>>>>>>";
  EXPECT_EQ(less + "\n" + warning + "\n" + less + "\n" +
      "Reference origin from ORG line is not recognized.  The ORG reference\n"
      "origin will be used but some data may appear to have incorrect positions.\n"
      "Please ensure that the reference origin set in ORG is correct.\n" +
      less + "\n" + warning + "\n" + less + "\n\nContinuing parsing in a moment...",
    read.warned);
  EXPECT_EQ("", read.err);
  // 2.5 seconds, recorded by recordPause instead of waited for.
  EXPECT_EQ(2500000u, pausedFor);
  // The line gives degrees and the scenario holds radians; the altitude, the fifth field, is taken
  // over unconverted.
  EXPECT_DOUBLE_EQ(22.5 * DEG2RAD, scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(-159.5 * DEG2RAD, scenario.refOrigin.referenceLon());
  EXPECT_DOUBLE_EQ(7.0, scenario.refOrigin.referenceAlt());
  // The reader's own converter has to be given the same origin as the scenario.
  EXPECT_DOUBLE_EQ(22.5 * DEG2RAD, read.reader.converter().referenceLat());
}

// The PMRF origin stands in a SCORE file here: an origin is known by its position, whichever
// format the file has.
TEST(CSVFileTest, AKnownOriginSetsTheOriginWithoutWarning)
{
  ScenarioUD scenario;
  Read read({PKL_SCORE, PMRF_ORG}, scenario);
  EXPECT_EQ("", read.err);
  EXPECT_EQ(0u, pausedFor);
  EXPECT_DOUBLE_EQ(22.119439197 * DEG2RAD, scenario.refOrigin.referenceLat());
  EXPECT_DOUBLE_EQ(-159.91949881 * DEG2RAD, scenario.refOrigin.referenceLon());
  EXPECT_DOUBLE_EQ(7.0, scenario.refOrigin.referenceAlt());
}

// The line ends after the longitude, so there is no fifth field to read. The altitude becomes 0
// and the rest of the line still counts.
TEST(CSVFileTest, AnOriginLineWithoutItsAltitudeFieldGivesAltitudeZero)
{
  ScenarioUD scenario;
  Read read({PKL_SCORE, "ORG,33.026669,-118.578636"}, scenario);
  EXPECT_EQ(0, read.result);
  EXPECT_DOUBLE_EQ(33.026669 * DEG2RAD, scenario.refOrigin.referenceLat());
  EXPECT_EQ(0.0, scenario.refOrigin.referenceAlt());
}

// The format alone brings its overlays, with no ORG line needed. SCORE adds two and leaves the
// scenario's origin as it was; PMRF adds one and also sets the PMRF origin at altitude 0.
TEST(CSVFileTest, AddsTheOverlayFilesOfTheDataFormat)
{
  {
    ScenarioUD scenario;
    // A copy, because the read works on the scenario's origin in place.
    const kelCore::CoordinateConverter before = scenario.refOrigin;
    Read read({PKL_SCORE}, scenario);
    ASSERT_EQ(2u, scenario.gogFiles.size());
    // Looks for the file name anywhere in the entry, so the test does not depend on the directory
    // put in front of it.
    EXPECT_NE(std::string::npos, scenario.gogFiles[0].find("!SOCAL_Overlays.gog"));
    EXPECT_NE(std::string::npos, scenario.gogFiles[1].find("States.gog"));
    EXPECT_EQ(before.referenceLat(), scenario.refOrigin.referenceLat());
    EXPECT_EQ(before.referenceLon(), scenario.refOrigin.referenceLon());
  }
  {
    ScenarioUD scenario;
    Read read({PKL_PMRF}, scenario);
    ASSERT_EQ(1u, scenario.gogFiles.size());
    EXPECT_NE(std::string::npos, scenario.gogFiles[0].find("hawaii_isles.gog"));
    EXPECT_DOUBLE_EQ(22.119439197 * DEG2RAD, scenario.refOrigin.referenceLat());
    EXPECT_DOUBLE_EQ(-159.91949881 * DEG2RAD, scenario.refOrigin.referenceLon());
    EXPECT_EQ(0.0, scenario.refOrigin.referenceAlt());
  }
}

// Covers a file of no bytes, one blank line, and proper records of which none settles the format.
// A refused file must not add overlays to the scenario.
TEST(CSVFileTest, AFileOfUnknownFormatIsRefused)
{
  const std::vector<std::vector<std::string>> files = {{}, {""}, {"COM,x", "CLA,SECRET"}};
  for (const auto& lines : files)
  {
    ScenarioUD scenario;
    Read read(lines, scenario);
    EXPECT_EQ(1, read.result);
    EXPECT_EQ(read.path + UNSUPPORTED, read.err);
    EXPECT_TRUE(scenario.gogFiles.empty());
  }
  // Calls the parser directly, since Read would create the file first. The "Parsing File" line is
  // printed although the file then fails to open.
  ScenarioUD scenario;
  CSVFile reader;
  kelTest::StreamCapture out(std::cout);
  kelTest::NotifyCapture notices;
  EXPECT_EQ(1, reader.ParseCSVFile("/nonexistent/range.csv", &scenario, -1, 0));
  EXPECT_EQ("Cannot open /nonexistent/range.csv: No such file or directory", notices.text(kelNotify::NOTIFY_ERROR));
  EXPECT_EQ("\nParsing File : /nonexistent/range.csv\n", out.text());
}

TEST(CSVFileTest, AFifoOrALineLongerThanTheBoundIsRefusedWithItsReason)
{
  // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
  kelTest::ScratchDirectory scratch;
  // The parser is called directly on this path because Read can only produce a regular file.
  const kelTest::HeldFifo fifo(scratch.file("fifo.csv"));
  ScenarioUD scenario;
  CSVFile reader;
  kelTest::NotifyCapture notices;
  EXPECT_EQ(1, reader.ParseCSVFile(scratch.file("fifo.csv").c_str(), &scenario, -1, 0));
  EXPECT_EQ("Cannot open " + scratch.file("fifo.csv") + ": Not a regular file", notices.text(kelNotify::NOTIFY_ERROR));
  EXPECT_FALSE(fifo.deadlinePassed());
  // A line at the bound is read (and skipped, as no record); one a byte longer stops the read.
  for (const size_t length : {kelCore::MAX_LINE_LENGTH, kelCore::MAX_LINE_LENGTH + 1})
  {
    ScenarioUD longScenario;
    Read read({PKL_PMRF, std::string(length, 'x'), "CLA,SECRET"}, longScenario);
    // The length leaves out the newline that fileText adds, so exactly 1048576 characters still
    // pass. The long line is number 2, counted from 1 after the PKL line. Unlike a bad date, which
    // costs its own line, this fails the whole read even though the format is already settled.
    EXPECT_EQ(length > kelCore::MAX_LINE_LENGTH ? read.path + ": Line 2 is longer than 1048576 bytes" : "",
      read.err) << length;
    EXPECT_EQ(length > kelCore::MAX_LINE_LENGTH ? 1 : 0, read.result) << length;
  }
}

// The last usable CLA line wins: SECRET and then FOUO gives level 2. The words are matched by
// case, so "secret" falls to UNCLASSIFIED, and a CLA line without a value changes nothing, leaving
// SECRET in place.
TEST(CSVFileTest, ReadsClassificationAndDescription)
{
  const struct
  {
    std::vector<std::string> lines;
    int level;
    const char* classification;
  } cases[] = {
    {{"CLA,SECRET", "CLA,FOUO"}, 2, "FOR OFFICIAL USE ONLY"},
    {{"CLA,secret"}, 1, "UNCLASSIFIED"},
    {{"CLA,CONFIDENTIAL"}, 3, "CONFIDENTIAL"},
    {{"CLA,SECRET", "CLA"}, 4, "SECRET"},
  };
  for (const auto& c : cases)
  {
    ScenarioUD scenario;
    std::vector<std::string> lines = c.lines;
    // The format line is needed for the read to succeed; placed last, it shows that a
    // classification read before the format is known still counts.
    lines.push_back(PKL_SCORE);
    Read read(lines, scenario);
    EXPECT_EQ(c.level, read.reader.classification());
    EXPECT_EQ(c.classification, scenario.classification);
  }
  ScenarioUD scenario;
  // The two fields of an SRC line are joined by two spaces. The second line replaces the first,
  // and the third, one field short, leaves the description alone.
  Read read({PKL_SCORE, "SRC,First,One", "SRC,Range,Test 7", "SRC,short"}, scenario);
  EXPECT_EQ("Range  Test 7", scenario.desc);
  EXPECT_EQ("Range  Test 7", read.reader.description());
}

// The scenario starts out with the opposite of what a read sets, so the checks cannot pass on
// defaults. Its highest id of 40 is not carried on either: the first id handed out after the read
// is 1.
TEST(CSVFileTest, SetsTheScenarioHeaderAndCountsIdsInTheScenario)
{
  ScenarioUD scenario;
  scenario.coordSystem = UTILS::CS_ECEF;
  scenario.dataFormat.degreeAngles = false;
  scenario.highestId = 40;
  Read read({PKL_SCORE}, scenario);
  EXPECT_EQ(UTILS::CS_LLA, scenario.coordSystem);
  EXPECT_TRUE(scenario.dataFormat.degreeAngles);
  EXPECT_EQ("\nParsing File : " + read.path + "\n", read.out);
  EXPECT_EQ(1u, read.reader.NewAsiId());

  // A reader that has read nothing also begins at 1.
  CSVFile reader;
  EXPECT_EQ(1u, reader.NewAsiId());
}

// Only the legend is a proper record. The other two lines are good positions spoiled in their
// first word, one by lower case and one by a leading space.
TEST(CSVFileTest, RecordWordsAreExactAndWholeTokens)
{
  ScenarioUD scenario;
  Read read({PKL_SCORE, csvTest::join(csvTest::scoreLeg("LTS", "1", "A", "Ship", "3")),
              "pos" + csvTest::join(csvTest::scorePos("LTS", "1", "1")).substr(3),
              " " + csvTest::join(csvTest::scorePos("LTS", "1", "2"))},
    scenario);
  ASSERT_EQ(1u, scenario.platforms.size());
  const PlatformUD* platform = scenario.platforms.begin()->second.get();
  // The end time the platform shows when no position has reached it; had one of the spoiled lines
  // been taken, it would be 1 or 2.
  EXPECT_EQ(-987654321.0, platform->EndTime());
}

TEST(CSVFileTest, ALineWithADateOutsideTheCalendarIsReportedAndSkipped)
{
  ScenarioUD scenario;
  std::vector<std::string> bad = csvTest::scorePos("LTS", "1", "5");
  // Field 2 is the month, after the record word and the year.
  bad[2] = "13";
  Read read({PKL_SCORE, csvTest::join(csvTest::scoreLeg("LTS", "1", "A", "Ship", "3")), csvTest::join(bad),
              csvTest::join(csvTest::scorePos("LTS", "1", "6"))},
    scenario);
  EXPECT_EQ(0, read.result);
  EXPECT_EQ(read.path + ", line 3: The date 2021-13-1 (year, month, day) is not in the calendar. The line is "
    "skipped.", read.err);
  ASSERT_EQ(1u, scenario.platforms.size());
  // The position at second 6, behind the bad line, is still read, so one bad date costs no more
  // than its own line.
  EXPECT_EQ(6.0, scenario.platforms.begin()->second->EndTime());
}

}

namespace
{

// The legend, positions and events of a file count from the earliest year of its records, wherever that record
// stands: here the last line's 2019, not a leap year, so that 1 January 2020 is 365 days in, 31 December 2020
// 23:59:50 a leap year later less 10 s, and 1 January 2021 00:00:10 10 s after that. No line is refused.
TEST(CSVFileTest, EveryRecordCountsFromTheEarliestYearOfTheFile)
{
  // 31,536,000 seconds, as 2019 has 365 days.
  const double year2020 = 365 * 86400.0;  // 1 January 2020 in a file of 2019
  // 2020 has 366 days, which makes 63,158,400 seconds.
  const double year2021 = year2020 + 366 * 86400.0;
  const double newYear = 366 * 86400.0;  // 1 January 2021 in a file of 2020
  using Times = std::map<uint64_t, std::vector<double>>;
  // In the first case the legend of 23:59:40 falls 20 s before 2021 and goes to platform 1's
  // generic data, while the event at 00:00:05 goes to the scenario's own, id 0. The position of
  // 2019 stands last in the file but comes first among the points, which are in time order.
  const struct
  {
    const char* what;
    std::vector<std::string> records;  ///< the lines after the format's and the origin's
    int year;                          ///< the year the file's times count from
    Times points;                      ///< the times of the points of every platform
    Times data;                        ///< the times of generic data: of the platforms, and of the events (0)
    std::optional<double> latest;      ///< the reader's latest time, where the case tells it
    std::optional<std::pair<double, double>> span;  ///< the scenario's start and end, where the case tells them
  } cases[] = {
    {"the last line's 2019 ahead of the legend, the positions and the event of 2020 and 2021",
     {"LEG,2020,12,31,23,59,40,LTS,12,ALPHA,F18,x,2,y,z",
      "POS,2020,12,31,23,59,50,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,",
      "EVT,2021,1,1,0,0,5,LTS,12,33.1,-118.6,0,0,0,0,0,ALPHA,S2,NOT,M,0,a note",
      "POS,2021,1,1,0,0,10,LTS,12,33.2,-118.4,100,200,1000,90,400,,,,,,,0,",
      "POS,2019,12,31,23,59,59,LTS,12,33.3,-118.3,100,200,1000,90,400,,,,,,,0,"},
     2019, {{1, {year2020 - 1.0, year2021 - 10.0, year2021 + 10.0}}}, {{1, {year2021 - 20.0}}, {0, {year2021 + 5.0}}},
     year2021 + 10.0, std::nullopt},
    // Tracks one after another, the first beginning on 1 January, a later one holding points of the December
    // before: every point is kept, and the legends, read ahead of the positions, count from that December's year.
    {"a later track holding points of the December before",
     {"LEG,2021,1,1,0,0,0,LTS,12,ALPHA,F18,x,2,y,z",
      "POS,2021,1,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,",
      "LEG,2020,12,31,23,0,0,LTS,13,BRAVO,F18,x,2,y,z",
      "POS,2020,12,31,23,59,50,LTS,13,33.2,-118.4,100,200,1000,90,400,,,,,,,0,",
      "POS,2021,1,1,0,0,20,LTS,13,33.3,-118.4,100,200,1000,90,400,,,,,,,0,"},
     2020, {{1, {newYear + 10.0}}, {2, {newYear - 10.0, newYear + 20.0}}}, {{1, {newYear}}, {2, {newYear - 3600.0}}},
     std::nullopt, std::nullopt},
    // A position of 2020 ahead of the first legend, one of 2021: the position, the file's first record, sets
    // 2020, though the legends are read first. Track 13's legend makes platform 1, track 12's position a default
    // one.
    {"a position of 2020 ahead of the first legend",
     {"POS,2020,12,31,23,59,50,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,",
      "LEG,2021,1,1,0,0,5,LTS,13,BRAVO,F18,x,2,y,z",
      "POS,2021,1,1,0,0,10,LTS,13,33.2,-118.4,100,200,1000,90,400,,,,,,,0,"},
     2020, {{1, {newYear + 10.0}}, {2, {newYear - 10.0}}}, {{1, {newYear + 5.0}}}, std::nullopt,
     std::make_pair(newYear - 10.0, newYear + 10.0)},
    // So does an event of 2020 ahead of the legend.
    {"an event of 2020 ahead of the legend",
     {"EVT,2020,12,31,23,59,50,LTS,12,33.1,-118.6,0,0,0,0,0,ALPHA,S2,NOT,M,0,a note",
      "LEG,2021,1,1,0,0,5,LTS,13,BRAVO,F18,x,2,y,z"},
     2020, {{1, {}}}, {{0, {newYear - 10.0}}}, std::nullopt, std::nullopt},
  };
  for (const auto& c : cases)
  {
    std::vector<std::string> lines = {PKL_SCORE, SCORE_ORG};
    lines.insert(lines.end(), c.records.begin(), c.records.end());
    ScenarioUD scenario;
    Read read(lines, scenario);
    EXPECT_EQ(0, read.result) << c.what;
    EXPECT_EQ("", read.err) << c.what;
    // tm_year counts from 1900, so a file of 2019 holds 119.
    EXPECT_EQ(c.year, scenario.referenceDate.tm_year + 1900) << c.what;
    Times points;
    for (const auto& [id, platform] : scenario.platforms)
      points[id] = pointTimes(scenario, id);
    // Compares the whole map, so a platform too many or too few fails as well. The times are whole
    // seconds, which a double holds exactly at this size, so they can be compared without a
    // tolerance.
    EXPECT_EQ(c.points, points) << c.what;
    // Checks just the entities the case names, unlike the points above.
    for (const auto& [id, times] : c.data)
      EXPECT_EQ(times, dataTimes(scenario, id)) << c.what << ", generic data of " << id;
    if (c.latest)
    {
      EXPECT_EQ(*c.latest, read.reader.latestTime()) << c.what;
    }
    if (c.span)
    {
      EXPECT_TRUE(scenario.holdsTimedData()) << c.what;
      EXPECT_EQ(c.span->first, scenario.startTime) << c.what;
      EXPECT_EQ(c.span->second, scenario.endTime) << c.what;
    }
  }
}

// Follows one file through every stage. The legend makes platform 1, and the DEP event for SON 77,
// which has no legend, makes platform 2 with its call sign DC taken from the event. The ATK line
// raises none of the printed counts and causes no error.
TEST(CSVFileTest, ReadsAWholeScoreFileOfTracksAndEvents)
{
  ScenarioUD scenario;
  Read read({"COM,SCORE range test", PKL_SCORE, "CLA,FOUO", "SRC,Range,Test 7", SCORE_ORG,
              "LEG,2021,1,1,0,0,0,LTS,12,ALPHA,F18,x,2,y,z",
              "POS,2021,1,1,0,0,10,LTS,12,33.1,-118.5,100,200,1000,90,400,,,,,,,0,",
              "POS,2021,1,1,0,0,20,LTS,12,33.2,-118.4,100,200,1000,90,400,,,,,,,0,",
              "EVT,2021,1,1,0,0,15,SON,77,33.1,-118.6,0,0,100,0,0,DC,S1,DEP,M,0,,,,,,,,,,ANNOT",
              "EVT,2021,1,1,0,0,16,LTS,12,33.1,-118.6,0,0,0,0,0,ALPHA,S2,NOT,M,0,a note",
              "EVT,2021,1,1,0,0,17,LTS,12,33.1,-118.6,0,0,0,0,0,ALPHA,S3,ATK,M,0,x"},
    scenario);
  EXPECT_EQ(0, read.result);
  EXPECT_EQ("\nParsing File : " + read.path +
      "\nDeploymentEvent size = 1\nNoteEvent size =       1\nDopplerEvent size =    0\n"
      "ContactEvent size =    0\nCPAEvent size =        0\nMINEvent size =        0\n"
      "NTDSEvent size =       0\nGEOEvent size =        0\nFPEvent size =         0\n"
      "ATKEvent size =        0\n",
    read.out);
  EXPECT_EQ("", read.err);
  EXPECT_EQ("FOR OFFICIAL USE ONLY", scenario.classification);
  EXPECT_EQ("Range  Test 7", scenario.desc);
  EXPECT_EQ(2021, scenario.referenceDate.tm_year + 1900);
  // The second position, at 20 s, is the latest record, since the events lie at 15 to 17 s; the
  // end of the buoy below comes from it.
  EXPECT_EQ(20.0, read.reader.latestTime());
  ASSERT_EQ(2u, scenario.platforms.size());
  const PlatformUD* track = scenario.platforms.at(1).get();
  const PlatformUD* buoy = scenario.platforms.at(2).get();
  EXPECT_EQ("ALPHA", track->header()->callSign());
  EXPECT_EQ(20.0, track->EndTime());
  EXPECT_EQ("DC", buoy->header()->callSign());
  EXPECT_EQ("an-ssq-62", buoy->header()->iconName());
  EXPECT_EQ(20.0, buoy->EndTime()) << "the buoy lasts to the scenario's end";
  // Two entries for the three EVT lines; the entry of platform 1 is its legend.
  EXPECT_EQ(2u, csvTest::entries(scenario.getGenericData(0)).size());
  EXPECT_EQ(1u, csvTest::entries(scenario.getGenericData(1)).size());
  EXPECT_EQ(2u, scenario.highestId);
}

}

namespace
{

/// What a read left, as text: its outcome, what the reader tells of the file, the scenario's header, every
/// platform with its states (time, latitude and longitude in degrees) and the scenario's own generic data
/// (time and value; tags carry a process-wide counter).
std::string readSummary(const Outcome& outcome, const CSVFile& reader, const ScenarioUD& scenario)
{
  std::ostringstream text;
  // The stream's default of six significant digits would print 33.026669 as 33.0267 and could hide
  // a small difference in origin or position.
  text.precision(10);
  // pausedFor belongs to the latest readFile, so the summary has to be taken before another read
  // starts.
  text << "result " << outcome.result << "\nout " << outcome.out << "\nerr " << outcome.err << "\nwarned "
       << outcome.warned << "\npaused " << pausedFor
       << "\nformat " << reader.DataFormat() << " level " << reader.classification() << " description '"
       << reader.description() << "' latest " << reader.latestTime() << "\nscenario '" << scenario.classification
       << "' '" << scenario.desc << "' year " << scenario.referenceDate.tm_year + 1900 << " origin "
       << scenario.refOrigin.referenceLat() / DEG2RAD << " " << scenario.refOrigin.referenceLon() / DEG2RAD
       << " highest id " << scenario.highestId << "\n";
  for (const std::string& gog : scenario.gogFiles)
    text << "gog " << gog << "\n";
  for (const auto& [id, platform] : scenario.platforms)
  {
    text << "platform " << id << " " << platform->header()->callSign() << " " << platform->header()->iconName();
    // Needs a LinearPlatMotionUD behind each platform, as pointTimes does. Angles are held in
    // radians and printed in degrees.
    for (const auto& [time, state] : dynamic_cast<const LinearPlatMotionUD*>(platform->motion())->states())
      text << " (" << time << " " << state->lla()[0] / DEG2RAD << " " << state->lla()[1] / DEG2RAD << ")";
    text << "\n";
  }
  for (const csvTest::Entry& entry : csvTest::entries(scenario.getGenericData(0)))
    text << "data " << std::get<0>(entry) << " " << std::get<2>(entry) << "\n";
  return text.str();
}

}

// Each case reads a first file that leaves something in the reader, then a second that would show
// it. The second read has to match, as text, the same file read by a new reader, so anything
// carried over fails the test.
TEST(CSVFileTest, ASecondFileReadByTheSameReaderIsReadAsByANewOne)
{
  using csvTest::join;
  using csvTest::scoreLeg;
  using csvTest::scorePos;
  // Fills as much of the reader as one file can here: format, classification, description, origin,
  // latest time and two kinds of event.
  const std::vector<std::string> scoreWithEvents = {PKL_SCORE, "CLA,SECRET", "SRC,Range,Test 7", SCORE_ORG,
    join(scoreLeg("LTS", "12", "ALPHA", "F18", "2")), join(scorePos("LTS", "12", "20")),
    "EVT,2021,1,1,0,0,15,SON,77,33.1,-118.6,0,0,100,0,0,DC,S1,DEP,M,0,,,,,,,,,,ANNOT",
    "EVT,2021,1,1,0,0,16,LTS,12,33.1,-118.6,0,0,0,0,0,ALPHA,S2,NOT,M,0,a note"};
  const std::vector<std::string> pmrf = {PKL_PMRF, "LEG,33,BRAVO,Ship,x,PMRF", join(csvTest::pmrfPos("33", "40"))};
  // In the second case the first file leaves format 1, and the second has only an origin, which
  // names 2. As a settled format is not changed by an origin, a leftover 1 would win and show up
  // in the summary.
  const struct
  {
    const char* name;
    std::vector<std::string> first;
    std::vector<std::string> second;
    // Goes to the second read and to the new reader's; the first file is read with the default 0.
    int tangentPlane;
  } cases[] = {
    {"events, classification, description and latest time of the first",
      scoreWithEvents, {PKL_SCORE, join(scoreLeg("LTS", "5", "", "Ship", "1")), join(scorePos("LTS", "5", "5"))}, 0},
    {"the first's data format where the second's origin names another",
      scoreWithEvents, {"ORG,22.5,-159.5,x,0", "LEG,33,BRAVO,Ship,x,PMRF", join(csvTest::pmrfPos("33", "40"))}, 0},
    {"the first's data format where the second names none", pmrf, {"CLA,FOUO", join(scorePos("LTS", "5", "5"))}, 0},
    {"the first's origin where the second names no data format",
      {"ORG,33.5,-118.5,x,3", join(scoreLeg("LTS", "1", "A", "Ship", "3"))}, {"CLA,FOUO"}, 0},
    {"the first's origin in the tangent plane of a second without one",
      {PKL_SCORE, SCORE_ORG}, {PKL_SCORE, join(scoreLeg("LTS", "5", "", "Ship", "1")), join(scorePos("LTS", "5", "5"))},
      1},
  };
  for (const auto& c : cases)
  {
    kelTest::ScratchDirectory scratch;
    const std::string first = scratch.write("first.csv", fileText(c.first));
    // Both readers are given this same path, because it appears in the printed text and the errors
    // that the summaries compare.
    const std::string second = scratch.write("second.csv", fileText(c.second));
    CSVFile again;
    ScenarioUD firstScenario;
    readFile(again, first, firstScenario);
    // A new scenario for the second file, so any difference can come only from the reader.
    ScenarioUD secondScenario;
    const Outcome secondRead = readFile(again, second, secondScenario, c.tangentPlane);
    // Taken before the new reader runs, since that read resets pausedFor.
    const std::string twice = readSummary(secondRead, again, secondScenario);
    CSVFile fresh;
    ScenarioUD freshScenario;
    const Outcome freshRead = readFile(fresh, second, freshScenario, c.tangentPlane);
    EXPECT_EQ(readSummary(freshRead, fresh, freshScenario), twice) << c.name;
  }
}
