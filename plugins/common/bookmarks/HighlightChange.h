#pragma once

#include <cstdint>
#include <string>
#include "plugins/common/bookmarks/BMEvents.h"
#include "plugins/common/bookmarks/TimedDisplay.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Highlights a named platform in a colour when the scenario clock reaches
 * its time, for a duration counted on the scenario clock or on a wall-clock
 * stopwatch, or at every execution when always shown. The host subclass
 * implements the hooks that draw and clear the highlight, `clone` and
 * `isEventValid`.
 */
class HighlightChange : public BMEvent
{
public:
  HighlightChange() = default;
  /// Copies time and settings; the copy's run state restarts (TimedDisplay).
  HighlightChange(const HighlightChange&) = default;
  HighlightChange& operator=(const HighlightChange&) = delete;

  bool operator==(const BMEvent& other) const override;
  /// Shows or hides the highlight as its duration says; never ends the list's pass.
  bool execute(const kelCore::TimeStamp& now, bool isJump) override;
  bool canPreview() const override;
  void preview(bool show) override;
  /// Takes the highlight away and stops the stopwatch; true.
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

  /// Shows or refreshes the highlight of the named platform in the colour.
  virtual bool displayHighlight() = 0;
  /// Removes that highlight.
  virtual bool clearHighlight() = 0;

protected:
  kelCore::TimeStamp time_;
  std::string platformName_;
  /// 0xAABBGGRR.
  uint32_t color_ = 0xffffffff;
  /// Seconds; 0 shows the highlight without end.
  double duration_ = 5.0;
  bool useWallClock_ = false;
  /// Shown at every execution, whatever the duration.
  bool alwaysShow_ = false;

private:
  TimedDisplay::Actions actions_();

  TimedDisplay::Restarting display_;
};

}
}
