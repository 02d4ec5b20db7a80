/*
 * Tests the free functions for paths and environment variables: finding an unused file name,
 * expanding $(NAME) references, cleaning file names, normalising separators and reading
 * extensions. Most tests are tables of input and expected output. The two tests of unusedPath work
 * on a real scratch folder instead and let names pile up from row to row, so the order of their
 * rows matters.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/text/FileUtils.h"
#include "testing/EnvironmentGuard.h"
#include "testing/ScratchDirectory.h"

namespace kelCore
{
namespace
{

using kelTest::EnvironmentGuard;

TEST(FileUtilsTest, UnusedPathNumbersATakenNameUpToTheLastCopy)
{
  kelTest::ScratchDirectory scratch;
  const std::string stem = scratch.file("copy");
  const auto numbered = [&stem](int copy) { return stem + "-" + std::to_string(copy) + ".ini"; };
  // The taken count includes the plain name, so with 998 names taken the last one is "-998" and
  // "-999" is still free. When every number is gone the plain name comes back, and only the text
  // in why tells that it is not free.
  const struct
  {
    const char* what;
    int taken;  ///< names taken: the name itself, then "-2", "-3", …
    std::string unused;
    std::string why;
  } cases[] = {
    {"free", 0, stem + ".ini", ""},
    {"taken", 1, numbered(2), ""},
    {"taken with its first number", 2, numbered(3), ""},
    {"taken to the last number but one", LAST_NUMBERED_COPY - 1, numbered(LAST_NUMBERED_COPY), ""},
    {"taken to the last number", LAST_NUMBERED_COPY, stem + ".ini",
     "This name and those up to \"-999\" are all taken."},
  };
  // Carried across the rows, which must therefore be sorted by rising count. Going from 1 to 2
  // taken names makes just numbered(2), as made is 1 at that point.
  int made = 0;
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    // A folder takes a name as a file does.
    for (; made < c.taken; ++made)
      std::filesystem::create_directory(made == 0 ? stem + ".ini" : numbered(made + 1));
    std::string why;
    EXPECT_EQ(c.unused, unusedPath(stem, ".ini", why));
    EXPECT_EQ(c.why, why);
  }
}

// Only a missing name is free: a link takes its name whatever it leads to, as does a name the caller holds, and a
// name whose look fails is told with the system's reason; the numbers may start at another first copy.
TEST(FileUtilsTest, UnusedPathTakesEveryLinkAndHeldNameAndTellsAFailedLook)
{
  kelTest::ScratchDirectory scratch;
  const std::string stem = scratch.file("shot");
  const std::string plain = scratch.write("plain", "a file, no folder");
  const auto numbered = [&stem](int copy) { return stem + "-" + std::to_string(copy) + ".png"; };
  // Each row inherits the names made before it: the first leaves a link at shot.png, the second
  // one at shot-2.png, so the held shot-3.png pushes the third row on to number 4. Starting at 1
  // then finds shot-1.png free at once. In the last row the look itself fails, and the plain name
  // is returned with the system's reason.
  const struct
  {
    const char* what;
    std::function<void()> make;  ///< what stands in the scratch folder, on top of the rows before
    std::string stem;
    std::function<bool(const std::string&)> held;
    int firstCopy;
    std::string unused;
    std::string why;
  } cases[] = {
    {"a dangling link at the name", [&] { std::filesystem::create_symlink(scratch.file("nowhere.png"), stem + ".png"); },
     stem, nullptr, 2, numbered(2), ""},
    {"a loop of links at the first number", [&] { std::filesystem::create_symlink(numbered(2), numbered(2)); }, stem,
     nullptr, 2, numbered(3), ""},
    {"a held name", [] {}, stem, [&](const std::string& name) { return name == numbered(3); }, 2, numbered(4), ""},
    {"numbers from 1", [] {}, stem, nullptr, 1, numbered(1), ""},
    {"numbers from 1 taken to the last but one",
     [&] {
       // Fills numbers 1 to 998. Number 2 is left out because it is the link to itself, which
       // cannot be opened for writing and already takes its name.
       for (int copy = 1; copy < LAST_NUMBERED_COPY; ++copy)
         if (copy != 2)
           std::ofstream(numbered(copy)) << "taken";
     },
     stem, nullptr, 1, numbered(LAST_NUMBERED_COPY), ""},
    {"numbers from 1, the last held", [] {}, stem,
     [&](const std::string& name) { return name == numbered(LAST_NUMBERED_COPY); }, 1, stem + ".png",
     ALL_NUMBERED_COPIES_TAKEN},
    {"a name below a regular file", [] {}, plain + "/shot", nullptr, 2, plain + "/shot.png", "Not a directory"},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.what);
    c.make();
    std::string why;
    EXPECT_EQ(c.unused, unusedPath(c.stem, ".png", why, c.held, c.firstCopy));
    EXPECT_EQ(c.why, why);
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.file("nowhere.png"))) << "nothing is made at a link's target";
}

TEST(FileUtilsTest, ExpandEnvReplacesReferences)
{
  EnvironmentGuard env;
  env.set("HOME", "/home/u");
  env.set("KEL_TEST_X", "x");
  env.set("KEL_TEST_Y", "y");
  env.set("KEL_TEST_REF", "$(KEL_TEST_X)");
  env.unset("KEL_TEST_UNSET");
  struct Case
  {
    const char* text;
    const char* expected;
  };
  // A reference runs from "$(" to the first ")". In "$(KEL_TEST_X$(KEL_TEST_Y))" the name is thus
  // KEL_TEST_X$(KEL_TEST_Y, which is not set, and only the last ")" remains. A blank makes the
  // name invalid, but the scan goes on inside it, so "$(A $(KEL_TEST_X)" still becomes "$(A x".
  // Inserted values are not expanded again, as KEL_TEST_REF shows.
  const Case cases[] = {
    {"$(HOME)/data", "/home/u/data"},
    {"$(KEL_TEST_UNSET)/data", "/data"},
    {"$(KEL_TEST_X)$(KEL_TEST_Y)", "xy"},
    {"a$(KEL_TEST_X)b$(KEL_TEST_Y)c", "axbyc"},
    {"$(KEL_TEST_REF)", "$(KEL_TEST_X)"},
    {"$(KEL_TEST_X) $(A B) $(KEL_TEST_Y)", "x $(A B) y"},
    {"$(A $(KEL_TEST_X)", "$(A x"},
    {"$(KEL_TEST_X$(KEL_TEST_Y))", ")"},
    {"$(KEL_TEST_X)$(", "x$("},
    {"no reference", "no reference"},
    {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, expandEnv(c.text)) << c.text;
}

TEST(FileUtilsTest, ExpandEnvLeavesMalformedReferencesAlone)
{
  // An empty name is no reference, so "$()" stays, unlike the name of an unset variable, which is
  // replaced by nothing.
  for (const char* text : {"$(NOPE", "a)b", "$()", "$(A B)", "$(\tA)", "$", "$(", ")", "$$(", "$()$()"})
    EXPECT_EQ(text, expandEnv(text)) << text;
}

TEST(FileUtilsTest, GetEnvVarRemovesTrailingCarriageReturns)
{
  EnvironmentGuard env;
  // Only carriage returns at the end are cut; one inside the value is part of it.
  env.set("KEL_TEST_CR", "value\r\r");
  env.set("KEL_TEST_ONLY_CR", "\r\r");
  env.set("KEL_TEST_INNER_CR", "a\rb");
  env.unset("KEL_TEST_UNSET");
  EXPECT_EQ("value", getEnvVar("KEL_TEST_CR"));
  EXPECT_EQ("", getEnvVar("KEL_TEST_ONLY_CR"));
  EXPECT_EQ("a\rb", getEnvVar("KEL_TEST_INNER_CR"));
  EXPECT_EQ("", getEnvVar("KEL_TEST_UNSET"));
}

TEST(FileUtilsTest, HasEnvNeedsAClosingParenthesisAfterTheOpening)
{
  EXPECT_FALSE(hasEnv("$("));
  EXPECT_TRUE(hasEnv("x$(a)"));
  EXPECT_FALSE(hasEnv(")$("));
  // hasEnv is looser than expandEnv: it looks only for the two delimiters in order, so true does
  // not mean that expanding will change the text.
  EXPECT_TRUE(hasEnv("$()"));
  EXPECT_FALSE(hasEnv(""));
}

TEST(FileUtilsTest, SanitizeFilenameCleansOnlyTheLastComponent)
{
  struct Case
  {
    const char* path;
    const char* expected;
  };
  const Case cases[] = {
    {"C:\\dir\\a?b*c.txt", "C:/dir/abc.txt"},
    {"a<b>|", "ab"},
    {"dir/", "dir/"},
    {"", ""},
    {"d:i?r/x:y\"z", "d:i?r/xy\"z"},
    {"::", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, sanitizeFilename(c.path)) << c.path;
}

TEST(FileUtilsTest, ToNativeSeparatorsCollapsesSlashRuns)
{
  struct Case
  {
    const char* path;
    const char* expected;
  };
  // Runs are collapsed only after the start: the leading slashes of a server path survive, as do
  // the three of "///a". The text with "://" keeps its later double slash too.
  const Case cases[] = {
    {"a\\\\b//c", "a/b/c"},
    {"\\\\server\\share", "//server/share"},
    {"file://a//b", "file://a//b"},
    {"///a", "///a"},
    {"a////b/", "a/b/"},
    {"//", "//"},
    {"/", "/"},
    {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, toNativeSeparators(c.path)) << c.path;
}

TEST(FileUtilsTest, GetExtensionTakesTextFromTheLastDot)
{
  EXPECT_EQ(".gz", getExtension("archive.tar.GZ", true));
  EXPECT_EQ(".GZ", getExtension("archive.tar.GZ", false));
  EXPECT_EQ(".gz", getExtension("archive.tar.GZ"));
  EXPECT_EQ("", getExtension("README", true));
  // The last dot of the whole path counts, even one in a folder name, so a file without an
  // extension can yield text with a slash in it.
  EXPECT_EQ(".d/file", getExtension("dir.d/file", true));
  EXPECT_EQ("", getExtension("", true));
  EXPECT_EQ(".", getExtension("name.", true));
}

TEST(FileUtilsTest, HasExtensionIgnoresCaseAndNeedsTheDot)
{
  // The whole extension with its dot is compared, so "txt" never equals ".txt". An empty extension
  // matches README because that name has no dot.
  EXPECT_TRUE(hasExtension("a.TXT", ".txt"));
  EXPECT_FALSE(hasExtension("a.TXT", "txt"));
  EXPECT_TRUE(hasExtension("a.TXT", ".TxT"));
  EXPECT_FALSE(hasExtension("a.txt.bak", ".txt"));
  EXPECT_TRUE(hasExtension("README", ""));
}

}
}
