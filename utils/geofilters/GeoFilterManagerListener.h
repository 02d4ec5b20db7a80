#pragma once

namespace UTILS
{

class GeoFilter;

/**
 * Hears every change of a geo-filter manager, inside the call that makes it.
 * A filter that is removed or replaced may be read during the announcement
 * and is deleted right after it.
 */
class GeoFilterManagerListener
{
public:
  /// The manager took the filter.
  virtual void filterAdded(GeoFilter* filter) = 0;
  /// The filter leaves the manager and is about to be deleted.
  virtual void filterRemoved(GeoFilter* filter) = 0;
  /// Every filter is about to be removed; a filterRemoved for each follows.
  virtual void clearedAll() = 0;
  /// newFilter takes oldFilter's place; oldFilter is deleted after the announcements.
  virtual void filterPointerChange(GeoFilter* oldFilter, GeoFilter* newFilter) = 0;
  /// The filter changed (visibility, or it replaced another).
  virtual void filterUpdated(GeoFilter* filter) = 0;
  virtual ~GeoFilterManagerListener() = default;
};

}
