#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>
#include <osg/Group>
#include <osg/observer_ptr>
#include "kelData/DataStore.h"
#include "kelVis/VaporTrail.h"

namespace kelVis {

class ScenarioManager;

/// The vapour trails of the scenario's entities, by entity and trail id, updated from the clock. The
/// trails sit in a group under the scenario manager.
class VaporTrailStorage
{
public:
  VaporTrailStorage(kelData::DataStore& store, ScenarioManager& scenario);
  virtual ~VaporTrailStorage();
  VaporTrailStorage(const VaporTrailStorage&) = delete;
  VaporTrailStorage& operator=(const VaporTrailStorage&) = delete;

  /// Adds the trail; 0 when it was taken, 1 when the entity is not in the scene or already has a
  /// trail of that id.
  int addVaporTrail(kelData::ObjectId entityId, uint32_t trailId, const VaporTrail::VaporTrailData& trail,
                    const VaporTrail::VaporPuffData& puff,
                    const std::vector<osg::ref_ptr<osg::Texture2D>>& textures);
  /// Removes every trail of the entity.
  void removeVaporTrailsForPlatform(kelData::ObjectId entityId);
  /// Moves every trail to `time`.
  void update(double time);

  /// The trail; null when there is none.
  VaporTrail* trail(kelData::ObjectId entityId, uint32_t trailId) const;
  osg::Group* group() const { return group_.get(); }

private:
  typedef std::pair<kelData::ObjectId, uint32_t> Key;

  osg::observer_ptr<ScenarioManager> scenario_;
  osg::ref_ptr<osg::Group> group_;
  std::map<Key, osg::ref_ptr<VaporTrail>> trails_;
};

}
