/*
 * Checks the matching of extensions against pattern lists, of texts against substrings and of
 * names against a list of files. Each function takes a flag for ignoring letter case, and the
 * cases show where it takes effect. An empty extension or an empty file list gives no match,
 * whereas an empty substring is found in any text tried here.
 */
#include <gtest/gtest.h>

#include "utils/files/FileNameMatching.h"

namespace
{

// Several entries begin with another one, such as "*.rgba" before "*.rgb" and "*.inta" before
// "*.int". A plain text search would meet the longer pattern first, so these cases prove that the
// search goes on to the exact one.
const std::string IMAGE_PATTERNS = "*.png,*.gif,*.jpg,*.jpeg,*.rgba,*.rgb,*.tiff,*.tif,*.bmp,*.bw,*.inta,*.int,*.raw,*.pgm";

struct PatternCase
{
  std::string patterns;
  std::string extension;
  bool caseInsensitive;
  bool expected;
};

TEST(FileNameMatchingTest, ComparePatternsNamesWholePatternsOnly)
{
  // "so", ".so" and "*.so" all name the pattern "*.so", but a part such as "s" or ".ex" does not,
  // and ".gz" does not name "*.tar.gz". The flag lowers the extension and not the list: "SO" finds
  // "*.so", while "png" does not find "*.PNG".
  const std::vector<PatternCase> cases = {
    {UTILS::EXCLUDED_FILE_PATTERNS, "so", false, true},
    {UTILS::EXCLUDED_FILE_PATTERNS, ".so", false, true},
    {UTILS::EXCLUDED_FILE_PATTERNS, "*.so", false, true},
    {UTILS::EXCLUDED_FILE_PATTERNS, ".exe", false, true},
    {UTILS::EXCLUDED_FILE_PATTERNS, "s", false, false},
    {UTILS::EXCLUDED_FILE_PATTERNS, ".ex", false, false},
    {UTILS::EXCLUDED_FILE_PATTERNS, ".", false, false},
    {UTILS::EXCLUDED_FILE_PATTERNS, "", false, false},
    {UTILS::EXCLUDED_FILE_PATTERNS, "", true, false},
    {UTILS::EXCLUDED_FILE_PATTERNS, "SO", false, false},
    {UTILS::EXCLUDED_FILE_PATTERNS, "SO", true, true},
    {IMAGE_PATTERNS, "rgb", false, true},
    {IMAGE_PATTERNS, ".tif", false, true},
    {IMAGE_PATTERNS, "int", false, true},
    {IMAGE_PATTERNS, "rgba", false, true},
    {IMAGE_PATTERNS, "pn", false, false},
    {IMAGE_PATTERNS, "opt", false, false},
    {"*.tar.gz,*.zip", ".gz", false, false},
    {"*.tar.gz,*.zip", ".tar.gz", false, true},
    {"*.PNG", "png", true, false},
  };
  for (const PatternCase& c : cases)
    EXPECT_EQ(c.expected, UTILS::ComparePatterns(c.patterns, c.extension, c.caseInsensitive))
      << '"' << c.patterns << "\" \"" << c.extension << "\" " << c.caseInsensitive;
}

TEST(FileNameMatchingTest, CompareSubstringsFindsTheCoveringPath)
{
  // The longer text comes first; swapping the arguments turns the answer round. The match may lie
  // anywhere, as "a/S" inside "/data/Sub" shows, and need not end at a separator.
  EXPECT_TRUE(UTILS::CompareSubstrings("/data/sub", "/data", false));
  EXPECT_FALSE(UTILS::CompareSubstrings("/data", "/data/sub", false));
  EXPECT_TRUE(UTILS::CompareSubstrings("abc", "", false));
  EXPECT_FALSE(UTILS::CompareSubstrings("/DATA", "/data", false));
  EXPECT_TRUE(UTILS::CompareSubstrings("/DATA", "/data", true));
  EXPECT_TRUE(UTILS::CompareSubstrings("/data/Sub", "a/S", true));
}

TEST(FileNameMatchingTest, CompareStringsAndFindFileByName)
{
  EXPECT_TRUE(UTILS::CompareStrings("Ab", "aB", true));
  EXPECT_FALSE(UTILS::CompareStrings("Ab", "aB", false));
  EXPECT_FALSE(UTILS::CompareStrings("Ab", "Abc", true));
  EXPECT_TRUE(UTILS::CompareStrings("Ab", "Ab", false));
  EXPECT_TRUE(UTILS::FindFileByName({"File.WAV"}, "file.wav", true));
  EXPECT_FALSE(UTILS::FindFileByName({"File.WAV"}, "file.wav", false));
  EXPECT_TRUE(UTILS::FindFileByName({"a.png", "File.WAV"}, "File.WAV", false));
  EXPECT_FALSE(UTILS::FindFileByName({}, "a.png", false));
  EXPECT_FALSE(UTILS::FindFileByName({}, "a.png", true));
}

}
