/*
 * Switches a named inset view on or off at a set time. execute() asks dueOnce() whether the change
 * is due and then calls the host's executeInsetVisible(), with executed_ carrying the state
 * between calls. The text form keeps the flag as 1 or 0, the XML form as True or False, and
 * neither holds the time.
 */
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/InsetChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

bool InsetChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* inset = dynamic_cast<const InsetChange*>(&other);
  // executed_ is left out, so an event that has run still equals one that has not.
  return inset != nullptr && inset->time_ == time_ && inset->insetName_ == insetName_ && inset->show_ == show_;
}

bool InsetChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  // executed_ keeps the change from being applied again at each step after the time; a jump
  // applies it again.
  if (dueOnce(now, isJump, time_, executed_))
    executeInsetVisible(insetName_, show_);
  return false;
}

bool InsetChange::canPreview() const
{
  return false;
}

void InsetChange::preview(bool)
{
}

bool InsetChange::cancel()
{
  // Nothing is taken back: the view stays as the event set it.
  return false;
}

std::string InsetChange::userCategoryString() const
{
  return "Inset Viewport Visibility";
}

std::string InsetChange::userTextString() const
{
  return (show_ ? "Inset On: " : "Inset Off: ") + insetName_;
}

bool InsetChange::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp InsetChange::timeStamp() const
{
  return time_;
}

void InsetChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string InsetChange::serializeCategory() const
{
  return "__ORVANE::INSET_CHANGE";
}

std::string InsetChange::serializeText(const UTILS::FilenameFormatter*) const
{
  return quotedTextField(insetName_) + (show_ ? " 1" : " 0");
}

void InsetChange::setText(const std::string& text, const UTILS::FilenameFormatter*)
{
  const std::vector<std::string> fields = textFormFields(text);
  insetName_ = fields.empty() ? "" : kelCore::removeQuotes(fields[0]);
  // Only the exact text 1 shows the inset. A missing flag hides it, although a new event starts
  // with show_ true.
  show_ = fields.size() >= 2 && fields[1] == "1";
}

std::string InsetChange::xmlEventType() const
{
  // Shared with the label shown to users, so renaming that label changes the XML type.
  return userCategoryString();
}

void InsetChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter*) const
{
  writer.writeTag("Inset", insetName_, "", "");
  writer.writeTag("ShowFlag", show_ ? "True" : "False", "", "");
}

void InsetChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter*)
{
  insetName_ = element.stringDataNE("Inset", "");
  // A missing tag hides the inset, as in the text form.
  show_ = UTILS::stringIsTrueToken(element.stringDataNE("ShowFlag", "False"));
}

void InsetChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void InsetChange::populateFrame(QWidget*) const
{
}

void InsetChange::updateFromFrame(QWidget*)
{
}

bool InsetChange::isGuiValid(QWidget*) const
{
  return true;
}

int InsetChange::priorityOrder() const
{
  return 30;
}

void InsetChange::document(DocumentationFormatter& formatter)
{
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Set visibility of an inset viewport.";
  documentation.addArgument("Inset", "Name of the inset to modify.", true);
  documentation.addArgument("Show Flag", "Show (1) or hide (0) the inset.  If not specified, defaults to 0.", false);
  documentation.addExample(EventDocumentation::quote("target") + " 0");
  documentation.addExample(EventDocumentation::quote("target") + " 1");
  formatter.write(documentation);
}

}
}
