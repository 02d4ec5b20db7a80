// Rule-file text: version-4 files written back as read, older versions
// rewritten, bad lines reported with their numbers while the others are
// read, refused versions, and the loading of rule files by name.

#include <fstream>
#include <sstream>
#include <typeinfo>
#include "core/text/LineReader.h"
#include "extensions/prefstool/prefrules/RuleText.h"
#include "extensions/prefstool/prefrules/RuleToSetPref.h"
#include "extensions/prefstool/prefrules/test/RulesFixture.h"
#include "testing/HeldFifo.h"
#include "testing/LineDiff.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

std::string dataFile(const std::string& name)
{
  return std::string(PREFRULES_TEST_DATA) + "/" + name;
}

std::string contents(const std::string& path)
{
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The error lines of the capture, in order.
std::vector<std::string> errors(const kelTest::NotifyCapture& capture)
{
  std::vector<std::string> lines;
  for (const auto& message : capture.messages())
  {
    if (message.severity == kelNotify::NOTIFY_ERROR)
      lines.push_back(message.text);
  }
  return lines;
}

class RuleFileTest : public RulesFixture
{
protected:
  /// Reads the data file and expects the text written back to be the golden file.
  void expectWrittenAs(const std::string& input, const std::string& golden)
  {
    std::ifstream in(dataFile(input));
    ASSERT_TRUE(in.is_open()) << input;
    EXPECT_EQ(0, manager->deserializeRules(in)) << input;
    const std::string actual = written();
    EXPECT_EQ(contents(dataFile(golden)), actual)
      << input << ":\n" << kelTest::lineDiff(kelTest::splitLines(contents(dataFile(golden))), kelTest::splitLines(actual));
  }
};

TEST_F(RuleFileTest, AVersionFourFileIsWrittenBackInItsNormalForm)
{
  expectWrittenAs("current.rul", "current-written.rul");
  // The normal form reads back to itself.
  manager->removeAllRules();
  expectWrittenAs("current-written.rul", "current-written.rul");
}

TEST_F(RuleFileTest, RulesCarryTheLineTheyStartOnAndValuesOfSeveralLinesRoundTrip)
{
  std::ifstream in(dataFile("current.rul"));
  ASSERT_EQ(0, manager->deserializeRules(in));
  std::map<std::string, int> lines;
  for (size_t position = 0; position < manager->numberOfRules(); ++position)
    lines[manager->rule(position)->ruleName()] = manager->rule(position)->lineNumber();
  EXPECT_EQ(10, lines["LabelCode"]);
  EXPECT_EQ(13, lines["Label2DFont"]);  // after the three lines of the value
  EXPECT_EQ(17, lines["DataLimitPointsSecondsPref"]);
  for (size_t position = 0; position < manager->numberOfRules(); ++position)
  {
    if (manager->rule(position)->ruleName() == "LabelCode")
    {
      EXPECT_EQ("line one\nline \"two\" \\ slash\nthree", manager->rule(position)->value().toString().toStdString());
    }
  }
}

TEST_F(RuleFileTest, AQuoteLeftOpenOnAContinuedLineLosesOnlyThatLine)
{
  // The value's closing quote is missing, so no category filter token ever stands outside a quote: the line ends at
  // the first line that holds the word, and the rules after it are read as usual.
  kelTest::NotifyCapture capture;
  const std::string text = "Version 4\nruleName=TracksWidth ruleValue=\"abc\\\n" + line("TracksWidth", "1", ".*", "P") +
                           line("TracksWidth", "2", "boat", "P") + line("TracksWidth", "3", "ship", "P");
  EXPECT_EQ(1, read(text));
  ASSERT_EQ(2u, manager->numberOfRules());
  EXPECT_EQ("boat", manager->rule(0)->nameFilter().pattern());
  EXPECT_EQ(4, manager->rule(0)->lineNumber());
  EXPECT_EQ("ship", manager->rule(1)->nameFilter().pattern());
  EXPECT_EQ(5, manager->rule(1)->lineNumber());
  EXPECT_EQ("Preference Rule error found on line: 2 (continued by its backslash through line 3)",
    errors(capture).back());
}

TEST_F(RuleFileTest, AFailedRuleLineNamesEveryLineItsBackslashesJoinedIntoIt)
{
  const std::string head = "Version 4\n" + line("TracksWidth", "1", "first");
  const std::string after = line("TracksWidth", "3", "after");
  const struct
  {
    const char* what;
    std::string entry;
    std::string error;
  } cases[] = {
    {"a failed line of its own", "ruleName=TracksWidth\n", "Preference Rule error found on line: 3"},
    // The backslash joins the next line, whose rule goes with the failed one.
    {"a failed line joined with the next", "ruleName=TracksWidth\\\n" + line("TracksWidth", "2", "joined"),
     "Preference Rule error found on line: 3 (continued by its backslash through line 4)"},
    {"a failed line joined over two more", "ruleName=TracksWidth\\\nruleValue=\"2\"\\\n" + line("TracksWidth", "2", "joined"),
     "Preference Rule error found on line: 3 (continued by its backslash through line 5)"},
  };
  for (const auto& row : cases)
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ(1, read(head + row.entry + after)) << row.what;
    EXPECT_EQ(row.error, errors(capture).back()) << row.what;
    // The rules of the lines before and after the entry are read.
    ASSERT_EQ(2u, manager->numberOfRules()) << row.what;
    EXPECT_EQ("first", manager->rule(0)->nameFilter().pattern()) << row.what;
    EXPECT_EQ("after", manager->rule(1)->nameFilter().pattern()) << row.what;
    manager->removeAllRules();
  }
}

TEST_F(RuleFileTest, AContinuedLineThatReachesTheBoundLosesOnlyItselfAndTheSearchForItsEndIsLinear)
{
  // A value's quote left open on a continued line: no category filter token ever stands outside a quote, so the
  // entry runs to the bound, then ends at the first line that holds the word, and the rules after it are read.
  const std::string open = "Version 4\n" + line("TracksWidth", "1", "first") + "ruleName=TracksWidth ruleValue=\"abc\\\n";
  const auto rules = [](int count) {
    std::string text;
    for (int number = 0; number < count; ++number)
      text += line("TracksWidth", std::to_string(number % 7 + 2), "p" + std::to_string(number));
    return text;
  };
  // Lines that each hold the word, but inside the quoted stretch the open quote began.
  std::string words;
  while (words.size() < 1180000)
    words += "categoryFilters=\"\"\n";
  const int wordLines = static_cast<int>(words.size() / 19);
  // Pairs of a continued line that opens a quote and a line of the word: no token ever starts with the word, so
  // the search from each pair's first line runs on to the bound, and each entry is one pair.
  std::string pairs;
  const int pairCount = 60000;
  for (int pair = 0; pair < pairCount; ++pair)
    pairs += "a=\"\\\ncategoryFilters\n";
  const struct
  {
    const char* what;
    std::string text;
    int errors;  ///< the failed entries
    int firstFailed;  ///< the line of the first
    size_t rules;  ///< the rules read
    int firstLine;  ///< the line of the first rule after the entry
    int lastLine;  ///< the line of the last rule
    size_t leastTokenised;  ///< the characters at least tokenised to find where the continued lines end
    size_t mostTokenised;  ///< and at most
  } cases[] = {
    // The entry is the open line and the first rule after it; the bound is reached some 10 900 rules on.
    {"valid rules after the open line", open + rules(16330), 1, 3, 1 + 16329, 5, 3 + 16330, kelCore::MAX_LINE_LENGTH - 200,
     kelCore::MAX_LINE_LENGTH},
    // The entry is the open line and the first line of the word; each later one fails on its own.
    {"lines of the word after the open line", open + words + rules(3), wordLines, 3, 1 + 3, 4 + wordLines,
     3 + wordLines + 3, kelCore::MAX_LINE_LENGTH - 200, kelCore::MAX_LINE_LENGTH},
    // Each pair's search meets the lines after the pair in a state the search before left them in, and takes up
    // where that one stopped: each line is tokenised in a few states at most, not once for each pair before it.
    {"pairs of an open continued line and a line of the word after valid rules",
     "Version 4\n" + line("TracksWidth", "1", "first") + rules(3) + pairs, pairCount, 6, 1 + 3, 3, 5, 0,
     3 * pairs.size()},
  };
  for (const auto& row : cases)
  {
    ASSERT_GT(row.text.size(), kelCore::MAX_LINE_LENGTH) << row.what;
    {
      kelTest::NotifyCapture capture;
      EXPECT_EQ(row.errors, read(row.text)) << row.what;
      // The failed entry is its continued line and the one line it joins.
      EXPECT_EQ("Preference Rule error found on line: " + std::to_string(row.firstFailed) +
                  " (continued by its backslash through line " + std::to_string(row.firstFailed + 1) + ")",
        errors(capture).at(1))
        << row.what;
    }
    ASSERT_EQ(row.rules, manager->numberOfRules()) << row.what;
    EXPECT_EQ("first", manager->rule(0)->nameFilter().pattern()) << row.what;
    EXPECT_EQ(row.firstLine, manager->rule(1)->lineNumber()) << row.what;
    EXPECT_EQ(row.lastLine, manager->rule(row.rules - 1)->lineNumber()) << row.what;
    manager->removeAllRules();

    // The continued entries are tokenised once, up to the bound, and their lines read again after them in a few
    // states at most.
    std::istringstream in(row.text);
    Orvane::PrefRules::RuleTextReader reader(in);
    Orvane::PrefRules::RuleTextLine entry;
    while (reader.next(entry))
    {
    }
    EXPECT_TRUE(reader.error().empty()) << row.what;
    EXPECT_GT(reader.tokenised(), row.leastTokenised) << row.what;
    EXPECT_LE(reader.tokenised(), row.mostTokenised) << row.what;
  }
}

TEST_F(RuleFileTest, NamePatternsOfSeveralLinesRoundTrip)
{
  // A line feed in the pattern is continued like one in the value, so the
  // written file still holds one rule line.
  ASSERT_EQ(0, read("Version 4\n" + line("TracksWidth", "3", "a\\nb")));
  ASSERT_EQ("a\nb", manager->rule(0)->nameFilter().pattern());
  const std::string text = written();
  EXPECT_NE(std::string::npos, text.find("nameExpression=\"a\\\nb\"")) << text;
  manager->removeAllRules();
  ASSERT_EQ(0, read(text));
  EXPECT_EQ("a\nb", manager->rule(0)->nameFilter().pattern());
  EXPECT_EQ(text, written());
}

TEST_F(RuleFileTest, OlderVersionsAreReadWithTheirRewrites)
{
  for (const char* version : {"1", "2", "3"})
  {
    manager->removeAllRules();
    expectWrittenAs(std::string("version") + version + ".rul", std::string("version") + version + "-written.rul");
  }
}

TEST_F(RuleFileTest, EveryBadLineIsReportedWithItsNumberAndTheOthersAreRead)
{
  kelTest::NotifyCapture capture;
  std::ifstream in(dataFile("bad-lines.rul"));
  ASSERT_TRUE(in.is_open());
  EXPECT_EQ(9, manager->deserializeRules(in));
  const std::vector<std::string> expected = {
    "Error parsing pref rule, found wrong number of tokens in rule",
    "Preference Rule error found on line: 2",
    "(ruleValue) Incorrect Token Format (pattern format: name=value)",
    "Preference Rule error found on line: 3",
    "ruleName token not found",
    "Preference Rule error found on line: 4",
    "Error parsing pref rule, unknown token \"RuleValue\" detected",
    "Preference Rule error found on line: 5",
    "Error parsing pref rule, ruleValue token not found",
    "Preference Rule error found on line: 7",
    "Error parsing pref rule, entityType token not found",
    "Preference Rule error found on line: 8",
    "Could not create pref rule \"TracksWidth\"",
    "Preference Rule error found on line: 9",
    "PrefRuleManager: too few values for pref rule DataLimitPointsSecondsPref, expects 2 tokens in ruleValue",
    "Preference Rule error found on line: 10",
    "Preference Rule error found on line: 11",
  };
  EXPECT_EQ(expected, errors(capture));
  EXPECT_NE(std::string::npos, capture.text().find("Found unknown pref rule keyword \"NoSuchKeyword\" while trying to create pref rule"));
  EXPECT_EQ(contents(dataFile("bad-lines-written.rul")), written());
}

TEST_F(RuleFileTest, KeywordsNoLongerSupportedAndRenamedKeywords)
{
  kelTest::NotifyCapture capture;
  for (const char* keyword : {"TracksAddHeight", "tracksaddheight", "LOBPERSISTENCEUSESECONDS"})
  {
    SCOPED_TRACE(keyword);
    EXPECT_EQ(1, read(line(keyword, "yes")));
    EXPECT_NE(std::string::npos,
      capture.text().find(std::string("The pref rule \"") + keyword + "\" is no longer supported."));
  }
  EXPECT_EQ(0u, manager->numberOfRules());
  EXPECT_EQ(0, read(line("BeamsBeamDrawMode", "wire", ".*", "B")));
  EXPECT_EQ("BeamsDrawMode", manager->rule(0)->ruleName());
  EXPECT_EQ(1u, manager->numberOfRules());
}

TEST_F(RuleFileTest, GateTypeNumbersReadAsTheDrawModeTheyCount)
{
  // The old numbering skips 3; the largest number counts no draw mode and leaves the rule without a value.
  struct Row
  {
    const char* value;
    const char* drawMode;
  };
  const Row rows[] = {{"2", "guard"}, {"3", "angle"}, {"+3", "angle"}, {"9", "coverage"}, {"2147483647", nullptr}};
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.value);
    manager->removeAllRules();
    const int failed = read("Version 4\n" + line("GateTypePref", row.value, ".*", "G"));
    if (!row.drawMode)
    {
      EXPECT_EQ(1, failed);
      EXPECT_EQ(0u, manager->numberOfRules());
      continue;
    }
    EXPECT_EQ(0, failed);
    ASSERT_EQ(1u, manager->numberOfRules());
    EXPECT_EQ(row.drawMode, manager->rule(0)->valueToString());
  }
}

TEST_F(RuleFileTest, OlderKeywordsInAnotherCaseReadAsTheirOwnCase)
{
  struct Row
  {
    int version;
    const char* keyword;
    const char* otherCase;
    const char* value;
    const char* types;
  };
  const Row rows[] = {
    {3, "LabelDisplayValues", "labeldisplayvalues", "Yaw", "P"},
    {3, "LabelHideValues", "LABELHIDEVALUES", "Pitch", "P"},
    {2, "Label2DFont", "Label2Dfont", "arial.ttf 12", "P"},
    {2, "PlatformDataLimit", "platformDataLimit", "500 points", "P"},
    {3, "LocalGridFont", "localgridfont", "courier.ttf 10", "P"},
    {3, "LabelDistanceUnits", "labelDistanceunits", "km", "P"},
    {3, "LabelCoordinateSystem", "LabelCoordinatesystem", "lla_dms", "P"},
    {3, "GateTypePref", "gatetypepref", "2", "G"},
    {4, "BeamsBeamDrawMode", "beamsBeamDrawMode", "wire", "B"},
    {3, "LabelShowCoursePref", "labelshowcoursepref", "Yes", "P"},
    {3, "ShowFPAPref", "SHOWFPAPREF", "no", "P"},
    {3, "LabelShowNameOnlyIn3D", "labelShowNameOnlyIn3d", "yes", "P"},
    {4, "PlatformAddGOG", "platformaddgog", "zone.gog", "P"},
    {4, "PlatformRemoveGOG", "PlatformRemovegog", "zone.gog", "P"},
    {4, "LocalGridSpeedRingOnlyDisplayLine", "localGridSpeedRingOnlyDisplayLine", "yes", "P"},
  };
  // The rules read, as written and by class.
  const auto rulesOf = [this](int version, const char* keyword, const Row& row) {
    manager->removeAllRules();
    EXPECT_EQ(0, read("Version " + std::to_string(version) + "\n" + line(keyword, row.value, ".*", row.types)));
    std::string classes;
    for (size_t index = 0; index < manager->numberOfRules(); ++index)
      classes += std::string(typeid(*manager->rule(index)).name()) + " ";
    return classes + "\n" + written();
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.otherCase);
    const std::string expected = rulesOf(row.version, row.keyword, row);
    EXPECT_EQ(expected, rulesOf(row.version, row.otherCase, row));
  }
}

TEST_F(RuleFileTest, AVersionAboveFourIsRefusedWhole)
{
  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, read(line("TracksWidth", "3") + "version 5\n" + line("TracksWidth", "4")));
  EXPECT_EQ(0u, manager->numberOfRules());
  EXPECT_EQ(std::vector<std::string>{"Rule file version 5 is not supported.  Only up to version 4 is supported."},
    errors(capture));
}

TEST_F(RuleFileTest, VersionLinesChooseTheSyntaxOfTheLinesAfterThem)
{
  // Version 2 keeps backslashes; a version line without a number keeps the version in force.
  const std::string text = "Version 2\n" + line("LabelCode", "a\\\\b") + "VERSION\n" + line("LabelCode", "c\\\\d") +
                           "version 4\n" + line("LabelCode", "e\\\\f");
  ASSERT_EQ(0, read(text));
  ASSERT_EQ(3u, manager->numberOfRules());
  EXPECT_EQ("a\\\\b", manager->rule(0)->value().toString().toStdString());
  EXPECT_EQ("c\\\\d", manager->rule(1)->value().toString().toStdString());
  EXPECT_EQ("e\\f", manager->rule(2)->value().toString().toStdString());
  // A first word running keyword and number together is a rule line, which fails.
  EXPECT_EQ(1, read("Version4\n"));
}

TEST_F(RuleFileTest, CommentsStayOnTheirLine)
{
  ASSERT_EQ(0, read(line("TracksWidth", "3")));
  auto* rule = dynamic_cast<Orvane::PrefRules::FilteringRule*>(manager->rule(0));
  ASSERT_NE(nullptr, rule);
  EXPECT_EQ(1, rule->setComments("not a comment"));
  EXPECT_EQ(0, rule->setComments("# two\nlines"));
  manager->insertComment("more\nnotes", 99);
  const std::string text = written();
  EXPECT_EQ(3, std::count(text.begin(), text.end(), '\n')) << text;
  // Read back, the comment and the rule are two rules again, each on its line.
  manager->removeAllRules();
  ASSERT_EQ(0, read(text));
  EXPECT_EQ(2u, manager->numberOfRules());
  EXPECT_EQ("# two lines ", manager->rule(0)->comments());
}

TEST_F(RuleFileTest, TrailingCommentsOfEveryCharacterAreWrittenSoThatTheyReadBackWhole)
{
  // The comment as set, the text after the category filter's two blanks on the written line, and the comment
  // read back from that line. Line breaks become blanks when the comment is set; back slashes, quotes, and
  // blanks and tabs other than a lone blank between two words are escaped.
  const struct
  {
    const char* what;
    std::string comment;
    std::string writtenText;
    std::string readBack;
  } cases[] = {
    {"plain words", "# two words", "# two words ", "# two words "},
    {"back slash", "# C:\\data\\x", "# C:\\\\data\\\\x ", "# C:\\data\\x "},
    {"quotes", "# say \"hi  there\" now", "# say \\\"hi\\ \\ there\\\" now ", "# say \"hi  there\" now "},
    {"a lone quote", "# it\"s", "# it\\\"s ", "# it\"s "},
    {"trailing back slash", "# ends in \\", "# ends in \\\\ ", "# ends in \\ "},
    {"carriage return", "# a\rb", "# a b ", "# a b "},
    {"line feed", "# a\nb", "# a b ", "# a b "},
    {"carriage return and line feed", "# a\r\nb", "# a\\ \\ b ", "# a  b "},
    {"separators", "# a  b\tc", "# a\\ \\ b\\\tc ", "# a  b\tc "},
    {"leading blanks and a trailing tab", "  \t# lead\t", "# lead ", "# lead "},
    {"slashes, hashes and equals signs", "//x=1 #y", "//x=1 #y ", "//x=1 #y "},
  };
  const std::string rulePart = "ruleName=TracksWidth ruleValue=\"3\"  nameExpression=\".*\"  entityType=P  categoryFilters=\"\"";
  for (const auto& row : cases)
  {
    manager->removeAllRules();
    ASSERT_EQ(0, read(line("TracksWidth", "3", ".*", "P")));
    ASSERT_EQ(0, manager->rule(0)->setComments(row.comment)) << row.what;
    const std::string saved = written();
    EXPECT_EQ("Version 4\n" + rulePart + "  " + row.writtenText + "\n", saved) << row.what;
    manager->removeAllRules();
    ASSERT_EQ(0, read(saved)) << row.what;
    ASSERT_EQ(1u, manager->numberOfRules()) << row.what;
    EXPECT_EQ(row.readBack, manager->rule(0)->comments()) << row.what;
    EXPECT_EQ(saved, written()) << row.what;
  }
}

TEST_F(RuleFileTest, CommentLinesAreWrittenAsTheyReadBack)
{
  // Whole-line comments are kept as read; the writer leaves out the trailing blanks that reading drops.
  const struct
  {
    const char* what;
    std::string text;
    std::string writtenLine;
  } cases[] = {
    {"back slashes and quotes", "# C:\\data \"q\" \\", "# C:\\data \"q\" \\"},
    {"leading blanks", "  \t// indented", "  \t// indented"},
    {"trailing blanks", "# trailing \t ", "# trailing"},
    {"blanks only", " \t ", ""},
  };
  for (const auto& row : cases)
  {
    manager->removeAllRules();
    ASSERT_EQ(0, read(line("TracksWidth", "3", ".*", "P")));
    ASSERT_EQ(0, manager->rule(0)->setComments("# kept"));
    manager->insertComment("placeholder", 0);
    ASSERT_EQ(0, manager->rule(0)->setComments(row.text)) << row.what;
    const std::string saved = written();
    EXPECT_EQ("Version 4\n" + row.writtenLine + "\n", saved.substr(0, saved.find("ruleName"))) << row.what;
    manager->removeAllRules();
    ASSERT_EQ(0, read(saved)) << row.what;
    EXPECT_EQ(saved, written()) << row.what;
  }
}

TEST_F(RuleFileTest, AFileWithEscapedCommentsKeepsThemOverRepeatedSaves)
{
  // Read, saved, read and saved again: the second save is the first byte for byte.
  const std::string file = "Version 4\n# path C:\\data \"x\"\n"
    "ruleName=TracksWidth ruleValue=\"3\"  nameExpression=\".*\"  entityType=P  categoryFilters=\"\""
    "  # path C:\\\\data \\\"x\\\" and\\ \\ blanks \\\\\n";
  ASSERT_EQ(0, read(file));
  ASSERT_EQ(2u, manager->numberOfRules());
  EXPECT_EQ("# path C:\\data \"x\" and  blanks \\ ", manager->rule(1)->comments());
  const std::string once = written();
  manager->removeAllRules();
  ASSERT_EQ(0, read(once));
  const std::string twice = written();
  EXPECT_EQ(once, twice);
  manager->removeAllRules();
  ASSERT_EQ(0, read(twice));
  EXPECT_EQ("# path C:\\data \"x\" and  blanks \\ ", manager->rule(1)->comments());
  EXPECT_EQ(twice, written());
}

TEST_F(RuleFileTest, ValuesAndPatternsOfEveryCharacterReadBackWhole)
{
  // The text between the quotes on the written line is worked out by hand: back slashes doubled, quotes and
  // line feeds after a back slash. A line holding the word of the category filter token inside a value goes on.
  const struct
  {
    const char* what;
    std::string value;
    std::string writtenText;
  } cases[] = {
    {"back slash", "a\\b", "a\\\\b"},
    {"quote", "say \"hi\"", "say \\\"hi\\\""},
    {"trailing back slash", "end\\", "end\\\\"},
    {"carriage return", "a\rb\r", "a\rb\r"},
    {"line feeds", "a\nb\n", "a\\\nb\\\n"},
    {"carriage return before a line feed", "a\r\nb", "a\r\\\nb"},
    {"back slash before a line feed", "a\\\nb", "a\\\\\\\nb"},
    {"separators", "a  b\tc", "a  b\tc"},
    {"leading blank", " a", " a"},
    {"the category filter word on a later line", "x\ncategoryFilters\ny", "x\\\ncategoryFilters\\\ny"},
    {"the category filter word on the first line", "categoryFilters=\"\"\nz", "categoryFilters=\\\"\\\"\\\nz"},
  };
  for (const auto& row : cases)
  {
    manager->removeAllRules();
    const std::string saved = "Version 4\n" + Orvane::PrefRules::RuleToSetPref::serializeOneRule("LabelCode", row.value,
      kelQt::RegExpImpl(row.value, kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP), {kelData::PLATFORM},
      nullptr, "# after ");
    EXPECT_EQ("Version 4\nruleName=LabelCode ruleValue=\"" + row.writtenText + "\"  nameExpression=\"" + row.writtenText +
      "\"  entityType=P  categoryFilters=\"\"  # after \n", saved) << row.what;
    kelTest::NotifyCapture capture;
    ASSERT_EQ(0, read(saved)) << row.what;
    ASSERT_EQ(1u, manager->numberOfRules()) << row.what;
    EXPECT_EQ(row.value, manager->rule(0)->value().toString().toStdString()) << row.what;
    EXPECT_EQ(row.value, manager->rule(0)->nameFilter().pattern()) << row.what;
    EXPECT_EQ("# after ", manager->rule(0)->comments()) << row.what;
    EXPECT_EQ(saved, written()) << row.what;
  }
}

TEST_F(RuleFileTest, EmptyTextsAndListsWriteWhatTheyHold)
{
  EXPECT_EQ(0, read(""));
  EXPECT_EQ(0u, manager->numberOfRules());
  EXPECT_EQ("", manager->serializeRules(std::vector<kelData::PrefRule*>{}));
  EXPECT_EQ("Version 4\n", written());
  ASSERT_EQ(0, read("\n  \t\n"));
  EXPECT_EQ("Version 4\n\n\n", written());
  std::vector<kelData::PrefRule*> rules;
  manager->listRules(&rules);
  EXPECT_EQ("Version 4\n\n\n", manager->serializeRules(rules));
}

TEST_F(RuleFileTest, LoadingNamesTheFileOnlyWhileItHoldsEveryRuleAndHeadsItsRulesWithoutWritingTheHeadings)
{
  const kelTest::ScratchDirectory folder;
  const std::string first = folder.write("first.rul", line("TracksWidth", "3"));
  const std::string second = folder.write("second.rul", "Version 9\n");
  const auto named = [this] {
    kelData::DataStore::Transaction txn;
    const kelData::ScenarioProperties* scenario = store.scenarioProperties(&txn);
    return scenario->has_rulefile() ? scenario->rulefile() : std::string("none");
  };
  EXPECT_EQ(0, manager->loadRuleFiles({first}, true));
  EXPECT_EQ(first, named());
  // Rules of a second file join the first file's: no one file holds them all.
  kelTest::NotifyCapture appended;
  EXPECT_EQ(1, manager->loadRuleFiles({second}, false));
  EXPECT_EQ("none", named());
  EXPECT_EQ(0, manager->loadRuleFiles({first}, true));
  EXPECT_EQ(first, named());

  kelTest::NotifyCapture capture;
  EXPECT_EQ(1, manager->loadRuleFiles({first, second}, true));
  EXPECT_NE(std::string::npos, capture.text().find("Problem loading pref rule file " + second));
  EXPECT_EQ("none", named());
  ASSERT_EQ(4u, manager->numberOfRules());
  EXPECT_EQ("# Loaded " + first, manager->rule(0)->ruleName());
  EXPECT_EQ(" ", manager->rule(2)->ruleName());
  EXPECT_EQ("# Problem loading " + second, manager->rule(3)->ruleName());
  EXPECT_EQ("Version 4\n" + Orvane::PrefRules::RuleToSetPref::serializeOneRule("TracksWidth", "3",
    kelQt::RegExpImpl(".*", kelQt::RegExpImpl::CASE_INSENSITIVE, kelQt::RegExpImpl::REGEXP), {kelData::PLATFORM},
    nullptr, ""), written());

  EXPECT_EQ(1, manager->appendRuleFile(folder.file("missing.rul")));
  EXPECT_EQ(0, manager->loadRuleFiles({}, false));
  EXPECT_EQ(4u, manager->numberOfRules());
  EXPECT_EQ(0, manager->loadRuleFiles({}, true));
  EXPECT_EQ(0u, manager->numberOfRules());
  kelData::DataStore::Transaction txn;
  EXPECT_FALSE(store.scenarioProperties(&txn)->has_rulefile());
}

// A rule whose name expression is no regular expression is kept as written and applies to no entity: the warning
// names the file and the line it stands on, the line alone for a text of no file, neither for a rule added alone.
TEST_F(RuleFileTest, ANameExpressionThatIsNoRegularExpressionIsToldWithItsFileAndLine)
{
  const kelTest::ScratchDirectory folder;
  const std::string text = "# two rules\n" + line("TracksWidth", "3") + line("TracksWidth", "4", "(boat");
  const std::string file = folder.write("open.rul", text);
  const std::string told = "Invalid regular expression: (boat. The rule is kept and applies to no entity.";
  {
    kelTest::NotifyCapture capture;
    EXPECT_EQ(0, manager->appendRuleFile(file));
    EXPECT_EQ(file + ", line 3: " + told, capture.text(kelNotify::NOTIFY_WARN));
  }
  {
    kelTest::NotifyCapture capture;
    std::istringstream in(text);
    EXPECT_EQ(0, manager->deserializeRules(in));
    EXPECT_EQ("line 3: " + told, capture.text(kelNotify::NOTIFY_WARN));
  }
  {
    kelTest::NotifyCapture capture;
    const std::string alone = line("TracksWidth", "5", "(boat");
    std::vector<kelData::PrefRule*> added;
    EXPECT_EQ(0, manager->addSerializedRule(&added, alone.substr(0, alone.size() - 1), 4));
    EXPECT_EQ(told, capture.text(kelNotify::NOTIFY_WARN));
    EXPECT_EQ(1u, added.size());
  }
  size_t unmatched = 0;
  for (size_t row = 0; row < manager->numberOfRules(); ++row)
  {
    const kelQt::RegExpImpl expression = manager->rule(row)->nameFilter();
    if (expression.pattern() == "(boat")
      unmatched += !expression.match("(boat") && !expression.match("boat");
  }
  EXPECT_EQ(3u, unmatched);
}

// A rule file that holds no rule line loads no rule, and says so.
TEST_F(RuleFileTest, AFileOfNoRulesIsToldToLoadNone)
{
  const kelTest::ScratchDirectory folder;
  const std::string none = " holds no rules; none were loaded from it.";
  const struct
  {
    const char* what;
    std::string text;
    bool told;
  } cases[] = {
    {"an empty file", "", true},
    {"a version line, a comment and a blank line", "Version 4\n# only a note\n\n", true},
    {"a rule", line("TracksWidth", "3"), false},
  };
  for (const auto& row : cases)
  {
    const std::string file = folder.write("rules.rul", row.text);
    kelTest::NotifyCapture capture;
    EXPECT_EQ(0, manager->appendRuleFile(file)) << row.what;
    EXPECT_EQ(row.told ? "Pref rule file " + file + none : "", capture.text(kelNotify::NOTIFY_WARN)) << row.what;
    EXPECT_EQ("", capture.text(kelNotify::NOTIFY_ERROR)) << row.what;
  }
}

TEST_F(RuleFileTest, AFileThatIsNotReadIsNamedWithWhyAndItsRulesAreNotHeadedAsLoaded)
{
  const kelTest::ScratchDirectory folder;
  const std::string bad = folder.write("bad.rul", "\x7f\x01ELF garbage\n");
  const std::string missing = folder.file("nosuch.rul");
  const std::string good = folder.write("good.rul", line("TracksWidth", "3"));
  // A failed line among rules: the rules of the other lines are kept.
  const std::string part = folder.write("part.rul", "# kept\nruleName=TracksWidth\n" + line("TracksWidth", "4"));
  // A failed line and comments alone keep no rule.
  const std::string comments = folder.write("comments.rul", "# none\nruleName=TracksWidth\n");
  kelTest::NotifyCapture capture;
  EXPECT_EQ(4, manager->loadRuleFiles({bad, missing, good, part, comments}, true));
  EXPECT_NE(std::string::npos, capture.text().find("Could not open pref rule file " + missing + ": No such file or directory"))
    << capture.text();
  const auto& refused = manager->refusedFiles();
  ASSERT_EQ(4u, refused.size());
  EXPECT_EQ(bad, refused[0].name);
  EXPECT_EQ("Error parsing pref rule, found wrong number of tokens in rule\nPreference Rule error found on line: 1",
    refused[0].reason);
  EXPECT_EQ(missing, refused[1].name);
  EXPECT_EQ("No such file or directory", refused[1].reason);
  EXPECT_EQ(part, refused[2].name);
  EXPECT_EQ(comments, refused[3].name);
  const bool kept[] = {false, false, true, false};
  for (size_t file = 0; file < refused.size(); ++file)
    EXPECT_EQ(kept[file], refused[file].rulesKept) << refused[file].name;
  std::vector<std::string> headings;
  for (size_t row = 0; row < manager->numberOfRules(); ++row)
    if (manager->rule(row)->ruleName().rfind("# ", 0) == 0)
      headings.push_back(manager->rule(row)->ruleName());
  EXPECT_EQ((std::vector<std::string>{"# Problem loading " + bad, "# Loaded " + good, "# Problem loading " + part,
              "# kept", "# Problem loading " + comments, "# none"}), headings);

  // The next load starts afresh.
  EXPECT_EQ(0, manager->appendRuleFile(good));
  EXPECT_TRUE(manager->refusedFiles().empty());

  // A FIFO is refused unread: the test holds its writer, so that a reader that opened it would not wait.
  const std::string fifo = folder.file("pipe.rul");
  const kelTest::HeldFifo held(fifo);
  EXPECT_EQ(1, manager->appendRuleFile(fifo));
  ASSERT_EQ(1u, manager->refusedFiles().size());
  EXPECT_EQ("Not a regular file", manager->refusedFiles()[0].reason);
  EXPECT_FALSE(held.deadlinePassed());
}

TEST_F(RuleFileTest, ALineLongerThanTheBoundRefusesTheFileWithTheLineAndKeepsTheRulesBeforeIt)
{
  const kelTest::ScratchDirectory folder;
  const std::string comment = "# " + std::string(kelCore::MAX_LINE_LENGTH - 2, 'x');
  // A rule line continued by its backslash over short lines up to the one that names its category filters, the
  // entry they join into (line feeds between them) `joined` bytes long.
  const auto continued = [](size_t joined) {
    const std::string first = "ruleName=TracksWidth ruleValue=\"5\"  nameExpression=\"\\";
    const std::string last = "\"  entityType=  categoryFilters=\"\"";
    std::string text = first;
    size_t size = first.size() + 1 + last.size();
    for (; size + 100 <= joined; size += 100)
      text += "\n" + std::string(99, 'y');
    return text + "\n" + std::string(joined - size - 1, 'y') + "\n" + last + "\n";
  };
  const struct
  {
    const char* what;
    std::string text;
    int answer;
    size_t rules;  ///< the rules held after the heading: the file's rules and comment lines
    std::string reason;
  } cases[] = {
    {"a line of the bound", line("TracksWidth", "3") + comment + "\n" + line("TracksWidth", "4"), 0, 3, ""},
    {"a line of the bound ending in CR LF", line("TracksWidth", "3") + comment + "\r\n" + line("TracksWidth", "4"), 0,
     3, ""},
    {"a line a byte past the bound", line("TracksWidth", "3") + comment + "x\n" + line("TracksWidth", "4"), 1, 1,
     "Preference rule file reading stopped: Line 2 is longer than 1048576 bytes"},
    {"a rule continued to the bound", line("TracksWidth", "3") + continued(kelCore::MAX_LINE_LENGTH), 0, 2, ""},
    // The bound ends the entry as the end of the text would: the entry fails for want of its category filter token,
    // and the line that would pass the bound is read as the next entry, the rule after it as usual. The entry runs
    // over the 10 484 lines of 99 bytes and the shorter one after them.
    {"a rule continued a byte past the bound",
     line("TracksWidth", "3") + continued(kelCore::MAX_LINE_LENGTH + 1) + line("TracksWidth", "4"), 1, 2,
     "Error parsing pref rule, found wrong number of tokens in rule\nPreference Rule error found on line: 2 "
     "(continued by its backslash through line 10487)"},
  };
  for (const auto& row : cases)
  {
    const std::string path = folder.write("long.rul", row.text);
    EXPECT_EQ(row.answer, manager->loadRuleFiles({path}, true)) << row.what;
    EXPECT_EQ(row.rules + 1, manager->numberOfRules()) << row.what;
    if (row.reason.empty())
      EXPECT_TRUE(manager->refusedFiles().empty()) << row.what;
    else
    {
      ASSERT_EQ(1u, manager->refusedFiles().size()) << row.what;
      EXPECT_EQ(row.reason, manager->refusedFiles()[0].reason) << row.what;
    }
  }
}

}
