#pragma once

#include <map>
#include <string>
#include <osg/ref_ptr>
#include "app/genericdata/TextCommand.h"
#include "app/genericdata/TimedData.h"
#include "kelUtil/HudManager.h"
#include "kelUtil/HudText.h"

namespace Orvane::Plugin {

/// What the info text and the title text share: one HUD text showing the value in force, values
/// that expire through an empty record at their end, and the show switch. `Record` has a `text`.
template <class Record>
class SingleTextCommand : public TextCommand
{
public:
  ~SingleTextCommand() override { removeText_(); }

  void execute(uint64_t, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override
  {
    const std::string& value = data.entry(0).value();
    if (isGdClear(value))
      values_[data.time()] = Record();
    else
    {
      Record record;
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

  void remove(uint64_t) override {}

  void update(double time) override
  {
    if (!show_)
      return;
    const Record* record = valueInForce(values_, time);
    if (!record || record->text.empty())
      removeText_();
    else
      showText_(*record);
  }

  void clearStorage() override
  {
    removeText_();
    values_.clear();
  }

  void setShow(bool show) override
  {
    if (show == show_)
      return;
    show_ = show;
    if (show)
      update(store_.updateTime());
    else
      removeText_();
  }

  /// Fills the record from the value; true on failure, after the warning.
  virtual bool parseText_(const std::string& name, const std::string& arguments, const std::string& value,
                          Record& record) const = 0;

  /// The text shown now, or null.
  kelUtil::HudText* hudText() const { return text_.get(); }

protected:
  SingleTextCommand(kelUtil::HudManager& hud, kelData::DataStore& store) : hud_(hud), store_(store) {}
  /// Updates the HUD text to the record, or creates it.
  virtual void showText_(const Record& record) = 0;

  kelUtil::HudManager& hud_;
  osg::ref_ptr<kelUtil::HudText> text_;

private:
  void removeText_()
  {
    if (text_)
      hud_.removeText(text_.get());
    text_ = nullptr;
  }

  kelData::DataStore& store_;
  bool show_ = true;
  std::map<double, Record> values_;
};

}
