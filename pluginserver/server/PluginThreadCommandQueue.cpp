#include "pluginserver/server/PluginThreadCommandQueue.h"

namespace PIServer
{

void PluginThreadCommandQueue::push(std::shared_ptr<PluginThreadCommand> command)
{
  std::lock_guard<std::mutex> lock(mutex_);
  commands_.push_back(std::move(command));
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

void PluginThreadCommandQueue::forgetPlugin(const PluginClientData* plugin)
{
  std::lock_guard<std::mutex> lock(mutex_);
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

void PluginThreadCommandQueue::addBadThreadPlugin(PluginClientData* plugin)
{
  std::lock_guard<std::mutex> lock(mutex_);
  badThreadPlugins_.insert(plugin);
}

std::set<PluginClientData*> PluginThreadCommandQueue::takeBadThreadPlugins()
{
  std::lock_guard<std::mutex> lock(mutex_);
  std::set<PluginClientData*> taken;
  taken.swap(badThreadPlugins_);
  return taken;
}

}
