/*
 * Triggers a named host action when the scenario clock reaches the event's time. execute asks
 * dueOnce whether to act and passes the name to the host's executeAction hook. The name is the
 * only setting that the text and XML forms carry; the time is set apart through setTimeStamp.
 * There is nothing to preview or edit here, so those methods do nothing or return a fixed answer.
 */
#include "core/text/StringUtils.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/ActionEvent.h"

namespace Ternelo2 {
namespace BookmarkEvents {

bool ActionEvent::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* action = dynamic_cast<const ActionEvent*>(&other);
  // The cast gives null for another event type, which makes the two unequal. executed_ is left
  // out, so an event that has run still equals a fresh one.
  return action != nullptr && action->time_ == time_ && action->actionName_ == actionName_;
}

bool ActionEvent::execute(const kelCore::TimeStamp& now, bool isJump)
{
  // dueOnce sets executed_ before the action is triggered, so the next playing step finds it
  // already done.
  if (dueOnce(now, isJump, time_, executed_))
    executeAction(actionName_);
  return false;
}

bool ActionEvent::canPreview() const
{
  return false;
}

void ActionEvent::preview(bool)
{
}

bool ActionEvent::cancel()
{
  return false;
}

std::string ActionEvent::userCategoryString() const
{
  return "Execute Action";
}

std::string ActionEvent::userTextString() const
{
  return "Execute: " + actionName_;
}

bool ActionEvent::isMutuallyExclusiveTo(const BMEvent* other) const
{
  // Equality includes the time, so the same action at two different times is allowed.
  return other != nullptr && *this == *other;
}

kelCore::TimeStamp ActionEvent::timeStamp() const
{
  return time_;
}

void ActionEvent::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string ActionEvent::serializeCategory() const
{
  return "__ORVANE::EXECUTE_ACTION";
}

std::string ActionEvent::serializeText(const UTILS::FilenameFormatter*) const
{
  // The result is escaped for two readings, so it must pass through the index line's tokenizer
  // once before setText gets it.
  return quotedTextField(actionName_);
}

void ActionEvent::setText(const std::string& text, const UTILS::FilenameFormatter*)
{
  const std::vector<std::string> fields = textFormFields(text);
  // Only the first field counts, and blank text clears the name.
  actionName_ = fields.empty() ? "" : kelCore::removeQuotes(fields[0]);
}

std::string ActionEvent::xmlEventType() const
{
  return userCategoryString();
}

void ActionEvent::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter*) const
{
  writer.writeTag("Action", actionName_, "", "");
}

void ActionEvent::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter*)
{
  actionName_ = element.stringDataNE("Action", "");
}

void ActionEvent::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void ActionEvent::populateFrame(QWidget*) const
{
}

void ActionEvent::updateFromFrame(QWidget*)
{
}

bool ActionEvent::isGuiValid(QWidget*) const
{
  return true;
}

int ActionEvent::priorityOrder() const
{
  return 30;
}

void ActionEvent::document(DocumentationFormatter& formatter)
{
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Execute a hot key action by name.";
  documentation.addArgument("Action", "Action to execute, using the name from Hot Keys dialog.", true);
  documentation.addExample(EventDocumentation::quote("Center Origin"));
  documentation.addExample(EventDocumentation::quote("Full Screen"));
  formatter.write(documentation);
}

}
}
