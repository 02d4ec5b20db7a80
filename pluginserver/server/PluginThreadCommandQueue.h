#pragma once

#include <cstddef>
#include <deque>
#include <functional>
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
 * wakes while the server goes away still finds the lock; the queue also wakes
 * the GUI thread for them, so that a caller never touches the server once its
 * call is queued.
 */
class PluginThreadCommandQueue
{
public:
  /**
   * Appends the command, adds its plug-in to those that called from other
   * threads, fills in the plug-in's name and calls the wake-up. A command
   * naming a record that was never admitted, or was forgotten, is finished
   * with a null result instead and false returned: a thread that a plug-in
   * left running may still call with the address of its unloaded record.
   */
  bool push(std::shared_ptr<PluginThreadCommand> command);
  /// Sets what push calls, under the lock, to have the GUI thread handle the queue; an empty function calls nothing.
  void setWakeUp(std::function<void()> wakeUp);
  /// Removes and returns the oldest command that was not withdrawn; null when none is left.
  std::shared_ptr<PluginThreadCommand> pop();
  /// Takes the command out of the queue so that the GUI thread skips it; false when the GUI thread has taken it already.
  bool withdraw(const PluginThreadCommand* command);
  /// Finishes every queued command with a null result and empties the queue, so that their callers wake.
  void finishAll();

  /// Lets calls naming the record be queued; the server admits every record it lists.
  void admitPlugin(const PluginClientData* plugin);
  /// Finishes the queued commands of the plug-in with a null result, drops it from the plug-ins that called from
  /// other threads and queues no more calls naming it.
  void forgetPlugin(const PluginClientData* plugin);
  /**
   * Whether the command is not done and its plug-in is marked for unloading.
   * A waiting caller asks this instead of reading the record itself: the
   * record goes once forgetPlugin has finished the plug-in's commands, under
   * the same lock, so while the command is not done the record is there.
   */
  bool isPendingForUnloadingPlugin(const PluginThreadCommand& command);

  /// Takes the plug-ins that called from other threads, leaving none.
  std::set<PluginClientData*> takeBadThreadPlugins();
  /// The commands queued and neither taken nor withdrawn; lets a test see a caller's call queued.
  std::size_t queuedCount();

private:
  std::mutex mutex_;
  std::deque<std::shared_ptr<PluginThreadCommand>> commands_; ///< null entries are withdrawn commands
  std::set<PluginClientData*> badThreadPlugins_; ///< null stands for calls without plug-in context
  /// The listed records, compared by address: the server keeps the records it lets go, so that an address it
  /// forgot never comes back as another record's.
  std::set<const PluginClientData*> admittedPlugins_;
  std::function<void()> wakeUp_;
};

}
