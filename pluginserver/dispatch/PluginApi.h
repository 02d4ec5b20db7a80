#pragma once

#include <string>
#include "pluginserver/dispatch/PluginApiTypes.h"

namespace PIServer
{

class TimeBoundsHelper;

/**
 * The host side of the legacy plug-in API in one interface: the operations
 * of the five sub-APIs (widgets, common services, scenario data, the
 * application's calls and the plotting program's calls) under their own
 * names and signatures, beside the override plug-in name and the
 * time-bounds helper. The dispatcher calls every operation through it; the
 * API context implements it by forwarding to the installed sub-APIs.
 */
class PluginApi
{
public:
  virtual ~PluginApi() = default;

  /// A plug-in is being stopped: its widgets, actions, call-backs and registrations go.
  virtual void notifyPluginStop(const PluginClientData* plugin) = 0;
  /// Forgets a Qt object or icon of a stopping plug-in.
  virtual void removeQObject(void* object) = 0;
  /// Calls the call-back of an opaque object that the widgets handed out; 0 for an unknown handle.
  virtual int executeOpaque(void* handle, void* data) const = 0;

  /// The name under which host work is attributed instead of the calling plug-in; empty when none.
  virtual const std::string& overridePluginName() const = 0;
  /// Sets the override plug-in name.
  virtual void setOverridePluginName(const std::string& name) = 0;
  /// Hands a time-bounds helper to the scenario data; the caller keeps ownership.
  virtual void installTimeBoundsHelper(TimeBoundsHelper* helper) = 0;

  // Widgets
#include "pluginserver/dispatch/operations/PiGuiApi.apiDeclarations.inc"

  // Common services
#include "pluginserver/dispatch/operations/ZaDezuriApi.apiDeclarations.inc"

  // Scenario data
#include "pluginserver/dispatch/operations/DoVeriApi.apiDeclarations.inc"

  // The application's calls
#include "pluginserver/dispatch/operations/PiOrvaneApi.apiDeclarations.inc"

  // The plotting program's calls
#include "pluginserver/dispatch/operations/PiLintraApi.apiDeclarations.inc"
};

}
