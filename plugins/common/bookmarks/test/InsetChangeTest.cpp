/*
 * Checks an event that shows or hides a named inset, using a subclass that writes each request
 * into a vector owned by the test. The first test steps the event through scenario time to see
 * when it fires and when it may fire again. The others read and write its text and XML forms,
 * presetting the fields before each case so that a value left unchanged would be noticed, and
 * compare the documentation text.
 */
#include <gtest/gtest.h>
#include "testing/QtTestApplication.h"
#include "plugins/common/bookmarks/InsetChange.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;

/// The host's side of an inset event: records the views it is asked to change.
class TestInset : public InsetChange
{
public:
  explicit TestInset(std::vector<std::string>& calls)
    : calls_(calls)
  {
  }
  BMEvent* clone() const override { return new TestInset(*this); }
  bool isEventValid() const override { return true; }
  // Called when the event fires. The entry joins name and direction, for example "target on".
  bool executeInsetVisible(const std::string& name, bool show) override
  {
    calls_.push_back(name + (show ? " on" : " off"));
    return true;
  }
  // Sets name and flag but not whether the event has already fired, and returns the object for
  // chaining.
  TestInset& with(const std::string& name, bool show)
  {
    insetName_ = name;
    show_ = show;
    return *this;
  }

private:
  // Copies refer to the same vector, which therefore has to outlive them as well.
  std::vector<std::string>& calls_;
};

TEST(InsetChangeTest, FiresOnceWhilePlayingAndOnEveryJumpToOrPastItsTime)
{
  std::vector<std::string> calls;
  TestInset inset(calls);
  EXPECT_TRUE(inset.isShowEvent());
  inset.with("target", true).setTimeStamp(at(10));
  struct Step
  {
    kelCore::TimeStamp time;
    bool isJump;
    size_t calls;
  };
  // The counts add up over the steps. Playing fires at 10 and not again at 30, while jumps to 10
  // and 40 fire each time. The jump back to 1 makes no call but readies the event again, so
  // playing to 11 gives the fourth.
  const Step steps[] = {{at(9), false, 0}, {at(10), false, 1}, {at(30), false, 1}, {at(10), true, 2},
    {at(40), true, 3}, {at(1), true, 3}, {at(11), false, 4}};
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.time.secondsSinceRefYear().toDouble());
    EXPECT_FALSE(inset.execute(step.time, step.isJump));
    EXPECT_EQ(step.calls, calls.size());
  }
  EXPECT_EQ("target on", calls[0]);
  TestInset copy(inset);
  // The copy is taken after the event has fired and still equals it.
  EXPECT_TRUE(copy == inset);
  EXPECT_FALSE(copy != inset);
}

TEST(InsetChangeTest, TextAndXmlForms)
{
  std::vector<std::string> calls;
  TestInset inset(calls);
  struct Case
  {
    const char* text;
    const char* name;
    bool show;
  };
  // Only the exact text 1 means show; 1.0, yes and a missing flag mean hide. An empty text empties
  // the name, where highlights and images would keep their fields.
  const Case cases[] = {{"\"target\"", "target", false}, {"\"target\" 1", "target", true},
    {"\"target\" 1.0", "target", false}, {"\"target\" yes", "target", false}, {"", "", false}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    inset.with("old", true).setText(c.text, nullptr);
    EXPECT_EQ(c.name, inset.insetName());
    EXPECT_EQ(c.show, inset.isShowEvent());
  }
  EXPECT_EQ("\\\"target\\\" 1", inset.with("target", true).serializeText(nullptr));
  EXPECT_EQ("Inset On: target", inset.userTextString());
  EXPECT_EQ("Inset Off: target", inset.with("target", false).userTextString());
  // XML spells the flag as a word, unlike the digit in the text form.
  EXPECT_EQ("<Bookmark>\n <Inset>target</Inset>\n <ShowFlag>False</ShowFlag>\n</Bookmark>\n", test::writtenXml(inset));

  struct XmlCase
  {
    const char* body;
    const char* name;
    bool show;
  };
  // XML accepts more words than the text form: on and YES both mean show, whatever their case, but
  // 2 does not. A missing Inset element empties the name.
  const XmlCase xmlCases[] = {{"<ShowFlag>on</ShowFlag>", "", true}, {"<Inset>a</Inset><ShowFlag>YES</ShowFlag>", "a", true},
    {"<Inset>a</Inset><ShowFlag>2</ShowFlag>", "a", false}, {"<Inset>a</Inset>", "a", false}};
  for (const XmlCase& c : xmlCases)
  {
    SCOPED_TRACE(c.body);
    // Starts from the opposite flag, so a row passes only if reading really sets it.
    inset.with("old", !c.show);
    test::readXml(inset, std::string("<Bookmark>") + c.body + "</Bookmark>");
    EXPECT_EQ(c.name, inset.insetName());
    EXPECT_EQ(c.show, inset.isShowEvent());
  }
}

TEST(InsetChangeTest, DocumentsItsTextForm)
{
  std::vector<std::string> calls;
  TestInset inset(calls);
  EXPECT_EQ("Inset Viewport Visibility Event\n-------------------------------\nSet visibility of an inset viewport.\n\n"
            "Tag:     __ORVANE::INSET_CHANGE\nFormat:  <Inset> [Show Flag]\n\n"
            "  Inset     ::= (required) Name of the inset to modify.\n"
            "  Show Flag ::= (optional) Show (1) or hide (0) the inset.  If not specified, defaults to 0.\n\n"
            "Examples:\n"
            "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::INSET_CHANGE\" \"\\\"target\\\" 0\"\n"
            "  Bookmark \"001 2000 00:00:01\" \"__ORVANE::INSET_CHANGE\" \"\\\"target\\\" 1\"\n\n\n",
    test::plainDocumentation(inset));
  // The type name is the documentation title without the closing word Event.
  EXPECT_EQ("Inset Viewport Visibility", inset.xmlEventType());
  EXPECT_EQ(30, inset.priorityOrder());
}

}
}
}
