/*
 * Checks the replacement of leading text by table entries, first on a bare StringSubstitution and
 * then on FilePathSubstitution, which draws its entries from environment variables. The path tests
 * set the variables first, then build the object and contract paths with it. Together they fix
 * which entry wins when several match and how slashes and letter case are treated.
 */
#include <gtest/gtest.h>
#include "testing/EnvironmentGuard.h"
#include "utils/files/FilePathSubstitution.h"
#include "utils/files/StringSubstitution.h"

namespace
{

TEST(StringSubstitutionTest, LongestPrefixWinsAndOnlyAtTheStart)
{
  UTILS::StringSubstitution table;
  // Both "/a" and "/a/b" match "/a/b/c", and the longer one wins although it was added later. Of
  // two entries with the same search text the first added is used, so $(SECOND) does not appear.
  table.add("/a", "$(A)");
  table.add("/a/b", "$(B)");
  table.add("/a/b", "$(SECOND)");
  EXPECT_EQ("$(B)/c", table.substitute("/a/b/c"));
  EXPECT_EQ("$(A)/x", table.substitute("/a/x"));
  EXPECT_EQ("/x/a/b", table.substitute("/x/a/b"));
  EXPECT_TRUE(table.findSearch("/a"));
  // findSearch compares whole search texts: "/" is a prefix of the entries but is not itself one.
  EXPECT_FALSE(table.findSearch("/"));
}

TEST(StringSubstitutionTest, EmptySearchTextMatchesEverythingLast)
{
  UTILS::StringSubstitution table;
  // The empty text is added first on purpose: it matches any input, yet being the shortest it must
  // still give way to "/a".
  table.add("", "$(E)");
  table.add("/a", "$(A)");
  EXPECT_EQ("$(A)/x", table.substitute("/a/x"));
  EXPECT_EQ("$(E)/z", table.substitute("/z"));
}

class FilePathSubstitutionTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // All four variables are cleared, since one inherited from the shell could match a test path
    // and change the result.
    for (const char* name : {"ORVANE_TERRAIN", "ORVANE_DIR", "ORVANE_HOME", "ORVANE_USER_DIR"})
      environment.unset(name);
  }

  kelTest::EnvironmentGuard environment;
};

TEST_F(FilePathSubstitutionTest, ContractsInstallationDirectoriesToTheirReferences)
{
  environment.set("ORVANE_DIR", "/opt/app");
  UTILS::FilePathSubstitution fps;
  EXPECT_EQ("$(ORVANE_DIR)/data/x.png", fps.contract("/opt/app/data/x.png"));
  // The match is plain text and does not stop at a directory boundary: "/opt/app" is cut from
  // "/opt/application/x" and "lication/x" remains.
  EXPECT_EQ("$(ORVANE_DIR)lication/x", fps.contract("/opt/application/x"));
  EXPECT_EQ("/srv/x", fps.contract("/srv/x"));
  // Backslashes become slashes before matching, and the change stays in the result even when no
  // entry matches, as the next check shows.
  EXPECT_EQ("$(ORVANE_DIR)/d/x", fps.contract("\\opt\\app\\d\\x"));
  EXPECT_EQ("/srv/x", fps.contract("\\srv\\x"));
  EXPECT_EQ("/OPT/APP/x", fps.contract("/OPT/APP/x"));
  fps.setCaseSensitive(false);
  EXPECT_EQ("$(ORVANE_DIR)/x", fps.contract("/OPT/APP/x"));
}

TEST_F(FilePathSubstitutionTest, InnerDirectoryWinsAndTrailingSlashStaysInTheMatch)
{
  environment.set("ORVANE_HOME", "/home/u/.app");
  environment.set("ORVANE_USER_DIR", "/home/u/.app/user");
  // The trailing slash is part of the search text. It is therefore replaced too, giving
  // "$(ORVANE_DIR)data", and "/opt/app" without it is too short to match.
  environment.set("ORVANE_DIR", "/opt/app/");
  UTILS::FilePathSubstitution fps;
  EXPECT_EQ("$(ORVANE_USER_DIR)/a.txt", fps.contract("/home/u/.app/user/a.txt"));
  EXPECT_EQ("$(ORVANE_HOME)/b.txt", fps.contract("/home/u/.app/b.txt"));
  EXPECT_EQ("$(ORVANE_DIR)data", fps.contract("/opt/app/data"));
  EXPECT_EQ("/opt/app", fps.contract("/opt/app"));
}

TEST_F(FilePathSubstitutionTest, EqualPrefixesAreTriedInTheOrderOfTheVariables)
{
  // The variables are set in a different order from the one they are tried in, so the result
  // cannot come from the order of setting. ORVANE_TERRAIN goes before ORVANE_DIR, which goes
  // before the other two.
  environment.set("ORVANE_USER_DIR", "/opt/app");
  environment.set("ORVANE_HOME", "/opt/app");
  environment.set("ORVANE_DIR", "/opt/app");
  UTILS::FilePathSubstitution fps;
  EXPECT_EQ("$(ORVANE_DIR)/x", fps.contract("/opt/app/x"));
  environment.set("ORVANE_TERRAIN", "/opt/app");
  EXPECT_EQ("$(ORVANE_TERRAIN)/x", UTILS::FilePathSubstitution().contract("/opt/app/x"));
}

TEST_F(FilePathSubstitutionTest, SetButEmptyVariablePrefixesUnmatchedNames)
{
  environment.set("ORVANE_TERRAIN", "");
  UTILS::FilePathSubstitution fps;
  EXPECT_EQ("$(ORVANE_TERRAIN)/z/y", fps.contract("/z/y"));
}

TEST_F(FilePathSubstitutionTest, WithoutVariablesOnlySlashesChange)
{
  UTILS::FilePathSubstitution fps;
  EXPECT_EQ("/a/b", fps.contract("\\a\\b"));
}

}
