/*
 * Keeps a comment on the timeline: a time, a text and a free category, with nothing to carry out
 * when the clock reaches it. The category is both the label shown to users and the key of the text
 * form. Editing goes through a CommentFrame: constructFrame() creates it, populateFrame() fills it
 * and updateFromFrame() takes the values back, in that order.
 */
#include <QVariant>
#include <QWidget>
#include "core/text/StringUtils.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/frames/CommentFrame.h"
#include "plugins/common/bookmarks/MPBookmarkEntry.h"
#include "plugins/common/bookmarks/MPBookmarks.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

// The "ui" property must be set before this is called, since QVariant gives a null pointer when it
// is absent and the callers use the result at once.
CommentFrame* commentFrame(QWidget* parent)
{
  return parent->property("ui").value<CommentFrame*>();
}

}

MPBookmarkEntry::MPBookmarkEntry(const kelCore::TimeStamp& time, const std::string& text,
  const std::string& category, const std::string& sourceFile)
  : time_(time),
    category_(category),
    sourceFile_(sourceFile)
{
  // Runs this class's setText() even while a subclass object is being built. It ignores the
  // formatter, so null will do.
  MPBookmarkEntry::setText(text, nullptr);
}

BMEvent* MPBookmarkEntry::clone() const
{
  return new MPBookmarkEntry(time_, text_, category_, sourceFile_);
}

bool MPBookmarkEntry::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* comment = dynamic_cast<const MPBookmarkEntry*>(&other);
  // sourceFile_ is left out, so the same comment from two files counts as equal.
  return comment != nullptr && comment->time_ == time_ && comment->text_ == text_ && comment->category_ == category_;
}

bool MPBookmarkEntry::execute(const kelCore::TimeStamp&, bool)
{
  return false;
}

bool MPBookmarkEntry::isEventValid() const
{
  return true;
}

bool MPBookmarkEntry::canPreview() const
{
  return false;
}

void MPBookmarkEntry::preview(bool)
{
}

bool MPBookmarkEntry::cancel()
{
  return false;
}

std::string MPBookmarkEntry::userCategoryString() const
{
  return category_;
}

std::string MPBookmarkEntry::userTextString() const
{
  return text_;
}

bool MPBookmarkEntry::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp MPBookmarkEntry::timeStamp() const
{
  return time_;
}

void MPBookmarkEntry::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string MPBookmarkEntry::serializeCategory() const
{
  return category_;
}

std::string MPBookmarkEntry::serializeText(const UTILS::FilenameFormatter*) const
{
  // setText() stores its input as it is, so the escapes added here must be taken off before the
  // text reaches it.
  return kelCore::StringUtils::addEscapeSlashes(text_, true);
}

void MPBookmarkEntry::setText(const std::string& text, const UTILS::FilenameFormatter*)
{
  text_ = text;
}

std::string MPBookmarkEntry::xmlEventType() const
{
  // Fixed, unlike the category, which may be any text and has its own tag.
  return "Comment";
}

void MPBookmarkEntry::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter*) const
{
  writer.writeTag("Category", category_, "", "");
  writer.writeTag("Text", text_, "", "");
}

void MPBookmarkEntry::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter*)
{
  category_ = element.stringDataNE("Category", "Comment");
  text_ = element.stringDataNE("Text", "---");
}

void MPBookmarkEntry::constructFrame(QWidget* parent, FrameSignalProvider* provider) const
{
  new CommentFrame(parent, provider);
}

void MPBookmarkEntry::populateFrame(QWidget* parent) const
{
  CommentFrame* frame = commentFrame(parent);
  // Translates for display; text_ itself stays unchanged.
  frame->setText(MPBookmarks::translateDegreeSymbol(text_));
  frame->setCategory(QString::fromStdString(category_));
}

void MPBookmarkEntry::updateFromFrame(QWidget* parent)
{
  const CommentFrame* frame = commentFrame(parent);
  text_ = frame->text().toStdString();
  category_ = frame->category().toStdString();
}

bool MPBookmarkEntry::isGuiValid(QWidget*) const
{
  return true;
}

int MPBookmarkEntry::priorityOrder() const
{
  return 0;
}

void MPBookmarkEntry::document(DocumentationFormatter&)
{
}

void MPBookmarkEntry::setCategory(const std::string& category)
{
  // Also changes what serializeCategory() returns, and so the key in the text form.
  category_ = category;
}

}
}
