/*
 * Checks an action event through a small host subclass that records the names it is asked to run.
 * The tests cover when an execution runs the action, when two actions count as equal, and how the
 * name survives the text form, an index file and XML. The index file test goes through the whole
 * chain of list, file and registry, while the others call the event directly. The journal of calls
 * is a local vector in each test, declared before the actions that refer to it.
 */
#include <sstream>
#include <gtest/gtest.h>
#include "testing/QtTestApplication.h"
#include "testing/ScratchDirectory.h"
#include "utils/xml/XmlTreeParser.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/ActionEvent.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;

/// The host's side of an action event: records the actions it is asked to run.
class TestAction : public ActionEvent
{
public:
  // Keeps a reference, so the vector must outlive the action and its clones.
  explicit TestAction(std::vector<std::string>& calls)
    : calls_(calls)
  {
  }
  // The copy binds to the same vector, so a clone's calls land in the same journal.
  BMEvent* clone() const override { return new TestAction(*this); }
  bool isEventValid() const override { return !actionName_.empty(); }
  void executeAction(const std::string& name) override { calls_.push_back(name); }

  // Returns the action itself so that a newly created one can be passed straight to addEntry.
  TestAction* named(const std::string& name, const kelCore::TimeStamp& time)
  {
    actionName_ = name;
    setTimeStamp(time);
    return this;
  }

private:
  std::vector<std::string>& calls_;
};

// Keeps a copy of each record in the order written, so a test can inspect them after document
// returns.
class Collector : public DocumentationFormatter
{
public:
  void write(const EventDocumentation& documentation) override { records.push_back(documentation); }
  std::vector<EventDocumentation> records;
};

TEST(ActionEventTest, RunsOnceWhileTheClockPlaysAndAgainOnEveryJumpPastIt)
{
  std::vector<std::string> calls;
  TestAction action(calls);
  action.named("Full Screen", at(10));
  struct Step
  {
    kelCore::TimeStamp time;
    bool isJump;
    size_t calls;
  };
  // The steps build on each other, and the last column is the running total. Playing from 5 to 10
  // runs the action and going on to 11 does not; each jump to 12 runs it again. The jump back to 9
  // runs nothing, but it lets the clock reach 10 once more, which gives the fourth call.
  const Step steps[] = {
    {at(5), false, 0},
    {at(10), false, 1},
    {at(11), false, 1},
    {at(12), true, 2},
    {at(12), true, 3},
    {at(9), true, 3},
    {at(9, 999999999), false, 3},
    {at(10), false, 4},
    {at(20), false, 4},
  };
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.time.secondsSinceRefYear().toDouble());
    EXPECT_FALSE(action.execute(step.time, step.isJump));
    EXPECT_EQ(step.calls, calls.size());
  }
  EXPECT_EQ("Full Screen", calls.front());
  EXPECT_FALSE(action.cancel());
  EXPECT_EQ(30, action.priorityOrder());
}

TEST(ActionEventTest, EqualActionsExcludeEachOther)
{
  std::vector<std::string> calls;
  TestAction a(calls), same(calls), other(calls), later(calls);
  // The three close times probe the tolerance of the comparison: 5 and 6 still count as the same
  // time, 5 and 7 do not.
  a.named("Full Screen", at(10, 5));
  same.named("Full Screen", at(10, 6));
  other.named("Center Origin", at(10, 5));
  later.named("Full Screen", at(10, 7));
  EXPECT_TRUE(a == same);
  EXPECT_TRUE(a.isMutuallyExclusiveTo(&same));
  EXPECT_TRUE(a != other);
  EXPECT_FALSE(a.isMutuallyExclusiveTo(&other));
  EXPECT_FALSE(a == later);
  EXPECT_FALSE(a.isMutuallyExclusiveTo(nullptr));
  // The same text and time in another event class must not compare equal.
  test::RecordingEvent recording(calls, "Full Screen", at(10, 5));
  EXPECT_FALSE(a == recording);
}

TEST(ActionEventTest, TheTextFormNamesTheAction)
{
  std::vector<std::string> calls;
  TestAction action(calls);
  struct Case
  {
    const char* text;
    const char* name;
  };
  // Only the first token counts: quotes hold "Center Origin" together, without them the name ends
  // at the space. The same action is used throughout, so the empty text must also clear the
  // "Center" left by the case before it.
  const Case cases[] = {
    {"\"Center Origin\" extra", "Center Origin"},
    {"Center Origin", "Center"},
    {"\"'Center'\"", "Center"},
    {"", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    action.setText(c.text, nullptr);
    EXPECT_EQ(c.name, action.actionName());
  }
  action.named("Full Screen", at(0));
  // The expected text itself contains a back slash before each quote.
  EXPECT_EQ("\\\"Full Screen\\\"", action.serializeText(nullptr));
  EXPECT_EQ("Execute: Full Screen", action.userTextString());
  EXPECT_EQ("Execute Action", action.xmlEventType());
}

TEST(ActionEventTest, NamesWithQuotesBackSlashesAndLineBreaksReadBackFromAnIndexFile)
{
  std::vector<std::string> calls;
  BmeStore registry;
  registry.addMapping("__ORVANE::EXECUTE_ACTION", new TestAction(calls));
  kelTest::ScratchDirectory scratch;
  // Each name strains the escaping differently: the trailing back slash, for one, must not escape
  // the closing quote, and the empty name must still come back as an event.
  for (const std::string name : {"Full Screen", "say \"hi\"", "C:\\temp\\", "two\nlines", ""})
  {
    SCOPED_TRACE(name);
    MPBookmarks list;
    list.addEntry((new TestAction(calls))->named(name, at(10)));
    const std::string file = scratch.file("actions.toc");
    ASSERT_EQ(0, list.saveToTOC(file, 1970));
    MPBookmarks read;
    ASSERT_EQ(0, read.loadFromTOC(&registry, file, 1970));
    std::vector<BMEvent*> events;
    read.getEntries(&events);
    // Stops the test before events[0] is read from an empty vector.
    ASSERT_EQ(1u, events.size());
    // The cast holds because the registry's only mapping is to a TestAction.
    EXPECT_EQ(name, static_cast<ActionEvent*>(events[0])->actionName());
  }
}

TEST(ActionEventTest, TheXmlFormHoldsTheName)
{
  std::vector<std::string> calls;
  TestAction action(calls);
  // The inner scope destroys the writer before the output is compared, so anything it writes on
  // destruction is included.
  std::ostringstream out;
  {
    XML::XmlWriter writer(out);
    writer.startBlock("Bookmark", "", "");
    action.toXml(writer, nullptr);
    writer.endBlock();
  }
  // An action without a name still writes its element, only empty.
  EXPECT_EQ("<Bookmark>\n <Action />\n</Bookmark>\n", out.str());
  XML::XmlTreeParser parser(false);
  std::istringstream in("<Bookmark><Action>Center &amp; Origin</Action></Bookmark>");
  ASSERT_EQ(0, parser.parse(in, nullptr, nullptr, 0));
  // The parser hands out a const tree while fromXml takes a mutable reference.
  action.fromXml(const_cast<XML::XmlTree&>(*parser.root()), nullptr);
  EXPECT_EQ("Center & Origin", action.actionName());
  XML::XmlTreeParser empty(false);
  std::istringstream none("<Bookmark/>");
  ASSERT_EQ(0, empty.parse(none, nullptr, nullptr, 0));
  action.fromXml(const_cast<XML::XmlTree&>(*empty.root()), nullptr);
  // A missing element clears the name; the action still held "Center & Origin" from the previous
  // reading.
  EXPECT_EQ("", action.actionName());
}

TEST(ActionEventTest, DocumentsItsTextForm)
{
  std::vector<std::string> calls;
  TestAction action(calls);
  Collector collector;
  action.document(collector);
  ASSERT_EQ(1u, collector.records.size());
  const EventDocumentation& record = collector.records[0];
  EXPECT_EQ("Execute Action", record.name);
  EXPECT_EQ("__ORVANE::EXECUTE_ACTION", record.tag);
  EXPECT_EQ("Execute a hot key action by name.", record.description);
  ASSERT_EQ(1u, record.arguments.size());
  EXPECT_EQ("Action", record.arguments[0].name);
  EXPECT_TRUE(record.arguments[0].required);
  // Vector equality also fixes the order of the examples.
  EXPECT_EQ((std::vector<std::string>{"\\\"Center Origin\\\"", "\\\"Full Screen\\\""}), record.examples);
}

}
}
}
