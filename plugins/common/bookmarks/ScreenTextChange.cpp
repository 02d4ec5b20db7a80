/*
 * Holds the settings of an overlay text and converts them to and from a one-line text and XML,
 * while the timing is left to display_. On each pass execute gives display_ the clock, the
 * duration and a set of callbacks, which lead to the host's displayText and clearText. Cancelling
 * goes through display_ too, whereas a preview calls the two hooks directly. The text form is
 * positional, so serializeText, setText and document must keep the same field order.
 */
#include <cstdlib>
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/ScreenTextChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

bool ScreenTextChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  // An event of another class gives null here and counts as different. The run state in display_
  // is not compared, so an event on show equals one with the same settings that has not run.
  const auto* text = dynamic_cast<const ScreenTextChange*>(&other);
  return text != nullptr && text->time_ == time_ && text->text_ == text_ && text->color_ == color_
    && text->fontName_ == fontName_ && text->fontSize_ == fontSize_ && text->x_ == x_ && text->y_ == y_
    && text->horizontal_ == horizontal_ && text->vertical_ == vertical_ && text->duration_ == duration_
    && text->useWallClock_ == useWallClock_;
}

bool ScreenTextChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  display_.execute(now, isJump, time_, duration_, useWallClock_, actions_());
  return false;
}

// The order is show, hide, cancel. The callbacks capture this, so they are built anew for each
// call and must not outlive the event; stored ones would still point to the original after a copy.
TimedDisplay::Actions ScreenTextChange::actions_()
{
  return {[this] { displayText(); }, [this] { clearText(); }, [this] { cancel(); }};
}

bool ScreenTextChange::canPreview() const
{
  return true;
}

void ScreenTextChange::preview(bool show)
{
  if (show)
    displayText();
  else
    clearText();
}

bool ScreenTextChange::cancel()
{
  display_.hide(actions_());
  return true;
}

std::string ScreenTextChange::userCategoryString() const
{
  return "Screen Text";
}

std::string ScreenTextChange::userTextString() const
{
  return text_ + ": " + numberText(duration_) + " sec";
}

bool ScreenTextChange::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp ScreenTextChange::timeStamp() const
{
  return time_;
}

void ScreenTextChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string ScreenTextChange::serializeCategory() const
{
  return "__ORVANE::SCREEN_TEXT_CHANGE";
}

std::string ScreenTextChange::serializeText(const UTILS::FilenameFormatter*) const
{
  // The font name is escaped inside its quotes as the text is, so that a
  // back slash of a font path or a quote in it reads back.
  const std::string line = "\"" + kelCore::StringUtils::addEscapeSlashes(text_, true) + "\" \""
    + kelCore::StringUtils::addEscapeSlashes(fontName_, true) + "\" "
    + std::to_string(fontSize_) + " " + colorText(color_) + " " + numberText(x_) + " " + numberText(y_) + " "
    + numberText(duration_) + " " + (useWallClock_ ? "1" : "0") + " " + horzAlignStr_(horizontal_) + " "
    + vertAlignStr_(vertical_);
  // The whole line is escaped again, so the text and the font name carry two layers of escaping
  // and the other fields one.
  return kelCore::StringUtils::addEscapeSlashes(line, true);
}

// Fields are read by position, and a short line is accepted. The first seven settings keep their
// present value when their token is missing, while the last three fall back to the scenario clock,
// center and top.
void ScreenTextChange::setText(const std::string& text, const UTILS::FilenameFormatter*)
{
  std::vector<std::string> tokens = tokenizeText(text);
  UTILS::removeOneLayerOfQuotes(tokens);
  const size_t count = tokens.size();
  if (count >= 1)
    text_ = tokens[0];
  if (count >= 2)
    fontName_ = tokens[1];
  if (count >= 3)
    fontSize_ = static_cast<int32_t>(std::strtol(tokens[2].c_str(), nullptr, 10));
  if (count >= 4)
    color_ = colorFromText(tokens[3]);
  if (count >= 5)
    x_ = std::strtod(tokens[4].c_str(), nullptr);
  if (count >= 6)
    y_ = std::strtod(tokens[5].c_str(), nullptr);
  if (count >= 7)
    duration_ = std::strtod(tokens[6].c_str(), nullptr);
  useWallClock_ = count >= 8 && std::strtol(tokens[7].c_str(), nullptr, 10) != 0;
  // An unknown letter is treated like a missing token: center here, top below.
  horizontal_ = count >= 9 ? (tokens[8] == "L" ? ALIGN_LEFT : tokens[8] == "R" ? ALIGN_RIGHT : ALIGN_CENTER)
                           : ALIGN_CENTER;
  vertical_ = count >= 10 ? (tokens[9] == "C" ? ALIGN_MIDDLE : tokens[9] == "B" ? ALIGN_BOTTOM : ALIGN_TOP) : ALIGN_TOP;
}

std::string ScreenTextChange::xmlEventType() const
{
  // The display name doubles as the XML event type, so rewording it also changes the files
  // written.
  return userCategoryString();
}

void ScreenTextChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter*) const
{
  writer.writeTag("Text", text_, "", "");
  writer.writeTag("Font", fontName_, "", "");
  writer.writeTag("Size", std::to_string(fontSize_), "", "");
  writer.writeTag("Color", colorText(color_), "", "");
  writer.writeTag("X", numberText(x_), "", "");
  writer.writeTag("Y", numberText(y_), "", "");
  writer.writeTag("Duration", numberText(duration_), "", "");
  writer.writeTag("WallClock", useWallClock_ ? "1" : "0", "", "");
  writer.writeTag("H-Align", horzAlignStr_(horizontal_), "", "");
  writer.writeTag("V-Align", vertAlignStr_(vertical_), "", "");
}

void ScreenTextChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter*)
{
  // Applies a value only when its element exists, so a missing one leaves the setting as it was.
  const auto read = [&element](const char* name, const auto& apply) {
    if (const XML::XmlTree* child = element.findChild(name))
      apply(child->text());
  };
  read("Text", [this](const std::string& text) { text_ = text; });
  read("Font", [this](const std::string& text) { fontName_ = text; });
  // Base 0 also takes a hexadecimal size: 0x14 is 20.
  read("Size", [this](const std::string& text) { fontSize_ = static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 0)); });
  read("Color", [this](const std::string& text) { color_ = colorFromText(text); });
  read("X", [this](const std::string& text) { x_ = std::strtod(text.c_str(), nullptr); });
  read("Y", [this](const std::string& text) { y_ = std::strtod(text.c_str(), nullptr); });
  read("Duration", [this](const std::string& text) { duration_ = std::strtod(text.c_str(), nullptr); });
  // These three do not keep their old value: without the element the clock flag is read from "0"
  // and both alignments from "C".
  useWallClock_ = UTILS::stringIsTrueToken(element.stringDataNE("WallClock", "0"));
  horizontal_ = horzAlignEnum_(element.stringDataNE("H-Align", "C"));
  vertical_ = vertAlignEnum_(element.stringDataNE("V-Align", "C"));
}

void ScreenTextChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void ScreenTextChange::populateFrame(QWidget*) const
{
}

void ScreenTextChange::updateFromFrame(QWidget*)
{
}

bool ScreenTextChange::isGuiValid(QWidget*) const
{
  return true;
}

int ScreenTextChange::priorityOrder() const
{
  return 30;
}

void ScreenTextChange::document(DocumentationFormatter& formatter)
{
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Display text on the HUD for a given duration.";
  // The order is that of the tokens in setText. Arguments after the text can be left off, but from
  // the end only, as a gap would shift those that follow it.
  documentation.addArgument("Text", "Text to display on the HUD.", true);
  documentation.addArgument("Font", "Name of the font to use.", false);
  documentation.addArgument("Size", "Point size of the text in the given font.", false);
  documentation.addArgument("Color", "Specified in hex as 0xAABBGGRR.", false);
  documentation.addArgument("X", "X position of the text in percentage (0-100) from left side of screen.", false);
  documentation.addArgument("Y", "Y position of the text in percentage (0-100) from bottom side of screen.", false);
  documentation.addArgument("Duration", "Seconds that the text will remain on-screen.", false);
  documentation.addArgument("Wall Clock", "Use data time (0) or wall clock (1) for interpretation of duration.", false);
  documentation.addArgument("H-Align", "L|C|R - horizontal alignment setting.", false);
  documentation.addArgument("V-Align", "B|C|T - vertical alignment setting.", false);
  // setText reads this as size 28, color 0xff00ffff, 50 percent across, 8 percent up, duration 0
  // and so without end, scenario clock, centered, top.
  documentation.addExample(EventDocumentation::quote("Bookmark Demo") + " " + EventDocumentation::quote("impact.ttf")
    + " 28 0xff00ffff 50 8 0 0 C T");
  documentation.addExample(EventDocumentation::quote("F-16 Tops off at Tanker") + " "
    + EventDocumentation::quote("arial.ttf") + " 20 0xffffffff 50 90 5 1 C T");
  formatter.write(documentation);
}

}
}
