#include <string>
#include <gtest/gtest.h>
#include "core/text/FilePatterns.h"

namespace {

size_t lineCount(const std::string& text)
{
  size_t lines = 0;
  size_t start = 0;
  while (start < text.size())
  {
    const size_t end = text.find('\n', start);
    ++lines;
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  return lines;
}

bool endsWith(const std::string& text, const std::string& end)
{
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(FilePatternsTest, FilterTextsEndWithAllFilesSomeWithALineFeed)
{
  EXPECT_EQ(14u, lineCount(kelCore::ORVANE_FILE_PATTERNS));
  EXPECT_TRUE(endsWith(kelCore::ORVANE_FILE_PATTERNS, "\nAll Files (*)"));
  for (const std::string* text : {&kelCore::ORVANE_MEDIA_FILE_PATTERNS, &kelCore::ANTENNA_FILE_PATTERNS,
         &kelCore::ABSOLUTE_GOG_FILE_PATTERNS, &kelCore::RELATIVE_GOG_FILE_PATTERNS, &kelCore::GOG_FILE_SAVE_PATTERNS})
    EXPECT_TRUE(endsWith(*text, "All Files (*)\n")) << *text;
  EXPECT_NE(std::string::npos, kelCore::POINT_MAP_FILE_PATTERNS.find("Point Map Files v3 (*.pmd))\n"));
}

TEST(FilePatternsTest, ComposedTextsJoinTheirParts)
{
  EXPECT_EQ(0u, kelCore::MEDIA_FILE_PATTERNS.find("All Supported Media Formats (*.avi,*.wmv,"));
  EXPECT_NE(std::string::npos, kelCore::MEDIA_FILE_PATTERNS.find("*.pst,*.toc)\nTernelo Files (*.tmd,*.lst,*.pst,*.toc)\n"));
  EXPECT_EQ(13u, lineCount(kelCore::MEDIA_FILE_PATTERNS));
  EXPECT_TRUE(endsWith(kelCore::MEDIA_FILE_PATTERNS, "\nWindows Media File (*.asf)\nAll Files (*)"));

  const std::string& all = kelCore::ALL_DATA_FILE_PATTERNS;
  EXPECT_EQ(0u, all.find("*.fct,"));
  EXPECT_TRUE(endsWith(all, "*.tmd,*.lst"));
  const std::string head =
    kelCore::ALL_ORVANE_FILE_PATTERNS + ",*.prefs,*.rul,*.view,*.svml,*.rcs,*.hdf5," + kelCore::ALL_GOG_FILE_PATTERNS + ",";
  EXPECT_EQ(head, all.substr(0, head.size()));
  EXPECT_EQ(std::string::npos, all.find(",,"));
}

}
