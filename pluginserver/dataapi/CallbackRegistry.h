#pragma once

#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "pluginserver/server/MinimalPluginServer.h"

class PluginClientData;

namespace PIServer
{

/**
 * The plug-ins' call-backs of one kind, by entity id. The record's address is
 * the registration handle that the plug-in keeps; the registry owns the
 * records. Records of one id are announced in their order of registration,
 * over a copy of the matching records, so that a call-back may register or
 * remove call-backs while an announcement runs: a record removed meanwhile
 * is not called, and is deleted only when the announcement ends, so that no
 * new record can take its address during the round. GUI thread only.
 *
 * Record is a plain record with the fields id, callback, userData and
 * plugin, in that order.
 */
template <typename Record>
class CallbackRegistry
{
public:
  CallbackRegistry() = default;
  virtual ~CallbackRegistry() = default;
  CallbackRegistry(const CallbackRegistry&) = delete;
  CallbackRegistry& operator=(const CallbackRegistry&) = delete;

  /// Removes the registration; 0 when removed, 1 when the handle is unknown.
  int remove(void* handle)
  {
    const auto live = live_.find(static_cast<Record*>(handle));
    if (live == live_.end())
      return 1;
    const Record* record = live->second.get();
    const auto range = byId_.equal_range(record->id);
    for (auto entry = range.first; entry != range.second; ++entry)
    {
      if (entry->second != record)
        continue;
      byId_.erase(entry);
      dispose_(std::move(live->second));
      live_.erase(live);
      return 0;
    }
    return 1;
  }

  /// Whether call-backs are registered for the id.
  bool registered(uint64_t id) const { return byId_.count(id) != 0; }

  /// Deletes every registration.
  void clear()
  {
    for (auto& [handle, record] : live_)
      dispose_(std::move(record));
    byId_.clear();
    live_.clear();
  }

  /// Deletes the registrations of the plug-in, leaving the other plug-ins' intact.
  void notifyPluginStop(const PluginClientData* plugin)
  {
    for (auto entry = byId_.begin(); entry != byId_.end();)
    {
      if (entry->second->plugin != plugin)
      {
        ++entry;
        continue;
      }
      const auto live = live_.find(entry->second);
      dispose_(std::move(live->second));
      live_.erase(live);
      entry = byId_.erase(entry);
    }
  }

protected:
  /// A new registration under its id, after the id's earlier ones; its handle.
  Record* add_(const Record& fields)
  {
    auto owned = std::make_unique<Record>(fields);
    Record* record = owned.get();
    live_.emplace(record, std::move(owned));
    byId_.emplace_hint(byId_.upper_bound(record->id), record->id, record);
    return record;
  }

  /**
   * Calls call(record) for each live record of the id with a call-back, in
   * order, until one answers non-zero, which is returned; 0 when none did.
   * An exception of a call-back is reported with the context and the round
   * goes on.
   */
  template <typename Call>
  int announce_(uint64_t id, const char* context, Call call)
  {
    std::vector<Record*> matching;
    const auto range = byId_.equal_range(id);
    for (auto entry = range.first; entry != range.second; ++entry)
      matching.push_back(entry->second);
    ++announcing_;
    int result = 0;
    for (Record* record : matching)
    {
      if (!live_.count(record) || !record->callback)
        continue;
      const PluginClientData* plugin = record->plugin;
      try
      {
        result = call(*record);
      }
      catch (const std::exception& exception)
      {
        MinimalPluginServer::catchStdException(plugin, context, exception);
      }
      catch (...)
      {
        MinimalPluginServer::catchUnknownException(plugin, context);
      }
      if (result != 0)
        break;
    }
    if (--announcing_ == 0)
      retired_.clear();
    return result;
  }

private:
  /// Deletes a record that is leaving both containers, or keeps it until the running announcement ends.
  void dispose_(std::unique_ptr<Record> record)
  {
    if (announcing_ > 0)
      retired_.push_back(std::move(record));
  }

  std::multimap<uint64_t, Record*> byId_;
  /// The live records by handle; they own the records.
  std::map<const Record*, std::unique_ptr<Record>> live_;
  int announcing_ = 0;                           ///< depth of the running announcements
  std::vector<std::unique_ptr<Record>> retired_; ///< records removed while an announcement runs
};

}
