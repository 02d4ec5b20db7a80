// The readers of text files that read their lines outside the file reader's formats each read a file that begins
// with a UTF-8 byte-order mark, as many editors save UTF-8 text, as the same file without it. (The file reader's
// formats have their own tables beside them.)

#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "app/startup/CommandLineFileExpansion.h"
#include "core/extras/RCSLUT.h"
#include "core/text/ByteOrderMark.h"
#include "core/text/CsvReader.h"
#include "core/text/RegularFile.h"
#include "extensions/prefstool/prefrules/RuleText.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"
#include "utils/chatlogs/ChatSurferParser.h"
#include "utils/files/FileHelpers.h"

// A namespace of its own: the files of a test program are compiled together.
namespace byteOrderMarkTest
{

/// What a reader read of the file, written out.
using Reader = std::string (*)(const std::string& path);

std::string ruleFile(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  Orvane::PrefRules::RuleTextReader reader(in);
  std::string read;
  for (Orvane::PrefRules::RuleTextLine line; reader.next(line);)
    read += std::to_string(line.kind) + " " + std::to_string(line.version) + " " + line.text + "\n";
  return read;
}

std::string commandLineFile(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  std::vector<std::string> tokens;
  const std::string why = Orvane::readCommandLineFile(in, tokens);
  std::string read = why.empty() ? "" : "refused: " + why + "\n";
  for (const std::string& token : tokens)
    read += token + "\n";
  return read;
}

std::string rcsFile(const std::string& path)
{
  const kelTest::NotifyCapture notices;
  return kelCore::RCSLUT().loadRCSFile(path) == 0 ? "read" : "refused";
}

std::string chatSurferLog(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  return ChatParserLib::ChatSurferParser().isReadableFormat(in) ? "readable" : "not readable";
}

std::string csvText(const std::string& path)
{
  kelCore::RegularFileStream in(path);
  kelCore::CsvReader reader(in);
  std::string read;
  for (std::vector<std::string> tokens; reader.readLine(tokens, true) == 0;)
    for (const std::string& token : tokens)
      read += token + "|";
  return read;
}

std::string firstLine(const std::string& path)
{
  return UTILS::fileGetLine(path, 1) + "|" + UTILS::fileGetLastNonEmptyLine(path, 4096);
}

}

TEST(ByteOrderMarkReadersTest, EachReaderReadsAFileWithAByteOrderMarkAsTheFileWithout)
{
  using namespace byteOrderMarkTest;
  const struct
  {
    const char* what;
    Reader reader;
    const char* name;
    std::string content;
    std::string read;  ///< what the reader reads of the file without the mark
  } cases[] = {
    {"rule file", &ruleFile, "rules.rul", "Version 4\nruleName=TracksWidth ruleValue=\"3\"\n",
     "2 4 Version 4\n3 4 ruleName=TracksWidth ruleValue=\"3\"\n"},
    {"command-line file", &commandLineFile, "arguments.txt", "--geoFilters \"a b.prefs\"\n-noplugins\n",
     "--geoFilters\na b.prefs\n-noplugins\n"},
    {"RCS file", &rcsFile, "pattern.rcs", "0\nSample pattern\n1\n0\n1.0\n1\n10000\n0\n2\n3\n0 1\n0 10\n90 5\n180 10\n",
     "read"},
    {"Chat Surfer log", &chatSurferLog, "chat.csv", "TIMESTAMP,DOMAIN,ROOM NAME,SENDER,MESSAGE\n", "readable"},
    {"CSV text", &csvText, "table.csv", "a,b\n1,2\n", "a|b|1|2|"},
    {"a file's one line", &firstLine, "line.txt", "only\n", "only|only"},
  };
  const kelTest::ScratchDirectory scratch;
  for (const auto& row : cases)
  {
    EXPECT_EQ(row.read, row.reader(scratch.write(row.name, row.content))) << row.what;
    EXPECT_EQ(row.read, row.reader(scratch.write(row.name, std::string(kelCore::UTF8_BYTE_ORDER_MARK) + row.content)))
      << row.what << ", with the mark";
  }
}
