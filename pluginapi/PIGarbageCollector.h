#pragma once

#include <vector>

class PIObject;

/**
 * The plug-in's own clean-up list: the proxies that the host did not take
 * into its list. Destroying the collector deletes them, last added first,
 * without deleting their host objects.
 */
class PIGarbageCollector
{
public:
  PIGarbageCollector() = default;
  /// Deletes every collected proxy, last added first, after clearing its owns flag.
  virtual ~PIGarbageCollector();
  PIGarbageCollector(const PIGarbageCollector&) = delete;
  PIGarbageCollector& operator=(const PIGarbageCollector&) = delete;

  /// Appends a proxy; nothing while the collector is being destroyed.
  void add(PIObject* object);
  /// Removes the first entry of the proxy; nothing while the collector is being destroyed.
  void remove(PIObject* object);
  /// The collected proxies in the order added.
  const std::vector<PIObject*>& objects() const { return objects_; }
  /// Whether the collector's destructor is running.
  bool isDestroying() const { return destroying_; }

private:
  std::vector<PIObject*> objects_;
  bool destroying_ = false;
};

/// The plug-in's collector; null until the first proxy that the host did not take.
extern PIGarbageCollector* g_PI_GarbageCollector;

namespace PIGUI
{

/// Asks the host to keep the proxy in the plug-in's clean-up list; 0 when it did, 1 when not processed.
int AddObjectToServerGarbage(PIObject* obj);
/// Asks the host to drop every entry of the proxy from that list; 0 when done, 1 when not processed.
int RemoveObjectFromServerGarbage(PIObject* obj);

}
