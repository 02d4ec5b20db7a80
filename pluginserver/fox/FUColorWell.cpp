#include "pluginserver/fox/FUColorWell.h"

#include "pluginserver/fox/FUColorDialog.h"

FXDEFMAP(FUColorWell) FUColorWellMap[] = {
  FXMAPFUNC(FX::SEL_PAINT, 0, FUColorWell::onPaint),
  FXMAPFUNC(FX::SEL_DOUBLECLICKED, 0, FUColorWell::onDoubleClicked),
  FXMAPFUNC(FX::SEL_LEFTBUTTONRELEASE, 0, FUColorWell::onLeftBtnRelease),
};

FXIMPLEMENT(FUColorWell, FX::FXColorWell, FUColorWellMap, ARRAYNUMBER(FUColorWellMap))

FUColorWell::FUColorWell(FX::FXComposite* parent, FX::FXColor colour, FX::FXObject* target, FX::FXSelector selector,
                         FX::FXuint options, FX::FXint x, FX::FXint y, FX::FXint width, FX::FXint height,
                         FX::FXint padLeft, FX::FXint padRight, FX::FXint padTop, FX::FXint padBottom)
  : FX::FXColorWell(parent, colour, target, selector, options, x, y, width, height, padLeft, padRight, padTop,
                    padBottom)
{
}

long FUColorWell::onPaint(FX::FXObject* sender, FX::FXSelector selector, void* data)
{
  if (isEnabled())
    return FX::FXColorWell::onPaint(sender, selector, data);
  // A disabled well shows blank colours for this paint only.
  const FX::FXColor saved[2] = {wellColor[0], wellColor[1]};
  wellColor[0] = 0xFFFFFFFF;
  wellColor[1] = 0xFF000000;
  const long result = FX::FXColorWell::onPaint(sender, selector, data);
  wellColor[0] = saved[0];
  wellColor[1] = saved[1];
  return result;
}

long FUColorWell::onLeftBtnRelease(FX::FXObject*, FX::FXSelector, void* data)
{
  if (!isEnabled())
    return 1;
  ungrab();
  const bool dragging = (flags & FLAG_DODRAG) != 0;
  flags &= ~(FLAG_TRYDRAG | FLAG_DODRAG);
  flags |= FLAG_UPDATE;
  if (target && target->tryHandle(this, FXSEL(FX::SEL_LEFTBUTTONRELEASE, message), data))
    return 1;
  if (dragging)
    handle(this, FXSEL(FX::SEL_ENDDRAG, 0), data);
  const auto* event = static_cast<const FX::FXEvent*>(data);
  void* colour = reinterpret_cast<void*>(static_cast<FX::FXuval>(rgba));
  if (event && event->click_count == 1)
    handle(this, FXSEL(FX::SEL_CLICKED, 0), colour);
  else if (event && event->click_count == 2)
    handle(this, FXSEL(FX::SEL_DOUBLECLICKED, 0), colour);
  return 1;
}

long FUColorWell::onDoubleClicked(FX::FXObject*, FX::FXSelector, void*)
{
  void* colour = reinterpret_cast<void*>(static_cast<FX::FXuval>(rgba));
  if ((target && target->tryHandle(this, FXSEL(FX::SEL_DOUBLECLICKED, message), colour)) ||
      (options & FX::COLORWELL_SOURCEONLY))
    return 1;
  const FX::FXColor before = rgba;
  FUColorDialog dialog(this, "Color Dialog", 0, this, FX::FXColorWell::ID_COLORDIALOG);
  dialog.setRGBA(before);
  dialog.setOpaqueOnly(isOpaqueOnly());
  if (!dialog.execute(FX::PLACEMENT_CURSOR))
  {
    void* old = reinterpret_cast<void*>(static_cast<FX::FXuval>(before));
    handle(this, FXSEL(FX::SEL_CHANGED, 0), old);
    handle(this, FXSEL(FX::SEL_COMMAND, 0), old);
    setRGBA(before, TRUE);
  }
  return 1;
}
