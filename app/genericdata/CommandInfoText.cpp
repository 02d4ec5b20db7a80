#include "genericdata/CommandInfoText.h"
#include "genericdata/GenericDataKeys.h"
#include "genericdata/GenericDataValues.h"
#include "genericdata/HexColor.h"
#include "genericdata/TimedData.h"
#include "kelNotify/Notify.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"

namespace Orvane::Plugin {

CommandInfoText::CommandInfoText(kelUtil::HudManager& hud, kelData::DataStore& store) : hud_(hud), store_(store) {}

CommandInfoText::~CommandInfoText() { removeText_(); }

bool CommandInfoText::parseText_(const std::string& name, const std::string& arguments, const std::string& value,
  InfoTextCommand& record) const
{
  const std::vector<std::string> fields = splitFields(value, "`", true);
  if (fields.empty() || fields.size() > 3)
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << GENERIC_DATA_COMMAND_PREFIX << name << " " << value
        << " : invalid number of arguments.\n";
    return true;
  }
  record.text = fields[0];
  record.color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
  record.font = "arialbd.ttf";
  record.fontSize = 35;
  record.label = arguments;
  if (fields.size() == 3 && !parseFontField(fields[2], record.font, record.fontSize))
  {
    if (kelNotify::isNotifyEnabled(kelNotify::NOTIFY_WARN))
      kelNotify::notify(kelNotify::NOTIFY_WARN) << GENERIC_DATA_COMMAND_PREFIX << name << arguments << " " << value
        << " :  misspecified font size\n";
    return true;
  }
  if (fields.size() >= 2)
    record.color = hexColor(fields[1]);
  return false;
}

void CommandInfoText::execute(uint64_t, const kelData::GenericData& data, const std::string& name,
  const std::string& arguments)
{
  const std::string& value = data.entry(0).value();
  if (isGdClear(value))
    values_[data.time()] = InfoTextCommand();
  else
  {
    InfoTextCommand record;
    if (parseText_(name, arguments, value, record))
      return;
    values_[data.time()] = record;
    if (data.expiretime() > 0.0)
    {
      record.text.clear();
      values_[data.time() + data.expiretime()] = record;
    }
  }
  limitData(values_, store_);
}

void CommandInfoText::remove(uint64_t) {}

void CommandInfoText::update(double time)
{
  if (!show_)
    return;
  const InfoTextCommand* record = valueInForce(values_, time);
  if (!record || record->text.empty())
  {
    removeText_();
    return;
  }
  if (text_)
  {
    text_->update(record->text, 50, 75, true, true, kelUtil::ALIGN_CENTER_X, kelUtil::ALIGN_BOTTOM, record->color,
      record->font, record->fontSize);
    return;
  }
  text_ = hud_.createText(record->text, 50, 75, true, true, kelUtil::ALIGN_CENTER_X, kelUtil::ALIGN_BOTTOM,
    record->color, record->font, record->fontSize);
  text_->setName("GD.InfoText" + record->label);
}

void CommandInfoText::clearStorage()
{
  removeText_();
  values_.clear();
}

void CommandInfoText::setShow(bool show)
{
  if (show == show_)
    return;
  show_ = show;
  if (show)
    update(store_.updateTime());
  else
    removeText_();
}

void CommandInfoText::removeText_()
{
  if (text_)
    hud_.removeText(text_.get());
  text_ = nullptr;
}

}
