#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "genericdata/TextCommand.h"

namespace kelUtil { class HudManager; class HudText; }

namespace Orvane::Plugin {

/// "ORVANE_InfoText": one information text, centred at a fixed place of the view, over time.
class CommandInfoText : public TextCommand
{
public:
  /// One stored value.
  struct InfoTextCommand
  {
    std::string text;
    osg::Vec4f color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
    std::string font;
    uint32_t fontSize = 0;
    std::string label;
  };

  CommandInfoText(kelUtil::HudManager& hud, kelData::DataStore& store);
  ~CommandInfoText() override;

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;
  void update(double time) override;
  void clearStorage() override;
  void setShow(bool show) override;

  /// The text shown now, or null.
  kelUtil::HudText* hudText() const { return text_.get(); }

protected:
  /// Fills the record from the value; true on failure, after the warning.
  bool parseText_(const std::string& name, const std::string& arguments, const std::string& value,
                  InfoTextCommand& record) const;

private:
  void removeText_();

  kelUtil::HudManager& hud_;
  kelData::DataStore& store_;
  osg::ref_ptr<kelUtil::HudText> text_;
  bool show_ = true;
  std::map<double, InfoTextCommand> values_;
};

}
