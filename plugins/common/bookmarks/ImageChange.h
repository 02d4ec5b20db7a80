#pragma once

#include <cstdint>
#include <string>
#include "plugins/common/bookmarks/BMEvents.h"
#include "plugins/common/bookmarks/TimedDisplay.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * Puts an image file on the screen overlay when the scenario clock reaches
 * its time, for a duration counted on the scenario clock or on a wall-clock
 * stopwatch, or at every execution when always shown. The host subclass
 * implements the hooks that draw, clear and load the image, `clone` and
 * `isEventValid`. A copy keeps the run state too.
 */
class ImageChange : public BMEvent
{
public:
  ImageChange() = default;
  ImageChange(const ImageChange&) = default;
  ImageChange& operator=(const ImageChange&) = delete;

  /// Not symmetric: an always-shown image looks at the other's flag only.
  bool operator==(const BMEvent& other) const override;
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

  /// Shows the image of the current file with the current placement.
  virtual void displayImage() = 0;
  /// Removes what this event shows.
  virtual void clearImage() = 0;

  std::string filename() const { return fileName_; }

protected:
  /// Drops what was shown for the old file and loads the new one.
  virtual void imageFileChanged_(const std::string& fileName) = 0;
  /// Stores the name and tells the host when it really changes.
  void setFilename_(const std::string& fileName);

  kelCore::TimeStamp time_;
  double x_ = 0;
  double y_ = 0;
  /// Position and size are percentages of the screen instead of pixels.
  bool percent_ = false;
  double width_ = 0;
  double height_ = 0;
  /// Seconds; 0 shows the image without end.
  int32_t duration_ = 5;
  bool useWallClock_ = false;
  bool alwaysShow_ = false;
  bool originalSize_ = false;
  HorizontalAlignment horizontal_ = ALIGN_LEFT;
  VerticalAlignment vertical_ = ALIGN_BOTTOM;

private:
  TimedDisplay::Actions actions_();

  TimedDisplay display_;
  /// Expanded.
  std::string fileName_;
};

}
}
