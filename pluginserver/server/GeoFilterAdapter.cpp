/*
 * Passes filter operations straight to the geo-filter manager and carries the manager's
 * announcements back to the service's listeners. The two directions are separate: a call such as
 * addFilter goes down to manager_, and the private Listener, registered with the manager for the
 * adapter's whole life, receives what the manager announces and hands it to relay_. relay_ then
 * calls the matching method on the entries of serverListeners_. Neither the filters nor the
 * service's listeners are deleted here.
 */
#include "pluginserver/server/GeoFilterAdapter.h"

#include <algorithm>
#include "utils/geofilters/GeoFilterFactory.h"
#include "utils/geofilters/GeoFilterManager.h"
#include "utils/geofilters/GeoFilterServerListener.h"

using UTILS::GeoFilter;
using UTILS::GeoFilterServerListener;

namespace PIServer
{

GeoFilterAdapter::GeoFilterAdapter(UTILS::GeoFilterManager& manager)
  : manager_(manager), listener_(std::make_unique<Listener>(*this))
{
  manager_.addListener(listener_.get());
}

GeoFilterAdapter::~GeoFilterAdapter()
{
  // The manager was given a raw pointer, so it must drop it here, before listener_ is destroyed
  // with the other members.
  manager_.removeListener(listener_.get());
}

GeoFilter* GeoFilterAdapter::createFilter(GeoFilter::GeoFilterType_t type)
{
  return UTILS::GeoFilterFactory::createFilter(type);
}

int GeoFilterAdapter::addFilter(GeoFilter* filter)
{
  return manager_.addFilter(filter);
}

void GeoFilterAdapter::removeFilter(GeoFilter* filter)
{
  manager_.removeFilter(filter);
}

int GeoFilterAdapter::replaceFilter(GeoFilter* oldFilter, GeoFilter* newFilter)
{
  return manager_.replaceFilter(oldFilter, newFilter);
}

int GeoFilterAdapter::setVisible(GeoFilter* filter, bool visible)
{
  return manager_.setVisible(filter, visible);
}

void GeoFilterAdapter::clearFilters()
{
  manager_.clearFilters();
}

std::vector<GeoFilter*> GeoFilterAdapter::getGeoFilters() const
{
  return manager_.getGeoFilters();
}

GeoFilter* GeoFilterAdapter::geoFilter(const std::string& name) const
{
  return manager_.geoFilter(name);
}

void GeoFilterAdapter::addListener(GeoFilterServerListener* listener)
{
  serverListeners_.push_back(listener);
}

void GeoFilterAdapter::removeListener(GeoFilterServerListener* listener)
{
  const auto found = std::find(serverListeners_.begin(), serverListeners_.end(), listener);
  if (found != serverListeners_.end())
    serverListeners_.erase(found);
}

// Each Listener method wraps its arguments in a lambda, so that the walk over the list is written
// once.
template <typename Announcement>
void GeoFilterAdapter::relay_(Announcement announcement) const
{
  // The loop runs over a copy, because a listener that adds or removes entries would otherwise
  // invalidate the iterators. A listener removed during the walk may still be called from the
  // copy, so it must stay alive until the announcement ends.
  const std::vector<GeoFilterServerListener*> listeners = serverListeners_;
  for (GeoFilterServerListener* listener : listeners)
    announcement(*listener);
}

void GeoFilterAdapter::Listener::filterAdded(GeoFilter* filter)
{
  adapter_.relay_([filter](GeoFilterServerListener& listener) { listener.filterAdded(filter); });
}

void GeoFilterAdapter::Listener::filterRemoved(GeoFilter* filter)
{
  adapter_.relay_([filter](GeoFilterServerListener& listener) { listener.filterRemoved(filter); });
}

void GeoFilterAdapter::Listener::clearedAll()
{
  adapter_.relay_([](GeoFilterServerListener& listener) { listener.clearedAll(); });
}

void GeoFilterAdapter::Listener::filterPointerChange(GeoFilter* oldFilter, GeoFilter* newFilter)
{
  adapter_.relay_(
    [oldFilter, newFilter](GeoFilterServerListener& listener) { listener.filterPointerChange(oldFilter, newFilter); });
}

void GeoFilterAdapter::Listener::filterUpdated(GeoFilter* filter)
{
  adapter_.relay_([filter](GeoFilterServerListener& listener) { listener.filterUpdated(filter); });
}

}
