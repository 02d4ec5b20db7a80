/*
 * Reads the text values of line commands into a style and pushes that style to an animated line
 * node. forEachLineToken splits a command value and hands each name and value to a callback, the
 * setters turn single values into fields, and applyTo passes the fields on. A setter reports a
 * refused value only through its result, so warning about it is up to the caller.
 */
#include "app/genericdata/LineStyle.h"
#include <vector>
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/HexColor.h"
#include "core/text/NumberUtils.h"
#include "core/text/StringUtils.h"
#include "kelNotify/Notify.h"
#include "kelVis/AnimatedLineNode.h"
#include "utils/text/StringConversion.h"

namespace Orvane::Plugin {

bool LineStyle::setStipple(const std::string& text)
{
  const std::vector<std::string> pieces = splitFields(text, ":", true);
  if (pieces.empty())
    return false;
  // Only the low 16 bits count: "1F0F0" gives 0xF0F0.
  stipple1 = static_cast<uint16_t>(UTILS::stringConvertHexToUInt(pieces[0]) & 0xFFFF);
  // A single piece clears pattern 2, whereas setColor leaves colour 2 as it was.
  stipple2 = pieces.size() > 1 ? static_cast<uint16_t>(UTILS::stringConvertHexToUInt(pieces[1]) & 0xFFFF) : 0;
  return true;
}

bool LineStyle::setColor(const std::string& text)
{
  const std::vector<std::string> pieces = splitFields(text, ":", true);
  if (pieces.empty())
    return false;
  color1 = hexColor(pieces[0]);
  if (pieces.size() > 1)
    color2 = hexColor(pieces[1]);
  return true;
}

bool readLineNumber(const std::string& text, float& value)
{
  return kelCore::isValidNumber(text, value, true);
}

bool LineStyle::setLineWidth(const std::string& text)
{
  if (readLineNumber(text, lineWidth))
    return true;
  // A refused text also replaces a width set earlier; it does not leave it in place.
  lineWidth = 1.f;
  return false;
}

bool LineStyle::setShifts(const std::string& text)
{
  if (readLineNumber(text, shiftsPerSecond))
    return true;
  shiftsPerSecond = 60.f;
  return false;
}

void LineStyle::applyTo(kelVis::AnimatedLineNode& node) const
{
  // The `on` flag is not among the values pushed, so hiding the line is up to the caller.
  node.setStipple1(stipple1);
  node.setStipple2(stipple2);
  node.setColor1(color1);
  node.setColor2(color2);
  node.setLineWidth(lineWidth);
  node.setShiftsPerSecond(shiftsPerSecond);
}

bool forEachLineToken(const std::string& value, const std::string& shownValue, const std::string& command,
  const std::function<bool(const std::string& name, const std::string& value)>& apply)
{
  const std::vector<std::string> tokens = splitFields(value, ",", true);
  if (tokens.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << "Invalid " << command << " generic data entry (" << shownValue
      << ")\n";
    return false;
  }
  for (const std::string& token : tokens)
  {
    std::string name, tokenValue;
    const std::string error = kelCore::getNameAndValueFromToken(token, name, tokenValue);
    if (!error.empty())
    {
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unrecognized " << command << ": " << error << "\n";
      // A bad token costs only itself; the tokens after it are still applied.
      continue;
    }
    name = kelCore::upperCase(name);
    if (!apply(name, tokenValue))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << "Unrecognized " << command << " token name (" << name << ").\n";
  }
  // True means that tokens were found, even if each of them was refused.
  return true;
}

}
