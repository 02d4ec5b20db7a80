#pragma once

#include <string>
#include "plugins/common/bookmarks/BMEvents.h"

namespace Ternelo2 {
namespace BookmarkEvents {

/**
 * The plain bookmark: a text note at a scenario time, filed under a category
 * of the user's choosing. It does nothing when the clock passes its time.
 */
class MPBookmarkEntry : public BMEvent
{
public:
  MPBookmarkEntry(const kelCore::TimeStamp& time, const std::string& text, const std::string& category,
    const std::string& sourceFile);

  BMEvent* clone() const override;
  bool operator==(const BMEvent& other) const override;
  bool execute(const kelCore::TimeStamp& now, bool isJump) override;
  bool isEventValid() const override;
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

  /// The comment's category, which is also its category tag.
  void setCategory(const std::string& category);
  /// The file the comment was read from; not written to any file.
  const std::string& sourceFile() const { return sourceFile_; }

private:
  kelCore::TimeStamp time_;
  std::string text_;
  std::string category_;
  std::string sourceFile_;
};

/// The name the bookmark window uses for the comment bookmark.
using TNBookmarkEntry = MPBookmarkEntry;

}
}
