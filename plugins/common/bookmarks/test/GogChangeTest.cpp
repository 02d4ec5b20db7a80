#include <gtest/gtest.h>
#include "testing/QtTestApplication.h"
#include "utils/qt/FilenameFormatter.h"
#include "plugins/common/bookmarks/GogChange.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;

/// The host's side of a GOG event: records the changes it is asked to make.
class TestGog : public GogChange
{
public:
  explicit TestGog(std::vector<std::string>& calls)
    : calls_(calls)
  {
  }
  BMEvent* clone() const override { return new TestGog(*this); }
  bool isEventValid() const override { return true; }
  bool executeGOG(const std::string& name, bool show) override
  {
    calls_.push_back(name + (show ? " shown" : " hidden"));
    return true;
  }

  TestGog& with(const std::string& name, const std::string& platform, bool show)
  {
    gogName_ = name;
    hostPlatform_ = platform;
    show_ = show;
    return *this;
  }
  const std::string& gogName() const { return gogName_; }
  const std::string& hostPlatform() const { return hostPlatform_; }
  bool show() const { return show_; }

private:
  std::vector<std::string>& calls_;
};

TEST(GogChangeTest, AppliesTheChangeOnceWhilePlayingAndAgainOnAJump)
{
  std::vector<std::string> calls;
  TestGog gog(calls);
  gog.with("us_states.gog", "", true).setTimeStamp(at(10));
  EXPECT_FALSE(gog.execute(at(10), false));
  EXPECT_FALSE(gog.execute(at(11), false));
  EXPECT_EQ(std::vector<std::string>{"us_states.gog shown"}, calls);
  gog.execute(at(15), true);
  EXPECT_EQ(2u, calls.size());
  gog.execute(at(5), true);
  gog.execute(at(10), false);
  EXPECT_EQ(3u, calls.size());
}

TEST(GogChangeTest, TheTextFormReadsNamePlatformAndFlag)
{
  std::vector<std::string> calls;
  TestGog gog(calls);
  struct Case
  {
    const char* text;
    const char* name;
    const char* platform;
    bool show;
  };
  const Case cases[] = {
    {"\"us_states.gog\"", "us_states.gog", "", false},
    {"\"circle.rxy\" \"aegis\"", "circle.rxy", "aegis", false},
    {"\"us_states.gog\" \"\" 1", "us_states.gog", "", true},
    {"\"us_states.gog\" \"\" true", "us_states.gog", "", false},
    {"", "", "", false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    gog.with("old", "old", true).setText(c.text, nullptr);
    EXPECT_EQ(c.name, gog.gogName());
    EXPECT_EQ(c.platform, gog.hostPlatform());
    EXPECT_EQ(c.show, gog.show());
  }
  EXPECT_EQ("\\\"circle.rxy\\\" \\\"aegis\\\" 0", gog.with("circle.rxy", "aegis", false).serializeText(nullptr));
  EXPECT_EQ("\\\"us_states.gog\\\" \\\"\\\" 1", gog.with("us_states.gog", "", true).serializeText(nullptr));
}

TEST(GogChangeTest, FileNamesAreRelativeToTheBookmarkFile)
{
  std::vector<std::string> calls;
  TestGog gog(calls);
  UTILS::FilenameFormatter formatter;
  formatter.setBasePath("/data/scenario/list.toc");
  gog.with("/data/scenario/overlays/a.gog", "", true);
  EXPECT_EQ("\\\"overlays/a.gog\\\" \\\"\\\" 1", gog.serializeText(&formatter));
  gog.setText("\"overlays/a.gog\" \"\" 1", &formatter);
  EXPECT_EQ("/data/scenario/overlays/a.gog", gog.gogName());
  EXPECT_NE(std::string::npos, test::writtenXml(gog, &formatter).find("<GOGName>overlays/a.gog</GOGName>"));
}

TEST(GogChangeTest, TheXmlFormWritesThePlatformOnlyWhenThereIsOne)
{
  std::vector<std::string> calls;
  TestGog gog(calls);
  EXPECT_EQ("<Bookmark>\n <GOGName>a.gog</GOGName>\n <ShowFlag>1</ShowFlag>\n</Bookmark>\n",
    test::writtenXml(gog.with("a.gog", "", true)));
  EXPECT_EQ("<Bookmark>\n <GOGName>a.gog</GOGName>\n <Platform>aegis</Platform>\n <ShowFlag>0</ShowFlag>\n</Bookmark>\n",
    test::writtenXml(gog.with("a.gog", "aegis", false)));
  struct Case
  {
    const char* flag;
    bool show;
  };
  for (const Case& c : {Case{"true", true}, Case{"Yes", true}, Case{"ON", true}, Case{"2", false}})
  {
    SCOPED_TRACE(c.flag);
    test::readXml(gog, std::string("<Bookmark><ShowFlag>") + c.flag + "</ShowFlag><GOGName>b.gog</GOGName></Bookmark>");
    EXPECT_EQ(c.show, gog.show());
    EXPECT_EQ("b.gog", gog.gogName());
  }
  test::readXml(gog.with("x", "y", true), "<Bookmark/>");
  EXPECT_FALSE(gog.show());
  EXPECT_EQ("", gog.hostPlatform());
}

TEST(GogChangeTest, TheDisplayTextKeepsAUtf8NameAsItIs)
{
  std::vector<std::string> calls;
  struct Case
  {
    const char* name;
    const char* platform;
    bool show;
    const char* display;
  };
  const Case cases[] = {
    {"dir/\xc3\x9c" "berflug.gog", "", true, "Draw: \xc3\x9c" "berflug.gog"},
    {"/data/gogs/K\xc3\xbcste.gog", "Schiff \xc3\xa4", false, "Hide: K\xc3\xbcste.gog : Schiff \xc3\xa4"},
    {"overlays/plain.gog", "", false, "Hide: plain.gog"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(c.display, TestGog(calls).with(c.name, c.platform, c.show).userTextString());
  }
}

TEST(GogChangeTest, EqualityDisplayAndDocumentation)
{
  std::vector<std::string> calls;
  TestGog a(calls), b(calls);
  a.with("dir/circle.rxy", "aegis", false).setTimeStamp(at(1));
  b.with("dir/circle.rxy", "aegis", false).setTimeStamp(at(1));
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.isMutuallyExclusiveTo(&b));
  EXPECT_FALSE(a == TestGog(calls).with("dir/circle.rxy", "aegis", true));
  b.with("dir/circle.rxy", "other", false);
  EXPECT_FALSE(a == b);
  EXPECT_EQ("Hide: circle.rxy : aegis", a.userTextString());
  EXPECT_EQ("Draw: us_states.gog", b.with("us_states.gog", "", true).userTextString());
  EXPECT_EQ("GOG", a.xmlEventType());
  EXPECT_EQ("__ORVANE::GOG_CHANGE", a.serializeCategory());
  EXPECT_EQ("GOG Event\n---------\nSet visibility of a loaded GOG file.\n\nTag:     __ORVANE::GOG_CHANGE\n"
            "Format:  <GOG Name> [Platform] [Show Flag]\n\n"
            "  GOG Name  ::= (required) Name portion of a GOG to change visibility.\n"
            "  Platform  ::= (optional) Name of host platform for attached GOG, or empty string if none.\n"
            "  Show Flag ::= (optional) Show (1) or hide (0) the GOG.  If not specified, defaults to 0.\n\n"
            "Examples:\n"
            "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::GOG_CHANGE\" \"\\\"us_states.gog\\\" \\\"\\\" 1\"\n"
            "  Bookmark \"001 2000 00:00:01\" \"__ORVANE::GOG_CHANGE\" \"\\\"circle.rxy\\\" \\\"aegis\\\" 0\"\n\n\n",
    test::plainDocumentation(a));
}

}
}
}
