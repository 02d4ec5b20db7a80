#pragma once

#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Moves a view (the main view or a named inset) to a saved, named eye
 * position over a transition time when the scenario clock reaches its time.
 * The host subclass implements the hook that moves the camera, `clone` and
 * `isEventValid`.
 */
class EyePositionChange : public BMEvent
{
public:
  EyePositionChange() = default;

  bool operator==(const BMEvent& other) const override;
  /// Requests the transition once as the clock plays across the time from
  /// at or before it, with the duration; a jump to the time requests it with
  /// the duration and a jump past it at once; a jump before it re-arms the
  /// event. Never ends the list's pass.
  bool execute(const kelCore::TimeStamp& now, bool isJump) override;
  bool canPreview() const override;
  void preview(bool show) override;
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

  /// Moves the view named by the viewport (the main view when it is empty)
  /// to the named eye position over that many seconds (0: at once).
  virtual bool transitionEyePosition(double seconds) = 0;

protected:
  kelCore::TimeStamp time_;
  std::string eyePositionName_;
  /// Whole seconds, kept within 0 to 30 by setText.
  int duration_ = 2;
  std::string viewport_;

private:
  bool transitioned_ = false;
  kelCore::TimeStamp lastTime_;
};

}
}
