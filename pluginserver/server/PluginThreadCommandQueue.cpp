/*
 * Hands calls from waiting threads to the one that pops them, with each method working under the
 * same mutex. A pushed command leaves through pop, or is ended in place by withdraw or
 * forgetPlugin, which null its entry so that the other entries keep their order. Whoever drops a
 * command without running it finishes it with null, except withdraw, whose caller has stopped
 * waiting.
 */
#include "pluginserver/server/PluginThreadCommandQueue.h"

#include <algorithm>
#include "pluginserver/server/PluginClientData.h"

namespace PIServer
{

bool PluginThreadCommandQueue::push(std::shared_ptr<PluginThreadCommand> command)
{
  std::lock_guard<std::mutex> lock(mutex_);
  PluginClientData* plugin = command->plugin;
  // Only the address is looked up; the record is not read until it is known to be admitted.
  if (plugin && admittedPlugins_.count(plugin) == 0)
  {
    command->finish(nullptr);
    return false;
  }
  // The record is read under the lock: it goes only after forgetPlugin, which takes the same lock.
  command->pluginName = plugin ? plugin->metaData().name : "Unknown";
  badThreadPlugins_.insert(plugin);
  commands_.push_back(std::move(command));
  // The mutex is held and is not recursive, so the wake-up function must not call back into this
  // queue.
  if (wakeUp_)
    wakeUp_();
  return true;
}

void PluginThreadCommandQueue::setWakeUp(std::function<void()> wakeUp)
{
  std::lock_guard<std::mutex> lock(mutex_);
  wakeUp_ = std::move(wakeUp);
}

std::shared_ptr<PluginThreadCommand> PluginThreadCommandQueue::pop()
{
  std::lock_guard<std::mutex> lock(mutex_);
  while (!commands_.empty())
  {
    std::shared_ptr<PluginThreadCommand> command = std::move(commands_.front());
    commands_.pop_front();
    if (command)
      return command;
  }
  return nullptr;
}

bool PluginThreadCommandQueue::withdraw(const PluginThreadCommand* command)
{
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::shared_ptr<PluginThreadCommand>& entry : commands_)
  {
    if (entry.get() == command)
    {
      entry.reset();
      return true;
    }
  }
  return false;
}

void PluginThreadCommandQueue::finishAll()
{
  std::lock_guard<std::mutex> lock(mutex_);
  for (const std::shared_ptr<PluginThreadCommand>& command : commands_)
  {
    if (command)
      command->finish(nullptr);
  }
  commands_.clear();
}

void PluginThreadCommandQueue::admitPlugin(const PluginClientData* plugin)
{
  std::lock_guard<std::mutex> lock(mutex_);
  admittedPlugins_.insert(plugin);
}

void PluginThreadCommandQueue::forgetPlugin(const PluginClientData* plugin)
{
  std::lock_guard<std::mutex> lock(mutex_);
  admittedPlugins_.erase(plugin);
  for (std::shared_ptr<PluginThreadCommand>& command : commands_)
  {
    if (command && command->plugin == plugin)
    {
      command->finish(nullptr);
      command.reset();
    }
  }
  badThreadPlugins_.erase(const_cast<PluginClientData*>(plugin));
}

bool PluginThreadCommandQueue::isPendingForUnloadingPlugin(const PluginThreadCommand& command)
{
  std::lock_guard<std::mutex> lock(mutex_);
  // The order of the tests matters: a command that forgetPlugin finished is seen as done before
  // its plug-in record would be read.
  return command.plugin && !command.isDone() && command.plugin->isUnloading();
}

std::set<PluginClientData*> PluginThreadCommandQueue::takeBadThreadPlugins()
{
  std::lock_guard<std::mutex> lock(mutex_);
  std::set<PluginClientData*> taken;
  taken.swap(badThreadPlugins_);
  return taken;
}

std::size_t PluginThreadCommandQueue::queuedCount()
{
  std::lock_guard<std::mutex> lock(mutex_);
  // Withdrawn entries still occupy the deque: five entries with two null ones count as 3.
  return commands_.size() - static_cast<std::size_t>(std::count(commands_.begin(), commands_.end(), nullptr));
}

}
