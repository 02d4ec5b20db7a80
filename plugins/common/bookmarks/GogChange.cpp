/*
 * Shows or hides a GOG when the clock reaches the event's time. The method execute asks dueOnce
 * whether the moment has come and then passes name and flag to executeGOG. The name goes through
 * compress_ whenever it is stored and through expand_ whenever it is read, in the text form and in
 * XML alike, so the two calls have to stay paired. The time is in neither form and is set through
 * setTimeStamp.
 */
#include <QFileInfo>
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/GogChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

// executed_ is not compared, so having run does not make two otherwise equal events differ.
bool GogChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* gog = dynamic_cast<const GogChange*>(&other);
  return gog != nullptr && gog->time_ == time_ && gog->gogName_ == gogName_ && gog->hostPlatform_ == hostPlatform_
    && gog->show_ == show_;
}

bool GogChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  // executed_ is not written in this method but handed to dueOnce along with the time. The result
  // is false whether or not the GOG was switched.
  if (dueOnce(now, isJump, time_, executed_))
    executeGOG(gogName_, show_);
  return false;
}

bool GogChange::canPreview() const
{
  return false;
}

void GogChange::preview(bool)
{
}

bool GogChange::cancel()
{
  return false;
}

std::string GogChange::userCategoryString() const
{
  return "GOG";
}

// The folder is dropped for display: maps/us_states.gog, shown and without a host platform, reads
// "Draw: us_states.gog". Two GOGs of the same file name in different folders therefore look alike
// here.
std::string GogChange::userTextString() const
{
  // The name is UTF-8 like every bookmark text, so that its file name is shown as it was written.
  std::string text =
    (show_ ? "Draw: " : "Hide: ") + QFileInfo(QString::fromStdString(gogName_)).fileName().toStdString();
  if (!hostPlatform_.empty())
    text += " : " + hostPlatform_;
  return text;
}

bool GogChange::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp GogChange::timeStamp() const
{
  return time_;
}

void GogChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string GogChange::serializeCategory() const
{
  return "__ORVANE::GOG_CHANGE";
}

std::string GogChange::serializeText(const UTILS::FilenameFormatter* formatter) const
{
  // The platform is written even when empty, as an empty quoted field, because setText finds the
  // flag by its position as the third field.
  return quotedTextField(compress_(formatter, gogName_)) + " " + quotedTextField(hostPlatform_) + " "
    + (show_ ? "1" : "0");
}

void GogChange::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  const std::vector<std::string> fields = textFormFields(text);
  // The quotes come off before expand_, so that they do not become part of the name it works on.
  gogName_ = fields.empty() ? "" : expand_(formatter, kelCore::removeQuotes(fields[0]));
  hostPlatform_ = fields.size() >= 2 ? fields[1] : "";
  // Exactly "1" shows the GOG; a missing flag or any other text, "true" included, hides it.
  show_ = fields.size() >= 3 && fields[2] == "1";
}

std::string GogChange::xmlEventType() const
{
  // As the label doubles as the stored type, rewording userCategoryString also changes what is
  // written to XML.
  return userCategoryString();
}

void GogChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const
{
  writer.writeTag("GOGName", compress_(formatter, gogName_), "", "");
  // Can be left out when empty, because fromXml finds elements by name and takes a missing
  // Platform as empty.
  if (!hostPlatform_.empty())
    writer.writeTag("Platform", hostPlatform_, "", "");
  writer.writeTag("ShowFlag", show_ ? "1" : "0", "", "");
}

void GogChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  // Each field has a default, so nothing of the event's former contents survives a missing
  // element.
  gogName_ = expand_(formatter, element.stringDataNE("GOGName", ""));
  hostPlatform_ = element.stringDataNE("Platform", "");
  // Accepts what stringIsTrueToken takes as true, not just the "1" that setText asks for; a
  // missing flag is read as "False".
  show_ = UTILS::stringIsTrueToken(element.stringDataNE("ShowFlag", "False"));
}

void GogChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void GogChange::populateFrame(QWidget*) const
{
}

void GogChange::updateFromFrame(QWidget*)
{
}

bool GogChange::isGuiValid(QWidget*) const
{
  return true;
}

int GogChange::priorityOrder() const
{
  return 30;
}

void GogChange::document(DocumentationFormatter& formatter)
{
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Set visibility of a loaded GOG file.";
  documentation.addArgument("GOG Name", "Name portion of a GOG to change visibility.", true);
  documentation.addArgument("Platform", "Name of host platform for attached GOG, or empty string if none.", false);
  documentation.addArgument("Show Flag", "Show (1) or hide (0) the GOG.  If not specified, defaults to 0.", false);
  // The empty quoted platform keeps the place before the flag: the example reads \"us_states.gog\"
  // \"\" 1.
  documentation.addExample(EventDocumentation::quote("us_states.gog") + " " + EventDocumentation::quote("") + " 1");
  documentation.addExample(EventDocumentation::quote("circle.rxy") + " " + EventDocumentation::quote("aegis") + " 0");
  formatter.write(documentation);
}

}
}
