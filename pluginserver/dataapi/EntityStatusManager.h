#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include "core/time/Clock.h"
#include "kelData/DataStore.h"

class PluginClientData;
namespace PIORVANE
{
class EntityStatusCallback;
}

namespace PIServer
{

/**
 * Tells the plug-ins' entity-status call-backs which entities of the data
 * store became active or inactive as the clock's time is set. It watches the
 * clock and the data store only while call-backs are registered; each new
 * call-back hears at once of every entity whose state is known. GUI thread
 * only.
 */
class EntityStatusManager
{
public:
  /// What is known of an entity.
  enum Status
  {
    UNKNOWN = 0,
    ACTIVE = 1,
    INACTIVE = 2
  };

  /// One registration; its address is the handle given to the plug-in.
  struct CallbackData
  {
    PIORVANE::EntityStatusCallback* callback;
    PluginClientData* plugin;
  };

  /// Re-evaluates the entities whenever the clock's time is set.
  class TimeObserver : public kelCore::Clock::TimeObserver
  {
  public:
    explicit TimeObserver(EntityStatusManager* manager) : manager_(manager) {}
    void onSetTime(const kelCore::TimeStamp& time, bool isJump) override;
    void onTimeLoop() override {}
    void adjustTime(const kelCore::TimeStamp&, kelCore::TimeStamp&) override {}

  private:
    EntityStatusManager* manager_;
  };

  /// Follows entities added and removed and the scenario's deletion.
  class DataListener : public kelData::DataStore::DefaultListener
  {
  public:
    explicit DataListener(EntityStatusManager* manager) : manager_(manager) {}
    void onAddEntity(kelData::DataStore* source, kelData::ObjectId id, kelData::ObjectType type) override;
    void onRemoveEntity(kelData::DataStore* source, kelData::ObjectId id, kelData::ObjectType type) override;
    void onScenarioDelete(kelData::DataStore* source) override;

  private:
    EntityStatusManager* manager_;
  };

  EntityStatusManager(kelData::DataStore& dataStore, kelCore::Clock& clock);
  virtual ~EntityStatusManager();
  EntityStatusManager(const EntityStatusManager&) = delete;
  EntityStatusManager& operator=(const EntityStatusManager&) = delete;

  /// Registers the call-back, which hears at once of the known entities; its handle, null for a null call-back.
  void* regCBEntityStatus(PluginClientData* plugin, PIORVANE::EntityStatusCallback* callback);
  /// 0 removed, 1 unknown handle.
  int removeCBEntityStatus(void* handle);
  /// Removes every registration of the plug-in.
  void notifyPluginStop(const PluginClientData* plugin);
  /// Evaluates every entity at the clock's time and tells the call-backs of the changes.
  void updateStatuses();

private:
  void initialize_();
  void stop_();
  void fireCallbacks_(const std::map<uint64_t, bool>& changes);
  /// Whether the entity is active now.
  bool isActive_(uint64_t id) const;

  kelData::DataStore& dataStore_;
  kelCore::Clock& clock_;
  std::shared_ptr<TimeObserver> timeObserver_;
  std::shared_ptr<DataListener> dataListener_;
  std::map<uint64_t, Status> statuses_;
  /// The registrations by handle.
  std::map<const CallbackData*, std::unique_ptr<CallbackData>> callbacks_;
};

}
