#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <osg/Group>
#include <osg/MatrixTransform>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include "core/geodesy/Vec3.h"
#include "kelData/DataStore.h"
#include "kelVis/EntityNode.h"
#include "kelVis/Math.h"
#include "kelVis/ScenarioManager.h"

namespace kelVis {

/// One state of a timed shape: the shape, its orientation (yaw, pitch, roll in radians) and its
/// position offset (metres; x right, y forward, z up) in the frame of the entity that carries it,
/// and how long it lasts: below 0 until the next state, otherwise that many seconds (0: hidden).
template <class ShapeData>
struct TimedShapeUpdate
{
  TimedShapeUpdate() = default;
  TimedShapeUpdate(const ShapeData& shapeData, const kelCore::Vec3& orientationAngles,
                   const kelCore::Vec3& positionOffset, double durationSeconds)
    : shape(shapeData), orientation(orientationAngles), offset(positionOffset), duration(durationSeconds) {}

  ShapeData shape;
  kelCore::Vec3 orientation;
  kelCore::Vec3 offset;
  double duration = -1.0;
};

/// Shapes carried by entities and keyed by entity, shape id and time. Each shape shows the state in
/// force at the time given to update(): the last one added at or before that time, while its
/// duration lasts and its length is above 0, and while its entity is drawn. The shapes sit in a group
/// under the scenario manager and follow their entities. `ShapeData` gives the drawing with
/// `osg::ref_ptr<osg::Node> draw() const` and the length with its `length` field.
template <class ShapeData>
class TimedShapeStorage
{
public:
  typedef TimedShapeUpdate<ShapeData> Update;

  TimedShapeStorage(kelData::DataStore&, ScenarioManager& scenario) : scenario_(&scenario), group_(new osg::Group)
  {
    scenario.addChild(group_.get());
  }
  virtual ~TimedShapeStorage()
  {
    osg::ref_ptr<ScenarioManager> scenario;
    if (scenario_.lock(scenario))
      scenario->removeChild(group_.get());
  }
  TimedShapeStorage(const TimedShapeStorage&) = delete;
  TimedShapeStorage& operator=(const TimedShapeStorage&) = delete;

  /// Records the state for that shape of that entity from `time` on; one at the same time is replaced.
  void add(kelData::ObjectId entityId, uint64_t shapeId, double time, const Update& state)
  {
    Shape& shape = shapes_[Key(entityId, shapeId)];
    shape.states[time] = state;
    shape.drawn = nullptr;  // the state drawn may be the one replaced
  }
  /// Removes every shape of the entity, whatever its id.
  void removeForEntity(kelData::ObjectId entityId)
  {
    auto it = shapes_.lower_bound(Key(entityId, 0));
    while (it != shapes_.end() && it->first.first == entityId)
    {
      group_->removeChild(it->second.node.get());
      it = shapes_.erase(it);
    }
  }
  /// Shows each shape as it is at `time`.
  void update(double time)
  {
    osg::ref_ptr<ScenarioManager> scenario;
    scenario_.lock(scenario);
    for (auto& [key, shape] : shapes_)
    {
      const Update* state = stateAt_(shape, time);
      EntityNode* entity = scenario ? scenario->find(key.first) : nullptr;
      if (!state || !entity || !entity->isVisible())
      {
        hide_(shape);
        continue;
      }
      if (!shape.node)
      {
        shape.node = new osg::MatrixTransform;
        group_->addChild(shape.node.get());
      }
      if (shape.drawn != state)
      {
        shape.node->removeChildren(0, shape.node->getNumChildren());
        shape.node->addChild(state->shape.draw().get());
        shape.drawn = state;
      }
      const kelCore::Vec3& o = state->orientation;
      shape.node->setMatrix(osg::Matrixd::rotate(Math::eulerRadToQuat(o[0], o[1], o[2])) *
        osg::Matrixd::translate(state->offset[0], state->offset[1], state->offset[2]) *
        entity->getLocator()->getLocatorMatrix());
      shape.node->setNodeMask(~0u);
    }
  }

  /// The group that holds the drawn shapes.
  osg::Group* group() const { return group_.get(); }
  /// The drawing of a shape; null while it has never been shown.
  osg::MatrixTransform* shapeNode(kelData::ObjectId entityId, uint64_t shapeId) const
  {
    const auto it = shapes_.find(Key(entityId, shapeId));
    return it == shapes_.end() ? nullptr : it->second.node.get();
  }

private:
  typedef std::pair<kelData::ObjectId, uint64_t> Key;
  struct Shape
  {
    std::map<double, Update> states;
    osg::ref_ptr<osg::MatrixTransform> node;
    const Update* drawn = nullptr;
  };

  static const Update* stateAt_(const Shape& shape, double time)
  {
    auto it = shape.states.upper_bound(time);
    if (it == shape.states.begin())
      return nullptr;
    --it;
    const Update& state = it->second;
    if (state.shape.length <= 0 || (state.duration >= 0.0 && time >= it->first + state.duration))
      return nullptr;
    return &state;
  }
  static void hide_(Shape& shape)
  {
    if (shape.node)
      shape.node->setNodeMask(0);
  }

  osg::observer_ptr<ScenarioManager> scenario_;
  osg::ref_ptr<osg::Group> group_;
  std::map<Key, Shape> shapes_;
};

}
