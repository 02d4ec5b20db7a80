#pragma once

#include <cstdint>

/// A plug-in file's start-up status in the plug-in registry.
enum PluginRegistrationStatus_t : int32_t
{
  PLUGIN_STATUS_NONE = 0,          ///< not registered
  PLUGIN_STATUS_LOAD = 1,          ///< load and start at start-up
  PLUGIN_STATUS_IGNORE = 2,        ///< ignored by the user's choice
  PLUGIN_STATUS_ERROR = 3,         ///< ignored because of errors during a previous load
  PLUGIN_STATUS_IGNORE_SESSION = 4 ///< ignored for this session only
};

/// What the server does with plug-in files it finds that are not registered.
enum PluginDefaultAction_t : int32_t
{
  PLUGIN_ACTION_ASK = 0,             ///< ask the user
  PLUGIN_ACTION_LOAD = 1,            ///< load every one
  PLUGIN_ACTION_IGNORE = 2,          ///< ignore every one
  PLUGIN_ACTION_FORBID_DISCOVERY = 3 ///< the plug-in directory is not scanned
};
