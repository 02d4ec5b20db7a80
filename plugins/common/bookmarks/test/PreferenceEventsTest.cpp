/*
 * Tests the two bookmark events that act on preferences, PrefRuleChange and PrefFileChange, with
 * small subclasses that implement the hooks and write each call into a Calls vector. The base
 * classes decide when execute reaches a hook; the tests drive that with sequences of times and
 * play or jump flags, directly or through an MPBookmarks list. Further tests check the text and
 * XML forms, the displayed text, equality, exclusivity and the documentation the events give of
 * themselves.
 */
#include <gtest/gtest.h>
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "utils/qt/FilenameFormatter.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/PrefFileChange.h"
#include "plugins/common/bookmarks/PrefRuleChange.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using Calls = std::vector<std::string>;

/// The host's side of a preference rule event: records the hooks called.
class TestRule : public PrefRuleChange
{
public:
  explicit TestRule(Calls& calls)
    : calls_(calls)
  {
  }
  // The copy refers to the same vector, so the hooks of a clone are recorded together with the
  // original's.
  BMEvent* clone() const override { return new TestRule(*this); }
  bool isEventValid() const override { return true; }
  void clearPrefRule() override
  {
    // Recorded before the throw, so a failed clear still counts as a call.
    calls_.push_back("clear");
    if (throwing)
      throw std::runtime_error("rules failed");
  }
  void appendPrefRule(const std::string& fileName) override { calls_.push_back("append " + fileName); }
  // Sets the base's fields directly, past setText, and returns the rule for chaining. It touches
  // no other state, and the time goes back to 10 s unless one is given.
  TestRule& with(PrefRuleBookmarkType type, const std::string& fileName, const kelCore::TimeStamp& time = at(10))
  {
    type_ = type;
    fileName_ = fileName;
    time_ = time;
    return *this;
  }
  PrefRuleBookmarkType type() const { return type_; }
  const std::string& fileName() const { return fileName_; }

  bool throwing = false;

private:
  Calls& calls_;
};

/// The host's side of a settings file event.
class TestFile : public PrefFileChange
{
public:
  explicit TestFile(Calls& calls)
    : calls_(calls)
  {
  }
  BMEvent* clone() const override { return new TestFile(*this); }
  bool isEventValid() const override { return true; }
  void loadPrefFile(const std::string& fileName) override
  {
    // The call counts even when it fails, which lets a test tell a retry from an event that is no
    // longer due.
    calls_.push_back("load " + fileName);
    if (throwing)
      throw std::runtime_error("settings failed");
  }
  TestFile& with(const std::string& fileName, const kelCore::TimeStamp& time = at(10))
  {
    fileName_ = fileName;
    time_ = time;
    return *this;
  }
  const std::string& fileName() const { return fileName_; }

  bool throwing = false;

private:
  Calls& calls_;
};

// One execute call, with the number of hook calls expected in total after it, not for this step
// alone.
struct TimedStep
{
  kelCore::TimeStamp time;
  bool isJump;
  size_t calls;
};

/// The execution decisions that both preference events share, on an event at 10 s.
const TimedStep PREFERENCE_STEPS[] = {
  {at(1), true, 0},
  {at(5), false, 0},
  {at(10), false, 1},
  {at(12), false, 1},
  {at(10), true, 2},
  {at(20), true, 2},
  {at(3), true, 2},
  {at(20), true, 3},
  {at(3), true, 3},
  {at(15), false, 4},
};

TEST(PreferenceEventsTest, BothRunOnceWhilePlayingAndAgainOnAJumpToTheirTime)
{
  Calls ruleCalls;
  TestRule rule(ruleCalls);
  rule.with(PREF_RULE_APPEND, "more.rul");
  Calls fileCalls;
  TestFile file(fileCalls);
  file.with("demo.ini");
  // The steps build on each other, so one event goes through them all. Playing runs the hook on
  // reaching 10 s and not again at 12 s; a jump to exactly 10 s runs it once more. The jump on to
  // 20 s adds nothing because the event is already behind, whereas after a jump back to 3 s the
  // next arrival, at 20 s or 15 s, runs it again.
  for (const TimedStep& step : PREFERENCE_STEPS)
  {
    SCOPED_TRACE(std::to_string(step.time.secondsSinceRefYear().toDouble()) + (step.isJump ? " jump" : " play"));
    // False tells the list that the clock was not moved, so a pass goes on to later events.
    EXPECT_FALSE(rule.execute(step.time, step.isJump));
    EXPECT_FALSE(file.execute(step.time, step.isJump));
    EXPECT_EQ(step.calls, ruleCalls.size());
    EXPECT_EQ(step.calls, fileCalls.size());
  }
  EXPECT_EQ("append more.rul", ruleCalls[0]);
  EXPECT_EQ("load demo.ini", fileCalls[0]);
  // Switching execution off cancels: the next jump past the time runs again.
  EXPECT_FALSE(rule.cancel());
  EXPECT_FALSE(file.cancel());
  // Without the cancel this jump would do nothing, like the one from 10 s to 20 s above; now the
  // count goes from 4 to 5.
  rule.execute(at(20), true);
  file.execute(at(20), true);
  EXPECT_EQ(5u, ruleCalls.size());
  EXPECT_EQ(5u, fileCalls.size());
}

TEST(PreferenceEventsTest, TheRuleTypesCallTheirHooks)
{
  struct Case
  {
    PrefRuleBookmarkType type;
    Calls calls;
  };
  const Case cases[] = {{PREF_RULE_CLEAR, {"clear"}}, {PREF_RULE_APPEND, {"append a.rul"}},
    {PREF_RULE_LOAD, {"clear", "append a.rul"}}, {PrefRuleBookmarkType(7), {}}};
  // Load is a clear followed by an append; the reverse order would wipe the rules just added.
  // Clear makes no use of the file name, and 7, which is none of the other three values, calls no
  // hook.
  for (const Case& c : cases)
  {
    Calls calls;
    TestRule rule(calls);
    // A new event counts as not yet run, so one jump to its exact time is enough.
    rule.with(c.type, "a.rul").execute(at(10), true);
    EXPECT_EQ(c.calls, calls);
  }
}

TEST(PreferenceEventsTest, AFailingRuleHookIsReportedAndCountsAsExecuted)
{
  Calls calls;
  TestRule rule(calls);
  rule.with(PREF_RULE_LOAD, "a.rul").throwing = true;
  // Puts the clock before the event, so that the next call plays onto it.
  rule.execute(at(1), true);
  kelTest::NotifyCapture capture;
  EXPECT_FALSE(rule.execute(at(10), false));
  // Load stops at the failing clear and does not get to the append.
  EXPECT_EQ(Calls{"clear"}, calls);
  EXPECT_NE(std::string::npos, capture.text().find("executing Preference Rules bookmark event"));
  // The exception was caught inside execute and the event counts as run, so neither playing on nor
  // a jump forward tries it again.
  rule.execute(at(11), false);
  rule.execute(at(12), true);
  EXPECT_EQ(1u, calls.size());
}

TEST(PreferenceEventsTest, AFailingSettingsLoadStaysDueAndTheListReportsIt)
{
  Calls calls;
  // On the heap because the list takes it over below; the raw pointer stays usable while the list
  // holds the event.
  auto* file = new TestFile(calls);
  file->with("demo.ini").throwing = true;
  file->execute(at(1), true);
  // Unlike with the rule event, the exception leaves execute and the event does not count as run.
  EXPECT_THROW(file->execute(at(10), false), std::runtime_error);
  MPBookmarks list;
  list.addEntry(file);
  list.setExecute(true);
  kelTest::NotifyCapture capture;
  list.notifyBookmarks(at(11), false);
  // One call came from the direct execute, the other from the pass at 11 s, whose exception the
  // list caught.
  EXPECT_EQ(2u, calls.size());
  file->throwing = false;
  list.notifyBookmarks(at(12), false);
  list.notifyBookmarks(at(13), false);
  // The pass at 12 s made the third call and succeeded, so the one at 13 s found nothing left to
  // do.
  EXPECT_EQ(3u, calls.size());
  EXPECT_NE(std::string::npos, capture.text().find("while executing bookmarks"));
}

TEST(PreferenceEventsTest, TheRuleTextFormNamesFileAndType)
{
  Calls calls;
  TestRule rule(calls);
  UTILS::FilenameFormatter formatter;
  // Relative names resolve against the directory of this path, /data/rules; its last component is
  // taken as a file.
  formatter.setBasePath("/data/rules/list.toc");
  struct Case
  {
    const char* text;
    const char* fileName;
    PrefRuleBookmarkType type;
  };
  const Case cases[] = {
    {"", "", PREF_RULE_CLEAR},
    {"   ", "", PREF_RULE_CLEAR},
    {"Clear", "/data/rules/Clear", PREF_RULE_CLEAR},
    {"\"my rules.rul\" Append", "/data/rules/my rules.rul", PREF_RULE_APPEND},
    {"my rules.rul", "/data/rules/my", PREF_RULE_CLEAR},
    {"a.rul Appended", "/data/rules/a.rul", PREF_RULE_APPEND},
    {"a.rul load", "/data/rules/a.rul", PREF_RULE_CLEAR},
    {"a.rul Unload", "/data/rules/a.rul", PREF_RULE_CLEAR},
    {"a.rul LoadClear", "/data/rules/a.rul", PREF_RULE_CLEAR},
    {"a.rul Load Append", "/data/rules/a.rul", PREF_RULE_LOAD},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    // Starting from another name and type makes a leftover value show. The first word or quoted
    // part is the file name, so a lone Clear names a file, and the second is the type. Case
    // matters there: load falls back to clear, as do a missing and an unknown type, while a longer
    // word such as Appended still passes.
    rule.with(PREF_RULE_APPEND, "old").setText(c.text, &formatter);
    EXPECT_EQ(c.fileName, rule.fileName());
    EXPECT_EQ(c.type, rule.type());
  }
  // Clear writes an empty name even when one is set. The quotes come out escaped, as the text goes
  // inside a quoted field of a Bookmark line, and the formatter cuts the path down to what follows
  // its base directory.
  EXPECT_EQ("\\\"\\\" Clear", rule.with(PREF_RULE_CLEAR, "/data/rules/x.rul").serializeText(&formatter));
  EXPECT_EQ("\\\"x.rul\\\" Append", rule.with(PREF_RULE_APPEND, "/data/rules/x.rul").serializeText(&formatter));
  EXPECT_EQ("\\\"\\\" Load", rule.with(PREF_RULE_LOAD, "").serializeText(nullptr));
  rule.with(PREF_RULE_LOAD, "x.rul");
  // Reading accepts the escaped quotes that writing produces, so the form survives the round trip.
  rule.setText(rule.serializeText(nullptr), nullptr);
  EXPECT_EQ("x.rul", rule.fileName());
  EXPECT_EQ(PREF_RULE_LOAD, rule.type());
}

TEST(PreferenceEventsTest, TheRuleXmlFormDisplayAndExclusivity)
{
  Calls calls;
  TestRule rule(calls);
  EXPECT_EQ("<Bookmark>\n <Filename>a.rul</Filename>\n <LoadType>Append</LoadType>\n</Bookmark>\n",
    test::writtenXml(rule.with(PREF_RULE_APPEND, "a.rul")));
  // Absent elements reset their fields; "a.rul" and Append from the line above must not survive.
  test::readXml(rule, "<Bookmark/>");
  EXPECT_EQ("", rule.fileName());
  EXPECT_EQ(PREF_RULE_CLEAR, rule.type());
  test::readXml(rule, "<Bookmark><LoadType>Append</LoadType></Bookmark>");
  EXPECT_EQ(PREF_RULE_APPEND, rule.type());

  // Clear shows no file, and the other types show only the last component of the path.
  EXPECT_EQ("Clear", rule.with(PREF_RULE_CLEAR, "/data/rules/MoreRules.rul").userTextString());
  EXPECT_EQ("Append: MoreRules.rul", rule.with(PREF_RULE_APPEND, "/data/rules/MoreRules.rul").userTextString());
  EXPECT_EQ("Load: DisplayLabels.rul", rule.with(PREF_RULE_LOAD, "DisplayLabels.rul").userTextString());

  TestRule other(calls);
  TestFile file(calls);
  file.with("x.ini");
  struct Case
  {
    PrefRuleBookmarkType a;
    PrefRuleBookmarkType b;
    bool exclusive;
  };
  const Case cases[] = {{PREF_RULE_APPEND, PREF_RULE_LOAD, true}, {PREF_RULE_APPEND, PREF_RULE_APPEND, false},
    {PREF_RULE_CLEAR, PREF_RULE_APPEND, true}, {PREF_RULE_LOAD, PREF_RULE_LOAD, true}};
  // Two rules at one time exclude each other unless both append: appended files add up, while a
  // clear or load discards what the other put in place.
  for (const Case& c : cases)
  {
    rule.with(c.a, "a.rul");
    other.with(c.b, "b.rul");
    EXPECT_EQ(c.exclusive, rule.isMutuallyExclusiveTo(&other));
  }
  EXPECT_FALSE(rule.isMutuallyExclusiveTo(&file));
  EXPECT_FALSE(rule.isMutuallyExclusiveTo(nullptr));
  // Two loads exclude each other at 10 s, but not when one of them lies at 11 s.
  EXPECT_FALSE(rule.isMutuallyExclusiveTo(&other.with(PREF_RULE_LOAD, "b.rul", at(11))));
  TestRule ran(calls);
  ran.with(PREF_RULE_LOAD, "a.rul").execute(at(10), true);
  // Whether an event has run does not enter into equality: only one of these two was executed.
  EXPECT_TRUE(ran == rule.with(PREF_RULE_LOAD, "a.rul"));
}

TEST(PreferenceEventsTest, TheSettingsFileForms)
{
  Calls calls;
  TestFile file(calls);
  struct Case
  {
    const char* text;
    const char* fileName;
  };
  for (const Case& c : {Case{"", ""}, Case{"my settings.ini", "my"}, Case{"\"my settings.ini\"", "my settings.ini"},
         Case{"a.ini b.ini", "a.ini"}})
  {
    SCOPED_TRACE(c.text);
    // Only the first word or quoted part is used, and whatever follows it is dropped.
    file.with("old").setText(c.text, nullptr);
    EXPECT_EQ(c.fileName, file.fileName());
  }
  EXPECT_EQ("\\\"\\\"", file.with("").serializeText(nullptr));
  EXPECT_EQ("\\\"cfg/demo.ini\\\"", file.with("cfg/demo.ini").serializeText(nullptr));
  EXPECT_EQ("<Bookmark>\n <Filename>cfg/demo.ini</Filename>\n</Bookmark>\n", test::writtenXml(file));
  test::readXml(file, "<Bookmark/>");
  EXPECT_EQ("", file.fileName());
  EXPECT_EQ("Load: ZUD_Demo.ini", file.with("/data/settings/ZUD_Demo.ini").userTextString());
  EXPECT_EQ("Load: ", file.with("").userTextString());
  TestFile other(calls);
  // Also empties the second name, so that both events agree in name and time for the equality
  // check that follows. Even then they do not exclude each other.
  EXPECT_FALSE(file.isMutuallyExclusiveTo(&other.with("")));
  EXPECT_TRUE(file == other);
}

TEST(PreferenceEventsTest, DocumentThemselves)
{
  Calls calls;
  TestRule rule(calls);
  test::DocumentationCollector collector;
  rule.document(collector);
  // The one class gives two records, with clear apart from load and append.
  ASSERT_EQ(2u, collector.records.size());
  EXPECT_EQ("Preference Rule: Load/Append", collector.records[0].name);
  EXPECT_EQ("Preference Rule: Clear", collector.records[1].name);
  EXPECT_EQ("__ORVANE::PREF_RULE_CHANGE", collector.records[1].tag);
  // The examples carry the same escaped quotes that serializeText writes.
  EXPECT_NE(std::string::npos,
    test::plainDocumentation(rule).find(
      "Format:  <Filename> <Load Type>\n\n  Filename  ::= (required) Rule file to load or append.\n"
      "  Load Type ::= (required) Use \"Load\" to load the rule file, clearing out old values.  Use \"Append\" to "
      "append the rule file to existing rules.\n\nExamples:\n"
      "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::PREF_RULE_CHANGE\" \"\\\"DisplayLabels.rul\\\" Load\"\n"
      "  Bookmark \"001 2000 00:00:01\" \"__ORVANE::PREF_RULE_CHANGE\" \"\\\"MoreRules.rul\\\" Append\"\n\n\n"
      "Preference Rule: Clear Event\n"));
  TestFile file(calls);
  EXPECT_EQ("Settings File Event\n-------------------\nLoad a settings file.\n\nTag:     __ORVANE::PREF_FILE_CHANGE\n"
            "Format:  <Filename>\n\n  Filename ::= (required) Name of the settings file to load.\n\nExamples:\n"
            "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::PREF_FILE_CHANGE\" \"\\\"ZUD_Demo.ini\\\"\"\n\n\n",
    test::plainDocumentation(file));
}

}
}
}
