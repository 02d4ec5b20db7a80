/*
 * Mirrors a map's feature model layers as child nodes. Every layer change the listener hears of
 * leads to a full rebuild of the children, so no change is tracked singly. The group owns the
 * listener, which only observes the group, so neither keeps the other alive.
 */
#include "src/FeatureModelGroup.h"

#include <osgEarth/FeatureModelLayer>

namespace osgEarth {

class FeatureModelGroup::MapListener : public MapCallback
{
public:
  explicit MapListener(FeatureModelGroup* group) : group_(group) {}

  void onLayerAdded(Layer*, unsigned) override { sync(); }
  void onLayerRemoved(Layer*, unsigned) override { sync(); }
  void onLayerMoved(Layer*, unsigned, unsigned) override { sync(); }

private:
  void sync()
  {
    osg::ref_ptr<FeatureModelGroup> group;
    if (group_.lock(group))
      group->sync_();
  }

  osg::observer_ptr<FeatureModelGroup> group_;
};

FeatureModelGroup::FeatureModelGroup(Map* map) : map_(map)
{
  if (!map)
    return;
  listener_ = map->addMapCallback(new MapListener(this));
  // The callback reports later changes only; layers already in the map are picked up here.
  sync_();
}

FeatureModelGroup::~FeatureModelGroup()
{
  osg::ref_ptr<Map> map;
  if (map_.lock(map))
    map->removeMapCallback(listener_.get());
}

void FeatureModelGroup::sync_()
{
  // Emptied before the map is looked up, so a vanished map leaves no children.
  removeChildren(0, getNumChildren());
  osg::ref_ptr<Map> map;
  if (!map_.lock(map))
    return;
  std::vector<osg::ref_ptr<FeatureModelLayer>> layers;
  map->getLayers(layers);
  for (const osg::ref_ptr<FeatureModelLayer>& layer : layers)
    addChild(layer->getNode());
}

}
