/*
 * Runs a LegacyReader on files written into a scratch directory and judges it by its return values
 * and by the requests that a recording host received. The fixture hands its own extractor to the
 * reader, so a test can ask that same extractor afterwards for the paths of the members read.
 * Canned host answers, put in place before a read, play a cancel, a reference year or a created
 * object. calls() reduces the recorded traffic to a list of short texts that can be compared in
 * order, and loops over several reads clear the requests first so that a row sees just its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>
#include "pluginapi/PIDataStruct.h"
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/ZADezuriNotify.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/readers/LegacyReader.h"
#include "plugins/filereader/zip/Unzip.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FileModes.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/ScratchDirectory.h"

using FileReaderPlugin::LegacyReader;

namespace
{

class LegacyReaderTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Set before a test body runs, so that temporary folders placed by way of TMPDIR lie inside
    // the scratch directory.
    environment_.set("TMPDIR", scratch_.path());
    environment_.set("ORVANE_HOME", scratch_.path());
  }

  /// The busy cursor's begins and ends, messages and the clock's automatic span, in order
  /// (the dialogs' widget traffic and the extraction's own requests left out).
  std::vector<std::string> calls() const
  {
    std::vector<std::string> names;
    for (const PITest::RecordedRequest& call : host_.calls())
    {
      // Selector 0 of the wait cursor counts as a begin and any other selector as an end. Clock
      // requests with a selector other than 10, and notices without a text, are dropped, so they
      // cannot upset a comparison with an exact list.
      if (call.code == PI_SERVERFUNC_COMMON_WAITCURSOR)
        names.push_back(call.selector() == 0 ? "begin wait" : "end wait");
      else if (call.code == PI_SERVERFUNC_DATA_CLOCK && call.selector() == 10)
        names.push_back("clock span");
      else if (call.code == PI_SERVERFUNC_COMMON_NOTIFY && !call.strings.empty())
        names.push_back("notify " + call.strings[0]);
    }
    return names;
  }

  // Members are built in this order and destroyed in reverse. reader_ is constructed from unzip_,
  // so unzip_ has to be declared before it, and environment_ is restored last.
  kelTest::EnvironmentGuard environment_;
  kelTest::ScratchDirectory scratch_;
  PITest::RecordingHost host_;
  PUUnzip::Unzip unzip_;
  LegacyReader reader_{unzip_};
};

TEST_F(LegacyReaderTest, RecognisesItsFormatsAndArchivesOfOneOfThem)
{
  // An answer of 0 means that the file is accepted. The extension is matched whatever its case,
  // and an empty range.csv is accepted as well, so the content of these files does not decide.
  EXPECT_EQ(0, reader_.canReadFile(scratch_.write("track.GPX", "x")));
  EXPECT_EQ(0, reader_.canReadFile(scratch_.write("range.csv", "")));
  // A missing file with one of the reader's own extensions answers 1, while a foreign extension
  // answers 4. A missing zip archive also answers 4 here, not 1.
  EXPECT_EQ(1, reader_.canReadFile(scratch_.file("missing.tle")));
  EXPECT_EQ(4, reader_.canReadFile(scratch_.write("scenario.asi", "Version 3\n")));
  EXPECT_EQ(4, reader_.canReadFile(scratch_.file("missing.zip")));

  const std::string sameKind = scratch_.file("kp.zip");
  // a.kp and B.KP count as one kind because case is ignored, and notes.txt does not count as a
  // kind at all. Two kinds the reader knows, .kp and .wam below, answer 5 instead, and an archive
  // with only foreign members answers 4.
  ZipTest::writeZip(sameKind, {{"a.kp", "x"}, {"B.KP", "y"}, {"notes.txt", "z"}});
  EXPECT_EQ(0, reader_.canReadFile(sameKind));
  const std::string mixed = scratch_.file("mixed.zip");
  ZipTest::writeZip(mixed, {{"a.kp", "x"}, {"b.wam", "y"}});
  EXPECT_EQ(5, reader_.canReadFile(mixed));
  const std::string scenarios = scratch_.file("asi.zip");
  ZipTest::writeZip(scenarios, {{"a.asi", "x"}});
  EXPECT_EQ(4, reader_.canReadFile(scenarios));
}

TEST_F(LegacyReaderTest, ReadsTheEncodingsOfGpxFilesAlone)
{
  // None of these files is created, so the answer has to come from the name alone. The last row is
  // a file called "gpx" without a dot, which has no extension and is therefore not taken for a GPX
  // file.
  const struct
  {
    const char* name;
    bool own;
  } cases[] = {{"track.gpx", true}, {"TRACK.GPX", true}, {"range.csv", false}, {"tracks.zip", false}, {"gpx", false}};
  for (const auto& c : cases)
    EXPECT_EQ(c.own, reader_.readsOwnEncodings(scratch_.file(c.name))) << c.name;
}

TEST_F(LegacyReaderTest, EachOfItsFormatsIsReadAloneAndAsTheOnlyKindInAnArchive)
{
  for (const char* extension : {".csv", ".tle", ".gpx", ".otg", ".pet", ".kp", ".wam"})
  {
    SCOPED_TRACE(extension);
    EXPECT_EQ(0, reader_.canReadFile(scratch_.write(std::string("file") + extension, "x")));
    // The archive name carries two extensions, for example "archive.csv.zip". The last one has to
    // decide, so that the file is opened as an archive and judged by its member.
    const std::string archive = scratch_.file(std::string("archive") + extension + ".zip");
    ZipTest::writeZip(archive, {{std::string("member") + extension, "x"}, {"notes.txt", "z"}});
    EXPECT_EQ(0, reader_.canReadFile(archive));
  }
}

TEST_F(LegacyReaderTest, AFileThatCannotBeOpenedIsReportedAsSuch)
{
  // Permissions do not stop root, so the file made unreadable below would open after all and the
  // expected answer would be wrong there.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root opens files whatever their permissions";
  const std::string locked = scratch_.write("locked.tle", "x");
  // Mode 0 leaves the file in place but takes every permission away. The reader answers 1, the
  // same as for a file that does not exist.
  chmod(locked.c_str(), 0);
  EXPECT_EQ(1, reader_.canReadFile(locked));
}

TEST_F(LegacyReaderTest, OffersItsPatternsAndNoIdentifier)
{
  // The map starts with two entries to show both effects of the call: the text under "*.zip" is
  // replaced by the reader's own, while "*.asi", which the reader does not offer, keeps its text.
  std::map<std::string, std::string> extensions{{"*.zip", "older"}, {"*.asi", "ASI"}};
  // clone() hands over a raw pointer that the caller owns, hence the unique_ptr. Asking the clone
  // rather than reader_ shows that a copy offers the same patterns.
  std::unique_ptr<FileReaderPlugin::FileReader> clone(reader_.clone());
  clone->getSupportedFileExtensions(extensions);
  EXPECT_EQ((std::map<std::string, std::string>{{"*.asi", "ASI"},
              {"*.csv", "SCORE & PMRF Comma Separated Value"},
              {"*.gpx", "GPS Exchange Format"},
              {"*.kp", "Kepler Propagation Format"},
              {"*.otg", "OTG Format"},
              {"*.pet", "PET Format"},
              {"*.tle", "NORAD Two-Line Element"},
              {"*.wam", "WAM Format"},
              {"*.zip", "ZIP Archive Of Supported Formats"}}),
            extensions);
  // The old text has to be cleared even though the answer is 0, otherwise a caller would take the
  // stale value for an identifier. The file does not exist, which does not turn the answer into a
  // failure.
  std::string identifier = "old";
  EXPECT_EQ(0, reader_.getScenarioIdentifier(scratch_.file("missing.gpx"), identifier));
  EXPECT_EQ("", identifier);
}

// A read that sent nothing leaves the scenario as it was: the clock is not set up again, so that the host's word on a
// scenario without timed data does not follow the reader's own reason.
TEST_F(LegacyReaderTest, AFailedImportLeavesTheClockAsItWasUnderTheBusyCursor)
{
  // The path is needed before the file exists because the expected notices quote it. The loop
  // later writes "ride.gpx" to this same path.
  const std::string gpx = scratch_.file("ride.gpx");
  const struct
  {
    const char* name;
    const char* content;
    std::vector<std::string> notices;
  } cases[] = {
    {"range.csv", "HEADER\n", {"Unknown CSV file format detected\n"}},
    {"ride.gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg></trkseg></trk>\n</gpx>\n",
     {"Reading GPX file: " + gpx + "\n",
      gpx + ": no track point or waypoint is read, so nothing is opened: the file holds none\n",
      "Fatal error when loading GPX file\n"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    host_.clearRequests();
    EXPECT_EQ(-1, reader_.read(scratch_.write(c.name, c.content)));
    // The expected list is put together around the notices of the row. It has no "clock span" in
    // it, so a clock request after a failed import would break the comparison.
    std::vector<std::string> expected{"begin wait"};
    for (const std::string& notice : c.notices)
      expected.push_back("notify " + notice);
    expected.push_back("end wait");
    EXPECT_EQ(expected, calls());
  }
}

TEST_F(LegacyReaderTest, AnArchiveWithoutMembersOfItsFormatsReadsNothing)
{
  // The extension .asi is not among the reader's formats, so the archive opens but gives it
  // nothing to read.
  const std::string archive = scratch_.file("asi.zip");
  ZipTest::writeZip(archive, {{"a.asi", "x"}});
  EXPECT_EQ(-1, reader_.read(archive));
  // Only the extractor's own report: no busy cursor, no import, no clock.
  EXPECT_EQ(std::vector<std::string>{"notify Zip file \"" + archive + "\" contains no supported formats\n"}, calls());
}

TEST_F(LegacyReaderTest, ACancelledImportEndsTheReadWithoutMessagesOrClock)
{
  // Selector 4 of the progress dialog asks whether the user cancelled, and the answer is taken
  // from ints[1]. With a 1 there the import sees a cancel whenever it asks.
  host_.answer(PI_SERVERFUNC_CONTROL_PROGRESSDIALOG, 4, [](PI_DATA_CATCHALL& record) -> void* {
    record.ints[1] = 1;
    return &record;
  });
  // The same content gives -1 in the failed import above; the cancel turns the result into 1. The
  // busy cursor is still ended, and no clock request follows.
  EXPECT_EQ(1, reader_.read(scratch_.write("range.csv", "HEADER\n")));
  EXPECT_EQ((std::vector<std::string>{"begin wait", "notify Unknown CSV file format detected\n", "end wait"}), calls());
}


TEST_F(LegacyReaderTest, AnArchiveIsReadInTheOrderOfItsFilesAsOneScenarioNamedAfterIt)
{
  const std::string elements = "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";
  // The archive lists b.tle before a.tle, yet the notices expected below begin with a.tle: the
  // members are read in the order of their names, not in that of the archive.
  const std::string archive = scratch_.file("sats.zip");
  ZipTest::writeZip(archive, {{"b.tle", elements}, {"a.tle", elements}});
  // The element sets are converted into scenario files next to where the reader runs.
  kelTest::ScopedWorkingDirectory inScratch(scratch_.path());
  // Collects the names given to the scenario, which are the first text of each scenario request
  // with selector 1. at(0) throws if such a request carries no text, which fails the test instead
  // of reading past the end.
  const auto scenarioNames = [this] {
    std::vector<std::string> names;
    for (const PITest::RecordedRequest& call : host_.callsOf(PI_SERVERFUNC_DATA_SCENARIOPROPS, 1))
      names.push_back(call.strings.at(0));
    return names;
  };
  // The import runs first and leaves its converted files in the working directory, so the append
  // has to cope with files of the same names that are already there.
  for (const bool append : {false, true})
  {
    SCOPED_TRACE(append ? "append" : "import");
    host_.clearRequests();
    reader_.setAppend(append, nullptr);
    EXPECT_EQ(0, reader_.read(archive));
    // The folder can be asked for only after the read, since the read is what fills
    // lastFilenames(). The cut keeps the slash: "/t/x/a.tle" has its last slash at index 4, so the
    // first 5 characters, "/t/x/", remain and a member name can be added directly.
    const std::string folder = unzip_.lastFilenames().at(0).substr(0, unzip_.lastFilenames()[0].rfind('/') + 1);
    // The second read replaces the conversions of the first, made from files of another temporary folder.
    EXPECT_EQ((std::vector<std::string>{"begin wait", "notify Reading TLE file: " + folder + "a.tle\n",
                                        "notify Converted " + folder + "a.tle into " + scratch_.file("a.tle.asi") + "\n",
                                        "notify Loading Scenario Data...\n",
                                        "notify Reading TLE file: " + folder + "b.tle\n",
                                        "notify Converted " + folder + "b.tle into " + scratch_.file("b.tle.asi") + "\n",
                                        "notify Loading Scenario Data...\n", "clock span", "end wait"}),
              calls());
    // Only an import names the scenario: after its first file, then after the archive.
    EXPECT_EQ(append ? std::vector<std::string>{} : (std::vector<std::string>{folder + "a.tle", archive}),
              scenarioNames());
  }
  // An archive of one file is named after the archive too, once the file is read.
  host_.clearRequests();
  // With a single member there is no later file to append, so this shows that the final naming
  // does not depend on a second one. Append mode is switched off again first, because the loop
  // above ended with it on and an append gives no name.
  const std::string single = scratch_.file("one.zip");
  ZipTest::writeZip(single, {{"a.tle", elements}});
  reader_.setAppend(false, nullptr);
  EXPECT_EQ(0, reader_.read(single));
  const std::string folder = unzip_.lastFilenames().at(0).substr(0, unzip_.lastFilenames()[0].rfind('/') + 1);
  EXPECT_EQ((std::vector<std::string>{folder + "a.tle", single}), scenarioNames());
}


TEST_F(LegacyReaderTest, TheFirstFileOfAnArchiveThatFailsEndsTheReadAndTheClockIsStillSetUp)
{
  const std::string elements = "ISS (ZARYA)\n"
    "1 25544U 98067A   08264.51782528 -.00002182  00000-0 -11606-4 0  2927\n"
    "2 25544  51.6416 247.4627 0006703 130.5360 325.0288 15.72125391563537\n";
  const std::string archive = scratch_.file("sats.zip");
  // Read by name the order is a, b, c: a.tle loads, b.tle has no element sets and fails, and c.tle
  // must not be touched. The order in the archive is the reverse, so a read in that order would
  // mention c.tle.
  ZipTest::writeZip(archive, {{"c.tle", elements}, {"b.tle", "no element sets here\n"}, {"a.tle", elements}});
  kelTest::ScopedWorkingDirectory inScratch(scratch_.path());
  EXPECT_EQ(-1, reader_.read(archive));
  const std::vector<std::string> done = calls();
  // The slash in front of the name ties the match to a whole file name at the end of a folder. The
  // notice about a.tle.asi matches "a.tle" as well, which does no harm here.
  const auto mentions = [&done](const std::string& file) {
    return std::any_of(done.begin(), done.end(),
                       [&file](const std::string& call) { return call.find("/" + file) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("a.tle"));
  EXPECT_TRUE(mentions("b.tle"));
  EXPECT_FALSE(mentions("c.tle"));
  // Guards the next line: with fewer than two entries, done.end() - 2 would point before the start
  // of the vector.
  ASSERT_LE(2u, done.size());
  // a.tle had already reached the scenario when b.tle failed, so the clock is set up before the
  // cursor is released, unlike after a read that loaded nothing.
  EXPECT_EQ((std::vector<std::string>{"clock span", "end wait"}), std::vector<std::string>(done.end() - 2, done.end()));
}


TEST_F(LegacyReaderTest, AnAppendOfAnotherReferenceYearIsRefusedUnlessAnArchiveMemberBeforeItWasRead)
{
  host_.answer(PI_SERVERFUNC_DATA_INITIALIZESCENARIO, 0, [](PI_DATA_CATCHALL& r) {
    r.ints[0] = 1;
    return &r;
  });
  // The record of this request is a plain int32_t that the host fills in. 2015 is the current year
  // that a track of 2020 has to clash with.
  host_.answer(PI_SERVERFUNC_DATA_GETREFYEAR, [](void* r) -> void* {
    *static_cast<int32_t*>(r) = 2015;
    return r;
  });
  // Gives created platforms an id. The test compares only whether such a request was made, not the
  // number.
  host_.answerRecord<DOVeri::PI_DATA_STRUCT>(PI_SERVERFUNC_DATA_CREATEOBJECT, [](DOVeri::PI_DATA_STRUCT& record) -> void* {
    record.id = 42;
    return &record;
  });
  // Builds a GPX text with one track point whose time lies in the given year, so that the year is
  // all that differs between the files.
  const auto track = [](const char* year) {
    return std::string("<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<trk><trkseg>\n"
                       "<trkpt lat=\"46.5\" lon=\"7.9\"><time>") + year + "-06-01T10:00:00Z</time></trkpt>\n"
                       "</trkseg></trk>\n</gpx>\n";
  };
  const std::string refusal =
    "The Reference Year (2020) of the new file does not match the current Reference Year (2015)\n"
    "Append operation aborted.\n\n";
  const std::string refused = scratch_.write("ride.gpx", track("2020"));
  const std::string first = scratch_.file("first.zip");
  // Members are read by name, so a.gpx decides what happens first. In first.zip it is the track of
  // 2020 and is refused at once; in later.zip it is the track of 2015, which is read before b.gpx
  // is refused.
  ZipTest::writeZip(first, {{"b.gpx", track("2015")}, {"a.gpx", track("2020")}});
  const std::string later = scratch_.file("later.zip");
  ZipTest::writeZip(later, {{"b.gpx", track("2020")}, {"a.gpx", track("2015")}});
  const struct
  {
    const char* what;
    std::string path;
    int result;
    bool created;  ///< whether a platform of the file reached the scenario
  } cases[] = {
    {"a file", refused, FileReaderPlugin::FileReaderEngine::REFUSED, false},
    {"an archive whose first member is refused", first, FileReaderPlugin::FileReaderEngine::REFUSED, false},
    {"an archive whose first member was read", later, FileReaderPlugin::FileReaderEngine::FAILED, true},
  };
  // One call is enough for all rows, because the append mode stays set on the reader from one read
  // to the next.
  reader_.setAppend(true, nullptr);
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    host_.clearRequests();
    // REFUSED tells the caller that the scenario is untouched. Once a.gpx of later.zip has been
    // added this no longer holds, so the same refusal of b.gpx comes back as FAILED.
    EXPECT_EQ(c.result, reader_.read(c.path));
    EXPECT_EQ(std::vector<std::string>{refusal}, host_.notices(ZADezuri::NOTIFY_ERROR));
    EXPECT_EQ(c.created, !host_.callsOf(PI_SERVERFUNC_DATA_CREATEOBJECT).empty());
  }
}

}
