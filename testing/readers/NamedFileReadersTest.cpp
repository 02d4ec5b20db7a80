// Every reader of a file that a user, a scenario or a plug-in names, against the line bound: a large file of
// zeros (one line without a line break) is refused with the reader's own message, in a process of little more
// address space than it holds already, and a line of exactly the bound is read as any other. The formats that
// are parsed whole (earth, preference and hot-key files) are bounded by their bytes instead, and the XML documents
// read as they are parsed (GPX and bookmark files) by their tags and texts: a long line is theirs.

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
    {"GPX file", &gpxFile, "zeros.gpx", "line 1: the XML parser found not well-formed (invalid token)", "<!-- ",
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
