#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include "pluginserver/server/PluginThreadCommand.h"

namespace PIServer
{

/**
 * The calls queued by other threads for the GUI thread, first in, first
 * out, and the set of plug-ins that made them. One lock guards both; it is
 * held only while they are changed or searched, never while a call runs.
 * Waiting callers share the queue with the server, so that a caller that
 * wakes while the server goes away still finds the lock.
 */
class PluginThreadCommandQueue
{
public:
  /// Appends the command.
  void push(std::shared_ptr<PluginThreadCommand> command);
  /// Removes and returns the oldest command that was not withdrawn; null when none is left.
  std::shared_ptr<PluginThreadCommand> pop();
  /// Takes the command out of the queue so that the GUI thread skips it; false when the GUI thread has taken it already.
  bool withdraw(const PluginThreadCommand* command);
  /// Finishes every queued command with a null result and empties the queue, so that their callers wake.
  void finishAll();

  /// Finishes the queued commands of the plug-in with a null result and drops it from the plug-ins that called from other threads.
  void forgetPlugin(const PluginClientData* plugin);

  /// Adds the plug-in (null for calls without plug-in context) to those that called from other threads.
  void addBadThreadPlugin(PluginClientData* plugin);
  /// Takes the plug-ins that called from other threads, leaving none.
  std::set<PluginClientData*> takeBadThreadPlugins();

private:
  std::mutex mutex_;
  std::deque<std::shared_ptr<PluginThreadCommand>> commands_; ///< null entries are withdrawn commands
  std::set<PluginClientData*> badThreadPlugins_;
};

}
