#pragma once

#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Shows or hides a loaded GOG overlay, optionally one attached to a host
 * platform, when the scenario clock reaches its time. The host subclass
 * implements the hook that finds and changes the overlay, `clone` and
 * `isEventValid`.
 */
class GogChange : public BMEvent
{
public:
  GogChange() = default;

  bool operator==(const BMEvent& other) const override;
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

  /// Shows or hides the loaded overlay that matches the name, among those
  /// attached to the host platform when one is named.
  virtual bool executeGOG(const std::string& gogName, bool show) = 0;

protected:
  kelCore::TimeStamp time_;
  /// The overlay's file name or the part of it that identifies it, expanded.
  std::string gogName_;
  std::string hostPlatform_;
  bool show_ = false;
  bool executed_ = false;
};

}
}
