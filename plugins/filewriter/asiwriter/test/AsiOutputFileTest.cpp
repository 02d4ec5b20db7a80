// The ASI writer's output: plain files and single-member zip archives, the refusals while an output is
// attached, unwritable places, and a full disk reported when the output closes.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "pluginapi/PIServerFunctions.h"
#include "pluginapi/test/RecordingHost.h"
#include "plugins/common/zip/izipfile.h"
#include "plugins/filewriter/asiwriter/AsiOutputFile.h"
#include "testing/ScratchDirectory.h"

using FileWriterLib::AsiOutputFile;

namespace
{

const std::string MODE_LINE = "# -*- Mode: sh -*-\n\n";
const std::string PERMISSIONS = "Unable to save file, check file permissions.\n";
const std::string PREVIOUS = "Unable to save file, did not finish saving previous file.\n";
const std::string INCOMPLETE = "Unable to save file, the file could not be written completely.\n";

class AsiOutputFileTest : public ::testing::Test
{
protected:
  AsiOutputFileTest()
  {
    host_.answer(PI_SERVERFUNC_COMMON_DEBUGPRINT, [this](void* text) -> void* {
      messages_.push_back(static_cast<const char*>(text));
      return nullptr;
    });
  }

  static std::string contentOf(const std::string& path)
  {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  /// The member's content, or "<missing>".
  static std::string memberOf(const std::string& archivePath, const std::string& member)
  {
    zip::izipfile archive(archivePath);
    if (!archive.openInZip(member))
      return "<missing>";
    std::string content;
    char buffer[256];
    int count = 0;
    while ((count = archive.read(buffer, sizeof buffer)) > 0)
      content.append(buffer, static_cast<size_t>(count));
    EXPECT_TRUE(archive.closeInZip());
    return content;
  }

  PITest::RecordingHost host_;
  std::vector<std::string> messages_;
  kelTest::ScratchDirectory scratch_;
};

TEST_F(AsiOutputFileTest, APlainFileStartsWithTheModeLineAndStaysIntactAgainstASecondOpen)
{
  const std::string path = scratch_.file("run.asi");
  std::ofstream(path) << "an older scenario that is replaced";
  AsiOutputFile output;
  ASSERT_EQ(0, output.open(path));
  EXPECT_EQ(scratch_.path(), output.directory());
  output.stream() << "Version 21\n";
  EXPECT_EQ(-1, output.open(scratch_.file("other.asi")));
  output.stream() << "ReferenceYear 2026\n";
  EXPECT_EQ(0, output.close());
  EXPECT_FALSE(output.isAttached());
  EXPECT_EQ(-1, output.close());

  EXPECT_EQ(MODE_LINE + "Version 21\nReferenceYear 2026\n", contentOf(path));
  EXPECT_EQ(std::string(), contentOf(scratch_.file("other.asi")));
  EXPECT_EQ((std::vector<std::string>{PREVIOUS, "Unable to close file, no file opened.\n"}), messages_);
}

TEST_F(AsiOutputFileTest, ZipNamesGiveOneMemberNamedAfterTheArchive)
{
  const struct
  {
    const char* name;
    const char* member;
  } cases[] = {{"run.zip", "run.asi"}, {"Upper.ZIP", "Upper.asi"}, {"sub\\dir\\win.zip", "win.asi"}};
  for (const auto& c : cases)
  {
    const std::string path = scratch_.file(c.name);
    AsiOutputFile output;
    ASSERT_EQ(0, output.open(path)) << c.name;
    output.stream() << "Version 24\n";
    ASSERT_EQ(0, output.close()) << c.name;
    EXPECT_EQ(MODE_LINE + "Version 24\n", memberOf(path, c.member)) << c.name;
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(AsiOutputFileTest, AnUnwritablePlaceFailsAndStaysAttachedUntilClosed)
{
  for (const char* name : {"missing/run.asi", "missing/run.zip"})
  {
    messages_.clear();
    AsiOutputFile output;
    EXPECT_EQ(-2, output.open(scratch_.file(name))) << name;
    EXPECT_TRUE(output.isAttached());
    EXPECT_EQ(-1, output.open(scratch_.file("run.asi"))) << name;
    EXPECT_EQ(-2, output.close()) << name;
    EXPECT_EQ((std::vector<std::string>{PERMISSIONS, PREVIOUS, INCOMPLETE}), messages_) << name;
    EXPECT_EQ(0, output.open(scratch_.file("run.asi"))) << name;
  }
}

TEST_F(AsiOutputFileTest, AFullDiskIsReportedWhenTheOutputCloses)
{
  // An archive name that leads to the device on which every write finds the disk full.
  const std::string archive = scratch_.file("full.zip");
  std::filesystem::create_symlink("/dev/full", archive);
  for (const std::string& name : {std::string("/dev/full"), archive})
  {
    messages_.clear();
    AsiOutputFile output;
    ASSERT_EQ(0, output.open(name)) << name;
    for (int i = 0; i < 100; ++i)
      output.stream() << "PlatformData 1 \"" << i << ".\" 0.1 0.2 3.\n";
    EXPECT_EQ(-2, output.close()) << name;
    EXPECT_EQ((std::vector<std::string>{INCOMPLETE}), messages_) << name;
  }
}

}
