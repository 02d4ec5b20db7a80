/*
 * Shows any number of labelled texts on the HUD, each following its own history of timed records.
 * execute() parses a value into the history of its label; update() picks the record in force and
 * creates, changes or removes the label's HUD text to match. Each entry of labels_ pairs a history
 * with the text on screen, so a text can vanish while its records stay. Hiding works the same way:
 * the texts go, and setShow() rebuilds them from the records.
 */
#include "app/genericdata/CommandScreenText.h"
#include "app/genericdata/GenericDataValues.h"
#include "app/genericdata/HexColor.h"
#include "app/genericdata/TimedData.h"
#include "core/text/NumberUtils.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"
#include "kelVis/Constants.h"

namespace Orvane::Plugin {

CommandScreenText::CommandScreenText(kelUtil::HudManager& hud, kelData::DataStore& store) : hud_(hud), store_(store)
{
}

// Takes the texts off the HUD, so the HudManager behind hud_ must outlive this object.
CommandScreenText::~CommandScreenText() { removeTexts_(); }

// The fields are text, x, y and justification, then optionally colour, font and outline width.
bool CommandScreenText::parseText_(const std::string& name, const std::string& arguments, const std::string& value,
  ScreenTextCommand& record) const
{
  const auto fail = [&](const char* suffix) {
    warnOfValue(name + arguments, value, suffix);
    return true;
  };
  const std::vector<std::string> fields = splitFields(value, "`", false);
  if (fields.size() < 4 || fields.size() > 7)
    return fail(" : invalid number of arguments.");
  if (!kelCore::isValidNumber(fields[1], record.x, true) || record.x > 100.0 ||
      !kelCore::isValidNumber(fields[2], record.y, true) || record.y > 100.0)
    return fail(" : invalid screen position.");
  if (!kelCore::isValidNumber(fields[3], record.justification, true) || record.justification > 2)
    return fail(" : invalid string justification.");
  record.text = fields[0];
  record.color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
  record.font = "arialbd.ttf";
  record.fontSize = 16;
  // Means no width was given; setTextOutline_() then leaves the outline alone.
  record.outlineWidth = -1;
  record.label = arguments;
  if (fields.size() == 7 && (!kelCore::isValidNumber(fields[6], record.outlineWidth, true) || record.outlineWidth < 0))
    return fail(" :  invalid outline width");
  if (fields.size() >= 6 && !parseFontField(fields[5], record.font, record.fontSize))
    return fail(" : invalid font size");
  if (fields.size() >= 5)
    record.color = hexColor(fields[4]);
  return false;
}

void CommandScreenText::execute(uint64_t, const kelData::GenericData& data, const std::string& name,
  const std::string& arguments)
{
  const std::string& value = data.entry(0).value();
  // For a clear value the record stays as constructed. Its empty text makes update() remove the
  // label's text from that time on, while earlier records are still there for earlier times.
  ScreenTextCommand record;
  if (!isGdClear(value))
  {
    if (parseText_(name, arguments, value, record))
      return;
    if (data.expiretime() > 0.0)
      record.duration = data.expiretime();
  }
  // Reached only after a good parse or a clear, so a bad value does not create a label.
  std::map<double, ScreenTextCommand>& values = labels_[arguments].first;
  values[data.time()] = record;
  limitData(values, store_);
}

// Texts belong to labels and not to platforms, so a platform's removal changes nothing here.
void CommandScreenText::remove(uint64_t) {}

void CommandScreenText::update(double time)
{
  if (!show_)
    return;
  for (auto& [name, label] : labels_)
  {
    const auto entry = entryInForce(label.first, time);
    const ScreenTextCommand* record = entry == label.first.end() ? nullptr : &entry->second;
    // A record at time 10 with duration 5 shows up to, but not at, 15. After that the label is
    // empty; an older record does not come back.
    if (!record || record->text.empty() || (record->duration > 0.0 && time >= entry->first + record->duration))
    {
      removeText_(label);
      continue;
    }
    // The number from the data is cast as it stands, so the values 0 to 2 of kelUtil::Alignment
    // are part of the command's format.
    const auto hAlign = static_cast<kelUtil::Alignment>(record->justification);
    if (label.second)
      label.second->update(record->text, record->x, record->y, true, true, hAlign, kelUtil::ALIGN_BOTTOM,
        record->color, record->font, record->fontSize);
    else
    {
      label.second = hud_.createText(record->text, record->x, record->y, true, true, hAlign, kelUtil::ALIGN_BOTTOM,
        record->color, record->font, record->fontSize);
      label.second->setName("GD.ScreenText" + name);
    }
    setTextOutline_(*label.second, record->outlineWidth);
  }
}

void CommandScreenText::setTextOutline_(kelUtil::HudText& text, int32_t width) const
{
  if (width < 0 || width == 2)
    return;
  // Width 0 turns the outline off, 1 gives kind 1, and 3 or more gives kind 2.
  const int kind = width == 0 ? 0 : (width == 1 ? 1 : 2);
  text.textDrawable()->setBackdropType(kind == 0 ? osgText::Text::NONE : osgText::Text::OUTLINE);
  text.textDrawable()->setBackdropOffset(kelVis::outlineThickness(kind));
}

void CommandScreenText::clearStorage()
{
  // Must come before the clear: labels_ holds the pointers needed to take the texts off the HUD.
  removeTexts_();
  labels_.clear();
}

void CommandScreenText::setShow(bool show)
{
  if (show == show_)
    return;
  // Set before update(), which returns at once while show_ is false.
  show_ = show;
  if (show)
    update(store_.updateTime());
  else
    removeTexts_();
}

kelUtil::HudText* CommandScreenText::hudText(const std::string& label) const
{
  // Uses find() because operator[] would add an empty label for each unknown name.
  const auto it = labels_.find(label);
  return it == labels_.end() ? nullptr : it->second.second.get();
}

void CommandScreenText::removeTexts_()
{
  for (auto& entry : labels_)
    removeText_(entry.second);
}

void CommandScreenText::removeText_(Label& label)
{
  if (label.second)
    hud_.removeText(label.second.get());
  label.second = nullptr;
}

}
