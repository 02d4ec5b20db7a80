#pragma once

#include <chrono>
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

/// Draws frames until the terrain is in (for the limit at the most), then one more for the picture;
/// true when the terrain was in before that last frame. The viewer is anything that draws a frame
/// by frame().
template <typename Viewer>
bool drawUntilTerrainLoaded(Viewer& viewer, std::chrono::steady_clock::duration limit)
{
  const auto deadline = std::chrono::steady_clock::now() + limit;
  do
    viewer.frame();
  while (terrainLoading() && std::chrono::steady_clock::now() < deadline);
  const bool loaded = !terrainLoading();
  viewer.frame();
  return loaded;
}

}
