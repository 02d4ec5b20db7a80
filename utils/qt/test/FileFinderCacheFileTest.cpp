/*
 * Tests how the file finder writes its table of found files to a text file and reads it back. The
 * fixture fills a finder by creating real files and searching for them, or loads a given text
 * through a fresh finder and returns the table. The tests then compare tables or the exact file
 * text. They cover quoting, the header's version, the modified state that decides whether an
 * unforced save writes, and loads and saves that fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "testing/FullFileSystem.h"
#include "testing/ScopedLocale.h"
#include "utils/qt/FileFinder.h"
#include "utils/qt/test/FileTreeScratch.h"

using UTILS::FileFinder;

namespace
{

using Table = std::map<std::string, std::string>;

// First line of a cache file as the finder writes it. An empty table saved with force gives this
// line alone.
const std::string HEADER = "SystemCache, 2.00\n";

class FileFinderCacheFileTest : public ::testing::Test
{
protected:
  /// Fills the finder's cache with the names, each found once below its own search path.
  void fill(FileFinder& finder, const std::vector<std::string>& names)
  {
    for (const std::string& name : names)
    {
      // "d1x" does not occur in "d10x", so every directory becomes a search path of its own.
      const std::string relative = "found/d" + std::to_string(directories_++) + "x";
      const std::string directory = tree_.directory(relative);
      tree_.file(relative + "/" + name);
      finder.addSearchPath(directory);
      // The search itself is what puts the entry into the cache. A failed ASSERT returns from this
      // helper only, which is why the helper returns nothing.
      ASSERT_EQ(directory + "/" + name, finder.find(name, "", false));
    }
  }
  /// The table that a fresh finder loads from the text.
  Table load(const std::string& text, int expectedResult = 0)
  {
    const std::string path = tree_.file("load.csv", text);
    // The table comes back even when loading fails, so a caller can check that a refused file
    // leaves it empty.
    FileFinder finder("", "*.png", 6);
    EXPECT_EQ(expectedResult, finder.loadFileCache(path));
    return finder.fileCache();
  }

  kelTest::FileTreeScratch tree_;
  // Starts at 0 in each test, because gtest builds a new fixture every time, and counts on over
  // several fills. Expected paths such as found/d0x rely on this.
  int directories_ = 0;
};

TEST_F(FileFinderCacheFileTest, EntriesAreWrittenInKeyOrderAndReadBack)
{
  FileFinder finder("", "*.png", 6);
  fill(finder, {"zeta.png", "alpha.png", "Mid.png"});
  const std::string path = tree_.path("cache.csv");
  ASSERT_EQ(0, finder.saveFileCache(path, false));
  // Keys are ordered by character code, so the capital M comes before the small a, whatever the
  // order of the searches: zeta was found first, in d0x, and is written last.
  EXPECT_EQ(HEADER + "Mid.png," + tree_.path("found/d2x/Mid.png") + "\nalpha.png," + tree_.path("found/d1x/alpha.png") +
      "\nzeta.png," + tree_.path("found/d0x/zeta.png") + "\n",
    kelTest::readFile(path));
  FileFinder other("", "*.png", 6);
  EXPECT_EQ(0, other.loadFileCache(path));
  EXPECT_EQ(finder.fileCache(), other.fileCache());
  // A loaded table counts as unmodified: saving without force leaves the file alone.
  const std::string untouched = tree_.file("untouched.csv", "keep me");
  EXPECT_EQ(0, other.saveFileCache(untouched, false));
  EXPECT_EQ("keep me", kelTest::readFile(untouched));
  // Force writes even an empty, unmodified table, so the old text gives way to the header.
  EXPECT_EQ(0, FileFinder("", "", 6).saveFileCache(untouched, true));
  EXPECT_EQ(HEADER, kelTest::readFile(untouched));
}

// A key and a path make an entry only when the line has exactly these two fields and neither is
// empty. When a key occurs twice, the later line wins.
TEST_F(FileFinderCacheFileTest, FieldsAreQuotedWhereTheReaderNeedsIt)
{
  struct Case
  {
    std::string line;
    Table expected;
  };
  // A backslash is an escape only in a line that contains a quote. In the line with "a,png"
  // quoted, the bare c:\d\b.png loses its backslashes and becomes c:db.png; in a line without
  // quotes the same path stays whole, even after a quoted line. Unquoted, a leading # makes the
  // line a comment, and a bare apostrophe costs the line its entry.
  const std::vector<Case> cases = {
    {"a.png,/d/a.png\n", {{"a.png", "/d/a.png"}}},
    {"a.png,\"/d,e/a.png\"\n", {{"a.png", "/d,e/a.png"}}},
    {"a.png,\"/d\\\"q/a.png\"\n", {{"a.png", "/d\"q/a.png"}}},
    {"a.png,\"/d\\0xA,x/a.png\"\n", {{"a.png", "/d\n,x/a.png"}}},
    {"a.png,\"/d\\nx/\\\"a.png\\\"\"\n", {{"a.png", "/d\nx/\"a.png\""}}},
    {"\"#a.png\",/d/a.png\n", {{"#a.png", "/d/a.png"}}},
    {"#a.png,/d/a.png\n", {}},
    {"it's.png,/d/it's.png\n", {}},
    {"a.png,\"/d,e\"\nb.png,c:\\d\\b.png\n", {{"a.png", "/d,e"}, {"b.png", "c:\\d\\b.png"}}},
    {"\"a,png\",c:\\d\\b.png\n", {{"a,png", "c:db.png"}}},
    {"a.png,/d/one.png\na.png,/d/two.png\n", {{"a.png", "/d/two.png"}}},
    {"a.png\nb.png,/d/b.png,extra\n\"\",/d/c.png\nc.png,\"\"\n", {}},
    {"a.png,/d/a.png\r\nb.png,/d/b.png\r\n", {{"a.png", "/d/a.png"}, {"b.png", "/d/b.png"}}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, load(HEADER + c.line)) << c.line;
}

TEST_F(FileFinderCacheFileTest, SavedFieldsWithEverySpecialCharacterReadBack)
{
  // Each special character in a name, which is a key and ends its path, and in a folder of a path.
  const std::vector<std::string> specials = {"#first", "with,comma", "with\"quote", "\"leading", "it's", "line\nfeed",
    "carriage\rreturn", "tab\tbed", "0xA", "both,'\"\n"};
  // Paths are searched in their native form, without backslashes: those come from a cache file read before.
  const std::string backslashes = "\"back\\\\slash.png\",\"/d/back\\\\slash.png\"\n\"q\\\\0xA.png\",\"/d/\\\\0xA,\\\\n'\\\"\"\n";
  const std::string path = tree_.path("cache.csv");
  for (const std::string& special : specials)
  {
    SCOPED_TRACE(special);
    FileFinder finder("", "*.png", 6);
    // Loading comes before filling because it replaces the whole table; files found afterwards
    // join the loaded entries.
    ASSERT_EQ(0, finder.loadFileCache(tree_.file("backslashes.csv", HEADER + backslashes)));
    // Two backslashes in the file stand for one in the table. The key q\0xA.png therefore keeps
    // its four characters \0xA and does not turn into a line feed.
    ASSERT_EQ((Table{{"back\\slash.png", "/d/back\\slash.png"}, {"q\\0xA.png", "/d/\\0xA,\\n'\""}}), finder.fileCache());
    fill(finder, {special + ".png"});
    const std::string folder = tree_.directory("in " + special);
    tree_.file("in " + special + "/folder.png");
    finder.addSearchPath(folder);
    ASSERT_EQ(folder + "/folder.png", finder.find("folder.png", "", false));
    ASSERT_EQ(0, finder.saveFileCache(path, true));
    FileFinder other("", "*.png", 6);
    EXPECT_EQ(0, other.loadFileCache(path));
    EXPECT_EQ(finder.fileCache(), other.fileCache()) << kelTest::readFile(path);
  }
}

TEST_F(FileFinderCacheFileTest, FieldsThatNeedItAreQuotedWithTheReadersEscapes)
{
  FileFinder finder("", "*.png", 6);
  fill(finder, {"#first.png", "with\"quote.png", "line\nfeed.png"});
  const std::string path = tree_.path("cache.csv");
  ASSERT_EQ(0, finder.saveFileCache(path, false));
  const std::string text = kelTest::readFile(path);
  // The # matters only at the start of a line, so the key is quoted while the path, with its #
  // further in, is not. The line feed before the key in the search text ties the match to a line
  // start.
  EXPECT_NE(std::string::npos, text.find("\n\"#first.png\"," + tree_.path("found/d0x/#first.png") + "\n")) << text;
  // The path ends in the same name and so has the same special character, which is why its field
  // opens with a quote too.
  EXPECT_NE(std::string::npos, text.find("\n\"line\\nfeed.png\",\"")) << text;
  EXPECT_NE(std::string::npos, text.find("\n\"with\\\"quote.png\",\"")) << text;
}

TEST_F(FileFinderCacheFileTest, AForeignHeaderGivesAnEmptyCache)
{
  struct Case
  {
    std::string text;
    int result;
  };
  // The version is compared as a number, so 2, 2.0 and 2.00 are the same and blanks around it do
  // not matter. Trailing characters, a third field, a missing version or another spelling of the
  // name refuse the file. Comments and empty lines may stand before the header.
  const std::vector<Case> cases = {
    {"SystemCache,2\na.png,/d/a.png\n", 0},
    {"SystemCache , 2.0 \na.png,/d/a.png\n", 0},
    {"SystemCache, 3.00\na.png,/d/a.png\n", 1},
    {"SystemCache, 2.50\na.png,/d/a.png\n", 1},
    {"SystemCache, 2.00x\na.png,/d/a.png\n", 1},
    {"SystemCache\na.png,/d/a.png\n", 1},
    {"SystemCache, 2.00, x\na.png,/d/a.png\n", 1},
    {"Systemcache, 2.00\na.png,/d/a.png\n", 1},
    {"", 1},
    {"# note\n\nSystemCache, 2.00\na.png,/d/a.png\n", 0},
  };
  for (const Case& c : cases)
  {
    const Table table = load(c.text, c.result);
    const Table expected = c.result == 0 ? Table{{"a.png", "/d/a.png"}} : Table{};
    EXPECT_EQ(expected, table) << c.text;
  }
  FileFinder finder("", "*.png", 6);
  // A file that cannot be opened gives the same result as a foreign header.
  EXPECT_EQ(1, finder.loadFileCache(tree_.path("missing.csv")));
  // The version is read the same under a locale that writes a decimal comma.
  kelTest::ScopedLocale locale("de_DE.UTF-8");
  if (!locale.active())
    GTEST_SKIP() << "no de_DE.UTF-8 locale";
  // A reader that followed the locale would stop at the dot, take 2.50 for 2 and accept the file.
  EXPECT_TRUE(load("SystemCache, 2.50\na.png,/d/a.png\n", 1).empty());
  EXPECT_EQ((Table{{"a.png", "/d/a.png"}}), load("SystemCache, 2.00\na.png,/d/a.png\n", 0));
}

TEST_F(FileFinderCacheFileTest, AStaleEntryDroppedFromALoadedCacheMakesItModified)
{
  // Loaded from file and untouched, the cache counts as unmodified; the dropped entry alone changes that.
  const std::string gone = tree_.file("found/gone.png");
  const std::string kept = tree_.file("found/kept.png");
  const std::string path = tree_.file("stale.csv", HEADER + "gone.png," + gone + "\nkept.png," + kept + "\n");
  FileFinder finder("", "*.png", 6);
  ASSERT_EQ(0, finder.loadFileCache(path));
  std::filesystem::remove(gone);
  // This finder has no search path, so nothing can replace the dropped entry and the result is
  // empty.
  EXPECT_EQ("", finder.find("gone.png", "", false));
  EXPECT_EQ((Table{{"kept.png", kept}}), finder.fileCache());
  ASSERT_EQ(0, finder.saveFileCache(path, false)) << "written without force";
  EXPECT_EQ(HEADER + "kept.png," + kept + "\n", kelTest::readFile(path));
}

TEST_F(FileFinderCacheFileTest, LoadingReplacesTheTable)
{
  FileFinder finder("", "*.png", 6);
  fill(finder, {"kept.png"});
  const std::string path = tree_.file("other.csv", HEADER + "b.png,/d/b.png\n");
  EXPECT_EQ(0, finder.loadFileCache(path));
  EXPECT_EQ((Table{{"b.png", "/d/b.png"}}), finder.fileCache());
  // A failed load also empties the table; the entries from before are not kept.
  EXPECT_EQ(1, finder.loadFileCache(tree_.file("bad.csv", "nonsense\n")));
  EXPECT_TRUE(finder.fileCache().empty());
}

TEST_F(FileFinderCacheFileTest, AFailedWriteLeavesTheEarlierFile)
{
  FileFinder finder("", "*.png", 6);
  fill(finder, {"a.png"});
  // Saving does not create missing directories; it fails and leaves nothing behind.
  EXPECT_EQ(1, finder.saveFileCache(tree_.path("no/such/dir/cache.csv"), false));
  EXPECT_FALSE(std::filesystem::exists(tree_.path("no")));

  kelTest::FullFileSystem full;
  if (!full.mounted())
    GTEST_SKIP() << full.reason();
  const std::string path = full.write("cache.csv", HEADER);
  std::string many = HEADER;
  // With about 50 characters a line this makes some 100 kB, so the save cannot fit into a small
  // rest of free space.
  for (int i = 0; i < 2000; ++i)
    many += "name" + std::to_string(i) + ".png,/a/long/enough/directory/name" + std::to_string(i) + ".png\n";
  ASSERT_EQ(0, finder.loadFileCache(tree_.file("many.csv", many)));
  // The earlier file is written while there is still room; only then is the file system filled up.
  full.fill();
  EXPECT_EQ(1, finder.saveFileCache(path, true));
  // The old header must survive, so the save may not empty its target before the new text has been
  // written in full.
  EXPECT_EQ(HEADER, kelTest::readFile(path));
}

}
