#pragma once

#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Loads a settings file when the scenario clock reaches its time. The host
 * subclass implements the hook that loads the file, `clone` and
 * `isEventValid`.
 */
class PrefFileChange : public BMEvent
{
public:
  PrefFileChange() = default;

  bool operator==(const BMEvent& other) const override;
  /// Loads the file once as the clock plays across the time; a jump to the
  /// time loads it again, a jump past it loads it when it has not been, and
  /// a jump before it re-arms the event. Never ends the list's pass.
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

  /// Loads the settings file into the application.
  virtual void loadPrefFile(const std::string& fileName) = 0;

protected:
  /// Loads the file unless it was loaded and `force` is false. An exception
  /// of the hook leaves the event as it was.
  void executePrefFile_(bool force);

  kelCore::TimeStamp time_;
  /// The settings file, expanded.
  std::string fileName_;

private:
  bool executed_ = false;
  kelCore::TimeStamp lastSeen_;
};

}
}
