/*
 * Checks how names found in one file are resolved against that file's directory, how paths are
 * split, and how files are copied alone or with their place below a reference. The functions
 * report in three ways: the full-name functions return an error text that is empty on success,
 * processFile() returns a bool, and the copy functions return 0, 1 or -1. Output arguments are
 * filled with marker values first, so that the tests can tell a result from an argument left
 * alone. Files are made in a scratch directory, where their contents show which source was really
 * copied.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include "testing/FileModes.h"
#include "testing/ScratchDirectory.h"
#include "utils/files/FilePathResolution.h"

namespace fs = std::filesystem;

namespace
{

/// Writes the file below the scratch directory, with the directories it needs.
std::string put(const kelTest::ScratchDirectory& scratch, const std::string& name, const std::string& text)
{
  // Directories that already exist are no error, so a test can call this again to overwrite a
  // file.
  fs::create_directories(fs::path(scratch.file(name)).parent_path());
  return scratch.write(name, text);
}

std::string contents(const std::string& path)
{
  std::ifstream in(path);
  // Reads the text unchanged, white space included. A missing file gives "", so a comparison with
  // real text also proves that the file exists.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(FilePathResolutionTest, GetFullNameResolvesAgainstTheReferenceFilesDirectory)
{
  std::string full = "unchanged";
  // The empty return value means success; any text is an error. The reference file is not needed
  // on disk, since its name alone supplies the directory "/data/scen".
  EXPECT_EQ("", UTILS::getFullName(&full, "models/x.opt", "/data/scen/a.asi"));
  EXPECT_EQ("/data/scen/models/x.opt", full);
  EXPECT_EQ("", UTILS::getFullName(&full, "/opt/m/y.opt", "/data/scen/a.asi"));
  EXPECT_EQ("/opt/m/y.opt", full);
  // "NULL" is the error text for a missing output pointer as well as for an empty name. In the
  // second case the output keeps its old value, as the check two lines on shows.
  EXPECT_EQ("NULL", UTILS::getFullName(nullptr, "models/x.opt", "/data/scen/a.asi"));
  full = "unchanged";
  EXPECT_EQ("NULL", UTILS::getFullName(&full, "", "/data/scen/a.asi"));
  EXPECT_EQ("unchanged", full);
  // A reference file without a directory part resolves against the working directory.
  EXPECT_EQ("", UTILS::getFullName(&full, "x.opt", "a.asi"));
  EXPECT_EQ(fs::current_path().string() + "/x.opt", full);
}

TEST(FilePathResolutionTest, GetFullFileNameChecksTheResolvedFile)
{
  kelTest::ScratchDirectory scratch;
  put(scratch, "scen/a.asi", "");
  put(scratch, "scen/models/x.opt", "model");
  fs::create_directories(scratch.file("scen/models/dir"));
  const std::string reference = scratch.file("scen/a.asi");
  std::string full;
  EXPECT_EQ("", UTILS::getFullFileName(&full, "models/x.opt", reference));
  EXPECT_EQ(scratch.file("scen/models/x.opt"), full);
  const std::string directory = scratch.file("scen/models/dir");
  EXPECT_EQ("(" + directory + ") does not correspond to an actual file.", UTILS::getFullFileName(&full, "models/dir", reference));
  // The output is set before the file is checked, so it holds the resolved path even when an error
  // is returned. Callers must look at the returned text, not at whether the output is filled.
  EXPECT_EQ(directory, full);
  const std::string missing = scratch.file("scen/none.opt");
  EXPECT_EQ("(" + missing + ") does not correspond to an actual file.", UTILS::getFullFileName(&full, "none.opt", reference));
  EXPECT_EQ("NULL", UTILS::getFullFileName(nullptr, "models/x.opt", reference));
  EXPECT_EQ("NULL", UTILS::getFullFileName(&full, "", reference));
}

TEST(FilePathResolutionTest, GetFullFileNameReportsAnUnreadableFile)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "the superuser reads every file";
  kelTest::ScratchDirectory scratch;
  const std::string locked = scratch.write("locked.opt", "model");
  // Write permission without read permission: the file exists, so the check for an actual file
  // passes and the one for reading is reached.
  chmod(locked.c_str(), 0200);
  std::string full;
  EXPECT_EQ("Your account does not have permission to read (" + locked + ").",
    UTILS::getFullFileName(&full, "locked.opt", scratch.file("a.asi")));
  EXPECT_EQ(locked, full);
}

TEST(FilePathResolutionTest, ProcessNameSplitsDirectoryAndName)
{
  struct Case
  {
    std::string fullName;
    bool keepExtension;
    std::string name;
    std::string directory;
  };
  // One extension is removed, the last: "file.tar.gz" becomes "file.tar". A name without a dot is
  // unchanged, a path without a separator gives an empty directory, and back slashes in the
  // directory come back as slashes.
  const std::vector<Case> cases = {
    {"/a/b/file.tar.gz", false, "file.tar", "/a/b"},
    {"/a/b/file.tar.gz", true, "file.tar.gz", "/a/b"},
    {"/a/b/README", false, "README", "/a/b"},
    {"file.asi", false, "file", ""},
    {"/a\\b/c.asi", false, "c", "/a/b"},
  };
  for (const Case& c : cases)
  {
    std::string name = "n";
    std::string directory = "d";
    UTILS::processName(c.fullName, name, directory, c.keepExtension);
    EXPECT_EQ(c.name, name) << c.fullName;
    EXPECT_EQ(c.directory, directory) << c.fullName;
  }
  std::string name = "n";
  std::string directory = "d";
  // An empty path is ignored: neither output is cleared, so old values survive the call.
  UTILS::processName("", name, directory, false);
  EXPECT_EQ("n", name);
  EXPECT_EQ("d", directory);
}

TEST(FilePathResolutionTest, ProcessFileAcceptsMissingNamesOnlyWhenAllowed)
{
  kelTest::ScratchDirectory scratch;
  const std::string existing = put(scratch, "scen.asi", "x");
  const std::string missing = scratch.file("new.asi");
  std::string directory = "d";
  std::string name = "n";
  // A refusal must leave both outputs alone, which the two markers show.
  EXPECT_FALSE(UTILS::processFile(missing, false, directory, name));
  EXPECT_EQ("d", directory);
  EXPECT_EQ("n", name);
  EXPECT_TRUE(UTILS::processFile(missing, true, directory, name));
  EXPECT_EQ(scratch.path(), directory);
  EXPECT_EQ("new.asi", name);
  EXPECT_TRUE(UTILS::processFile(existing, false, directory, name));
  EXPECT_EQ("scen.asi", name);
  // Put back to the marker, as the accepted call above changed it. The flag excuses a missing file
  // but not a directory or an empty name, so all three calls must refuse.
  name = "n";
  EXPECT_FALSE(UTILS::processFile(scratch.path(), true, directory, name));
  EXPECT_FALSE(UTILS::processFile(scratch.path(), false, directory, name));
  EXPECT_FALSE(UTILS::processFile("", true, directory, name));
  EXPECT_EQ("n", name);
}

TEST(FilePathResolutionTest, CopyFileCreatesOneLevelAndRefusesTheSourceItself)
{
  kelTest::ScratchDirectory scratch;
  const std::string source = put(scratch, "clip.mp4", "frames");
  // An empty source has its own code, -1; the other failures in this test give 1.
  EXPECT_EQ(-1, UTILS::copyFile("", scratch.file("out")));
  EXPECT_EQ(1, UTILS::copyFile(source, ""));
  // The target would be the source file itself. Opening it for writing would empty it before it
  // was read, so the copy is refused and the contents are checked next.
  EXPECT_EQ(1, UTILS::copyFile(source, scratch.path()));
  EXPECT_EQ("frames", contents(source));
  // The directory "out" does not exist yet and is created. The later call finds it there and
  // overwrites the copy with the newer text.
  EXPECT_EQ(0, UTILS::copyFile(source, scratch.file("out")));
  EXPECT_EQ("frames", contents(scratch.file("out/clip.mp4")));
  put(scratch, "clip.mp4", "newer");
  EXPECT_EQ(0, UTILS::copyFile(source, scratch.file("out")));
  EXPECT_EQ("newer", contents(scratch.file("out/clip.mp4")));
  // Two levels are missing here. The copy fails, and the next check shows that not even the upper
  // one was made.
  EXPECT_EQ(1, UTILS::copyFile(source, scratch.file("no/parent")));
  EXPECT_FALSE(fs::exists(scratch.file("no")));
  EXPECT_EQ(1, UTILS::copyFile(scratch.file("gone.mp4"), scratch.file("out")));
}

TEST(FilePathResolutionTest, CopyFileRelativeKeepsThePlaceBelowTheReference)
{
  kelTest::ScratchDirectory scratch;
  // The directory of this file, "p", is the reference: "p/media/clip.mp4" is to arrive as
  // "media/clip.mp4" below the stage. Three files share the name clip.mp4 but differ in text, so a
  // mix-up would show in the contents.
  const std::string list = put(scratch, "p/list.lst", "media/clip.mp4\n");
  const std::string nested = put(scratch, "p/media/clip.mp4", "nested");
  const std::string beside = put(scratch, "p/clip.mp4", "beside");
  const std::string outside = put(scratch, "q/clip.mp4", "outside");
  const std::string stage = scratch.file("stage");
  fs::create_directories(stage);
  EXPECT_EQ(0, UTILS::copyFileRelative(nested, list, stage));
  EXPECT_EQ("nested", contents(stage + "/media/clip.mp4"));
  EXPECT_EQ(0, UTILS::copyFileRelative(beside, list, stage));
  EXPECT_EQ("beside", contents(stage + "/clip.mp4"));
  // Needs two new levels below the stage, "a" and "a/b", which copyFileRelative() creates although
  // copyFile() stops at one.
  const std::string deeper = put(scratch, "p/a/b/c.wav", "deep");
  EXPECT_EQ(0, UTILS::copyFileRelative(deeper, list, stage));
  EXPECT_EQ("deep", contents(stage + "/a/b/c.wav"));

  // Emptied so that is_empty() below can prove that a refused copy created neither a file nor a
  // directory.
  fs::remove_all(stage);
  fs::create_directories(stage);
  // "q" lies beside "p" and not below it, so there is no relative place to keep and the copy is
  // refused.
  EXPECT_EQ(1, UTILS::copyFileRelative(outside, list, stage));
  EXPECT_TRUE(fs::is_empty(stage));
  // A reference directory that shares only the root with the source: the source is outside it as well.
  EXPECT_EQ(1, UTILS::copyFileRelative(outside, "/orvane-no-such-folder/list.lst", stage));
  EXPECT_TRUE(fs::is_empty(stage));
  // Below a reference file in the root, every absolute source keeps its whole path.
  EXPECT_EQ(0, UTILS::copyFileRelative(outside, "/list.lst", stage));
  // The source path begins with a slash, so plain joining gives the expected place: the stage
  // followed by the whole original path.
  EXPECT_EQ("outside", contents(stage + outside));
  fs::remove_all(stage);
  fs::create_directories(stage);
  // As with copyFile(), an empty source gives -1, while an empty reference or target gives 1.
  EXPECT_EQ(-1, UTILS::copyFileRelative("", list, stage));
  EXPECT_EQ(1, UTILS::copyFileRelative(nested, "", stage));
  EXPECT_EQ(1, UTILS::copyFileRelative(nested, list, ""));
  // A copy that fails is reported, not taken for done.
  EXPECT_EQ(1, UTILS::copyFileRelative(scratch.file("p/media/missing.mp4"), list, stage));
  EXPECT_FALSE(fs::exists(stage + "/media/missing.mp4"));
}

}
