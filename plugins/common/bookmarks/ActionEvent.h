#pragma once

#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Runs a named application action (one of the host's hot-key actions) when
 * the scenario clock reaches its time. The host subclass implements the
 * hook that triggers the action, `clone` and `isEventValid`.
 */
class ActionEvent : public BMEvent
{
public:
  ActionEvent() = default;

  bool operator==(const BMEvent& other) const override;
  bool operator!=(const BMEvent& other) const { return !(*this == other); }
  /// Runs the action once when the clock passes the time, and again on
  /// every jump to or past it; a jump before it makes it due again. Never
  /// ends the list's pass.
  bool execute(const kelCore::TimeStamp& now, bool isJump) override;
  bool canPreview() const override;
  void preview(bool show) override;
  bool cancel() override;
  std::string userCategoryString() const override;
  std::string userTextString() const override;
  /// Equal action events exclude each other.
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

  /// Triggers the host's action of that name.
  virtual void executeAction(const std::string& actionName) = 0;

  std::string actionName() const { return actionName_; }

protected:
  std::string actionName_;

private:
  kelCore::TimeStamp time_;
  bool executed_ = false;
};

}
}
