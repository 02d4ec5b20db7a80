/*
 * Runs the file finder on real directories, with `data_` as the permanent root in most tests and
 * `scenario_` as the directory handed to Find. Since each step of the search leaves its own trace,
 * the tests tell the steps apart by the path returned, the state of the cache and the directories
 * a walk reports. The later tests write the cache to XML and read it back, and show which
 * documents are refused and which entries are passed over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include "plugins/filereader/support/FUFileFinder.h"
#include "plugins/filereader/support/test/FileTreeFixture.h"

namespace
{

std::string contents(const std::string& path)
{
  // A file that cannot be opened yields an empty text.
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Records the directories that walks list.
class ScannedDirectories : public FUFileFinderCallback
{
public:
  int directoryScanned(const std::string& directory) override
  {
    scanned.push_back(directory);
    // Zero lets the walk go on.
    return 0;
  }
  std::vector<std::string> scanned;
};

// The two directories lie side by side, so a walk of one does not reach files in the other.
class FUFileFinderTest : public FileTreeFixture
{
protected:
  void SetUp() override
  {
    FileTreeFixture::SetUp();
    data_ = directory("data");
    scenario_ = directory("scenario");
  }
  std::string data_;
  std::string scenario_;
};

TEST_F(FUFileFinderTest, FindsTheTrimmedNameAsItStands)
{
  const std::string path = file("data/x.wav");
  FUFileFinder finder(data_, "", 5);
  EXPECT_EQ(path, finder.Find(" \t" + path + "\r\n", "", false));
  // The name led straight to the file without a walk, so nothing was cached.
  EXPECT_TRUE(finder.fileCache().empty());
}

TEST_F(FUFileFinderTest, FindsTheBareNameBelowTheSearchPathsAndCachesIt)
{
  const std::string path = file("data/deep/c.wav");
  FUFileFinder finder(data_, "", 5);
  // The directories "a/b" do not exist; the walk looks for "c.wav" alone, and that bare name
  // becomes the key in the cache.
  EXPECT_EQ(path, finder.Find("a/b/c.wav", scenario_, false));
  ASSERT_EQ(1u, finder.fileCache().size());
  EXPECT_EQ(path, finder.fileCache().at("c.wav"));
  EXPECT_TRUE(finder.cacheModified());
}

TEST_F(FUFileFinderTest, ScenarioDirectoryBeforeTheCache)
{
  file("data/x.wav");
  const std::string local = file("scenario/x.wav");
  FUFileFinder finder(data_, "", 5);
  // Both directories hold the name. The one next to the scenario is tried before the permanent
  // roots, so no walk takes place and the cache stays empty.
  EXPECT_EQ(local, finder.Find("x.wav", scenario_, false));
  EXPECT_TRUE(finder.fileCache().empty());
}

TEST_F(FUFileFinderTest, SubdirectoryOfTheScenarioBecomesATemporaryRoot)
{
  const std::string path = file("scenario/sub/x.wav");
  const std::string other = file("scenario/sub/y.wav");
  FUFileFinder finder(data_, "", 1);
  // Without a scenario directory there is no root above "sub", so the first lookup must fail.
  EXPECT_EQ("", finder.Find("sub/x.wav", "", false));
  EXPECT_EQ(path, finder.Find("sub/x.wav", scenario_, false));
  // This lookup names no directory: it succeeds through the temporary root left by the one before,
  // whose subdirectory is within the maximum depth of 1.
  EXPECT_EQ(other, finder.Find("y.wav", "", false));
  EXPECT_TRUE(finder.fileCache().empty());
}

TEST_F(FUFileFinderTest, AFailingLookupAddsTheScenarioDirectoryOnce)
{
  FUFileFinder finder(data_, "", 5);
  // The callback reports a directory when it is listed, so three equal lookups give two reports,
  // the permanent root first. Later walks use the listings in memory.
  ScannedDirectories callback;
  finder.installCallback(&callback);
  EXPECT_EQ("", finder.Find("none.wav", scenario_, false));
  EXPECT_EQ("", finder.Find("none.wav", scenario_, false));
  EXPECT_EQ("", finder.Find("none.wav", scenario_, false));
  // The scenario directory is listed once: it stands once among the temporary roots.
  EXPECT_EQ((std::vector<std::string>{data_, scenario_}), callback.scanned);
}

TEST_F(FUFileFinderTest, StaleCacheEntriesAreDropped)
{
  const std::string path = file("data/x.wav");
  FUFileFinder finder(data_, "", 5);
  EXPECT_EQ(path, finder.Find("x.wav", "", false));
  std::filesystem::remove(path);
  EXPECT_EQ(path, finder.Find("x.wav", "", false));  // the listing still holds it
  // After the reset the root is listed anew, so the walk no longer offers the deleted file, and
  // the stale entry that Find drops is not replaced.
  finder.ResetSearchPath(data_);
  EXPECT_EQ("", finder.Find("x.wav", "", false));
  EXPECT_TRUE(finder.fileCache().empty());
}

TEST_F(FUFileFinderTest, AStaleEntryDroppedFromALoadedCacheMakesItModified)
{
  // Loaded from file and untouched, the cache counts as unmodified; the dropped entry alone changes that.
  const std::string gone = file("data/gone.wav");
  const std::string kept = file("data/kept.wav");
  const std::string cachePath = root_ + "/cache.xml";
  {
    // This finder exists to write a cache file with two entries; the block ends its life before
    // the file is read.
    FUFileFinder writer(data_, "", 5);
    writer.Find("gone.wav", "", false);
    writer.Find("kept.wav", "", false);
    ASSERT_TRUE(writer.saveFileCache(cachePath, false));
  }
  // The root does not exist, so no walk can refill the cache and what is left comes from the file.
  FUFileFinder finder(root_ + "/nowhere", "", 5);
  ASSERT_EQ(0, finder.loadFileCache(cachePath));
  ASSERT_FALSE(finder.cacheModified());
  std::filesystem::remove(gone);
  EXPECT_EQ("", finder.Find("gone.wav", "", false));
  EXPECT_EQ((std::map<std::string, std::string>{{"kept.wav", kept}}), finder.fileCache());
  EXPECT_TRUE(finder.cacheModified());
  // Without force the cache is written just because dropping the entry marked it modified.
  ASSERT_TRUE(finder.saveFileCache(cachePath, false)) << "written without force";
  FUFileFinder reader(root_ + "/nowhere", "", 5);
  ASSERT_EQ(0, reader.loadFileCache(cachePath));
  EXPECT_EQ(finder.fileCache(), reader.fileCache());
}

TEST_F(FUFileFinderTest, SearchPathsInsideHeldOnesAreRefused)
{
  file("data/sub/x.wav");
  FUFileFinder finder(data_, "", 5);
  // "data/sub" lies inside the held root and must not become a root of its own. With depth 0 a
  // root shows its own files alone, so finding "x.wav" would betray that it had been added.
  finder.AddSearchPath(directory("data/sub"));
  finder.AddSearchPath(root_ + "/missing");
  EXPECT_FALSE(finder.AddTemporarySearchPath(root_ + "/missing", false));
  EXPECT_FALSE(finder.AddTemporarySearchPath("", true));
  finder.SetMaximumDepth(0);
  EXPECT_EQ("", finder.Find("x.wav", "", false));
}

TEST_F(FUFileFinderTest, SeveralCandidateNames)
{
  const std::string path = file("data/two.wav");
  FUFileFinder finder(data_, "", 5);
  // The empty name and the missing "one.wav" do not end the search, and the third is found by its
  // bare name although "x" does not exist.
  EXPECT_EQ(path, finder.Find(std::vector<std::string>{"", "one.wav", "x/two.wav"}));
  EXPECT_EQ("", finder.Find(std::vector<std::string>{}));
}

TEST_F(FUFileFinderTest, ReportsEmptyAndMissingNamesWhenVerbose)
{
  FUFileFinder finder(data_, "", 5);
  // Capturing has to start before the lookups, and fetching the text at the end stops it.
  testing::internal::CaptureStderr();
  EXPECT_EQ("", finder.Find(" \t", "", true));
  // Nothing follows the last slash, so this counts as an empty file name.
  EXPECT_EQ("", finder.Find("dir/", "", true));
  // The message shows the name after trimming, with the backslash turned into a slash.
  EXPECT_EQ("", finder.Find(" a\\missing.wav ", "", true));
  EXPECT_EQ("Cannot find an empty filename.\nCannot find an empty filename.\nCould not find file: a/missing.wav\n",
    testing::internal::GetCapturedStderr());
}

TEST_F(FUFileFinderTest, SavesAndLoadsTheCache)
{
  const std::string b = file("data/b.wav");
  const std::string a = file("data/a&b.wav");
  FUFileFinder finder(data_, "", 5);
  const std::string cachePath = root_ + "/cache.xml";
  // A new cache is unmodified, so nothing is written until force is set; then even an empty cache
  // gives a complete document.
  EXPECT_FALSE(finder.saveFileCache(cachePath, false));
  EXPECT_FALSE(std::filesystem::exists(cachePath));
  EXPECT_TRUE(finder.saveFileCache(cachePath, true));
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<SystemCache>\n <Version>1.0</Version>\n"
            " <FileLocations>\n </FileLocations>\n</SystemCache>\n",
    contents(cachePath));

  finder.Find("b.wav", "", false);
  finder.Find("a&b.wav", "", false);
  EXPECT_TRUE(finder.saveFileCache(cachePath, false));
  // Entries follow the order of the map's keys, not of the lookups, so "a&b.wav" comes first. Its
  // ampersand puts the name and the location into CDATA sections, while the plain name is written
  // as it is.
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<SystemCache>\n <Version>1.0</Version>\n"
            " <FileLocations>\n  <Entry>\n   <File><![CDATA[a&b.wav]]></File>\n   <Location><![CDATA[" + a +
            "]]></Location>\n  </Entry>\n  <Entry>\n   <File>b.wav</File>\n   <Location>" + b +
            "</Location>\n  </Entry>\n </FileLocations>\n</SystemCache>\n",
    contents(cachePath));

  // With a root that does not exist, whatever this finder finds must come from the loaded cache.
  FUFileFinder other(root_ + "/nowhere", "", 5);
  EXPECT_EQ(0, other.loadFileCache(cachePath));
  EXPECT_FALSE(other.cacheModified());
  EXPECT_EQ(finder.fileCache(), other.fileCache());
  EXPECT_EQ(b, other.Find("b.wav", "", false));
  // Finding a file through its cached location leaves the cache unmodified, so there is nothing to
  // save.
  EXPECT_FALSE(other.saveFileCache(root_ + "/again.xml", false));
}

TEST_F(FUFileFinderTest, CacheFilesThatAreRefusedOrPartlyRead)
{
  // Version 1.5 is refused, while 0.9 and even the text "x" pass. Entries without a location, or
  // with an empty one, are passed over without refusing the document, and a repeated name counts
  // once. A missing version, list or expected root element refuses it, as does text that breaks
  // off or is empty.
  const struct
  {
    const char* xml;
    int result;
    size_t entries;
  } cases[] = {
    {"<SystemCache><Version>1.5</Version><FileLocations/></SystemCache>", 1, 0},
    {"<SystemCache><Version>0.9</Version><FileLocations><Entry><File>a</File><Location>/a</Location></Entry>"
     "</FileLocations></SystemCache>", 0, 1},
    {"<SystemCache><Version>x</Version><FileLocations><Entry><File>a</File></Entry><Entry><File>b</File>"
     "<Location></Location></Entry><Other/></FileLocations></SystemCache>", 0, 0},
    {"<SystemCache><Version>1</Version><FileLocations><Entry><File>a</File><Location>/1</Location></Entry>"
     "<Entry><File>a</File><Location>/2</Location></Entry></FileLocations></SystemCache>", 0, 1},
    {"<SystemCache><FileLocations/></SystemCache>", 1, 0},
    {"<SystemCache><Version>1</Version></SystemCache>", 1, 0},
    {"<Other><Version>1</Version><FileLocations/></Other>", 1, 0},
    {"<SystemCache><Version>1", 1, 0},
    {"", 1, 0},
  };
  const std::string path = root_ + "/cache.xml";
  for (const auto& c : cases)
  {
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // loaded.
    std::ofstream(path) << c.xml;
    FUFileFinder finder(data_, "", 5);
    EXPECT_EQ(c.result, finder.loadFileCache(path)) << c.xml;
    EXPECT_EQ(c.entries, finder.fileCache().size()) << c.xml;
  }
  FUFileFinder finder(data_, "", 5);
  std::ofstream(path) << "<SystemCache><Version>1</Version><FileLocations><Entry><File>a</File><Location>/1"
                         "</Location></Entry><Entry><File>a</File><Location>/2</Location></Entry></FileLocations>"
                         "</SystemCache>";
  finder.loadFileCache(path);
  // Of two entries with the same name the later one wins.
  EXPECT_EQ("/2", finder.fileCache().at("a"));
  // A file that cannot be read also empties the cache, which held an entry until now.
  EXPECT_EQ(1, finder.loadFileCache(root_ + "/missing.xml"));
  EXPECT_TRUE(finder.fileCache().empty());
}

TEST_F(FUFileFinderTest, SavingToAPathThatCannotBeOpenedAnswersFalse)
{
  FUFileFinder finder(data_, "", 5);
  // Force rules out the case of nothing to save, so false can come from the failed opening alone;
  // missing directories are not created.
  EXPECT_FALSE(finder.saveFileCache(root_ + "/missing/dir/cache.xml", true));
}

}
