/*
 * Declares the title text command and the record that its parser fills and its display step reads.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <osg/Vec4f>
#include <osg/ref_ptr>
#include "app/genericdata/SingleTextCommand.h"
#include "kelUtil/Alignment.h"

namespace Orvane::Plugin {

/// One stored value of the title text.
struct TitleTextCommand
{
  std::string text;
  // Both coordinates are kept after mirroring, so they can differ from the numbers in the command.
  uint32_t x = 0;
  uint32_t y = 0;
  // Passed for both axes, so x and y are either both percentages or both not.
  bool percent = true;
  // parseText_() replaces this with centre or right.
  kelUtil::Alignment hAlign = kelUtil::ALIGN_LEFT;
  kelUtil::Alignment vAlign = kelUtil::ALIGN_BOTTOM;
  osg::Vec4f color = osg::Vec4f(1.f, 1.f, 1.f, 1.f);
  std::string font;
  uint32_t fontSize = 18;
  std::string label;
};

/// "ORVANE_TitleText": one title text with its own position, justifications, colour and font.
class CommandTitleText : public SingleTextCommand<TitleTextCommand>
{
public:
  typedef Orvane::Plugin::TitleTextCommand TitleTextCommand;

  CommandTitleText(kelUtil::HudManager& hud, kelData::DataStore& store);

  bool parseText_(const std::string& name, const std::string& arguments, const std::string& value,
                  TitleTextCommand& record) const override;

private:
  void showText_(const TitleTextCommand& record) override;
};

}
