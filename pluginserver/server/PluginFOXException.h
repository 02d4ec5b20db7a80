#pragma once

#include "core/time/Exception.h"

class PluginClientData;

/**
 * Raised when a plug-in uses toolkit code of another version than the
 * host's, or an opaque toolkit pointer. Carries the offending plug-in's
 * record, so that the server can close that plug-in.
 */
class PluginFOXException : public kelCore::Exception
{
public:
  /// The exception for the plug-in of the record (which may be null).
  explicit PluginFOXException(PluginClientData* plugin);

  /// The plug-in that used the toolkit code.
  PluginClientData* plugin() const { return plugin_; }

private:
  PluginClientData* plugin_;
};
