/*
 * Copies the state of the open image layers once, in the constructor, and later compares the live
 * layers with that copy. Hidden layers are copied too; only closed ones are left out. The two
 * change tests walk the copied entries, so they do not notice a layer added or opened since.
 */
#include "ImageLayerStack.h"

#include <osgEarth/VirtualProgram>

#include <algorithm>

namespace osgEarth { namespace Rex {

ImageLayerStack::ImageLayerStack(const Map& map, const osg::Vec4ub& ground, unsigned revision,
  const Invalidations& invalidations)
  : revision_(revision), ground_(ground.r(), ground.g(), ground.b(), 255), invalidations_(invalidations)
{
  std::vector<osg::ref_ptr<ImageLayer>> layers;
  map.getLayers(layers);
  for (const osg::ref_ptr<ImageLayer>& layer : layers)
  {
    if (!layer->isOpen())
      continue;
    Entry entry{layer.get(), layer->getUID(), layer->getVisible(), layer->getOpacity(), {}, {},
      shadingOf(*layer)};
    for (const osg::ref_ptr<ColorFilter>& filter : layer->getColorFilters())
    {
      // The clone keeps later changes to the live filter out of the stack; the Config is what
      // comparisons use.
      entry.filters.push_back(filter->clone());
      entry.filterConfigs.push_back(filter->getConfig());
    }
    entries_.push_back(std::move(entry));
  }
}

bool ImageLayerStack::filtersChanged() const
{
  for (const Entry& entry : entries_)
  {
    const ColorFilterChain& filters = entry.layer->getColorFilters();
    if (filters.size() != entry.filterConfigs.size())
      return true;
    // Equal sizes, tested above, keep the index within both lists.
    for (size_t i = 0; i < filters.size(); ++i)
      if (filters[i]->getConfig() != entry.filterConfigs[i])
        return true;
  }
  return false;
}

bool ImageLayerStack::shadingChanged() const
{
  return std::any_of(entries_.begin(), entries_.end(),
    [](const Entry& entry) { return shadingOf(*entry.layer) != entry.shading; });
}

osg::StateSet* ImageLayerStack::shadingOf(const ImageLayer& layer)
{
  osg::StateSet* state = layer.getStateSet();
  const VirtualProgram* program = VirtualProgram::get(state);
  // A virtual program without functions counts as no shading.
  return program && !program->getFunctionNames().empty() ? state : nullptr;
}

unsigned ImageLayerStack::invalidatedAt(UID layer) const
{
  const auto found = invalidations_.find(layer);
  return found == invalidations_.end() ? 0u : found->second;
}

unsigned ImageLayerStack::getDeepestDataLevel() const
{
  unsigned level = 0;
  // A layer of opacity 0 with data to level 19 and a shown one with data to level 12 give 12.
  for (const Entry& entry : entries_)
    if (entry.visible && entry.opacity > 0.0f)
      level = std::max(level, entry.layer->getMaxDataLevel());
  return level;
}

} }
