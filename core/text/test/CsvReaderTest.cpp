/*
 * Feeds literal CSV text through string streams into CsvReader and checks the fields, the return
 * code and the line counter. In these tests readLine returns 0 when it delivers a line and 1 once
 * the input is used up, and it replaces whatever the vector held before. The tables of split cases
 * go through firstLine, which builds a new reader for each text. The tests on skipping and
 * counting keep one reader across several calls, because its line number grows from call to call.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/text/CsvReader.h"

namespace kelCore
{
namespace
{

using Fields = std::vector<std::string>;

/// The fields of the first line of `text` read with the given quote setting.
Fields firstLine(const std::string& text, bool parseQuotes = true)
{
  std::istringstream in(text);
  CsvReader reader(in);
  reader.setParseQuotes(parseQuotes);
  Fields fields;
  // EXPECT rather than ASSERT, since a fatal check cannot be used in a function that returns a
  // value; the caller's comparison still runs after a failure here.
  EXPECT_EQ(0, reader.readLine(fields, true)) << text;
  return fields;
}

TEST(CsvReaderTest, SplitsPlainLinesAtEveryComma)
{
  struct Case
  {
    const char* line;
    Fields expected;
  };
  const Case cases[] = {
    {"a,b,,c", {"a", "b", "", "c"}},
    {"a,", {"a", ""}},
    {",a", {"", "a"}},
    {",", {"", ""}},
    {"abc", {"abc"}},
    {"\"a b\"", {"\"a b\""}},
    {"a\\,b", {"a\\", "b"}},
    {"a\\nb,c", {"a\\nb", "c"}},
    {" a , b ", {" a ", " b"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, firstLine(c.line)) << c.line;
}

TEST(CsvReaderTest, QuotedStretchesKeepCommasAndQuotes)
{
  struct Case
  {
    const char* line;
    bool parseQuotes;
    Fields expected;
  };
  // One quote anywhere makes escapes count in the whole line, even outside the quoted stretch:
  // 'q',a\,b gives 'q' and a,b. The quotes stay in the field, and the other kind of quote inside a
  // stretch is text. \0xA becomes a line feed, \0x before another character loses only its
  // backslash, and \\0xA keeps one backslash.
  const Case cases[] = {
    {"\"x,y\",z", true, {"\"x,y\"", "z"}},
    {"\"x,y\",z", false, {"\"x", "y\"", "z"}},
    {"\"it's,ok\",z", true, {"\"it's,ok\"", "z"}},
    {"'say \"hi,there\"',z", true, {"'say \"hi,there\"'", "z"}},
    {"\"a\"\"b\",c", true, {"\"a\"\"b\"", "c"}},
    {"\"a,b\\n\\\\c\\,d\",e", true, {"\"a,b\n\\c,d\"", "e"}},
    {"'q',a\\,b", true, {"'q'", "a,b"}},
    {"\"a\\\"b,c\",d", true, {"\"a\"b,c\"", "d"}},
    {"\"unterminated,a,b", true, {"\"unterminated,a,b"}},
    {"'x',end\\", true, {"'x'", "end"}},
    {"\"a\\0xAb\\0x\\\\0xA\",c", true, {"\"a\nb0x\\0xA\"", "c"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, firstLine(c.line, c.parseQuotes)) << c.line;
}

TEST(CsvReaderTest, AFieldLosesOnlyThePairOfDoubleQuotesThatEnclosesIt)
{
  // A lone quote is too short to hold a pair and stays, while three quotes lose the outer two and
  // leave one.
  const std::pair<const char*, const char*> cases[] = {
    {"\"x\"", "x"},
    {"\"\"", ""},
    {"\"\"\"", "\""},
    {"\"", "\""},
    {"\"x", "\"x"},
    {"x\"", "x\""},
    {"'x'", "'x'"},
    {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.second, CsvReader::readField(c.first)) << c.first;
}

TEST(CsvReaderTest, SkipsCommentAndBlankLinesAndCountsThem)
{
  std::istringstream in("# comment\n \t\r\n1,2\n #data,x\n");
  CsvReader reader(in);
  Fields fields;
  EXPECT_EQ(0, reader.readLine(fields, true));
  EXPECT_EQ((Fields{"1", "2"}), fields);
  EXPECT_EQ(3u, reader.lineNumber());
  EXPECT_EQ(0, reader.readLine(fields, true));
  EXPECT_EQ((Fields{" #data", "x"}), fields);
  EXPECT_EQ(4u, reader.lineNumber());
  // The end of the input clears the fields but does not advance the line number.
  EXPECT_EQ(1, reader.readLine(fields, true));
  EXPECT_TRUE(fields.empty());
  EXPECT_EQ(4u, reader.lineNumber());
  EXPECT_EQ(1, reader.readLine(fields, false));
}

TEST(CsvReaderTest, EmptyLineWithoutSkipGivesNoFields)
{
  std::istringstream in("\n# c\n\na\n");
  CsvReader reader(in);
  // The old entry shows that a line without fields empties the vector instead of leaving it as it
  // was.
  Fields fields = {"stale"};
  EXPECT_EQ(0, reader.readLine(fields, false));
  EXPECT_TRUE(fields.empty());
  EXPECT_EQ(1u, reader.lineNumber());
  // The comment line is still skipped, then the next empty line returns.
  EXPECT_EQ(0, reader.readLine(fields, false));
  EXPECT_TRUE(fields.empty());
  EXPECT_EQ(3u, reader.lineNumber());
}

TEST(CsvReaderTest, CommentCharacterCanBeChanged)
{
  std::istringstream in("#a,b\n;skip\n");
  CsvReader reader(in);
  reader.setCommentChar(';');
  Fields fields;
  EXPECT_EQ(0, reader.readLine(fields, true));
  EXPECT_EQ((Fields{"#a", "b"}), fields);
  EXPECT_EQ(1, reader.readLine(fields, true));
  // The comment line was counted although the read that skipped it found no data.
  EXPECT_EQ(2u, reader.lineNumber());
}

TEST(CsvReaderTest, ReadLineTrimmedTrimsEveryField)
{
  std::istringstream in(" a , b\t\n  \"x\" ,\t'y'\n");
  CsvReader reader(in);
  Fields fields;
  EXPECT_EQ(0, reader.readLineTrimmed(fields, true));
  EXPECT_EQ((Fields{"a", "b"}), fields);
  EXPECT_EQ(0, reader.readLineTrimmed(fields, true));
  EXPECT_EQ((Fields{"\"x\"", "'y'"}), fields);
  EXPECT_EQ(1, reader.readLineTrimmed(fields, true));
  EXPECT_TRUE(fields.empty());
}

TEST(CsvReaderTest, EndOfInputAndEmptyInputReturnOne)
{
  for (const char* text : {"", "\n\n", "# only a comment"})
  {
    std::istringstream in(text);
    CsvReader reader(in);
    Fields fields = {"stale"};
    EXPECT_EQ(1, reader.readLine(fields, true)) << text;
    EXPECT_TRUE(fields.empty()) << text;
    EXPECT_EQ(1, reader.readLine(fields, true)) << text;
  }
}

TEST(CsvReaderTest, LastLineWithoutNewlineIsRead)
{
  // The carriage return of the first line must not end up in its last field, b.
  std::istringstream in("a,b\r\nc,d");
  CsvReader reader(in);
  Fields fields;
  EXPECT_EQ(0, reader.readLine(fields, true));
  EXPECT_EQ((Fields{"a", "b"}), fields);
  EXPECT_EQ(0, reader.readLine(fields, true));
  EXPECT_EQ((Fields{"c", "d"}), fields);
  EXPECT_EQ(2u, reader.lineNumber());
}

}
}
