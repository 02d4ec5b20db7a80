/*
 * Keeps a list of distinct, non-null effects on the terrain engine and tells those that are a
 * TerrainEffect when they are installed or uninstalled.
 */
#include <osgEarth/TerrainEngineNode>

#include <algorithm>
#include <osgEarth/TerrainEffect>

namespace osgEarth {

void TerrainEngineNode::addEffect(osg::Referenced* effect)
{
  if (!effect || std::find(effects_.begin(), effects_.end(), effect) != effects_.end())
    return;
  effects_.emplace_back(effect);
  if (TerrainEffect* terrainEffect = dynamic_cast<TerrainEffect*>(effect))
    terrainEffect->onInstall(this);
}

void TerrainEngineNode::removeEffect(osg::Referenced* effect)
{
  const auto found = std::find(effects_.begin(), effects_.end(), effect);
  if (found == effects_.end())
    return;
  // This reference keeps the effect alive after the list drops its own, so onUninstall() can still
  // run on it.
  const osg::ref_ptr<osg::Referenced> removed = *found;
  effects_.erase(found);
  if (TerrainEffect* terrainEffect = dynamic_cast<TerrainEffect*>(removed.get()))
    terrainEffect->onUninstall(this);
}

void TerrainEngineNode::invalidateRegion(const std::vector<const Layer*>&, const GeoExtent&, unsigned, unsigned)
{
}

}
