#include <sstream>
#include <streambuf>
#include <utility>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include "app/startup/CommandLineFileExpansion.h"
#include "core/text/LineReader.h"
#include "app/startup/test/StartupTestSupport.h"
#include "testing/FileModes.h"
#include "testing/HeldFifo.h"
#include "testing/ScratchDirectory.h"

using Args = std::vector<std::string>;

namespace
{

/// A file's bytes whose reading fails after the first `readable` of them, as a failing disk's does.
class FailingFileBuffer : public std::streambuf
{
public:
  explicit FailingFileBuffer(std::string readable) : readable_(std::move(readable))
  {
    setg(readable_.data(), readable_.data(), readable_.data() + readable_.size());
  }

protected:
  // A file buffer reports a failed read by throwing.
  int_type underflow() override { throw std::ios_base::failure("reading the file failed"); }

private:
  std::string readable_;
};

Args tokensOf(const std::string& content)
{
  std::istringstream in(content);
  Args tokens;
  Orvane::readCommandLineFile(in, tokens);
  return tokens;
}

struct Expansion
{
  Args arguments;
  Args errors;
};

Expansion expand(const Args& processArguments)
{
  Expansion result;
  Orvane::expandCommandLineFiles(processArguments, result.arguments, result.errors);
  return result;
}

}

TEST(CommandLineFileExpansionTest, LinesSplitIntoTokens)
{
  struct Case
  {
    const char* line;
    Args tokens;
  };
  const Case cases[] = {
    {"--map a.earth # terrain server", {"--map", "a.earth"}},
    {"# a comment line", {}},
    {"// a comment line", {}},
    {"", {}},
    {" \t \r", {}},
    {"abc#def ghi", {"abc"}},
    {"abc//def ghi", {"abc"}},
    {"a/b#c//d e", {"a/b"}},
    {"x/#y", {"x/"}},
    {"one two #three", {"one", "two"}},
    {"\"#not a comment\" next", {"#not a comment", "next"}},
    {"'// kept' next # gone", {"// kept", "next"}},
    {"--file \"My Scenario.asi\"", {"--file", "My Scenario.asi"}},
    {"'single quoted' done", {"single quoted", "done"}},
    {"\"\"\"triple \" quoted\"\"\" tail", {"triple \" quoted", "tail"}},
    {"\"escaped \\\" quote\" end", {"escaped \\\" quote", "end"}},
    {"\"closed\"next", {"closed", "next"}},
    {"\"never closed # not a comment", {"\"never closed # not a comment"}},
    {"'never closed", {"'never closed"}},
    {"\"\"", {""}},
    {"back\\slash c:\\dir\\", {"back\\slash", "c:\\dir\\"}},
    {"\t--map\tworld.earth\t", {"--map", "world.earth"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.tokens, tokensOf(c.line)) << c.line;
}

TEST(CommandLineFileExpansionTest, LinesOfAFileAreReadInOrder)
{
  EXPECT_EQ((Args{"--map", "a.earth", "--nosplash", "b.asi", "last"}),
    tokensOf("--map a.earth\r\n\r\n# options\r\n--nosplash b.asi  \r\nlast"));
}

TEST(CommandLineFileExpansionTest, OrdinaryArgumentsLoseLineBreaksAndTabsAtTheirEnds)
{
  const Expansion result = expand({"--map\r", "\tworld.earth\n", " kept blanks ", "in\tside", "\r\n\t", ""});
  EXPECT_EQ((Args{"--map", "world.earth", " kept blanks ", "in\tside", "", ""}), result.arguments);
  EXPECT_TRUE(result.errors.empty());
}

TEST(CommandLineFileExpansionTest, CommandLineFilesAreExpandedInTheirPlaces)
{
  kelTest::ScratchDirectory directory;
  const std::string first = directory.path() + "/first.txt";
  const std::string second = directory.path() + "/second file.txt";
  startupTest::writeFile(first, "--map a.earth # terrain\n--scl nested.txt\n");
  startupTest::writeFile(second, "\"My Scenario.asi\"\n");

  for (const char* spelling : {"-SCL", "--Scl", "--scl"})
  {
    const Expansion result = expand({"before", spelling, first, "between", "-scl", second, "after"});
    // A command-line file inside a command-line file is not expanded.
    EXPECT_EQ((Args{"before", "--map", "a.earth", "--scl", "nested.txt", "between", "My Scenario.asi", "after"}),
      result.arguments)
      << spelling;
    EXPECT_TRUE(result.errors.empty());
  }
}

TEST(CommandLineFileExpansionTest, EqualsFormIsNoCommandLineFile)
{
  const Expansion result = expand({"--scl=args.txt"});
  EXPECT_EQ((Args{"--scl=args.txt"}), result.arguments);
  EXPECT_TRUE(result.errors.empty());
}

TEST(CommandLineFileExpansionTest, MissingOrUnreadableFilesAreReportedAndStartUpGoesOn)
{
  kelTest::ScratchDirectory directory;
  const std::string missing = directory.path() + "/missing.txt";
  // The test holds the FIFO's writer, so that a reader that opened it would read on instead of hanging.
  const std::string fifo = directory.path() + "/arguments.fifo";
  const kelTest::HeldFifo held(fifo);
  const Expansion result =
    expand({"a", "--scl", missing, "b", "--scl", directory.path(), "c", "--scl", fifo, "d", "--scl"});
  EXPECT_EQ((Args{"a", "b", "c", "d"}), result.arguments);
  EXPECT_EQ((Args{"Cannot read file " + missing + ": No such file or directory.\n",
              directory.path() + " is not a regular file.\n", fifo + " is not a regular file.\n",
              "--scl missing filename argument\n"}),
    result.errors);
  EXPECT_FALSE(held.deadlinePassed());
}

TEST(CommandLineFileExpansionTest, FileWithoutReadPermissionIsReported)
{
  if (kelTest::overridesFileModes())
    GTEST_SKIP() << "root reads every file, whatever its permissions";
  kelTest::ScratchDirectory directory;
  const std::string locked = directory.path() + "/locked.txt";
  startupTest::writeFile(locked, "--nosplash\n");
  chmod(locked.c_str(), 0);
  const Expansion result = expand({"--scl", locked});
  EXPECT_TRUE(result.arguments.empty());
  EXPECT_EQ((Args{"Cannot read file " + locked + ": Permission denied.\n"}), result.errors);
}

TEST(CommandLineFileExpansionTest, ArgumentVectorFormLeavesOutTheProgramName)
{
  const char* argv[] = {"orvane", "--map\r", "a.earth", "--scl"};
  Args arguments;
  Args errors;
  Orvane::expandCommandLineFiles(4, argv, arguments, errors);
  EXPECT_EQ((Args{"--map", "a.earth"}), arguments);
  EXPECT_EQ((Args{"--scl missing filename argument\n"}), errors);
}

TEST(CommandLineFileExpansionTest, AReadThatFailsStopsTheFileWithItsReasonAndKeepsTheLinesBefore)
{
  FailingFileBuffer buffer("--map a.earth\n--nosp");
  std::istream in(&buffer);
  Args tokens;
  EXPECT_EQ("Read failed", Orvane::readCommandLineFile(in, tokens));
  EXPECT_EQ((Args{"--map", "a.earth"}), tokens);

  std::istringstream whole("--map a.earth\n--nosplash");
  tokens.clear();
  EXPECT_EQ("", Orvane::readCommandLineFile(whole, tokens)) << "a file read to its end, its last line unended";
  EXPECT_EQ((Args{"--map", "a.earth", "--nosplash"}), tokens);
}

TEST(CommandLineFileExpansionTest, LongLinesAndManyQuotesAreRead)
{
  const std::string word(200000, 'x');
  std::string quotes;
  for (int i = 0; i < 20000; ++i)
    quotes += "\\\\\"";
  // The quote after the first two back slashes closes the quoted token; the rest is one plain token.
  const Args tokens = tokensOf(word + " \"" + quotes + "\n");
  ASSERT_EQ(3u, tokens.size());
  EXPECT_EQ(word, tokens[0]);
  EXPECT_EQ("\\\\", tokens[1]);
  EXPECT_EQ(quotes.substr(3), tokens[2]);
}

TEST(CommandLineFileExpansionTest, FileWithAnOverlongLineIsReportedAndKeepsTheLinesBefore)
{
  kelTest::ScratchDirectory directory;
  const std::string name = directory.path() + "/long.txt";
  startupTest::writeFile(name, "--map a.earth\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, 'x') + "\n--nosplash\n");
  const Expansion result = expand({"--scl", name, "after"});
  EXPECT_EQ((Args{"--map", "a.earth", "after"}), result.arguments);
  EXPECT_EQ((Args{"--scl failed to load file: " + name +
              ": Line 2 is longer than 1048576 bytes; the rest of the file is not read\n"}),
    result.errors);

  // A device, which would never end a line, is no command-line file either.
  const Expansion endless = expand({"--scl", "/dev/zero"});
  EXPECT_TRUE(endless.arguments.empty());
  EXPECT_EQ((Args{"/dev/zero is not a regular file.\n"}), endless.errors);
}
