#pragma once

#include <set>
#include <string>
#include <osgEarth/Registry>

namespace kelTest
{

/// True while the terrain engine still has tiles to load: it lists its work among the map
/// registry's activities as "Loading terrain: <n> tiles". Header-only; needs osgEarth, which
/// every program that draws a map links already.
inline bool terrainLoading()
{
  std::set<std::string> activities;
  osgEarth::Registry::instance()->getActivities(activities);
  for (const std::string& activity : activities)
    if (activity.rfind("Loading terrain", 0) == 0)
      return true;
  return false;
}

}
