/*
 * Feeds contact messages to LoadOTGFile and checks the scenario it fills: platforms, states,
 * categories, generic data, icons and ellipse tables. Reports are packed by pos() and xpos() from
 * plain numbers, message() frames them with their MSGID, CTC and ENDAT lines, and readOtg() writes
 * the text to a scratch file, loads it and keeps the result and console output. The reader finds
 * its icon mapping through environment variables, so these are removed or set before a read. Where
 * positions are expected, the clock is fixed before the read as well.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "utils/datatables/DataTable.h"
#include "utils/datatables/PerDataTableRowFunctor.h"
#include "core/text/LineReader.h"
#include "core/time/Angle.h"
#include "plugins/filereader/legacy/LoadOTGFile.h"
#include "plugins/filereader/oth/OTHContact.h"
#include "plugins/filereader/oth/OTHExpandedPosition.h"
#include "plugins/filereader/oth/OTHPosition.h"
#include "plugins/filereader/scenario/CustomRenderingHeaderUD.h"
#include "plugins/filereader/scenario/CustomRenderingUD.h"
#include "plugins/filereader/scenario/PlatformHeaderUD.h"
#include "plugins/filereader/legacy/test/ReadCapture.h"
#include "plugins/filereader/legacy/test/ScenarioContents.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScopedSystemTime.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"
#include "testing/StreamCapture.h"

namespace
{

using kelCore::DEG2RAD;
using legacyTest::genericData;
using legacyTest::NOW;
using legacyTest::Read;
using legacyTest::states;

// Metres per second in one knot, 1852 / 3600. It serves both to build the reports and to check the
// velocities: 10 knots are 5.1444444 m/s.
constexpr double KNOT = 0.51444444;

/// The uncertainty ellipse of a report as its fields give it: bearing of the major axis, major and minor axis.
struct Ellipse
{
  // The texts go into the set unchanged, with suffix or unit, as in 090T, 2KM or 5NM; an empty
  // text stands for a value not reported. The pointers are not owned, so they must stay valid
  // until the set is packed, as literals do.
  const char* bearing;
  const char* major;
  const char* minor;
};

/// A POS set at the time (seconds of the current year) and position (degrees), course in degrees, speed in knots.
std::string pos(double seconds, double latitude, double longitude, double course = 0.0, double knots = 0.0,
  const Ellipse& ellipse = {"", "", ""})
{
  // The setters take radians and metres per second, so the handier units of the tests are
  // converted here. The year is fixed at 2023, which must agree with the year of NOW for the
  // expected times to hold.
  OthLib::OTHPosition set;
  set.setTime(seconds, 2023);
  const double lla[3] = {latitude * DEG2RAD, longitude * DEG2RAD, 0.0};
  set.setPosition(lla);
  set.setCourse(course * DEG2RAD);
  set.setSpeed(knots * KNOT);
  set.majorAxisBearing = ellipse.bearing;
  set.majorAxis = ellipse.major;
  set.minorAxis = ellipse.minor;
  return set.packToString();
}

/// An XPOS set at the time of the year, position in radians.
std::string xpos(double seconds, int year, double latitude, double longitude, const Ellipse& ellipse = {"", "", ""})
{
  // Unlike pos(), this takes radians, so callers thinking in degrees multiply by DEG2RAD
  // themselves. Course and speed are not set.
  OthLib::OTHExpandedPosition set;
  set.setTime(seconds, year);
  const double lla[3] = {latitude, longitude, 0.0};
  set.setPosition(lla);
  set.majorAxisBearing = ellipse.bearing;
  set.majorAxis = ellipse.major;
  set.minorAxis = ellipse.minor;
  return set.packToString();
}

/// The rows of a table: time and the seven cells read as doubles.
struct EllipseRows : PerDataTableRowFunctor
{
  bool operator()(const DataTableRowT& row) override
  {
    // Time goes first, so the cell of column n lands at index n + 1: latitude at 1, heading at 4,
    // X size at 6 and Y size at 7.
    std::vector<double> values = {row.time};
    for (unsigned long column = 0; column < 7; ++column)
    {
      double value = -1.0;
      EXPECT_EQ(0, row.getCell(column, value)) << column;
      values.push_back(value);
    }
    rows.push_back(values);
    return true;
  }
  std::vector<std::vector<double>> rows;
};

/// The set with the last character (the check digit) of its field changed.
std::string breakCheckDigit(std::string set, int field)
{
  // Field 0 is the name of the set. Each turn moves start past one slash, and the character before
  // the next slash is the one changed. In "A/12/34/" field 1 starts at index 2 and ends before the
  // slash at 4, so the 2 at index 3 becomes 3. The field must exist, hold at least one character
  // and be followed by a slash.
  size_t start = 0;
  for (int i = 0; i < field; ++i)
    start = set.find('/', start) + 1;
  char& digit = set[set.find('/', start) - 1];
  // Nine wraps to zero and other digits go up by one, so the result differs from the right digit
  // and is still a digit.
  digit = digit == '9' ? '0' : static_cast<char>(digit + 1);
  return set;
}

std::string message(const std::string& ctc, const std::string& reports, const std::string& msgid = "MSGID/XCTC/GOLD/0042/MAR")
{
  // ENDAT follows the reports without a separator, so each report has to bring its own line end.
  return msgid + "\n" + ctc + "\n" + reports + "ENDAT\n";
}

Read readOtg(ScenarioUD& scenario, const std::string& contents)
{
  // The folder outlives the single call, so the returned path stays usable, and the counter gives
  // every read a file of its own: contacts1.otg, contacts2.otg and so on.
  static kelTest::ScratchDirectory directory;
  static int count = 0;
  Read read;
  read.path = directory.write("contacts" + std::to_string(++count) + ".otg", contents);
  kelTest::StreamCapture out(std::cout);
  kelTest::StreamCapture err(std::cerr);
  read.result = LoadOTGFile(read.path, &scenario);
  read.out = out.text();
  read.err = err.text();
  return read;
}

/// Without a mapping file in reach.
struct NoMappingFile
{
  // Has to be a named local that lives as long as the test reads files; a temporary would end its
  // guard at once.
  NoMappingFile()
  {
    environment.unset("ORVANE_USER_DIR");
    environment.unset("ORVANE_HOME");
    environment.unset("ORVANE_DIR");
  }
  kelTest::EnvironmentGuard environment;
};

}

// Result 1 stands for a file that cannot be opened or read through, result 2 for one that was read
// to its end but held no message.
TEST(LoadOTGFileTest, FilesWithoutMessagesAreRefused)
{
  NoMappingFile noMap;
  kelTest::ScratchDirectory directory;
  const std::string missing = directory.file("missing.otg");
  {
    ScenarioUD scenario;
    kelTest::StreamCapture out(std::cout);
    kelTest::StreamCapture err(std::cerr);
    EXPECT_EQ(1, LoadOTGFile(missing, &scenario));
    EXPECT_EQ("\nParsing File : " + missing + "\n", out.text());
    EXPECT_EQ("Cannot open " + missing + ": No such file or directory\nFile encountered errors while loading.\n\n",
      err.text());
  }
  {
    // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
    const std::string fifoPath = directory.file("fifo.otg");
    const kelTest::HeldFifo fifo(fifoPath);
    ScenarioUD scenario;
    kelTest::StreamCapture err(std::cerr);
    EXPECT_EQ(1, LoadOTGFile(fifoPath, &scenario));
    EXPECT_EQ("Cannot open " + fifoPath + ": Not a regular file\nFile encountered errors while loading.\n\n", err.text());
    EXPECT_FALSE(fifo.deadlinePassed());
  }
  {
    ScenarioUD scenario;
    // One byte more than the limit, on the second line so that the reported line number is checked
    // too. The valid MSGID line before it does not save the file from being refused.
    const Read read = readOtg(scenario, "MSGID/OTG\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, '/') + "\n");
    EXPECT_EQ(1, read.result);
    EXPECT_EQ(read.path + ": Line 2 is longer than 1048576 bytes\nFile encountered errors while loading.\n\n", read.err);
  }
  ScenarioUD scenario;
  const Read read = readOtg(scenario, "no messages here\n");
  EXPECT_EQ(2, read.result);
  EXPECT_EQ("Empty data file encountered.\n\n", read.err);
  EXPECT_EQ("New Scenario", scenario.desc);
}

TEST(LoadOTGFileTest, IncompleteMessagesLeaveTheScenarioEmpty)
{
  NoMappingFile noMap;
  ScenarioUD scenario;
  // A year other than the current one, so that a load that wrote the reference year without adding
  // a contact would show.
  scenario.setReferenceYear(2011);
  // A contact without a position report: the message parses but is not complete.
  const Read read = readOtg(scenario, "MSGID/XCTC/GOLD/0042/MAR\nCTC/T001/CALL/F3/SHIP/F5/F6/F7/SC1/F9/F10/FRIEND\nENDAT\n");
  // A message that was recognised but is incomplete is no error: the result is 0, not the 2 of a
  // file without messages.
  ASSERT_EQ(0, read.result);
  EXPECT_TRUE(scenario.platforms.empty());
  EXPECT_EQ("New Scenario", scenario.desc);
  EXPECT_EQ(2011, scenario.dataFormat.referenceYear);
}

TEST(LoadOTGFileTest, ContactsBecomePlatformsWithOneStatePerReport)
{
  NoMappingFile noMap;
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  // Must be replaced by the year of the reports, 2023, once a contact is added.
  scenario.setReferenceYear(2011);
  const std::string ship = "CTC/T001/NAVIGATOR/F3/SHIP/F5/F6/F7/SC1/F9/F10/FRIEND";
  const Read read = readOtg(scenario,
    message(ship, pos(3600, 40.5, -70.25, 90, 10) + pos(7200, 41, -70, 0, 20)) +
    message("CTC/T002/TANKER/F3/SUB/F5/F6/F7/SC2/F9/F10/HOSTILE", pos(5400, 30, 20)) +
    // The first contact again, under another name and type: only a state is added.
    message("CTC/T001/RENAMED/F3/SUB/F5/F6/F7/SC9/F9/F10/HOSTILE", pos(9000, 42, -69), "MSGID/OTHER/GOLD/0043/MAR"));
  ASSERT_EQ(0, read.result);
  EXPECT_EQ("\nParsing File : " + read.path + "\n", read.out);
  EXPECT_EQ("", read.err);

  EXPECT_EQ(read.path, scenario.desc);
  EXPECT_EQ(2023, scenario.dataFormat.referenceYear);
  EXPECT_EQ("UNCLASSIFIED", scenario.classification);
  EXPECT_EQ(0x8000ff00u, scenario.classificationColor);
  EXPECT_TRUE(scenario.dataFormat.degreeAngles);
  // The origin is the first report of the file. Its 40.5 and -70.25 degrees are 40 degrees 30
  // minutes and 70 degrees 15 minutes, whole minutes that a POS set keeps, so the tolerance can be
  // tight.
  EXPECT_NEAR(40.5 * DEG2RAD, scenario.refOrigin.referenceLat(), 1e-6);
  EXPECT_NEAR(-70.25 * DEG2RAD, scenario.refOrigin.referenceLon(), 1e-6);
  EXPECT_EQ(0.0, scenario.refOrigin.referenceAlt());

  ASSERT_EQ(2u, scenario.platforms.size());
  // Platforms are numbered in the order in which their contacts first appear. The third message
  // carries T001 again and so lands here, although its name differs.
  const PlatformUD& first = *scenario.findPlatform(1);
  EXPECT_EQ("NAVIGATOR", first.header()->callSign());
  EXPECT_EQ("O", first.header()->iconName());
  EXPECT_EQ(UTILS::CS_LLA, first.header()->coordSystem());
  EXPECT_EQ(kelCore::VERTDATUM_WGS84, first.header()->verticalDatum());
  EXPECT_EQ(kelCore::MAGVAR_TRUE, first.header()->magneticVariance());
  EXPECT_NEAR(40.5 * DEG2RAD, first.header()->converter().referenceLat(), 1e-6);
  EXPECT_EQ(0.0, first.header()->converter().referenceAlt());

  // Command and MSN are fields 1 and 3 of the MSGID line, stamped with the time of the contact's
  // first report. The later message 0043 for T001 adds no entry.
  EXPECT_EQ((std::vector<std::string>{"3600 Command=XCTC -1", "3600 MSN=0042 -1"}), genericData(scenario, 1));
  EXPECT_EQ((std::vector<std::string>{"5400 Command=XCTC -1", "5400 MSN=0042 -1"}), genericData(scenario, 2));
  // Type, SCONUM and force code are fields 4, 8 and 11 of the first CTC line; SUB, SC9 and HOSTILE
  // from the later one must not turn up. Both lists are sorted because their order is not what is
  // tested.
  std::vector<std::string> expectedCategories = {"Data Format=OTG@-1", "Force Code=FRIEND@-1", "Track Type=Tactical@-1",
    "SCONUM=SC1@-1", "Type=SHIP@-1"};
  std::vector<std::string> actualCategories = legacyTest::categories(scenario, first);
  std::sort(expectedCategories.begin(), expectedCategories.end());
  std::sort(actualCategories.begin(), actualCategories.end());
  EXPECT_EQ(expectedCategories, actualCategories);

  const std::vector<const MotionStateUD*> track = states(first);
  ASSERT_EQ(3u, track.size());
  const double times[] = {3600, 7200, 9000};
  for (size_t i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(times[i], track[i]->time);
  EXPECT_NEAR(40.5 * DEG2RAD, track[0]->lla()[0], 1e-6);
  EXPECT_NEAR(-70.25 * DEG2RAD, track[0]->lla()[1], 1e-6);
  EXPECT_NEAR(90 * DEG2RAD, track[0]->orientation()[0], 1e-9);
  // Heading east at 10 knots: the velocity points east.
  EXPECT_NEAR(10 * KNOT, track[0]->velocity()[0], 1e-6);
  EXPECT_NEAR(0.0, track[0]->velocity()[1], 1e-6);
  EXPECT_EQ(0.0, track[0]->velocity()[2]);
  EXPECT_NEAR(0.0, track[1]->velocity()[0], 1e-9);
  // Course 0 at 20 knots: all of the speed, about 10.29 m/s, lies in the north component.
  EXPECT_NEAR(20 * KNOT, track[1]->velocity()[1], 1e-6);

  // Reported once, before the end of the file: held until the scenario's end time.
  const PlatformUD& second = *scenario.findPlatform(2);
  EXPECT_EQ("TANKER", second.header()->callSign());
  const std::vector<const MotionStateUD*> held = states(second);
  ASSERT_EQ(2u, held.size());
  EXPECT_DOUBLE_EQ(5400, held[0]->time);
  EXPECT_DOUBLE_EQ(9000, held[1]->time);
  // Compared exactly, since holding a contact repeats its position and computes no new one.
  EXPECT_EQ(held[0]->lla()[0], held[1]->lla()[0]);
  EXPECT_DOUBLE_EQ(3600, scenario.startTime);
  EXPECT_DOUBLE_EQ(9000, scenario.endTime);
}

// The second contact's only report, at 7200 s, is also the last of the file. Holding it until the
// end time would give it no duration, so its second state comes at 7200.01 s and the scenario's
// end moves with it. The first contact is still held only until 7200 s.
TEST(LoadOTGFileTest, LatestSingleReportIsHeldForAHundredthOfASecond)
{
  NoMappingFile noMap;
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  const Read read = readOtg(scenario, message("CTC/T001/A/F3/SHIP/F5/F6/F7/SC1/F9/F10/F", pos(3600, 10, 10)) +
                                        message("CTC/T002/B/F3/SHIP/F5/F6/F7/SC1/F9/F10/F", pos(7200, 11, 11)));
  ASSERT_EQ(0, read.result);
  const std::vector<const MotionStateUD*> latest = states(*scenario.findPlatform(2));
  ASSERT_EQ(2u, latest.size());
  EXPECT_DOUBLE_EQ(7200.01, latest[1]->time);
  EXPECT_DOUBLE_EQ(7200.01, scenario.endTime);
  EXPECT_DOUBLE_EQ(7200, states(*scenario.findPlatform(1))[1]->time);
}

// The clock stands at NOW, yet the reference year must come out as 2019, the year inside the sets.
// The time 86400.5 is half a second into the second day, which checks that fractions of a second
// survive.
TEST(LoadOTGFileTest, ExpandedReportsCarryTheirOwnYear)
{
  NoMappingFile noMap;
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  const Read read = readOtg(scenario,
    message("CTC/T001/A/F3/SHIP/F5/F6/F7/SC1/F9/F10/F",
      xpos(86400.5, 2019, 12 * DEG2RAD, 13 * DEG2RAD) + xpos(90000, 2019, 12.5 * DEG2RAD, 13 * DEG2RAD)));
  ASSERT_EQ(0, read.result);
  EXPECT_EQ(2019, scenario.dataFormat.referenceYear);
  const std::vector<const MotionStateUD*> track = states(*scenario.findPlatform(1));
  ASSERT_EQ(2u, track.size());
  EXPECT_DOUBLE_EQ(86400.5, track[0]->time);
  EXPECT_NEAR(12 * DEG2RAD, track[0]->lla()[0], 1e-7);
}

TEST(LoadOTGFileTest, PlaceholderPositionsAreSkipped)
{
  const double pole[3] = {1.5707963267948966, 0.0, 0.0};
  // Two microradians off the pole, about 13 m on the ground, already counts as a real position;
  // offMeridian tests the same margin in longitude.
  const double nearPole[3] = {1.5707963267948966 - 2e-6, 0.0, 0.0};
  const double offMeridian[3] = {1.5707963267948966, 2e-6, 0.0};
  const double notANumber[3] = {std::nan(""), 0.0, 0.0};
  const struct
  {
    const char* callSign;
    const double* position;
    bool valid;
  } cases[] = {
    {"UNKNOWN-1", pole, false},
    {"ICE", pole, false},
    {"NO NAME", pole, false},
    {"ABC", pole, true},
    {"ICE", nearPole, true},
    {"ICE", offMeridian, true},
    {"ICE", notANumber, true},
  };
  // A position is dropped only when both signs meet: a call sign used for unnamed contacts and the
  // point at the pole on the zero meridian. ABC at the pole stays, and so does ICE beside it.
  // Not-a-number does not count as the pole either.
  for (const auto& c : cases)
  {
    OthLib::OTHContact contact;
    contact.callSign = c.callSign;
    EXPECT_EQ(c.valid, isValidContactMessage(contact, c.position)) << c.callSign;
  }

  NoMappingFile noMap;
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  ASSERT_EQ(0, readOtg(scenario, message("CTC/T001/NO-NAME/F3/SHIP/F5/F6/F7/SC1/F9/F10/F", pos(3600, 90, 0)) +
                                   message("CTC/T002/BRAVO/F3/SHIP/F5/F6/F7/SC1/F9/F10/F", pos(3600, 90, 0)))
                 .result);
  // The skipped contact uses up no number, so BRAVO becomes platform 1.
  ASSERT_EQ(1u, scenario.platforms.size());
  EXPECT_EQ("BRAVO", scenario.findPlatform(1)->header()->callSign());
}

TEST(LoadOTGFileTest, ReportsWithoutUsableTimeOrPositionAddNothing)
{
  NoMappingFile noMap;
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  // The check digits of the time (field 1) and of the latitude (field 3) made wrong.
  const std::string badTime = breakCheckDigit(pos(3600, 10, 10), 1);
  // The report at 7200 s has a good time and the one at 3600 s a good position, so each shows that
  // one bad field is enough to drop a report.
  const std::string badPosition = breakCheckDigit(pos(7200, 20, 20), 3);
  const Read read = readOtg(scenario, message("CTC/T001/A/F3/SHIP/F5/F6/F7/SC1/F9/F10/F",
                                        badTime + badPosition + pos(5400, 30, 30)));
  ASSERT_EQ(0, read.result);
  ASSERT_EQ(1u, scenario.platforms.size());
  const std::vector<const MotionStateUD*> track = states(*scenario.findPlatform(1));
  // The one usable report and the state that holds it.
  ASSERT_EQ(2u, track.size());
  EXPECT_DOUBLE_EQ(5400, track[0]->time);
  EXPECT_NEAR(30 * DEG2RAD, track[0]->lla()[0], DEG2RAD / 60);  // POS sets hold whole minutes
}

TEST(LoadOTGFileTest, MappingFileChoosesIconsByContactType)
{
  kelTest::ScratchDirectory user;
  kelTest::ScratchDirectory home;
  kelTest::ScratchDirectory install;
  // Each line tries one rule. Blank lines and lines with a # anywhere are passed over, and LONELY
  // names no icon. Only the second word counts, so "extra words" is ignored and the quoted name is
  // cut to its first part, quote included. SHIP appears twice: the later line wins, without its
  // trailing tab and carriage return.
  const std::string mapping = home.write("wamModel.map",
    "\n"
    "   \n"
    "SHIP boat.ive\n"
    "x#y comment.ive\n"
    "# SUB comment.ive\n"
    "LONELY\n"
    "SUB sub.ive extra words\n"
    "SHIP ship.ive\t\r\n"
    "TANKER \"big tanker\"\n");
  std::filesystem::create_directories(install.file("config/ORVANE"));
  // Gives SHIP another icon, so that ship.ive in the result proves that the home folder goes
  // before the installation. The user folder stays empty, and the search has to go on past it.
  install.write("config/ORVANE/wamModel.map", "SHIP install.ive\n");
  kelTest::EnvironmentGuard environment;
  environment.set("ORVANE_USER_DIR", user.path());
  environment.set("ORVANE_HOME", home.path());
  environment.set("ORVANE_DIR", install.path());
  kelTest::ScopedSystemTime clock(NOW);

  ScenarioUD scenario;
  const Read read = readOtg(scenario, message("CTC/T1/A/F3/SHIP/F5/F6/F7/SC1/F9/F10/F", pos(1, 1, 1)) +
                                        message("CTC/T2/B/F3/SUB/F5/F6/F7/SC1/F9/F10/F", pos(2, 1, 1)) +
                                        message("CTC/T3/C/F3/TANKER/F5/F6/F7/SC1/F9/F10/F", pos(3, 1, 1)) +
                                        message("CTC/T4/D/F3/LONELY/F5/F6/F7/SC1/F9/F10/F", pos(4, 1, 1)) +
                                        message("CTC/T5/E/F3/x#y/F5/F6/F7/SC1/F9/F10/F", pos(5, 1, 1)) +
                                        message("CTC/T6/F/F3//F5/F6/F7/SC1/F9/F10/F", pos(6, 1, 1)));
  ASSERT_EQ(0, read.result);
  // The mapping is announced once, although six contacts look up their icons.
  EXPECT_EQ("\nParsing File : " + read.path + "\nLoading WAM mapping file: \"" + mapping + "\"\n", read.out);
  // The three O entries are the default icon, for LONELY, for x#y and for the contact whose type
  // field is empty.
  const char* icons[] = {"ship.ive", "sub.ive", "\"big", "O", "O", "O"};
  for (uint64_t id = 1; id <= 6; ++id)
    EXPECT_EQ(icons[id - 1], scenario.findPlatform(id)->header()->iconName()) << id;

  // Only the installation's file left: it is read from its configuration folder.
  environment.unset("ORVANE_USER_DIR");
  environment.unset("ORVANE_HOME");
  // A second read must search again and not reuse the mapping of the first.
  ScenarioUD installed;
  ASSERT_EQ(0, readOtg(installed, message("CTC/T1/A/F3/SHIP/F5/F6/F7/SC1/F9/F10/F", pos(1, 1, 1))).result);
  EXPECT_EQ("install.ive", installed.findPlatform(1)->header()->iconName());
}

TEST(LoadOTGFileTest, EllipsesBecomeRowsOfTheContactsEllipseRendering)
{
  NoMappingFile noMap;
  kelTest::ScopedSystemTime clock(NOW);
  ScenarioUD scenario;
  // A major axis of 2000 m pointing due east and a minor axis of 500 m, given in different units
  // to check the conversion to metres.
  const Ellipse ellipse = {"090T", "2KM", "500M"};
  const Read read = readOtg(scenario,
    message("CTC/T001/A/F3/SHIP/F5/F6/F7/SC1/F9/F10/F",
      xpos(100, 2023, 0.5, 0.25, ellipse) + xpos(200, 2023, 0.5, 0.26, ellipse) + xpos(300, 2023, 0.5, 0.27, ellipse)) +
    // An ellipse without bearing adds a state and nothing else; a circle without bearing adds a row.
    message("CTC/T002/B/F3/SHIP/F5/F6/F7/SC1/F9/F10/F",
      pos(120, 10, 10, 0, 0, {"", "5NM", "3NM"}) + pos(240, 10, 10, 0, 0, {"", "5NM", "5NM"})) +
    message("CTC/T003/C/F3/SHIP/F5/F6/F7/SC1/F9/F10/F", pos(180, 10, 10, 0, 0, {"", "5NM", "3NM"})));
  ASSERT_EQ(0, read.result);
  EXPECT_EQ("", read.err);

  // Platform 1 and its rendering 2; the next contact's platform 3 gets its rendering 4 with its later report.
  const PlatformUD& first = *scenario.findPlatform(1);
  ASSERT_EQ(1u, first.customRenderings().size());
  const CustomRenderingUD& rendering = *first.customRenderings()[0];
  // Platforms and renderings draw their numbers from one sequence, which is why the three contacts
  // become platforms 1, 3 and 5.
  EXPECT_EQ(2u, rendering.UniqueID());
  EXPECT_EQ("Custom Ellipse", rendering.header()->renderer());
  EXPECT_EQ("Position Uncertainty", rendering.header()->Desc());
  EXPECT_NE(nullptr, scenario.findPlatform(3));
  ASSERT_EQ(1u, scenario.findPlatform(3)->customRenderings().size());
  EXPECT_EQ(4u, scenario.findPlatform(3)->customRenderings()[0]->UniqueID());
  // With two reports this contact is not held: it ends at 240 s, although the scenario runs on to
  // 300 s.
  EXPECT_EQ(2u, states(*scenario.findPlatform(3)).size());
  EXPECT_TRUE(scenario.findPlatform(5)->customRenderings().empty());

  DataTable* table = nullptr;
  // The table belongs to the number of the rendering, 2, not to that of the platform.
  ASSERT_EQ(0, scenario.dataTableManager.getTable(2ul, "Custom Ellipse", &table));
  std::vector<std::string> names;
  table->getColumnNames(names);
  EXPECT_EQ((std::vector<std::string>{"Latitude", "Longitude", "Altitude", "Heading", "Pitch", "X Size", "Y Size"}),
    names);
  std::vector<UTILS::VariableType_t> types;
  table->getColumnStorageTypes(types);
  EXPECT_EQ(std::vector<UTILS::VariableType_t>(7, UTILS::VT_FLOAT64), types);
  std::vector<UTILS::UnitType_t> units;
  table->getColumnUnitTypes(units);
  EXPECT_EQ((std::vector<UTILS::UnitType_t>{UTILS::CU_DEGREES, UTILS::CU_DEGREES, UTILS::CU_METERS, UTILS::CU_DEGREES,
              UTILS::CU_DEGREES, UTILS::CU_METERS, UTILS::CU_METERS}),
    units);

  EllipseRows rows;
  // With -1.0 for both times the rows are not limited to a span, so all three must arrive.
  table->forEachRow(-1.0, -1.0, &rows);
  const std::vector<const MotionStateUD*> track = states(first);
  ASSERT_EQ(3u, rows.rows.size());
  for (size_t i = 0; i < 3; ++i)
  {
    const std::vector<double>& row = rows.rows[i];
    EXPECT_DOUBLE_EQ(100.0 * (i + 1), row[0]);
    // The table holds degrees where the states hold radians; otherwise a row repeats the position
    // of the state made from the same report.
    EXPECT_DOUBLE_EQ(track[i]->lla()[0] * kelCore::RAD2DEG, row[1]);
    EXPECT_DOUBLE_EQ(track[i]->lla()[1] * kelCore::RAD2DEG, row[2]);
    EXPECT_DOUBLE_EQ(0.0, row[3]);
    // Heading is the bearing of the major axis. The major axis goes into Y Size and the minor into
    // X Size, hence 500 before 2000.
    EXPECT_DOUBLE_EQ(90.0, row[4]);
    EXPECT_DOUBLE_EQ(0.0, row[5]);
    EXPECT_DOUBLE_EQ(500.0, row[6]);
    EXPECT_DOUBLE_EQ(2000.0, row[7]);
  }
  // 0.5 rad in degrees, checked against a fixed number because the loop compares the table only
  // with the states.
  EXPECT_NEAR(28.64788975654116, rows.rows[0][1], 1e-5);

  DataTable* circle = nullptr;
  ASSERT_EQ(0, scenario.dataTableManager.getTable(4ul, "Custom Ellipse", &circle));
  EllipseRows circleRows;
  circle->forEachRow(-1.0, -1.0, &circleRows);
  ASSERT_EQ(1u, circleRows.rows.size());
  // The row comes from the circle at 240 s; the ellipse at 120 s had no bearing to draw it by. The
  // circle's heading is set to 0, and 5 nautical miles of 1852 m make 9260 m.
  EXPECT_DOUBLE_EQ(240.0, circleRows.rows[0][0]);
  EXPECT_DOUBLE_EQ(0.0, circleRows.rows[0][4]);
  EXPECT_DOUBLE_EQ(9260.0, circleRows.rows[0][6]);
  EXPECT_DOUBLE_EQ(9260.0, circleRows.rows[0][7]);
}
