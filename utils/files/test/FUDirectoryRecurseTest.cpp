/*
 * Checks the directory walk against a small real tree that the fixture builds anew for each test.
 * A walk gets a start directory, a pattern and a callback; the callback's records show which paths
 * were offered and in what order, and its answer decides whether the walk goes on. Results are
 * compared in order where the walk fixes the order, and sorted first where it depends on the
 * directory listing.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include "testing/ScratchDirectory.h"
#include "utils/files/FUDirectoryRecurse.h"

using UTILS::DirectoryRecurse;

namespace
{

/// A callback that records the paths offered and gives the same answer for each.
class Recorder : public DirectoryRecurse::RecurseExecute
{
public:
  explicit Recorder(int answer = 0) : answer_(answer) {}
  int processFile(const std::string& path) override
  {
    paths.push_back(path);
    return answer_;
  }
  std::vector<std::string> paths;

private:
  int answer_;
};

/// A callback that records the paths offered and stops the walk with 9 at the first path beyond
/// `limit`, so that a walk that repeats itself ends.
class BoundedRecorder : public DirectoryRecurse::RecurseExecute
{
public:
  explicit BoundedRecorder(size_t limit) : limit_(limit) {}
  int processFile(const std::string& path) override
  {
    paths.push_back(path);
    // The path is recorded before the count is tested, so with a limit of 2 the first two paths
    // answer 0 and the third is stored and answers 9.
    return paths.size() > limit_ ? 9 : 0;
  }
  std::vector<std::string> paths;

private:
  size_t limit_;
};

// The tree has one visible file at the top, one in a visible directory, one hidden file and one
// plain file inside a hidden directory. The default walker_ should therefore offer two paths, and
// a walk with hidden names four.
class FUDirectoryRecurseTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    root_ = scratch_.file("run7");
    mkdir(root_.c_str(), 0700);
    mkdir((root_ + "/media").c_str(), 0700);
    mkdir((root_ + "/.hidden").c_str(), 0700);
    scratch_.write("run7/a.asi", "Version 24\n");
    scratch_.write("run7/.dot.asi", "x");
    scratch_.write("run7/media/b.wav", "RIFF");
    scratch_.write("run7/.hidden/c.asi", "y");
  }
  kelTest::ScratchDirectory scratch_;
  std::string root_;
  UTILS::FUDirectoryRecurse walker_;
};

TEST_F(FUDirectoryRecurseTest, TheWalkOffersMatchingFilesBeforeSubDirectoriesAndSkipsHiddenNames)
{
  Recorder all;
  EXPECT_EQ(0, walker_.recurse(root_, "*", &all));
  // No sorting here: each level has one visible file, so the expected order is fully determined by
  // files coming before sub-directories.
  EXPECT_EQ((std::vector<std::string>{root_ + "/a.asi", root_ + "/media/b.wav"}), all.paths);
  Recorder asi;
  EXPECT_EQ(0, walker_.recurse(root_, "*.asi", &asi));
  EXPECT_EQ(std::vector<std::string>{root_ + "/a.asi"}, asi.paths);
}

TEST_F(FUDirectoryRecurseTest, ThePatternChoosesFilesAndEveryDirectoryIsEntered)
{
  // The directory's own name does not match "*.asi", yet e.asi inside it must be found, while
  // f.dat must not be offered.
  mkdir((root_ + "/x.dat").c_str(), 0700);
  mkdir((root_ + "/empty").c_str(), 0700);
  scratch_.write("run7/x.dat/e.asi", "Version 24\n");
  scratch_.write("run7/x.dat/f.dat", "z");
  scratch_.write("run7/z.asi", "Version 24\n");
  Recorder asi;
  EXPECT_EQ(0, walker_.recurse(root_, "*.asi", &asi));
  ASSERT_EQ(3u, asi.paths.size());
  // The files of the top directory come first, in listing order.
  std::vector<std::string> top(asi.paths.begin(), asi.paths.begin() + 2);
  // Only the two top-level paths are sorted, since their listing order is not fixed. Index 2 stays
  // as the walk delivered it and proves that the sub-directory came afterwards.
  std::sort(top.begin(), top.end());
  EXPECT_EQ((std::vector<std::string>{root_ + "/a.asi", root_ + "/z.asi"}), top);
  EXPECT_EQ(root_ + "/x.dat/e.asi", asi.paths[2]);
  Recorder none;
  EXPECT_EQ(0, walker_.recurse(root_ + "/empty", "*", &none));
  EXPECT_TRUE(none.paths.empty());
}

TEST_F(FUDirectoryRecurseTest, APatternTakesAlternativesAndPlainBackSlashes)
{
  // On a POSIX system this is one file whose name contains a back slash, not a file in a directory
  // "c". A pattern matcher that took the back slash as an escape would look for "cd.txt" and miss
  // it.
  scratch_.write("run7/media/c\\d.txt", "t");
  struct Case
  {
    std::string pattern;
    std::vector<std::string> paths;
  };
  const std::vector<Case> cases = {
    {"*.asi,*.wav", {root_ + "/a.asi", root_ + "/media/b.wav"}},
    {"*.wav|*.txt", {root_ + "/media/b.wav", root_ + "/media/c\\d.txt"}},
    {"c\\d.txt", {root_ + "/media/c\\d.txt"}},
  };
  for (const Case& c : cases)
  {
    Recorder matching;
    EXPECT_EQ(0, walker_.recurse(root_, c.pattern, &matching));
    std::sort(matching.paths.begin(), matching.paths.end());
    EXPECT_EQ(c.paths, matching.paths) << c.pattern;
  }
}

TEST_F(FUDirectoryRecurseTest, AWalkThatIncludesHiddenNamesOffersEveryFile)
{
  UTILS::FUDirectoryRecurse everything(UTILS::HiddenEntries::INCLUDED);
  Recorder all;
  EXPECT_EQ(0, everything.recurse(root_, "*", &all));
  // In byte order "." comes before letters, so the two hidden paths lead the expected list.
  std::sort(all.paths.begin(), all.paths.end());
  EXPECT_EQ((std::vector<std::string>{root_ + "/.dot.asi", root_ + "/.hidden/c.asi", root_ + "/a.asi",
              root_ + "/media/b.wav"}),
    all.paths);
}

TEST_F(FUDirectoryRecurseTest, EachRealDirectoryIsWalkedOnceWhateverLinksLeadToIt)
{
  // Two links back up to the top and one beside them to a directory the walk reaches anyway.
  ASSERT_EQ(0, symlink(root_.c_str(), (root_ + "/media/up").c_str()));
  ASSERT_EQ(0, symlink("..", (root_ + "/media/parent").c_str()));
  ASSERT_EQ(0, symlink("media", (root_ + "/sounds").c_str()));
  // The limit equals the number of visible files. A walk that followed a link round again would
  // offer a third path, get 9 and fail the check of the result instead of running on.
  BoundedRecorder all(2);
  EXPECT_EQ(0, walker_.recurse(root_, "*", &all));
  std::vector<std::string> paths = all.paths;
  std::sort(paths.begin(), paths.end());
  ASSERT_EQ(2u, paths.size());
  EXPECT_EQ(root_ + "/a.asi", paths[0]);
  // Which name is reported depends on whether the listing gives "media" or the link "sounds"
  // first; either is right, but not both.
  EXPECT_TRUE(paths[1] == root_ + "/media/b.wav" || paths[1] == root_ + "/sounds/b.wav") << paths[1];
}

TEST_F(FUDirectoryRecurseTest, AnAnswerOtherThanZeroEndsTheWalkAtOnce)
{
  Recorder stopper(5);
  // The callback's answer becomes the result of the walk. It is given for a.asi, so media is not
  // entered and b.wav is not recorded.
  EXPECT_EQ(5, walker_.recurse(root_, "*", &stopper));
  EXPECT_EQ(std::vector<std::string>{root_ + "/a.asi"}, stopper.paths);
  Recorder none;
  // A missing start directory gives 0 and no paths, the same outcome as an empty one, so a caller
  // that must tell them apart has to check beforehand.
  EXPECT_EQ(0, walker_.recurse(scratch_.file("missing"), "*", &none));
  EXPECT_TRUE(none.paths.empty());
}

}
