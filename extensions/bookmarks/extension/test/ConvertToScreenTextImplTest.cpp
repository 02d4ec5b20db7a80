// The comment converter: a clone of the screen-text prototype that shows the comment as written.

#include <memory>
#include <gtest/gtest.h>
#include "extensions/bookmarks/events/KelScreenTextChange.h"
#include "extensions/bookmarks/extension/ConvertToScreenTextImpl.h"
#include "kelUtil/MouseDispatcher.h"
#include "testing/QtTestApplication.h"

using Orvane::BookmarkEvents::ConvertToScreenTextImpl;
using Orvane::BookmarkEvents::KelScreenTextChange;

namespace
{

/// The prototype's own fields, read back.
class ReadableScreenText : public KelScreenTextChange
{
public:
  using KelScreenTextChange::KelScreenTextChange;
  // The inherited constructors do not include the base's copy constructor, so this one is spelled
  // out; it lets a converted event be copied and its fields read.
  ReadableScreenText(const KelScreenTextChange& other) : KelScreenTextChange(other) {}
  std::string text() const { return text_; }
  std::string fontName() const { return fontName_; }
  int fontSize() const { return fontSize_; }
  double x() const { return x_; }
  bool wallClock() const { return useWallClock_; }
  HorizontalAlignment horizontal() const { return horizontal_; }
  VerticalAlignment vertical() const { return vertical_; }
};

}

TEST(ConvertToScreenTextImpl, ShowsTheCommentAsWrittenAndLeavesThePrototype)
{
  kelUtil::MouseDispatcher dispatcher;
  KelScreenTextChange prototype(nullptr, dispatcher);
  prototype.setText("\"Prototype\" \"impact.ttf\" 28 0xff00ffff 30 8 9 1 R B", nullptr);
  // Copied before any conversion, so that the comparison after the loop catches a change made to
  // the prototype.
  const KelScreenTextChange before(prototype);
  ConvertToScreenTextImpl converter(prototype);
  // Quotes, backslashes and a line break are the risky inputs: setText takes quoted,
  // space-separated text, and passing a comment through that form unescaped would alter it.
  for (const std::string text : {"abc", "say \"hi\"", "C:\\temp\\new", "two words\nand a line"})
  {
    SCOPED_TRACE(text);
    // The converter returns a raw pointer that the caller has to delete.
    std::unique_ptr<Ternelo2::BookmarkEvents::BMEvent> event(converter.convert(text));
    // Fatal on failure, because the static_cast below is valid only for this dynamic type.
    ASSERT_NE(dynamic_cast<KelScreenTextChange*>(event.get()), nullptr);
    const ReadableScreenText converted(static_cast<KelScreenTextChange&>(*event));
    EXPECT_EQ(converted.text(), text);
    // The fields the text does not give: kept, or scenario time, centre and top.
    EXPECT_EQ(converted.fontName(), "impact.ttf");
    // 28 and, below, 30 are the prototype's numbers from setText.
    EXPECT_EQ(converted.fontSize(), 28);
    EXPECT_EQ(converted.x(), 30.0);
    EXPECT_FALSE(converted.wallClock());
    EXPECT_EQ(converted.horizontal(), Ternelo2::BookmarkEvents::BMEvent::ALIGN_CENTER);
    EXPECT_EQ(converted.vertical(), Ternelo2::BookmarkEvents::BMEvent::ALIGN_TOP);
  }
  EXPECT_TRUE(prototype == before);
}
