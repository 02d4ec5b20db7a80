#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The application's own calls of the legacy plug-in API: overhead mode,
 * cursor and selection, landmarks, drawn lines and circles, range tool,
 * bookmarks, entity hooks, text and label settings, files, views and camera,
 * scenario overlays, preferences and options, track history and override
 * colours, overlay files, beam antennas, preference rules, screen text, RF
 * propagation, file information, terrain and raster layers, textures, radar
 * cross section, context menus, entity status call-backs, HUD windows,
 * replay and shaders. Overlay objects, bookmarks, menus and call-backs cross
 * as opaque handles.
 */
class PiOrvaneApi
{
public:
  virtual ~PiOrvaneApi() = default;

#include "pluginserver/dispatch/operations/PiOrvaneApi.interface.inc"
};

}
