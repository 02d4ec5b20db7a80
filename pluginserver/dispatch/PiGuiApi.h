#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The widgets that plug-ins build in the host: menus, tool-bar buttons,
 * icons, layouts, dialogs, labels, buttons, text fields, colour wells, lists,
 * option and pop-up menus, sliders, spinners, progress dialogs, tab widgets,
 * per-plug-in registry values, mouse grabbing and cursor overrides. Widgets
 * cross as opaque handles (void*) of host objects; a null handle is no widget.
 */
class PiGuiApi
{
public:
  virtual ~PiGuiApi() = default;

#include "pluginserver/dispatch/operations/PiGuiApi.interface.inc"
};

}
