/*
 * Parses a back-quoted value into a title record with its own place and style, and shows it on the
 * HUD. parseText_() turns positions and justifications into final HUD coordinates, so showText_()
 * can pass the record on without further sums. The HUD text is created once and then updated for
 * as long as text_ is set.
 */
#include "app/genericdata/CommandTitleText.h"
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/HexColor.h"
#include "app/genericdata/TimedData.h"
#include "core/text/NumberUtils.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"

namespace Orvane::Plugin {

CommandTitleText::CommandTitleText(kelUtil::HudManager& hud, kelData::DataStore& store) : SingleTextCommand(hud, store) {}

// The fields are text, x, y, horizontal and vertical justification, then optionally colour and
// font. True means failure, and the record may then be partly filled.
bool CommandTitleText::parseText_(const std::string& name, const std::string& arguments, const std::string& value,
  TitleTextCommand& record) const
{
  const auto fail = [&](const char* suffix) {
    warnOfValue(name + arguments, value, suffix);
    return true;
  };
  const std::vector<std::string> fields = splitFields(value, "`", true);
  if (fields.size() < 5 || fields.size() > 7)
    return fail(" : invalid number of arguments.");
  if (!kelCore::isValidNumber(fields[1], record.x, true) || record.x > 100 ||
      !kelCore::isValidNumber(fields[2], record.y, true) || record.y > 100)
    return fail(" : invalid screen position.");
  uint32_t horizontal = 0;
  if (!kelCore::isValidNumber(fields[3], horizontal, true) || horizontal > 1)
    return fail(" : invalid screen horizontal justification.");
  record.hAlign = horizontal == 0 ? kelUtil::ALIGN_CENTER_X : kelUtil::ALIGN_RIGHT;
  // x now counts from the opposite side: 10 becomes 90. The check for at most 100 must come first,
  // as x is unsigned and would wrap.
  if (horizontal == 1)
    record.x = 100 - record.x;
  uint32_t vertical = 0;
  if (!kelCore::isValidNumber(fields[4], vertical, true) || vertical > 1)
    return fail(" : invalid screen vertical justification.");
  // Both vertical choices align to the bottom; 1 only mirrors y, so 20 becomes 80.
  record.vAlign = kelUtil::ALIGN_BOTTOM;
  if (vertical == 1)
    record.y = 100 - record.y;
  record.text = fields[0];
  record.color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
  record.font = "arialbd.ttf";
  record.fontSize = 50;
  record.percent = true;
  record.label = arguments;
  if (fields.size() == 7 && !parseFontField(fields[6], record.font, record.fontSize))
    return fail(" : invalid font size");
  if (fields.size() >= 6)
    record.color = hexColor(fields[5]);
  return false;
}

void CommandTitleText::showText_(const TitleTextCommand& record)
{
  if (text_)
  {
    text_->update(record.text, record.x, record.y, record.percent, record.percent, record.hAlign, record.vAlign,
      record.color, record.font, record.fontSize);
    return;
  }
  text_ = hud_.createText(record.text, record.x, record.y, record.percent, record.percent, record.hAlign,
    record.vAlign, record.color, record.font, record.fontSize);
  text_->setName("GD.TitleText" + record.label);
}

}
