#include <gtest/gtest.h>
#include <chrono>
#include <map>
#include <thread>
#include "plugins/filereader/asireader/test/ReadHarness.h"

using AsiReaderTest::CREATE_ALPHA;
using AsiReaderTest::header;
using AsiReaderTest::ScenarioRead;
using AsiReaderTest::ScriptedResolver;
using AsiReaderTest::withPlatform;

namespace
{

using Calls = std::vector<std::string>;

// The lines before the first point have no host id to go to, so they wait until createPlatform has
// answered 101. Name, icon and file id travel inside the creation itself.
TEST(PlatformTransmission, CreatesThePlatformWithItsFirstPointThenSendsTheHeldHeaderLines)
{
  ScenarioRead read;
  read.read(header() +
            "PlatformID 1\nPlatformName 1 Alpha\nPlatformIcon 1 ship.ive\nPlatformType 1 SHIP\n"
            "PlatformOffset 1 1 2 3\nPlatformData 1 0 10 20 0\nPlatformData 1 10 10.1 20 0\n"
            "PlatformData 1 20 10.2 20 0\n");
  EXPECT_EQ(0, read.result);
  // The point at t=0 is used up by the creation and does not come again as addDataPoint; only t=10
  // and t=20 do.
  EXPECT_EQ((Calls{"createPlatform(Alpha/ship.ive/1, t=0 system=3)",
                   "addCategoryData(101, t=-1 Platform Type=Surface Ship)", "setObjectOffset(101, (1 2 3))",
                   "addDataPoint(101, t=10 system=3)", "addDataPoint(101, t=20 system=3)"}),
            read.calls());
  EXPECT_TRUE(read.texts().empty());
}

TEST(PlatformTransmission, HeaderLinesAfterTheCreationAreSentAtOnce)
{
  ScenarioRead read;
  read.read(withPlatform() + "PlatformType 1 SHIP\nPlatformInterpolate 1 0\nPlatformRCS 1 a.rcs\nPlatformRCS 1 b.rcs\n");
  // Each PlatformRCS line asks for the current file before setting its own. The first query gets
  // an empty string, the second gets a.rcs, and only the second line is warned about.
  EXPECT_EQ((Calls{CREATE_ALPHA, "addCategoryData(101, t=-1 Platform Type=Surface Ship)",
                   "setEntityInterpolate(101, 0)", "getPlatformRCSPatternFileName(101)",
                   "setPlatformRCSPatternFileName(101, a.rcs)", "getPlatformRCSPatternFileName(101)",
                   "setPlatformRCSPatternFileName(101, b.rcs)"}),
            read.calls());
  EXPECT_EQ((std::vector<std::string>{"Line 11 PlatformRCS: RCS pattern file specified more than once for platform; "
                                      "only the last file given will be used"}),
            read.texts());
}

TEST(PlatformTransmission, APlatformWithoutNameIsNeverCreated)
{
  ScenarioRead read;
  read.read(header() + "PlatformID 1\nPlatformType 1 SHIP\nPlatformData 1 0 10 20 0\nPlatformData 1 1 10 20 0\n");
  EXPECT_TRUE(read.calls().empty());
  // An assertion rather than an expectation, because the lines below index the first two texts.
  ASSERT_GE(read.texts().size(), 2u);
  EXPECT_EQ("Line 7 PlatformData: Platform definition missing call sign.", read.texts()[0]);
  EXPECT_EQ("Line 8 PlatformData: Platform definition missing call sign.", read.texts()[1]);
}

// A refused creation leaves the platform without a host id, so the point at t=1 arrives as a
// second createPlatform and not as addDataPoint.
TEST(PlatformTransmission, AHostThatRefusesThePlatformIsReportedAndTheNextPointTriesAgain)
{
  ScenarioRead read;
  // The transfer is made only during the read, so its refusals are set by a script that runs on
  // the fresh object.
  read.parser.script = [](AsiReaderTest::RecordingTransfer& transfer) { transfer.refused = {"createPlatform"}; };
  read.read(withPlatform() + "PlatformData 1 1 10 20 0\n");
  EXPECT_EQ((Calls{CREATE_ALPHA, "createPlatform(Alpha//1, t=1 system=3)"}), read.calls());
  ASSERT_GE(read.texts().size(), 2u);
  EXPECT_EQ("Line 7 PlatformData: Failed to create platform; check console for error messages", read.texts()[0]);
}

TEST(PlatformTransmission, EveryPointTheHostRefusesIsWarnedAboutAndTheReadGoesOn)
{
  ScenarioRead read;
  read.parser.script = [](AsiReaderTest::RecordingTransfer& transfer) { transfer.refused = {"addDataPoint"}; };
  read.read(withPlatform() + "PlatformData 1 1 10 20 0\nPlatformData 1 2 10 20 0\n");
  // Refused calls are still recorded, and the creation succeeds because refusal goes by call name.
  EXPECT_EQ((Calls{CREATE_ALPHA, "addDataPoint(101, t=1 system=3)", "addDataPoint(101, t=2 system=3)"}), read.calls());
  const std::string refused = " PlatformData: Failed to add Platform data";
  EXPECT_EQ((std::vector<std::string>{"Line 8" + refused, "Line 9" + refused}), read.texts());
}

TEST(PlatformTransmission, AHeaderLineForAnUndeclaredPlatformIsAMissingEntity)
{
  ScenarioRead read;
  read.read(withPlatform() + "PlatformType 2 SHIP\n");
  EXPECT_EQ((Calls{CREATE_ALPHA}), read.calls());
  EXPECT_EQ((std::vector<std::string>{"Line 8 PlatformType: Internal Error: missing entity"}), read.texts());
}

// Checks that a change of coordinate system applies to later points only, even when it stands
// directly behind a point.
TEST(PlatformTransmission, APointIsReadInTheFrameOfItsOwnLineAlsoWhenALaterLineChangesIt)
{
  // The frame line's first stage runs on the reader thread; it may not overtake the point before it.
  std::string text = withPlatform();
  Calls expected{CREATE_ALPHA};
  for (int i = 1; i <= 20; ++i)
  {
    const std::string system = i % 2 ? "XEAST" : "LLA";
    text += "PlatformData 1 " + std::to_string(i) + " 10 20 0\nPlatformCoordSystem 1 " + system + "\n";
    // The frame line follows its point, so it counts for the next one: point 1 is still LLA (3),
    // point 2 comes after XEAST (5), point 3 after LLA (3) again.
    expected.push_back("addDataPoint(101, t=" + std::to_string(i) + " system=" + (i % 2 ? "3" : "5") + ")");
  }
  ScenarioRead read;
  read.read(text);
  EXPECT_EQ(expected, read.calls());
}

TEST(PlatformTransmission, PointsParsedWhileTheHostIsBusyKeepTheFrameOfTheirOwnLines)
{
  // While the host takes its time over the platform, the lines pile up and
  // the reader thread parses the later points itself, ahead of their sending.
  std::string text = withPlatform();
  Calls expected{CREATE_ALPHA};
  for (int i = 1; i <= 6000; ++i)
  {
    text += "PlatformData 1 " + std::to_string(i) + " 10 20 0\n";
    expected.push_back("addDataPoint(101, t=" + std::to_string(i) + " system=3)");
  }
  // Two frame changes at the end of the backlog: point 6001 must show 5 and point 6002 must be
  // back at 3, though both are parsed long before they are sent.
  text += "PlatformCoordSystem 1 XEAST\nPlatformData 1 6001 10 20 0\nPlatformCoordSystem 1 LLA\n"
          "PlatformData 1 6002 10 20 0\n";
  expected.push_back("addDataPoint(101, t=6001 system=5)");
  expected.push_back("addDataPoint(101, t=6002 system=3)");
  ScenarioRead read;
  read.parser.script = [](AsiReaderTest::RecordingTransfer& transfer) {
    // The hook runs inside the call, so the delay holds up the sending side; testing the name
    // limits it to the one creation.
    transfer.onCall = [](const std::string& name) {
      if (name == "createPlatform")
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    };
  };
  read.read(text);
  EXPECT_EQ(0, read.result);
  EXPECT_EQ(expected, read.calls());
}

// An overlay needs the host id of its platform. The one named before the first point is held until
// that id is known, the one after it goes out with the id already at hand.
TEST(PlatformTransmission, AnAttachedOverlayWaitsForItsPlatformAlsoOneMergedInto)
{
  const std::string lines = "PlatformID 1\nPlatformName 1 Alpha\nPlatformAttachedGOG 1 a.gog\nPlatformData 1 0 10 20 0\n"
                            "PlatformAttachedGOG 1 b.gog\n";
  const struct
  {
    const char* what;
    ZADezuri::PIApplicationHost_t host;
    std::map<uint64_t, uint64_t> merges; ///< appended when not empty
    Calls calls;
  } cases[] = {
    {"created", ZADezuri::PI_APPLICATIONHOST_ORVANE10, {},
     {"createPlatform(Alpha//1, t=0 system=3)", "loadGOGFile(a.gog, 101)", "loadGOGFile(b.gog, 101)"}},
    {"merged into host platform 500", ZADezuri::PI_APPLICATIONHOST_ORVANE10, {{1, 500}},
     {"loadGOGFile(a.gog, 500)", "addDataPoint(500, t=0 system=3)", "loadGOGFile(b.gog, 500)"}},
    {"in the plotting program", ZADezuri::PI_APPLICATIONHOST_LINTRA, {}, {"createPlatform(Alpha//1, t=0 system=3)"}},
  };
  for (const auto& c : cases)
  {
    ScriptedResolver resolver;
    resolver.merges = c.merges;
    // A new read for each case, so ids start at 101 again and no calls carry over. The host
    // application goes to the parser; the transfer's own lintra flag stays false.
    ScenarioRead read(c.host);
    read.read(header() + lines, !c.merges.empty(), &resolver);
    EXPECT_TRUE(read.texts().empty()) << c.what;
    EXPECT_EQ(c.calls, read.calls()) << c.what;
  }
}

// Neither the type held before the first point nor the offset after it reaches host platform 500,
// and the point at time -1 is not sent either; the point at t=5 is the only call.
TEST(PlatformTransmission, AnAppendedPlatformMergesIntoTheHostPlatformAndItsHeldHeaderLinesSendNothing)
{
  ScriptedResolver resolver;
  resolver.merges = {{1, 500}};
  ScenarioRead read;
  read.read(header() + "PlatformID 1\nPlatformName 1 Alpha\nPlatformType 1 SHIP\nPlatformData 1 -1 10 20 0\n"
                       "PlatformData 1 5 10 20 0\nPlatformOffset 1 1 2 3\n",
            true, &resolver);
  EXPECT_EQ((Calls{"addDataPoint(500, t=5 system=3)"}), read.calls());
}

}
