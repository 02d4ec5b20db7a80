/*
 * Checks a screen image event through a subclass that records show, clear and load calls in a
 * vector owned by the test. run() executes steps of scenario time and compares the calls of each,
 * as the image carries its shown state from one step to the next. The remaining tests set fields
 * through the text and XML forms and compare them in one joined line, take file names through a
 * saved index file, and check equality and documentation.
 */
#include <gtest/gtest.h>
#include "core/text/StringUtils.h"
#include "testing/FullFileSystem.h"
#include "testing/QtTestApplication.h"
#include "testing/ScopedSystemTime.h"
#include "testing/ScratchDirectory.h"
#include "plugins/common/bookmarks/BmeStore.h"
#include "plugins/common/bookmarks/ImageChange.h"
#include "plugins/common/bookmarks/MPBookmarks.h"
#include "plugins/common/bookmarks/test/EventForms.h"
#include "plugins/common/bookmarks/test/RecordingEvent.h"
#include "plugins/common/bookmarks/test/ShowSteps.h"

namespace Ternelo2 {
namespace BookmarkEvents {
namespace {

using test::at;
using test::Step;
using Calls = std::vector<std::string>;

/// The host's side of a screen image: records what it is asked to draw and load.
class TestImage : public ImageChange
{
public:
  explicit TestImage(Calls& calls)
    : calls_(calls)
  {
  }
  BMEvent* clone() const override { return new TestImage(*this); }
  bool isEventValid() const override { return true; }
  void displayImage() override { calls_.push_back("show"); }
  void clearImage() override { calls_.push_back("clear"); }
  void imageFileChanged_(const std::string& fileName) override { calls_.push_back("load " + fileName); }

  // The duration is a whole number of seconds. Position, size, file name and shown state are left
  // alone.
  TestImage& with(int32_t duration, bool wallClock, bool alwaysShow)
  {
    duration_ = duration;
    useWallClock_ = wallClock;
    alwaysShow_ = alwaysShow;
    return *this;
  }
  using ImageChange::setFilename_;
  // Joins the fields in the order of the text form, with the two alignment letters side by side:
  // a.png|1|2|1|3|4|6|1|1|RT|0.
  std::string settings() const
  {
    return filename() + "|" + numberText(x_) + "|" + numberText(y_) + "|" + std::to_string(percent_) + "|"
      + numberText(width_) + "|" + numberText(height_) + "|" + std::to_string(duration_) + "|"
      + std::to_string(useWallClock_) + "|" + std::to_string(alwaysShow_) + "|" + horzAlignStr_(horizontal_)
      + vertAlignStr_(vertical_) + "|" + std::to_string(originalSize_);
  }

private:
  // A reference shared with copies and clones, so their calls arrive in the same vector.
  Calls& calls_;
};

// Clears the calls after each step, so a step names only what it adds. The wall clock moves on by
// one second before each execution.
void run(TestImage& image, Calls& calls, const std::vector<Step>& steps, kelTest::ScopedSystemTime* wall = nullptr)
{
  for (const Step& step : steps)
  {
    SCOPED_TRACE(std::to_string(step.seconds) + (step.isJump ? " jump" : " play"));
    if (wall != nullptr)
      wall->advance(1);
    EXPECT_FALSE(image.execute(at(0) + kelCore::Seconds(step.seconds), step.isJump));
    EXPECT_EQ(step.calls, calls);
    calls.clear();
  }
}

TEST(ImageChangeTest, ShowsForItsDurationOrAlways)
{
  Calls calls;
  TestImage image(calls);
  image.setTimeStamp(at(10));
  // With the default duration of 5, a jump to 12 falls between 10 and 15 and shows the image. The
  // last step is before the start but makes no call, as the image was already cleared at 15.
  run(image, calls, {{9, false, {}}, {12, true, {"show"}}, {15, false, {"clear"}}, {9, false, {}}});
  image.with(-1, false, false);
  // A negative duration keeps the image from being shown at all, even at its exact start.
  run(image, calls, {{10, false, {}}, {11, true, {}}});

  kelTest::ScopedSystemTime wall;
  image.with(5, true, false);
  // Playing to 11 shows the image late, but a jump to 12 clears it. After the jump to 10 on the
  // fourth step it stays until the ninth, five wall seconds later, though scenario time has only
  // reached 10.5.
  run(image, calls,
    {{5, false, {}}, {11, false, {"show"}}, {12, true, {"clear"}}, {10, true, {"show"}}, {10.1, false, {}},
      {10.2, false, {}}, {10.3, false, {}}, {10.4, false, {}}, {10.5, false, {"clear"}}},
    &wall);
  image.with(0, true, false);
  run(image, calls, {{30, true, {"show"}}, {31, false, {}}}, &wall);
  image.with(5, false, true);
  // Drawn again at each execution, including times before the start at 10.
  run(image, calls, {{1, false, {"show"}}, {1, true, {"show"}}});
  EXPECT_TRUE(image.cancel());
  EXPECT_EQ(Calls{"clear"}, calls);
}

TEST(ImageChangeTest, TheTextFormSetsTheFieldsItHas)
{
  Calls calls;
  TestImage image(calls);
  EXPECT_EQ("\\\"\\\" 0 0 0 0 0 5 0 0 L B 0", image.serializeText(nullptr));
  struct Case
  {
    const char* text;
    const char* settings;
  };
  // The image is reused, so a row also shows what earlier rows left. Four fields set only the file
  // name and leave the numbers at 0; eight set everything up to the wall clock. The word true is
  // not 1 and reads as 0, unknown letters such as a small c fall back to L and B, and further
  // words are ignored.
  const Case cases[] = {
    {"\"a b.png\" 1 2 3", "a b.png|0|0|0|0|0|5|0|0|LB|0"},
    {"a.png 1 2 1 3 4 6 1", "a.png|1|2|1|3|4|6|1|0|LB|0"},
    // Forms that end at each of the settings after the eighth.
    {"a.png 1 2 1 3 4 6 1 1", "a.png|1|2|1|3|4|6|1|1|LB|0"},
    {"a.png 1 2 1 3 4 6 1 1 R", "a.png|1|2|1|3|4|6|1|1|RB|0"},
    {"a.png 1 2 1 3 4 6 1 1 R T", "a.png|1|2|1|3|4|6|1|1|RT|0"},
    {"a.png 1 2 true 3 4 6 0 1 R T 1 extra", "a.png|1|2|0|3|4|6|0|1|RT|1"},
    {"a.png 1 2 0 3 4 6 0 1 c x", "a.png|1|2|0|3|4|6|0|1|LB|1"},
    {"", "a.png|1|2|0|3|4|6|0|1|LB|1"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.text);
    image.setText(c.text, nullptr);
    EXPECT_EQ(c.settings, image.settings());
  }
  // Only a changed name causes a load: six rows name a.png, but it is loaded once.
  EXPECT_EQ((Calls{"load a b.png", "load a.png"}), calls);
  // Percent 0 gives the "abs" form, and the original size takes the place of width and height.
  EXPECT_EQ("a.png abs x:1 y:2 original size, Always Show", image.userTextString());
  image.setText("a.png 1 2 1 3 4 6 0 0 L B 0", nullptr);
  EXPECT_EQ("a.png % x:1.00 y:2.00 w:3.00 h:4.00 6 sec", image.userTextString());
  image.setText("a.png 1 2 1 3 4 6 0 0 L B 1", nullptr);
  EXPECT_EQ("a.png % x:1.00 y:2.00 original size, 6 sec", image.userTextString());
}

TEST(ImageChangeTest, FileNamesWithBlanksAndQuotesReadBackFromAnIndexFile)
{
  Calls calls;
  BmeStore registry;
  // The prototype is a TestImage so that the events read back can be cast to that type below.
  registry.addMapping("__ORVANE::IMAGE_CHANGE", new TestImage(calls));
  kelTest::ScratchDirectory scratch;
  struct Case
  {
    const char* name;
    const char* field;
  };
  const Case cases[] = {
    {"images/wind vane.png", "\"\\\"images/wind vane.png\\\" 0 5 1 10 10 10 1 0 C T 0\""},
    {"images/say \"hi\".png", nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    MPBookmarks list;
    auto* image = new TestImage(calls);
    // The name goes inside a quoted field, so its own quotes need a backslash or they would end
    // the field early.
    const std::string name = kelCore::StringUtils::addEscapeSlashes(scratch.file(c.name), false);
    image->setText("\"" + name + "\" 0 5 1 10 10 10 1 0 C T 0", nullptr);
    image->setTimeStamp(at(10));
    list.addEntry(image);
    const std::string file = scratch.file("list.toc");
    ASSERT_EQ(0, list.saveToTOC(file, 1970));
    if (c.field != nullptr)
    {
      // The event was given the full scratch path, but the file holds the name relative to the
      // directory of the index file.
      EXPECT_NE(std::string::npos, kelTest::readFile(file).find(c.field)) << kelTest::readFile(file);
    }
    MPBookmarks read;
    ASSERT_EQ(0, read.loadFromTOC(&registry, file, 1970));
    std::vector<BMEvent*> events;
    read.getEntries(&events);
    ASSERT_EQ(1u, events.size());
    // Reading turns the relative name back into the full path.
    EXPECT_EQ(scratch.file(c.name), static_cast<TestImage*>(events[0])->filename());
    EXPECT_EQ(image->settings(), static_cast<TestImage*>(events[0])->settings());
  }
}

TEST(ImageChangeTest, TheXmlForm)
{
  Calls calls;
  TestImage image(calls);
  image.setText("a.png 1.5 2 1 3 4 6 1 0 R T 1", nullptr);
  EXPECT_EQ("<Bookmark>\n <Image>a.png</Image>\n <X>1.5</X>\n <Y>2</Y>\n <Percent>1</Percent>\n <Width>3</Width>\n"
            " <Height>4</Height>\n <Duration>6</Duration>\n <WallClock>1</WallClock>\n <AlwaysShow>0</AlwaysShow>\n"
            " <H-Align>R</H-Align>\n <V-Align>T</V-Align>\n <OrigSize>1</OrigSize>\n</Bookmark>\n",
    test::writtenXml(image));
  // Drops the load of a.png caused by setText(), so that only calls made by reading XML remain.
  calls.clear();
  test::readXml(image, "<Bookmark><Duration>2.9</Duration><Percent>yes</Percent><H-Align>x</H-Align></Bookmark>");
  // Missing elements differ: position and size keep their values, while the file name is emptied,
  // the flags go to 0 and the vertical alignment to B. 2.9 is cut to 2, and the unknown alignment
  // x reads as C, not L as in the text form.
  EXPECT_EQ("|1.5|2|1|3|4|2|0|0|CB|0", image.settings());
  EXPECT_EQ(Calls{"load "}, calls);
  test::readXml(image, "<Bookmark><Duration>-1.5</Duration></Bookmark>");
  EXPECT_EQ("|1.5|2|0|3|4|-1|0|0|LB|0", image.settings());
  // -1.5 is cut towards zero to -1. The name was already empty, so there is no second load.
  EXPECT_EQ(Calls{"load "}, calls);
}

TEST(ImageChangeTest, EqualityIsAsymmetricAndCountsTheRunState)
{
  Calls calls;
  TestImage a(calls), b(calls);
  a.setTimeStamp(at(1));
  b.setTimeStamp(at(1));
  b.setText("\"\" 0 0 0 0 0 5 0 0 R T 0", nullptr);
  // The alignments differ, R T against L B, and do not count.
  EXPECT_TRUE(a == b);
  a.with(5, false, true);
  // The always-show flag counts only when it is set on the left side, so the swapped comparison
  // below still holds.
  EXPECT_FALSE(a == b);
  EXPECT_TRUE(b == a);
  TestImage copy(a);
  EXPECT_TRUE(copy == a);
  a.execute(at(5), false);
  // Executing draws the image, and an image that is shown no longer equals a copy taken before.
  EXPECT_FALSE(copy == a);
  calls.clear();
  std::unique_ptr<BMEvent> clone(a.clone());
  // Cloning a shown image neither draws it nor loads its file again.
  EXPECT_TRUE(calls.empty());
}

TEST(ImageChangeTest, DocumentsItsTextForm)
{
  Calls calls;
  TestImage image(calls);
  // The eight fields in angle brackets are the ones that must be present for the numbers to be
  // read.
  EXPECT_NE(std::string::npos,
    test::plainDocumentation(image).find("Format:  <Image> <X> <Y> <Percent> <Width> <Height> <Duration> <Wall Clock> "
                                         "[Always Show] [H-Align] [V-Align] [Orig Size]\n"));
  EXPECT_NE(std::string::npos, test::plainDocumentation(image).find(
                                 "  Bookmark \"001 2000 00:00:01\" \"__ORVANE::IMAGE_CHANGE\" \"\\\"windVane.png\\\" 0 5 1 "
                                 "10 10 10 1 0 L B 0\"\n\n\n"));
}

}
}
}
