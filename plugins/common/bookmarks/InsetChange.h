#pragma once

#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Shows or hides one inset view of the main display, known by its name,
 * when the scenario clock reaches its time. The host subclass implements
 * the hook that changes the view, `clone` and `isEventValid`.
 */
class InsetChange : public BMEvent
{
public:
  InsetChange() = default;

  bool operator==(const BMEvent& other) const override;
  bool operator!=(const BMEvent& other) const { return !(*this == other); }
  /// Applies the change once as the clock passes the time, and again on
  /// every jump to or past it. Never ends the list's pass.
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

  /// Shows or hides the inset view of that name.
  virtual bool executeInsetVisible(const std::string& insetName, bool show) = 0;

  std::string insetName() const { return insetName_; }
  bool isShowEvent() const { return show_; }

protected:
  kelCore::TimeStamp time_;
  std::string insetName_;
  bool show_ = true;
  bool executed_ = false;
};

}
}
