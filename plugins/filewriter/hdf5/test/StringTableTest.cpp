/*
 * Checks the string table by writing texts into a scratch HDF5 file and reading them back, once
 * through the buffered reader and, in two of the tests, also through the h5dump tool. The writing
 * tests share one shape: an inner block holds the file and the table, addString hands back row
 * numbers that are compared at once, and the end of the block destroys the table and then the file
 * before the path is opened again. The row numbers returned and the order of texts on disk must
 * agree, since a row number is the reference to its text.
 */
#include "plugins/filewriter/hdf5/HDF5BufferedRead.h"
#include "plugins/filewriter/hdf5/StringTable.h"
#include "plugins/filewriter/hdf5/test/Hdf5Files.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{

// Failed expectations here do not stop the test: the caller then compares whatever was read. The
// writing file must already be closed.
std::vector<std::string> readStrings(const std::string& path)
{
  hdf5test::ReadFile read(path);
  HDF5VariableStringBufferedRead reader;
  EXPECT_TRUE(reader.Open(read.open("Tables/Strings")));
  std::vector<std::string> strings;
  EXPECT_TRUE(reader.GetData(strings, reader.GetNumberOfEntries()));
  return strings;
}

TEST(StringTable, HashStartsAt5391AndTakesBytesAsSigned)
{
  EXPECT_EQ(PUHDF5::StringTable::hash(""), 5391u);
  EXPECT_EQ(PUHDF5::StringTable::hash("abc"), 193845333u);
  // The hash multiplies by 33 and adds the byte, so 0xFF taken as signed adds -1 rather than 255.
  EXPECT_EQ(PUHDF5::StringTable::hash("\xff"), 5391u * 33u - 1u);
  // From any start both pairs add the same: 66 * 33 + 33 = 65 * 33 + 66 = 2211.
  EXPECT_EQ(PUHDF5::StringTable::hash("B!"), PUHDF5::StringTable::hash("AB"));
}

TEST(StringTable, RowZeroIsEmptyAndPooledTextsAreStoredOnce)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("strings.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    auto* group = new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT);
    PUHDF5::StringTable strings(group);
    EXPECT_EQ(strings.addString("", false), 0u);
    EXPECT_EQ(strings.addString("name", false), 1u);
    EXPECT_EQ(strings.addString("abc", true), 2u);
    EXPECT_EQ(strings.addString("abc", true), 2u);
    // An unpooled text gets a new row even where the pool holds it, and the pool does not learn of
    // unpooled rows: "name" in row 1 is stored again as row 4 below.
    EXPECT_EQ(strings.addString("abc", false), 3u);
    EXPECT_EQ(strings.addString("name", true), 4u);
    EXPECT_EQ(strings.addString("", true), 5u);
    EXPECT_EQ(strings.addString("", true), 5u);
    // Two texts of one hash keep their own rows.
    EXPECT_EQ(strings.addString("B!", true), 6u);
    EXPECT_EQ(strings.addString("AB", true), 7u);
    EXPECT_EQ(strings.addString("B!", true), 6u);
    EXPECT_EQ(strings.addString("AB", true), 7u);
    const std::string longText(600000, 'L');
    EXPECT_EQ(strings.addString(longText, true), 8u);
    EXPECT_EQ(strings.addString("after", true), 9u);
    EXPECT_EQ(strings.addString(longText, true), 8u);
    EXPECT_TRUE(strings.close());
    // After close nothing is stored, and the answer is 0, the same number as the row of the empty
    // text.
    EXPECT_EQ(strings.addString("closed", true), 0u);
  }
  const std::vector<std::string> expected{"", "name", "abc", "abc", "name", "", "B!", "AB", std::string(600000, 'L'),
    "after"};
  EXPECT_EQ(readStrings(path), expected);
  const std::string dump = hdf5test::h5dump("-d /Tables/Strings", path);
  EXPECT_NE(dump.find("(0): \"\", \"name\", \"abc\", \"abc\", \"name\", \"\", \"B!\", \"AB\","), std::string::npos) << dump.substr(0, 2000);
  const std::string header = hdf5test::block(hdf5test::h5dump("-H -p", path), "DATASET", "Strings");
  EXPECT_NE(header.find("STRSIZE H5T_VARIABLE"), std::string::npos) << header;
  EXPECT_NE(header.find("DEFLATE { LEVEL 6 }"), std::string::npos) << header;
}

TEST(StringTable, ATextWithANulByteIsStoredUpToItWithAWarning)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("nul.h5");
  // The length is given because a string built from the literal alone would end at the NUL: 5 + 1
  // + 5 = 11 bytes.
  const std::string padded("Alpha\0Bravo", 11);
  kelTest::NotifyCapture notes;
  {
    HDF5File file(path, HDF5_COMPRESSION_NONE);
    PUHDF5::StringTable strings(new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT));
    EXPECT_EQ(strings.addString(padded, true), 1u);
    EXPECT_EQ(strings.addString(padded, true), 1u);
    EXPECT_EQ(strings.addString(std::string("\0tail", 5), false), 2u);
    // The pool compares whole texts, not what was stored: row 1 also reads "Alpha", yet its text
    // was the padded one, so this gets a row of its own.
    EXPECT_EQ(strings.addString("Alpha", true), 3u);
  }
  // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
  EXPECT_EQ(readStrings(path), (std::vector<std::string>{"", "Alpha", "", "Alpha"}));
  const std::string dump = hdf5test::h5dump("-d /Tables/Strings", path);
  EXPECT_NE(dump.find("(0): \"\", \"Alpha\", \"\", \"Alpha\""), std::string::npos) << dump;
  // One warning for each text stored cut, none for the pooled repeat.
  ASSERT_EQ(notes.messages().size(), 2u) << notes.text();
  EXPECT_EQ(notes.messages()[0].severity, kelNotify::NOTIFY_WARN);
  EXPECT_EQ(notes.messages()[0].text,
    "HDF5 text cut at a NUL byte, which ends a text in the file: stored \"Alpha\" without the 6 bytes from the NUL on");
  EXPECT_EQ(notes.messages()[1].text,
    "HDF5 text cut at a NUL byte, which ends a text in the file: stored \"\" without the 5 bytes from the NUL on");
}

TEST(StringTable, ANewTableHoldsOnlyTheEmptyText)
{
  kelTest::ScratchDirectory scratch;
  const std::string path = scratch.file("empty.h5");
  {
    HDF5File file(path, HDF5_COMPRESSION_DEFLATE);
    PUHDF5::StringTable strings(new HDF5Group(&file, "Tables", HDF5_COMPRESSION_FROM_PARENT));
  }
  EXPECT_EQ(readStrings(path), std::vector<std::string>{""});
}

}
