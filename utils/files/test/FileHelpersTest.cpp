/*
 * Pins down the behaviour of the file helpers in UTILS, from pure text functions on path names to
 * readers, writers, name finders and directory probes that touch the disk. The text functions are
 * driven by tables of input and expected output, and the others work in a scratch directory made
 * for the test. Environment variables and the working directory are shared by the whole process,
 * so tests that change them do it through guard objects whose scope limits the change. Many
 * helpers report failure by an empty string, false or -1, and the tests fix which one applies to
 * empty, missing or unsuitable input.
 */
#include "utils/files/FileHelpers.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "testing/EnvironmentGuard.h"
#include "testing/FailedSaves.h"
#include "testing/FileModes.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"
#include "utils/files/test/TextCase.h"

namespace
{

using kelTest::ScratchDirectory;
using kelTest::TextCase;

/// Starts a test without the temporary-directory variables and restores them afterwards.
class TempVariables : public kelTest::EnvironmentGuard
{
public:
  // The variables are cleared in the constructor, so a test can then set just those its case needs
  // and does not depend on what the calling shell exports.
  TempVariables()
  {
    for (const char* name : { "TMPDIR", "TMP", "TEMP" })
      unset(name);
  }
};

/// Runs a test body in another working directory and returns to the previous one.
class WorkingDirectory
{
public:
  // The old directory is stored before the change. If the change throws, the object was never
  // completed, its destructor does not run, and the process is still where it was.
  explicit WorkingDirectory(const std::string& path)
    : previous_(std::filesystem::current_path())
  {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() { std::filesystem::current_path(previous_); }

private:
  std::filesystem::path previous_;
};

std::string readAll(const std::string& path)
{
  // A file that cannot be opened reads as an empty string, just like an empty file, so comparisons
  // with non-empty text also prove that the file is there.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool exists(const std::string& path)
{
  struct stat status;
  // lstat() looks at the entry itself, so a dangling link counts as existing. The temp-name test
  // depends on this; stat() would report such a name as free.
  return ::lstat(path.c_str(), &status) == 0;
}

TEST(FileHelpersTest, RelativeMeansLeadingDotSegment)
{
  // The dots must be followed by a slash or back slash, so "." and ".." alone give false.
  // "dir/file" is false here, and the similar "x/y" is not absolute either: the two functions are
  // not opposites, and a plain name is neither.
  const std::pair<std::string, bool> cases[] = {
    { "", false }, { ".", false }, { "..", false }, { "file", false }, { "dir/file", false }, { "/abs", false },
    { "./x", true }, { "../x", true }, { ".\\x", true }, { "..\\x", true },
  };
  for (const auto& [path, relative] : cases)
    EXPECT_EQ(relative, UTILS::fileIsRelative(path)) << path;
}

TEST(FileHelpersTest, AbsoluteMeansLeadingSeparatorOrDriveColon)
{
  // A colon counts as the second character, even with no separator behind it as in "C:x", but not
  // as the first one in ":x".
  const std::pair<std::string, bool> cases[] = {
    { "/x", true }, { "\\x", true }, { "C:x", true }, { "/", true }, { "", false }, { "x/y", false }, { ":x", false },
  };
  for (const auto& [path, absolute] : cases)
    EXPECT_EQ(absolute, UTILS::fileIsAbsolute(path)) << path;
}

TEST(FileHelpersTest, TellsFilesFromDirectoriesFollowingLinks)
{
  ScratchDirectory scratch;
  const std::string file = scratch.write("f.txt", "x");
  const std::string link = scratch.file("link");
  const std::string dangling = scratch.file("dangling");
  ASSERT_EQ(0, ::symlink(file.c_str(), link.c_str()));
  // The link exists but its target does not. As the type check follows links, the answer for it is
  // false.
  ASSERT_EQ(0, ::symlink(scratch.file("missing").c_str(), dangling.c_str()));

  EXPECT_TRUE(UTILS::fileIsFile(file));
  EXPECT_TRUE(UTILS::fileIsFile(link));
  EXPECT_FALSE(UTILS::fileIsFile(dangling));
  EXPECT_FALSE(UTILS::fileIsFile(scratch.path()));
  EXPECT_FALSE(UTILS::fileIsFile(""));
  EXPECT_TRUE(UTILS::fileIsDirectory(scratch.path()));
  EXPECT_FALSE(UTILS::fileIsDirectory(file));
  EXPECT_FALSE(UTILS::fileIsDirectory(scratch.file("missing")));
  EXPECT_FALSE(UTILS::fileIsDirectory(""));
}

TEST(FileHelpersTest, NormalizeRemovesTrailingSlashesButNeverTheFirstCharacter)
{
  // At least one character is kept, so "///" ends as the root "/" and not as an empty path. A
  // trailing back slash is not removed here, although other helpers accept it as a separator.
  const TextCase cases[] = {
    { "a/b//", "a/b" }, { "/", "/" }, { "///", "/" }, { "", "" }, { "a///", "a" }, { "a\\", "a\\" }, { "/x/", "/x" },
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(c.expected, UTILS::fileNormalize(c.input)) << c.input;
}

TEST(FileHelpersTest, BaseNameIsTextAfterLastSeparator)
{
  // Both kinds of slash separate. A path ending in one has an empty base name, so "dir/" gives ""
  // and not "dir".
  const TextCase cases[] = {
    { "dir\\sub\\f.txt", "f.txt" }, { "dir/", "" }, { "f", "f" }, { "a/b/c.txt", "c.txt" }, { "", "" },
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(c.expected, UTILS::fileBaseName(c.input)) << c.input;
}

TEST(FileHelpersTest, PathIsTextBeforeLastSeparator)
{
  // Three results are easy to get wrong: a name without a separator comes back whole and not as
  // "", a file in the root gives "" and not "/", and "//" is returned as it is. Back slashes come
  // back as slashes, as in "C:/dir".
  const TextCase cases[] = {
    { "a/b/c.txt", "a/b" }, { "a/b/", "a/b" }, { "/c.txt", "" }, { "c.txt", "c.txt" }, { "C:\\dir\\f.txt", "C:/dir" },
    { "f", "f" }, { "/f", "" }, { "//", "//" }, { "", "" }, { "a\\b", "a" },
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(c.expected, UTILS::filePath(c.input)) << c.input;
}

TEST(FileHelpersTest, ValidBaseNameTrimsReplacesAndRemoves)
{
  // In the first case the outer blanks go, "/" becomes "-", the inner space becomes "_" and "?" is
  // dropped, which gives "a-b_c.txt". A back slash is dropped like "?" and not turned into a dash.
  // Tabs and newlines are trimmed at the ends but kept in the middle.
  const TextCase cases[] = {
    { " a/b c?.txt ", "a-b_c.txt" },
    { " \t \t", "" },
    { "a:b", "ab" },
    { "x/y z", "x-y_z" },
    { "a\\b:c*d?e<f>g|h(i)j&k;l#m\"n", "abcdefghijklmn" },
    { "\tin\nside\t\r\n", "in\nside" },
    { "a\tb", "a\tb" },
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(c.expected, UTILS::validBaseName(c.input)) << c.input;
}

TEST(FileHelpersTest, CurrentDirectoryIsTheWorkingDirectory)
{
  ScratchDirectory scratch;
  const WorkingDirectory inScratch(scratch.path());
  // Compared with current_path() and not with scratch.path(), because the system reports the
  // working directory with links resolved and the scratch path may lead through one.
  EXPECT_EQ(std::filesystem::current_path().string(), UTILS::getCurrentDirectory());
}

TEST(FileHelpersTest, TempDirComesFromFirstSetVariable)
{
  struct Case
  {
    std::optional<std::string> tmpdir, tmp, temp;
    std::string expected;
  };
  // The order is TMPDIR, TMP, TEMP, and being set is what counts: an empty TMPDIR wins over
  // "/other" and gives "" without a slash. Otherwise a slash is appended without looking at the
  // end of the value, so "/var/tmp/" becomes "/var/tmp//".
  const Case cases[] = {
    { std::nullopt, std::nullopt, std::nullopt, "/tmp/" },
    { "/var/tmp/", "/other", std::nullopt, "/var/tmp//" },
    { "", "/other", "/third", "" },
    { std::nullopt, "/t", "/e", "/t/" },
    { std::nullopt, std::nullopt, "/e", "/e/" },
  };
  for (const Case& c : cases)
  {
    // Declared inside the loop, so that the variables set for one case are undone before the next
    // one starts.
    TempVariables variables;
    if (c.tmpdir)
      variables.set("TMPDIR", *c.tmpdir);
    if (c.tmp)
      variables.set("TMP", *c.tmp);
    if (c.temp)
      variables.set("TEMP", *c.temp);
    EXPECT_EQ(c.expected, UTILS::fileTempDir());
  }
}

TEST(FileHelpersTest, RemoveAndRecycleDeleteTheEntry)
{
  ScratchDirectory scratch;
  // Recycling keeps no copy: both functions delete the entry and share one contract, so a single
  // loop checks them.
  for (int (*remove)(const std::string&) : { &UTILS::fileRemove, &UTILS::fileRecycle })
  {
    const std::string file = scratch.write("f.txt", "x");
    EXPECT_EQ(0, remove(file));
    EXPECT_FALSE(exists(file));
    // Cleared first, so that an ENOENT left over from an earlier call cannot satisfy the check
    // below.
    errno = 0;
    EXPECT_EQ(-1, remove(file));
    EXPECT_EQ(ENOENT, errno);
  }
}

TEST(FileHelpersTest, GetLineCountsFromOneAndStripsTrailingBlanks)
{
  ScratchDirectory scratch;
  const std::string file = scratch.write("lines.txt", "first  \t\r\n\nthird");
  EXPECT_EQ("first", UTILS::fileGetLine(file, 1));
  EXPECT_EQ("", UTILS::fileGetLine(file, 2));
  EXPECT_EQ("third", UTILS::fileGetLine(file, 3));
  EXPECT_EQ("", UTILS::fileGetLine(file, 4));
  EXPECT_EQ("", UTILS::fileGetLine(file, 0));
  EXPECT_EQ("", UTILS::fileGetLine(file, -1));
  EXPECT_EQ("", UTILS::fileGetLine("", 1));
  EXPECT_EQ("", UTILS::fileGetLine(scratch.file("missing"), 1));
}

TEST(FileHelpersTest, LastNonEmptyLineReadsGrowingWindowsFromTheEnd)
{
  ScratchDirectory scratch;
  struct Case
  {
    std::string contents;
    int blockSize;
    std::string expected;
  };
  // In the first case the text has nine bytes and the window covers the last five, "ef" and three
  // newlines. As that window already holds something other than blanks, the search ends there and
  // the line comes back cut. Callers need a block size at least as long as the line and the blank
  // lines after it to be sure of the whole line. A size of zero or less gives "".
  const Case cases[] = {
    { "abcdef\n\n\n", 5, "ef" },                 // the first window cuts the line
    { "abcdef\n\n\n", 100, "abcdef" },           // one window holds the whole file
    { "one\ntwo  \r\n\n \n\t\n\n\n\n", 3, "two" }, // several passes over trailing blank lines
    { "one\ntwo", 3, "two" },                    // a last line without a newline
    { "  \n\n \t\n", 2, "" },
    { "", 4, "" },
    { "text\n", 0, "" },
    { "text\n", -3, "" },
  };
  for (const Case& c : cases)
  {
    const std::string file = scratch.write("last.txt", c.contents);
    EXPECT_EQ(c.expected, UTILS::fileGetLastNonEmptyLine(file, c.blockSize)) << c.contents << " / " << c.blockSize;
  }
  EXPECT_EQ("", UTILS::fileGetLastNonEmptyLine("", 5));
  EXPECT_EQ("", UTILS::fileGetLastNonEmptyLine(scratch.file("missing"), 5));
}

TEST(FileHelpersTest, ReadFileIntoBufferFillsWhatTheFileHolds)
{
  ScratchDirectory scratch;
  const std::string file = scratch.write("data.bin", std::string("ab\0c", 4));
  // Filled with a marker, so that bytes the reader leaves alone can be seen. The file has four
  // bytes: positions 0 to 3 are replaced, its zero byte included, and 4 to 7 keep their "x". No
  // terminator is added.
  char buffer[8] = { 'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x' };
  EXPECT_TRUE(UTILS::readFileIntoBuffer(file, sizeof(buffer), buffer));
  EXPECT_EQ(std::string("ab\0cxxxx", 8), std::string(buffer, 8));

  char small[2] = { 'x', 'x' };
  // A file larger than the buffer is no failure either: the first two bytes are delivered and the
  // result is true. The result thus does not tell how much was read.
  EXPECT_TRUE(UTILS::readFileIntoBuffer(file, sizeof(small), small));
  EXPECT_EQ("ab", std::string(small, 2));

  EXPECT_FALSE(UTILS::readFileIntoBuffer(file, 0, buffer));
  EXPECT_FALSE(UTILS::readFileIntoBuffer(file, 4, nullptr));
  EXPECT_FALSE(UTILS::readFileIntoBuffer("", 4, buffer));
  EXPECT_FALSE(UTILS::readFileIntoBuffer(scratch.file("missing"), 4, buffer));
}

TEST(FileHelpersTest, TheReadersRefuseAFifoAtOnce)
{
  // The test holds the FIFO's writer, so that a reader that opened it would wait on its end, until the deadline.
  ScratchDirectory scratch;
  const std::string fifo = scratch.file("pipe.txt");
  const kelTest::HeldFifo held(fifo);
  char buffer[4] = { 'x', 'x', 'x', 'x' };
  EXPECT_EQ("", UTILS::fileGetLine(fifo, 1));
  EXPECT_EQ("", UTILS::fileGetLastNonEmptyLine(fifo, 5));
  EXPECT_FALSE(UTILS::readFileIntoBuffer(fifo, sizeof(buffer), buffer));
  EXPECT_FALSE(UTILS::hasWindowsLineEndings(fifo));
  // The refusal comes before anything is stored, so the caller's buffer keeps its contents.
  EXPECT_EQ("xxxx", std::string(buffer, 4));
  // The results above could also come from a reader that waited and then got nothing. An unexpired
  // deadline shows that none of the four calls blocked.
  EXPECT_FALSE(held.deadlinePassed());
}

TEST(FileHelpersTest, WriteBufferToFileReplacesTheContents)
{
  ScratchDirectory scratch;
  // The old text is longer than the new three bytes, so a write that failed to drop the old
  // contents would leave a visible tail.
  const std::string file = scratch.write("out.bin", "old contents that are longer");
  const char bytes[] = { 'n', '\0', 'w' };
  EXPECT_TRUE(UTILS::writeBufferToFile(file, sizeof(bytes), bytes));
  EXPECT_EQ(std::string(bytes, sizeof(bytes)), readAll(file));

  EXPECT_FALSE(UTILS::writeBufferToFile("", sizeof(bytes), bytes));
  EXPECT_FALSE(UTILS::writeBufferToFile(file, 0, bytes));
  EXPECT_FALSE(UTILS::writeBufferToFile(file, sizeof(bytes), nullptr));
  // The path treats a plain file as a directory, so nothing can be created there and the write
  // must report it.
  EXPECT_FALSE(UTILS::writeBufferToFile(file + "/below", sizeof(bytes), bytes));
}

// Wraps the writer as a function from path to success, the form the shared save checks are given.
// Its 100 bytes are written in one call.
bool saveBuffer(const std::string& path)
{
  const std::string bytes(100, 'n');
  return UTILS::writeBufferToFile(path, bytes.size(), bytes.data());
}

TEST(FileHelpersTest, WriteBufferToFileGivesANewFileTheCreationMaskAndKeepsAReplacedOnesPermissions)
{
  kelTest::expectSavedFilePermissions("out.bin", saveBuffer);
}

TEST(FileHelpersTest, WriteBufferToFileFailingPartWayLeavesTheOldFile)
{
  kelTest::expectSaveFailingPartWayKeepsTheOldFile("out.bin", saveBuffer);
}

TEST(FileHelpersTest, WriteBufferToFileIntoAFolderThatTakesNoNewFileLeavesTheOldFile)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root writes into a folder whatever its permissions";
  kelTest::expectSaveIntoAClosedFolderKeepsTheOldFile("out.bin", saveBuffer);
}

TEST(FileHelpersTest, WriteBufferToFileReportsAFailedWrite)
{
  // The full device accepts the open and refuses the data, when the buffer is flushed on close.
  if (!exists("/dev/full"))
    GTEST_SKIP() << "no /dev/full on this machine";
  const char bytes[] = "data";
  // The result must include the final flush: four letters and the terminator fit in a stream
  // buffer, so a check made before closing would still report success.
  EXPECT_FALSE(UTILS::writeBufferToFile("/dev/full", sizeof(bytes), bytes));
}

TEST(FileHelpersTest, WindowsLineEndingsAreJudgedByTheFirstLine)
{
  ScratchDirectory scratch;
  // "a\nb\r\n" is false although its second line ends in a carriage return. "abc\r" is true: a
  // carriage return that ends the first line counts even when no newline follows.
  const std::pair<std::string, bool> cases[] = {
    { "a\r\nb\n", true }, { "a\nb\r\n", false }, { "abc\r", true }, { "abc", false }, { "", false },
  };
  for (const auto& [contents, windows] : cases)
    EXPECT_EQ(windows, UTILS::hasWindowsLineEndings(scratch.write("text.txt", contents))) << contents;
  EXPECT_FALSE(UTILS::hasWindowsLineEndings(""));
  EXPECT_FALSE(UTILS::hasWindowsLineEndings(scratch.file("missing")));
}

TEST(FileHelpersTest, TempFileNameIsAnUnusedNameInTheTempDir)
{
  ScratchDirectory scratch;
  TempVariables variables;
  variables.set("TMPDIR", scratch.path());

  // An empty prefix is replaced by "tmpfile", followed by eight letters or digits and the given
  // ending. The scratch path has no slash at its end, so one is put in between.
  const std::string first = UTILS::getTempFileName("", ".dat");
  EXPECT_TRUE(std::regex_match(first, std::regex(scratch.path() + "/tmpfile[A-Za-z0-9]{8}\\.dat"))) << first;
  // The function hands out a name and leaves nothing behind on disk; creating the file is up to
  // the caller.
  EXPECT_FALSE(exists(first));

  // A taken name, even a dangling link, is never handed out.
  ASSERT_EQ(0, ::symlink(scratch.file("nowhere").c_str(), first.c_str()));
  const std::string second = UTILS::getTempFileName("", ".dat");
  EXPECT_NE(first, second);
  EXPECT_FALSE(exists(second));

  const std::string prefixed = UTILS::getTempFileName("snap_", "");
  EXPECT_TRUE(std::regex_match(prefixed, std::regex(scratch.path() + "/snap_[A-Za-z0-9]{8}"))) << prefixed;
}

TEST(FileHelpersTest, FindNewFileNameCountsPastTakenNames)
{
  ScratchDirectory scratch;
  {
    const WorkingDirectory inScratch(scratch.path());
    // Counting starts at 1 and the number is always appended, so "temp.txt" itself is not returned
    // although it is free. The name is relative, hence the change of working directory.
    EXPECT_EQ("temp.txt1", UTILS::fileFindNewFileName("temp.txt", ""));
  }
  scratch.write("log_1", "first");
  // A directory takes a name just as a file does: log_1 is a file, log_2 a directory, and the
  // search goes on to log_3.
  std::filesystem::create_directory(scratch.file("log_2"));
  EXPECT_EQ(scratch.file("log_3"), UTILS::fileFindNewFileName(scratch.file("log"), "_"));
  // The numbers end at 9999: the last is handed out while it is free, and with it taken there is no name.
  for (int number = 3; number <= 9998; ++number)
    scratch.write("log_" + std::to_string(number), "");
  EXPECT_EQ(scratch.file("log_9999"), UTILS::fileFindNewFileName(scratch.file("log"), "_"));
  scratch.write("log_9999", "");
  // The empty result is the one sign that no name was found, so a caller must test for it before
  // opening anything.
  EXPECT_EQ("", UTILS::fileFindNewFileName(scratch.file("log"), "_"));
  EXPECT_EQ("first", readAll(scratch.file("log_1")));
}

TEST(FileHelpersTest, MakePathCreatesEveryMissingDirectory)
{
  ScratchDirectory scratch;
  EXPECT_EQ(0, UTILS::makePath(scratch.file("a/b/c")));
  EXPECT_TRUE(UTILS::fileIsDirectory(scratch.file("a/b/c")));
  // A path that is already complete is a success, so callers need not check for it first.
  EXPECT_EQ(0, UTILS::makePath(scratch.file("a/b/c")));
  // Back slashes separate here too, and doubled or trailing separators add no directories: the
  // result is x/y/z.
  EXPECT_EQ(0, UTILS::makePath(scratch.file("x\\y//z/")));
  EXPECT_TRUE(UTILS::fileIsDirectory(scratch.file("x/y/z")));
  {
    const WorkingDirectory inScratch(scratch.path());
    EXPECT_EQ(0, UTILS::makePath("rel/sub"));
  }
  EXPECT_TRUE(UTILS::fileIsDirectory(scratch.file("rel/sub")));
}

TEST(FileHelpersTest, MakePathFailsOnEmptyPathAndOnAFileInTheWay)
{
  ScratchDirectory scratch;
  // A plain file stands where the path needs a directory; makePath() must fail and not replace it.
  scratch.write("file", "");
  EXPECT_EQ(-1, UTILS::makePath(""));
  EXPECT_EQ(-1, UTILS::makePath(scratch.file("file/sub")));
  // Directories made before the failure stay.
  EXPECT_EQ(-1, UTILS::makePath(scratch.file("made/../file/x")));
  // The path is worked through from left to right: "made" is created, ".." leads back out of it,
  // and "file" then stops the walk. There is no rollback.
  EXPECT_TRUE(UTILS::fileIsDirectory(scratch.file("made")));
}

TEST(FileHelpersTest, WriteableDirectoryProbeLeavesTheDirectoryAsItWas)
{
  ScratchDirectory scratch;
  // Takes the first name the probe would try, so that it has to move on to another and must not
  // overwrite or delete this one.
  const std::string taken = scratch.write("temp.txt1", "keep me");
  EXPECT_TRUE(UTILS::fileIsDirectoryWriteable(scratch.path()));
  EXPECT_TRUE(UTILS::fileIsDirectoryWriteable(scratch.path() + "/"));
  EXPECT_EQ("keep me", readAll(taken));
  EXPECT_FALSE(exists(scratch.file("temp.txt2")));
  // Counts all entries, which also catches a probe left under a name the check above does not look
  // for.
  EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(scratch.path()), std::filesystem::directory_iterator()));
}

TEST(FileHelpersTest, WriteableDirectoryProbeTakesTheLastFreeNameAndIsFalseWhenEveryNameIsTaken)
{
  ScratchDirectory scratch;
  const std::string first = scratch.write("temp.txt1", "keep me");
  // Together with temp.txt1 this takes every number but 9999, the last one the name search can
  // return.
  for (int number = 2; number <= 9998; ++number)
    scratch.write("temp.txt" + std::to_string(number), "");
  EXPECT_TRUE(UTILS::fileIsDirectoryWriteable(scratch.path()));
  EXPECT_FALSE(exists(scratch.file("temp.txt9999"))) << "the probe is removed";
  const std::string last = scratch.write("temp.txt9999", "keep me too");
  // The directory itself accepts files, yet the answer is false: true requires that a probe file
  // could really be created.
  EXPECT_FALSE(UTILS::fileIsDirectoryWriteable(scratch.path())) << "no name is free to probe with";
  EXPECT_EQ("keep me", readAll(first));
  EXPECT_EQ("keep me too", readAll(last));
}

TEST(FileHelpersTest, WriteableDirectoryIsFalseWhereNothingCanBeCreated)
{
  ScratchDirectory scratch;
  const std::string file = scratch.write("file", "");
  EXPECT_FALSE(UTILS::fileIsDirectoryWriteable(""));
  EXPECT_FALSE(UTILS::fileIsDirectoryWriteable(file));
  EXPECT_FALSE(UTILS::fileIsDirectoryWriteable(scratch.file("missing")));
}

TEST(FileHelpersTest, WriteableDirectoryIsFalseForAReadOnlyDirectory)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root may write into any directory, so a read-only mode proves nothing";
  ScratchDirectory scratch;
  const std::string locked = scratch.file("locked");
  // Without a write bit the owner cannot create entries, so the probe has to fail for an ordinary
  // user.
  ASSERT_EQ(0, ::mkdir(locked.c_str(), 0555));
  EXPECT_FALSE(UTILS::fileIsDirectoryWriteable(locked));
  ::chmod(locked.c_str(), 0755);
}

}
