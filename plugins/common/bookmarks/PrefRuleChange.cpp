/*
 * Changes the host's preference rules at a scenario time: type_ chooses between clearing them,
 * appending a rule file, and loading one, which is a clear followed by an append. execute asks
 * dueFromLastSeen whether the event is due and passes the answer to executePrefRule_, which calls
 * the host's hooks and sets executed_. The type is stored as a word in the text and XML forms, so
 * prefRuleTypeToString_ and stringToPreRuleType_ have to stay in step.
 */
#include <QFileInfo>
#include "core/text/StringUtils.h"
#include "core/time/CaughtExceptionReport.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/PrefRuleChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

bool PrefRuleChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* rule = dynamic_cast<const PrefRuleChange*>(&other);
  // A Load and an Append of one file at the same time are different events, but
  // isMutuallyExclusiveTo still makes canAddEntry refuse the second.
  return rule != nullptr && rule->time_ == time_ && rule->type_ == type_ && rule->fileName_ == fileName_;
}

bool PrefRuleChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  const Due due = dueFromLastSeen(now, isJump, time_, executed_, lastSeen_);
  if (due != Due::NO)
    executePrefRule_(due == Due::FORCED);
  return false;
}

bool PrefRuleChange::canPreview() const
{
  return false;
}

void PrefRuleChange::preview(bool)
{
}

bool PrefRuleChange::cancel()
{
  executed_ = false;
  return false;
}

std::string PrefRuleChange::userCategoryString() const
{
  return "Preference Rule";
}

std::string PrefRuleChange::userTextString() const
{
  std::string text = prefRuleTypeToString_(type_);
  if (type_ != PREF_RULE_CLEAR)
    text += ": " + QFileInfo(QString::fromStdString(fileName_)).fileName().toStdString();
  return text;
}

bool PrefRuleChange::isMutuallyExclusiveTo(const BMEvent* other) const
{
  const auto* rule = dynamic_cast<const PrefRuleChange*>(other);
  if (rule == nullptr || !(rule->timeStamp() == timeStamp()))
    return false;
  // Two Appends may share a time. A pair with a Clear or a Load conflicts, because those wipe the
  // rules and could undo what the other event did.
  return type_ != PREF_RULE_APPEND || rule->type_ != PREF_RULE_APPEND;
}

kelCore::TimeStamp PrefRuleChange::timeStamp() const
{
  return time_;
}

void PrefRuleChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string PrefRuleChange::serializeCategory() const
{
  return "__ORVANE::PREF_RULE_CHANGE";
}

std::string PrefRuleChange::serializeText(const UTILS::FilenameFormatter* formatter) const
{
  // Clear uses no file, so its name is written empty; the type still comes after it, as the second
  // field that setText reads.
  const std::string fileName = type_ == PREF_RULE_CLEAR ? "" : compress_(formatter, fileName_);
  return quotedTextField(fileName) + " " + prefRuleTypeToString_(type_);
}

void PrefRuleChange::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  const std::vector<std::string> fields = textFormFields(text);
  fileName_ = fields.empty() ? "" : expand_(formatter, fields[0]);
  // Fewer than two fields mean Clear, so the documented lone word "Clear" works, and a file name
  // without a type also gives Clear.
  type_ = fields.size() >= 2 ? stringToPreRuleType_(fields[1]) : PREF_RULE_CLEAR;
}

std::string PrefRuleChange::xmlEventType() const
{
  return userCategoryString();
}

void PrefRuleChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const
{
  writer.writeTag("Filename", compress_(formatter, fileName_), "", "");
  writer.writeTag("LoadType", prefRuleTypeToString_(type_), "", "");
}

void PrefRuleChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  fileName_ = expand_(formatter, element.stringDataNE("Filename", ""));
  type_ = stringToPreRuleType_(element.stringDataNE("LoadType", "Clear"));
}

void PrefRuleChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void PrefRuleChange::populateFrame(QWidget*) const
{
}

void PrefRuleChange::updateFromFrame(QWidget*)
{
}

bool PrefRuleChange::isGuiValid(QWidget*) const
{
  return true;
}

int PrefRuleChange::priorityOrder() const
{
  // The same value as PrefFileChange. The list sorts stably, so events of equal priority at one
  // time run in the order they were added.
  return 30;
}

void PrefRuleChange::document(DocumentationFormatter& formatter)
{
  EventDocumentation load(userCategoryString() + ": Load/Append", serializeCategory());
  load.description = "Loads preference rules, either replacing or appending to existing rules.";
  load.addArgument("Filename", "Rule file to load or append.", true);
  load.addArgument("Load Type",
    "Use \"Load\" to load the rule file, clearing out old values.  Use \"Append\" to append the rule file to existing "
    "rules.",
    true);
  load.addExample(EventDocumentation::quote("DisplayLabels.rul") + " Load");
  load.addExample(EventDocumentation::quote("MoreRules.rul") + " Append");
  formatter.write(load);

  EventDocumentation clear(userCategoryString() + ": Clear", serializeCategory());
  clear.description = "Clears all the loaded preference rules.";
  clear.addArgument("Clear", "The value \"Clear\"", true);
  clear.addExample("Clear");
  formatter.write(clear);
}

std::string PrefRuleChange::prefRuleTypeToString_(PrefRuleBookmarkType type) const
{
  switch (type)
  {
  case PREF_RULE_CLEAR:
    return "Clear";
  case PREF_RULE_APPEND:
    return "Append";
  case PREF_RULE_LOAD:
    return "Load";
  }
  return "Unknown";
}

PrefRuleBookmarkType PrefRuleChange::stringToPreRuleType_(const std::string& text) const
{
  // Matches by substring and case, Clear first: "Clear Load" gives Clear, while "load" matches
  // nothing and falls through to Clear as well.
  if (text.find("Clear") != std::string::npos)
    return PREF_RULE_CLEAR;
  if (text.find("Append") != std::string::npos)
    return PREF_RULE_APPEND;
  if (text.find("Load") != std::string::npos)
    return PREF_RULE_LOAD;
  return PREF_RULE_CLEAR;
}

void PrefRuleChange::executePrefRule_(bool force)
{
  if (executed_ && !force)
    return;
  try
  {
    // Load takes both branches, and the clear has to come first or it would wipe the rules just
    // appended. If the clear throws, the append is skipped.
    if (type_ == PREF_RULE_CLEAR || type_ == PREF_RULE_LOAD)
      clearPrefRule();
    if (type_ == PREF_RULE_APPEND || type_ == PREF_RULE_LOAD)
      appendPrefRule(fileName_);
  }
  catch (...)
  {
    kelCore::reportCaughtException("executing Preference Rules bookmark event");
  }
  // Reached after a caught exception too, so a failing rule is not tried again by unforced calls
  // until the flag is reset, as cancel does.
  executed_ = true;
}

}
}
