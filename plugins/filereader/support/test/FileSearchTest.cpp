/*
 * Builds small directory trees on disk through FileTreeFixture and checks which path FileSearch
 * gives back for a bare file name. A search test adds its roots with addNode and then calls
 * findFile, which lists the tree on the first search and answers later ones from that listing.
 * Files made or removed afterwards are seen only after a reset or a search for an extension not
 * listed before. The two callbacks record the directories that the walk reports, and one of them
 * also stops it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include "plugins/filereader/support/FileFinderSupport.h"
#include "plugins/filereader/support/FileSearch.h"
#include "plugins/filereader/support/test/FileTreeFixture.h"

namespace
{

using Paths = std::vector<std::string>;

// The count is taken after the push, so the first directory answers 1, which stops the walk, and
// later ones answer 0. The list outlives a search: one object stops one walk only.
class StopFirst : public FUFileFinderCallback
{
public:
  int directoryScanned(const std::string& directory) override
  {
    scanned.push_back(directory);
    return scanned.size() == 1 ? 1 : 0;
  }
  Paths scanned;
};

class ScanRecorder : public FUFileFinderCallback
{
public:
  int directoryScanned(const std::string& directory) override
  {
    scanned.push_back(directory);
    return 0;
  }
  Paths scanned;
};

using FileSearchTest = FileTreeFixture;

TEST(FileFinderSupportTest, ExcludedExtensionsAreAnyTextOfTheList)
{
  using namespace FUFileFinderSupport;
  // The list is matched as one text, so a mere part of it such as ".s" or "." counts as excluded.
  // The empty extension is turned down separately, as it would be part of any text.
  EXPECT_TRUE(ComparePatterns(EXCLUDED_FILE_PATTERNS, ".s", false));
  EXPECT_TRUE(ComparePatterns(EXCLUDED_FILE_PATTERNS, ".", false));
  EXPECT_FALSE(ComparePatterns(EXCLUDED_FILE_PATTERNS, "", false));
  EXPECT_FALSE(ComparePatterns(EXCLUDED_FILE_PATTERNS, ".EXE", false));
  EXPECT_TRUE(ComparePatterns(EXCLUDED_FILE_PATTERNS, ".EXE", true));
}

TEST_F(FileSearchTest, FindsFilesDepthFirstUnderTheRootAsGiven)
{
  file("a.wav");
  const std::string deep = file("sub/inner/b.wav");
  FileSearch search;
  search.addNode(root_, "", false, 5);
  EXPECT_EQ(root_ + "/a.wav", search.findFile("a.wav", {}, nullptr));
  EXPECT_EQ(deep, search.findFile("b.wav", {}, nullptr));
  EXPECT_EQ("", search.findFile("c.wav", {}, nullptr));
  EXPECT_EQ("", search.findFile("sub", {}, nullptr));
}

// A named pipe or a device is no file to hand to a scenario: opening one may wait for ever. The walk
// takes regular files only, as the finder's other steps do.
TEST_F(FileSearchTest, ANamedPipeIsNotFoundAndARegularFileOfTheNameInALaterRootIs)
{
  directory("pipes");
  ASSERT_EQ(0, mkfifo((root_ + "/pipes/x.wav").c_str(), 0644));
  const std::string regular = file("files/x.wav");
  FileSearch search;
  // The root with the pipe comes first, so the search meets the pipe before the regular file and
  // has to go on past it.
  search.addNode(root_ + "/pipes", "", false, 5);
  search.addNode(root_ + "/files", "", false, 5);
  EXPECT_EQ(regular, search.findFile("x.wav", {}, nullptr));
}

TEST_F(FileSearchTest, ExcludedExtensionsHiddenDirectoriesAndCase)
{
  file("boot.s");
  file("lib.dll");
  file("readme.");
  file(".hidden/x.wav");
  file("file.wav");
  FileSearch search;
  search.addNode(root_, "", false, 5);
  // "readme." has the extension ".", which counts as excluded; x.wav lies in a hidden directory
  // only; File.WAV differs from file.wav in case alone.
  for (const char* name : {"boot.s", "lib.dll", "readme.", "x.wav", "File.WAV"})
    EXPECT_EQ("", search.findFile(name, {}, nullptr)) << name;
}

TEST_F(FileSearchTest, FilesWhoseNamesBeginWithADotAreFoundOutsideHiddenDirectories)
{
  const std::string top = file(".beep.wav");
  const std::string deep = file("sub/.tone.wav");
  file(".hidden/.inner.wav");
  FileSearch search;
  search.addNode(root_, "", false, 5);
  EXPECT_EQ(top, search.findFile(".beep.wav", {}, nullptr));
  EXPECT_EQ(deep, search.findFile(".tone.wav", {}, nullptr));
  EXPECT_EQ("", search.findFile(".inner.wav", {}, nullptr));
}

TEST_F(FileSearchTest, MaximumDepthZeroSearchesTheRootOnly)
{
  file("top.gog");
  file("sub/below.gog");
  FileSearch search;
  search.addNode(root_, "", false, 0);
  EXPECT_NE("", search.findFile("top.gog", {}, nullptr));
  EXPECT_EQ("", search.findFile("below.gog", {}, nullptr));
  // Raises the depth to 1 and drops the listing made at depth 0, which lacks sub/below.gog.
  search.reset(1u);
  EXPECT_NE("", search.findFile("below.gog", {}, nullptr));
}

TEST_F(FileSearchTest, SkippedDirectoriesAreLeftOutWithEverythingBelow)
{
  file("sub/inner/x.wav");
  FileSearch search;
  search.addNode(root_, "", false, 5);
  EXPECT_EQ("", search.findFile("x.wav", {root_ + "/sub"}, nullptr));
  // Without the reset the listing that left sub out would answer again. The skipped name is then
  // given with a closing slash, which does not match the directory, so the file is found.
  search.reset(5u);
  EXPECT_NE("", search.findFile("x.wav", {root_ + "/sub/"}, nullptr));
}

TEST_F(FileSearchTest, CallbackStopsTheFirstWalkOnly)
{
  file("x.wav");
  FileSearch search;
  search.addNode(root_, "", false, 5);
  StopFirst callback;
  EXPECT_EQ("", search.findFile("x.wav", {}, &callback));
  // The second search finds the file without reporting a directory again: the list below still
  // holds the root once.
  EXPECT_EQ(root_ + "/x.wav", search.findFile("x.wav", {}, &callback));
  EXPECT_EQ(Paths{root_}, callback.scanned);
}

TEST_F(FileSearchTest, ListingIsKeptUntilResetOrANewExtension)
{
  const std::string gone = file("gone.wav");
  FileSearch search;
  search.addNode(root_, "", false, 5);
  EXPECT_NE("", search.findFile("gone.wav", {}, nullptr));
  std::filesystem::remove(gone);
  file("new.wav");
  EXPECT_NE("", search.findFile("gone.wav", {}, nullptr));
  EXPECT_EQ("", search.findFile("new.wav", {}, nullptr));
  // A reset for a path other than the node's root leaves its listing as it is.
  search.reset(std::string(root_ + "/sub"));
  EXPECT_EQ("", search.findFile("new.wav", {}, nullptr));
  search.reset(root_);
  EXPECT_NE("", search.findFile("new.wav", {}, nullptr));
  EXPECT_EQ("", search.findFile("gone.wav", {}, nullptr));
  // A new extension re-lists the node.
  file("late.gog");
  EXPECT_NE("", search.findFile("late.gog", {}, nullptr));
}

TEST_F(FileSearchTest, ALinkBackUpTheTreeIsNotDescended)
{
  file("sub/x.wav");
  std::filesystem::create_directory_symlink(root_, root_ + "/sub/up");
  FileSearch search;
  search.addNode(root_, "", false, 5);
  ScanRecorder callback;
  // A name that exists nowhere makes the walk cover the whole tree, so a descent through the link
  // would show up as further directories.
  EXPECT_EQ("", search.findFile("none.wav", {}, &callback));
  EXPECT_EQ((Paths{root_, root_ + "/sub"}), callback.scanned);
}

TEST_F(FileSearchTest, TheEarlierRootWins)
{
  const std::string first = directory("one");
  const std::string second = directory("two");
  file("one/x.wav");
  file("two/x.wav");
  FileSearch search;
  // "two" is added first although "one" was created first and sorts first, so only the order of
  // addNode explains the result.
  search.addNode(second, "", false, 5);
  search.addNode(first, "", false, 5);
  EXPECT_EQ(second + "/x.wav", search.findFile("x.wav", {}, nullptr));
}

}
