/*
 * Turns a wanted view size into either a named host action or a new main window size, depending on
 * the kind of host.
 */
#include "plugins/videorecorder/ViewResize.h"

#include <string>

#include <fx.h>

#include "pluginapi/PILintraCallFrame.h"
#include "pluginapi/PIORVANECallFrame.h"
#include "pluginapi/ZADezuriActions.h"
#include "pluginapi/ZADezuriApplication.h"
#include "plugins/common/pluginutils/PURegistry.h"

namespace VideoPlugin {

bool requestViewSize(int viewWidth, int viewHeight, int width, int height)
{
  if (PIORVANE::runningInORVANE10() || PILintra::runningInLintra10())
  {
    const std::string resolution = "Resolution " + std::to_string(width) + "x" + std::to_string(height);
    if (ZADezuri::doesActionExist(resolution))
    {
      ZADezuri::executeAction(resolution);
    }
    else if (ZADezuri::doesActionExist("Resolution Custom"))
    {
      // The action takes no size, so both values must be stored before it runs.
      PURegistry::saveReg("/View/Custom Width", width);
      PURegistry::saveReg("/View/Custom Height", height);
      ZADezuri::executeAction("Resolution Custom");
    }
    return true;
  }
  auto* window = static_cast<FX::FXWindow*>(ZADezuri::getMainWindow());
  // Keeps the space around the view: a 1200 × 900 window with a 1000 × 700 view becomes 1000 × 800
  // for a wanted 800 × 600.
  if (window)
    window->resize(window->getWidth() - viewWidth + width, window->getHeight() - viewHeight + height);
  return false;
}

}
