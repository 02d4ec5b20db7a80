/*
 * Runs convert on Kepler files written into scratch directories and compares the resulting ASI
 * file and the captured notifications with exact expected text. That text is put together from
 * scenarioHead, PLATFORM_HEAD and arcPoints, so a test can ask for the scenario alone, with a
 * platform, or with the platform's points as well. ARC_KP is the common input, to which tests add
 * lines in front or behind. convert returns the path it wrote, or an empty string after a failure.
 * saveArc wraps the same conversion as a callback for the shared file-saving checks at the end.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

#include "core/text/LineReader.h"
#include "core/time/Calendar.h"
#include "plugins/filereader/legacy/Kepler2Asi.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace KEPLER2ASI
{
namespace
{

/// The ballistic arc of the track tests: launched 1000 ft above 35 degrees north, 34.38 degrees east.
const std::string ARC_STATE = "statevec 0 14163594.537117055 9689836.3612690903 11935832.450951023 "
                              "-406.76770545906493 -278.28475974923822 9421.0985360671639\n";

// A file that cannot be opened gives an empty string, so a match with non-empty expected text also
// proves that the file exists.
std::string contents(const std::string& path)
{
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Built at run time because the year line follows the clock. RefLLA carries latref and lonref of
// ARC_KP, the longitude rounded to eight decimals: 34.377467707849391 becomes 34.37746771.
std::string scenarioHead()
{
  return "# ORVANE ASCII Scenario Input (ASI) File Format\n"
         "\n"
         "# Scenario Initialization Keywords\n"
         "Version 24\n"
         "RefLLA 35. 34.37746771 0.\n"
         "CoordSystem \"ECEF\"\n"
         "ReferenceYear " + std::to_string(kelCore::currentYear()) + "\n"
         "TangentPlaneOffset 0. 0. 0.\n"
         "Classification \"UNCLASSIFIED\"  0x8000ff00\n"
         "ScenarioInfo \"Kepler propagation\"\n"
         "DegreeAngles 1\n";
}

const std::string PLATFORM_HEAD =
  "\n"
  "# Platform Keywords\n"
  "PlatformID 1\n"
  "PlatformName 1 \"Rocket\"\n"
  "PlatformIcon 1 \"ss-1c_scud\"\n"
  "CategoryData 1 \"-1\" \"Platform Type\" \"Missile\"\n"
  "\n";

const std::string ARC_KP = "tend 60\ndt 20\nlatref 35\nlonref 34.377467707849391\n" + ARC_STATE;

// Only the times are parameters, since a time offset must leave the other columns alone. The last
// three columns are the velocity in metres per second: at the epoch, -406.76770545906493 ft/s from
// ARC_STATE times 0.30479999 gives -123.98279256.
std::string arcPoints(const std::string& t0, const std::string& t1, const std::string& t2)
{
  return "PlatformData 1 \"" + t0 + "\" 4317063.62015865 2953462.12650337 3638041.73545769 214.37746771 -87.00538321 "
         "-180. -123.98279256 -84.82119199 2871.55073958 \n"
         "PlatformData 1 \"" + t1 + "\" 4313261.06238218 2950867.85117678 3694350.80756329 214.25328464 -83.59563146 "
         "-179.88422 -256.00168435 -174.32682316 2759.32000677 \n"
         "PlatformData 1 \"" + t2 + "\" 4306833.848951 2946499.82578962 3748412.75817933 214.15613464 -79.99311819 "
         "-179.80038408 -386.47559078 -262.21622593 2646.82222252 \n";
}

TEST(Kepler2AsiTest, WritesOnePlatformWithAPointPerStep)
{
  kelTest::ScratchDirectory dir;
  const std::string kp = dir.write("arc.kp", ARC_KP);
  kelTest::NotifyCapture capture;
  const std::string written = convert(kp, 0.0);
  // Without an otfile line the output lands beside the Kepler file, with .kp replaced by .asi.
  EXPECT_EQ(dir.file("arc.asi"), written);
  EXPECT_EQ(scenarioHead() + PLATFORM_HEAD + arcPoints("0", "20", "40"), contents(written));
  const auto messages = capture.messages();
  ASSERT_EQ(2u, messages.size());
  EXPECT_EQ("", messages[0].text);
  EXPECT_EQ("Finished writing: " + written, messages[1].text);
  for (const auto& message : messages)
    EXPECT_EQ(kelNotify::NOTIFY_INFO, message.severity);
}

TEST(Kepler2AsiTest, TimeOffsetShiftsEveryPointTimeAndNothingElse)
{
  kelTest::ScratchDirectory dir;
  const std::string written = convert(dir.write("arc.kp", ARC_KP), 100.0);
  EXPECT_EQ(scenarioHead() + PLATFORM_HEAD + arcPoints("100", "120", "140"), contents(written));
}

// With no dt line the step stays 0 and the step count is 0, which leaves out the platform block
// too, not just its points.
TEST(Kepler2AsiTest, FileWithoutStepGivesTheScenarioWithoutPlatform)
{
  kelTest::ScratchDirectory dir;
  const std::string written = convert(dir.write("arc.kp", "tend 60\nlatref 35\nlonref 34.377467707849391\n"
    + ARC_STATE), 0.0);
  EXPECT_EQ(scenarioHead(), contents(written));
}

TEST(Kepler2AsiTest, TrackStartingBelowTheGroundHasThePlatformWithoutPoints)
{
  kelTest::ScratchDirectory dir;
  // The text cut from ARC_KP is just "tend 60", which the later "tend 400" replaces. A tzero of
  // 360 is therefore accepted, as it is compared with the final end time. Two steps remain, (400 -
  // 360) / 20, so the platform is written, but the arc is already below the ground and yields no
  // point.
  const std::string written = convert(dir.write("arc.kp", "tzero 360\n" + ARC_KP.substr(0, ARC_KP.find("dt"))
    + "tend 400\ndt 20\nlatref 35\nlonref 34.377467707849391\n" + ARC_STATE), 0.0);
  EXPECT_EQ(scenarioHead() + PLATFORM_HEAD, contents(written));
}

TEST(Kepler2AsiTest, QuotedOutputNameMayHoldSpaces)
{
  kelTest::ScratchDirectory dir;
  const std::string name = dir.file("my arc.asi");
  const std::string written = convert(dir.write("arc.kp", "otfile \"" + name + "\"\n" + ARC_KP), 0.0);
  EXPECT_EQ(name, written);
  EXPECT_EQ(scenarioHead() + PLATFORM_HEAD + arcPoints("0", "20", "40"), contents(name));
}

TEST(Kepler2AsiTest, FailureWritesNoFile)
{
  kelTest::ScratchDirectory dir;
  struct Case
  {
    // The path is handed to convert as it stands; the other field is the whole captured text,
    // including the line break that the "Could not open" messages end with.
    std::string path;
    std::string messages;
  };
  const std::string missing = dir.file("missing.kp");
  const std::string fifoPath = dir.file("fifo.kp");
  const kelTest::HeldFifo fifo(fifoPath);
  const Case cases[] = {
    {"", "No Kepler file specified"},
    {missing, "Could not open (" + missing + "): No such file or directory\n"},
    {dir.path(), "Could not open (" + dir.path() + "): Not a regular file\n"},
    {fifoPath, "Could not open (" + fifoPath + "): Not a regular file\n"},
    {dir.write("long.kp", ARC_KP + "\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, ' ') + "\n"),
      dir.file("long.kp") + ": Line 7 is longer than 1048576 bytes"},
    {dir.write("quote.kp", ARC_KP + "\n\"\"\n"), "Illegal empty string or empty quote detected.  Line#: 7"},
    {dir.write("mode.kp", "ind 7\n" + ARC_KP), "Invalid propagation mode detected.  Line#: 1"},
    {dir.write("tend.kp", ARC_KP + "tend 0\n"), "Invalid end time detected, value <= 0.  Line#: 6"},
    {dir.write("tzero.kp", ARC_KP + "tzero 60\n# the end\n"),
      "Invalid tzero time detected, value < 0 or >= tend.  Line#: 7"},
  };
  for (const Case& c : cases)
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ("", convert(c.path, 0.0)) << c.path;
    EXPECT_EQ(c.messages, capture.text()) << c.path;
    for (const auto& message : capture.messages())
      EXPECT_EQ(kelNotify::NOTIFY_ERROR, message.severity) << c.path;
  }
  for (const char* name : {"missing.asi", "quote.asi", "mode.asi", "tend.asi", "tzero.asi"})
    EXPECT_NE(0, access(dir.file(name).c_str(), F_OK)) << name;
}

TEST(Kepler2AsiTest, OutputThatCannotBeWrittenIsReported)
{
  kelTest::ScratchDirectory dir;
  // The missing folder makes the write fail after the Kepler file itself has been read without
  // error.
  const std::string name = dir.file("no such folder/arc.asi");
  kelTest::NotifyCapture capture;
  EXPECT_EQ("", convert(dir.write("arc.kp", "otfile \"" + name + "\"\n" + ARC_KP), 0.0));
  EXPECT_EQ("Could not write " + name + ": No such file or directory", capture.text());
}

TEST(Kepler2AsiTest, OutputNamingTheKeplerFileIsRefused)
{
  kelTest::ScratchDirectory dir;
  // The "/./" makes the two paths differ as strings while naming the same file, so comparing the
  // names alone would not catch it and the input would be overwritten.
  const std::string text = "otfile \"" + dir.path() + "/./arc.kp\"\n" + ARC_KP;
  const std::string kp = dir.write("arc.kp", text);
  kelTest::NotifyCapture capture;
  EXPECT_EQ("", convert(kp, 0.0));
  EXPECT_EQ("Output file (" + dir.path() + "/./arc.kp) is the Kepler file itself: " + kp, capture.text());
  EXPECT_EQ(text, contents(kp));
}


/// Converts an arc into the ASI file at the path, from a Kepler file kept in a folder of its own.
bool saveArc(const std::string& path)
{
  // The separate folder keeps the Kepler file out of the directory in which the shared checks look
  // at the saved scenario.
  const kelTest::ScratchDirectory input;
  const std::string text = "otfile \"" + path + "\"\n" + ARC_KP;
  const std::string kp = input.write("arc.kp", text);
  // Tells a failure to write the input apart from the failure to save that some callers provoke on
  // purpose.
  EXPECT_EQ(text, contents(kp)) << "the Kepler file itself could not be written";
  kelTest::NotifyCapture capture;
  return !convert(kp, 0.0).empty();
}

TEST(Kepler2AsiTest, ANewScenarioTakesTheCreationMaskAndAReplacedOneKeepsItsPermissions)
{
  kelTest::expectSavedFilePermissions("arc.asi", saveArc);
}

// The limit of 512 lies between the two sizes: the Kepler file has under 200 characters plus the
// output path, the scenario with its three points over 800.
TEST(Kepler2AsiTest, AScenarioFailingPartWayLeavesTheOldFile)
{
  // Room for the Kepler file, not for the scenario.
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("arc.asi", saveArc, 512);
}

TEST(Kepler2AsiTest, AFolderThatTakesNoNewFileLeavesTheOldScenario)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("arc.asi", saveArc);
}

}
}
