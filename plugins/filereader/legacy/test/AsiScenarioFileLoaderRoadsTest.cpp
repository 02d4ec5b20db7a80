// The roads of the legacy import that read through the scenario's own ASI loader: ASI files, and the
// two-line element and Kepler files converted into ASI files first.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>
#include "core/text/LineReader.h"
#include "pluginapi/ZADezuriNotify.h"
#include "plugins/filereader/legacy/AsiScenarioFile.h"
#include "plugins/filereader/legacy/test/ImportFixture.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/ScratchDirectory.h"
#include "testing/NotifyCapture.h"
#include "testing/StreamCapture.h"

namespace
{

using namespace LegacyImportTest;

/// An import run in a scratch working directory, where the conversions write their ASI files.
class AsiScenarioFileLoaderRoadsTest : public ImportTest
{
protected:
  /// The names of the platforms the host was asked to create, in order.
  std::vector<std::string> createdPlatforms()
  {
    std::vector<std::string> created;
    for (const std::string& call : host_.take())
      if (call.rfind("createPlatform ", 0) == 0)
        created.push_back(call.substr(15, call.find('/') - 15));
    return created;
  }
  std::vector<std::string> warnings() const { return host_.host.notices(ZADezuri::NOTIFY_WARN); }

  kelTest::ScratchDirectory scratch_;
  kelTest::ScopedWorkingDirectory inScratch_{scratch_.path()};
};

TEST_F(AsiScenarioFileLoaderRoadsTest, AnAsiFileIsReadByTheScenarioLoader)
{
  const std::string path = scratch_.write("coast.ASI",
    "Version 24\nRefLLA 10 20 0\nCoordSystem LLA\nDegreeAngles 1\nReferenceYear 2020\n"
    "PlatformID 1\nPlatformName 1 \"Ship\"\n"
    "PlatformData 1 \"0\" 10 20 0 0 0 0\nPlatformData 1 \"10\" 10.1 20.1 0 0 0 0\n");
  EXPECT_EQ(0, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ("Reading ASI file: " + path + "\n", infoNotices().at(0));
  EXPECT_EQ(std::vector<std::string>{"Ship"}, createdPlatforms());
  EXPECT_TRUE(warnings().empty());
}

TEST_F(AsiScenarioFileLoaderRoadsTest, AFatalAsiLoadFailsAndShowsTheLoadersLinesAsIssues)
{
  const std::string path = scratch_.write("old.asi", "Version 1\nRefLLA 1 2\n");
  EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ(std::vector<std::string>{"Fatal error when loading ASI file\n"}, errorNotices());
  const std::vector<std::string> issues = warnings();
  ASSERT_EQ(2u, issues.size());
  EXPECT_EQ("Issues detected during ASI load:\n", issues[0]);
  EXPECT_NE(std::string::npos, issues[1].find("see line #1"));
  EXPECT_EQ("<<\n", issues[1].substr(issues[1].size() - 3));
}

TEST_F(AsiScenarioFileLoaderRoadsTest, ElementSetsAreConvertedIntoAnAsiFileOfTheWorkingDirectoryAndRead)
{
  const std::string path = scratch_.write("sats.tle",
    "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n");
  kelTest::StreamCapture output(std::cout);
  EXPECT_EQ(0, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ("Reading TLE file: " + path + "\n", infoNotices().at(0));
  EXPECT_EQ("Converted " + path + " into " + scratch_.file("sats.tle.asi") + "\n", infoNotices().at(1));
  EXPECT_TRUE(std::filesystem::exists(scratch_.file("sats.tle.asi")));
  EXPECT_EQ(std::vector<std::string>{"ISS (ZARYA)"}, createdPlatforms());
}

// A user's own file of the conversion's name is kept: the conversion is written beside it, read from there, and
// both are told.
TEST_F(AsiScenarioFileLoaderRoadsTest, AUsersFileOfTheConversionsNameIsKept)
{
  const std::string path = scratch_.write("mine.tle",
    "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n");
  const std::string notes = scratch_.write("mine.tle.asi", "my own notes\n");
  kelTest::StreamCapture output(std::cout);
  kelTest::NotifyCapture notices;
  EXPECT_EQ(0, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ("mine.tle.asi is no conversion of element sets and is kept; the conversion of " + path +
    " is written to mine.tle-2.asi", notices.text());
  EXPECT_EQ("Converted " + path + " into " + scratch_.file("mine.tle-2.asi") + "\n", infoNotices().at(1));
  EXPECT_EQ(std::vector<std::string>{"ISS (ZARYA)"}, createdPlatforms());
  std::ifstream kept(notes);
  std::string line;
  EXPECT_TRUE(std::getline(kept, line));
  EXPECT_EQ("my own notes", line);
  EXPECT_FALSE(std::getline(kept, line));
}

TEST_F(AsiScenarioFileLoaderRoadsTest, AKeplerStateVectorIsPropagatedIntoAnAsiFileAndRead)
{
  const std::string path = scratch_.write("arc.kp",
    "tend 60\ndt 20\nlatref 35\nlonref 34.377467707849391\n"
    "statevec 0 14163594.537117055 9689836.3612690903 11935832.450951023 "
    "-406.76770545906493 -278.28475974923822 9421.0985360671639\n");
  EXPECT_EQ(0, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
  EXPECT_EQ("Reading Kepler file: " + path + "\n", infoNotices().at(0));
  EXPECT_EQ(std::vector<std::string>{"Rocket"}, createdPlatforms());
}

TEST_F(AsiScenarioFileLoaderRoadsTest, AnAppendOfElementSetsOfAnotherReferenceYearIsRefused)
{
  // The conversion counts from the earliest epoch year of the sets.
  host_.initialized = true;
  const std::string sets = "ISS (ZARYA)\n"
                           "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
                           "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";
  kelTest::StreamCapture output(std::cout);
  host_.referenceYear = 2015;
  expectAppends({{"element sets of 2008", "sats.tle", sets, AsiScenarioFile::REFUSED,
                  {"The Reference Year (2008) of the new file does not match the current Reference Year (2015)\n"
                   "Append operation aborted.\n"}}});
  host_.referenceYear = 2008;
  expectAppends({{"element sets of the scenario's year", "sats.tle", sets, AsiScenarioFile::TRANSMITTED, {}}});
}

/// A state vector at its epoch of 0 s, propagated from 10 s to 60 s a point every 20 s.
const char* const KEPLER_ARC = "tzero 10\ntend 60\ndt 20\nlatref 35\nlonref 34.377467707849391\n"
                               "statevec 0 14163594.537117055 9689836.3612690903 11935832.450951023 "
                               "-406.76770545906493 -278.28475974923822 9421.0985360671639\n";
/// 2023-07-01 12:00 UTC.
const double CLOCK_OF_2023 = 1688212800.0;

/// The first call of the host's log that begins with the text; empty when none does.
std::string firstCall(const std::vector<std::string>& calls, const std::string& start)
{
  for (const std::string& call : calls)
    if (call.rfind(start, 0) == 0)
      return call;
  return std::string();
}

/// The times of the platform points the host was sent, in order: the first with its platform, then those added.
std::vector<std::string> pointTimes(const std::vector<std::string>& calls)
{
  std::vector<std::string> times;
  for (const std::string& call : calls)
    if (call.rfind("createPlatform ", 0) == 0 || call.rfind("addDataPoints ", 0) == 0)
      for (size_t at = call.find("t="); at != std::string::npos; at = call.find("t=", at + 2))
        if (call[at - 1] == ' ' || call[at - 1] == '[')
          times.push_back(call.substr(at + 2, call.find(' ', at) - at - 2));
  return times;
}

// The file's times are seconds of the scenario's time line and name no year: appended, they count from the
// scenario's year at the seconds the file gives, instead of being refused for the year of the day it is read.
TEST_F(AsiScenarioFileLoaderRoadsTest, AKeplerFileAppendedToAScenarioOfAnotherYearCountsItsTimesFromThatYear)
{
  const kelTest::ScopedSystemTime clock(CLOCK_OF_2023);
  host_.initialized = true;
  host_.referenceYear = 2015;
  EXPECT_EQ(0, file_.transmitScenario(scratch_.write("arc.kp", KEPLER_ARC), nullptr, nullptr, nullptr, true,
                                      &messages_));
  EXPECT_EQ(std::vector<std::string>{}, messages_);
  const std::vector<std::string> calls = host_.take();
  EXPECT_EQ("", firstCall(calls, "setReferenceYear "));
  EXPECT_NE("", firstCall(calls, "createPlatform Rocket/"));
  EXPECT_EQ((std::vector<std::string>{"10", "30", "50"}), pointTimes(calls));
}

// Opened on its own, the file dates its seconds in the year of the clock, which its conversion writes.
TEST_F(AsiScenarioFileLoaderRoadsTest, AKeplerFileOpenedOnItsOwnTakesTheYearOfTheClock)
{
  const kelTest::ScopedSystemTime clock(CLOCK_OF_2023);
  EXPECT_EQ(0, file_.transmitScenario(scratch_.write("arc.kp", KEPLER_ARC), nullptr, nullptr, nullptr, false,
                                      &messages_));
  const std::vector<std::string> calls = host_.take();
  EXPECT_EQ("setReferenceYear 2023", firstCall(calls, "setReferenceYear "));
  EXPECT_NE("", firstCall(calls, "createPlatform Rocket/"));
  EXPECT_EQ((std::vector<std::string>{"10", "30", "50"}), pointTimes(calls));
}

TEST_F(AsiScenarioFileLoaderRoadsTest, ConversionsThatWriteNothingFailWithTheirFatalMessages)
{
  struct Case
  {
    std::string name;
    std::string content;
    std::string fatal;
  };
  const Case cases[] = {
    {"none.tle", "no element sets here\n", "Fatal error when loading TLE file\n"},
    {"none.kp", "tend 60\n", "Fatal error when loading Kepler file\n"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    kelTest::StreamCapture output(std::cout);
    EXPECT_EQ(1, file_.transmitScenario(scratch_.write(c.name, c.content), nullptr, nullptr, nullptr, false,
                                        &messages_));
    EXPECT_EQ(std::vector<std::string>{c.fatal}, errorNotices());
    EXPECT_TRUE(host_.take().empty());
    host_.host.clearRequests();
  }
}

TEST_F(AsiScenarioFileLoaderRoadsTest, EachReadersRefusalOfALinePastTheBoundIsToldBesideItsRoadsFatalMessage)
{
  // The road ends with its own fatal message; the reader's words, which name the file and the line, are told too
  // (as an error before it, where the reader's lines are its errors).
  const std::string past(kelCore::MAX_LINE_LENGTH + 1, 'x');
  const struct
  {
    const char* name;
    std::string content;
    std::string fatal;
    bool toldAsError;
  } cases[] = {
    {"range.csv", "COM,x\n" + past + "\n", "Fatal error when loading CSV file\n", false},
    {"track.pet", "STD PET CSV\n" + past + "\n", "Fatal error when loading PET file\n", true},
    {"sats.tle", past + "\n", "Fatal error when loading TLE file\n", false},
    {"arc.kp", past + "\n", "Fatal error when loading Kepler file\n", false},
    {"route.otg", past + "\n", "Fatal error when loading OTG file\n", false},
    {"coast.asi", "Version 24\n" + past + "\n", "Fatal error when loading ASI file\n", false},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string path = scratch_.write(c.name, c.content);
    kelTest::StreamCapture output(std::cout);
    kelTest::StreamCapture errors(std::cerr);
    kelTest::NotifyCapture notices;
    EXPECT_EQ(1, file_.transmitScenario(path, nullptr, nullptr, nullptr, false, &messages_));
    const std::vector<std::string> errorsTold = errorNotices();
    ASSERT_FALSE(errorsTold.empty());
    EXPECT_EQ(c.fatal, errorsTold.back());
    EXPECT_EQ(c.toldAsError ? 2u : 1u, errorsTold.size());
    std::string told = output.text() + errors.text() + notices.text() + errorsTold.front();
    for (const std::string& warning : warnings())
      told += warning;
    // "<path>: Line N is longer than 1048576 bytes", within one line of what was told.
    const size_t named = told.find(path + ": Line ");
    const size_t reason = named == std::string::npos ? named : told.find(" is longer than 1048576 bytes", named);
    EXPECT_TRUE(reason != std::string::npos && told.find('\n', named) > reason) << told.substr(0, 2000);
    host_.host.clearRequests();
    host_.take();
  }
}

}
