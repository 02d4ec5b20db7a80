/*
 * Moves a view to a named eye position when the clock reaches the event's time. The method execute
 * decides when, from transitioned_ and lastTime_, and calls transitionEyePosition, which the host
 * supplies. Name, duration and viewport travel through two stored forms, one of text and one of
 * XML; the time is in neither and is set apart through setTimeStamp. Preview, cancelling and the
 * edit frame do nothing here.
 */
#include <algorithm>
#include <cstdlib>
#include "core/text/StringUtils.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/EyePositionChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

// The playing state, transitioned_ and lastTime_, is left out, so an event that has run still
// equals a fresh copy of itself.
bool EyePositionChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* eye = dynamic_cast<const EyePositionChange*>(&other);
  return eye != nullptr && eye->time_ == time_ && eye->duration_ == duration_
    && eye->eyePositionName_ == eyePositionName_ && eye->viewport_ == viewport_;
}

bool EyePositionChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  if (isJump)
  {
    // The one place that clears transitioned_: playing on, even backwards, does not arm the event
    // again.
    if (now < time_)
    {
      transitioned_ = false;
      lastTime_ = now;
      return false;
    }
    // With time 100 and duration 2, a jump to 100 moves over 2 seconds and a jump to 150 moves at
    // once. transitioned_ is not asked here, so a repeated jump requests the move again.
    transitionEyePosition(now == time_ ? duration_ : 0.0);
    transitioned_ = true;
    return false;
  }
  if (transitioned_)
    return false;
  // The move is due when lastTime_ <= time_ <= now. For time 10, a step from 11 to 12 only records
  // 12; after a step back to 9 is recorded, the next step to 12 requests the move.
  if (lastTime_ > time_ || now < time_)
  {
    lastTime_ = now;
    return false;
  }
  transitionEyePosition(duration_);
  // Set whatever the hook returned, so a move that fails is not tried again on the next tick.
  transitioned_ = true;
  return false;
}

bool EyePositionChange::canPreview() const
{
  return false;
}

void EyePositionChange::preview(bool)
{
}

bool EyePositionChange::cancel()
{
  return false;
}

std::string EyePositionChange::userCategoryString() const
{
  return "Eye Position";
}

std::string EyePositionChange::userTextString() const
{
  std::string text = eyePositionName_ + ": " + std::to_string(duration_) + " sec";
  if (!viewport_.empty())
    text += " [" + viewport_ + "]";
  return text;
}

bool EyePositionChange::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp EyePositionChange::timeStamp() const
{
  return time_;
}

void EyePositionChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string EyePositionChange::serializeCategory() const
{
  return "__ORVANE::VIEW_CHANGE";
}

std::string EyePositionChange::serializeText(const UTILS::FilenameFormatter*) const
{
  std::string text = quotedTextField(eyePositionName_) + " " + std::to_string(duration_);
  // The viewport is the last field, so it can be left out without shifting the others.
  if (!viewport_.empty())
    text += " " + quotedTextField(viewport_);
  return text;
}

void EyePositionChange::setText(const std::string& text, const UTILS::FilenameFormatter*)
{
  const std::vector<std::string> fields = textFormFields(text);
  eyePositionName_ = fields.empty() ? "" : fields[0];
  // A missing field gives 2, a field that is no number gives 0, and decimals are cut: "2.5" gives
  // 2.
  const long duration = fields.size() >= 2 ? std::strtol(fields[1].c_str(), nullptr, 10) : 2;
  // Clamped while still a long, so the cast cannot overflow: 45 becomes 30 and -3 becomes 0.
  duration_ = static_cast<int>(std::clamp(duration, 0L, 30L));
  viewport_ = fields.size() >= 3 ? kelCore::removeQuotes(fields[2]) : "";
}

std::string EyePositionChange::xmlEventType() const
{
  // The label shown to the user is also the type stored in XML, so a change of its wording changes
  // the files as well.
  return userCategoryString();
}

void EyePositionChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter*) const
{
  writer.writeTag("EyePos", eyePositionName_, "", "");
  writer.writeTag("Duration", std::to_string(duration_), "", "");
  writer.writeTag("Viewport", viewport_, "", "");
}

void EyePositionChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter*)
{
  eyePositionName_ = element.stringDataNE("EyePos", "");
  // Without a Duration element the event keeps the duration it had, 2 for a new one, while name
  // and viewport fall back to empty. Base 0 also accepts hexadecimal, unlike setText.
  if (const XML::XmlTree* duration = element.findChild("Duration"))
    duration_ = static_cast<int>(std::strtol(duration->text().c_str(), nullptr, 0));
  viewport_ = element.stringDataNE("Viewport", "");
}

void EyePositionChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void EyePositionChange::populateFrame(QWidget*) const
{
}

void EyePositionChange::updateFromFrame(QWidget*)
{
}

bool EyePositionChange::isGuiValid(QWidget*) const
{
  return true;
}

int EyePositionChange::priorityOrder() const
{
  return 30;
}

void EyePositionChange::document(DocumentationFormatter& formatter)
{
  // Name and tag come from the methods that label and save the event, so the documentation follows
  // a change there.
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Transition the view to a saved eye position.";
  documentation.addArgument("Eye Pos", "Name of saved eye position.", true);
  documentation.addArgument("Duration", "Duration in seconds for transition.", false);
  documentation.addArgument("Viewport", "Name of viewport to modify.", false);
  documentation.addExample(EventDocumentation::quote("OVH") + " 0");
  documentation.addExample(EventDocumentation::quote("F-16_OVH") + " 2.5 " + EventDocumentation::quote("target"));
  formatter.write(documentation);
}

}
}
