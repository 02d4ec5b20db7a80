#include <gtest/gtest.h>
#include "testing/QtTestApplication.h"
#include "plugins/common/bookmarks/EyePositionChange.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;

/// The host's side of an eye position event: records the transitions asked for.
class TestEye : public EyePositionChange
{
public:
  explicit TestEye(std::vector<double>& calls)
    : calls_(calls)
  {
  }
  BMEvent* clone() const override { return new TestEye(*this); }
  bool isEventValid() const override { return true; }
  bool transitionEyePosition(double seconds) override
  {
    calls_.push_back(seconds);
    return true;
  }
  TestEye& with(const std::string& name, int duration, const std::string& viewport)
  {
    eyePositionName_ = name;
    duration_ = duration;
    viewport_ = viewport;
    return *this;
  }
  const std::string& name() const { return eyePositionName_; }
  int duration() const { return duration_; }
  const std::string& viewport() const { return viewport_; }

private:
  std::vector<double>& calls_;
};

TEST(EyePositionChangeTest, TransitionsOnceWhenPlayingAcrossItsTime)
{
  std::vector<double> calls;
  TestEye eye(calls);
  eye.with("OVH", 5, "").setTimeStamp(at(10));
  eye.execute(at(1), true);
  struct Step
  {
    kelCore::TimeStamp time;
    bool isJump;
    std::vector<double> calls;
  };
  const Step steps[] = {
    {at(5), false, {}},
    {at(12), false, {5}},
    {at(13), false, {5}},
    {at(20), true, {5, 0}},
    {at(10), true, {5, 0, 5}},
    {at(3), true, {5, 0, 5}},
    {at(10), false, {5, 0, 5, 5}},
  };
  for (const Step& step : steps)
  {
    SCOPED_TRACE(step.time.secondsSinceRefYear().toDouble());
    EXPECT_FALSE(eye.execute(step.time, step.isJump));
    EXPECT_EQ(step.calls, calls);
  }
  EXPECT_FALSE(eye.cancel());
  eye.execute(at(11), false);
  EXPECT_EQ(4u, calls.size());
}

TEST(EyePositionChangeTest, PlayingFromAfterItsTimeDoesNotTransition)
{
  std::vector<double> calls;
  TestEye eye(calls);
  eye.setTimeStamp(at(10));
  eye.execute(at(20), false);
  eye.execute(at(21), false);
  EXPECT_TRUE(calls.empty());
  TestEye copy(eye);
  EXPECT_TRUE(copy == eye);
}

TEST(EyePositionChangeTest, TheTextFormClampsTheDuration)
{
  std::vector<double> calls;
  TestEye eye(calls);
  struct Case
  {
    const char* text;
    const char* name;
    int duration;
    const char* viewport;
  };
  const Case cases[] = {
    {"", "", 2, ""},
    {"\"A\"", "A", 2, ""},
    {"\"A\" 45", "A", 30, ""},
    {"\"A\" -3", "A", 0, ""},
    {"\"A\" 2.5", "A", 2, ""},
    {"\"A\" x", "A", 0, ""},
    {"\"F-16_OVH\" 2 \"target\"", "F-16_OVH", 2, "target"},
    {"\"a\"b", "a", 0, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    eye.with("old", 9, "old").setText(c.text, nullptr);
    EXPECT_EQ(c.name, eye.name());
    EXPECT_EQ(c.duration, eye.duration());
    EXPECT_EQ(c.viewport, eye.viewport());
  }
  EXPECT_EQ("\\\"OVH\\\" 0", eye.with("OVH", 0, "").serializeText(nullptr));
  EXPECT_EQ("\\\"F-16_OVH\\\" 2 \\\"target\\\"", eye.with("F-16_OVH", 2, "target").serializeText(nullptr));
  EXPECT_EQ("F-16_OVH: 2 sec [target]", eye.userTextString());
  EXPECT_EQ("OVH: 2 sec", eye.with("OVH", 2, "").userTextString());
}

TEST(EyePositionChangeTest, TheXmlFormReadsTheDurationWithBaseDetection)
{
  std::vector<double> calls;
  TestEye eye(calls);
  EXPECT_EQ("<Bookmark>\n <EyePos>OVH</EyePos>\n <Duration>2</Duration>\n <Viewport />\n</Bookmark>\n",
    test::writtenXml(eye.with("OVH", 2, "")));
  struct Case
  {
    const char* duration;
    int expected;
  };
  for (const Case& c : {Case{"0x10", 16}, Case{"010", 8}, Case{"45", 45}, Case{"", 0}})
  {
    SCOPED_TRACE(c.duration);
    test::readXml(eye, std::string("<Bookmark><EyePos>A</EyePos><Duration>") + c.duration + "</Duration></Bookmark>");
    EXPECT_EQ(c.expected, eye.duration());
    EXPECT_EQ("A", eye.name());
  }
  test::readXml(eye.with("B", 7, "v"), "<Bookmark><Viewport>w</Viewport></Bookmark>");
  EXPECT_EQ(7, eye.duration());
  EXPECT_EQ("", eye.name());
  EXPECT_EQ("w", eye.viewport());
}

TEST(EyePositionChangeTest, DocumentsItsTextForm)
{
  std::vector<double> calls;
  TestEye eye(calls);
  EXPECT_EQ("Eye Position Event\n------------------\nTransition the view to a saved eye position.\n\n"
            "Tag:     __ORVANE::VIEW_CHANGE\nFormat:  <Eye Pos> [Duration] [Viewport]\n\n"
            "  Eye Pos  ::= (required) Name of saved eye position.\n"
            "  Duration ::= (optional) Duration in seconds for transition.\n"
            "  Viewport ::= (optional) Name of viewport to modify.\n\n"
            "Examples:\n"
            "  Bookmark \"001 2000 00:00:00\" \"__ORVANE::VIEW_CHANGE\" \"\\\"OVH\\\" 0\"\n"
            "  Bookmark \"001 2000 00:00:01\" \"__ORVANE::VIEW_CHANGE\" \"\\\"F-16_OVH\\\" 2.5 \\\"target\\\"\"\n\n\n",
    test::plainDocumentation(eye));
}

}
}
}
