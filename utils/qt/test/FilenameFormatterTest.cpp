// The file name formatter: portable names for saved documents and back, checked against
// Python's os.path.relpath and os.path.normpath.
#include <string>
#include <gtest/gtest.h>
#include "testing/EnvironmentGuard.h"
#include "utils/qt/FilenameFormatter.h"

namespace {

using UTILS::FilenameFormatter;

class FilenameFormatterTest : public ::testing::Test
{
protected:
  FilenameFormatterTest()
  {
    // The installation directory is the only one named; the base folder lies outside it.
    environment.set("ORVANE_DIR", "/opt/orvane");
    for (const char* name : {"ORVANE_TERRAIN", "ORVANE_HOME", "ORVANE_USER_DIR", "FILENAME_FORMATTER_UNSET"})
      environment.unset(name);
  }

  kelTest::EnvironmentGuard environment;
};

struct Case
{
  const char* name;
  const char* expected;
};

TEST_F(FilenameFormatterTest, CompressesLikeRelpathFromTheBaseFolder)
{
  // Expected relative names from Python: os.path.relpath(name, "/a/b").
  const Case cases[] = {
    {"/a/b/media/x.mpg", "media/x.mpg"},
    {"/a/c/y.mpg", "../c/y.mpg"},
    {"/q/r.png", "../../q/r.png"},
    {"/a/b/../b/m/x.png", "m/x.png"},
    {"/a/b/m/./x.png", "m/x.png"},
    {"/a/bc/x.png", "../bc/x.png"},
    {"\\a\\b\\media\\x.mpg", "media/x.mpg"},
    // A relative name stays relative.
    {"media/x.mpg", "media/x.mpg"},
    {"media\\x.mpg", "media/x.mpg"},
    // A name under the installation directory becomes its reference, whatever the base.
    {"/opt/orvane/data/x.png", "$(ORVANE_DIR)/data/x.png"},
    {"\\opt\\orvane\\data\\x.png", "$(ORVANE_DIR)/data/x.png"},
  };
  FilenameFormatter formatter;
  formatter.setBasePath("/a/b/doc.bml");
  for (const Case& each : cases)
    EXPECT_EQ(each.expected, formatter.compress(each.name).toStdString()) << each.name;
}

TEST_F(FilenameFormatterTest, ExpandsLikeNormpathInTheBaseFolder)
{
  // Expected absolute names from Python: os.path.normpath(os.path.join("/a/b", name)).
  const Case cases[] = {
    {"media/x.mpg", "/a/b/media/x.mpg"},
    {"media\\x.mpg", "/a/b/media/x.mpg"},
    {"../c/y.mpg", "/a/c/y.mpg"},
    {"./m/../n/x.png", "/a/b/n/x.png"},
    {"../../../../x.png", "/x.png"},
    {"a//b.png", "/a/b/a/b.png"},
    // References to unset variables and an unterminated "$(" stay as written.
    {"$(FILENAME_FORMATTER_UNSET)/x.png", "/a/b/$(FILENAME_FORMATTER_UNSET)/x.png"},
    {"$(ORVANE_DIR", "/a/b/$(ORVANE_DIR"},
    // An expanded reference is not joined to the base; an absolute name stays as it is.
    {"$(ORVANE_DIR)/data/x.png", "/opt/orvane/data/x.png"},
    {"$(ORVANE_DIR)\\data\\x.png", "/opt/orvane/data/x.png"},
    {"/z/../y.png", "/z/../y.png"},
    {"\\z\\y.png", "/z/y.png"},
  };
  FilenameFormatter formatter;
  formatter.setBasePath("/a/b/doc.bml");
  for (const Case& each : cases)
    EXPECT_EQ(each.expected, formatter.expand(each.name).toStdString()) << each.name;
}

TEST_F(FilenameFormatterTest, WithoutABasePathOnlySlashesAndReferencesChange)
{
  FilenameFormatter formatter;
  EXPECT_EQ("/x/y/z.png", formatter.compress("/x/y/z.png").toStdString());
  EXPECT_EQ("/x/y/z.png", formatter.compress("\\x\\y\\z.png").toStdString());
  EXPECT_EQ("$(ORVANE_DIR)/z.png", formatter.compress("/opt/orvane/z.png").toStdString());
  EXPECT_EQ("media/x.mpg", formatter.expand("media\\x.mpg").toStdString());
  EXPECT_EQ("/opt/orvane/z.png", formatter.expand("$(ORVANE_DIR)/z.png").toStdString());

  // Setting and then clearing the base turns its rules off again.
  formatter.setBasePath("/a/b/doc.bml");
  formatter.setBasePath(QString());
  EXPECT_EQ("/a/b/media/x.mpg", formatter.compress("/a/b/media/x.mpg").toStdString());
  EXPECT_EQ("media/x.mpg", formatter.expand("media/x.mpg").toStdString());
}

TEST_F(FilenameFormatterTest, ExpandingACompressedNameGivesTheNormalisedName)
{
  // Expected names from Python: os.path.normpath(name).
  const Case cases[] = {
    {"/a/b/media/x.mpg", "/a/b/media/x.mpg"},
    {"/a/c/../d/y.mpg", "/a/d/y.mpg"},
    {"/q/r.png", "/q/r.png"},
    {"/opt/orvane/data/x.png", "/opt/orvane/data/x.png"},
  };
  FilenameFormatter writer;
  writer.setBasePath("/a/b/doc.bml");
  FilenameFormatter reader;
  reader.setBasePath("/a/b/doc.bml");
  for (const Case& each : cases)
    EXPECT_EQ(each.expected, reader.expand(writer.compress(each.name)).toStdString()) << each.name;
}

}
