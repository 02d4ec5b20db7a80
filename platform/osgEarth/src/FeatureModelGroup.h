#pragma once

#include <osg/Group>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/Map>

namespace osgEarth {

/// The scene graphs of a map's feature model layers, in map order, following the map's layer list.
class FeatureModelGroup : public osg::Group
{
public:
  explicit FeatureModelGroup(Map* map);

protected:
  ~FeatureModelGroup() override;

private:
  class MapListener;

  /// Makes the children the nodes of the map's feature model layers.
  void sync_();

  osg::observer_ptr<Map> map_;
  osg::ref_ptr<MapCallback> listener_;
};

}
