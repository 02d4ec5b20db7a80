/*
 * Hands a settings file name to the host's loadPrefFile hook once the scenario clock makes the
 * event due. The bookmark list calls execute on its passes, dueFromLastSeen judges the time, and
 * executePrefFile_ uses executed_ to hold back a repeated load unless it is forced. The name is
 * kept expanded in memory and goes through compress_ and expand_ on its way to and from the text
 * and XML forms.
 */
#include <QFileInfo>
#include "core/text/StringUtils.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/PrefFileChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

bool PrefFileChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* file = dynamic_cast<const PrefFileChange*>(&other);
  return file != nullptr && file->time_ == time_ && file->fileName_ == fileName_;
}

bool PrefFileChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  const Due due = dueFromLastSeen(now, isJump, time_, executed_, lastSeen_);
  if (due != Due::NO)
    executePrefFile_(due == Due::FORCED);
  // True would tell MPBookmarks that the clock was moved and end its pass over the later times;
  // loading settings does not do that.
  return false;
}

bool PrefFileChange::canPreview() const
{
  return false;
}

void PrefFileChange::preview(bool)
{
}

bool PrefFileChange::cancel()
{
  // Re-arms the event. The list cancels its events when execution is turned off, so a later run
  // can load the file again.
  executed_ = false;
  return false;
}

std::string PrefFileChange::userCategoryString() const
{
  return "Settings File";
}

std::string PrefFileChange::userTextString() const
{
  return "Load: " + QFileInfo(QString::fromStdString(fileName_)).fileName().toStdString();
}

bool PrefFileChange::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp PrefFileChange::timeStamp() const
{
  return time_;
}

void PrefFileChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string PrefFileChange::serializeCategory() const
{
  return "__ORVANE::PREF_FILE_CHANGE";
}

std::string PrefFileChange::serializeText(const UTILS::FilenameFormatter* formatter) const
{
  return quotedTextField(compress_(formatter, fileName_));
}

void PrefFileChange::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  const std::vector<std::string> fields = textFormFields(text);
  fileName_ = fields.empty() ? "" : expand_(formatter, fields[0]);
}

std::string PrefFileChange::xmlEventType() const
{
  // The display label doubles as the XML type, so rewording it also changes what is written to
  // files.
  return userCategoryString();
}

void PrefFileChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const
{
  writer.writeTag("Filename", compress_(formatter, fileName_), "", "");
}

void PrefFileChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  fileName_ = expand_(formatter, element.stringDataNE("Filename", ""));
}

void PrefFileChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void PrefFileChange::populateFrame(QWidget*) const
{
}

void PrefFileChange::updateFromFrame(QWidget*)
{
}

bool PrefFileChange::isGuiValid(QWidget*) const
{
  return true;
}

int PrefFileChange::priorityOrder() const
{
  return 30;
}

void PrefFileChange::document(DocumentationFormatter& formatter)
{
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Load a settings file.";
  documentation.addArgument("Filename", "Name of the settings file to load.", true);
  documentation.addExample(EventDocumentation::quote("ZUD_Demo.ini"));
  formatter.write(documentation);
}

void PrefFileChange::executePrefFile_(bool force)
{
  if (executed_ && !force)
    return;
  loadPrefFile(fileName_);
  // Set only after the hook returns. An exception skips this line and goes on to MPBookmarks,
  // which reports it and carries on with the other events.
  executed_ = true;
}

}
}
