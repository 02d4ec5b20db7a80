/*
 * Tests how the file finder turns a name, or a list of names, into the path of a real file in a
 * scratch tree. A lookup goes through fixed steps: the name itself, the provided directory, the
 * temporary paths, the file cache, the permanent trees and at last the tree below the provided
 * directory. The tests add and remove files between calls to show which step answers. Trees are
 * remembered once read, so a change on disk is followed by resetting or adding the path again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "testing/ScopedWorkingDirectory.h"
#include "testing/StreamCapture.h"
#include "utils/qt/FileFinder.h"
#include "utils/qt/test/FileTreeScratch.h"
#include "utils/qt/test/ReadRecorder.h"

using UTILS::FileFinder;

namespace
{

using Paths = std::vector<std::string>;

using kelTest::ReadRecorder;

class FileFinderTest : public ::testing::Test
{
protected:
  kelTest::FileTreeScratch tree_;
};

TEST_F(FileFinderTest, SearchOrderFromDirectLookupToTheProvidedDirectory)
{
  // One name in every place the finder looks; each step shows once the places before it are taken away.
  const std::string relative = tree_.file("scenario/x.png", "relative");
  const std::string temporary = tree_.file("temporary/x.png", "temporary");
  const std::string permanent = tree_.file("permanent/x.png", "permanent");
  const std::string cached = tree_.file("cached/x.png", "cached");
  const std::string provided = tree_.file("provided/sub/x.png", "provided");
  FileFinder finder(tree_.path("permanent"), "*.png", 6);
  finder.addSearchPath(tree_.path("cached"));
  EXPECT_TRUE(finder.addTemporarySearchPath(tree_.path("temporary"), false));
  // A full path that exists is taken as it is, although the provided directory holds the same
  // name.
  EXPECT_EQ(cached, finder.find(cached, tree_.path("scenario"), false));
  EXPECT_EQ(relative, finder.find("x.png", tree_.path("scenario"), false));
  std::filesystem::remove(relative);
  EXPECT_EQ(temporary, finder.find("x.png", tree_.path("scenario"), false));
  // A hit from a temporary path is not put into the file cache.
  EXPECT_TRUE(finder.fileCache().empty());
  // The empty path adds nothing, hence false, yet the flag still drops the earlier temporary
  // paths: the next search passes over temporary/x.png, which is still on disk.
  EXPECT_FALSE(finder.addTemporarySearchPath("", true));
  EXPECT_EQ(permanent, finder.find("x.png", tree_.path("scenario"), false));
  EXPECT_EQ(permanent, finder.fileCache().at("x.png"));
  // A stale cache entry is dropped and the permanent trees give the next file, which replaces it.
  std::filesystem::remove(permanent);
  finder.resetSearchPath(tree_.path("permanent"));
  EXPECT_EQ(cached, finder.find("x.png", tree_.path("scenario"), false));
  EXPECT_EQ(cached, finder.fileCache().at("x.png"));
  // The file cache comes before the permanent trees.
  tree_.file("permanent/x.png", "permanent again");
  finder.resetSearchPath(tree_.path("permanent"));
  EXPECT_EQ(cached, finder.find("x.png", tree_.path("scenario"), false));
  std::filesystem::remove(cached);
  std::filesystem::remove(permanent);
  // Files were removed below both permanent paths, so both are reset before the last step can be
  // seen.
  finder.resetSearchPath(tree_.path("cached"));
  finder.resetSearchPath(tree_.path("permanent"));
  // The file lies in sub, so looking directly in the provided directory misses it and only the
  // search of the tree below finds it. Such a hit stays out of the file cache, as the next check
  // shows.
  EXPECT_EQ(provided, finder.find("x.png", tree_.path("provided"), false));
  EXPECT_EQ(0u, finder.fileCache().count("x.png"));
  // The provided directory stays as a temporary search path.
  EXPECT_EQ(provided, finder.find("x.png", "", false));
}

TEST_F(FileFinderTest, DirectLookupOfNamesAndPaths)
{
  const std::string file = tree_.file("data/f.png");
  tree_.directory("data/sub.png");
  FileFinder finder(tree_.path("data"), "*.png", 6);
  // Blanks, tabs and line ends around a name are cut off before the search.
  EXPECT_EQ(file, finder.find(" \t" + file + "\r\n", "", false));
  EXPECT_EQ(file, finder.find("  f.png\t", "", false));
  // The name fits the pattern but belongs to a directory, and only files count.
  EXPECT_EQ("", finder.find(tree_.path("data/sub.png"), "", false));
  // Directories of a name the working directory does not hold are dropped: the last component is sought.
  EXPECT_EQ(file, finder.find("no/such/place/f.png", "", false));
  {
    kelTest::ScopedWorkingDirectory cwd(tree_.path("data"));
    // Without any search path, a bare name is still found in the working directory, and the result
    // is the full path.
    EXPECT_EQ(file, FileFinder("", "*.png", 6).find("f.png", "", false));
  }
  // A name beginning with ".." is tried below each temporary search path in order.
  const std::string up = tree_.file("media/clip.png");
  tree_.directory("scen1");
  tree_.directory("scen2/inner");
  FileFinder other("", "*.png", 6);
  other.addTemporarySearchPath(tree_.path("scen1"), false);
  EXPECT_EQ(up, other.find("../media/clip.png", "", false));
  // From scen1 two steps up lead out of the scratch tree, so there is no media folder to find.
  // From scen2/inner, added below, the same two steps end at the root, where media lies.
  EXPECT_EQ("", other.find("../../media/clip.png", "", false));
  other.addTemporarySearchPath(tree_.path("scen2/inner"), false);
  EXPECT_EQ(up, other.find("../../media/clip.png", "", false));
}

TEST_F(FileFinderTest, FailureReports)
{
  FileFinder finder(tree_.root(), "*.png", 6);
  kelTest::StreamCapture errors;
  // A name that ends in a slash has no last component, so it is reported as empty, just like one
  // made of blanks.
  EXPECT_EQ("", finder.find("dir/", "", true));
  EXPECT_EQ("", finder.find(" \t ", "", true));
  EXPECT_EQ("Cannot find an empty filename.\nCannot find an empty filename.\n", errors.take());
  EXPECT_EQ("", finder.find(" none.png ", "", true));
  // The report names the file without the blanks around it.
  EXPECT_EQ("Could not find file: none.png\n", errors.take());
  EXPECT_EQ("", finder.find("none.png", "", false));
  // The list form reports nothing, whether a candidate is empty or not found.
  EXPECT_EQ("", finder.find(Paths{"", "dir/", "none.png"}));
  EXPECT_EQ("", errors.take());
}

TEST_F(FileFinderTest, SearchPathsAreAddedOnceAndInOrder)
{
  const std::string inner = tree_.file("outer/inner/x.png", "inner");
  const std::string outer = tree_.file("outer/x.png", "outer");
  FileFinder finder(tree_.path("outer/inner"), "*.png", 6);
  finder.addSearchPath(tree_.path("outer/inner/deeper"));
  finder.addSearchPath(tree_.path("missing"));
  // The first of these is already covered by outer/inner. The second lies above it and is not
  // covered, so it becomes a search path after it, and its x.png shows once the inner one is gone.
  const Paths more = {tree_.path("outer/inner/x"), tree_.path("outer")};
  finder.addSearchPath(&more);
  // A null list is accepted and adds nothing.
  finder.addSearchPath(nullptr);
  EXPECT_EQ(inner, finder.find("x.png", "", false));
  std::filesystem::remove(inner);
  finder.resetSearchPath(tree_.path("outer/inner"));
  EXPECT_EQ(outer, finder.find("x.png", "", false));

  // A skip entry covered by an earlier one is not added; a skipped path is compared as a whole.
  FileFinder skipping(tree_.path("outer"), "*.png", 6);
  skipping.skipSearchPath(tree_.path("outer"));
  skipping.skipSearchPath(tree_.path("outer/inner"));
  // The skip works although it was set after the constructor had named the same path: outer/x.png
  // exists and is not found.
  EXPECT_EQ("", skipping.find("x.png", "", false));
}

TEST_F(FileFinderTest, TheFileCacheIsKeyedByBareNameAndClearedByANewDepth)
{
  const std::string first = tree_.file("a/x.png", "a");
  tree_.file("b/x.png", "b");
  tree_.file("a/1/2/deep.png");
  FileFinder finder(tree_.path("a"), "*.png", 6);
  finder.addSearchPath(tree_.path("b"));
  // Once the direct lookup fails, only the bare name counts. The result is therefore a/x.png, from
  // the earlier search path, and not the file in b.
  EXPECT_EQ(first, finder.find("b/x.png", "", false));
  // The cache key is x.png here as well, so this lookup adds no second entry.
  EXPECT_EQ(first, finder.find(tree_.path("none/x.png"), "", false));
  EXPECT_EQ((std::map<std::string, std::string>{{"x.png", first}}), finder.fileCache());
  // Setting the depth it already has keeps the cache; only a different value clears it.
  finder.setMaximumDepth(6);
  EXPECT_EQ(1u, finder.fileCache().size());
  finder.setMaximumDepth(1);
  EXPECT_EQ(1u, finder.getMaximumDepth());
  EXPECT_TRUE(finder.fileCache().empty());
  // deep.png lies two levels below the search path, in 1/2, so a depth of 1 misses it and a depth
  // of 2 reaches it.
  EXPECT_EQ("", finder.find("deep.png", "", false));
  finder.setMaximumDepth(2);
  EXPECT_EQ(tree_.path("a/1/2/deep.png"), finder.find("deep.png", "", false));
  finder.clearFileCache();
  EXPECT_TRUE(finder.fileCache().empty());
}

TEST_F(FileFinderTest, TheListFormGoesStepByStepOverAllCandidates)
{
  tree_.file("perm/first.png");
  const std::string second = tree_.file("perm/second.png");
  FileFinder finder(tree_.path("perm"), "*.png", 6);
  // This search puts second.png into the file cache, which the next list search relies on.
  EXPECT_EQ(second, finder.find(Paths{"second.png"}));
  tree_.file("other/second.png");
  // The second candidate is in the file cache; the first only in the permanent trees.
  EXPECT_EQ(second, finder.find(Paths{" ", "first.png", "second.png"}));
  EXPECT_EQ(1u, finder.fileCache().count("second.png"));
  // Each step tries all candidates before the next step begins. The cache step already answers
  // with second.png, so first.png is never sought in the permanent trees and gets no entry.
  EXPECT_EQ(0u, finder.fileCache().count("first.png"));
  const std::string direct = tree_.file("direct.png");
  // The same rule holds for the direct lookup: a later candidate that is a full path wins over an
  // earlier one that needs the trees.
  EXPECT_EQ(direct, finder.find(Paths{"first.png", direct}));
  EXPECT_EQ("", finder.find(Paths{}));
}

TEST_F(FileFinderTest, AFailingLookupAddsItsDirectoryOnce)
{
  tree_.directory("scenario");
  FileFinder finder("", "*.png", 6);
  ReadRecorder recorder;
  finder.installCallback(&recorder);
  EXPECT_EQ("", finder.find("none.png", tree_.path("scenario"), false));
  EXPECT_EQ(Paths{tree_.path("scenario")}, recorder.read);
  EXPECT_EQ("", finder.find("none.png", tree_.path("scenario"), false));
  // The first failure read the directory and kept it as a temporary path. The second finds it
  // there already, so the recorder still holds a single read.
  EXPECT_EQ(Paths{tree_.path("scenario")}, recorder.read);
  // A directory that does not exist is refused.
  EXPECT_FALSE(finder.addTemporarySearchPath(tree_.path("elsewhere"), false));
  EXPECT_FALSE(finder.addTemporarySearchPath("", false));
  // The temporary tree is read once; a file added later shows once the path is added afresh.
  const std::string later = tree_.file("scenario/sub/later.png");
  EXPECT_EQ("", finder.find("later.png", tree_.path("scenario"), false));
  // The flag drops the old temporary paths first, so the directory counts as new and is read
  // again, this time with later.png in it.
  EXPECT_TRUE(finder.addTemporarySearchPath(tree_.path("scenario"), true));
  // The recorder is declared after the finder and is destroyed before it, so the finder must let
  // go of it first.
  finder.installCallback(nullptr);
  EXPECT_EQ(later, finder.find("later.png", "", false));
}

TEST_F(FileFinderTest, HiddenDirectoriesAreSearchedOnlyWhenAsked)
{
  const std::string hidden = tree_.file(".store/h.png");
  tree_.file(".store/.h2.png");
  FileFinder finder(tree_.root(), "*.png", 6);
  EXPECT_FALSE(finder.getCheckHiddenDirectories());
  EXPECT_EQ("", finder.find("h.png", "", false));
  finder.setCheckHiddenDirectories(true);
  EXPECT_TRUE(finder.getCheckHiddenDirectories());
  // The root was read before without .store. Adding it afresh as a temporary path makes the finder
  // read it under the new setting.
  EXPECT_TRUE(finder.addTemporarySearchPath(tree_.root(), true));
  EXPECT_EQ(hidden, finder.find("h.png", "", false));
  // The setting concerns directories only; a file whose own name begins with a dot stays unfound.
  EXPECT_EQ("", finder.find(".h2.png", "", false));
}

}
