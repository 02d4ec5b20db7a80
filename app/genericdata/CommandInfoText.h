#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "app/genericdata/SingleTextCommand.h"

namespace Orvane::Plugin {

/// One stored value of the info text.
struct InfoTextCommand
{
  std::string text;
  osg::Vec4f color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
  std::string font;
  uint32_t fontSize = 0;
  std::string label;
};

/// "ORVANE_InfoText": one information text, centred at a fixed place of the view, over time.
class CommandInfoText : public SingleTextCommand<InfoTextCommand>
{
public:
  typedef Orvane::Plugin::InfoTextCommand InfoTextCommand;

  CommandInfoText(kelUtil::HudManager& hud, kelData::DataStore& store);

  bool parseText_(const std::string& name, const std::string& arguments, const std::string& value,
                  InfoTextCommand& record) const override;

private:
  void showText_(const InfoTextCommand& record) override;
};

}
