/*
 * Keeps a list of owned filters and, beside it, a set of their cleaned names that answers whether
 * a name is taken. Adding, replacing and removing check their input first, then change list and
 * set together, and announce last, so listeners find the new state. A filter that leaves is held
 * by a local pointer or by the list until its announcements are over. Lookups compare addresses or
 * names one by one along the list.
 */
#include "utils/geofilters/GeoFilterManagerLocal.h"

#include <algorithm>
#include "utils/geofilters/GeoFilter.h"
#include "utils/geofilters/GeoFilterManagerListener.h"
#include "core/text/StringUtils.h"

namespace UTILS
{

namespace
{

/// Characters that never stay in a name: the separator of name lists, and what would end the quoted name in the file.
constexpr char REMOVED_NAME_CHARS[] = ";\"\r\n";

}

GeoFilterManagerLocal::~GeoFilterManagerLocal()
{
  // The list would free the filters by itself; the call is here so that listeners hear of it, so
  // those still registered must be alive.
  clearFilters();
}

std::string GeoFilterManagerLocal::cleanName(const std::string& name)
{
  std::string cleaned;
  for (char c : name)
    if (std::string_view(REMOVED_NAME_CHARS).find(c) == std::string_view::npos)
      cleaned += c;
  // A back slash before the closing quote in the file would escape it.
  size_t end = cleaned.size();
  while (end > 0 && (cleaned[end - 1] == '\\' || std::string_view(kelCore::STR_WHITE_SPACE_CHARS).find(cleaned[end - 1]) != std::string_view::npos))
    --end;
  cleaned.erase(end);
  return kelCore::StringUtils::trim(cleaned, kelCore::STR_WHITE_SPACE_CHARS);
}

std::vector<std::unique_ptr<GeoFilter>>::iterator GeoFilterManagerLocal::held_(const GeoFilter* filter)
{
  return std::find_if(filters_.begin(), filters_.end(),
    [filter](const std::unique_ptr<GeoFilter>& held) { return held.get() == filter; });
}

bool GeoFilterManagerLocal::holds_(const GeoFilter* filter) const
{
  return std::any_of(filters_.begin(), filters_.end(),
    [filter](const std::unique_ptr<GeoFilter>& held) { return held.get() == filter; });
}

template <typename Announcement>
void GeoFilterManagerLocal::announce_(Announcement announcement) const
{
  // Adding or removing a listener inside a call would invalidate the iterators of this loop.
  for (GeoFilterManagerListener* listener : listeners_)
    announcement(*listener);
}

int GeoFilterManagerLocal::addFilter(GeoFilter* filter)
{
  if (!filter)
    return 1;
  const std::string name = cleanName(filter->getName());
  if (name.empty())
    return 1;
  filter->setName(name);
  if (!names_.insert(name).second)
    return 1;
  filters_.emplace_back(filter);
  announce_([filter](GeoFilterManagerListener& listener) { listener.filterAdded(filter); });
  return 0;
}

void GeoFilterManagerLocal::removeFilter(GeoFilter* filter)
{
  if (!filter)
    return;
  const auto held = held_(filter);
  if (held == filters_.end())
  {
    if (!geoFilter(filter->getName()))
      names_.erase(filter->getName());
    // The interface has the manager free a filter it is handed, held or not.
    delete filter;
    return;
  }
  // Holds the filter until the function returns, after the listeners have read it, though the list
  // no longer has it.
  const std::unique_ptr<GeoFilter> removed = std::move(*held);
  names_.erase(filter->getName());
  filters_.erase(held);
  announce_([filter](GeoFilterManagerListener& listener) { listener.filterRemoved(filter); });
}

int GeoFilterManagerLocal::replaceFilter(GeoFilter* oldFilter, GeoFilter* newFilter)
{
  if (!oldFilter || !newFilter)
    return 1;
  if (oldFilter == newFilter)
  {
    if (!holds_(oldFilter))
      return 1;
    announce_([newFilter](GeoFilterManagerListener& listener) { listener.filterUpdated(newFilter); });
    return 0;
  }
  const std::string newName = cleanName(newFilter->getName());
  if (newName.empty())
    return 1;
  const std::string oldName = oldFilter->getName();
  // The old name is still in the set, so keeping it must be allowed: "A" may replace "A", but not
  // take a "B" held elsewhere.
  if (newName != oldName && names_.count(newName))
    return 1;
  const auto held = held_(oldFilter);
  if (held == filters_.end())
  {
    // The interface has the manager free the old filter it is handed, held or not.
    delete oldFilter;
    return 1;
  }
  // Renamed only after every refusal, so a refused filter keeps its name.
  newFilter->setName(newName);
  const std::unique_ptr<GeoFilter> replaced = std::move(*held);
  held->reset(newFilter);
  // Erased before the insertion: with equal names the other order would drop the name from the
  // set.
  names_.erase(oldName);
  names_.insert(newName);
  announce_([=](GeoFilterManagerListener& listener) { listener.filterPointerChange(oldFilter, newFilter); });
  announce_([newFilter](GeoFilterManagerListener& listener) { listener.filterUpdated(newFilter); });
  return 0;
}

int GeoFilterManagerLocal::setVisible(GeoFilter* filter, bool visible)
{
  // Only addresses are compared, so a pointer that is not held is not read.
  if (!filter || !holds_(filter))
    return 1;
  if (filter->isVisible() != visible)
  {
    filter->setVisible(visible);
    announce_([filter](GeoFilterManagerListener& listener) { listener.filterUpdated(filter); });
  }
  return 0;
}

void GeoFilterManagerLocal::addListener(GeoFilterManagerListener* listener)
{
  listeners_.push_back(listener);
}

void GeoFilterManagerLocal::removeListener(GeoFilterManagerListener* listener)
{
  const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
  if (found != listeners_.end())
    listeners_.erase(found);
}

void GeoFilterManagerLocal::clearFilters()
{
  names_.clear();
  if (filters_.empty())
    return;
  announce_([](GeoFilterManagerListener& listener) { listener.clearedAll(); });
  // Unlike in a single removal, every filter is still in the list while these calls run.
  for (const std::unique_ptr<GeoFilter>& held : filters_)
  {
    GeoFilter* filter = held.get();
    announce_([filter](GeoFilterManagerListener& listener) { listener.filterRemoved(filter); });
  }
  filters_.clear();
}

std::vector<GeoFilter*> GeoFilterManagerLocal::getGeoFilters() const
{
  std::vector<GeoFilter*> filters;
  filters.reserve(filters_.size());
  for (const std::unique_ptr<GeoFilter>& filter : filters_)
    filters.push_back(filter.get());
  return filters;
}

GeoFilter* GeoFilterManagerLocal::geoFilter(const std::string& name) const
{
  // The argument is compared as given, uncleaned: " a " does not find "a".
  for (const std::unique_ptr<GeoFilter>& filter : filters_)
    if (filter->getName() == name)
      return filter.get();
  return nullptr;
}

}
