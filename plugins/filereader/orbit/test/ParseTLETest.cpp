/*
 * Runs the two-line element parser on small files written for each test and checks what it leaves
 * behind: the return code, the map of sets keyed by satellite number, the notifications in order,
 * and the text on standard output. Most tests go through parse(), which gathers all of these into
 * one Parse value; tests that need a path of their own, a null map or a map with earlier content
 * call the parser directly. In these tests 0 comes back when at least one set was read to the end
 * of the text, and -2 when the file failed as a whole. The help text is expected on standard
 * output when a set is left out or no set is found, and its wording is checked at the end.
 */
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <gtest/gtest.h>
#include "core/text/LineReader.h"
#include "plugins/filereader/orbit/ParseTLE.h"
#include "testing/ElementSets.h"
#include "testing/HeldFifo.h"
#include "testing/NotifyCapture.h"
#include "testing/ScratchDirectory.h"

namespace
{

using orbitTest::ISS_1;
using orbitTest::ISS_2;
using orbitTest::STS_1;
using orbitTest::STS_2;
using orbitTest::GEO_1;
using orbitTest::GEO_2;

/// One parse of a file with the given content: result, sets, messages and standard output.
struct Parse
{
  // In these tests 0 for a file that was read, even if some of its sets were left out, and -2 for
  // one that failed.
  int32_t result = 0;
  ParseTLE::TwoLineElementMap sets;
  // In the order they were given; several tests compare them by index.
  std::vector<kelTest::NotifyCapture::Message> messages;
  std::string output;
  std::string path;  ///< the file's path, gone after the parse
};

// Writes the contents to a scratch file and parses it with an empty map. The file has to be
// written before the captures begin and the messages copied out before the capture goes out of
// scope, so that the result holds just what the parser did.
Parse parse(const std::string& contents)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.write("sats.tle", contents);
  // Has to be in place before the parser runs, or its messages would not be held for the copy
  // below.
  kelTest::NotifyCapture capture;
  Parse parsed;
  parsed.path = path;
  // GoogleTest allows one capture of standard output at a time, so each start needs its matching
  // GetCapturedStdout() before the next parse.
  testing::internal::CaptureStdout();
  parsed.result = ParseTLE::parseTLEFile(path, &parsed.sets);
  parsed.output = testing::internal::GetCapturedStdout();
  parsed.messages = capture.messages();
  return parsed;
}

// Takes the help text from the function that writes it, so the tests that expect it on standard
// output don't repeat its wording; HelpTextDescribesTheFormat checks the wording itself.
std::string helpText()
{
  std::ostringstream out;
  ParseTLE::correctTLEFormat(out);
  return out.str();
}

// The input mixes LF and CRLF line ends, empty lines between sets, white space after a name and
// after an element line, and a last line without a line end. White space at the end of a line must
// be dropped, so "STS 114  \r" gives the name "STS 114" and the element lines compare equal to
// their plain constants.
TEST(ParseTLETest, ReadsNamedSetsInSatelliteNumberOrder)
{
  const Parse p = parse("ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n\n\nSTS 114  \r\n" + STS_1 + " \t\r\n" + STS_2
    + "\r\n  GEO one\n" + GEO_1 + "\n" + GEO_2);
  EXPECT_EQ(0, p.result);
  EXPECT_TRUE(p.messages.empty());
  EXPECT_EQ("", p.output);
  ASSERT_EQ(3u, p.sets.size());
  // The file holds the satellites as 25544, 28775, 26038; walking the map gives them in key order,
  // so the set that came last in the file is second here.
  auto it = p.sets.begin();
  EXPECT_EQ(25544, it->first);
  EXPECT_EQ("ISS (ZARYA)", it->second.name);
  EXPECT_EQ(ISS_1, it->second.line1);
  EXPECT_EQ(ISS_2, it->second.line2);
  ++it;
  EXPECT_EQ(26038, it->first);
  EXPECT_EQ("  GEO one", it->second.name);  // leading white space stays
  ++it;
  EXPECT_EQ(28775, it->first);
  EXPECT_EQ("STS 114", it->second.name);
  EXPECT_EQ(STS_1, it->second.line1);
  EXPECT_EQ(STS_2, it->second.line2);
}

TEST(ParseTLETest, SetsWithoutNameLinesAreNamedFromLineOne)
{
  const Parse p = parse(STS_1 + "\n" + STS_2 + "\n" + ISS_1 + "\n" + ISS_2 + "\n");
  EXPECT_EQ(0, p.result);
  ASSERT_EQ(2u, p.sets.size());
  EXPECT_EQ("OIN 25544U", p.sets.at(25544).name);
  EXPECT_EQ("OIN 28775U", p.sets.at(28775).name);
}

// A repeated number is a warning and not a broken set: the result stays 0, the first set's name is
// kept, and no help text is printed.
TEST(ParseTLETest, RepeatedSatelliteNumberKeepsTheFirstSet)
{
  const Parse p = parse("FIRST\n" + ISS_1 + "\n" + ISS_2 + "\nSECOND\n" + ISS_1 + "\n" + ISS_2 + "\n");
  EXPECT_EQ(0, p.result);
  ASSERT_EQ(1u, p.sets.size());
  EXPECT_EQ("FIRST", p.sets.at(25544).name);
  ASSERT_EQ(1u, p.messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, p.messages[0].severity);
  EXPECT_EQ("Warning during processing TLE file, two entries with the same ID - the second will be ignored.",
    p.messages[0].text);
  EXPECT_EQ("", p.output);
}

// With no whole set in the file the result is -2, the map stays empty and the help text is printed
// once, whatever number of messages came before it.
TEST(ParseTLETest, FilesWithoutAWholeSetFailWithTheHelpText)
{
  // The messages are errors, expected in this order and no others.
  struct Case
  {
    const char* what;
    std::string contents;
    std::vector<std::string> messages;  ///< after the file's path, but for the first two
  };
  const Case cases[] = {
    {"empty file", "", {"Error processing satellite name"}},
    {"only empty lines", "\n\n  \r\n\t\n", {"Error processing satellite name"}},
    {"name without lines", "ISS (ZARYA)\n",
      {" line 2: element line 1 of \"ISS (ZARYA)\" is missing at the end of the file; the set is left out"}},
    {"line 1 too short", "ISS\n" + ISS_1.substr(0, 68) + "\n" + ISS_2 + "\n",
      {" line 2: element line 1 of \"ISS\" has 68 characters, not 69; the set is left out"}},
    {"line 1 with leading blank", "ISS\n " + ISS_1 + "\n" + ISS_2 + "\n",
      {" line 2: element line 1 of \"ISS\" is missing; the set is left out",
        " line 2: element line 1 of \"OIN 25544U\" has 70 characters, not 69; the set is left out"}},
    {"line 2 missing", "ISS\n" + ISS_1 + "\n",
      {" line 3: element line 2 of \"ISS\" is missing at the end of the file; the set is left out"}},
    {"line 2 missing without name", ISS_1,
      {" line 2: element line 2 of \"OIN 25544U\" is missing at the end of the file; the set is left out"}},
    {"line 2 too long", "ISS\n" + ISS_1 + "\n" + ISS_2 + "0\n",
      {" line 3: element line 2 of \"ISS\" has 70 characters, not 69; the set is left out"}},
  };
  const std::string help = helpText();
  for (const Case& c : cases)
  {
    const Parse p = parse(c.contents);
    EXPECT_EQ(-2, p.result) << c.what;
    // Asserted, not just expected, because the loop below indexes the parser's messages by the
    // expected count.
    ASSERT_EQ(c.messages.size(), p.messages.size()) << c.what;
    for (size_t i = 0; i < c.messages.size(); ++i)
    {
      EXPECT_EQ(kelNotify::NOTIFY_ERROR, p.messages[i].severity) << c.what;
      // A leading blank marks an expected text that follows the file's path. The texts for files
      // with no set at all carry no path and are compared as they stand.
      EXPECT_EQ(c.messages[i][0] == ' ' ? p.path + c.messages[i] : c.messages[i], p.messages[i].text) << c.what;
    }
    EXPECT_EQ(help, p.output) << c.what;
    EXPECT_TRUE(p.sets.empty()) << c.what;
  }
}

// A set cut short, run on or without a line is left out, told with its line and its name, and the sets around it
// are read: a line in an element line's place that does not begin with that line's number begins the next set.
TEST(ParseTLETest, ASetOfBrokenFramingIsLeftOutAndTheOthersRead)
{
  // Each case breaks one set and expects one message for it, so a set with two broken lines is
  // told for its first one alone.
  struct Case
  {
    const char* what;
    std::string contents;
    std::string message;  ///< after the file's path
    std::map<int32_t, std::string> names;  ///< of the sets read
  };
  const std::string good = "ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n";
  const std::string geo = "GEO one\n" + GEO_1 + "\n" + GEO_2 + "\n";
  const std::string longName = "A NAME LINE OF FOUR OR MORE FIELDS THAT RUNS ON PAST SIXTY-NINE CHARACTERS";
  const Case cases[] = {
    {"line 2 cut in the middle", good + "STS 114\n" + STS_1 + "\n" + STS_2.substr(0, 60) + "\n" + geo,
      " line 6: element line 2 of \"STS 114\" has 60 characters, not 69; the set is left out",
      {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}}},
    {"line 1 cut, its line 2 passed over", good + "STS 114\n" + STS_1.substr(0, 40) + "\n" + STS_2 + "\n" + geo,
      " line 5: element line 1 of \"STS 114\" has 40 characters, not 69; the set is left out",
      {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}}},
    {"both lines cut, told once", "STS 114\n" + STS_1.substr(0, 40) + "\n" + STS_2.substr(0, 30) + "\n" + geo,
      " line 2: element line 1 of \"STS 114\" has 40 characters, not 69; the set is left out", {{26038, "GEO one"}}},
    {"line 2 missing before a named set", "STS 114\n" + STS_1 + "\n" + good,
      " line 3: element line 2 of \"STS 114\" is missing; the set is left out", {{25544, "ISS (ZARYA)"}}},
    {"line 1 run on before a set without a name", "STS 114\n" + ISS_1 + "0\n" + GEO_1 + "\n" + GEO_2 + "\n",
      " line 2: element line 1 of \"STS 114\" has 70 characters, not 69; the set is left out",
      {{26038, "OIN 26038U"}}},
    {"line 1 missing before a named set", "STS 114\n" + good,
      " line 2: element line 1 of \"STS 114\" is missing; the set is left out", {{25544, "ISS (ZARYA)"}}},
    {"name line read as an overlong line 1", longName + "\n" + ISS_1 + "\n" + ISS_2 + "\n",
      " line 1: element line 1 of \"OIN NAME\" has 74 characters, not 69; the set is left out",
      {{25544, "OIN 25544U"}}},
    {"line 2 missing at the end", good + "STS\n" + STS_1 + "\n",
      " line 6: element line 2 of \"STS\" is missing at the end of the file; the set is left out",
      {{25544, "ISS (ZARYA)"}}},
  };
  const std::string help = helpText();
  for (const Case& c : cases)
  {
    const Parse p = parse(c.contents);
    // One whole set is enough for success, even though an error was given for another.
    EXPECT_EQ(0, p.result) << c.what;
    ASSERT_EQ(1u, p.messages.size()) << c.what;
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, p.messages[0].severity) << c.what;
    EXPECT_EQ(p.path + c.message, p.messages[0].text) << c.what;
    // Equality with a single copy also shows that the help text is printed once per file.
    EXPECT_EQ(help, p.output) << c.what;
    // The names are collected into a map of their own and compared whole, so a set too many fails
    // the test as surely as a missing one.
    std::map<int32_t, std::string> names;
    for (const auto& [number, set] : p.sets)
    {
      names[number] = set.name;
      // Holds for the sets that were kept: both lines have their full 69 characters, so no part of
      // a cut or overlong line got into the map.
      EXPECT_EQ(69u, set.line1.size()) << c.what;
      EXPECT_EQ(69u, set.line2.size()) << c.what;
    }
    EXPECT_EQ(c.names, names) << c.what;
  }
}

// Empty lines are passed over inside a set as between sets: the set keeps its name.
TEST(ParseTLETest, EmptyLinesInsideASetArePassedOver)
{
  // The cases put the gap at each place inside a set. A line of blanks, tabs and a carriage return
  // counts as empty too, and the last case ends without a line end.
  const struct
  {
    const char* what;
    std::string contents;
  } cases[] = {
    {"after the name", "ISS (ZARYA)\n\n" + ISS_1 + "\n" + ISS_2 + "\n"},
    {"before line 2", "ISS (ZARYA)\n" + ISS_1 + "\n \t\r\n" + ISS_2 + "\n"},
    {"after the name and before line 2", "ISS (ZARYA)\n\n\n" + ISS_1 + "\n\n" + ISS_2},
  };
  for (const auto& c : cases)
  {
    const Parse p = parse(c.contents);
    EXPECT_EQ(0, p.result) << c.what;
    EXPECT_TRUE(p.messages.empty()) << c.what;
    EXPECT_EQ("", p.output) << c.what;
    ASSERT_EQ(1u, p.sets.size()) << c.what;
    // The name would be "OIN 25544U" if an empty line made the parser forget the name line before
    // it.
    EXPECT_EQ("ISS (ZARYA)", p.sets.at(25544).name) << c.what;
    EXPECT_EQ(ISS_1, p.sets.at(25544).line1) << c.what;
    EXPECT_EQ(ISS_2, p.sets.at(25544).line2) << c.what;
  }
}

// A file whose text ends at a byte that no line of text holds before its first set is whole is refused as no
// element set file, naming the line and the byte, without quoting its bytes as names or giving the help text; tabs,
// vertical tabs, form feeds and bytes above 0x7f (UTF-8 names) are text.
TEST(ParseTLETest, AFileOfBytesNoTextHoldsFromItsStartIsRefusedAsNoElementFile)
{
  // The string with NUL bytes is built with its length, 10, since a plain literal would end at the
  // first NUL. Its literal is split after \x7f because the E that follows is a hexadecimal digit
  // and would be read as part of the escape.
  const struct
  {
    const char* what;
    std::string contents;
    std::string message;  ///< after the file's path; empty when the file is read
  } cases[] = {
    {"a program's header in the first line",
      std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10) + "\n" + ISS_1 + "\n" + ISS_2,
      " is not a two-line element file: line 1 holds the byte 0x7f, which no line of text holds"},
    {"an escape in a name", "ISS \x1b[1m\n" + ISS_1 + "\n" + ISS_2 + "\n",
      " is not a two-line element file: line 1 holds the byte 0x1b, which no line of text holds"},
    {"padding before the first set's line 2", "ISS\n" + ISS_1 + "\n" + std::string(100, '\0'),
      " is not a two-line element file: line 3 holds the byte 0x00, which no line of text holds"},
    {"text bytes", "ISS\t(ZARYA)\v\f \xc3\xa9\n" + ISS_1 + "\n" + ISS_2 + "\n", ""},
  };
  for (const auto& c : cases)
  {
    const Parse p = parse(c.contents);
    // The case with an empty message is the counterpart to the others: its tab, vertical tab, form
    // feed and UTF-8 bytes must pass without a message.
    if (c.message.empty())
    {
      EXPECT_EQ(0, p.result) << c.what;
      EXPECT_TRUE(p.messages.empty()) << c.what;
      continue;
    }
    EXPECT_EQ(-2, p.result) << c.what;
    ASSERT_EQ(1u, p.messages.size()) << c.what;
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, p.messages[0].severity) << c.what;
    EXPECT_EQ(p.path + c.message, p.messages[0].text) << c.what;
    // Unlike the files that fail for want of a whole set, a refused file gets one message and no
    // help text.
    EXPECT_EQ("", p.output) << c.what;
    EXPECT_TRUE(p.sets.empty()) << c.what;
  }
}

// The first byte that no line of text holds ends the text of a file of element sets: the sets before it are read,
// the part of its line before it being the text's last line, and what follows is told with the byte's line: padding
// to the end of the file (NUL bytes, the old end-of-file byte 0x1a, white space) as a warning, anything else as an
// error that leaves it out.
TEST(ParseTLETest, TheSetsBeforeAByteNoTextHoldsAreReadAndWhatFollowsIsToldByLine)
{
  const std::string good = "ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n";
  const std::string geo = "GEO one\n" + GEO_1 + "\n" + GEO_2 + "\n";
  // The shared middle of both kinds of message; the case adds the line and the byte before it, and
  // one of the two endings below completes it.
  const std::string ends = ", which no line of text holds, ends the text; ";
  const std::string padding = ends +
    "only padding follows it to the end of the file (NUL bytes, end-of-file bytes 0x1a and white space), and the "
    "element sets before it are read";
  const std::string leftOut = ends + "the element sets before it are read and the rest of the file is left out";
  const std::string nuls(4096, '\0');
  // Padding of NUL bytes on lines of their own, more than the reader takes from the file at once.
  std::string paddedLines;
  // Gives 70000 lines of two bytes, 140000 bytes in all.
  for (int i = 0; i < 70000; ++i)
    paddedLines.append("\0\n", 2);
  using Message = std::pair<kelNotify::NotifySeverity, std::string>;  ///< the text after the file's path
  // The messages are expected in the order given. A set that the end of the text cuts short is
  // told first, and the byte that ended the text after it.
  const struct
  {
    const char* what;
    std::string contents;
    std::vector<Message> messages;
    std::map<int32_t, std::string> names;  ///< of the sets read
    bool help;                             ///< whether the help text follows, for a set left out
  } cases[] = {
    {"two sets padded out with NUL bytes", good + geo + nuls,
      {{kelNotify::NOTIFY_WARN, " line 7: the byte 0x00" + padding}}, {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}},
      false},
    {"NUL bytes of lines and blanks", good + geo + std::string("\0\0\n \0\r\n\0\t\n\n\0", 12),
      {{kelNotify::NOTIFY_WARN, " line 7: the byte 0x00" + padding}}, {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}},
      false},
    {"NUL bytes beyond the line bound", good + geo + std::string(kelCore::MAX_LINE_LENGTH + 10, '\0'),
      {{kelNotify::NOTIFY_WARN, " line 7: the byte 0x00" + padding}}, {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}},
      false},
    {"an end-of-file byte after the last line", good + geo + "\x1a",
      {{kelNotify::NOTIFY_WARN, " line 7: the byte 0x1a" + padding}}, {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}},
      false},
    {"an end-of-file byte ending the last line", good + "GEO one\r\n" + GEO_1 + "\r\n" + GEO_2 + "\x1a",
      {{kelNotify::NOTIFY_WARN, " line 6: the byte 0x1a" + padding}}, {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}},
      false},
    {"one set ending in an end-of-file byte", good + std::string("\r\n\x1a\0\0", 5),
      {{kelNotify::NOTIFY_WARN, " line 5: the byte 0x1a" + padding}}, {{25544, "ISS (ZARYA)"}}, false},
    {"a control byte and text after a set", good + "\n\x01\x9b junk\n",
      {{kelNotify::NOTIFY_ERROR, " line 5: the byte 0x01" + leftOut}}, {{25544, "ISS (ZARYA)"}}, false},
    {"text after more padding than a read takes at once", good + geo + paddedLines + "junk\n",
      {{kelNotify::NOTIFY_ERROR, " line 7: the byte 0x00" + leftOut}}, {{25544, "ISS (ZARYA)"}, {26038, "GEO one"}},
      false},
    {"a set after NUL bytes", good + std::string("\0\0\n", 3) + geo,
      {{kelNotify::NOTIFY_ERROR, " line 4: the byte 0x00" + leftOut}}, {{25544, "ISS (ZARYA)"}}, false},
    {"a set cut by padding", good + "GEO one\n" + GEO_1 + "\n" + nuls,
      {{kelNotify::NOTIFY_ERROR, " line 6: element line 2 of \"GEO one\" is missing where the text ends; the set is "
        "left out"}, {kelNotify::NOTIFY_WARN, " line 6: the byte 0x00" + padding}}, {{25544, "ISS (ZARYA)"}}, true},
    {"a line cut by padding", good + "GEO one\n" + GEO_1 + "\n" + GEO_2.substr(0, 30) + nuls,
      {{kelNotify::NOTIFY_ERROR, " line 6: element line 2 of \"GEO one\" has 30 characters, not 69; the set is left "
        "out"}, {kelNotify::NOTIFY_WARN, " line 6: the byte 0x00" + padding}}, {{25544, "ISS (ZARYA)"}}, true},
    {"an end-of-file byte in a name before its set", good + "GEO one\x1a\n" + GEO_1 + "\n" + GEO_2 + "\n",
      {{kelNotify::NOTIFY_ERROR, " line 4: element line 1 of \"GEO one\" is missing where the text ends; the set is "
        "left out"}, {kelNotify::NOTIFY_ERROR, " line 4: the byte 0x1a" + leftOut}}, {{25544, "ISS (ZARYA)"}}, true},
  };
  const std::string help = helpText();
  for (const auto& c : cases)
  {
    const Parse p = parse(c.contents);
    // Every case has the whole ISS set before the byte, so the file counts as read even where the
    // rest of it is left out.
    EXPECT_EQ(0, p.result) << c.what;
    std::vector<Message> messages;
    // rfind() with position 0 matches only at the start, so the path is cut off where it leads the
    // message. A text without the path is kept as it is and then shows up in the comparison.
    for (const kelTest::NotifyCapture::Message& message : p.messages)
      messages.emplace_back(message.severity,
        message.text.rfind(p.path, 0) == 0 ? message.text.substr(p.path.size()) : message.text);
    EXPECT_EQ(c.messages, messages) << c.what;
    std::map<int32_t, std::string> names;
    for (const auto& [number, set] : p.sets)
      names[number] = set.name;
    EXPECT_EQ(c.names, names) << c.what;
    // The byte itself does not bring the help text; a set left out because of it does.
    EXPECT_EQ(c.help ? help : "", p.output) << c.what;
  }
}

// A message quotes the first 40 characters of a long name.
TEST(ParseTLETest, MessagesQuoteTheStartOfALongName)
{
  const std::string name(39, 'N');
  const Parse p = parse(name + "ab\n" + ISS_1 + "\n" + name + "a\n" + ISS_1);
  ASSERT_EQ(2u, p.messages.size());
  EXPECT_EQ(p.path + " line 3: element line 2 of \"" + name + "a...\" is missing; the set is left out",
    p.messages[0].text);
  EXPECT_EQ(p.path + " line 5: element line 2 of \"" + name + "a\" is missing at the end of the file; the set is "
    "left out", p.messages[1].text);
}

TEST(ParseTLETest, ExactlySixtyNineCharacterNameShiftsTheLines)
{
  // A name line of four or more fields and exactly 69 characters is line 1 of an unnamed set: the
  // real line 1 becomes its line 2, and the real line 2 starts another unnamed set that has no line 2.
  const std::string name = "THIS NAME LINE HAS FOUR OR MORE FIELDS AND SIXTY-NINE CHARACTERS 0123";
  ASSERT_EQ(69u, name.size());
  const Parse p = parse(name + "\n" + ISS_1 + "\n" + ISS_2 + "\n");
  EXPECT_EQ(0, p.result);
  ASSERT_EQ(1u, p.sets.size());
  EXPECT_EQ("OIN NAME", p.sets.begin()->second.name);
  EXPECT_EQ(ISS_1, p.sets.begin()->second.line2);
  // The name line's last character is no checksum of it.
  ASSERT_EQ(2u, p.messages.size());
  EXPECT_EQ(kelNotify::NOTIFY_WARN, p.messages[0].severity);
  EXPECT_EQ(p.path + " line 1: element line 1 of \"OIN NAME\" (satellite 0) ends in checksum '3' where its characters "
    "give 4; the set is read as it is", p.messages[0].text);
  EXPECT_EQ(p.path + " line 4: element line 2 of \"OIN 25544\" is missing at the end of the file; the set is left out",
    p.messages[1].text);
}

// A wrong checksum is warned of, naming the file's line, the element line and the satellite, and the set is
// read as it is. A minus sign counts one, letters, blanks, points and plus signs nothing.
TEST(ParseTLETest, WrongChecksumsAreWarnedOfAndTheSetsReadAsTheyAre)
{
  // Replaces the character in column 69, the checksum, and leaves the length at 69, so that the
  // line is not turned away for its length. It works on a copy, so the shared constants stay as
  // they are.
  const auto withLast = [](std::string line, char last) {
    line.back() = last;
    return line;
  };
  struct Case
  {
    std::string file;
    std::vector<std::string> warnings;
  };
  // The right digits are 7 for this line and 6 for the next, so both replacements are wrong by
  // one.
  const std::string iss1 = withLast(ISS_1, '8');
  const std::string sts2 = withLast(STS_2, '5');
  const Case cases[] = {
    {"ISS (ZARYA)\n" + ISS_1 + "\n" + ISS_2 + "\n" + STS_1 + "\n" + STS_2 + "\n", {}},
    {"ISS (ZARYA)\n" + iss1 + "\n" + ISS_2 + "\n",
      {" line 2: element line 1 of \"ISS (ZARYA)\" (satellite 25544) ends in checksum '8' where its characters give "
       "7; the set is read as it is"}},
    {"\n" + STS_1 + "\n" + sts2 + "\nISS (ZARYA)\n" + iss1 + "\n" + withLast(ISS_2, 'x') + "\n",
      {" line 3: element line 2 of \"OIN 28775U\" (satellite 28775) ends in checksum '5' where its characters give "
       "6; the set is read as it is",
        " line 5: element line 1 of \"ISS (ZARYA)\" (satellite 25544) ends in checksum '8' where its characters give "
        "7; the set is read as it is",
        " line 6: element line 2 of \"ISS (ZARYA)\" (satellite 25544) ends in checksum 'x' where its characters give "
        "7; the set is read as it is"}},
  };
  for (const Case& c : cases)
  {
    const Parse p = parse(c.file);
    EXPECT_EQ(0, p.result) << c.file;
    ASSERT_EQ(c.warnings.size(), p.messages.size()) << c.file;
    for (size_t i = 0; i < c.warnings.size(); ++i)
    {
      EXPECT_EQ(kelNotify::NOTIFY_WARN, p.messages[i].severity);
      EXPECT_EQ(p.path + c.warnings[i], p.messages[i].text);
    }
  }
  const Parse p = parse("ISS (ZARYA)\n" + iss1 + "\n" + ISS_2 + "\n");
  ASSERT_EQ(1u, p.sets.size());
  EXPECT_EQ(iss1, p.sets.at(25544).line1);
  EXPECT_EQ(ISS_2, p.sets.at(25544).line2);
}

// A path that cannot be read gives one error with its reason and -2, and prints nothing, since the
// help text is about a file's format.
TEST(ParseTLETest, UnreadableFileFailsWithoutTheHelpText)
{
  kelTest::ScratchDirectory directory;
  // A missing file; a folder and a FIFO (a writer holds it), which are no files to read.
  const kelTest::HeldFifo fifo(directory.file("fifo.tle"));
  const std::pair<std::string, std::string> cases[] = {{directory.file("missing.tle"), "No such file or directory"},
    {directory.path(), "Not a regular file"}, {directory.file("fifo.tle"), "Not a regular file"}};
  for (const auto& [path, reason] : cases)
  {
    kelTest::NotifyCapture capture;
    ParseTLE::TwoLineElementMap sets;
    testing::internal::CaptureStdout();
    EXPECT_EQ(-2, ParseTLE::parseTLEFile(path, &sets));
    EXPECT_EQ("", testing::internal::GetCapturedStdout()) << path;
    EXPECT_EQ("Cannot open input TLE file <" + path + ">: " + reason, capture.text());
    ASSERT_EQ(1u, capture.messages().size()) << path;
    EXPECT_EQ(kelNotify::NOTIFY_ERROR, capture.messages()[0].severity);
  }
  // Asked after the loop, when the FIFO, the last of the cases, has been tried.
  EXPECT_FALSE(fifo.deadlinePassed());
}

TEST(ParseTLETest, ALineLongerThanTheBoundAfterAGoodSetFailsTheFile)
{
  // A read that stopped at a line too long read no file to its end, though the sets before it were good.
  kelTest::ScratchDirectory directory;
  const std::string path =
    directory.write("long.tle", "ISS\n" + ISS_1 + "\n" + ISS_2 + "\n" + std::string(kelCore::MAX_LINE_LENGTH + 1, 'x'));
  kelTest::NotifyCapture capture;
  ParseTLE::TwoLineElementMap sets;
  testing::internal::CaptureStdout();
  EXPECT_EQ(-2, ParseTLE::parseTLEFile(path, &sets));
  // The printed text is not looked at, but the capture has to be ended, or the next one in this
  // program could not start.
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(2u, capture.messages().size());
  EXPECT_EQ(path + ": Line 4 is longer than 1048576 bytes", capture.messages()[0].text);
  EXPECT_EQ("Error processing satellite name", capture.messages()[1].text);
}

// The path names no file, yet no message about opening it comes, so a null map is turned down
// without a report of any kind.
TEST(ParseTLETest, NullMapFailsSilently)
{
  kelTest::NotifyCapture capture;
  EXPECT_EQ(-2, ParseTLE::parseTLEFile("/nonexistent/sats.tle", nullptr));
  EXPECT_EQ("", capture.text());
}

// The parser adds to the map and does not empty it first: the set under number 1 is still there
// next to the new 25544.
TEST(ParseTLETest, KeepsSetsTheCallerHadAndSetsTheOutputPrecision)
{
  kelTest::ScratchDirectory directory;
  const std::string path = directory.write("sats.tle", "ISS\n" + ISS_1 + "\n" + ISS_2 + "\n");
  ParseTLE::TwoLineElementMap sets;
  sets[1] = ParseTLE::TwoLineElement{"OLD", "a", "b"};
  // Parsing leaves std::cout at 12 digits. The old precision is put back after the check so that
  // later tests in the program print as before.
  const std::streamsize before = std::cout.precision();
  EXPECT_EQ(0, ParseTLE::parseTLEFile(path, &sets));
  EXPECT_EQ(12, std::cout.precision());
  std::cout.precision(before);
  ASSERT_EQ(2u, sets.size());
  EXPECT_EQ("OLD", sets.at(1).name);
}

// Checks the text by line index, so a line added or removed shows up both in the count of 68 and
// in the lines after it.
TEST(ParseTLETest, HelpTextDescribesTheFormat)
{
  const std::string help = helpText();
  std::vector<std::string> lines;
  std::istringstream in(help);
  // std::getline drops the line ends, and an empty last element therefore means that the text
  // closes with an empty line.
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  ASSERT_EQ(68u, lines.size());
  EXPECT_EQ("", lines[0]);
  EXPECT_EQ("Example Format:  (NOTE: More than one satellite is allowed in the file)", lines[1]);
  EXPECT_EQ("ISS (ZARYA)", lines[3]);
  EXPECT_EQ(ISS_1, lines[4]);
  EXPECT_EQ(ISS_2, lines[5]);
  EXPECT_EQ("STS 114", lines[6]);
  EXPECT_EQ(69u, lines[7].size());
  EXPECT_EQ("1 28775", lines[7].substr(0, 7));
  EXPECT_EQ("2 28775", lines[8].substr(0, 7));
  EXPECT_EQ("Current Unclassified TLEs can be downloaded from:", lines[10]);
  // Only the leading tab of the address lines is checked here and below, which leaves the
  // addresses themselves open.
  EXPECT_EQ('\t', lines[11][0]);
  EXPECT_EQ('\t', lines[12][0]);
  EXPECT_EQ("A NORAD two-line element set consists of two 69-character lines of data which", lines[14]);
  EXPECT_EQ("The TLE format accepted by ORVANE is a three-line element set that includes the", lines[20]);
  EXPECT_EQ("Line 1: N NNNNNC NNNNNAAA NNNNN.NNNNNNNN +.NNNNNNNN +NNNNN-N +NNNNN-N N NNNNN", lines[24]);
  std::string ruler = "        ";
  for (int i = 0; i < 7; ++i)
    ruler += "1234567890";
  EXPECT_EQ(ruler, lines[26]);
  EXPECT_EQ("                 1         2         3         4         5         6         7", lines[27]);
  EXPECT_EQ("0.1    01-24   Common name for the object found in the Satellite Catalog", lines[31]);
  EXPECT_EQ("1.14   69      Checksum (Modulo 10)", lines[48]);
  EXPECT_EQ("               (Letters, blanks, periods, plus signs = 0; minus signs = 1)", lines[49]);
  EXPECT_EQ("2.10   69      Checksum (Modulo 10)", lines[62]);
  EXPECT_EQ("Detailed format specification can be found at the following URLs:", lines[64]);
  EXPECT_EQ('\t', lines[65][0]);
  EXPECT_EQ('\t', lines[66][0]);
  EXPECT_EQ("", lines[67]);
}

}
