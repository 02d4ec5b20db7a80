// The installation that the build stages beside the program holds the two guides of the Help menu as
// PDF files, where the main window looks for them.

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/startup/test/OrvaneProcess.h"

namespace {

/// The installation folder of the staged program: <installation>/bin/amd64-linux/orvane.
std::filesystem::path installation()
{
  return std::filesystem::path(startupTest::OrvaneProcess::executable()).parent_path().parent_path().parent_path();
}

}

TEST(StagedGuidesTest, TheQuickStartAndTheManualArePdfFiles)
{
  ASSERT_FALSE(startupTest::OrvaneProcess::executable().empty()) << "ORVANE_EXECUTABLE names the staged program";
  for (const char* name : {"ORVANE_Quick_Start_Guide.pdf", "ORVANE10_Manual.pdf"})
  {
    const std::filesystem::path file = installation() / "doc" / "ORVANE" / name;
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in.is_open()) << file;
    std::string magic(5, '\0');
    in.read(magic.data(), 5);
    EXPECT_EQ("%PDF-", magic) << file;
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << file << " holds more than a header";
  }
}
