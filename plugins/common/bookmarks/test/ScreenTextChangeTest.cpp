/*
 * Drives a screen text event through a test double whose draw and clear hooks append to a shared
 * call list, so a test sees exactly which hook calls an execution caused. The timing tests hand a
 * table of steps to run(), which executes them in order on one event, so the outcome of a step
 * depends on the steps before it. The other tests compare the event's text, XML and index file
 * forms with a one-line dump of its settings. The call list is declared before the events that
 * refer to it, and so outlives them.
 */
#include <gtest/gtest.h>
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/ScreenTextChange.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "plugins/common/bookmarks/test/ShowSteps.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::Step;
using Calls = std::vector<std::string>;

/// The host's side of a screen text: records what it is asked to draw.
class TestText : public ScreenTextChange
{
public:
  explicit TestText(Calls& calls)
    : calls_(calls)
  {
  }
  BMEvent* clone() const override { return new TestText(*this); }
  bool isEventValid() const override { return true; }
  bool displayText() override
  {
    calls_.push_back("show " + text_);
    return true;
  }
  bool clearText() override
  {
    calls_.push_back("clear");
    return true;
  }
  // Returns the test type, so the settings can be chained with a further call such as
  // setTimeStamp().
  TestText& with(double duration, bool wallClock)
  {
    duration_ = duration;
    useWallClock_ = wallClock;
    return *this;
  }
  std::string settings() const
  {
    // Doubles come out with six decimals and the color in decimal, so 0xff00ffff appears as
    // 4278255615 and a duration of 5 as 5.000000.
    return text_ + "|" + fontName_ + "|" + std::to_string(fontSize_) + "|" + std::to_string(color_) + "|"
      + std::to_string(x_) + "|" + std::to_string(y_) + "|" + std::to_string(duration_) + "|"
      + std::to_string(useWallClock_) + "|" + horzAlignStr_(horizontal_) + vertAlignStr_(vertical_);
  }

private:
  // A reference, so copies made by clone() report to the same list as their original.
  Calls& calls_;
};

/// Runs the steps on a text at 10 s and checks the hook calls after each.
void run(TestText& text, Calls& calls, const std::vector<Step>& steps, kelTest::ScopedSystemTime* wall = nullptr)
{
  for (const Step& step : steps)
  {
    SCOPED_TRACE(std::to_string(step.seconds) + (step.isJump ? " jump" : " play"));
    if (wall != nullptr)
      wall->advance(1);
    // The event reports false at each step, whether or not it shows or clears its text.
    EXPECT_FALSE(text.execute(at(0) + kelCore::Seconds(step.seconds), step.isJump));
    EXPECT_EQ(step.calls, calls);
    // Emptied after each step, so the next comparison sees only the calls of its own step.
    calls.clear();
  }
}

TEST(ScreenTextChangeTest, AScenarioTimeTextStaysOverItsWindow)
{
  // With a time of 10 s and the default duration of 5 s the text is up from 10 s up to, but not
  // including, 15 s: it is still there at 14.9 and goes at 15. A jump into the window shows it,
  // and a jump to 9 makes no call because the text is already gone.
  Calls calls;
  TestText text(calls);
  text.setTimeStamp(at(10));
  run(text, calls,
    {{5, false, {}}, {10, false, {"show Test"}}, {14.9, false, {}}, {15, false, {"clear"}}, {12, true, {"show Test"}},
      {15, true, {"clear"}}, {9, true, {}}});
  // A duration of zero means no end: the text is still up at 1000 s, and only a jump back before
  // 10 s takes it down.
  text.with(0, false);
  run(text, calls, {{10, false, {"show Test"}}, {1000, false, {}}, {9.5, true, {"clear"}}});
}

TEST(ScreenTextChangeTest, AWallClockTextGoesAfterItsDurationLessHalfASecond)
{
  kelTest::ScopedSystemTime wall;
  // A wall clock text ignores the scenario window: a jump to 12 shows nothing, although 12 lies
  // between 10 and 15. The jump onto 10 shows it and starts the count. Four steps later four wall
  // seconds have passed and it is still up; the fifth clears it.
  Calls calls;
  TestText text(calls);
  text.with(5, true).setTimeStamp(at(10));
  // Each step moves the wall clock on by one second.
  run(text, calls,
    {{12, true, {}}, {10, true, {"show Test"}}, {11, false, {}}, {12, false, {}}, {13, false, {}}, {14, false, {}},
      {15, false, {"clear"}}, {16, false, {}}},
    &wall);
  // A jump onto the event's own time while the text is up clears it and shows it afresh. A jump to
  // 11 then clears it after just one wall second, so a jump does not wait for the duration.
  run(text, calls, {{9, true, {}}, {10, false, {"show Test"}}, {10, true, {"clear", "show Test"}}, {11, true, {"clear"}}},
    &wall);
  // With no duration a jump well past the event shows the text, unlike the jump to 12 above with a
  // duration of 5. It then stays until cancel() clears it.
  text.with(0, true);
  run(text, calls, {{20, true, {"show Test"}}, {21, false, {}}}, &wall);
  EXPECT_TRUE(text.cancel());
  EXPECT_EQ(Calls{"clear"}, calls);
}

TEST(ScreenTextChangeTest, PreviewDrawsWithoutChangingTheState)
{
  Calls calls;
  TestText text(calls);
  text.setTimeStamp(at(10));
  text.preview(true);
  text.preview(false);
  EXPECT_EQ((Calls{"show Test", "clear"}), calls);
  calls.clear();
  // Had the preview marked the text as shown, this execution would have had nothing to do and made
  // no call.
  text.execute(at(10), false);
  EXPECT_EQ(Calls{"show Test"}, calls);
}

TEST(ScreenTextChangeTest, TheTextFormCarriesEverySetting)
{
  Calls calls;
  TestText text(calls);
  // The written form escapes its quotes, ready to be put inside a quoted field. A new event is
  // aligned to B, while a form that leaves out the vertical alignment reads as T.
  EXPECT_EQ("\\\"Test\\\" \\\"arial.ttf\\\" 20 0xff00ffff 50 10 5 0 C B", text.serializeText(nullptr));
  EXPECT_EQ("Test: 5 sec", text.userTextString());
  struct Case
  {
    const char* text;
    const char* settings;
  };
  // Settings missing at the end fall back to defaults instead of keeping old values. Size 010 is
  // decimal 10 here, the color is hexadecimal with or without 0x, and 0x1ff00ff00 keeps its low 32
  // bits, 0xff00ff00. The word abc reads as 0, an unknown alignment X as T, and surplus words are
  // ignored.
  const Case cases[] = {
    {"\"Test\" \"arial.ttf\" 20 0xff00ffff 50 10 5 0 C B", "Test|arial.ttf|20|4278255615|50.000000|10.000000|5.000000|0|CB"},
    {"\"a comment\"", "a comment|arial.ttf|20|4278255615|50.000000|10.000000|5.000000|0|CT"},
    {"", "Test|arial.ttf|20|4278255615|50.000000|10.000000|5.000000|0|CT"},
    {"x f 010 ff00ff00 1.5e1 abc 2 1 L X", "x|f|10|4278255360|15.000000|0.000000|2.000000|1|LT"},
    {"x f 12 0x1ff00ff00 1 2 3 0 R C extra", "x|f|12|4278255360|1.000000|2.000000|3.000000|0|RC"},
    // Each setting is read from a form that ends with it.
    {"x f", "x|f|20|4278255615|50.000000|10.000000|5.000000|0|CT"},
    {"x f 12", "x|f|12|4278255615|50.000000|10.000000|5.000000|0|CT"},
    {"x f 12 ff00ff00", "x|f|12|4278255360|50.000000|10.000000|5.000000|0|CT"},
    {"x f 12 ff00ff00 1", "x|f|12|4278255360|1.000000|10.000000|5.000000|0|CT"},
    {"x f 12 ff00ff00 1 2", "x|f|12|4278255360|1.000000|2.000000|5.000000|0|CT"},
    {"x f 12 ff00ff00 1 2 3", "x|f|12|4278255360|1.000000|2.000000|3.000000|0|CT"},
    {"x f 12 ff00ff00 1 2 3 1", "x|f|12|4278255360|1.000000|2.000000|3.000000|1|CT"},
    {"x f 12 ff00ff00 1 2 3 1 L", "x|f|12|4278255360|1.000000|2.000000|3.000000|1|LT"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    TestText read(calls);
    read.setText(c.text, nullptr);
    EXPECT_EQ(c.settings, read.settings());
  }
}

TEST(ScreenTextChangeTest, TextsWithQuotesBackSlashesAndLineBreaksReadBackFromAnIndexFile)
{
  Calls calls;
  BmeStore registry;
  // The reader builds its events from this prototype, which is why the cast to TestText further
  // down is valid.
  registry.addMapping("__ORVANE::SCREEN_TEXT_CHANGE", new TestText(calls));
  kelTest::ScratchDirectory scratch;
  MPBookmarks list;
  auto* text = new TestText(calls);
  // Once the C++ escapes are resolved, the form still holds its own: an escaped quote, a backslash
  // followed by n for a line break, and a doubled backslash. All three must survive saving and
  // loading.
  text->setText("\"say \\\"hi\\\"\\nto C:\\\\temp\" \"impact.ttf\" 28 0x11223344 50 8 2.5 1 L T", nullptr);
  text->setTimeStamp(at(10));
  list.addEntry(text);
  const std::string file = scratch.file("texts.toc");
  ASSERT_EQ(0, list.saveToTOC(file, 1970));
  MPBookmarks read;
  ASSERT_EQ(0, read.loadFromTOC(&registry, file, 1970));
  std::vector<BMEvent*> events;
  read.getEntries(&events);
  ASSERT_EQ(1u, events.size());
  EXPECT_EQ("say \"hi\"\nto C:\\temp|impact.ttf|28|287454020|50.000000|8.000000|2.500000|1|LT",
    static_cast<TestText*>(events[0])->settings());
  EXPECT_TRUE(*text == *events[0]);
}

TEST(ScreenTextChangeTest, TheXmlForm)
{
  Calls calls;
  TestText text(calls);
  EXPECT_EQ("<Bookmark>\n <Text>Test</Text>\n <Font>arial.ttf</Font>\n <Size>20</Size>\n <Color>0xff00ffff</Color>\n"
            " <X>50</X>\n <Y>10</Y>\n <Duration>5</Duration>\n <WallClock>0</WallClock>\n <H-Align>C</H-Align>\n"
            " <V-Align>B</V-Align>\n</Bookmark>\n",
    test::writtenXml(text));
  // Numbers follow C prefixes here, so 010 is octal 8, unlike in the text form. Absent elements
  // differ: font, position and duration keep their values, while both alignments go to C.
  test::readXml(text, "<Bookmark><Size>010</Size><Color>ff</Color><WallClock>yes</WallClock></Bookmark>");
  EXPECT_EQ("Test|arial.ttf|8|255|50.000000|10.000000|5.000000|1|CC", text.settings());
  // Color is absent and stays 255 from the read before, but the absent WallClock falls back to 0.
  test::readXml(text, "<Bookmark><Size>0x10</Size><V-Align>B</V-Align><H-Align>R</H-Align></Bookmark>");
  EXPECT_EQ("Test|arial.ttf|16|255|50.000000|10.000000|5.000000|0|RB", text.settings());
}

TEST(ScreenTextChangeTest, ACopyKeepsTheTimeAndSettingsAndRestartsItsRunState)
{
  Calls calls;
  TestText text(calls);
  text.setTimeStamp(at(10));
  text.execute(at(20), false);
  std::unique_ptr<BMEvent> copy(text.clone());
  EXPECT_TRUE(copy->timeStamp() == at(10));
  EXPECT_TRUE(*copy == text);
  TestText other(calls);
  other.setTimeStamp(at(10));
  other.setText("\"Other\"", nullptr);
  EXPECT_FALSE(other == text);
  // Two different texts at the same time do not exclude each other.
  EXPECT_FALSE(text.isMutuallyExclusiveTo(&other));
}

TEST(ScreenTextChangeTest, DocumentsItsTextForm)
{
  Calls calls;
  TestText text(calls);
  const std::string documentation = test::plainDocumentation(text);
  // A find position of 0 means that the documentation must begin with this block, not merely
  // contain it.
  EXPECT_EQ(0u, documentation.find("Screen Text Event\n-----------------\nDisplay text on the HUD for a given duration.\n\n"
                                   "Tag:     __ORVANE::SCREEN_TEXT_CHANGE\n"
                                   "Format:  <Text> [Font] [Size] [Color] [X] [Y] [Duration] [Wall Clock] [H-Align] [V-Align]\n"));
  EXPECT_NE(std::string::npos,
    documentation.find("  Bookmark \"001 2000 00:00:01\" \"__ORVANE::SCREEN_TEXT_CHANGE\" "
                       "\"\\\"F-16 Tops off at Tanker\\\" \\\"arial.ttf\\\" 20 0xffffffff 50 90 5 1 C T\"\n"));
}

}
}
}
