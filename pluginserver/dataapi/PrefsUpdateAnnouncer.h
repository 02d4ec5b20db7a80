#pragma once

#include <cstdint>
#include <set>

namespace PIServer
{

class PluginEventAnnouncer;

/**
 * Collects the entities whose preferences changed between two scene updates
 * and announces them to every plug-in at once, as the event
 * PI_APPEVENT_PREFSCHANGE with a pointer to the ordered set of ids, valid
 * only during the announcement. GUI thread only.
 */
class PrefsUpdateAnnouncer
{
public:
  PrefsUpdateAnnouncer() = default;

  /// The server that announces; null silences the announcer, which keeps its ids.
  void setPluginServer(PluginEventAnnouncer* server) { server_ = server; }
  /// Queues the entity once.
  void queueEntity(uint64_t id) { queued_.insert(id); }
  /// Takes the entity out of the queue.
  void removeEntity(uint64_t id) { queued_.erase(id); }
  /// Empties the queue.
  void clearEntities() { queued_.clear(); }
  /// Announces the queued ids and empties the queue; nothing without ids or without a server.
  void fireEntityPrefsChange();

private:
  PluginEventAnnouncer* server_ = nullptr;
  std::set<uint64_t> queued_;
};

}
