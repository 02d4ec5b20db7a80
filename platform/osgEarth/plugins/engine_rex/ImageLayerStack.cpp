#include "ImageLayerStack.h"

#include <algorithm>

namespace osgEarth { namespace Rex {

ImageLayerStack::ImageLayerStack(const Map& map, const osg::Vec4ub& ground, unsigned revision,
  const Invalidations& invalidations)
  : revision_(revision), ground_(ground.r(), ground.g(), ground.b(), 255), invalidations_(invalidations)
{
  std::vector<osg::ref_ptr<ImageLayer>> layers;
  map.getLayers(layers);
  for (const osg::ref_ptr<ImageLayer>& layer : layers)
    if (layer->isOpen())
      entries_.push_back(Entry{layer.get(), layer->getUID(), layer->getVisible(), layer->getOpacity()});
}

unsigned ImageLayerStack::invalidatedAt(UID layer) const
{
  const auto found = invalidations_.find(layer);
  return found == invalidations_.end() ? 0u : found->second;
}

unsigned ImageLayerStack::getDeepestDataLevel() const
{
  unsigned level = 0;
  for (const Entry& entry : entries_)
    if (entry.visible && entry.opacity > 0.0f)
      level = std::max(level, entry.layer->getMaxDataLevel());
  return level;
}

} }
