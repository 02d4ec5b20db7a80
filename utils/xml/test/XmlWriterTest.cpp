#include <sstream>
#include <gtest/gtest.h>
#include "utils/xml/XmlWriter.h"

namespace {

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
    writer.startBlock("Item", "", "a=\"1\"");
    writer.writeTag("Text", "x < y", "", "");
    writer.writeTag("Empty", "", "", "");
  }
  EXPECT_EQ("<Root>\n <Item a=\"1\">\n  <Text><![CDATA[x < y]]></Text>\n  <Empty />\n </Item>\n</Root>\n", out.str());
}

}
