/*
 * Decides when an image is on screen and converts its placement to and from the text and XML
 * forms. Timing runs through execute() and display_, which calls back into the host's hooks by way
 * of actions_(). The file name has its own path: both readers expand it and pass it to
 * setFilename_(), which tells the host of a real change, and both writers compress it again.
 */
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include "core/text/StringUtils.h"
#include "utils/text/StringConversion.h"
#include "utils/xml/XmlTree.h"
#include "utils/xml/XmlWriter.h"
#include "plugins/common/bookmarks/Documentation.h"
#include "plugins/common/bookmarks/ImageChange.h"

namespace Ternelo2 {
namespace BookmarkEvents {

bool ImageChange::operator==(const BMEvent& other) const
{
  if (&other == this)
    return true;
  const auto* image = dynamic_cast<const ImageChange*>(&other);
  if (image == nullptr)
    return false;
  // For an always-shown image the duration, time and clock choice are skipped, and the lines below
  // do not compare the time either.
  if (alwaysShow_ ? !image->alwaysShow_
                  : (image->duration_ != duration_ || !(image->time_ == time_) || image->useWallClock_ != useWallClock_))
    return false;
  // The run state counts too: after one of two equal events has run, a different last time or
  // showing state makes them differ. A copy takes that state along.
  return image->fileName_ == fileName_ && image->x_ == x_ && image->y_ == y_ && image->width_ == width_
    && image->height_ == height_ && image->percent_ == percent_ && image->originalSize_ == originalSize_
    && image->display_.lastTime() == display_.lastTime() && image->display_.showing() == display_.showing();
}

bool ImageChange::execute(const kelCore::TimeStamp& now, bool isJump)
{
  if (alwaysShow_)
  {
    displayImage();
    display_.pass(now);
  }
  else
    display_.execute(now, isJump, time_, duration_, useWallClock_, actions_());
  return false;
}

TimedDisplay::Actions ImageChange::actions_()
{
  // The third callback calls the virtual cancel(), so an override in the host takes part. The
  // callbacks hold this and must not outlive the event.
  return {[this] { displayImage(); }, [this] { clearImage(); }, [this] { cancel(); }};
}

bool ImageChange::canPreview() const
{
  return true;
}

void ImageChange::preview(bool show)
{
  // Calls the hooks past display_, so a preview does not itself change the run state that
  // operator== compares.
  if (show)
    displayImage();
  else
    clearImage();
}

bool ImageChange::cancel()
{
  display_.hide(actions_());
  return true;
}

std::string ImageChange::userCategoryString() const
{
  return "Screen Image";
}

std::string ImageChange::userTextString() const
{
  std::ostringstream out;
  // Gives x, y, width and height two decimals; duration_ is an integer and stays plain. For
  // example: compass.png % x:90.00 y:5.00 w:10.00 h:10.00 5 sec.
  if (percent_)
    out << std::fixed << std::setprecision(2);
  out << fileName_ << " " << (percent_ ? "%" : "abs") << " x:" << x_ << " y:" << y_ << " ";
  if (originalSize_)
    out << "original size, ";
  else
    out << "w:" << width_ << " h:" << height_ << " ";
  if (alwaysShow_)
    out << "Always Show";
  else
    out << duration_ << " sec";
  return out.str();
}

bool ImageChange::isMutuallyExclusiveTo(const BMEvent*) const
{
  return false;
}

kelCore::TimeStamp ImageChange::timeStamp() const
{
  return time_;
}

void ImageChange::setTimeStamp(const kelCore::TimeStamp& time)
{
  time_ = time;
}

std::string ImageChange::serializeCategory() const
{
  return "__ORVANE::IMAGE_CHANGE";
}

std::string ImageChange::serializeText(const UTILS::FilenameFormatter* formatter) const
{
  // Brings its own leading space, so no separator is added before a flag. The twelve fields stand
  // in the order in which setText() reads them.
  const auto flag = [](bool value) { return value ? " 1" : " 0"; };
  return quotedTextField(compress_(formatter, fileName_)) + " " + numberText(x_) + " " + numberText(y_) + flag(percent_)
    + " " + numberText(width_) + " " + numberText(height_) + " " + std::to_string(duration_) + flag(useWallClock_)
    + flag(alwaysShow_) + " " + horzAlignStr_(horizontal_) + " " + vertAlignStr_(vertical_) + flag(originalSize_);
}

void ImageChange::setText(const std::string& text, const UTILS::FilenameFormatter* formatter)
{
  const std::vector<std::string> fields = textFormFields(text);
  const size_t count = fields.size();
  if (count == 0)
    return;
  // On a changed name the host's hook runs inside this call, before the placement below is read,
  // so it must not rely on the new position or size.
  setFilename_(expand_(formatter, fields[0]));
  // With two to seven fields the file name is taken and the rest ignored; position, size and
  // duration are read together or not at all.
  if (count < 8)
    return;
  x_ = UTILS::stringConvertToDouble(fields[1]);
  y_ = UTILS::stringConvertToDouble(fields[2]);
  percent_ = UTILS::stringConvertToInt(fields[3]) != 0;
  width_ = UTILS::stringConvertToDouble(fields[4]);
  height_ = UTILS::stringConvertToDouble(fields[5]);
  duration_ = UTILS::stringConvertToInt(fields[6]);
  useWallClock_ = UTILS::stringConvertToInt(fields[7]) != 0;
  // Set first because the alignment fields are optional: a line of eight or nine fields gives left
  // and bottom, not the previous values.
  horizontal_ = ALIGN_LEFT;
  vertical_ = ALIGN_BOTTOM;
  if (count >= 9)
    alwaysShow_ = UTILS::stringConvertToInt(fields[8]) != 0;
  // Letters are matched by case, and anything but C or R, a small c included, means left.
  if (count >= 10)
    horizontal_ = fields[9] == "C" ? ALIGN_CENTER : fields[9] == "R" ? ALIGN_RIGHT : ALIGN_LEFT;
  if (count >= 11)
    vertical_ = fields[10] == "C" ? ALIGN_MIDDLE : fields[10] == "T" ? ALIGN_TOP : ALIGN_BOTTOM;
  if (count >= 12)
    originalSize_ = UTILS::stringConvertToInt(fields[11]) != 0;
}

std::string ImageChange::xmlEventType() const
{
  return userCategoryString();
}

void ImageChange::toXml(XML::XmlWriter& writer, const UTILS::FilenameFormatter* formatter) const
{
  const auto flag = [](bool value) { return value ? "1" : "0"; };
  writer.writeTag("Image", compress_(formatter, fileName_), "", "");
  writer.writeTag("X", numberText(x_), "", "");
  writer.writeTag("Y", numberText(y_), "", "");
  writer.writeTag("Percent", flag(percent_), "", "");
  writer.writeTag("Width", numberText(width_), "", "");
  writer.writeTag("Height", numberText(height_), "", "");
  writer.writeTag("Duration", std::to_string(duration_), "", "");
  writer.writeTag("WallClock", flag(useWallClock_), "", "");
  writer.writeTag("AlwaysShow", flag(alwaysShow_), "", "");
  writer.writeTag("H-Align", horzAlignStr_(horizontal_), "", "");
  writer.writeTag("V-Align", vertAlignStr_(vertical_), "", "");
  writer.writeTag("OrigSize", flag(originalSize_), "", "");
}

void ImageChange::fromXml(XML::XmlTree& element, const UTILS::FilenameFormatter* formatter)
{
  // A missing number tag keeps the member's value, whereas a missing flag tag gives false.
  const auto number = [&element](const char* name, double& value) {
    if (const XML::XmlTree* child = element.findChild(name))
      value = std::strtod(child->text().c_str(), nullptr);
  };
  const auto flag = [&element](const char* name) { return UTILS::stringIsTrueToken(element.stringDataNE(name, "0")); };
  setFilename_(expand_(formatter, element.stringDataNE("Image", "")));
  number("X", x_);
  number("Y", y_);
  percent_ = flag("Percent");
  number("Width", width_);
  number("Height", height_);
  if (const XML::XmlTree* duration = element.findChild("Duration"))
  {
    // Fractions are dropped, so 7.9 gives 7 and -7.9 gives -7. The clamp comes before the cast
    // because converting a double that does not fit is undefined: 3e9 becomes 2147483647, and so
    // does NaN, since fmin returns its other operand.
    const double seconds = std::trunc(std::strtod(duration->text().c_str(), nullptr));
    // Beyond the 32-bit range, the nearest end of it.
    duration_ = static_cast<int32_t>(std::fmax(std::fmin(seconds, INT32_MAX), INT32_MIN));
  }
  useWallClock_ = flag("WallClock");
  alwaysShow_ = flag("AlwaysShow");
  const XML::XmlTree* horizontal = element.findChild("H-Align");
  horizontal_ = horizontal == nullptr ? ALIGN_LEFT : horzAlignEnum_(horizontal->text());
  const XML::XmlTree* vertical = element.findChild("V-Align");
  vertical_ = vertical == nullptr ? ALIGN_BOTTOM : vertAlignEnum_(vertical->text());
  originalSize_ = flag("OrigSize");
}

void ImageChange::constructFrame(QWidget*, FrameSignalProvider*) const
{
}

void ImageChange::populateFrame(QWidget*) const
{
}

void ImageChange::updateFromFrame(QWidget*)
{
}

bool ImageChange::isGuiValid(QWidget*) const
{
  return true;
}

int ImageChange::priorityOrder() const
{
  return 30;
}

void ImageChange::document(DocumentationFormatter& formatter)
{
  // Arguments are listed in the field order of setText(); a new field has to be added in both and
  // in serializeText().
  EventDocumentation documentation(userCategoryString(), serializeCategory());
  documentation.description = "Display an image on the HUD for a given duration.";
  documentation.addArgument("Image", "Filename of the image to display.", true);
  documentation.addArgument("X", "X position of the image from left side of screen.", true);
  documentation.addArgument("Y", "Y position of the image from bottom side of screen.", true);
  documentation.addArgument("Percent",
    "Use pixel (0) or percent (1) values for position and width and height.  Percentage is from 0-100.", true);
  documentation.addArgument("Width", "Width of the image.", true);
  documentation.addArgument("Height", "Height of the image.", true);
  documentation.addArgument("Duration", "Seconds that the image will remain on-screen.", true);
  documentation.addArgument("Wall Clock", "Use data time (0) or wall clock (1) for interpretation of duration.", true);
  documentation.addArgument("Always Show", "Use (0) or ignore (1) the duration field.", false);
  documentation.addArgument("H-Align", "L|C|R - horizontal alignment setting.", false);
  documentation.addArgument("V-Align", "B|C|T - vertical alignment setting.", false);
  documentation.addArgument("Orig Size",
    "Use provided width and height values (0) or force original native image size (1).", false);
  documentation.addExample(EventDocumentation::quote("compass.png") + " 90 5 1 10 10 5 1 0 L B 0");
  documentation.addExample(EventDocumentation::quote("windVane.png") + " 0 5 1 10 10 10 1 0 L B 0");
  formatter.write(documentation);
}

void ImageChange::setFilename_(const std::string& fileName)
{
  // An equal name stops here, so reading the same settings again does not make the host reload the
  // file.
  if (fileName == fileName_)
    return;
  // Stored before the hook runs, so that filename() already gives the new name inside it.
  fileName_ = fileName;
  imageFileChanged_(fileName_);
}

}
}
