// The queue that moves plug-in calls made on other threads to the GUI thread.
#include "pluginserver/server/PluginServer.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include "pluginapi/PIDataRecords.h"
#include "pluginserver/server/PluginThreadCommandQueue.h"

namespace
{

/// Whether the call is the this-pointer get, which runs on the thread that asks.
bool isThisPointerGet(const PluginClientData* plugin, PIServerFunctions_t code, void* record)
{
  if (plugin || code != PI_SERVERFUNC_ENGINE_THISPOINTER || !record)
    return false;
  const auto* request = static_cast<const PI_DATA_CATCHALL*>(record);
  return !request->ints.empty() && request->ints[0] == 0;
}

}

bool PluginServer::inMainThread_() const
{
  return std::this_thread::get_id() == mainThreadId_;
}

void* PluginServer::handlePluginFunction(PluginClientData* plugin, PIServerFunctions_t code, void* record)
{
  void* result = nullptr;
  if (threadQueuePluginFunction_(plugin, code, record, &result) == 1)
    return result;
  const auto handler = functionHandlers_.find(code);
  if (handler == functionHandlers_.end())
    return nullptr;
  return (this->*handler->second)(plugin, code, record);
}

int PluginServer::threadQueuePluginFunction_(PluginClientData* plugin, PIServerFunctions_t code, void* record,
                                             void** result)
{
  if (inMainThread_() || isThisPointerGet(plugin, code, record))
    return 0;
  // What the wait needs is taken from the server before the call is queued: the server may go while the caller
  // waits. The queue stays with this caller, shared, and wakes the GUI thread.
  const std::shared_ptr<PIServer::PluginThreadCommandQueue> queue = threadCommands_;
  const int limit = threadCallTimeLimit_;
  auto command = std::make_shared<PIServer::PluginThreadCommand>(plugin, code, record);
  // A call naming a record that is gone ends at once with a null result.
  if (!queue->push(command))
  {
    if (result)
      *result = nullptr;
    return 1;
  }

  const std::time_t start = std::time(nullptr);
  bool gaveUp = false;
  while (!gaveUp && !command->isDone())
  {
    if (queue->isPendingForUnloadingPlugin(*command) || std::time(nullptr) > start + limit)
    {
      std::cerr << "WARNING: Deadlock detected in plug-in: " << command->pluginName
                << "\n   Attempting to abort call.\n";
      // A command the GUI thread has taken already stays alive, shared, until it is done with it.
      queue->withdraw(command.get());
      std::cerr << "   Call aborted.\n";
      gaveUp = true;
    }
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (result)
    *result = gaveUp ? nullptr : command->result;
  return 1;
}

void PluginServer::processQueuedFunctions()
{
  while (std::shared_ptr<PIServer::PluginThreadCommand> command = threadCommands_->pop())
    command->finish(respondToPlugin(command->plugin, command->code, command->record));
}

long PluginServer::onCmdThreadSignal(FX::FXObject*, FX::FXSelector, void*)
{
  processQueuedFunctions();
  return 1;
}

std::set<PluginClientData*> PluginServer::getBadThreadPlugins_()
{
  return threadCommands_->takeBadThreadPlugins();
}

std::size_t PluginServer::queuedCallCount_() const
{
  return threadCommands_->queuedCount();
}

void PluginServer::mapFunctionHandler_(PIServerFunctions_t code, FunctionHandler handler)
{
  if (!getDisablePluginsFlag())
    functionHandlers_[code] = handler;
}
