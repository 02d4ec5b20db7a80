// The export options record: its defaults, the file-name handling and both directions of its option-map
// form, read against the host's real scenario data (the plug-in server's dispatcher in front of the data
// API over a memory store) for the defaults that come from the scenario.

#include <limits>
#include <map>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriScenario.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "plugins/filewriter/format/FileWriterPreferences.h"
#include "testing/PluginDataHost.h"

using FileWriterLib::FileWriterPreferences;
using Options = std::map<std::string, std::string>;

namespace
{

class FileWriterPreferencesTest : public ::testing::Test, public kelTest::PluginDataHost
{
protected:
  // GoogleTest builds a new fixture object for each test, so a scenario is initialised anew before
  // each test body. The PluginDataHost base is constructed before this body runs.
  FileWriterPreferencesTest()
  {
    scenario.mode = 0;
    DOVeri::initializeScenario("options.asi");
  }

  /// A platform with one point at each time.
  uint64_t platformAt(const std::vector<double>& times)
  {
    // The platform is created together with its first point, so times must hold at least one
    // entry; the loop below then starts at index 1 to add the rest.
    const DOVeri::PIPlatformHeader header("ship", 0, "ship.ive");
    const DOVeri::PIPlatformPoint first = pointAt(times.front());
    const uint64_t id = DOVeri::createPlatform(&header, &first);
    for (size_t i = 1; i < times.size(); ++i)
    {
      const DOVeri::PIPlatformPoint next = pointAt(times[i]);
      EXPECT_EQ(0, DOVeri::addDataPoint(id, &next));
    }
    return id;
  }

  // Only the time differs between points: the tests look at the span of the data and not at where
  // a platform is, so one fixed position serves them all.
  static DOVeri::PIPlatformPoint pointAt(double time)
  {
    return DOVeri::PIPlatformPoint(time, DOVeri::PIPoint(0.6, -1.3, 100.0), DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
  }

  // Starts from a new record for each map, so no value can carry over from an earlier read. An
  // option missing from the map shows the default of the text form, not that of the constructor.
  static FileWriterPreferences readFrom(const Options& options)
  {
    FileWriterPreferences record;
    record.fromStringMap(options);
    return record;
  }
};

TEST_F(FileWriterPreferencesTest, ANewRecordHoldsTheDefaultsAndWritesThemAsText)
{
  // These are the constructor's defaults, which differ from those for an empty map: absolute paths
  // and ordinal times here, relative paths and seconds there.
  const FileWriterPreferences record;
  EXPECT_EQ("Temp.asi", record.fileName());
  EXPECT_EQ("", record.path());
  EXPECT_EQ(0.0, record.startTime());
  EXPECT_EQ(std::numeric_limits<double>::max(), record.endTime());
  EXPECT_EQ(PIORVANE::PI_FILENAME_ABSOLUTE, record.filePath());
  EXPECT_EQ(kelCore::TIMEFORMAT_ORDINAL, record.timeFormat());
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, record.coordinateSystem());

  Options options;
  record.fillStringMap(options);
  const Options expected = {{"StartTime", "0.000000"}, {"CullAngle", "0.100000"}, {"FilePathType", "Absolute"},
    {"TimeFormat", "Ordinal"}, {"CullEnabled", "False"}, {"IncludeModels", "False"}, {"CoordinateSystem", "LLA"},
    {"SaveExternalFiles", "False"}, {"CreateNewFiles", "False"}};
  for (const auto& [key, text] : expected)
    EXPECT_EQ(text, options[key]) << key;
  // Both selection lists are empty in a new record, so their keys must be absent and not present
  // with an empty text.
  EXPECT_EQ(0u, options.count("PlatformsIds"));
  EXPECT_EQ(0u, options.count("Geo-Filters"));
  // The largest double in full, with six decimals.
  const std::string end = options["EndTime"];
  // The largest double, about 1.797e308, has 309 digits before the point; the point and six
  // decimals add 7, which makes 316 characters.
  ASSERT_EQ(309u + 7u, end.size());
  EXPECT_EQ("17976931348623157", end.substr(0, 17));
  EXPECT_EQ(".000000", end.substr(309));
}

TEST_F(FileWriterPreferencesTest, AnEmptyMapGivesTheTextFormDefaultsOverTheWholeScenario)
{
  // The span is taken over both platforms: the start, 5, comes from the second one and the end,
  // 30, from the first, so reading just one platform would fail.
  const uint64_t first = platformAt({10.0, 30.0});
  const uint64_t second = platformAt({5.0, 20.0});
  FileWriterPreferences record;
  // Values other than the defaults are set first, to show that reading an empty map resets them
  // and does not merely leave them alone.
  record.setCull(true);
  record.setSelectedGeoFilters({"old"});
  record.fromStringMap(Options());

  EXPECT_EQ(5.0, record.startTime());
  EXPECT_EQ(30.0, record.endTime());
  EXPECT_EQ(PIORVANE::PI_FILENAME_RELATIVE, record.filePath());
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, record.timeFormat());
  EXPECT_EQ(DOVeri::PI_COORDSYS_LLA, record.coordinateSystem());
  EXPECT_FALSE(record.isCullEnabled());
  EXPECT_EQ(0.1, record.cullAngle());
  EXPECT_FALSE(record.includeModels());
  EXPECT_FALSE(record.getSaveExternalFiles());
  EXPECT_FALSE(record.getCreateNewFiles());
  std::vector<uint64_t> platforms;
  record.selectedPlatforms(platforms);
  // Without a platform key the selection becomes the ids of all platforms in the scenario, here in
  // the order of their creation.
  EXPECT_EQ((std::vector<uint64_t>{first, second}), platforms);
  // The entry already in the vector shows that the getter replaces the contents, even when the
  // record's own list is empty.
  std::vector<std::string> filters{"stale"};
  record.getSelectedGeoFilters(filters);
  EXPECT_TRUE(filters.empty());
}

TEST_F(FileWriterPreferencesTest, OptionTextsAreReadOrFallBack)
{
  // Empty pieces between line feeds are dropped at the front, in the middle and at the end. This
  // test creates no platform, so ids 3 and 7 are also kept without being looked up in the
  // scenario.
  const FileWriterPreferences ids = readFrom({{"PlatformsIds", "3\n\n7\n"}, {"Geo-Filters", "\nnorth\n\nsea"}});
  std::vector<uint64_t> platforms;
  ids.selectedPlatforms(platforms);
  EXPECT_EQ((std::vector<uint64_t>{3, 7}), platforms);
  std::vector<std::string> filters;
  ids.getSelectedGeoFilters(filters);
  EXPECT_EQ((std::vector<std::string>{"north", "sea"}), filters);

  // A text that is not a number reads as 0, while an empty text gives the default of 0.1. A
  // leading blank already makes the text count as no number, so " 1" gives 0 and not 1.
  EXPECT_EQ(0.0, readFrom({{"CullAngle", "abc"}}).cullAngle());
  EXPECT_EQ(0.1, readFrom({{"CullAngle", ""}}).cullAngle());
  EXPECT_EQ(2.5e-1, readFrom({{"CullAngle", "2.5e-1"}}).cullAngle());
  EXPECT_EQ(0.0, readFrom({{"CullAngle", " 1"}}).cullAngle());

  // Case is ignored and the hyphen in X-EAST may be left out; a name that is not known falls back
  // to LLA.
  const struct
  {
    const char* text;
    DOVeri::PICoordSystem_t system;
  } systems[] = {{"ecef", DOVeri::PI_COORDSYS_ECEF}, {"X-EAST", DOVeri::PI_COORDSYS_XEAST},
    {"xeast", DOVeri::PI_COORDSYS_XEAST}, {"gtp", DOVeri::PI_COORDSYS_GTP}, {"polar", DOVeri::PI_COORDSYS_LLA}};
  for (const auto& c : systems)
    EXPECT_EQ(c.system, readFrom({{"CoordinateSystem", c.text}}).coordinateSystem()) << c.text;

  // The unknown text gives the relative type although a new record holds the absolute one, so the
  // fallback is set by the read and is not a leftover of the constructor.
  const struct
  {
    const char* text;
    PIORVANE::PIFilenameType_t type;
  } pathTypes[] = {{"stripped", PIORVANE::PI_FILENAME_STRIPPED}, {"ABSOLUTE", PIORVANE::PI_FILENAME_ABSOLUTE},
    {"Unchanged", PIORVANE::PI_FILENAME_UNCHANGED}, {"elsewhere", PIORVANE::PI_FILENAME_RELATIVE}};
  for (const auto& c : pathTypes)
    EXPECT_EQ(c.type, readFrom({{"FilePathType", c.text}}).filePath()) << c.text;

  EXPECT_EQ(kelCore::TIMEFORMAT_DTG, readFrom({{"TimeFormat", "date-time group"}}).timeFormat());
  EXPECT_EQ(kelCore::TIMEFORMAT_SECONDS, readFrom({{"TimeFormat", "fortnights"}}).timeFormat());

  // The texts yes, ON and 1 all count as true and no as false; a flag whose key is missing is
  // false.
  const FileWriterPreferences models = readFrom({{"IncludeModels", "yes"}});
  EXPECT_TRUE(models.includeModels());
  EXPECT_FALSE(models.getSaveExternalFiles());
  const FileWriterPreferences flags = readFrom({{"CullEnabled", "ON"}, {"SaveExternalFiles", "1"},
    {"CreateNewFiles", "no"}});
  EXPECT_TRUE(flags.isCullEnabled());
  EXPECT_TRUE(flags.getSaveExternalFiles());
  EXPECT_FALSE(flags.getCreateNewFiles());
}

TEST_F(FileWriterPreferencesTest, TimesAreReadInAnyFormatOrSpanTheScenario)
{
  // Each end of the span falls back by itself: with a start of 120 given, the end still comes from
  // the last point at 200, and an unreadable start becomes the first point's 100.
  platformAt({100.0, 200.0});
  EXPECT_EQ(120.0, readFrom({{"StartTime", "120"}}).startTime());
  EXPECT_EQ(200.0, readFrom({{"StartTime", "120"}}).endTime());
  EXPECT_EQ(100.0, readFrom({{"StartTime", "not a time"}}).startTime());
  // One hour is 3600 seconds, which lies well past the last point at 200: a given time is not
  // clamped to the span of the scenario.
  EXPECT_EQ(3600.0, readFrom({{"EndTime", "1:00:00"}}).endTime());
}

TEST_F(FileWriterPreferencesTest, TheTextFormReadsBackEveryOption)
{
  // Each option gets a value that differs from its text-form default, so one lost on the way out
  // or back cannot pass by falling back to that default.
  FileWriterPreferences record;
  record.setStartTime(12.5);
  record.setEndTime(600.0);
  record.setFilePath(PIORVANE::PI_FILENAME_STRIPPED);
  record.setTimeFormat(kelCore::TIMEFORMAT_MONTHDAY);
  record.setCull(true);
  record.setCullAngle(2.25);
  record.setIncludeModels(true);
  record.setCoordinateSystem(DOVeri::PI_COORDSYS_ENU);
  record.setSaveExternalFiles(true);
  record.setCreateNewFiles(true);
  // The larger id comes first to show that the order is kept and not sorted. The blank in "coast
  // line" below survives because only line feeds part the names.
  record.setSelectedPlatforms({42, 7});
  record.setSelectedGeoFilters({"bay", "coast line"});
  Options options;
  record.fillStringMap(options);
  EXPECT_EQ("42\n7", options["PlatformsIds"]);
  EXPECT_EQ("bay\ncoast line", options["Geo-Filters"]);

  const FileWriterPreferences copy = readFrom(options);
  EXPECT_EQ(12.5, copy.startTime());
  EXPECT_EQ(600.0, copy.endTime());
  EXPECT_EQ(PIORVANE::PI_FILENAME_STRIPPED, copy.filePath());
  EXPECT_EQ(kelCore::TIMEFORMAT_MONTHDAY, copy.timeFormat());
  EXPECT_TRUE(copy.isCullEnabled());
  EXPECT_EQ(2.25, copy.cullAngle());
  EXPECT_TRUE(copy.includeModels());
  EXPECT_EQ(DOVeri::PI_COORDSYS_ENU, copy.coordinateSystem());
  EXPECT_TRUE(copy.getSaveExternalFiles());
  EXPECT_TRUE(copy.getCreateNewFiles());
  std::vector<uint64_t> platforms;
  copy.selectedPlatforms(platforms);
  EXPECT_EQ((std::vector<uint64_t>{42, 7}), platforms);
  std::vector<std::string> filters;
  copy.getSelectedGeoFilters(filters);
  EXPECT_EQ((std::vector<std::string>{"bay", "coast line"}), filters);
}

// The host's export dialog hands the span through the text form: a scenario whose first and last points lie
// between two microseconds is exported with both of them.
TEST_F(FileWriterPreferencesTest, TheTextFormKeepsTheSpanToItsLastDigit)
{
  // Six decimals would not be enough for these values: 1e-7 would be written as 0.000000, and
  // 2.0000004 and 2.0000006 as 2.000000 and 2.000001. The comparisons below are exact, so the text
  // must carry enough digits to give back the same double.
  const struct
  {
    double start;
    double end;
  } spans[] = {{0.3333336, 100.3333333333}, {1e-7, 86400.12345678912}, {2.0000004, 2.0000006}};
  for (const auto& span : spans)
  {
    SCOPED_TRACE(span.end);
    FileWriterPreferences record;
    record.setStartTime(span.start);
    record.setEndTime(span.end);
    Options options;
    record.fillStringMap(options);
    const FileWriterPreferences copy = readFrom(options);
    EXPECT_EQ(span.start, copy.startTime()) << options["StartTime"];
    EXPECT_EQ(span.end, copy.endTime()) << options["EndTime"];
  }
}

TEST_F(FileWriterPreferencesTest, EmptyListsLeaveTheMapsValuesAndOtherKeysStay)
{
  // A new record has empty lists, so the two selection texts already in the map stay, as does the
  // foreign Title key. The flag is written in every case, so "maybe" gives way to "False".
  Options options = {{"PlatformsIds", "9"}, {"Geo-Filters", "old"}, {"Title", "kept"}, {"CullEnabled", "maybe"}};
  FileWriterPreferences().fillStringMap(options);
  EXPECT_EQ("9", options["PlatformsIds"]);
  EXPECT_EQ("old", options["Geo-Filters"]);
  EXPECT_EQ("kept", options["Title"]);
  EXPECT_EQ("False", options["CullEnabled"]);
}

TEST_F(FileWriterPreferencesTest, UnnamedEnumerationValuesWriteEmptyTexts)
{
  FileWriterPreferences record;
  // The casts make values that have no text of their own. They must come out as empty texts and
  // not under the name of some other value; on reading, an empty text gives the default.
  record.setFilePath(static_cast<PIORVANE::PIFilenameType_t>(7));
  record.setTimeFormat(static_cast<kelCore::TimeFormat>(0));
  record.setCoordinateSystem(static_cast<DOVeri::PICoordSystem_t>(6));
  Options options;
  record.fillStringMap(options);
  EXPECT_EQ("", options["FilePathType"]);
  EXPECT_EQ("", options["TimeFormat"]);
  EXPECT_EQ("", options["CoordinateSystem"]);
}

TEST_F(FileWriterPreferencesTest, FileNamesAreSanitisedAndSplit)
{
  // Only the last component loses its forbidden characters: the colons in "C:" and "a:b" stay,
  // while "out:put<1>.asi" becomes "output1.asi". A name without a slash has an empty path.
  const struct
  {
    const char* given;
    const char* name;
    const char* path;
  } cases[] = {
    {"C:\\runs\\day?one.asi", "C:/runs/dayone.asi", "C:/runs"},
    {"/data/a:b/out:put<1>.asi", "/data/a:b/output1.asi", "/data/a:b"},
    {"plain.asi", "plain.asi", ""},
  };
  for (const auto& c : cases)
  {
    FileWriterPreferences record;
    record.setFileName(c.given);
    EXPECT_EQ(c.name, record.fileName()) << c.given;
    EXPECT_EQ(c.path, record.path()) << c.given;
  }
}

TEST_F(FileWriterPreferencesTest, ListsAreCopiedAndReplaced)
{
  FileWriterPreferences record;
  std::vector<uint64_t> ids{1, 2};
  record.setSelectedPlatforms(ids);
  // The vector still holds 1 and 2 when it is passed in, so a getter that appended would give four
  // entries.
  record.selectedPlatforms(ids);
  EXPECT_EQ((std::vector<uint64_t>{1, 2}), ids);
  // The second selection replaces the first, and the vector handed to the getter shrinks from two
  // entries to one.
  record.setSelectedPlatforms({5});
  record.selectedPlatforms(ids);
  EXPECT_EQ((std::vector<uint64_t>{5}), ids);
}

}
