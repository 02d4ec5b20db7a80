#include <osgEarth/TerrainEngineNode>

#include <algorithm>

namespace osgEarth {

void TerrainEngineNode::addEffect(osg::Referenced* effect)
{
  if (effect && std::find(effects_.begin(), effects_.end(), effect) == effects_.end())
    effects_.emplace_back(effect);
}

void TerrainEngineNode::removeEffect(osg::Referenced* effect)
{
  effects_.erase(std::remove(effects_.begin(), effects_.end(), effect), effects_.end());
}

void TerrainEngineNode::invalidateRegion(const std::vector<const Layer*>&, const GeoExtent&, unsigned, unsigned)
{
}

}
