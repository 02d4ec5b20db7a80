#pragma once

#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

/**
 * The common services of the legacy plug-in API: file dialogs, the
 * application's identity, status text and message boxes, viewports, overlay
 * text, server status, redraw, range calculation and earth eclipse, wait and
 * override cursors, FOX toolkit version checks, actions and hot keys,
 * preference files, file export and open handlers, recording, toasts and
 * notification, named services and settings values. Each operation notes the
 * function codes that reach it through the API context.
 */
class ZaDezuriApi
{
public:
  virtual ~ZaDezuriApi() = default;

#include "pluginserver/dispatch/operations/ZaDezuriApi.interface.inc"
};

}
