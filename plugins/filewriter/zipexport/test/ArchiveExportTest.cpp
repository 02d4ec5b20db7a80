// The scenario archive export against the host's real scenario data and named services: the archive's
// layout with every referenced file at its place, a sample read back from its archive by the file reader,
// the directory form, hostile media files that name
// places outside their directory, the files that bookmark events name, and failures that leave the disk
// as it was.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "core/text/WriterHold.h"
#include "pluginapi/DOVeriEntities.h"
#include "pluginapi/DOVeriHeaders.h"
#include "pluginapi/DOVeriTimeSeries.h"
#include "pluginapi/ServiceNames.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/zip/ZipFileUtils.h"
#include "plugins/filewriter/zipexport/AsiZipWriter.h"
#include "plugins/filewriter/zipexport/BookmarkFileEvents.h"
#include "plugins/filewriter/zipexport/PluginServiceFileSearch.h"
#include "testing/ApplicationFilesHost.h"
#include "testing/AsiScenarioRead.h"
#include "testing/EnvironmentGuard.h"
#include "testing/FullFileSystem.h"
#include "testing/KilledChild.h"
#include "testing/PluginHost.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"

namespace fs = std::filesystem;
using FileWriterLib::AsiZipWriter;
using Locator = PluginClient::Interfaces::FileLocatorInterface;

namespace
{

/// 31 January 2024, 23:59:59 UTC.
constexpr double EXPORT_TIME = 1706745599.0;
const std::string TOP = "trip_20240131-235959";

/// The names with the prefix before each, sorted.
std::vector<std::string> below(const std::string& prefix, std::vector<std::string> names)
{
  for (std::string& name : names)
    name = prefix + name;
  std::sort(names.begin(), names.end());
  return names;
}

/// The scenario and the companion files the host saves beside it.
const std::vector<std::string> SCENARIO_FILES = {"trip.asi", "trip.rul", "trip.svml", "trip.toc"};

/// A file locator that finds what the test puts into it, by the bare name of the file asked for.
class TableLocator : public Locator
{
public:
  std::string locate(FileType type, const std::string& filename) const override
  {
    const auto found = files.find({type, fs::path(filename).filename().string()});
    return found == files.end() ? std::string() : found->second;
  }
  std::vector<std::string> getModelTextures(const std::string& modelFilename) const override
  {
    const auto found = textures.find(modelFilename);
    return found == textures.end() ? std::vector<std::string>() : found->second;
  }

  std::map<std::pair<FileType, std::string>, std::string> files;
  std::map<std::string, std::vector<std::string>> textures;
};

/// The application's files, and the view, rule and bookmark files it saves when the scenario writer asks.
class SavingFilesHost : public kelTest::ApplicationFilesHost
{
public:
  int saveViewFile(const std::string& name) override { return save(name, "view"); }
  int savePrefRuleFile(const std::string& name) override { return save(name, "rules"); }
  int saveBookmarksFile(const std::string& name) override { return save(name, bookmarkIndex); }

  /// The text of the bookmark index the application saves.
  std::string bookmarkIndex;
  /// What runs, once, as the application saves the first of those files: another program's work meanwhile.
  std::function<void()> whileSaving;

private:
  int save(const std::string& name, const std::string& contents)
  {
    std::ofstream(name) << contents;
    if (const std::function<void()> meanwhile = std::exchange(whileSaving, {}))
      meanwhile();
    return 0;
  }
};

class ArchiveExportTest : public ::testing::Test
{
protected:
  ArchiveExportTest()
  {
    host_.host.context->setPiOrvane(files_);
    DOVeri::initializeScenario("trip.asi");
    options_.setStartTime(0.0);
    options_.setEndTime(20.0);
    options_.setIncludeModels(true);
    fs::create_directory(scratch_.file("out"));
  }

  ~ArchiveExportTest() override
  {
    if (locatorServed_)
      locatorService_.unregisterSelf();
  }

  void serveLocator()
  {
    locatorServed_ = locatorService_.registerSelf() == 0;
    ASSERT_TRUE(locatorServed_);
  }

  /// A selected platform with points at 0 and 10 s, drawn with the icon.
  uint64_t platform(const std::string& name, const std::string& icon)
  {
    const DOVeri::PIPlatformHeader header(name, 0, icon);
    const DOVeri::PIPlatformPoint first(0.0, {0.5, 0.5, 0.0}, DOVeri::PI_INVALID_POINT, DOVeri::PI_INVALID_POINT,
      DOVeri::PI_INVALID_POINT, DOVeri::PICoordReferenceFrame(DOVeri::PI_COORDSYS_LLA));
    const uint64_t id = DOVeri::createPlatform(&header, &first);
    DOVeri::PIPlatformPoint second = first;
    second.time = 10.0;
    EXPECT_EQ(0, DOVeri::addDataPoint(id, &second));
    std::vector<uint64_t> selected;
    options_.selectedPlatforms(selected);
    selected.push_back(id);
    options_.setSelectedPlatforms(selected);
    return id;
  }

  /// Writes the file below the scratch directory, making the directories between; its path.
  std::string put(const std::string& name, const std::string& contents = "x") const
  {
    fs::create_directories(fs::path(scratch_.file(name)).parent_path());
    return scratch_.write(name, contents);
  }

  int exportTo(const std::string& target)
  {
    options_.setFileName(target);
    AsiZipWriter writer;
    return writer.write(options_);
  }

  /// The archive's members, sorted.
  static std::vector<std::string> members(const std::string& archive)
  {
    std::vector<std::string> names = UTILS::listFilesInZip(archive);
    std::sort(names.begin(), names.end());
    return names;
  }

  /// Every file below the directory, by its path relative to it, sorted.
  static std::vector<std::string> filesBelow(const std::string& directory)
  {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(directory))
      if (!entry.is_directory())
        names.push_back(fs::relative(entry.path(), directory).string());
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string member(const std::string& archive, const std::string& name)
  {
    std::ostringstream text;
    EXPECT_EQ(0, UTILS::saveFileFromZip(archive, name, text)) << name;
    return text.str();
  }

  /// The warnings of the console, in order.
  std::vector<std::string> warnings() const { return linesOf(kelNotify::NOTIFY_WARN); }
  /// The errors of the console, in order.
  std::vector<std::string> errors() const { return linesOf(kelNotify::NOTIFY_ERROR); }

  std::vector<std::string> linesOf(kelNotify::NotifySeverity severity) const
  {
    std::vector<std::string> texts;
    for (const auto& line : host_.host.lines)
      if (line.severity == severity)
        texts.push_back(line.text);
    return texts;
  }

  PluginHostTest::PluginHost host_;
  std::shared_ptr<SavingFilesHost> files_ = std::make_shared<SavingFilesHost>();
  TableLocator locator_;
  ZADezuri::BasicService locatorService_{PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME, &locator_};
  bool locatorServed_ = false;
  kelTest::ScratchDirectory scratch_;
  FileWriterLib::FileWriterPreferences options_;
};

TEST_F(ArchiveExportTest, TheArchiveHoldsTheScenarioAndEveryFileItRefersToUnderOneDirectory)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  serveLocator();
  platform("Resolute", "frigate");
  platform("Valiant", "frigate");
  // A playlist, in capitals, with a clip and a description below its directory and a bookmark index.
  const std::string playlist = put("media/pl/list.LST", "video clips/a.mp4\nimage desc.tmd\nbookmark marks.toc\n");
  put("media/pl/clips/a.mp4");
  put("media/pl/desc.tmd", "MediaFileName pics/p.png\n");
  put("media/pl/pics/p.png");
  put("media/pl/marks.toc", "");
  files_->mediaFiles = {playlist, put("media/notes.txt")};
  files_->gogFiles = {put("overlays/coast.gog")};
  files_->attachedGogFiles = {put("overlays/route.gog")};
  locator_.files[{Locator::FileLocatorInterface_MODEL, "frigate"}] = put("models/frigate.flt");
  locator_.textures["frigate"] = {put("models/hull.rgb"), put("models/deck.rgb")};

  const std::string archive = scratch_.file("out/trip.zip");
  testing::internal::CaptureStdout();
  ASSERT_EQ(0, exportTo(archive));
  testing::internal::GetCapturedStdout();

  std::vector<std::string> names = {"clips/a.mp4", "coast.gog", "data/deck.rgb", "data/frigate.flt", "data/hull.rgb",
    "desc.tmd", "list.LST", "marks.toc", "notes.txt", "pics/p.png", "route.gog"};
  names.insert(names.end(), SCENARIO_FILES.begin(), SCENARIO_FILES.end());
  const std::vector<std::string> expected = below(TOP + "/", names);
  EXPECT_EQ(expected, members(archive));
  EXPECT_EQ(std::vector<std::string>{"trip.zip"}, filesBelow(scratch_.file("out")));
  EXPECT_EQ(1u, std::distance(fs::directory_iterator(scratch_.file("out")), fs::directory_iterator()));
  EXPECT_EQ(std::vector<std::string>(), warnings());

  // The scenario names the overlays by their bare names, which the copies beside it have.
  const std::string scenario = member(archive, TOP + "/trip.asi");
  EXPECT_NE(std::string::npos, scenario.find("\"coast.gog\"")) << scenario;
  EXPECT_EQ(std::string::npos, scenario.find(scratch_.path())) << scenario;
  EXPECT_EQ("video clips/a.mp4\nimage desc.tmd\nbookmark marks.toc\n", member(archive, TOP + "/list.LST"));

  // Every member deflated, with the archive attribute.
  std::array<char, 4096> buffer{};
  std::string listing;
  FILE* zipinfo = popen((std::string(ZIPINFO_PATH) + " -s " + archive).c_str(), "r");
  ASSERT_NE(nullptr, zipinfo);
  for (size_t got; (got = fread(buffer.data(), 1, buffer.size(), zipinfo)) > 0;)
    listing.append(buffer.data(), got);
  EXPECT_EQ(0, pclose(zipinfo));
  std::istringstream lines(listing);
  size_t listed = 0;
  for (std::string line; std::getline(lines, line);)
  {
    if (line.find(TOP + "/") == std::string::npos)
      continue;
    ++listed;
    EXPECT_NE(std::string::npos, line.find(" defN ")) << line;
    EXPECT_EQ("-rw-a--", line.substr(0, 7)) << line;
  }
  EXPECT_EQ(expected.size(), listed) << listing;
}

// The models of the platforms and their textures are in the archive exactly when the export includes models.
TEST_F(ArchiveExportTest, ThePlatformsModelsAreInTheArchiveExactlyWhenModelsAreIncluded)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  serveLocator();
  platform("Resolute", "frigate");
  locator_.files[{Locator::FileLocatorInterface_MODEL, "frigate"}] = put("models/frigate.flt");
  locator_.textures["frigate"] = {put("models/hull.rgb")};
  for (const bool included : {true, false})
  {
    SCOPED_TRACE(included ? "models included" : "models left out");
    options_.setIncludeModels(included);
    const std::string directory = scratch_.file(included ? "with" : "without");
    fs::create_directory(directory);
    const std::string archive = directory + "/trip.zip";
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, exportTo(archive));
    testing::internal::GetCapturedStdout();
    std::vector<std::string> names = SCENARIO_FILES;
    if (included)
      names.insert(names.end(), {"data/frigate.flt", "data/hull.rgb"});
    EXPECT_EQ(below(TOP + "/", names), members(archive));
  }
}

/// Each platform of the scenario the host serves, by name, with its icon and number of points.
std::vector<std::string> platformsShown()
{
  std::vector<DOVeri::UniqueID_t> ids;
  DOVeri::getPlatformList(&ids);
  std::vector<std::string> shown;
  for (const DOVeri::UniqueID_t id : ids)
  {
    DOVeri::PIPlatformHeader header;
    DOVeri::getHeader(id, &header);
    shown.push_back(header.callsign + " " + header.iconName + " " + std::to_string(DOVeri::getNumberDataPoints(id)));
  }
  std::sort(shown.begin(), shown.end());
  return shown;
}

TEST_F(ArchiveExportTest, TheFileReaderOpensTheArchiveOfASampleAndShowsTheSameScenario)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  serveLocator();
  ASSERT_TRUE(kelTest::readAsiScenario(SAMPLES_DIR "/coastal-watch.asi"));
  std::vector<uint64_t> platforms;
  ASSERT_GT(DOVeri::getPlatformList(&platforms), 1);
  options_.setSelectedPlatforms(platforms);
  options_.setStartTime(DOVeri::getEarliestTime(0));
  options_.setEndTime(DOVeri::getLatestTime(0));
  const std::vector<std::string> original = platformsShown();
  // The sample with a playlist naming a media description and a bookmark index, an overlay and models.
  files_->mediaFiles = {put("media/list.lst", "video desc.tmd\nbookmark marks.toc\n")};
  put("media/desc.tmd", "MediaFileName clip.mp4\n");
  put("media/clip.mp4");
  put("media/marks.toc", "");
  files_->gogFiles = {put("overlays/coast.gog")};
  DOVeri::PIPlatformHeader header;
  ASSERT_EQ(0, DOVeri::getHeader(platforms[0], &header));
  locator_.files[{Locator::FileLocatorInterface_MODEL, header.iconName}] = put("models/" + header.iconName);

  const std::string archive = scratch_.file("out/coastal.zip");
  testing::internal::CaptureStdout();
  ASSERT_EQ(0, exportTo(archive));
  testing::internal::GetCapturedStdout();
  const std::string top = "coastal_20240131-235959/";
  const std::vector<std::string> names = members(archive);
  for (const char* name : {"coastal.asi", "list.lst", "desc.tmd", "clip.mp4", "marks.toc", "coast.gog"})
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), top + name)) << name;
  EXPECT_NE(names.end(), std::find(names.begin(), names.end(), top + "data/" + header.iconName));
  EXPECT_EQ(std::vector<std::string>{"coastal.zip"}, filesBelow(scratch_.file("out")));

  kelTest::EnvironmentGuard environment;
  environment.set("TMPDIR", scratch_.file("tmp"));
  environment.set("ORVANE_HOME", scratch_.file("tmp"));
  fs::create_directory(scratch_.file("tmp"));
  PluginHostTest::PluginHost fresh;
  ASSERT_TRUE(kelTest::readZipScenario(archive));
  EXPECT_EQ(original, platformsShown());
}

TEST_F(ArchiveExportTest, TheTargetsNameChoosesBetweenAnArchiveAndADirectory)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  files_->gogFiles = {put("overlays/coast.gog")};
  std::vector<std::string> names = SCENARIO_FILES;
  names.push_back("coast.gog");
  const struct
  {
    std::string target;
    bool archive;
  } cases[] = {{"out/trip.zip", true}, {"out/trip.HDFZ", true}, {"out/trip", false}, {"out/trip.asi", false}};
  for (const auto& form : cases)
  {
    SCOPED_TRACE(form.target);
    const std::string target = scratch_.file(form.target);
    testing::internal::CaptureStdout();
    ASSERT_EQ(0, exportTo(target));
    testing::internal::GetCapturedStdout();
    if (form.archive)
    {
      EXPECT_EQ(below(TOP + "/", names), members(target));
      EXPECT_FALSE(fs::exists(scratch_.file("out/" + TOP)));
    }
    else
      EXPECT_EQ(below("", names), filesBelow(target));
  }
  // Without a connected file locator no models are looked for.
  EXPECT_FALSE(fs::exists(scratch_.file("out/trip/data")));
}

TEST_F(ArchiveExportTest, FilesWhoseNamesBeginWithADotAreInTheArchiveAsInTheDirectory)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  // A hidden overlay, a hidden media file and a playlist whose clip lies in a hidden subdirectory.
  files_->gogFiles = {put("overlays/.coast.gog")};
  files_->mediaFiles = {put("media/pl/list.lst", "video .clips/a.mp4\n"), put("media/.notes.txt")};
  put("media/pl/.clips/a.mp4");
  std::vector<std::string> names = {".clips/a.mp4", ".coast.gog", ".notes.txt", "list.lst"};
  names.insert(names.end(), SCENARIO_FILES.begin(), SCENARIO_FILES.end());

  testing::internal::CaptureStdout();
  ASSERT_EQ(0, exportTo(scratch_.file("out/trip")));
  ASSERT_EQ(0, exportTo(scratch_.file("out/trip.zip")));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(below("", names), filesBelow(scratch_.file("out/trip")));
  EXPECT_EQ(below(TOP + "/", names), members(scratch_.file("out/trip.zip")));
  EXPECT_EQ("x", member(scratch_.file("out/trip.zip"), TOP + "/.clips/a.mp4"));
}

TEST_F(ArchiveExportTest, NamedFilesNeverLeaveTheWorkingDirectoryAndMissingOnesAreReported)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  const std::string outside = put("media/secret.mp4", "outside");
  const std::string absolute = put("elsewhere/abs.mp4");
  put("elsewhere/twin/secret.mp4", "second");
  put("media/pl/unreadable.mp4/inside");
  const std::string playlist = put("media/pl/list.lst",
    "video ../secret.mp4\n"
    "video " + absolute + "\n"
    "video ../../elsewhere/twin/secret.mp4\n"
    "video missing.mp4\n"
    "audio unreadable.mp4\n"
    "image desc.tmd\n"
    "video trip.asi\n"
    "bookmark ../../../../../../../../etc/none.toc\n");
  // Files named like the scenario never replace it.
  const std::string impostor = put("media/pl/trip.asi", "impostor");
  files_->gogFiles = {put("overlays/trip.asi", "impostor")};
  put("media/pl/desc.tmd", "MediaFileName ../../../../../../../../../tmp/escape.png\n");
  // A list of playlists that names itself and the playlist, twice.
  const std::string lists = put("media/pl/all.pst", "all.pst\nlist.lst\nlist.lst\n");
  files_->mediaFiles = {lists, playlist, scratch_.file("media/gone.lst")};
  const auto before = filesBelow(scratch_.path());

  const std::string target = scratch_.file("out/trip");
  ASSERT_EQ(0, exportTo(target));

  std::vector<std::string> names = {"abs.mp4", "all.pst", "desc.tmd", "list.lst", "secret.mp4"};
  names.insert(names.end(), SCENARIO_FILES.begin(), SCENARIO_FILES.end());
  EXPECT_EQ(below("", names), filesBelow(target));
  std::ifstream copied(target + "/secret.mp4");
  EXPECT_EQ("outside", std::string(std::istreambuf_iterator<char>(copied), {}));
  // Nothing was written anywhere else.
  std::vector<std::string> after;
  for (const std::string& name : filesBelow(scratch_.path()))
    if (name.compare(0, 9, "out/trip/") != 0)
      after.push_back(name);
  EXPECT_EQ(before, after);

  const std::vector<std::string> reported = warnings();
  const auto mentions = [&reported](const std::string& text) {
    return std::count_if(reported.begin(), reported.end(),
      [&text](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_EQ(1, mentions("Archive export: file not copied, its name is taken in the archive: " +
                        scratch_.file("elsewhere/twin/secret.mp4")));
  EXPECT_EQ(1, mentions("Archive export: file not found: " + scratch_.file("media/pl/missing.mp4")));
  EXPECT_EQ(1, mentions("Archive export: file not found: " + scratch_.file("media/pl/unreadable.mp4")));
  EXPECT_EQ(1, mentions("Archive export: file not found: " + scratch_.file("media/gone.lst")));
  EXPECT_EQ(1, mentions("Archive export: file not copied, its name is taken in the archive: " + impostor));
  EXPECT_EQ(1, mentions("Archive export: file not copied, its name is taken in the archive: " +
                        scratch_.file("overlays/trip.asi")));
  std::ifstream scenario(target + "/trip.asi");
  EXPECT_NE("impostor", std::string(std::istreambuf_iterator<char>(scenario), {}));
  EXPECT_EQ(1, mentions("none.toc"));
  EXPECT_EQ(1, mentions("escape.png"));
}

TEST_F(ArchiveExportTest, AFailedExportLeavesTheDiskAsItWas)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  const std::string archive = put("out/trip.zip", "earlier archive");
  // A folder of the user's with the staging directory's name is neither used nor removed.
  const std::string users = put("out/" + TOP + "/mine.txt");

  // Nothing to export: the scenario writer's result, and nothing made stays.
  EXPECT_EQ(-3, exportTo(archive));
  EXPECT_EQ((std::vector<std::string>{"trip.zip", TOP + "/mine.txt"}), filesBelow(scratch_.file("out")));
  EXPECT_EQ(-3, exportTo(scratch_.file("out/trip")));
  EXPECT_FALSE(fs::exists(scratch_.file("out/trip")));

  // A target directory that cannot be made.
  platform("Resolute", "frigate");
  EXPECT_EQ(-1, exportTo(scratch_.file("missing/trip.zip")));
  EXPECT_EQ(-1, exportTo(scratch_.file("missing/trip")));
  EXPECT_FALSE(fs::exists(scratch_.file("missing")));
  const std::string noDirectory = ": No such file or directory";
  EXPECT_EQ((std::vector<std::string>{
              "Archive export: unable to make the directory " + scratch_.file("missing/" + TOP) + noDirectory,
              "Archive export: unable to make the directory " + scratch_.file("missing/trip") + noDirectory}),
    errors());

  // An archive that cannot take the target's place: the staging directory and the partial archive go.
  fs::create_directory(scratch_.file("out/taken.zip"));
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, exportTo(scratch_.file("out/taken.zip")));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ((std::vector<std::string>{"trip.zip", TOP + "/mine.txt"}), filesBelow(scratch_.file("out")));
  EXPECT_TRUE(fs::is_directory(scratch_.file("out/taken.zip")));
  ASSERT_EQ(3u, errors().size());
  EXPECT_EQ("Archive export: unable to write the archive " + scratch_.file("out/taken.zip") + ": Is a directory",
    errors().back());

  // The export itself goes into a staging directory of its own next to the user's.
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, exportTo(archive));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(below(TOP + "-1/", SCENARIO_FILES), members(archive));
  EXPECT_EQ((std::vector<std::string>{"trip.zip", TOP + "/mine.txt"}), filesBelow(scratch_.file("out")));
  EXPECT_TRUE(fs::exists(users));
  EXPECT_EQ(3u, errors().size());
}

// The staging directory and the archive's temporary file each take the first free one of their numbered names
// (the bare name, "-1", "-2", …, of which the writer tries a thousand; ".unfinished", ".unfinished-2", …, of which it
// tries a hundred). Where every one is taken, the export fails and says why, and the earlier archive stays; where
// every one but the last is taken, it takes the last ("-999", ".unfinished-100"), succeeds, its archive's members lie
// below the staging directory's name, and the last name is given back. Either way every taken name stays as it was:
// the user's folders are neither written into nor removed, and no temporary file is written over.
TEST_F(ArchiveExportTest, AnExportWhoseNumberedNamesAreTakenTakesTheFirstFreeOneOrFailsAndLeavesThemAsTheyWere)
{
  const int DIRECTORIES_TRIED = 1000;
  const int ARCHIVES_TRIED = 100;
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  const std::function<std::string(int)> stagingDirectory = [](int n) {
    return "out/" + TOP + (n == 0 ? "" : "-" + std::to_string(n)) + "/mine.txt";
  };
  const std::function<std::string(int)> temporaryArchive = [](int n) {
    return "out/trip.zip.unfinished" + (n == 0 ? "" : "-" + std::to_string(n + 1));
  };
  const struct
  {
    const char* name;
    std::function<std::string(int)> taken;  ///< the user's file under the numbered name
    int namesTried;                         ///< the numbered names the writer tries
    int namesTaken;                         ///< the numbered names taken, from the first on
    std::string error;                      ///< the error of an export that fails; empty for one that succeeds
    std::string top;  ///< the staging directory's name of one that succeeds, which the archive's members lie below
  } cases[] = {
    {"every staging directory", stagingDirectory, DIRECTORIES_TRIED, DIRECTORIES_TRIED,
      "Archive export: unable to make the directory " + scratch_.file("out/" + TOP) + ": File exists", ""},
    {"every temporary archive", temporaryArchive, ARCHIVES_TRIED, ARCHIVES_TRIED,
      "Archive export: unable to write the archive " + scratch_.file("out/trip.zip") + ": File exists", ""},
    {"every staging directory but the last", stagingDirectory, DIRECTORIES_TRIED, DIRECTORIES_TRIED - 1, "",
      TOP + "-" + std::to_string(DIRECTORIES_TRIED - 1)},
    {"every temporary archive but the last", temporaryArchive, ARCHIVES_TRIED, ARCHIVES_TRIED - 1, "", TOP},
  };
  for (const auto& row : cases)
  {
    SCOPED_TRACE(row.name);
    fs::remove_all(scratch_.file("out"));
    const std::string archive = put("out/trip.zip", "earlier archive");
    for (int n = 0; n < row.namesTaken; ++n)
      put(row.taken(n), "mine " + std::to_string(n));
    const std::vector<std::string> before = filesBelow(scratch_.file("out"));
    const size_t errorsBefore = errors().size();
    testing::internal::CaptureStdout();
    const int result = exportTo(archive);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(before, filesBelow(scratch_.file("out"))) << "at most the archive changed, in its place";
    for (const int n : {0, 1, row.namesTaken - 1})
      EXPECT_EQ("mine " + std::to_string(n), kelTest::readFile(scratch_.file(row.taken(n)))) << n;
    if (row.error.empty())
    {
      EXPECT_EQ(0, result);
      EXPECT_EQ(below(row.top + "/", SCENARIO_FILES), members(archive));
      EXPECT_FALSE(fs::exists(scratch_.file(row.taken(row.namesTried - 1)))) << "the last name is given back";
      EXPECT_EQ(errorsBefore, errors().size()) << errors().back();
    }
    else
    {
      EXPECT_NE(0, result);
      EXPECT_EQ("earlier archive", kelTest::readFile(archive));
      ASSERT_EQ(errorsBefore + 1, errors().size());
      EXPECT_EQ(row.error, errors().back());
    }
  }
}

// An archive or a save that a program ending while it wrote left beside the target, under its name with ".unfinished"
// (or "-2", "-3" and on), is told at the next archive export into the folder and kept as it is; a live HDF5 log's
// file of that form is that log's to tell, and a name of another form is not told.
TEST_F(ArchiveExportTest, AnArchiveLeftUnfinishedBesideTheTargetIsToldAtTheNextExportAndKept)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  const std::string left = put("out/trip.zip.unfinished", "cut short");
  const std::string other = put("out/other.asi.unfinished-2", "cut short too");
  put("out/log.hdf5.unfinished", "a live log's");
  put("out/notes.unfinished-x", "mine");
  const std::string archive = scratch_.file("out/trip.zip");
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, exportTo(archive));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ((std::vector<std::string>{
              "A save of " + scratch_.file("out/other.asi") + " ended before it was complete; what it wrote, cut "
                "short, is kept in " + other + ".",
              "A save of " + archive + " ended before it was complete; what it wrote, cut short, is kept in " + left +
                "."}),
    warnings());
  EXPECT_EQ(below(TOP + "/", SCENARIO_FILES), members(archive));
  EXPECT_EQ((std::vector<std::string>{"log.hdf5.unfinished", "notes.unfinished-x", "other.asi.unfinished-2", "trip.zip",
              "trip.zip.unfinished"}),
    filesBelow(scratch_.file("out")));
  EXPECT_EQ("cut short", kelTest::readFile(left));
}

// An archive export killed while it wrote its scenario (here by the signal of a bound on the size of files) leaves its
// dated staging directory beside the target, with the scenario's file cut short in it under ".unfinished", and the
// archive's new file, begun with the export and still empty, beside the target. The next archive export into the
// folder tells both, as it tells what a save left beside the target, and what is left in every other directory of a
// staging directory's name ("<name>_<date>-<time>", with "-<n>" or not), and keeps them; it looks into no directory of
// another name. The export after that tells them again as they still are.
TEST_F(ArchiveExportTest, AnExportKilledWhileItWroteItsScenarioLeavesItsStagingDirectoryWhichTheNextExportTells)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  const std::string archive = put("out/trip.zip", "earlier archive");
  const kelTest::KilledChild exporter = kelTest::inChildProcess([&](const kelTest::HoldUntilKilled&) {
    std::freopen("/dev/null", "w", stdout);
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore = {0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    rlimit bound = {};
    ::getrlimit(RLIMIT_FSIZE, &bound);
    bound.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &bound);
    return exportTo(archive);
  });
  ASSERT_TRUE(WIFSIGNALED(exporter.status)) << kelTest::childEnd(exporter.status);
  const std::string left = scratch_.file("out/" + TOP + "/trip.asi.unfinished");
  ASSERT_TRUE(fs::exists(left));
  const std::string leftBefore = kelTest::readFile(left);
  const std::string numbered = put("out/old_20231105-080910-12/old.asi.unfinished", "cut short too");
  for (const char* other : {"out/notes/old.asi.unfinished", "out/old_2023-11-05/old.asi.unfinished",
         "out/old_20231105-08091/old.asi.unfinished", "out/old_20231105-080910-/old.asi.unfinished",
         "out/old_20231105-080910x/old.asi.unfinished", "out/_20231105-080910/old.asi.unfinished"})
    put(other, "not in a staging directory");
  put("out/old_20231105-080910", "a file of a staging directory's name");

  testing::internal::CaptureStdout();
  EXPECT_EQ(0, exportTo(archive));
  testing::internal::GetCapturedStdout();
  const auto toldCutShort = [](const std::string& kept) {
    return "A save of " + kept.substr(0, kept.size() - std::string(".unfinished").size()) +
      " ended before it was complete; what it wrote, cut short, is kept in " + kept + ".";
  };
  const std::string archiveLeft = archive + ".unfinished";
  std::vector<std::string> told = warnings();
  std::sort(told.begin(), told.end());
  EXPECT_EQ((std::vector<std::string>{toldCutShort(numbered), toldCutShort(archiveLeft), toldCutShort(left)}), told);
  EXPECT_EQ(below(TOP + "-1/", SCENARIO_FILES), members(archive));
  EXPECT_EQ(leftBefore, kelTest::readFile(left));
  EXPECT_EQ("cut short too", kelTest::readFile(numbered));

  // The export after that tells them again, as they are still there cut short, and writes the archive whole again.
  const size_t toldBefore = warnings().size();
  testing::internal::CaptureStdout();
  EXPECT_EQ(0, exportTo(archive));
  testing::internal::GetCapturedStdout();
  told = warnings();
  told.erase(told.begin(), told.begin() + static_cast<std::ptrdiff_t>(toldBefore));
  std::sort(told.begin(), told.end());
  EXPECT_EQ((std::vector<std::string>{toldCutShort(numbered), toldCutShort(archiveLeft), toldCutShort(left)}), told);
  EXPECT_EQ(below(TOP + "-1/", SCENARIO_FILES), members(archive));
  EXPECT_EQ(leftBefore, kelTest::readFile(left));
  EXPECT_EQ("", kelTest::readFile(archiveLeft));
  EXPECT_TRUE(errors().empty()) << errors().front();
}

// Two programs export an archive into one name, which has no file yet or an earlier archive that each is to replace:
// the second begins while the first writes its scenario and ends first, its archive in the name's place. The first
// one's close never replaces it: the first export fails, keeps its complete archive beside under a name of its own and
// says both names; neither export tells anything of the other's files while it writes them.
TEST_F(ArchiveExportTest, AnArchiveExportNeverReplacesAnArchiveThatAnotherExportMadeAtItsNameMeanwhile)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  for (const bool earlierArchive : {false, true})
  {
    SCOPED_TRACE(earlierArchive ? "an earlier archive at the start" : "no file at the start");
    fs::remove_all(scratch_.file("out"));
    fs::create_directory(scratch_.file("out"));
    const std::string archive = earlierArchive ? put("out/trip.zip", "earlier archive") : scratch_.file("out/trip.zip");
    const std::string own = scratch_.file("out/trip-2.zip");
    const size_t errorsBefore = errors().size();
    int second = -1;
    files_->whileSaving = [&] { second = exportTo(archive); };
    testing::internal::CaptureStdout();
    const int first = exportTo(archive);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(0, second);
    EXPECT_EQ(1, first);
    EXPECT_EQ(below(TOP + "-1/", SCENARIO_FILES), members(archive)) << "the second export's archive";
    EXPECT_EQ(below(TOP + "/", SCENARIO_FILES), members(own)) << "the first export's archive";
    EXPECT_EQ((std::vector<std::string>{"trip-2.zip", "trip.zip"}), filesBelow(scratch_.file("out")));
    const std::vector<std::string> reported = errors();
    EXPECT_EQ((std::vector<std::string>{"Archive export: unable to write the archive " + archive + ": another file of "
                "that name came into being while it was written, and is left as it is. The complete new file is kept "
                "as " + own}),
      std::vector<std::string>(reported.begin() + static_cast<std::ptrdiff_t>(errorsBefore), reported.end()));
    EXPECT_TRUE(warnings().empty()) << warnings().front();
  }
}

// An archive export into the name of an archive that a live log writes never replaces the log's archive, which is not
// yet whole: the export fails, keeps its complete archive beside under a name of its own and says both names. The
// log's hold is the system's lock of its own open file, which a second program's export meets as this one's does.
TEST_F(ArchiveExportTest, AnArchiveExportNeverReplacesTheArchiveThatALiveLogWrites)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  platform("Resolute", "frigate");
  const std::string archive = put("out/trip.zip", "the archive a live log writes");
  const std::string own = scratch_.file("out/trip-2.zip");
  const kelCore::WriterHold log(archive);
  ASSERT_TRUE(log.held());
  testing::internal::CaptureStdout();
  EXPECT_EQ(1, exportTo(archive));
  testing::internal::GetCapturedStdout();
  EXPECT_EQ("the archive a live log writes", kelTest::readFile(archive));
  EXPECT_EQ(below(TOP + "/", SCENARIO_FILES), members(own));
  EXPECT_EQ((std::vector<std::string>{"trip-2.zip", "trip.zip"}), filesBelow(scratch_.file("out")));
  EXPECT_EQ((std::vector<std::string>{"Archive export: unable to write the archive " + archive + ": another writer "
              "holds that file while it writes it, and it is left as it is. The complete new file is kept as " + own}),
    errors());
}

// An archive export over an earlier archive is killed (by the signal of a bound on the size of files) at a moment drawn
// at random (fixed seeds) while it writes its scenario, while it copies a model and while it packs the archive, or
// after its last byte. Killed during its write, it leaves the earlier archive whole and beside it the archive's new
// file, "<target>.unfinished", cut short, and its dated staging directory: the scenario's file cut short in it under
// ".unfinished", or the files it gathered. Killed after its last byte, it leaves the new archive whole and nothing
// beside it. The next archive export into the folder tells the archive's new file and each staging directory left (one
// with the scenario cut short as a save's), and keeps them.
TEST_F(ArchiveExportTest, AnExportKilledAtAnyMomentLeavesTheEarlierArchiveOrTheNewOneWholeAndTheNextExportTellsWhatIsLeft)
{
  const kelTest::ScopedSystemTime clock(EXPORT_TIME);
  serveLocator();
  platform("Resolute", "frigate");
  // A model that does not deflate, larger than the scenario, so that the archive's packing writes the largest file.
  std::string model(65536, '\0');
  std::mt19937 noise(7);
  for (char& byte : model)
    byte = static_cast<char>(noise());
  locator_.files[{Locator::FileLocatorInterface_MODEL, "frigate"}] = put("models/frigate.flt", model);
  const std::string archive = scratch_.file("out/trip.zip");
  testing::internal::CaptureStdout();
  ASSERT_EQ(0, exportTo(archive));
  testing::internal::GetCapturedStdout();
  const std::vector<std::string> gathered = {"data/frigate.flt", "trip.asi", "trip.rul", "trip.svml", "trip.toc"};
  const std::vector<std::string> packed = below(TOP + "/", gathered);
  ASSERT_EQ(packed, members(archive));
  const auto besidePacked = [&packed](std::vector<std::string> names) {
    names.insert(names.end(), packed.begin(), packed.end());
    std::sort(names.begin(), names.end());
    return names;
  };
  const size_t scenario = member(archive, TOP + "/trip.asi").size();
  const size_t whole = fs::file_size(archive);
  ASSERT_LT(scenario, model.size());
  ASSERT_LT(model.size(), whole);

  const std::string staging = scratch_.file("out/" + TOP);
  const std::string toldStaging = "An archive export ended before its archive was complete; the files it gathered for "
    "it are kept in " + staging + ".";
  const auto toldCutShort = [](const std::string& kept) {
    return "A save of " + kept.substr(0, kept.size() - std::string(".unfinished").size()) +
      " ended before it was complete; what it wrote, cut short, is kept in " + kept + ".";
  };
  const struct
  {
    const char* name;
    unsigned seed;
    /// The bytes within which the bound is drawn: from the first, up to the second.
    size_t from;
    size_t to;
    /// What is left below the folder, and what the next export tells of it.
    std::vector<std::string> left;
    std::vector<std::string> told;
  } cases[] = {
    {"killed while it writes its scenario", 1, 1, scenario,
      {"trip.zip", "trip.zip.unfinished", TOP + "/trip.asi.unfinished"},
      {toldCutShort(archive + ".unfinished"), toldCutShort(staging + "/trip.asi.unfinished")}},
    {"killed while it copies a model", 2, scenario, model.size(), besidePacked({"trip.zip", "trip.zip.unfinished"}),
      {toldCutShort(archive + ".unfinished"), toldStaging}},
    {"killed while it packs the archive", 3, model.size(), whole,
      besidePacked({"trip.zip", "trip.zip.unfinished"}), {toldCutShort(archive + ".unfinished"), toldStaging}},
    {"killed after its last byte", 4, whole, whole + 1, {"trip.zip"}, {}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    fs::remove_all(scratch_.file("out"));
    put("out/trip.zip", "earlier archive");
    std::mt19937 draw(c.seed);
    const size_t cut = std::uniform_int_distribution<size_t>(c.from, c.to - 1)(draw);
    const kelTest::KilledChild exporter = kelTest::inChildProcess([&](const kelTest::HoldUntilKilled& holdUntilKilled) {
      std::freopen("/dev/null", "w", stdout);
      kelTest::endAtFileSize(static_cast<rlim_t>(cut));
      holdUntilKilled(exportTo(archive) == 0);
      return 1;
    });
    ASSERT_TRUE(WIFSIGNALED(exporter.status)) << kelTest::childEnd(exporter.status);
    const bool ended = cut >= whole;
    EXPECT_EQ(ended ? SIGKILL : SIGXFSZ, WTERMSIG(exporter.status)) << "past byte " << cut;
    if (ended)
    {
      EXPECT_EQ(packed, members(archive));
    }
    else
    {
      EXPECT_EQ("earlier archive", kelTest::readFile(archive));
    }
    EXPECT_EQ(c.left, filesBelow(scratch_.file("out")));

    std::map<std::string, std::string> leftBefore;
    for (const std::string& name : c.left)
      leftBefore[name] = kelTest::readFile(scratch_.file("out/" + name));

    host_.host.lines.clear();
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, exportTo(archive));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(c.told, warnings());
    EXPECT_EQ(below(ended ? TOP + "/" : TOP + "-1/", gathered), members(archive));
    for (const auto& [name, contents] : leftBefore)
    {
      if (name != "trip.zip")
      {
        EXPECT_TRUE(contents == kelTest::readFile(scratch_.file("out/" + name))) << name << " is kept as it was";
      }
    }
    EXPECT_EQ(c.left, filesBelow(scratch_.file("out"))) << "the next export keeps what is left";
  }
}

/// A bookmark event of each kind with the text it is given.
struct EventCase
{
  std::function<FileWriterLib::FilenameInterface*()> make;
  std::string text;
  std::string named;
};

std::vector<EventCase> eventCases()
{
  using namespace FileWriterLib;
  return {
    {[] { return new CopyPrefFileChange; }, "ocean.prefs", "ocean.prefs"},
    {[] { return new CopyPrefRuleChange; }, "coast.rul Append", "coast.rul"},
    {[] { return new CopyImageChange; }, "banner.png", "banner.png"},
    {[] { return new CopyPrefFileChange; }, "missing.prefs", "missing.prefs"},
    {[] { return new CopyGogChange; }, "coast.gog Resolute 1", ""},
    {[] { return new CopyEyePositionChange; }, "view", ""},
    {[] { return new CopyInsetChange; }, "inset 1", ""},
    {[] { return new CopyScreenTextChange; }, "Arrival", ""},
    {[] { return new CopyTimeEvent; }, "play", ""},
  };
}

TEST_F(ArchiveExportTest, ABookmarkIndexBringsExactlyTheFilesItsEventsName)
{
  serveLocator();
  platform("Resolute", "frigate");
  using Ternelo2::BookmarkEvents::BMEvent;
  Ternelo2::BookmarkEvents::MPBookmarks bookmarks;
  int second = 0;
  for (const EventCase& kind : eventCases())
  {
    SCOPED_TRACE(kind.text);
    auto* event = dynamic_cast<BMEvent*>(kind.make());
    ASSERT_NE(nullptr, event);
    event->setText(kind.text, nullptr);
    event->setTimeStamp(kelCore::TimeStamp(1970, ++second));
    EXPECT_TRUE(event->isEventValid());
    EXPECT_EQ(kind.named, dynamic_cast<FileWriterLib::FilenameInterface&>(*event).filename());
    // A clone is an empty event of the same kind, which names nothing.
    const std::unique_ptr<BMEvent> clone(event->clone());
    EXPECT_EQ(typeid(*event), typeid(*clone));
    EXPECT_EQ("", dynamic_cast<FileWriterLib::FilenameInterface&>(*clone).filename());
    EXPECT_EQ(event, bookmarks.addEntry(event));
  }
  // The application saves its bookmarks as the scenario's own index, in place of the one it had loaded.
  const std::string index = scratch_.file("marks.toc");
  ASSERT_EQ(0, bookmarks.saveToTOC(index, 1970));
  std::ifstream saved(index);
  files_->bookmarkIndex.assign(std::istreambuf_iterator<char>(saved), {});
  files_->mediaFiles = {index};
  for (const char* name : {"ocean.prefs", "coast.rul", "banner.png", "coast.gog"})
    locator_.files[{Locator::FileLocatorInterface_MEDIA, name}] = put(std::string("library/") + name);

  const std::string target = scratch_.file("out/trip");
  ASSERT_EQ(0, exportTo(target));
  std::vector<std::string> names = {"banner.png", "coast.rul", "ocean.prefs"};
  names.insert(names.end(), SCENARIO_FILES.begin(), SCENARIO_FILES.end());
  EXPECT_EQ(below("", names), filesBelow(target));
  // The events hold their names made absolute beside the index.
  EXPECT_EQ(std::vector<std::string>{"Archive export: file not found: " + target + "/missing.prefs"}, warnings());
}

TEST_F(ArchiveExportTest, TheFallbackSearchAsksTheHostForAMediaFileWhateverTheKind)
{
  locator_.files[{Locator::FileLocatorInterface_MEDIA, "clip.mp4"}] = "/media/clip.mp4";
  FileWriterLib::FileLocatorClient client;
  client.bind(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME);
  FileWriterLib::PluginServiceFileSearch search(&client);
  // Not connected yet, and no client at all: nothing is found.
  EXPECT_EQ("", search.findFile("clip.mp4", kelCore::FileSearch::FILE_MEDIA));
  EXPECT_EQ("", FileWriterLib::PluginServiceFileSearch(nullptr).findFile("clip.mp4", kelCore::FileSearch::FILE_MEDIA));
  serveLocator();
  for (const auto kind : {kelCore::FileSearch::FILE_GOG, kelCore::FileSearch::FILE_MEDIA, kelCore::FileSearch::FILE_OTHER})
    EXPECT_EQ("/media/clip.mp4", search.findFile("clip.mp4", kind));
  EXPECT_EQ("", search.findFile("other.mp4", kelCore::FileSearch::FILE_MEDIA));
  client.unbind(PluginClient::Interfaces::FILE_LOCATOR_SERVICE_NAME);
}

}
