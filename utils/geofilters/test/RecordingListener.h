/*
 * Test double that turns each manager callback into one line of text, so that a test can compare a
 * whole sequence of announcements with the strings it expects.
 */
#pragma once

#include <string>
#include <vector>
#include "utils/geofilters/GeoFilter.h"
#include "utils/geofilters/GeoFilterManagerListener.h"

namespace GeoFilterTest
{

/// Notes every announcement as "<name>(<filter names>)"; a removed filter's name is read while it still lives.
class RecordingListener : public UTILS::GeoFilterManagerListener
{
public:
  void filterAdded(UTILS::GeoFilter* filter) override { events.push_back("added(" + filter->getName() + ")"); }
  void filterRemoved(UTILS::GeoFilter* filter) override { events.push_back("removed(" + filter->getName() + ")"); }
  void clearedAll() override { events.push_back("clearedAll()"); }
  void filterPointerChange(UTILS::GeoFilter* oldFilter, UTILS::GeoFilter* newFilter) override
  {
    events.push_back("pointerChange(" + oldFilter->getName() + "," + newFilter->getName() + ")");
  }
  void filterUpdated(UTILS::GeoFilter* filter) override { events.push_back("updated(" + filter->getName() + ")"); }

  // Grows by one entry per callback, in the order of the calls. Nothing here empties it, so a test
  // that wants a fresh start has to clear it.
  std::vector<std::string> events;
};

}
