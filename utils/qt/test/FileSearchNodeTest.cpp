/*
 * Checks a cached file search against real directory trees built in a scratch directory. Tests
 * give a root, a pattern list and a depth limit to a FileSearchCache, or to a Node directly, and
 * compare the path found, where "" means none. A ReadRecorder passed as callback lists the
 * directories read, which tells answers from the cache apart from new reads of the disk. The order
 * of steps matters: a file made after a search stays unseen until a reset or another read of its
 * directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include "utils/qt/FileFinder.h"
#include "utils/qt/test/FileTreeScratch.h"
#include "utils/qt/test/ReadRecorder.h"

using UTILS::FileFinder;
using UTILS::Node;

namespace
{

using Paths = std::vector<std::string>;

using kelTest::ReadRecorder;

class FileSearchNodeTest : public ::testing::Test
{
protected:
  /// The path that a root at the scratch directory finds for the name, "" when none.
  std::string find(const std::string& name, uint32_t maximumDepth, const std::string& patterns = "*.png",
    const Paths& skip = {}, UTILS::FileFinderCallback* callback = nullptr)
  {
    // The cache lives for one call, so files made between two calls of find() are seen and nothing
    // learned by an earlier call carries over.
    FileFinder::FileSearchCache cache;
    cache.addNode(tree_.root(), patterns, false, maximumDepth);
    return cache.findFile(name, skip, callback);
  }

  kelTest::FileTreeScratch tree_;
};

TEST_F(FileSearchNodeTest, FindsFilesDownToTheMaximumDepth)
{
  tree_.file("top.png");
  tree_.file("1/2/3/4/5/6/six.png");
  tree_.file("1/2/3/4/5/6/7/seven.png");
  struct Case
  {
    std::string name;
    uint32_t maximumDepth;
    std::string expected;
  };
  // The root itself counts as depth 0. The file six.png lies six directories down, so a limit of 5
  // misses it and 6 finds it. The name "1" exists, but as a directory, and is not found.
  const std::vector<Case> cases = {
    {"top.png", 0, tree_.path("top.png")},
    {"six.png", 0, ""},
    {"six.png", 5, ""},
    {"six.png", 6, tree_.path("1/2/3/4/5/6/six.png")},
    {"seven.png", 6, ""},
    {"seven.png", 7, tree_.path("1/2/3/4/5/6/7/seven.png")},
    {"", 6, ""},
    {"1", 6, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, find(c.name, c.maximumDepth)) << c.name << " depth " << c.maximumDepth;
}

TEST_F(FileSearchNodeTest, OwnFilesFirstThenEachSubDirectoryWholeInListingOrder)
{
  tree_.file("x.png");
  tree_.file("sub/x.png");
  EXPECT_EQ(tree_.path("x.png"), find("x.png", 6));

  tree_.file("a/deep/er/y.png");
  tree_.file("b/y.png");
  // The listing order is the platform's; the sub-directory it reports first wins, however deep.
  std::string first;
  // Asks the platform for the order instead of assuming one, which holds as long as the search
  // lists entries in the same order as directory_iterator. The entries "x.png" and "sub" are
  // passed over.
  for (const auto& entry : std::filesystem::directory_iterator(tree_.root()))
  {
    const std::string name = entry.path().filename().string();
    if (name == "a" || name == "b")
    {
      first = name;
      break;
    }
  }
  EXPECT_EQ(first == "a" ? tree_.path("a/deep/er/y.png") : tree_.path("b/y.png"), find("y.png", 6));
}

TEST_F(FileSearchNodeTest, ExcludedAndHiddenEntriesAreLeftOut)
{
  tree_.file("lib.so/inside.png");
  tree_.file("tool.exe/inside2.png");
  tree_.file("plain.dll");
  tree_.file("README");
  tree_.file(".hidden/h.png");
  tree_.file(".dot.png");
  // The extension rule covers directories too: lib.so and tool.exe are not entered, though the
  // files inside match the pattern.
  EXPECT_EQ("", find("inside.png", 6));
  EXPECT_EQ("", find("inside2.png", 6));
  EXPECT_EQ("", find("plain.dll", 6));
  // A name without an extension is found although "*.png" does not cover it.
  EXPECT_EQ(tree_.path("README"), find("README", 6));
  EXPECT_EQ("", find("h.png", 6));
  EXPECT_EQ("", find(".dot.png", 6));
}

TEST_F(FileSearchNodeTest, ANewExtensionIsLearnedWithOneMoreRead)
{
  tree_.file("model.opt");
  tree_.file("sub/other.opt");
  FileFinder::FileSearchCache cache;
  cache.addNode(tree_.root(), "*.png", false, 6);
  ReadRecorder recorder;
  // A name that exists nowhere makes the search read the whole tree, which fills the cache for the
  // steps below.
  EXPECT_EQ("", cache.findFile("none.png", {}, &recorder));
  EXPECT_EQ((Paths{tree_.root(), tree_.path("sub")}), recorder.read);
  recorder.read.clear();
  // The cached listing was made for "*.png" and cannot tell whether an .opt file exists, so the
  // root is read again. The file lies there, and "sub" is not needed yet.
  EXPECT_EQ(tree_.path("model.opt"), cache.findFile("model.opt", {}, &recorder));
  EXPECT_EQ(Paths{tree_.root()}, recorder.read);
  recorder.read.clear();
  // The children rebuilt by the root's new read carry the widened patterns.
  EXPECT_EQ(tree_.path("sub/other.opt"), cache.findFile("other.opt", {}, &recorder));
  EXPECT_EQ(Paths{tree_.path("sub")}, recorder.read);
  recorder.read.clear();
  // Both directories have now been read with the new extension, so even a miss needs no disk
  // access.
  EXPECT_EQ("", cache.findFile("gone.opt", {}, &recorder));
  EXPECT_TRUE(recorder.read.empty());
}

TEST_F(FileSearchNodeTest, SkipPathsMatchRealPathsAsWholeStrings)
{
  tree_.file("skipped/s.png");
  tree_.file("kept/k.png");
  const std::string link = tree_.link("alias", tree_.path("skipped"));
  // The link "alias" leads to the same directory and is left out as well, because its real path is
  // the skipped one.
  EXPECT_EQ("", find("s.png", 6, "*.png", {tree_.path("skipped")}));
  EXPECT_EQ(tree_.path("kept/k.png"), find("k.png", 6, "*.png", {tree_.path("skipped")}));
  EXPECT_EQ("", find("s.png", 6, "*.png", {tree_.path("skipped"), tree_.path("alias")}));
  // Written through the link, the skip path matches no real path.
  const std::string found = find("s.png", 6, "*.png", {link});
  // With neither way skipped, the listing order decides which of the two is found first.
  EXPECT_TRUE(found == tree_.path("skipped/s.png") || found == tree_.path("alias/s.png")) << found;
  // "kep" is only the beginning of "kept" and must not exclude it.
  EXPECT_EQ(tree_.path("kept/k.png"), find("k.png", 6, "*.png", {tree_.path("kep")}));
}

TEST_F(FileSearchNodeTest, LinkedDirectoriesKeepTheirOwnPathAndReportTheirTarget)
{
  kelTest::FileTreeScratch elsewhere;
  elsewhere.file("target/t.png");
  tree_.link("linked", elsewhere.path("target"));
  ReadRecorder recorder;
  EXPECT_EQ(tree_.path("linked/t.png"), find("t.png", 6, "*.png", {}, &recorder));
  // The callback is told the link's target, while the path found goes through the link.
  EXPECT_EQ((Paths{tree_.root(), elsewhere.path("target")}), recorder.read);
  EXPECT_EQ("", find("t.png", 6, "*.png", {elsewhere.path("target")}));
}

TEST_F(FileSearchNodeTest, LinksToAnAncestorAreNotDescended)
{
  tree_.file("a/x.png");
  tree_.link("a/up1", tree_.root());
  tree_.link("a/up2", tree_.root());
  tree_.link("a/sideways", tree_.path("b"));
  tree_.file("b/y.png");
  ReadRecorder recorder;
  EXPECT_EQ("", find("none.png", 6, "*.png", {}, &recorder));
  std::sort(recorder.read.begin(), recorder.read.end());
  // A link to a directory that is no ancestor is read like any other.
  EXPECT_EQ((Paths{tree_.root(), tree_.path("a"), tree_.path("b"), tree_.path("b")}), recorder.read);
  EXPECT_EQ(tree_.path("a/x.png"), find("x.png", 6));
}

TEST_F(FileSearchNodeTest, ACancellingCallbackGivesNothing)
{
  tree_.file("x.png");
  FileFinder::FileSearchCache cache;
  cache.addNode(tree_.root(), "*.png", false, 6);
  ReadRecorder cancelFirst(1);
  EXPECT_EQ("", cache.findFile("x.png", {}, &cancelFirst));
  EXPECT_EQ(Paths{tree_.root()}, cancelFirst.read);
  // The cancelled read must not count as done, or the root would seem empty to this second search.
  EXPECT_EQ(tree_.path("x.png"), cache.findFile("x.png", {}, nullptr));
}

TEST_F(FileSearchNodeTest, ResetsReadTheDirectoryAgain)
{
  tree_.file("sub/old.png");
  FileFinder::FileSearchCache cache;
  cache.addNode(tree_.root(), "*.png", false, 6);
  cache.addNode(tree_.path("sub"), "*.png", false, 6);
  EXPECT_EQ("", cache.findFile("new.png", {}, nullptr));
  tree_.file("new.png");
  EXPECT_EQ("", cache.findFile("new.png", {}, nullptr));
  // Resets only the root entry for "sub". The new file lies in the tree's top directory, whose
  // cached listing is still the old one.
  cache.reset(tree_.path("sub"));
  EXPECT_EQ("", cache.findFile("new.png", {}, nullptr));
  cache.reset(tree_.root());
  EXPECT_EQ(tree_.path("new.png"), cache.findFile("new.png", {}, nullptr));

  tree_.file("sub/deep/d.png");
  // After this the search stays at the roots' own files. A reset with 2 lets it go two levels
  // down, just enough for sub/deep.
  cache.reset(0u);
  EXPECT_EQ("", cache.findFile("d.png", {}, nullptr));
  cache.reset(2u);
  EXPECT_EQ(tree_.path("sub/deep/d.png"), cache.findFile("d.png", {}, nullptr));
}

TEST_F(FileSearchNodeTest, ACopyIsDeep)
{
  tree_.file("sub/x.png");
  Node original(tree_.root(), "*.png", false, 0, 6);
  std::string path;
  // findFile() returns false here whether or not it finds the file; the result is in the last
  // argument.
  EXPECT_FALSE(original.findFile("x.png", {}, nullptr, path));
  Node copy = original;
  // If the copy shared its children with the original, this reset would also cost the copy its way
  // to "sub".
  original.reset(0);
  std::string copied;
  EXPECT_FALSE(copy.findFile("x.png", {}, nullptr, copied));
  EXPECT_EQ(tree_.path("sub/x.png"), copied);
  std::string shallow;
  EXPECT_FALSE(original.findFile("x.png", {}, nullptr, shallow));
  EXPECT_EQ("", shallow);
}

}
