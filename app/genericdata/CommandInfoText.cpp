/*
 * Parses a back-quoted value into one styled text record and shows it on the HUD. parseText_()
 * sets defaults and then applies the optional fields; showText_() creates the HUD text the first
 * time and updates that same object while text_ is set.
 */
#include "app/genericdata/CommandInfoText.h"
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/HexColor.h"
#include "app/genericdata/TimedData.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"

namespace Orvane::Plugin {

CommandInfoText::CommandInfoText(kelUtil::HudManager& hud, kelData::DataStore& store) : SingleTextCommand(hud, store) {}

// The fields are text, colour and font, in that order. True means failure. "Hello" alone gives
// white text in arialbd.ttf, size 35.
bool CommandInfoText::parseText_(const std::string& name, const std::string& arguments, const std::string& value,
  InfoTextCommand& record) const
{
  const std::vector<std::string> fields = splitFields(value, "`", true);
  if (fields.empty() || fields.size() > 3)
  {
    warnOfValue(name, value, " : invalid number of arguments.");
    return true;
  }
  record.text = fields[0];
  record.color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
  record.font = "arialbd.ttf";
  record.fontSize = 35;
  record.label = arguments;
  if (fields.size() == 3 && !parseFontField(fields[2], record.font, record.fontSize))
  {
    warnOfValue(name + arguments, value, " :  misspecified font size");
    return true;
  }
  if (fields.size() >= 2)
    record.color = hexColor(fields[1]);
  return false;
}

void CommandInfoText::showText_(const InfoTextCommand& record)
{
  if (text_)
  {
    text_->update(record.text, 50, 75, true, true, kelUtil::ALIGN_CENTER_X, kelUtil::ALIGN_BOTTOM, record.color,
      record.font, record.fontSize);
    return;
  }
  text_ = hud_.createText(record.text, 50, 75, true, true, kelUtil::ALIGN_CENTER_X, kelUtil::ALIGN_BOTTOM,
    record.color, record.font, record.fontSize);
  // The name is given at creation, so a later record with another label does not rename the text.
  text_->setName("GD.InfoText" + record.label);
}

}
