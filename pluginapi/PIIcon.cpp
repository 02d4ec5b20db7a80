#include "pluginapi/PIIcon.h"

#include "pluginapi/CatchAllRequest.h"
#include "pluginapi/PIBase.h"
#include "pluginapi/PIHandleRegistry.h"

namespace PIGUI
{

PIIcon::PIIcon(const char* Filename)
{
  if (Filename)
    loadByFilename(Filename);
}

int PIIcon::loadByFilename(const std::string& filename, bool guessAlpha)
{
  PI_DATA_CATCHALL record;
  record.ints = {PI_ICON_LOAD_FILE, guessAlpha ? 1 : 0};
  record.strings = {filename};
  return keepLoaded(handle(PI_SERVERFUNC_OBJECT_SETICON, &record));
}

int PIIcon::loadPNGByArray(const unsigned char* reswrappedImage, bool guessAlpha)
{
  return loadByArray(PI_ICON_LOAD_PNG, reswrappedImage, guessAlpha);
}

int PIIcon::loadBMPByArray(const unsigned char* reswrappedImage, bool guessAlpha)
{
  return loadByArray(PI_ICON_LOAD_BMP, reswrappedImage, guessAlpha);
}

int PIIcon::loadGIFByArray(const unsigned char* reswrappedImage, bool guessAlpha)
{
  return loadByArray(PI_ICON_LOAD_GIF, reswrappedImage, guessAlpha);
}

int PIIcon::loadByArray(int selector, const unsigned char* reswrappedImage, bool guessAlpha)
{
  PI_DATA_CATCHALL record;
  record.ints = {selector, guessAlpha ? 1 : 0};
  record.pointers = {const_cast<unsigned char*>(reswrappedImage)};
  return keepLoaded(handle(PI_SERVERFUNC_OBJECT_SETICON, &record));
}

int PIIcon::keepLoaded(void* icon)
{
  // The previous host icon stays in the host until the plug-in stops.
  setObject(icon);
  return icon ? 0 : 1;
}

FX::FXIcon* PIIcon::getFoxIcon()
{
  return foxWidget<FX::FXIcon>(getObject());
}

void attachIcon(PIIconSelector_t selector, const PIObject& widget, const PIIcon* icon)
{
  if (!PIHandleRegistry::isGone(widget.getObject()))
    PIBase::CatchAllRequest(PI_SERVERFUNC_OBJECT_SETICON)
      .ints({selector})
      .pointers({widget.getObject(), icon ? icon->getObject() : nullptr})
      .send();
}

}
