/*
 * Holds the part of a platform highlight event that does not depend on the host: its settings,
 * their text and XML forms, and the choice of when to draw. execute() draws at once for an
 * always-shown event, or else lets display_ decide from time, duration and clock. display_ acts
 * through the callbacks of actions_(), which lead to the host's hooks. Neither stored form holds
 * time_, which travels through timeStamp() and setTimeStamp().
 */
#include <cmath>
#include <cstdlib>
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/HighlightChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

namespace {

/// The seconds rounded to a whole number; a count beyond the 64-bit integers,
/// an infinite one (a text form may say "INF") or none as the stream writes it.
std::string wholeSeconds(double seconds)
{
  // The comparison is false for NaN as well.
  if (std::fabs(seconds) < 9.2e18)
    return std::to_string(std::llround(seconds));
  // llround has no defined result for a value that does not fit, so such a duration skips the
  // rounding. Below the limit, halves go away from zero: 2.5 gives 3.
  return numberText(seconds);
}

}

bool HighlightChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* highlight = dynamic_cast<const HighlightChange*>(&other);
  if (highlight == nullptr)
    return false;
  // As kept from the file's first readers: an always-shown highlight equals
  // any always-shown one, and is not looked for on the other side otherwise.
  if (alwaysShow_ ? !highlight->alwaysShow_
                  : (highlight->duration_ != duration_ || !(highlight->time_ == time_)
                      || highlight->useWallClock_ != useWallClock_))
    return false;
  // Time counts here for always-shown highlights too, while their duration and clock choice were
  // skipped above. The run state plays no part.
  return highlight->platformName_ == platformName_ && highlight->time_ == time_ && highlight->color_ == color_;
}

bool HighlightChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  if (alwaysShow_)
  {
    // Neither time_ nor duration_ is looked at on this path, so the highlight is drawn at every
    // call, even with the clock before the event's time.
    displayHighlight();
    display_.pass(now);
  }
  else
    display_.execute(now, isJump, time_, duration_, useWallClock_, actions_());
  return false;
}

TimedDisplay::Actions HighlightChange::actions_()
{
  // The callbacks hold this, so the set is built anew for each use and must not outlive the event.
  return {[this] { displayHighlight(); }, [this] { clearHighlight(); }, [this] { cancel(); }};
}

bool HighlightChange::canPreview() const
{
  return true;
}

void HighlightChange::preview(bool show)
{
  if (show)
    displayHighlight();
  else
    clearHighlight();
}

bool HighlightChange::cancel()
{
  // Goes through display_ instead of calling clearHighlight() here, so that the run state follows
  // the screen.
  display_.hide(actions_());
  return true;
}

std::string HighlightChange::userCategoryString() const
{
  return "Highlight Platform";
}

std::string HighlightChange::userTextString() const
{
  return platformName_ + " " + (alwaysShow_ ? "Always Show" : wholeSeconds(duration_) + " sec");
}

bool HighlightChange::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp HighlightChange::timeStamp() const
{
  return time_;
}

void HighlightChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string HighlightChange::serializeCategory() const
{
  return "__ORVANE::HIGHLIGHT_CHANGE";
}

std::string HighlightChange::serializeText(const UTILS::FilenameFormatter*) const
{
  // The name is escaped inside its quotes as well, so that a quote or a back
  // slash in it reads back once the index file's own layer is removed.
  const std::string line = "\"" + kelCore::StringUtils::addEscapeSlashes(platformName_, true) + "\" "
    + colorText(color_) + " " + numberText(duration_) + " " + (useWallClock_ ? "1" : "0") + " "
    + (alwaysShow_ ? "1" : "0");
  return kelCore::StringUtils::addEscapeSlashes(line, true);
}

void HighlightChange::setText(const std::string& text, const UTILS::FilenameFormatter*)
{
  std::vector<std::string> tokens = tokenizeText(text);
  // Quotes come off after the split, because they are what holds a name such as Radar Site 2
  // together as one token.
  UTILS::removeOneLayerOfQuotes(tokens);
  const size_t count = tokens.size();
  if (count >= 1)
    platformName_ = tokens[0];
  if (count >= 2)
    color_ = colorFromText(tokens[1]);
  // Fields go by position, and those missing at the end leave their members as they were.
  if (count >= 3)
    duration_ = UTILS::stringConvertToDouble(tokens[2]);
  if (count >= 4)
    useWallClock_ = UTILS::stringConvertToInt(tokens[3]) != 0;
  if (count >= 5)
    alwaysShow_ = UTILS::stringConvertToInt(tokens[4]) != 0;
}

std::string HighlightChange::xmlEventType() const
{
  // The label shown to users doubles as the XML type, so changing the label changes the stored
  // form.
  return userCategoryString();
}

void HighlightChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter*) const
{
  writer.writeTag("Platform", platformName_, "", "");
  writer.writeTag("Color", colorText(color_), "", "");
  writer.writeTag("Duration", numberText(duration_), "", "");
  writer.writeTag("WallClock", useWallClock_ ? "1" : "0", "", "");
  writer.writeTag("AlwaysShow", alwaysShow_ ? "1" : "0", "", "");
}

void HighlightChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter*)
{
  if (const XML::XmlTree* platform = element.findChild("Platform"))
    platformName_ = platform->text();
  if (const XML::XmlTree* color = element.findChild("Color"))
    color_ = colorFromText(color->text());
  // strtod reads INF as well, and gives 0, a highlight without end, for text that is no number.
  if (const XML::XmlTree* duration = element.findChild("Duration"))
    duration_ = std::strtod(duration->text().c_str(), nullptr);
  // Unlike the three tags above, a missing flag tag resets its member to false.
  useWallClock_ = UTILS::stringIsTrueToken(element.stringDataNE("WallClock", "0"));
  alwaysShow_ = UTILS::stringIsTrueToken(element.stringDataNE("AlwaysShow", "0"));
}

void HighlightChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void HighlightChange::populateFrame(QWidget*) const
{
}

void HighlightChange::updateFromFrame(QWidget*)
{
}

bool HighlightChange::isGuiValid(QWidget*) const
{
  return true;
}

int HighlightChange::priorityOrder() const
{
  return 30;
}

void HighlightChange::document(DocumentationFormatter& formatter)
{
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Display highlight for a given platform.";
  documentation.addArgument("Platform", "Name of the platform to use.", true);
  documentation.addArgument("Color", "Specified in hex as 0xAABBGGRR.", false);
  documentation.addArgument("Duration", "Seconds that the highlight will remain on-screen.", false);
  documentation.addArgument("Wall Clock", "Use data time (0) or wall clock (1) for interpretation of duration.", false);
  documentation.addArgument("Always Show", "Use (0) or ignore (1) the duration field.", false);
  // Reads back as opaque yellow (alpha ff, blue 00, green ff, red ff) for 5 seconds of data time.
  documentation.addExample(EventDocumentation::quote("Radar Site 2") + " 0xff00ffff 5 0 0");
  formatter.write(documentation);
}

}
}
