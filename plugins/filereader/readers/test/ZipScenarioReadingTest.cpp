// A zip scenario read from end to end: extracted into a private folder and
// each member read by the reading engine on its reader thread, in order.
#include <gtest/gtest.h>
#include <memory>
#include "pluginapi/test/RecordingHost.h"
#include "plugins/filereader/engine/FileReader.h"
#include "plugins/filereader/engine/FileReaderEngine.h"
#include "plugins/filereader/engine/NullFileReaderProgress.h"
#include "plugins/filereader/engine/test/RecordingMessages.h"
#include "plugins/filereader/engine/test/TestParser.h"
#include "plugins/filereader/readers/ZipReader.h"
#include "plugins/filereader/zip/Unzip.h"
#include "plugins/common/zip/test/ZipTestSupport.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"
#include "utils/files/FileHelpers.h"

namespace
{

/// A reader of scenario files that runs the reading engine over the engine tests' parser, sharing one log.
class EngineReader : public FileReaderPlugin::FileReader
{
public:
  explicit EngineReader(FileReaderTest::TestParser& parser)
    : parser_(parser)
  {
  }
  FileReaderPlugin::FileReaderEngine::Result read(const std::string& path) override
  {
    // Messages and progress live for this one call and are dropped with it, so the shared parser's
    // log is the only trace a read leaves for the test to check.
    FileReaderTest::RecordingMessages messages;
    FileReaderPlugin::NullFileReaderProgress progress;
    return FileReaderPlugin::FileReaderEngine(parser_).execute(path, messages, progress);
  }
  int canReadFile(const std::string& path) const override { return canReadAsiFile(path); }
  FileReaderPlugin::FileReaderEngine::Result getScenarioIdentifier(const std::string&,
                                                                   std::string& identifier) const override
  {
    identifier.clear();
    return FileReaderPlugin::FileReaderEngine::READ;
  }
  void setAppend(bool, AsiInterface::Resolver*) override {}
  // The caller owns the new object. It refers to the same parser, so whatever a clone reads still
  // lands in the one log, and the parser must outlive each clone.
  FileReader* clone() const override { return new EngineReader(parser_); }
  void getSupportedFileExtensions(std::map<std::string, std::string>&) const override {}

private:
  FileReaderTest::TestParser& parser_;
};

TEST(ZipScenarioReadingTest, ReadsEveryMemberThroughTheEngineInArchiveOrder)
{
  kelTest::ScratchDirectory scratch;
  kelTest::EnvironmentGuard environment;
  // Set before the extractor exists, so that the extraction folder is made below the scratch
  // directory, as the folder check further down expects.
  environment.set("TMPDIR", scratch.path());
  environment.set("ORVANE_HOME", scratch.path());
  PITest::RecordingHost host;
  const std::string archive = scratch.file("run.zip");
  ZipTest::writeZip(archive, {{"b.asi", "Version 24\nPlatformID 1\nPlatformID 2\n"},
                              {"dir/a.asi", "# first\nVersion 3\n\nWarn w\n"}});
  FileReaderTest::TestParser parser;
  EngineReader member(parser);
  std::string folder;
  {
    // The inner scope ends the extractor's life before the last two checks, which look at what its
    // destruction leaves behind.
    PUUnzip::Unzip unzip;
    FileReaderPlugin::ZipReader reader(unzip, member);
    ASSERT_EQ(0, reader.canReadFile(archive));
    std::string identifier;
    ASSERT_EQ(0, reader.getScenarioIdentifier(archive, identifier));
    EXPECT_EQ(0, reader.read(archive));
    // Line numbers restart with each member and count comments and blank lines: "Warn w" is the
    // fourth line of the second member, after a comment, the version and an empty line.
    EXPECT_EQ((std::vector<std::string>{"PlatformID@2", "PlatformID@3", "Warn@4"}), parser.log.transmitted);
    // The first member sets 24 and the second 3, so 3 remains only if the second was read last.
    EXPECT_EQ(3, parser.version);
    // The first member lies at the top of the archive, so cutting its file name gives the
    // extraction folder itself; the path of dir/a.asi would give a subfolder.
    const std::string first = unzip.lastFilenames().at(0);
    folder = first.substr(0, first.rfind('/'));
    EXPECT_EQ(scratch.path(), folder.substr(0, folder.rfind('/')));
  }
  // The extracted files go with the extractor; its folder stays, empty.
  EXPECT_FALSE(UTILS::fileIsFile(folder + "/b.asi"));
  EXPECT_FALSE(UTILS::fileIsFile(folder + "/dir/a.asi"));
}

}
