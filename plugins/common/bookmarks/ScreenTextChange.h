#pragma once

#include <cstdint>
#include <string>
#include "plugins/common/bookmarks/BMEvents.h"
#include "plugins/common/bookmarks/TimedDisplay.h"
#include "utils/files/FontPath.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Shows a text on the screen overlay when the scenario clock reaches its
 * time, for a duration counted on the scenario clock or on a wall-clock
 * stopwatch started when the text is shown. The host subclass implements
 * the hooks that draw and clear the text, `clone` and `isEventValid`.
 */
class ScreenTextChange : public BMEvent
{
public:
  ScreenTextChange() = default;
  /// Copies time and settings; the copy's run state restarts (TimedDisplay).
  ScreenTextChange(const ScreenTextChange&) = default;
  ScreenTextChange& operator=(const ScreenTextChange&) = delete;

  bool operator==(const BMEvent& other) const override;
  /// Shows or hides the text as its duration says; never ends the list's pass.
  bool execute(const kelCore::TimeStamp& now, bool isJump) override;
  bool canPreview() const override;
  void preview(bool show) override;
  /// Takes the text away and stops the stopwatch; true.
  bool cancel() override;
  std::string userCategoryString() const override;
  std::string userTextString() const override;
  bool isMutuallyExclusiveTo(const BMEvent* other) const override;
  kelCore::TimeStamp timeStamp() const override;
  void setTimeStamp(const kelCore::TimeStamp& time) override;
  std::string serializeCategory() const override;
  std::string serializeText(const UTILS::FilenameFormatter* formatter) const override;
  void setText(const std::string& text, const UTILS::FilenameFormatter* formatter) override;
  std::string xmlEventType() const override;
  void toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const override;
  void fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter) override;
  void constructFrame(QWidget* parent, FrameSignalProvider* provider) const override;
  void populateFrame(QWidget* parent) const override;
  void updateFromFrame(QWidget* parent) override;
  bool isGuiValid(QWidget* parent) const override;
  int priorityOrder() const override;
  void document(DocumentationFormatter& formatter) override;

  /// Puts the text on the overlay with the current settings, replacing the
  /// text this event showed before.
  virtual bool displayText() = 0;
  /// Removes the text this event shows.
  virtual bool clearText() = 0;

protected:
  kelCore::TimeStamp time_;
  std::string text_ = "Test";
  /// 0xAABBGGRR.
  uint32_t color_ = 0xff00ffff;
  std::string fontName_ = UTILS::CF_DEFAULT_FONT;
  int32_t fontSize_ = 20;
  /// Percent of the screen width from the left.
  double x_ = 50.0;
  /// Percent of the screen height from the bottom.
  double y_ = 10.0;
  HorizontalAlignment horizontal_ = ALIGN_CENTER;
  VerticalAlignment vertical_ = ALIGN_BOTTOM;
  /// Seconds; 0 shows the text without end.
  double duration_ = 5.0;
  bool useWallClock_ = false;

private:
  TimedDisplay::Actions actions_();

  TimedDisplay::Restarting display_;
};

}
}
