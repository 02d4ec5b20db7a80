/*
 * Tests Config, a tree of keyed text values, together with its XML form. Many tests parse text or
 * build a tree by hand, then check its keys, values and order, or write it with toXML, read it
 * back and compare the two trees. The rest cover the position and wording of parse errors, the
 * limits on nesting and size, editing with set, remove and merge, the referrer handed down to
 * children, and typed options that are read again after a merge.
 */
#include <gtest/gtest.h>

#include <osgEarth/Config>
#include <osgEarth/ConfigOptions>
#include <sstream>

using osgEarth::Config;

namespace {

Config parse(const std::string& xml)
{
  Config conf;
  Config::XMLError error;
  // EXPECT rather than ASSERT, because ASSERT can only be used in a function returning void. A
  // parse failure is therefore recorded, and the calling test goes on with whatever conf holds.
  EXPECT_TRUE(Config::fromXML(xml, conf, &error)) << error.str();
  return conf;
}

}

TEST(ConfigTest, ReadsAttributesAndElementsAsChildrenInDocumentOrder)
{
  const Config conf = parse("<image name=\"World\" driver=\"gdal\">\n"
                            "  <url>  world.tif </url>\n"
                            "  <time>2020-01-02</time>\n"
                            "  <filter kind=\"gamma\"><value>1.5</value></filter>\n"
                            "</image>\n");
  EXPECT_EQ("image", conf.key());
  EXPECT_EQ("", conf.value());
  // Attributes and elements both count as children: two attributes, then three elements. The blank
  // text between the elements adds neither a child nor a value.
  ASSERT_EQ(5u, conf.children().size());
  const char* keys[] = {"name", "driver", "url", "time", "filter"};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(keys[i], conf.children()[i].key());
  EXPECT_EQ("World", conf.value("name"));
  // The node itself keeps the blanks around a leaf's text, while looking the value up by key trims
  // them.
  EXPECT_EQ("  world.tif ", conf.child("url").value());
  EXPECT_EQ("world.tif", conf.value("url"));
  EXPECT_EQ("1.5", conf.child("filter").value("value"));
  EXPECT_TRUE(conf.child("missing").empty());
  EXPECT_EQ("", conf.value("missing"));
  // find searches below the direct children too, since "value" sits inside "filter". It starts
  // with the node itself unless the second argument is false.
  ASSERT_NE(nullptr, conf.find("value"));
  EXPECT_EQ("1.5", conf.find("value")->value());
  EXPECT_EQ(&conf, conf.find("image"));
  EXPECT_EQ(nullptr, conf.find("image", false));
}

TEST(ConfigTest, WritingAndReadingGivesTheSameConfig)
{
  Config conf("map");
  conf.add("name", "A \"quoted\" <name> & more");
  // An XML parser turns a raw line end or tab in an attribute into a space, so these must be
  // written as character references, as the last check spells out.
  conf.add("multi", "line one\nline two\tand a tab\r");
  Config layer("image");
  layer.add("name", "first");
  layer.add("url", "  spaced  ");
  Config nested("nested", "text & <tags>");
  nested.add("deep", "1");
  layer.add(nested);
  layer.add("name", "second");  // a repeated key cannot be an attribute
  conf.add(layer);
  conf.add("empty", "");
  // Attributes are read ahead of elements, so written as an attribute this leaf would come back in
  // front of the image child.
  conf.add("after", "leaf after an element");

  const std::string xml = conf.toXML();
  Config back;
  ASSERT_TRUE(Config::fromXML(xml, back)) << xml;
  EXPECT_EQ(conf, back) << xml;
  // Writing the copy must give the same text again, so repeated saving does not change a document.
  EXPECT_EQ(xml, back.toXML());
  EXPECT_NE(std::string::npos, xml.find("<map name=\"A &quot;quoted&quot; &lt;name&gt; &amp; more\" "
                                        "multi=\"line one&#10;line two&#9;and a tab&#13;\">"))
    << xml;
}

TEST(ConfigTest, TextAroundSubElementsIsTrimmedButLeafTextIsKept)
{
  const Config conf = parse("<a>\n  head\n  <b> x </b>\n  tail\n</a>");
  // The text before and after the child is joined and only then trimmed at its outer ends, so the
  // line ends and blanks that surrounded the child stay in the middle.
  EXPECT_EQ("head\n  \n  tail", conf.value());
  EXPECT_EQ(" x ", conf.child("b").value());
  Config back;
  ASSERT_TRUE(Config::fromXML(conf.toXML(), back));
  EXPECT_EQ(conf, back);
}

TEST(ConfigTest, TheTextOfAnElementWithChildrenKeepsWhatCdataSectionsHold)
{
  // Blanks at either end of an element's text are layout where the element has children, but for
  // those inside and between CDATA sections.
  const struct
  {
    // The attribute on each element counts as a child, which is what makes the blanks around the
    // text count as layout.
    const char* xml;
    const char* value;
  } cases[] = {
    {"<a b=\"1\">\n  <![CDATA[ x]]> y <![CDATA[]]>\n</a>", " x y "},
    {"<a b=\"1\">\n  x\n</a>", "x"},
    // Text before the first section and after the last is kept, trimmed at its outer ends only.
    {"<a b=\"1\">\n  head <![CDATA[ x ]]> mid <![CDATA[ y ]]> tail\n</a>", "head  x  mid  y  tail"},
  };
  // In the first case the blank after y survives because it lies between two sections: the empty
  // one at the end is there to mark that.
  for (const auto& c : cases)
    EXPECT_EQ(c.value, parse(c.xml).value()) << c.xml;

  // Such a value is written so that it reads back whole, with the elements and attributes beside it.
  for (const std::string value : {"ftyles>  ", "  ", "\r\n lead", " both\t"})
  {
    // One tree has its child written as an attribute and the other as an element. Either one makes
    // a reader trim plain text, so the outer blanks of the value have to be protected in both.
    Config withAttribute("features", value);
    withAttribute.add("driver", "ogr");
    Config withElement("features", value);
    withElement.add(Config("styles", "x"));
    for (const Config& written : {withAttribute, withElement})
    {
      Config back;
      ASSERT_TRUE(Config::fromXML(written.toXML(), back)) << written.toXML();
      EXPECT_EQ(written, back) << written.toXML();
    }
  }
}

TEST(ConfigTest, ReportsTheLineAndColumnOfTheFirstError)
{
  // Lines and columns count from 1, and the column is where the offending token starts. In the
  // duplicate attribute case the second a is the 12th character; for a mismatched end tag it is
  // the name after the "</".
  struct Case
  {
    const char* xml;
    unsigned line;
    unsigned column;
    const char* message;
  } cases[] = {
    {"", 1, 1, "no element found"},
    {"<map>\n  <image>\n</map>\n", 3, 3, "mismatched tag"},
    {"<map a=\"1\" a=\"2\"/>", 1, 12, "duplicate attribute"},
    {"<map/><map/>", 1, 7, "junk after document element"},
    {"<map>\n\n  &nowhere;</map>", 3, 3, "undefined entity"},
    {"\x01\x02", 1, 1, "not well-formed (invalid token)"},
  };
  for (const Case& c : cases)
  {
    // The config starts out with a key, so that the check for emptiness below shows that a failed
    // read clears it.
    Config conf("stale");
    Config::XMLError error;
    EXPECT_FALSE(Config::fromXML(c.xml, conf, &error)) << c.xml;
    EXPECT_EQ(c.line, error.line) << c.xml;
    EXPECT_EQ(c.column, error.column) << c.xml;
    EXPECT_EQ(c.message, error.message) << c.xml;
    EXPECT_TRUE(conf.empty());
  }
  Config::XMLError error;
  Config conf;
  EXPECT_FALSE(Config::fromXML("<map>\n  <image>\n</map>\n", conf, &error));
  EXPECT_EQ("line 3, column 3: mismatched tag", error.str());
}

TEST(ConfigTest, RefusesElementsNestedTooDeeply)
{
  std::string xml;
  // The tags are never closed, so the message also shows that the depth limit is hit before the
  // missing end tags are noticed.
  for (int i = 0; i < 300; ++i)
    xml += "<a>";
  Config conf;
  Config::XMLError error;
  EXPECT_FALSE(Config::fromXML(xml, conf, &error));
  EXPECT_EQ("elements nested too deeply", error.message);
}

TEST(ConfigTest, AStreamOfMoreThanTheBoundIsRefusedWhole)
{
  // A document of exactly the bound, its padding in a comment, and the same document a byte longer.
  const std::string start = "<map name=\"padded\"/>\n<!-- ";
  const std::string end = " -->\n";
  const std::string atTheBound = start + std::string(Config::MAX_XML_BYTES - start.size() - end.size(), 'x') + end;
  ASSERT_EQ(Config::MAX_XML_BYTES, atTheBound.size());
  std::istringstream read(atTheBound);
  Config conf;
  Config::XMLError error;
  EXPECT_TRUE(Config::fromXML(read, conf, &error)) << error.str();
  EXPECT_EQ("padded", conf.value("name"));

  // The extra byte goes inside the comment, so the document stays well-formed and its size is the
  // only reason to refuse it.
  std::istringstream refused(start + "x" + atTheBound.substr(start.size()));
  EXPECT_FALSE(Config::fromXML(refused, conf, &error));
  EXPECT_TRUE(conf.empty());
  EXPECT_EQ("Larger than 16777216 bytes", error.str());
  EXPECT_EQ(0u, error.line);
}

TEST(ConfigTest, SetReplacesAllChildrenOfTheKeyInPlace)
{
  Config conf("layer");
  conf.add("a", "1");
  conf.add("b", "2");
  conf.add("a", "3");
  // Both children called a are replaced by a single one at the first one's position, which leaves
  // a, b and the new c.
  conf.set("a", 4.5);
  conf.set("c", true);
  ASSERT_EQ(3u, conf.children().size());
  EXPECT_EQ("a", conf.children()[0].key());
  EXPECT_EQ("4.5", conf.value("a"));
  EXPECT_EQ("true", conf.value("c"));
  conf.remove("b");
  EXPECT_FALSE(conf.hasChild("b"));
  double a = 0.0;
  EXPECT_TRUE(conf.get("a", a));
  EXPECT_EQ(4.5, a);
  int notNumber = 7;
  // Text that is a number only in part is not converted, and get leaves the caller's variable as
  // it was.
  conf.set("n", std::string("12x"));
  EXPECT_FALSE(conf.get("n", notNumber));
  EXPECT_EQ(7, notNumber);
}

TEST(ConfigTest, MergeTakesTheOtherConfigsKeys)
{
  Config conf("image");
  conf.add("name", "World");
  conf.add("refresh", "5");
  conf.add("time", "t");
  Config update;
  update.add("refresh", "10");
  update.add("extra", "x");
  conf.merge(update);
  EXPECT_EQ("World", conf.value("name"));
  EXPECT_EQ("10", conf.value("refresh"));
  // The key found in both configs is replaced; it does not become a second child of the same name.
  EXPECT_EQ(1u, conf.children("refresh").size());
  EXPECT_EQ("x", conf.value("extra"));
  EXPECT_EQ("t", conf.value("time"));
}

TEST(ConfigTest, ReferrerReachesEveryChild)
{
  Config conf = parse("<map><image><url>a.tif</url></image></map>");
  // Setting the referrer reaches children at any depth that are already there, and add passes it
  // to a child that comes later.
  conf.setReferrer("/maps/world.earth");
  EXPECT_EQ("/maps/world.earth", conf.child("image").child("url").referrer());
  Config added("elevation");
  conf.add(added);
  EXPECT_EQ("/maps/world.earth", conf.child("elevation").referrer());
}

TEST(ConfigTest, OptionsMergeReadsTheTypedValuesAgain)
{
  class Refresh : public osgEarth::ConfigOptions
  {
  public:
    // The member minutes is initialised after the base constructor has run, so reading the config
    // any earlier would be overwritten by its default of 0.
    explicit Refresh(const Config& conf) : ConfigOptions(conf) { Refresh::readConfig(conf_); }
    osgEarth::optional<int> minutes{0};

  protected:
    // merge has to come back through this override, or minutes would still be 5 after the update.
    void readConfig(const Config& conf) override { conf.get("refresh", minutes); }
  };
  Refresh options(parse("<image refresh=\"5\" time=\"t\"/>"));
  EXPECT_EQ(5, options.minutes.get());
  Config update;
  update.add("refresh", "15");
  options.merge(osgEarth::ConfigOptions(update));
  EXPECT_EQ(15, options.minutes.get());
  EXPECT_EQ("t", options.getConfig().value("time"));
}
