/*
 * Checks XmlWriter by the exact bytes it puts into a string stream, and for element text and for a
 * document of nested blocks also by what others make of them. Those two tests hand the output to
 * xmllint, which judges whether it is well formed, and to XmlTreeParser, whose tree must give back
 * the text or attributes. Where a test leaves blocks open, the writer lives in an inner scope,
 * because its destructor writes the missing end tags and the stream is complete only after that.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"

namespace
{

/// Whether xmllint accepts the document as well formed; the file is named after the running test,
/// since the tests run side by side.
bool xmllintAccepts(const std::string& document)
{
  // The name comes from the running test, so this can only be called from within a test body;
  // elsewhere current_test_info() is null.
  const std::string path = std::string(ORVANE_BUILD_DIR "/xml-writer-") +
    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before xmllint opens it.
  std::ofstream(path, std::ios::binary) << document;
  // Zero means that xmllint ran and accepted the document. If the shell can't find xmllint the
  // status is not zero either, so the calling test fails instead of passing unchecked.
  const int status = std::system(("xmllint --noout " + path + " 2>/dev/null").c_str());
  std::remove(path.c_str());
  return status == 0;
}

// Hands out the parser and not the root, since the tree lives only as long as its parser. The
// result of parse is dropped: a broken document may still leave a partial root, so the callers
// test for null and ask xmllint as well.
std::unique_ptr<XML::XmlTreeParser> parsed(const std::string& document)
{
  // With false the parser keeps line feeds and runs of blanks, which the comparisons of text need.
  auto parser = std::make_unique<XML::XmlTreeParser>(false);
  std::istringstream in(document);
  parser->parse(in, nullptr, nullptr, 0);
  return parser;
}

TEST(XmlWriterTest, ElementTextReadsBackAsItWas)
{
  const struct
  {
    // A std::string, so that a value can hold a NUL byte; such a case passes its length, as a
    // plain literal would end at the NUL.
    std::string value;
    // The expected bytes between the tags, or empty to skip that comparison. In "a]]>b" the "]]>"
    // would end the CDATA section early, so it is split: one section holds "a]]", the next ">b".
    std::string written;
    // Differs from value where Latin-1 bytes become UTF-8 or control characters are dropped:
    // "\xE9" reads back as "\xC3\xA9".
    std::string read;
  } cases[] = {
    {"plain", "plain", "plain"},
    {"  leading blanks", "  leading blanks", "  leading blanks"},
    {"quote \" and '", "quote \" and '", "quote \" and '"},
    {"a<b", "<![CDATA[a<b]]>", "a<b"},
    {"a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>", "a]]>b"},
    {"x\r\ny\nz\r", "x&#xD;&#xA;y&#xA;z&#xD;", "x\r\ny\nz\r"},
    {"\n\na&b\tc\r\rd>", "&#xA;&#xA;<![CDATA[a&b\tc]]>&#xD;&#xD;<![CDATA[d>]]>", "\n\na&b\tc\r\rd>"},
    {"\xE9t\xC3\xA9", "", "\xC3\xA9t\xC3\xA9"},
    // Latin-1 letters before symbols that would make them look like the start of a sequence that
    // is too long, a surrogate or past U+10FFFF; beside them well-formed sequences at the edges.
    {"\xFC\xB0\xB1\xB2 \xF4\xB0\xB1\xB2 \xED\xA1\xBF \xE0\x9F\xBF \xF0\x8F\xBF\xBF x\xC3",
      "\xC3\xBC\xC2\xB0\xC2\xB1\xC2\xB2 \xC3\xB4\xC2\xB0\xC2\xB1\xC2\xB2 \xC3\xAD\xC2\xA1\xC2\xBF "
      "\xC3\xA0\xC2\x9F\xC2\xBF \xC3\xB0\xC2\x8F\xC2\xBF\xC2\xBF x\xC3\x83",
      "\xC3\xBC\xC2\xB0\xC2\xB1\xC2\xB2 \xC3\xB4\xC2\xB0\xC2\xB1\xC2\xB2 \xC3\xAD\xC2\xA1\xC2\xBF "
      "\xC3\xA0\xC2\x9F\xC2\xBF \xC3\xB0\xC2\x8F\xC2\xBF\xC2\xBF x\xC3\x83"},
    {"\xF4\x8F\xBF\xBF \xF0\x90\x80\x80 \xED\x9F\xBF \xE0\xA0\x80",
      "\xF4\x8F\xBF\xBF \xF0\x90\x80\x80 \xED\x9F\xBF \xE0\xA0\x80",
      "\xF4\x8F\xBF\xBF \xF0\x90\x80\x80 \xED\x9F\xBF \xE0\xA0\x80"},
    // The first and last two-byte sequences, the first character after the surrogates and the last
    // before the non-characters; then the last surrogate and U+FFFF, just outside.
    {"\xC2\x80 \xDF\xBF \xEE\x80\x80 \xEF\xBF\xBD", "\xC2\x80 \xDF\xBF \xEE\x80\x80 \xEF\xBF\xBD",
      "\xC2\x80 \xDF\xBF \xEE\x80\x80 \xEF\xBF\xBD"},
    {"\xED\xBF\xBF \xEF\xBF\xBF", "\xC3\xAD\xC2\xBF\xC2\xBF \xC3\xAF\xC2\xBF\xC2\xBF",
      "\xC3\xAD\xC2\xBF\xC2\xBF \xC3\xAF\xC2\xBF\xC2\xBF"},
    {std::string("bell\x07, esc\x1B[0m\x0C, nul\0.", 22), "bell, esc[0m, nul.", "bell, esc[0m, nul."},
    {std::string("\x01<\x1F\t\x0B\n", 6), "<![CDATA[<\t]]>&#xA;", "<\t\n"},
    {"\xED\xA0\x80 \xE0\x80\x80 \xEF\xBF\xBE \xF4\x90\x80\x80 \xF0\x9F\x98\x80", "",
      "\xC3\xAD\xC2\xA0\xC2\x80 \xC3\xA0\xC2\x80\xC2\x80 \xC3\xAF\xC2\xBF\xC2\xBE \xC3\xB4\xC2\x90\xC2\x80\xC2\x80 "
      "\xF0\x9F\x98\x80"},
  };
  for (const auto& test : cases)
  {
    std::ostringstream out;
    {
      XML::XmlWriter writer(out);
      writer.writeTag("t", test.value, "not written", "");
    }
    if (!test.written.empty())
    {
      EXPECT_EQ("<t>" + test.written + "</t>\n", out.str()) << test.value;
    }
    EXPECT_TRUE(xmllintAccepts(out.str())) << out.str();
    const auto parser = parsed(out.str());
    ASSERT_NE(nullptr, parser->root()) << out.str();
    // "\r\n" survives only as character references, because a parser turns a raw carriage return
    // into a line feed.
    EXPECT_EQ(test.read, parser->root()->text()) << out.str();
  }
}

TEST(XmlWriterTest, DeclarationAttributesAndCommentsAreWellFormed)
{
  std::ostringstream out;
  {
    XML::XmlWriter writer(out);
    writer.writeXmlDeclaration("1.0", "UTF-8", true);
    // XML allows neither "--" inside a comment nor a "-" right before its end, so "---" is
    // expected as "- - -" with a blank before "-->".
    writer.saveComment("a -- b ---");
    writer.saveComment("");
    // Line feed, carriage return and tab must be written as references: a parser reads them as
    // blanks when they stand raw in an attribute value.
    writer.prepareAttribute("name", "Tom & \"Jerry\" <1>\n\r\t\xE9");
    writer.prepareAttribute("id", "7");
    writer.startBlock("bookmarks", "", "raw=\"1\"");
    writer.saveComment("ends in -");
    writer.writeTag("empty", "", "", "");
    // This block and "bookmarks" stay open on purpose; the destructor closes them, innermost
    // first.
    writer.startBlock("inner", "", "");
  }
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<!-- a - - b - - - -->\n"
            "<bookmarks raw=\"1\" name=\"Tom &amp; &quot;Jerry&quot; &lt;1&gt;&#xA;&#xD;&#x9;\xC3\xA9\" id=\"7\">\n"
            " <!-- ends in - -->\n"
            " <empty />\n"
            " <inner>\n"
            " </inner>\n"
            "</bookmarks>\n",
    out.str());
  EXPECT_TRUE(xmllintAccepts(out.str()));
  const auto parser = parsed(out.str());
  ASSERT_NE(nullptr, parser->root());
  // In document order: the raw text of startBlock comes before the prepared attributes, though
  // those were given earlier.
  const std::vector<std::pair<std::string, std::string>> expected{{"raw", "1"}, {"name", "Tom & \"Jerry\" <1>\n\r\t\xC3\xA9"}, {"id", "7"}};
  EXPECT_EQ(expected, parser->root()->attributes());
}

TEST(XmlWriterTest, PreparedAttributesGoIntoTheNextTagOnly)
{
  std::ostringstream out;
  // No inner scope is needed, as no block is opened and the output is complete after each call.
  XML::XmlWriter writer(out);
  writer.prepareAttribute("a", "1");
  // The declaration uses up "a", so "x" carries only "b" and "y" nothing.
  writer.writeXmlDeclaration("", "", false);
  writer.prepareAttribute("b", "2");
  writer.writeTag("x", "v", "", "");
  writer.writeTag("y", "w", "", "");
  EXPECT_EQ("<?xml a=\"1\" standalone=\"no\"?>\n<x b=\"2\">v</x>\n<y>w</y>\n", out.str());
}

TEST(XmlWriterTest, TheDeclarationNamesWhatIsGiven)
{
  struct Case
  {
    const char* version;
    const char* encoding;
    bool standalone;
    const char* line;
  };
  const Case cases[] = {
    {"1.0", "UTF-8", true, "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"},
    {"1.0", "", false, "<?xml version=\"1.0\" standalone=\"no\"?>\n"},
    {"", "", true, "<?xml standalone=\"yes\"?>\n"},
  };
  for (const Case& c : cases)
  {
    std::ostringstream out;
    XML::XmlWriter(out).writeXmlDeclaration(c.version, c.encoding, c.standalone);
    EXPECT_EQ(c.line, out.str());
  }
}

TEST(XmlWriterTest, ElementsAreIndentedByTheirDepth)
{
  std::ostringstream out;
  {
    XML::XmlWriter writer(out);
    writer.startBlock("Root", "", "");
    // One blank per element already open: none for Root, one for Item, two for Text, and an end
    // tag lines up with its start tag.
    writer.startBlock("Item", "", "a=\"1\"");
    writer.writeTag("Text", "x < y", "", "");
    writer.writeTag("Empty", "", "", "");
  }
  EXPECT_EQ("<Root>\n <Item a=\"1\">\n  <Text><![CDATA[x < y]]></Text>\n  <Empty />\n </Item>\n</Root>\n", out.str());
}

}
