// Every reader of a file that a user, a scenario or a plug-in names, against the line bound: a large file of
// zeros (one line without a line break) is refused with the reader's own message, in a process of little more
// address space than it holds already, and a line of exactly the bound is read as any other. The formats that
// are parsed whole (earth, preference and hot-key files) are bounded by their bytes instead, and the XML documents
// read as they are parsed (GPX and bookmark files) by their tags and texts: a long line is theirs.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>
#include <osgEarth/MapNode>
#include "app/startup/UserEnvironmentFile.h"
#include "core/extras/RCSLUT.h"
#include "core/time/Angle.h"
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"
#include "extensions/mapeditor/WebMaps.h"
#include "extensions/prefstool/files/PrefsSerialization.h"
#include "extensions/prefstool/prefrules/RuleText.h"
#include "kelData/MemoryDataStore.h"
#include "kelUtil/DbConfigurationFile.h"
#include "kelUtil/GogReader.h"
#include "kelVis/EyePositionFile.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/filereader/legacy/ParseGPXFile.h"
#include "plugins/filereader/scenario/LinearPlatMotionUD.h"
#include "plugins/filereader/scenario/PlatformUD.h"
#include "plugins/filereader/scenario/ScenarioUD.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "testing/LittleAddressSpace.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "utils/chatlogs/ChatSurferParser.h"
#include "utils/chatlogs/NetMeetingParser.h"
#include "utils/geofilters/FileReaderHelper.h"
#include "utils/geofilters/GeoFilterDeserializer.h"

namespace
{

/// What a reader said of the file: its notices, one a line, and the reason it returned, if any.
using Reader = std::string (*)(const std::string& path);

std::string ruleFile(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  Orvane::PrefRules::RuleTextReader reader(in);
  for (Orvane::PrefRules::RuleTextLine line; reader.next(line);)
    continue;
  return reader.error();
}

std::string geoFilterFile(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  UTILS::FileReaderHelper factory;
  UTILS::GeoFilterDeserializer reader(factory);
  reader.readFromStream(in, &factory);
  return reader.readError();
}

std::string mapConfiguration(const std::string& path)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  kelUtil::DbConfigurationFile::load(mapNode, path, true);
  return std::string();
}

std::string gogFile(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  kelUtil::GogReader().read(in, path);
  return std::string();
}

std::string netMeetingLog(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  std::vector<ChatParserLib::ChatMessage> messages;
  std::stringstream report;
  ChatParserLib::NetMeetingParser().parseData(in, messages, report);
  return report.str();
}

std::string chatSurferLog(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  std::vector<ChatParserLib::ChatMessage> messages;
  std::stringstream report;
  ChatParserLib::ChatSurferParser().parseData(in, messages, report);
  return report.str();
}

std::string eyePositionFile(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  kelVis::EyePositionFile::read(in, path);
  return std::string();
}

std::string rcsFile(const std::string& path)
{
  kelCore::RCSLUT().loadRCSFile(path);
  return std::string();
}

std::string webMaps(const std::string& path)
{
  Orvane::MapEditor::WebMaps().loadFile(path);
  return std::string();
}

std::string preferenceFile(const std::string& path)
{
  kelData::MemoryDataStore store;
  kelCore::RegularFileStream in(path);
  return Orvane::PrefsTool::PrefsSerialization().loadPrefs(store, in) == 0 ? "read" : "not a preference file";
}

std::string gpxFile(const std::string& path)
{
  ScenarioUD scenario;
  std::string reason;
  ParseGPXFile(path.c_str(), &scenario, false, &reason);
  return reason;
}

/// What the GPX reader read of a track: the number of states of its platform, the latitude of the last in
/// micro-degrees, and whether the states hold velocities of their own; its reason where it refused the file.
std::string gpxTrack(const std::string& path)
{
  ScenarioUD scenario;
  std::string reason;
  if (ParseGPXFile(path.c_str(), &scenario, false, &reason) != 0)
    return reason;
  const PlatformUD* platform = scenario.findPlatform(1);
  const auto* motion = platform ? dynamic_cast<const LinearPlatMotionUD*>(platform->motion()) : nullptr;
  if (motion == nullptr || motion->states().empty())
    return "no track";
  const double last = motion->states().rbegin()->second->lla()[0] * kelCore::RAD2DEG;
  return std::to_string(motion->Size()) + " states, the last at " + std::to_string(std::lround(last * 1e6)) +
         (platform->velocityGiven() ? " with" : " without") + " velocities";
}

std::string bookmarkXmlFile(const std::string& path)
{
  const Ternelo2::BookmarkEvents::BmeStore registry;
  Ternelo2::BookmarkEvents::MPBookmarks bookmarks;
  bookmarks.loadFromXml(registry, path, 1970);
  return std::string();
}

std::string hotKeyFile(const std::string& path)
{
  QString why;
  kelQt::ActionRegistry registry(nullptr);
  return registry.deserialize(QString::fromStdString(path), "KeyBindings", &why) == 0 ? "read" : why.toStdString();
}

/// The environment file is the home's: the path names a home whose file the case wrote.
std::string environmentFile(const std::string& home)
{
  ::setenv("HOME", home.c_str(), 1);
  UserHome::UserEnvironmentFile();
  return std::string();
}

/// Runs the reader over the file and exits 0 when what it said contains `expected` (or, with `absent`, does
/// not contain it); what it said goes to the standard error stream. `limited` runs it in little more address
/// space than the process holds already, so that a reader that took the file whole would fail.
[[noreturn]] void readAndExit(Reader reader, const std::string& path, const std::string& expected, bool absent,
  bool limited)
{
  if (limited)
    kelTest::limitAddressSpace(std::size_t(256) << 20);
  std::string said;
  {
    kelTest::NotifyCapture notices;
    said = reader(path);
    said = notices.text() + "\n" + said;
  }
  std::cerr << said << "\n";
  std::exit((said.find(expected) == std::string::npos) == absent ? 0 : 1);
}

}

TEST(NamedFileReadersDeathTest, ALargeFileOfZerosIsRefusedAndALineOfTheBoundIsRead)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so a child's cannot be limited";
#endif
  const std::string tooLong = kelCore::lineTooLong(1);
  const std::string pastTheBound = " is longer than 1048576 bytes";
  const struct
  {
    const char* what;
    Reader read;
    const char* name;  ///< the file's name in the scratch folder; a folder for the environment file's home
    std::string zerosRefusal;  ///< the part of the reader's message for the file of zeros
    const char* comment;  ///< what starts a line the format passes over, filled up to the line's length
    bool linesBounded;  ///< false for a format parsed whole, whose bound is on its bytes
  } cases[] = {
    {"rule file", &ruleFile, "zeros.rul", tooLong, "#", true},
    {"geo-filter file", &geoFilterFile, "GeoFilter.prefs", tooLong, "#", true},
    {"earth file", &mapConfiguration, "zeros.earth", "Larger than 16777216 bytes", "<!-- ", false},
    {"sphere file", &mapConfiguration, "zeros.txt", "not a map configuration: " + tooLong, "#", true},
    {"GOG file", &gogFile, "zeros.gog", tooLong, "#", true},
    {"Net Meeting log", &netMeetingLog, "zeros.html", tooLong, "<", true},
    {"Chat Surfer log", &chatSurferLog, "zeros.csv", tooLong, "x", true},
    {"eye-position file", &eyePositionFile, "zeros.eye", tooLong, "#", true},
    {"RCS file", &rcsFile, "zeros.rcs", "a line is longer than 1048576 bytes", "#", true},
    {"web-map list", &webMaps, "webMaps.config", tooLong, "#", true},
    {"preference file", &preferenceFile, "zeros.pref", "not a preference file", "x", false},
    {"GPX file", &gpxFile, "zeros.gpx", "line 1: the XML parser reports \"not well-formed (invalid token)\"", "<!-- ",
     false},
    {"bookmark XML file", &bookmarkXmlFile, "zeros.bml", "at line 1: not well-formed (invalid token)", "<!-- ", false},
    {"hot-key file", &hotKeyFile, "zeros.qhotkey", "it holds bytes that are not text", "#", false},
    {"environment file", &environmentFile, "home", tooLong, "#", true},
  };
  kelTest::ScratchDirectory scratch;
  for (const auto& row : cases)
  {
    // The environment file stands in its home's configuration folder.
    const bool home = std::string(row.name) == "home";
    const std::string named = scratch.file(row.name);
    const std::string file = home ? named + "/.config/Tarnwick/Environment.ini" : named;
    if (home)
      std::filesystem::create_directories(named + "/.config/Tarnwick");
    const auto write = [&file](const std::string& content) {
      std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    };
    const auto lineOf = [&row](size_t length) {
      std::string line = row.comment;
      line.resize(length, 'x');
      return line;
    };

    // A sparse file: half a gibibyte of zeros, one line without a line break.
    write("");
    ASSERT_EQ(0, truncate(file.c_str(), off_t(1) << 29)) << row.what;
    EXPECT_EXIT(readAndExit(row.read, named, row.zerosRefusal, false, true), testing::ExitedWithCode(0), "")
      << row.what;

    write(lineOf(kelCore::MAX_LINE_LENGTH) + "\n" + lineOf(8) + "\n");
    EXPECT_EXIT(readAndExit(row.read, named, pastTheBound, true, false), testing::ExitedWithCode(0), "") << row.what;
    write(lineOf(kelCore::MAX_LINE_LENGTH) + "\r\n" + lineOf(8) + "\r\n");
    EXPECT_EXIT(readAndExit(row.read, named, pastTheBound, true, false), testing::ExitedWithCode(0), "") << row.what;
    write(lineOf(kelCore::MAX_LINE_LENGTH + 1) + "\n" + lineOf(8) + "\n");
    EXPECT_EXIT(readAndExit(row.read, named, pastTheBound, !row.linesBounded, false), testing::ExitedWithCode(0), "")
      << row.what;
  }
}

/// A GPX file is read as it is parsed, in a process of little more address space than it holds: a track of more
/// than 64 MiB opens in four times its size, and a document that is no GPX file, or that would have the XML
/// parser keep a name or an entity for each of its lines, is refused where that shows, with its line, however
/// much follows.
TEST(NamedFileReadersDeathTest, AGpxFileIsReadAsItIsParsedInLittleMoreMemoryThanItsPointsTake)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves terabytes of address space, so a child's cannot be limited";
#endif
  kelTest::ScratchDirectory scratch;
  const auto writeFile = [&scratch](const std::string& name, const std::string& start, const std::string& repeated,
                           size_t bytes, const std::string& end) {
    const std::string path = scratch.file(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << start;
    std::string block;
    while (block.size() < (size_t(1) << 20))
      block += repeated;
    for (size_t written = 0; written < bytes; written += block.size())
      out << block;
    out << end;
    return path;
  };

  // A week of fixes a second, each at its own place, 65 MiB of them.
  const std::string track = scratch.file("week.gpx");
  size_t points = 0;
  long lastLatitude = 0;
  {
    std::ofstream out(track, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" creator=\"logger\">\n<trk><name>Week</name><trkseg>\n";
    char line[160];
    for (size_t bytes = 0; bytes < (size_t(65) << 20); ++points)
    {
      lastLatitude = 10000000 + static_cast<long>(points % 900000);
      const int length = std::snprintf(line, sizeof line,
        "<trkpt lat=\"%ld.%06ld\" lon=\"-20.%06zu\"><ele>%zu.5</ele><time>2015-03-%02zuT%02zu:%02zu:%02zuZ</time>"
        "</trkpt>\n", lastLatitude / 1000000, lastLatitude % 1000000, points % 1000000, points % 100, 1 + points / 86400,
        points / 3600 % 24, points / 60 % 60, points % 60);
      out.write(line, length);
      bytes += static_cast<size_t>(length);
    }
    out << "</trkseg></trk>\n</gpx>\n";
  }
  const std::string read = std::to_string(points) + " states, the last at " + std::to_string(lastLatitude) +
                           " without velocities";

  // Lines that each declare a name of their own, some 20 bytes a line, until they fill `bytes`.
  const auto writeNamed = [&scratch](const std::string& name, const std::string& start, const std::string& before,
                            const std::string& after, size_t bytes, const std::string& end) {
    const std::string path = scratch.file(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << start;
    for (size_t i = 0, written = 0; written < bytes; ++i)
    {
      const std::string line = before + std::to_string(i) + after;
      out << line;
      written += line.size();
    }
    out << end;
    return path;
  };
  // With "gpx", "version", "extensions" and "a", the name on line 10000 is the one past the bound.
  const std::string names = writeNamed("names.gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<extensions>\n",
    "<a n", "=\"\"/>\n", size_t(64) << 20, "</extensions>\n</gpx>\n");
  // The same with names of 256 KiB and some bytes: the fourth brings the names' bytes past their bound.
  const std::string longNames = writeNamed("long-names.gpx",
    "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n<extensions>\n", "<a n",
    std::string(size_t(256) << 10, 'n') + "=\"\"/>\n", size_t(64) << 20, "</extensions>\n</gpx>\n");
  const std::string entities = writeNamed("entities.gpx", "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n", "<!ENTITY e",
    " \"x\">\n", size_t(64) << 20, "]>\n<gpx version=\"1.1\"/>\n");
  const std::string letters = writeFile("letters.gpx", "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\">\n", "<a/>",
    size_t(256) << 20, "\n</gpx>\n");
  const std::string otherRoot = writeFile("other.gpx", "<?xml version=\"1.0\"?>\n\n<a>\n", "<a/>", size_t(256) << 20,
    "\n</a>\n");
  const std::string deep = writeFile("deep.gpx", "<gpx>\n<extensions>\n", "<a>\n", size_t(1) << 20, "");
  const struct
  {
    const char* what;
    std::string path;
    std::string said;
  } cases[] = {
    {"a track of 65 MiB", track, read},
    {"256 MiB of an element no GPX file holds", letters,
     letters + ", line 3: the root holds more than 10000 elements that are no elements of a GPX file"},
    {"a root that is no GPX root", otherRoot, otherRoot + ", line 3: the root element is \"a\", not \"gpx\""},
    {"elements nested without end", deep, deep + ", line 257: the elements are nested more than 256 deep"},
    {"64 MiB of distinct attribute names", names,
     names + ": Line 10000 brings the distinct element and attribute names of the document past 10000"},
    {"64 MiB of long distinct attribute names", longNames,
     longNames + ": Line 7 brings the distinct element and attribute names of the document past 1048576 bytes"},
    {"a document type of 64 MiB of entities", entities,
     entities + ": Line 2 holds a document type declaration with an internal subset, which a file of this kind does "
     "not have"},
  };
  for (const auto& row : cases)
    EXPECT_EXIT(readAndExit(&gpxTrack, row.path, row.said, false, true), testing::ExitedWithCode(0), "") << row.what;
}
