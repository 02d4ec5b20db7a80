#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "app/genericdata/TextCommand.h"

namespace kelUtil { class HudManager; class HudText; }

namespace Orvane::Plugin {

/// "ORVANE_ScreenText": any number of texts over the view, each under a label of its own.
class CommandScreenText : public TextCommand
{
public:
  /// One stored value.
  struct ScreenTextCommand
  {
    std::string text;
    double x = 0.0;
    double y = 0.0;
    uint32_t justification = 0;
    osg::Vec4f color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
    std::string font;
    uint32_t fontSize = 10;
    int32_t outlineWidth = -1;
    std::string label;
    double duration = -1.0;
  };

  CommandScreenText(kelUtil::HudManager& hud, kelData::DataStore& store);
  ~CommandScreenText() override;

  void execute(uint64_t entityId, const kelData::GenericData& data, const std::string& name,
               const std::string& arguments) override;
  void remove(uint64_t entityId) override;
  void update(double time) override;
  void clearStorage() override;
  void setShow(bool show) override;

  /// The text of the label shown now, or null.
  kelUtil::HudText* hudText(const std::string& label) const;

private:
  typedef std::pair<std::map<double, ScreenTextCommand>, osg::ref_ptr<kelUtil::HudText>> Label;

  /// Fills the record from the value; true on failure, after the warning.
  bool parseText_(const std::string& name, const std::string& arguments, const std::string& value,
                  ScreenTextCommand& record) const;
  void setTextOutline_(kelUtil::HudText& text, int32_t width) const;
  void removeTexts_();
  void removeText_(Label& label);

  kelUtil::HudManager& hud_;
  kelData::DataStore& store_;
  bool show_ = true;
  std::map<std::string, Label> labels_;
};

}
