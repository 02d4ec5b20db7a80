/*
 * Checks how UTILS picks the font search path, looks a font file up along it, and builds short
 * PostScript font names. The fixture clears the variables that steer the path, so each test starts
 * from the built-in fallback and sets just what it needs. Font files are written into a scratch
 * directory, and the lookups go through the environment or the working directory, because the
 * functions under test take no path argument.
 */
#include <filesystem>
#include <string>
#include <gtest/gtest.h>
#include "testing/EnvironmentGuard.h"
#include "testing/ScopedWorkingDirectory.h"
#include "testing/ScratchDirectory.h"
#include "utils/files/FontPath.h"

namespace
{

class FontPathTest : public testing::Test
{
protected:
  // Clearing happens in the constructor because googletest builds a new fixture for each test, so
  // values from the surrounding shell cannot decide a result.
  FontPathTest()
  {
    for (const char* name : {"ORVANE_FONTPATH", "ORVANE_DIR", "WINDIR"})
      environment_.unset(name);
  }

  kelTest::EnvironmentGuard environment_;
  kelTest::ScratchDirectory scratch_;
};

TEST_F(FontPathTest, DirectoryByTheFirstVariableSet)
{
  {
    // With no variable set the answer depends on the working directory: "./" until a Fonts
    // directory exists there, then "./Fonts". The block limits the change of directory to these
    // two checks.
    kelTest::ScopedWorkingDirectory here(scratch_.path());
    EXPECT_EQ("./", UTILS::fontGetFontPath());
    std::filesystem::create_directory(scratch_.file("Fonts"));
    EXPECT_EQ("./Fonts", UTILS::fontGetFontPath());
  }
  // From here on no variable is unset again. Each new one must win over those already set, which
  // gives the order ORVANE_FONTPATH, ORVANE_DIR, WINDIR.
  environment_.set("WINDIR", "C:\\Windows");
  EXPECT_EQ("C:\\Windows\\Fonts", UTILS::fontGetFontPath());
  environment_.set("ORVANE_DIR", "/opt/orvane");
  EXPECT_EQ("/opt/orvane/data/fonts", UTILS::fontGetFontPath());
  // A variable that is set but empty still counts as set, so the path is empty and does not fall
  // back to ORVANE_DIR.
  environment_.set("ORVANE_FONTPATH", "");
  EXPECT_EQ("", UTILS::fontGetFontPath());
  environment_.set("ORVANE_FONTPATH", "/a:/b");
  EXPECT_EQ("/a:/b", UTILS::fontGetFontPath());
}

TEST_F(FontPathTest, FindsTheFirstRegularFile)
{
  // A directory bearing the font's name comes first on the path; the search must pass over it and
  // go on to the file in b.
  std::filesystem::create_directories(scratch_.file("a/arial.ttf"));
  std::filesystem::create_directory(scratch_.file("b"));
  scratch_.write("b/arial.ttf", "font");
  scratch_.write("b/other.ttf", "font");
  std::filesystem::create_directory(scratch_.file("c"));
  scratch_.write("c/other.ttf", "font");
  // The extra colons at the front, middle and end produce empty entries, which must not stop the
  // search. Since b stands before c, other.ttf is found in b.
  environment_.set("ORVANE_FONTPATH", "::" + scratch_.file("a") + "::" + scratch_.file("b") + ":" +
    scratch_.file("c") + ":");
  // The marker text shows that the out-parameter is written on success and left alone when nothing
  // is found.
  std::string full = "unchanged";
  EXPECT_EQ(scratch_.file("b") + "/arial.ttf", UTILS::fontLocateFontInPath("arial.ttf", &full));
  EXPECT_EQ(scratch_.file("b") + "/arial.ttf", full);
  EXPECT_EQ(scratch_.file("b") + "/other.ttf", UTILS::fontLocateFontInPath("other.ttf", nullptr));
  full = "unchanged";
  EXPECT_EQ("", UTILS::fontLocateFontInPath("missing.ttf", &full));
  EXPECT_EQ("unchanged", full);

  // Backslashes are read as slashes, so a Windows path splits at its drive colon.
  environment_.set("ORVANE_FONTPATH", "C:" + scratch_.file("b"));
  EXPECT_EQ(scratch_.file("b") + "/arial.ttf", UTILS::fontLocateFontInPath("arial.ttf", nullptr));
  environment_.set("ORVANE_FONTPATH", "");
  EXPECT_EQ("", UTILS::fontLocateFontInPath("arial.ttf", nullptr));
}

TEST_F(FontPathTest, TheInstalledFontsUnderOrvaneDir)
{
  environment_.set("ORVANE_DIR", scratch_.path());
  std::filesystem::create_directories(scratch_.file("data/fonts"));
  scratch_.write("data/fonts/label.ttf", "font");
  EXPECT_EQ(scratch_.path() + "/data/fonts/label.ttf", UTILS::fontLocateFontInPath("label.ttf", nullptr));
  kelTest::ScopedWorkingDirectory here(scratch_.path());
  // Without ORVANE_DIR the path is "./", and joining adds another slash, hence ".//plain.ttf". The
  // data directory made above does not matter, as only a directory named Fonts would change the
  // fallback.
  environment_.unset("ORVANE_DIR");
  scratch_.write("plain.ttf", "font");
  EXPECT_EQ(".//plain.ttf", UTILS::fontLocateFontInPath("plain.ttf", nullptr));
}

TEST_F(FontPathTest, ShortPostScriptNames)
{
  // The size is printed in tenths, so 12 becomes 120. Weight 1 gives bold while 0 and 7 give
  // medium; slant 1 gives oblique, 2 italic, and 0 and 5 both roman.
  const struct
  {
    int weight;
    int slant;
    int size;
    const char* name;
  } cases[] = {{1, 2, 12, "Arial-bold-italic-120"}, {0, 0, 10, "Arial-medium-roman-100"},
    {7, 1, 9, "Arial-medium-oblique-90"}, {1, 5, 0, "Arial-bold-roman-0"}};
  for (const auto& test : cases)
    EXPECT_EQ(test.name, UTILS::fontFormShortPostScriptName("Arial", static_cast<UTILS::EWeight>(test.weight),
      static_cast<UTILS::ESlant>(test.slant), test.size));
}

}
