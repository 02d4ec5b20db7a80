/*
 * Holds signal call-backs in two collections: a multimap by signal name, numbered as they are
 * added, and a set of global ones sorted by address. A fire calls the global ones first, then
 * those of the name. Neither walk relies on an iterator kept across a call; each finds its
 * successor anew from the last position.
 */
#include "pluginserver/server/SignalAdapter.h"

using PluginClient::Interfaces::SignalCallback;
using PluginClient::Interfaces::SignalData;

namespace PIServer
{

SignalAdapter::Callbacks::iterator SignalAdapter::find_(const std::string& signalName, const SignalCallback* callback)
{
  const auto range = callbacks_.equal_range(signalName);
  for (auto entry = range.first; entry != range.second; ++entry)
  {
    if (entry->second.callback == callback)
      return entry;
  }
  return callbacks_.end();
}

int SignalAdapter::addCallback(const std::string& signalName, SignalCallback* callback)
{
  if (!callback || find_(signalName, callback) != callbacks_.end())
    return 1;
  callbacks_.emplace(signalName, Registration{nextOrder_++, callback});
  return 0;
}

int SignalAdapter::removeCallback(const std::string& signalName, SignalCallback* callback)
{
  const auto entry = find_(signalName, callback);
  if (entry == callbacks_.end())
    return 1;
  callbacks_.erase(entry);
  return 0;
}

int SignalAdapter::addGlobalCallback(SignalCallback* callback)
{
  return callback && globalCallbacks_.insert(callback).second ? 0 : 1;
}

int SignalAdapter::removeGlobalCallback(SignalCallback* callback)
{
  return globalCallbacks_.erase(callback) == 1 ? 0 : 1;
}

bool SignalAdapter::hasCallbacks(const std::string& signalName) const
{
  return callbacks_.count(signalName) != 0;
}

SignalCallback* SignalAdapter::nextAfter_(const std::string& signalName, uint64_t& order) const
{
  // Equal keys keep their insertion order, so the numbers rise along the range. With registrations
  // 0, 2 and 5, an order of 0 finds the first and becomes 1; the next call finds 2 and makes it 3,
  // whether or not 0 was erased meanwhile.
  const auto range = callbacks_.equal_range(signalName);
  for (auto entry = range.first; entry != range.second; ++entry)
  {
    if (entry->second.order >= order)
    {
      order = entry->second.order + 1;
      return entry->second.callback;
    }
  }
  return nullptr;
}

int SignalAdapter::fireCallbacks(const std::string& signalName, SignalData* data)
{
  // Read before the global call-backs run, so a name's first call-back added by one of them waits
  // for the next fire.
  const bool named = hasCallbacks(signalName);
  // Each step looks up the call-back after the last one called, so that
  // removals made by a call-back never leave the walk on a dead entry.
  for (auto next = globalCallbacks_.begin(); next != globalCallbacks_.end();)
  {
    SignalCallback* callback = *next;
    callback->callback(signalName, data);
    // Searches by address value alone, so it works even when the call-back has just removed
    // itself.
    next = globalCallbacks_.upper_bound(callback);
  }
  if (!named)
    return 0;
  uint64_t order = 0;
  while (SignalCallback* callback = nextAfter_(signalName, order))
    callback->callback(signalName, data);
  return 0;
}

}
