/*
 * Plays a highlight event through steps of scenario time and compares the draw and clear calls it
 * makes with the expected ones. A subclass overrides the two drawing hooks to append a word to a
 * vector owned by the test, and run() executes the steps, compares the vector and empties it after
 * each one. The event keeps its shown state between steps and between calls of run(), so the order
 * of the steps matters. Further tests cover the text and XML forms, equality and the documentation
 * text.
 */
#include <cmath>
#include <gtest/gtest.h>
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"
#include "plugins/common/bookmarks/HighlightChange.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "plugins/common/bookmarks/test/ShowSteps.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::Step;
using Calls = std::vector<std::string>;

/// The host's side of a highlight: records what it is asked to draw.
class TestHighlight : public HighlightChange
{
public:
  explicit TestHighlight(Calls& calls)
    : calls_(calls)
  {
  }
  BMEvent* clone() const override { return new TestHighlight(*this); }
  bool isEventValid() const override { return true; }
  bool displayHighlight() override
  {
    calls_.push_back("show");
    return true;
  }
  bool clearHighlight() override
  {
    calls_.push_back("clear");
    return true;
  }
  // Writes the inherited fields directly, leaving platform, colour, time stamp and shown state as
  // they were.
  TestHighlight& with(double duration, bool wallClock, bool alwaysShow)
  {
    duration_ = duration;
    useWallClock_ = wallClock;
    alwaysShow_ = alwaysShow;
    return *this;
  }
  std::string settings() const
  {
    return platformName_ + "|" + colorText(color_) + "|" + numberText(duration_) + "|" + std::to_string(useWallClock_)
      + "|" + std::to_string(alwaysShow_);
  }

private:
  // Held by reference: the vector must outlive the highlight, and a clone records into the same
  // one.
  Calls& calls_;
};

// A step lists only the calls it adds itself, because the vector is cleared after the comparison.
// With a wall clock, one second passes before each execution.
void run(TestHighlight& highlight, Calls& calls, const std::vector<Step>& steps, kelTest::ScopedSystemTime* wall = nullptr)
{
  for (const Step& step : steps)
  {
    SCOPED_TRACE(std::to_string(step.seconds) + (step.isJump ? " jump" : " play"));
    if (wall != nullptr)
      wall->advance(1);
    // execute() is expected to return false even on steps where the hooks ran and returned true.
    EXPECT_FALSE(highlight.execute(at(0) + kelCore::Seconds(step.seconds), step.isJump));
    EXPECT_EQ(step.calls, calls);
    calls.clear();
  }
}

TEST(HighlightChangeTest, ShowsForItsDurationOnEitherClock)
{
  Calls calls;
  TestHighlight highlight(calls);
  highlight.setTimeStamp(at(10));
  // The default duration is 5, so the highlight shows from 10 up to but not including 15: 14.9
  // makes no call and 15 clears. A jump into that span shows it again, and a jump to before it
  // clears it.
  run(highlight, calls, {{10, false, {"show"}}, {14.9, false, {}}, {15, false, {"clear"}}, {12, true, {"show"}},
                          {9, true, {"clear"}}});
  highlight.with(0, false, false);
  // Duration 0 sets no end: at 1e6 it is still shown, and only going back before 10 clears it.
  run(highlight, calls, {{10, false, {"show"}}, {1e6, false, {}}, {9, false, {"clear"}}});

  kelTest::ScopedSystemTime wall;
  highlight.with(5, true, false);
  // On the wall clock a jump to 12, past the start, shows nothing, while a jump to exactly 10
  // does. It shows on the second step and clears on the seventh, five wall seconds later.
  run(highlight, calls,
    {{12, true, {}}, {10, true, {"show"}}, {11, false, {}}, {14, false, {}}, {14.5, false, {}}, {14.8, false, {}}, {15, false, {"clear"}}},
    &wall);
  highlight.with(0, true, false);
  // Without an end, a jump to 20 still shows it although the start was at 10.
  run(highlight, calls, {{20, true, {"show"}}, {21, false, {}}, {50, false, {}}}, &wall);
}

TEST(HighlightChangeTest, AnAlwaysShownHighlightIsDrawnAtEveryExecution)
{
  Calls calls;
  TestHighlight highlight(calls);
  highlight.with(5, false, true).setTimeStamp(at(10));
  // Neither the start at 10 nor the duration matters here: it is drawn at 1 and at 20, and drawn
  // again although already shown.
  run(highlight, calls, {{1, false, {"show"}}, {1, true, {"show"}}, {20, false, {"show"}}});
  EXPECT_TRUE(highlight.cancel());
  EXPECT_EQ(Calls{"clear"}, calls);
}

TEST(HighlightChangeTest, TheTextAndXmlForms)
{
  Calls calls;
  TestHighlight highlight(calls);
  EXPECT_EQ("\\\"\\\" 0xffffffff 5 0 0", highlight.serializeText(nullptr));
  highlight.setText("\"Radar Site 2\"", nullptr);
  EXPECT_EQ("\\\"Radar Site 2\\\" 0xffffffff 5 0 0", highlight.serializeText(nullptr));
  EXPECT_EQ("Radar Site 2 5 sec", highlight.userTextString());
  struct Case
  {
    const char* text;
    const char* settings;
  };
  // The rows share one highlight, so each starts from what the row before left. The third keeps
  // wall clock 1 from the second, where 2 was read as 1. Colour zz reads as 0, 12.4x as 12.4, and
  // an empty text changes nothing.
  const Case cases[] = {
    {"\"P\" ff0000ff", "P|0xff0000ff|5|0|0"},
    {"\"P\" 0x1 inf 2 0", "P|0x00000001|inf|1|0"},
    // Forms that end at the duration and at the wall clock: the settings after them are kept.
    {"\"P\" 0x2 3", "P|0x00000002|3|1|0"},
    {"\"P\" 0x2 3 0", "P|0x00000002|3|0|0"},
    {"\"P\" zz 12.4x 0 1", "P|0x00000000|12.4|0|1"},
    {"", "P|0x00000000|12.4|0|1"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    highlight.setText(c.text, nullptr);
    EXPECT_EQ(c.settings, highlight.settings());
  }
  EXPECT_EQ("P Always Show", highlight.userTextString());
  struct Shown
  {
    double duration;
    const char* text;
  };
  // Halves round away from zero, 12.5 to 13 and -2.5 to -3. The value -9.1e18 is written out in
  // full, while 9.2e18 and 1e300 take the exponent form.
  const Shown shown[] = {{12.4, "P 12 sec"}, {12.5, "P 13 sec"}, {-2.5, "P -3 sec"}, {HUGE_VAL, "P inf sec"},
    {-HUGE_VAL, "P -inf sec"}, {1e300, "P 1e+300 sec"}, {std::nan(""), "P nan sec"},
    {-9.1e18, "P -9100000000000000000 sec"}, {9.2e18, "P 9.2e+18 sec"}};
  for (const Shown& c : shown)
  {
    SCOPED_TRACE(c.text);
    // The always-show flag left by the table above has to be off, or the text would not mention
    // the duration.
    highlight.with(c.duration, false, false);
    EXPECT_EQ(c.text, highlight.userTextString());
  }
  highlight.with(12.4, false, false);
  highlight.setText("\"a \\\"b\\\"\\nc\"", nullptr);
  // The name's quote and line break are escaped once for the name and once for the index line.
  EXPECT_EQ("\\\"a \\\\\\\"b\\\\\\\"\\\\0xAc\\\" 0x00000000 12.4 0 0", highlight.serializeText(nullptr));

  EXPECT_EQ("<Bookmark>\n <Platform>P</Platform>\n <Color>0xff0000ff</Color>\n <Duration>2.5</Duration>\n"
            " <WallClock>1</WallClock>\n <AlwaysShow>0</AlwaysShow>\n</Bookmark>\n",
    test::writtenXml((highlight.setText("P ff0000ff 2.5 1 0", nullptr), highlight)));
  test::readXml(highlight, "<Bookmark><WallClock>On</WallClock></Bookmark>");
  EXPECT_EQ("P|0xff0000ff|2.5|1|0", highlight.settings());
  // A missing WallClock element turns the flag off, whereas missing platform and duration elements
  // keep their values.
  test::readXml(highlight, "<Bookmark><Color>zz</Color></Bookmark>");
  EXPECT_EQ("P|0x00000000|2.5|0|0", highlight.settings());
}

TEST(HighlightChangeTest, EqualityLooksAtTheAlwaysShowFlagOfThisSideOnly)
{
  Calls calls;
  TestHighlight a(calls), b(calls);
  a.setTimeStamp(at(1));
  b.setTimeStamp(at(1));
  EXPECT_TRUE(a == b);
  a.with(5, false, true);
  b.with(7, true, false);
  EXPECT_FALSE(a == b);
  // The flag is clear on the left here, so the differing duration and clock make the two unequal.
  EXPECT_FALSE(b == a);
  b.with(5, false, true);
  EXPECT_TRUE(a == b);
  a.with(5, false, false);
  // With the flag clear on the left, the flag set on the right is not looked at. Swapping the
  // sides makes it count.
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(b == a);
  std::unique_ptr<BMEvent> copy(a.clone());
  EXPECT_TRUE(copy->timeStamp() == at(1));
  EXPECT_TRUE(*copy == a);
  EXPECT_FALSE(a.isMutuallyExclusiveTo(&b));
}

TEST(HighlightChangeTest, DocumentsItsTextForm)
{
  Calls calls;
  TestHighlight highlight(calls);
  // Compares the whole text, so the padding counts too: field names are filled up to the width of
  // Always Show.
  EXPECT_EQ("Highlight Platform Event\n------------------------\nDisplay highlight for a given platform.\n\n"
            "Tag:     __ORVANE::HIGHLIGHT_CHANGE\nFormat:  <Platform> [Color] [Duration] [Wall Clock] [Always Show]\n\n"
            "  Platform    ::= (required) Name of the platform to use.\n"
            "  Color       ::= (optional) Specified in hex as 0xAABBGGRR.\n"
            "  Duration    ::= (optional) Seconds that the highlight will remain on-screen.\n"
            "  Wall Clock  ::= (optional) Use data time (0) or wall clock (1) for interpretation of duration.\n"
            "  Always Show ::= (optional) Use (0) or ignore (1) the duration field.\n\n"
            "Examples:\n"
            "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::HIGHLIGHT_CHANGE\" \"\\\"Radar Site 2\\\" 0xff00ffff 5 0 0\"\n\n\n",
    test::plainDocumentation(highlight));
}

}
}
}
