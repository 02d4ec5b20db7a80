#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "genericdata/TextCommand.h"
#include "kelUtil/Alignment.h"

namespace kelUtil { class HudManager; class HudText; }

namespace Orvane::Plugin {

/// "ORVANE_TitleText": one title text with its own position, justifications, colour and font.
class CommandTitleText : public TextCommand
{
public:
  /// One stored value.
  struct TitleTextCommand
  {
    std::string text;
    uint32_t x = 0;
    uint32_t y = 0;
    bool percent = true;
    kelUtil::Alignment hAlign = kelUtil::ALIGN_LEFT;
    kelUtil::Alignment vAlign = kelUtil::ALIGN_BOTTOM;
    osg::Vec4f color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
    std::string font;
    uint32_t fontSize = 18;
    std::string label;
  };

  CommandTitleText(kelUtil::HudManager& hud, kelData::DataStore& store);
  ~CommandTitleText() override;

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;
  void update(double time) override;
  void clearStorage() override;
  void setShow(bool show) override;
  /// Fills the record from the value; true on failure, after the warning.
  virtual bool parseText_(const std::string& name, const std::string& arguments, const std::string& value,
                          TitleTextCommand& record) const;

  /// The text shown now, or null.
  kelUtil::HudText* hudText() const { return text_.get(); }

private:
  void removeText_();

  kelUtil::HudManager& hud_;
  kelData::DataStore& store_;
  osg::ref_ptr<kelUtil::HudText> text_;
  bool show_ = true;
  std::map<double, TitleTextCommand> values_;
};

}
