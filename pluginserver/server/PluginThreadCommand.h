#pragma once

#include <atomic>
#include <string>
#include "pluginapi/PIServerFunctions.h"

class PluginClientData;

namespace PIServer
{

/**
 * One plug-in call queued from another thread to the GUI thread. The caller
 * and the queue share it, so that a command the GUI thread has taken stays
 * alive until the GUI thread has stored its result, even when its caller has
 * given up waiting. Only the result and the done flag change after queueing:
 * the GUI thread stores the result, then sets the flag with release
 * ordering; the caller reads the flag with acquire ordering.
 */
struct PluginThreadCommand
{
  PluginThreadCommand(PluginClientData* plugin, PIServerFunctions_t code, void* record)
    : plugin(plugin), code(code), record(record)
  {
  }

  /// Stores the result and marks the command done.
  void finish(void* value)
  {
    result = value;
    done.store(true, std::memory_order_release);
  }
  /// Whether the GUI thread has handled the command.
  bool isDone() const { return done.load(std::memory_order_acquire); }

  PluginClientData* const plugin; ///< null for a call without plug-in context
  const PIServerFunctions_t code;
  void* const record; ///< the caller's request record
  std::string pluginName; ///< the plug-in's name, filled in by the queue ("Unknown" without plug-in context)
  std::atomic<bool> done{false};
  void* result = nullptr;
};

}
