/*
 * Writes small scenario files to a scratch directory, loads them whole and checks the result code,
 * the scenario's state, the error text and the progress calls. Loading takes lines in order: blank
 * and comment lines are dropped, the rest are split into tokens and handed to the handler for
 * their keyword and file version. A line that fails without being fatal does not stop the load;
 * its report waits in a pool of line records until the record is reused or the load ends, and the
 * first failure decides the result. A fatal line or a cancelling callback ends the load early and
 * leaves the scenario not valid.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>
#include "core/text/LineReader.h"
#include "core/time/Calendar.h"
#include "plugins/filereader/scenario/BeamHeaderUD.h"
#include "plugins/filereader/scenario/BeamUD.h"
#include "plugins/filereader/scenario/GenericDataUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "plugins/filereader/scenario/test/ErrorStreamCapture.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

namespace
{

const char HEADER[] = "Version 24\nRefLLA 10 20 30\nCoordSystem LLA\n";

/// Records every percentage and answers with a fixed value.
class RecordingCallback : public ScenarioUD::PercentCallback
{
public:
  // An answer of 0 lets the load go on, and anything else cancels it.
  explicit RecordingCallback(int answer) : answer_(answer) {}
  int updateProgress(int percent) override
  {
    percents.push_back(percent);
    return answer_;
  }
  std::vector<int> percents;

private:
  int answer_;
};

class ScenarioUDLoadTest : public ::testing::Test
{
protected:
  // Writes to the same file name each time and loads into the fixture's scenario, so a second call
  // in one test works on what the first left there. Tests that need a clean start for every case
  // build their own scenario.
  ErrorCodesUD load(const std::string& text, ScenarioUD::PercentCallback* progress = nullptr)
  {
    return scenario.load(scratch.write("run.asi", text), nullptr, true, progress);
  }

  ErrorStreamCapture errors;
  kelTest::ScratchDirectory scratch;
  ScenarioUD scenario;
};

TEST_F(ScenarioUDLoadTest, AnEmptyPathFailsSilentlyAndAMissingFileWithItsName)
{
  EXPECT_EQ(UD_LOAD_OPEN_FAILED, scenario.load("", nullptr, true, nullptr));
  EXPECT_EQ("", errors.take());
  const std::string missing = scratch.file("missing.asi");
  EXPECT_EQ(UD_LOAD_OPEN_FAILED, scenario.load(missing, nullptr, true, nullptr));
  // The message gives the full path and the system's reason, so the path has to be built the same
  // way in both places.
  EXPECT_EQ("\n\nERROR!  Could not open (" + missing + "): No such file or directory\n\n", errors.take());
  // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
  const std::string fifoPath = scratch.file("fifo.asi");
  const kelTest::HeldFifo fifo(fifoPath);
  EXPECT_EQ(UD_LOAD_OPEN_FAILED, scenario.load(fifoPath, nullptr, true, nullptr));
  EXPECT_EQ("\n\nERROR!  Could not open (" + fifoPath + "): Not a regular file\n\n", errors.take());
  // Tells a prompt refusal from one that came after the load had hung on the FIFO.
  EXPECT_FALSE(fifo.deadlinePassed());
}

// The limit counts the bytes of the line without its line break, and it applies to comments too.
TEST_F(ScenarioUDLoadTest, ALineAtTheBoundIsReadAndOneByteLongerStopsTheLoadNamingTheFileAndTheLine)
{
  EXPECT_EQ(UD_NO_ERROR, load("\n# " + std::string(kelCore::MAX_LINE_LENGTH - 2, 'x') + "\n"));
  EXPECT_EQ("", errors.take());
  EXPECT_EQ(UD_FATAL_ERROR, load("\n# " + std::string(kelCore::MAX_LINE_LENGTH - 1, 'x') + "\n"));
  EXPECT_EQ("\n\nERROR!  " + scratch.file("run.asi") + ": Line 2 is longer than 1048576 bytes\n\n", errors.take());
}

TEST_F(ScenarioUDLoadTest, AnEmptyFileSucceedsIsValidAndReportsOnlyTheEnd)
{
  RecordingCallback progress(0);
  EXPECT_EQ(UD_NO_ERROR, load("", &progress));
  EXPECT_EQ(std::vector<int>{100}, progress.percents);
  // Missing required keywords do not matter here: they are checked when a line that needs them
  // arrives, and there is none.
  EXPECT_TRUE(scenario.valid);
  // Without a ReferenceYear line the current year is used.
  EXPECT_EQ(kelCore::currentYear(), scenario.dataFormat.referenceYear);
  EXPECT_FALSE(scenario.dataFormat.degreeAngles);
  EXPECT_EQ("", errors.text());
}

// None of these lines counts as coming before Version, or the load would be fatal. Lines of spaces
// or tabs are treated as blank.
TEST_F(ScenarioUDLoadTest, BlankAndCommentLinesReachNoHandler)
{
  EXPECT_EQ(UD_NO_ERROR, load("\n# Scenario Identifier: x\n   \n// note\n\t\n"));
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDLoadTest, TheVersionLineMustComeFirst)
{
  EXPECT_EQ(UD_FATAL_ERROR, load("\nScenarioInfo \"Hello\"\nVersion 24\n"));
  EXPECT_EQ("Encountered token ScenarioInfo before required Keyword Version.  Line#: 2\n"
            "Error (FATAL) in file, see line #2\n  >>>> ScenarioInfo Hello \nFatal error encountered\n\n",
    errors.text());
  // The description keeps its default because the refused line was not applied.
  EXPECT_EQ("New Scenario", scenario.desc);
  EXPECT_FALSE(scenario.valid);
}

// PlatformID may precede the origin, but PlatformName may not. Both missing keywords are named
// before the load stops, not just the first.
TEST_F(ScenarioUDLoadTest, APlatformLineBeforeTheOriginNamesBothMissingKeywords)
{
  EXPECT_EQ(UD_FATAL_ERROR, load("Version 24\nPlatformID 1\nPlatformName 1 Ship\n"));
  EXPECT_EQ("Encountered token PlatformName before required Keyword RefLLA.  Line#: 3\n"
            "Encountered token PlatformName before required Keyword CoordSystem.  Line#: 3\n"
            "Error (FATAL) in file, see line #3\n  >>>> PlatformName 1 Ship \nFatal error encountered\n\n",
    errors.text());
  EXPECT_EQ(1u, scenario.platforms.count(1));
}

TEST_F(ScenarioUDLoadTest, OriginComponentsCompleteTheOriginInEitherOrder)
{
  struct Case
  {
    const char* lines;
    ErrorCodesUD result;
    double altitude;
  };
  // Latitude and longitude together count as the origin. The altitude is optional and may even
  // follow the platform line. In the last case the longitude is missing, which is fatal, yet the
  // altitude of 5 was already applied.
  const Case cases[] = {
    {"RefAlt 5\nRefLat 1\nRefLon 2\nCoordSystem LLA\nPlatformName 1 Ship\n", UD_NO_ERROR, 5.0},
    {"RefLat 1\nRefLon 2\nCoordSystem LLA\nPlatformName 1 Ship\nRefAlt 7\n", UD_NO_ERROR, 7.0},
    {"RefAlt 5\nRefLat 1\nCoordSystem LLA\nPlatformName 1 Ship\n", UD_FATAL_ERROR, 5.0},
  };
  for (const Case& c : cases)
  {
    ScenarioUD fresh;
    const std::string path = scratch.write("origin.asi", std::string("Version 24\nPlatformID 1\n") + c.lines);
    EXPECT_EQ(c.result, fresh.load(path, nullptr, true, nullptr)) << c.lines;
    EXPECT_DOUBLE_EQ(c.altitude, fresh.refOrigin.referenceAlt()) << c.lines;
  }
  errors.take();
}

// Each of these keywords is taken once. A repeat is reported as unknown without stopping the load,
// and the first value stays.
TEST_F(ScenarioUDLoadTest, SecondHeaderLinesAreUnknownKeywords)
{
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load(std::string(HEADER) + "RefLLA 1 2\nCoordSystem ENU\nVersion 3\n"));
  const std::string text = errors.text();
  for (const char* report : {"see line #4\n  >>>> RefLLA 1 2 \n", "see line #5\n  >>>> CoordSystem ENU \n",
         "see line #6\n  >>>> Version 3 \n"})
    EXPECT_NE(std::string::npos, text.find(std::string("Error (non-fatal) in file, ") + report)) << report;
  EXPECT_EQ(UTILS::CS_LLA, scenario.coordSystem);
  EXPECT_DOUBLE_EQ(24.0, scenario.version);
}

// Inside quotes # belongs to the text; outside it starts a comment. Two slashes cut the line even
// in the middle of a word, so Desc//cut leaves Desc.
TEST_F(ScenarioUDLoadTest, QuotesAndCommentsShapeTheTokens)
{
  EXPECT_EQ(UD_NO_ERROR, load(std::string(HEADER) + "PlatformID 1\nPlatformName 1 \"Ship #1\" # trailing words\n"
                                                   "ScenarioInfo Desc//cut\n"));
  EXPECT_EQ("", errors.text());
  EXPECT_EQ("Ship #1", scenario.platforms.at(1)->Desc());
  EXPECT_EQ("Desc", scenario.desc);
}

TEST_F(ScenarioUDLoadTest, KeywordsMatchInAnyCaseAndAnEmptyQuotedKeywordIsUnknown)
{
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, load("VERSION 24\nreflla 1 2\ncoordsystem lla\nSCENARIOINFO Hi\n\"\"\n"));
  EXPECT_EQ("Hi", scenario.desc);
  EXPECT_EQ("Error (non-fatal) in file, see line #5\n  >>>>  \nInvalid or unknown keyword\n\n", errors.text());
}

TEST_F(ScenarioUDLoadTest, AFailingLineIsReportedOnceWithItsOwnCodeAfterTheLoad)
{
  std::string text = HEADER;
  text += "WindSpeed fast\n\n";
  // The counter is the line number in the file: the header fills 1 to 3, the bad line is 4 and the
  // blank one 5.
  for (int line = 6; line <= 20; ++line)
    text += "WindAngle 90\n";
  EXPECT_EQ(UD_SCEN_BAD_WIND_SPEED, load(text));
  EXPECT_EQ("Error (non-fatal) in file, see line #4\n  >>>> WindSpeed fast \n" + udErrorString(UD_SCEN_BAD_WIND_SPEED) +
              "\n\n",
    errors.text());
  // The lines after the failing one were still applied.
  EXPECT_NEAR(M_PI / 2.0, scenario.windAngle, 1e-12);
  // An error code other than success does not mean the scenario is unusable: failures that are not
  // fatal leave it valid.
  EXPECT_TRUE(scenario.valid);
}

// Two lines fail with different codes; the earlier one gives the result, and the reports keep the
// order of the file.
TEST_F(ScenarioUDLoadTest, TheFirstFailingLineDecidesTheResult)
{
  EXPECT_EQ(UD_SCEN_BAD_WIND_ANGLE, load(std::string(HEADER) + "WindAngle x\nWindSpeed x\n"));
  const std::string text = errors.text();
  EXPECT_LT(text.find("line #4\n"), text.find("line #5\n"));
}

TEST_F(ScenarioUDLoadTest, ReportsComeRoundWhileReadingInFilesLongerThanThePool)
{
  std::string text = HEADER;
  text += "WindSpeed fast\n";
  for (int line = 5; line <= 10010; ++line)
    text += "WindSpeed 1\n";
  EXPECT_EQ(UD_SCEN_BAD_WIND_SPEED, load(text));
  EXPECT_EQ("Error (non-fatal) in file, see line #4\n  >>>> WindSpeed fast \n" + udErrorString(UD_SCEN_BAD_WIND_SPEED) +
              "\n\n",
    errors.text());
  EXPECT_DOUBLE_EQ(1.0, scenario.windSpeed);
}

// The bad version is fatal but returns its own code instead of UD_FATAL_ERROR.
TEST_F(ScenarioUDLoadTest, AFatalLineStopsTheLoadAndLaterLinesAreNotApplied)
{
  EXPECT_EQ(UD_BAD_VERSION, load("Version 1\nRefLLA 1 2\nCoordSystem LLA\nScenarioInfo Later\n"));
  EXPECT_EQ("New Scenario", scenario.desc);
  EXPECT_NE(std::string::npos, errors.text().find("Error (FATAL) in file, see line #1\n  >>>> Version 1 \n"));
  EXPECT_FALSE(scenario.valid);
}

TEST_F(ScenarioUDLoadTest, ACallbackThatAnswersNonZeroCancels)
{
  RecordingCallback progress(1);
  EXPECT_EQ(UD_LOAD_CANCELLED, load(std::string(HEADER) + "ScenarioInfo Later\n", &progress));
  EXPECT_EQ("User canceled file loading.\n", errors.text());
  // One call that cancels and a closing call with 100, which is made even though the load was
  // broken off.
  ASSERT_EQ(2u, progress.percents.size());
  EXPECT_EQ(100, progress.percents.back());
  EXPECT_EQ("New Scenario", scenario.desc);
  EXPECT_FALSE(scenario.valid);
}

// The adapter lets a plain function with a user data pointer serve as the callback. The function
// returns 1, which would cancel if it were passed on.
TEST_F(ScenarioUDLoadTest, AnAdapterHandsProgressToItsFunctionAndNeverCancels)
{
  std::vector<int> percents;
  // Captures nothing, so that it can be used as a function pointer; the vector therefore travels
  // through userData.
  const auto record = [](int percent, void* userData) {
    static_cast<std::vector<int>*>(userData)->push_back(percent);
    return 1;
  };
  ScenarioUD::PercentCallbackAdapter progress(record, &percents);
  EXPECT_EQ(UD_NO_ERROR, load(std::string(HEADER) + "ScenarioInfo Later\n", &progress));
  ASSERT_GE(percents.size(), 2u) << "the load went on after the first answer";
  EXPECT_EQ(100, percents.back());
  EXPECT_EQ("Later", scenario.desc);
  EXPECT_EQ("", errors.text());
}

TEST_F(ScenarioUDLoadTest, ProgressGrowsToOneHundred)
{
  RecordingCallback progress(0);
  std::string text = HEADER;
  for (int line = 0; line < 300; ++line)
    text += "WindSpeed 1\n";
  EXPECT_EQ(UD_NO_ERROR, load(text, &progress));
  ASSERT_GE(progress.percents.size(), 2u);
  // Stops before the last entry, because the closing 100 need not be larger than the percentage
  // before it.
  for (size_t index = 1; index + 1 < progress.percents.size(); ++index)
    EXPECT_LT(progress.percents[index - 1], progress.percents[index]);
  EXPECT_EQ(100, progress.percents.back());
}

// The same keyword fills the configuration file name at version 12 and the list of images at
// version 13. Both names are completed with the directory of the scenario file.
TEST_F(ScenarioUDLoadTest, VersionConditionsPickTheImageFileHandler)
{
  EXPECT_EQ(UD_NO_ERROR, load("Version 12\nImageFile a.cfg\n"));
  EXPECT_EQ(scratch.file("a.cfg"), scenario.itConfigFile);
  EXPECT_TRUE(scenario.imageFiles.empty());
  ScenarioUD later;
  EXPECT_EQ(UD_NO_ERROR, later.load(scratch.write("b.asi", "Version 13\nImageFile b.png\n"), nullptr, true, nullptr));
  EXPECT_EQ(std::vector<std::string>{scratch.file("b.png")}, later.imageFiles);
}

/// Notes at every percentage whether the error stream holds the text yet.
class WatchingCallback : public ScenarioUD::PercentCallback
{
public:
  // Keeps a reference to the capture, which must outlive the callback, but a copy of the text it
  // looks for.
  WatchingCallback(const ErrorStreamCapture& errors, const std::string& sought) : errors_(errors), sought_(sought) {}
  int updateProgress(int percent) override
  {
    seen[percent] = errors_.text().find(sought_) != std::string::npos;
    return 0;
  }
  // Filled just for the percentages that were reported, so reading one with at() throws if the
  // load skipped it.
  std::map<int, bool> seen;

private:
  const ErrorStreamCapture& errors_;
  std::string sought_;
};

TEST_F(ScenarioUDLoadTest, AReportComesRoundWhenItsRecordIsReusedTenThousandLinesLater)
{
  std::string text = HEADER;
  text += "WindSpeed fast\n";
  // After the first lines all are equally long, so the share of lines read and the share of bytes
  // read agree closely: 10004 of 30000 is about 33 percent, well between the 10 and 50 checked
  // below.
  for (int line = 5; line <= 30000; ++line)
    text += "WindSpeed 1\n";
  WatchingCallback progress(errors, "see line #4\n");
  EXPECT_EQ(UD_SCEN_BAD_WIND_SPEED, load(text, &progress));
  // Line 10004 is about a third into the file: before it the report waits in the pool.
  EXPECT_FALSE(progress.seen.at(10));
  EXPECT_TRUE(progress.seen.at(50));
}

// The same body is loaded at versions 6 and 7. At 6 the reference 30 leads to platform 1. At 7 the
// reference line is an unknown keyword, the load goes on, and the data line takes 30 as the ID
// itself, though no entity has it.
TEST_F(ScenarioUDLoadTest, GenericDataLinesFollowTheFileVersion)
{
  const std::string body = "RefLLA 1 2\nCoordSystem LLA\nPlatformID 1\nPlatformName 1 Ship1\n"
                           "GenericObjRefID 30 1\nGenericData 30 Key Value 5\n";
  EXPECT_EQ(UD_NO_ERROR, load("Version 6\n" + body));
  ASSERT_NE(nullptr, scenario.getGenericData(1));
  EXPECT_EQ(1u, scenario.getGenericData(1)->dataByTime().size());
  ScenarioUD later;
  EXPECT_EQ(UD_UNKNOWN_KEYWORD, later.load(scratch.write("v7.asi", "Version 7\n" + body), nullptr, true, nullptr));
  EXPECT_EQ(nullptr, later.getGenericData(1));
  ASSERT_NE(nullptr, later.getGenericData(30));
}

TEST_F(ScenarioUDLoadTest, BeamsOnAMissileInFilesBeforeVersionNineTakeTheMissileOffset)
{
  // Two beams on one platform of type missile, alike except that beam 4 has a BodyOffset line of
  // its own.
  const std::string body = "ReferenceYear 2020\nCoordSystem LLA\nRefLLA 30 -80 0\nDegreeAngles 1\n"
                           "PlatformID 2\nPlatformName 2 Interceptor\nPlatformIcon 2 missile.png\n"
                           "PlatformType 2 missile\nPlatformData 2 0 30.1 -80.1 1000 45 5 0\n"
                           "BeamID 2 3\nBeamType 3 ABSOLUTE\nHorzBW 3 4\nVertBW 3 4\nBeamOnOffCmd 3 0 1\n"
                           "BeamData 3 0 0 45 5 20000\n"
                           "BeamID 2 4\nBeamType 4 ABSOLUTE\nHorzBW 4 4\nVertBW 4 4\nBodyOffset 4 1 2 3\n"
                           "BeamOnOffCmd 4 0 1\nBeamData 4 0 0 45 5 20000\n";
  struct Case
  {
    const char* version;
    bool plainBeam;
  };
  // At version 8 beam 3 takes the missile offset, and at version 9 it does not. Beam 4 takes it in
  // neither, because its own offset wins.
  for (const Case c : {Case{"8", true}, Case{"9", false}})
  {
    ScenarioUD loaded;
    ASSERT_EQ(UD_NO_ERROR, loaded.load(scratch.write("missile.asi", std::string("Version ") + c.version + "\n" + body),
      nullptr, true, nullptr)) << errors.take();
    EXPECT_EQ(c.plainBeam, loaded.findBeam(3)->header()->missileOffset) << c.version;
    EXPECT_FALSE(loaded.findBeam(4)->header()->missileOffset) << c.version;
  }
}

}
