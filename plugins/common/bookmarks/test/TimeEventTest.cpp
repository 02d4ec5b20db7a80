/*
 * Tests the time event, which plays, pauses, stops, changes the rate of or moves a clock when its
 * own time is reached. A test double sends the clock hooks to a shared record of calls, and can
 * pass a move of the clock on to a bookmark list, so that a jump made by an event starts a nested
 * pass over the list. Execution tests first jump to a time before the event to arm it, then step
 * on. The remaining tests cover the text and XML forms, equality, priority and documentation.
 */
#include <cmath>
#include <gtest/gtest.h>
#include "testing/NotifyCapture.h"
#include "testing/QtTestApplication.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/TimeEvent.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using Calls = std::vector<std::string>;

/// A clock for time events: its hooks record their calls, and a move of the
/// clock reports the jump to the list as the clock's observer does.
struct TestClock
{
  // Shared by the events made on this clock and by their copies, so the calls of several events
  // appear in one sequence.
  Calls calls;
  // Starts at the earliest time, so a jump-to event with an ordinary target finds the clock
  // elsewhere and moves it.
  kelCore::TimeStamp now = kelCore::MIN_TIME_STAMP;
  bool pauseActive = false;
  // Stays null in tests that execute an event directly; a move of the clock is then recorded but
  // notifies nobody.
  MPBookmarks* list = nullptr;
};

class TestTime : public TimeEvent
{
public:
  explicit TestTime(TestClock& clock)
    : clock_(clock)
  {
  }
  BMEvent* clone() const override { return new TestTime(*this); }
  bool isEventValid() const override { return true; }
  bool play() override { return record("play"); }
  bool stop() override { return record("stop"); }
  bool setRealTimeFlag(bool realTime) override { return record(realTime ? "real time" : "step time"); }
  bool setStep(double step) override { return record("step " + std::to_string(step)); }
  bool setScenarioTime(const kelCore::TimeStamp& time) override
  {
    record("jump to " + std::to_string(time.secondsSinceRefYear().toDouble()));
    // Set before the list is notified, so that events executed in the nested pass already read the
    // new time.
    clock_.now = time;
    if (clock_.list != nullptr)
      clock_.list->notifyBookmarks(time, true);
    return true;
  }
  kelCore::TimeStamp getScenarioTime() override
  {
    record("get time");
    return clock_.now;
  }
  // Not recorded, so a query for a running pause leaves no trace in the expected calls.
  bool isPauseActive() override { return clock_.pauseActive; }
  bool setPause(double seconds) override { return record("pause " + std::to_string(int(seconds))); }
  bool cancel() override
  {
    // Recorded under its own name, which lets a test tell a cancelled pause from a newly started
    // one.
    record("cancel pause");
    return false;
  }

  TestTime& with(TimeBookmarkType type, const kelCore::TimeStamp& time)
  {
    setType(type);
    setTimeStamp(time);
    return *this;
  }

private:
  bool record(const std::string& call)
  {
    clock_.calls.push_back(call);
    return true;
  }
  TestClock& clock_;
};

TEST(TimeEventTest, ANewEventIsAFiveSecondPause)
{
  TestClock clock;
  TestTime time(clock);
  EXPECT_EQ(TIME_PAUSE, time.type());
  EXPECT_EQ(5u, time.pauseSeconds());
  EXPECT_EQ(0.1, time.step());
  EXPECT_FALSE(time.realTime());
  EXPECT_TRUE(time.jumpToTime() == kelCore::MIN_TIME_STAMP);
  // The serialized form has no unit, while the display text adds "sec".
  EXPECT_EQ("Pause: 5", time.serializeText(nullptr));
  EXPECT_EQ("Pause: 5 sec", time.userTextString());
}

TEST(TimeEventTest, EachKindActsOnTheClockAsItsRuleSays)
{
  struct Step
  {
    kelCore::TimeStamp time;
    bool isJump;
  };
  struct Case
  {
    TimeBookmarkType type;
    std::vector<Step> steps;
    Calls calls;
    std::vector<bool> results;
  };
  // Every event stands at 10 s; the first step arms it with a jump before.
  const Case cases[] = {
    {TIME_PLAY, {{at(1), true}, {at(12), false}, {at(12), true}, {at(10), true}}, {"play", "play"},
      {false, false, false, false}},
    {TIME_PAUSE, {{at(1), true}, {at(12), false}, {at(13), false}, {at(12), true}, {at(10), true}},
      {"pause 5", "pause 5"}, {false, true, false, false, false}},
    {TIME_STOP, {{at(1), true}, {at(10), false}, {at(12), true}, {at(10), true}}, {"stop", "stop"},
      {false, false, false, false}},
    {TIME_REAL_TIME, {{at(1), true}, {at(11), false}, {at(12), false}, {at(30), true}}, {"real time", "real time"},
      {false, false, false, false}},
    {TIME_STEP, {{at(1), true}, {at(11), false}, {at(30), true}}, {"step 0.250000", "step 0.250000"},
      {false, false, false}},
    // A jump onto the event's own time acts; the jump back before it does not.
    {TIME_REAL_TIME, {{at(1), true}, {at(10), true}, {at(1), true}}, {"real time"}, {false, false, false}},
    {TIME_STEP, {{at(1), true}, {at(10), true}, {at(1), true}}, {"step 0.250000"}, {false, false, false}},
    {TimeBookmarkType(9), {{at(1), true}, {at(11), false}, {at(10), true}}, {}, {false, false, false}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.type);
    TestClock clock;
    TestTime time(clock);
    time.with(c.type, at(10));
    // Set for every kind, so a kind that acted on a value not its own would show up in the calls.
    time.setRealTime(true);
    time.setStepValue(0.25);
    std::vector<bool> results;
    for (const Step& step : c.steps)
      results.push_back(time.execute(step.time, step.isJump));
    EXPECT_EQ(c.calls, clock.calls);
    EXPECT_EQ(c.results, results);
  }
}

TEST(TimeEventTest, AJumpCancelsARunningPauseWhateverTheNewTime)
{
  TestClock clock;
  TestTime time(clock);
  time.with(TIME_PAUSE, at(10));
  // With a pause reported as active, the jump to 30 s must cancel it and must not start another,
  // although the event stands at 10 s.
  clock.pauseActive = true;
  time.execute(at(30), true);
  EXPECT_EQ(Calls{"cancel pause"}, clock.calls);
}

TEST(TimeEventTest, AJumpToMovesTheClockAndEndsThePass)
{
  TestClock clock;
  MPBookmarks list;
  // Connects the clock to the list, so setScenarioTime() calls back into notifyBookmarks() while
  // the outer pass is still running.
  clock.list = &list;
  auto* jump = new TestTime(clock);
  jump->with(TIME_JUMP_TO, at(10));
  jump->setJumpToTime(at(100));
  list.addEntry(jump);
  auto* play = new TestTime(clock);
  list.addEntry(&play->with(TIME_PLAY, at(50)));
  list.setExecute(true);
  // Drops whatever was recorded while the list was set up, leaving only the calls of the pass
  // below.
  clock.calls.clear();
  list.notifyBookmarks(at(11), false);
  // The nested pass at 100 s plays; the outer pass stops after the jump.
  EXPECT_EQ((Calls{"get time", "jump to 100.000000", "play"}), clock.calls);

  // A jump onto the time the clock already shows does not move it.
  clock.calls.clear();
  // The event asks for the time first and compares it with its target of 100 s; as they are equal,
  // only the query is recorded.
  clock.now = at(100);
  list.notifyBookmarks(at(10), true);
  EXPECT_EQ((Calls{"get time"}), clock.calls);
}

TEST(TimeEventTest, AJumpToBeforeItsOwnTimeLoopsTheClock)
{
  TestClock clock;
  TestTime jump(clock);
  jump.with(TIME_JUMP_TO, at(10));
  jump.setJumpToTime(at(2));
  // No list is attached, so the test itself feeds the event the jumps that a list would pass on.
  jump.execute(at(1), true);
  // True tells the caller that the clock was moved and that the current pass is over.
  EXPECT_TRUE(jump.execute(at(10), false));
  jump.execute(at(2), true);
  // The first jump left the clock at 2 s, which is also the target. Without this line the second
  // jump would find the clock already there and not move it.
  clock.now = at(11);
  EXPECT_TRUE(jump.execute(at(11), false));
  EXPECT_EQ((Calls{"get time", "jump to 2.000000", "get time", "jump to 2.000000"}), clock.calls);
}

/// The value that belongs to the event's kind, as a number; jump-to times in seconds of 2000.
double kindValue(const TimeEvent& time)
{
  switch (time.type())
  {
  case TIME_PAUSE:
    return time.pauseSeconds();
  case TIME_REAL_TIME:
    // The flag turns into 1 or 0, which lets one table column hold the values of all kinds.
    return time.realTime();
  case TIME_STEP:
    return time.step();
  case TIME_JUMP_TO:
    // Counted from 2000 because the caller's event stands in that year: "Jump To: 12.5" gives
    // 12.5.
    return time.jumpToTime().secondsSinceRefYear(2000).toDouble();
  default:
    return 0;
  }
}

TEST(TimeEventTest, TheTextFormReadsEveryKind)
{
  TestClock clock;
  TestTime time(clock);
  // Plain seconds in a jump-to form count from the start of the event's own year, so the time
  // stamp must be set before the text is read.
  time.setTimeStamp(kelCore::TimeStamp(2000, kelCore::Seconds(0)));
  struct Case
  {
    const char* text;
    TimeBookmarkType type;
    double value;
  };
  // Rate and Step name the same kind, and Display reads as Play. The flag is on only for "True"
  // after exactly one space; other spellings still select the kind but give 0. Day 002 at five
  // seconds is 86400 + 5 = 86405.
  const Case cases[] = {
    {"Rate: 5.5", TIME_STEP, 5.5},
    {"Step: 5.5", TIME_STEP, 5.5},
    {"Display", TIME_PLAY, 0},
    {"Real Time: True", TIME_REAL_TIME, 1},
    {"Real Time:True", TIME_REAL_TIME, 0},
    {"Real Time:  True", TIME_REAL_TIME, 0},
    {"Real Time: true", TIME_REAL_TIME, 0},
    {"Pause: +3", TIME_PAUSE, 3},
    {"Jump To: 12.5", TIME_JUMP_TO, 12.5},
    {"Jump To: 001 2000 00:00:05", TIME_JUMP_TO, 5},
    {"\"Jump To: 002 2000 00:00:05\"", TIME_JUMP_TO, 86405},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    time.setText(c.text, nullptr);
    EXPECT_EQ(c.type, time.type());
    EXPECT_EQ(c.value, kindValue(time));
  }
}

TEST(TimeEventTest, BadNumbersAreReportedAndReadAsZero)
{
  TestClock clock;
  TestTime time(clock);
  // A keyword without a value keeps the old number, here the initial 5.
  time.setText("Pause", nullptr);
  EXPECT_EQ(5u, time.pauseSeconds());
  // Neither an empty text nor one made only of separators changes the kind.
  time.setText("", nullptr);
  time.setText(":::", nullptr);
  EXPECT_EQ(TIME_PAUSE, time.type());
  struct Case
  {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
    {"Pause: -3", "Encountered invalid number for Bookmark pause time"},
    {"Pause: 3.5", "Encountered invalid number for Bookmark pause time"},
    {"Pause: abc", "Encountered invalid number for Bookmark pause time"},
    {"Step: 0x10", "Encountered invalid number for Bookmark time step"},
    {"Jump To: soon", "Encountered invalid number for Bookmark jump to time"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    // Nonzero values are set beforehand, so a zero afterwards must come from the failed read and
    // not from an earlier case.
    time.setPauseSeconds(9);
    time.setStepValue(9);
    time.setJumpToTime(at(9));
    // Created anew in each case, so it holds only the message of this one read.
    kelTest::NotifyCapture capture;
    time.setText(c.text, nullptr);
    EXPECT_EQ(c.message, capture.text());
    // The event has no time in 2000 here, so a failed jump-to time is checked against the default
    // reference year and not through kindValue().
    EXPECT_EQ(0.0, time.type() == TIME_JUMP_TO ? time.jumpToTime().secondsSinceRefYear().toDouble() : kindValue(time));
  }
  time.setJumpToTime(at(9));
  // Without the space after the colon the time is not taken, and the old one stays.
  time.setText("Jump To:001 2000 00:00:05", nullptr);
  EXPECT_TRUE(time.jumpToTime() == at(9));
}

TEST(TimeEventTest, TextAndXmlFormsReadBack)
{
  TestClock clock;
  const kelCore::TimeStamp eventTime(2000, kelCore::Seconds(0));
  struct Case
  {
    TimeBookmarkType type;
    const char* text;
    const char* xml;
    const char* display;
  };
  // A step is written with six significant digits and displayed with two: 123.4567 becomes 123.457
  // and 1.2e+02.
  const Case cases[] = {
    {TIME_PLAY, "Play", "<Play />", "Play"},
    {TIME_PAUSE, "Pause: 7", "<Pause>7</Pause>", "Pause: 7 sec"},
    {TIME_STOP, "Stop", "<Stop />", "Stop"},
    {TIME_REAL_TIME, "Real Time: True", "<RealTime>True</RealTime>", "Real Time: True"},
    {TIME_STEP, "Step: 123.457", "<Rate>123.457</Rate>", "Rate: 1.2e+02 sec"},
    {TIME_JUMP_TO, "Jump To: 001 2000 00:00:05.00000", "<JumpTo>001 2000 00:00:05.00000</JumpTo>",
      "Jump To: 001 2000 00:00:05.00000"},
    {TimeBookmarkType(9), "Unknown", "", "Unknown"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    TestTime time(clock);
    time.with(c.type, eventTime);
    time.setPauseSeconds(7);
    time.setRealTime(true);
    time.setStepValue(123.4567);
    time.setJumpToTime(eventTime + kelCore::Seconds(5));
    EXPECT_EQ(c.text, time.serializeText(nullptr));
    EXPECT_EQ(c.display, time.userTextString());
    EXPECT_EQ(std::string("<Bookmark>\n") + (*c.xml ? std::string(" ") + c.xml + "\n" : "") + "</Bookmark>\n",
      test::writtenXml(time));
    // An unknown kind is written as "Unknown" or as an empty block and does not even equal its own
    // copy, so there is nothing to read back.
    if (c.type == TimeBookmarkType(9))
    {
      EXPECT_FALSE(time == TestTime(time));
      continue;
    }
    TestTime fromText(clock), fromXml(clock);
    fromText.setTimeStamp(eventTime);
    fromXml.setTimeStamp(eventTime);
    fromText.setText(time.serializeText(nullptr), nullptr);
    test::readXml(fromXml, test::writtenXml(time));
    TestTime expected(time);
    // The written form has lost the last digit, so the expected event takes the rounded step. The
    // other values may differ, as equality looks only at the value of the event's kind.
    expected.setStepValue(123.457);
    EXPECT_TRUE(fromText == expected);
    EXPECT_TRUE(fromXml == expected);
  }
}

TEST(TimeEventTest, AJumpToBeforeItsOwnYearIsWrittenAsSecondsThatReadBack)
{
  TestClock clock;
  const kelCore::TimeStamp eventTime(2005, kelCore::Seconds(10));
  struct Case
  {
    kelCore::TimeStamp jumpTo;
    const char* written;
  };
  // What counts is the start of the event's year, not its time. 2004 is a leap year, so 365 days
  // and 23 hours into it leaves one hour, less the quarter second: -3599.75. From 1970 to 2005
  // there are 12784 days, or 1104537600 seconds. The start of 2005 itself is still written as a
  // date, although it lies ten seconds before the event.
  const Case cases[] = {
    {kelCore::TimeStamp(2004, kelCore::Seconds(365 * 86400.0 + 23 * 3600 + 0.25)), "-3599.75000"},
    {kelCore::TimeStamp(1970, kelCore::Seconds(0)), "-1104537600.00000"},
    {kelCore::TimeStamp(2005, kelCore::Seconds(3600.5)), "001 2005 01:00:00.50000"},
    {kelCore::TimeStamp(2005, kelCore::Seconds(0)), "001 2005 00:00:00.00000"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.written);
    TestTime time(clock);
    time.with(TIME_JUMP_TO, eventTime);
    time.setJumpToTime(c.jumpTo);
    kelTest::NotifyCapture capture;
    EXPECT_EQ(std::string("Jump To: ") + c.written, time.serializeText(nullptr));
    EXPECT_EQ(std::string("Jump To: ") + c.written, time.userTextString());
    EXPECT_EQ(std::string("<Bookmark>\n <JumpTo>") + c.written + "</JumpTo>\n</Bookmark>\n", test::writtenXml(time));
    TestTime fromText(clock), fromXml(clock);
    // Both readers need the event time before they read, since negative seconds are resolved
    // against its year.
    fromText.setTimeStamp(eventTime);
    fromXml.setTimeStamp(eventTime);
    fromText.setText(time.serializeText(nullptr), nullptr);
    test::readXml(fromXml, test::writtenXml(time));
    EXPECT_TRUE(fromText == time);
    EXPECT_TRUE(fromXml == time);
    EXPECT_TRUE(capture.messages().empty()) << capture.text();
  }
}

TEST(TimeEventTest, TheXmlFormPicksTheFirstKindPresent)
{
  TestClock clock;
  TestTime time(clock);
  time.setTimeStamp(kelCore::TimeStamp(2000, kelCore::Seconds(0)));
  time.setJumpToTime(at(3));
  struct Case
  {
    const char* body;
    TimeBookmarkType type;
  };
  // Precedence goes by kind and not by position, so Play wins although Pause comes first. An
  // element of no known kind gives Play, even after a case that left the event as a jump-to.
  const Case cases[] = {{"<Pause>1</Pause><Play/>", TIME_PLAY}, {"<Pause>010</Pause>", TIME_PAUSE},
    {"<Rate>0.25</Rate>", TIME_STEP}, {"<RealTime>Yes</RealTime>", TIME_REAL_TIME}, {"<JumpTo/>", TIME_JUMP_TO},
    {"<Other/>", TIME_PLAY}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.body);
    test::readXml(time, std::string("<Bookmark>") + c.body + "</Bookmark>");
    EXPECT_EQ(c.type, time.type());
  }
  // The comma operator makes the read finish before the value is fetched. A leading zero means
  // octal, so 010 is 8.
  EXPECT_EQ(8u, (test::readXml(time, "<Bookmark><Pause>010</Pause></Bookmark>"), time.pauseSeconds()));
  EXPECT_EQ(0.25, (test::readXml(time, "<Bookmark><Rate>0.25</Rate></Bookmark>"), time.step()));
  EXPECT_TRUE((test::readXml(time, "<Bookmark><RealTime>Yes</RealTime></Bookmark>"), time.realTime()));
  // The empty JumpTo element selected the kind above but left the time alone.
  EXPECT_TRUE(time.jumpToTime() == at(3));
  test::readXml(time, "<Bookmark><Pause>-3</Pause></Bookmark>");
  EXPECT_EQ(0u, time.pauseSeconds());
}

TEST(TimeEventTest, EqualityExclusivityAndPriority)
{
  TestClock clock;
  TestTime a(clock), b(clock);
  a.with(TIME_PLAY, at(1)).setPauseSeconds(1);
  b.with(TIME_PLAY, at(1)).setPauseSeconds(2);
  // The pause lengths differ, but they count only once both events are pauses.
  EXPECT_TRUE(a == b);
  a.setType(TIME_PAUSE);
  b.setType(TIME_PAUSE);
  EXPECT_TRUE(a != b);
  b.setType(TIME_STOP);
  EXPECT_TRUE(a.isMutuallyExclusiveTo(&b));
  a.setType(TIME_JUMP_TO);
  b.setType(TIME_JUMP_TO);
  // Two jump-to events do not exclude each other, whereas a pause and a stop do.
  EXPECT_FALSE(a.isMutuallyExclusiveTo(&b));
  // NaN compares unequal to itself, so an event whose step is NaN differs from its own copy.
  a.setStepValue(std::nan(""));
  a.setType(TIME_STEP);
  EXPECT_FALSE(a == TestTime(a));
  struct Case
  {
    TimeBookmarkType type;
    int priority;
  };
  for (const Case& c : {Case{TIME_PLAY, 30}, Case{TIME_PAUSE, 50}, Case{TIME_STOP, 30}, Case{TIME_REAL_TIME, 10},
         Case{TIME_STEP, 30}, Case{TIME_JUMP_TO, 60}, Case{TimeBookmarkType(9), 30}})
  {
    a.setType(c.type);
    EXPECT_EQ(c.priority, a.priorityOrder());
  }
}

TEST(TimeEventTest, DocumentsSixRecords)
{
  TestClock clock;
  TestTime time(clock);
  test::DocumentationCollector collector;
  time.document(collector);
  // Stops the test here on a wrong count, as the checks below index into the records.
  ASSERT_EQ(6u, collector.records.size());
  std::vector<std::string> names;
  for (const auto& record : collector.records)
    names.push_back(record.name);
  EXPECT_EQ((std::vector<std::string>{"Time: Change Rate", "Time: Jump To", "Time: Pause", "Time: Play",
              "Time: Real-Time", "Time: Stop"}),
    names);
  // The keyword itself counts as an argument, next to day, year and time.
  EXPECT_EQ(4u, collector.records[1].arguments.size());
  EXPECT_EQ((std::vector<std::string>{"Rate: 5.5", "Rate: 1.0"}), collector.records[0].examples);
  EXPECT_NE(std::string::npos, test::plainDocumentation(time).find("Format:  <Jump To:> <JDay> <Year> <Time>\n"));
}

}
}
}
