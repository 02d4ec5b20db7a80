/*
 * Checks how path names are rewritten: cleaned of dot fields, made absolute against a base
 * directory, or expressed relative to one. convertFileName() selects among these forms by a path
 * type, and convertFileNames() does the same for a list. These are operations on text, so most of
 * the names used here need not exist; just an empty base brings in the real working directory.
 */
#include <gtest/gtest.h>
#include "utils/files/FileHelpers.h"
#include "utils/files/FilePathConversion.h"
#include "utils/files/test/TextCase.h"

namespace
{

using kelTest::TextCase;

TEST(FilePathConversionTest, RemoveSectionDropsFieldsWithOneSeparator)
{
  // Fields count from 0, and the result is the kept head, one separator and the kept tail.
  // Dropping two fields from 1 leaves "a" and "d"; dropping field 0 leaves an empty head, hence
  // the leading slash; a start past the end leaves an empty tail, hence the trailing one.
  EXPECT_EQ("a/d", UTILS::removeSection("a/b/c/d", '/', 1, 2));
  EXPECT_EQ("/b/c/d", UTILS::removeSection("a/b/c/d", '/', 0, 1));
  EXPECT_EQ("a/b/c/d/", UTILS::removeSection("a/b/c/d", '/', 5, 1));
}

TEST(FilePathConversionTest, RemoveExtraDotDotsCleansPairsAndDotsButNotTheLastField)
{
  // In "/a/b/c/../../d" the pair "c/.." goes first, which brings "b" next to the second ".." and
  // leaves "/a/d". Leading ".." fields of a relative path have nothing to cancel and stay.
  const TextCase cases[] = {{"/a/b/../c", "/a/c"}, {"/a/b/c/../../d", "/a/d"}, {"/a/./b", "/a/b"},
    {"/../x", "/x"}, {"../../x", "../../x"}, {"/a/b/..", "/a/b/.."}, {"/a/b/.", "/a/b/."},
    // At the front of a relative path the pair goes with its separator.
    {"x/../y", "y"}, {"./x", "x"}};
  for (const TextCase& test : cases)
    EXPECT_EQ(test.expected, UTILS::removeExtraDotDots(test.input)) << test.input;
}

TEST(FilePathConversionTest, AbsoluteNamesAgainstABaseDirectory)
{
  const std::string cwd = UTILS::getCurrentDirectory();
  EXPECT_EQ("", UTILS::getAbsoluteFilename("/base", ""));
  EXPECT_EQ(cwd + "/d/e.txt", UTILS::getAbsoluteFilename("", "d/e.txt"));
  EXPECT_EQ(cwd + "/d/e.txt", UTILS::getAbsoluteFilename("", "d\\e.txt"));
  EXPECT_EQ("/base/dir/f.gog", UTILS::getAbsoluteFilename("/base/dir", "f.gog"));
  // Back slashes are converted in both arguments before joining, so the pair "sub/.." can then be
  // recognised and removed.
  EXPECT_EQ("/base/dir/f.gog", UTILS::getAbsoluteFilename("\\base\\dir", "sub\\..\\f.gog"));
  EXPECT_EQ("/other/f.gog", UTILS::getAbsoluteFilename("/base", "\\other\\f.gog"));
  // A name that starts with a complete "$(...)" counts as absolute and is not joined to the base.
  // A bare "$(" is an ordinary name.
  EXPECT_EQ("$(ORVANE_DIR)/x", UTILS::getAbsoluteFilename("/base", "$(ORVANE_DIR)/x"));
  EXPECT_EQ("/base/$(", UTILS::getAbsoluteFilename("/base", "$("));
}

TEST(FilePathConversionTest, RelativeNamesStepUpWithDotDots)
{
  // With the base "/a/b", "/a/x/y.txt" shares one field, so one step up leads to "x/y.txt", and
  // "/z.txt" shares none and needs two. The base itself gives "", its parent "../" with the slash.
  const TextCase cases[] = {{"/a/b/c/d.txt", "c/d.txt"}, {"/a/x/y.txt", "../x/y.txt"}, {"/z.txt", "../../z.txt"},
    {"/a/b", ""}, {"/a", "../"}, {"$(ORVANE_DIR)/x", "../../$(ORVANE_DIR)/x"}};
  for (const TextCase& test : cases)
    EXPECT_EQ(test.expected, UTILS::getRelativeFilename("/a/b", test.input)) << test.input;
  EXPECT_EQ("c.txt", UTILS::getRelativeFilename("/a/b/", "c.txt"));
  // Fields are compared with letter case, so "/A" and "/a" share nothing and both levels are
  // climbed.
  EXPECT_EQ("../../a/b/c", UTILS::getRelativeFilename("/A/b", "/a/b/c"));
  // The name is cleaned to "/a/y" before the comparison; otherwise "x/.." would show up in the
  // result.
  EXPECT_EQ("y", UTILS::getRelativeFilename("/a", "/a/x/../y"));
  EXPECT_EQ("", UTILS::getRelativeFilename("/a", ""));
}

TEST(FilePathConversionTest, ConvertsNamesByPathType)
{
  EXPECT_EQ("file.txt", UTILS::convertFileName("\\dir\\file.txt", UTILS::FILENAME_STRIPPED, ""));
  EXPECT_EQ("\\dir\\file.txt", UTILS::convertFileName("\\dir\\file.txt", UTILS::FILENAME_UNCHANGED, ""));
  // A value outside the known path types gives an empty name, not the input.
  EXPECT_EQ("", UTILS::convertFileName("\\dir\\file.txt", static_cast<UTILS::FileNamePathType>(4), ""));
  EXPECT_EQ("", UTILS::convertFileName("", UTILS::FILENAME_UNCHANGED, ""));
  EXPECT_EQ("../x/y.txt", UTILS::convertFileName("\\a\\x\\y.txt", UTILS::FILENAME_RELATIVE, "/a/b"));
  EXPECT_EQ("/srv/unlikely-install-prefix/x",
    UTILS::convertFileName("\\srv\\unlikely-install-prefix\\x", UTILS::FILENAME_ABSOLUTE, ""));
  const std::vector<std::string> names = {"/a/one.gog", "two.gog", "/b/c/three.gog"};
  // Results keep the order and number of the inputs, so a caller can pair them by index.
  EXPECT_EQ((std::vector<std::string>{"one.gog", "two.gog", "three.gog"}),
    UTILS::convertFileNames(names, UTILS::FILENAME_STRIPPED, ""));
  EXPECT_TRUE(UTILS::convertFileNames({}, UTILS::FILENAME_STRIPPED, "").empty());
}

}
