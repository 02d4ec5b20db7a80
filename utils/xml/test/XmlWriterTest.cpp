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
  const std::string path = std::string(ORVANE_BUILD_DIR "/xml-writer-") +
    ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
  std::ofstream(path, std::ios::binary) << document;
  const int status = std::system(("xmllint --noout " + path + " 2>/dev/null").c_str());
  std::remove(path.c_str());
  return status == 0;
}

std::unique_ptr<XML::XmlTreeParser> parsed(const std::string& document)
{
  auto parser = std::make_unique<XML::XmlTreeParser>(false);
  std::istringstream in(document);
  parser->parse(in, nullptr, nullptr, 0);
  return parser;
}

TEST(XmlWriterTest, ElementTextReadsBackWithLineBreaksAsCarriageReturns)
{
  const struct
  {
    std::string value;
    std::string written;
    std::string read;
  } cases[] = {
    {"plain", "plain", "plain"},
    {"a<b", "<![CDATA[a<b]]>", "a<b"},
    {"a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>", "a]]>b"},
    {"x\r\ny\nz\r", "x&#xD;y&#xD;z&#xD;", "x\ry\rz\r"},
    {"\n\na&b\tc\r\rd>", "&#xD;&#xD;<![CDATA[a&b\tc]]>&#xD;&#xD;<![CDATA[d>]]>", "\r\ra&b\tc\r\rd>"},
    {"\xE9t\xC3\xA9", "", "\xC3\xA9t\xC3\xA9"},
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
    EXPECT_EQ(test.read, parser->root()->text()) << out.str();
  }
}

TEST(XmlWriterTest, DeclarationAttributesAndCommentsAreWellFormed)
{
  std::ostringstream out;
  {
    XML::XmlWriter writer(out);
    writer.writeXmlDeclaration("1.0", "UTF-8", true);
    writer.saveComment("a -- b ---");
    writer.saveComment("");
    writer.prepareAttribute("name", "Tom & \"Jerry\" <1>\n\t\xE9");
    writer.prepareAttribute("id", "7");
    writer.startBlock("bookmarks", "", "raw=\"1\"");
    writer.saveComment("ends in -");
    writer.writeTag("empty", "", "", "");
    writer.startBlock("inner", "", "");
  }
  EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
            "<!-- a - - b - - - -->\n"
            "<bookmarks raw=\"1\" name=\"Tom &amp; &quot;Jerry&quot; &lt;1&gt;&#xA;&#x9;\xC3\xA9\" id=\"7\">\n"
            " <!-- ends in - -->\n"
            " <empty />\n"
            " <inner>\n"
            " </inner>\n"
            "</bookmarks>\n",
    out.str());
  EXPECT_TRUE(xmllintAccepts(out.str()));
  const auto parser = parsed(out.str());
  ASSERT_NE(nullptr, parser->root());
  const std::vector<std::pair<std::string, std::string>> expected{{"raw", "1"}, {"name", "Tom & \"Jerry\" <1>\n\t\xC3\xA9"}, {"id", "7"}};
  EXPECT_EQ(expected, parser->root()->attributes());
}

TEST(XmlWriterTest, PreparedAttributesGoIntoTheNextTagOnly)
{
  std::ostringstream out;
  XML::XmlWriter writer(out);
  writer.prepareAttribute("a", "1");
  writer.writeXmlDeclaration("", "", false);
  writer.prepareAttribute("b", "2");
  writer.writeTag("x", "v", "", "");
  writer.writeTag("y", "w", "", "");
  EXPECT_EQ("<?xml a=\"1\" standalone=\"no\"?>\n<x b=\"2\">v</x>\n<y>w</y>\n", out.str());
}

}
