/*
 * Checks the code that canReadAsiFile returns for a path, judged by the first line that is neither
 * blank nor a comment. The parameterized test writes each content to a scratch file, asks for the
 * code and removes the file; a separate test covers paths that cannot be opened as a regular file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include "core/text/LineReader.h"
#include "plugins/filereader/engine/FileReader.h"
#include "testing/FileModes.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using FileReaderPlugin::FileReader;

namespace
{

struct RecognitionCase
{
  std::string content;
  // In the cases below, 0 is a Version command with one integer, 2 no command at all, 3 a known
  // keyword that is not such a Version command, 4 an unknown first word and 6 a line over the
  // bound.
  int result;
};

class CanReadAsiFileTest : public ::testing::TestWithParam<RecognitionCase>
{
protected:
  static std::string path()
  {
    char name[] = "/tmp/recognitionXXXXXX";
    const int fd = mkstemp(name);
    // Only the name is needed: the file stays, empty, for the test to fill and remove.
    close(fd);
    return name;
  }
};

TEST_P(CanReadAsiFileTest, JudgesTheFirstCommand)
{
  const std::string file = path();
  // The unnamed stream closes at the end of this statement, so the content is on file before it is
  // read.
  std::ofstream(file, std::ios::binary) << GetParam().content;
  // Cut to 40 bytes because some contents are longer than MAX_LINE_LENGTH.
  EXPECT_EQ(GetParam().result, FileReader::canReadAsiFile(file)) << GetParam().content.substr(0, 40);
  std::remove(file.c_str());
}

// Only the form of the number counts here, not its range of versions: 0 and -1 pass, while
// 2147483648, one more than a 32-bit int holds, gives 3. For the bound, "# " adds two bytes, so
// MAX_LINE_LENGTH - 2 letters fill it exactly.
INSTANTIATE_TEST_SUITE_P(FirstLines, CanReadAsiFileTest,
  ::testing::Values(
    RecognitionCase{"", 2},
    RecognitionCase{"\n   \n# c\n  // c\n", 2},
    RecognitionCase{"version 21\n", 0},
    RecognitionCase{"VERSION 21\n", 0},
    RecognitionCase{"Version +3\n", 0},
    RecognitionCase{"Version 0\n", 0},
    RecognitionCase{"Version -1\n", 0},
    RecognitionCase{"Version 3.0\n", 3},
    RecognitionCase{"Version three\n", 3},
    RecognitionCase{"Version 99999999999\n", 3},
    RecognitionCase{"Version 2147483648\n", 3},
    RecognitionCase{"Version\n", 3},
    RecognitionCase{"Version 21 22\n", 3},
    RecognitionCase{"Version 21 #written by hand\n", 0},
    RecognitionCase{"Version 21#x\n", 0},
    RecognitionCase{"Version 21//x\n", 0},
    RecognitionCase{"Version \"21\"\n", 0},
    RecognitionCase{"\"Version\" 21\n", 0},
    RecognitionCase{"Version '#'\n", 3},
    RecognitionCase{"PlatformID 1\nVersion 21\n", 3},
    RecognitionCase{"# lost its first line\nplatformname 1 Alpha\n", 3},
    // Files of other formats renamed: a table of values, an XML document, an image.
    RecognitionCase{"time,lat,lon\n0,10,20\n", 4},
    RecognitionCase{"<?xml version=\"1.0\"?>\n<kml/>\n", 4},
    RecognitionCase{std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 4},
    RecognitionCase{"Version 21\r\t\n", 0},
    RecognitionCase{"# header\n  // note\n\nVersion 24\n", 0},
    // A line at the bound is read; one a byte longer is not, whatever follows it.
    RecognitionCase{"\n# " + std::string(kelCore::MAX_LINE_LENGTH - 2, 'x') + "\nVersion 24\n", 0},
    RecognitionCase{"\n# " + std::string(kelCore::MAX_LINE_LENGTH - 1, 'x') + "\nVersion 24\n", 6},
    RecognitionCase{std::string(kelCore::MAX_LINE_LENGTH + 1, '\0'), 6}));

TEST(CanReadAsiFileMissingTest, AMissingOrUnreadableFileCannotBeOpened)
{
  EXPECT_EQ(1, FileReader::canReadAsiFile("/tmp/no/such/file.asi"));
  // A FIFO is no file to read, though a writer holds it: refused at once, not read until it ends.
  const kelTest::ScratchDirectory scratch;
  {
    const kelTest::HeldFifo fifo(scratch.file("fifo.asi"));
    EXPECT_EQ(1, FileReader::canReadAsiFile(scratch.file("fifo.asi")));
    EXPECT_FALSE(fifo.deadlinePassed());
  }
  EXPECT_EQ(1, FileReader::canReadAsiFile(scratch.path()));
  // Mode 0 below does not keep root from opening the file, so the last check would fail there.
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root reads every file, so an unreadable file cannot be made";
  char name[] = "/tmp/unreadableXXXXXX";
  const int fd = mkstemp(name);
  close(fd);
  chmod(name, 0);
  EXPECT_EQ(1, FileReader::canReadAsiFile(name));
  std::remove(name);
}

}
