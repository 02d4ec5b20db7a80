#pragma once

#include <memory>
#include <string>
#include <vector>
#include "utils/geofilters/GeoFilterManagerListener.h"
#include "pluginapi/GeoFilterBindableInterface.h"

namespace UTILS
{
class GeoFilterManager;
}

namespace PIServer
{

/**
 * The interface of the host's geo-filter service over a geo-filter manager.
 * The filter operations go to the manager; the manager's announcements are
 * relayed to the service's own listeners, in the order they were added (a
 * listener added twice hears everything twice). Listeners added or removed
 * during an announcement take effect from the next one. GUI thread only.
 */
class GeoFilterAdapter : public PluginClient::Interfaces::GeoFilterBindableInterface
{
public:
  /// Listens to the manager (not owned), which must outlive the adapter.
  explicit GeoFilterAdapter(UTILS::GeoFilterManager& manager);
  /// Stops listening to the manager.
  ~GeoFilterAdapter() override;
  GeoFilterAdapter(const GeoFilterAdapter&) = delete;
  GeoFilterAdapter& operator=(const GeoFilterAdapter&) = delete;

  UTILS::GeoFilter* createFilter(UTILS::GeoFilter::GeoFilterType_t type) override;
  int addFilter(UTILS::GeoFilter* filter) override;
  void removeFilter(UTILS::GeoFilter* filter) override;
  int replaceFilter(UTILS::GeoFilter* oldFilter, UTILS::GeoFilter* newFilter) override;
  int setVisible(UTILS::GeoFilter* filter, bool visible) override;
  void clearFilters() override;
  std::vector<UTILS::GeoFilter*> getGeoFilters() const override;
  UTILS::GeoFilter* geoFilter(const std::string& name) const override;
  /// Appends the listener (not owned), even when it is listed already.
  void addListener(UTILS::GeoFilterServerListener* listener) override;
  /// Removes the first entry of the listener; nothing when it is not listed.
  void removeListener(UTILS::GeoFilterServerListener* listener) override;

private:
  /// Hears the manager on behalf of the adapter.
  class Listener : public UTILS::GeoFilterManagerListener
  {
  public:
    explicit Listener(GeoFilterAdapter& adapter) : adapter_(adapter) {}
    void filterAdded(UTILS::GeoFilter* filter) override;
    void filterRemoved(UTILS::GeoFilter* filter) override;
    void clearedAll() override;
    void filterPointerChange(UTILS::GeoFilter* oldFilter, UTILS::GeoFilter* newFilter) override;
    void filterUpdated(UTILS::GeoFilter* filter) override;

  private:
    GeoFilterAdapter& adapter_;
  };

  /// Tells every listener listed when the announcement starts, in list order.
  template <typename Announcement>
  void relay_(Announcement announcement) const;

  UTILS::GeoFilterManager& manager_;
  std::unique_ptr<Listener> listener_;
  std::vector<UTILS::GeoFilterServerListener*> serverListeners_;
};

}
