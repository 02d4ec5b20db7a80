#pragma once

namespace UTILS
{

class GeoFilter;

/// What users of the geo-filter service hear: the manager's announcements, relayed in the order listeners were added.
class GeoFilterServerListener
{
public:
  virtual ~GeoFilterServerListener() = default;
  /// The service took the filter.
  virtual void filterAdded(GeoFilter* filter) = 0;
  /// The filter leaves the service and is about to be deleted.
  virtual void filterRemoved(GeoFilter* filter) = 0;
  /// Every filter is about to be removed; a filterRemoved for each follows.
  virtual void clearedAll() = 0;
  /// newFilter takes oldFilter's place; oldFilter is deleted after the announcements.
  virtual void filterPointerChange(GeoFilter* oldFilter, GeoFilter* newFilter) = 0;
  /// The filter changed.
  virtual void filterUpdated(GeoFilter* filter) = 0;
};

}
