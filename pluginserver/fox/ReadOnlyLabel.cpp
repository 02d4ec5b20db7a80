#include "pluginserver/fox/ReadOnlyLabel.h"

namespace PIServer
{

std::unique_ptr<FX::FXFont> addReadOnlyLabel(FX::FXComposite* parent)
{
  auto* label = new FX::FXLabel(parent, "Read Only!\tAn error is preventing the saving of the changes to an ini file. "
                                        "Check the console for more information.");
  label->setTextColor(FXRGB(255, 0, 0));
  FX::FXFontDesc description;
  parent->getApp()->getNormalFont()->getFontDesc(description);
  description.weight = FX::FXFont::Bold;
  auto font = std::make_unique<FX::FXFont>(parent->getApp(), description);
  label->setFont(font.get());
  return font;
}

}
