/*
 * Owns the vapor trails, keyed by entity and trail number, and shows them under one group in the
 * scenario. Updates pass each trail its entity's current matrix. The scenario is observed, not
 * owned, so each use locks it first.
 */
#include "kelVis/VaporTrailStorage.h"
#include "kelVis/EntityNode.h"
#include "kelVis/ScenarioManager.h"

namespace kelVis {

VaporTrailStorage::VaporTrailStorage(kelData::DataStore&, ScenarioManager& scenario)
  : scenario_(&scenario), group_(new osg::Group)
{
  scenario.addChild(group_.get());
}

VaporTrailStorage::~VaporTrailStorage()
{
  osg::ref_ptr<ScenarioManager> scenario;
  // If the scenario is already gone, there is nothing to detach from.
  if (scenario_.lock(scenario))
    scenario->removeChild(group_.get());
}

int VaporTrailStorage::addVaporTrail(kelData::ObjectId entityId, uint32_t trailId,
                                     const VaporTrail::VaporTrailData& trail, const VaporTrail::VaporPuffData& puff,
                                     const std::vector<osg::ref_ptr<osg::Texture2D>>& textures)
{
  osg::ref_ptr<ScenarioManager> scenario;
  // Returns 1 with nothing changed when the scenario or entity is missing or the key is taken; an
  // existing trail is not replaced.
  if (!scenario_.lock(scenario) || !scenario->find(entityId) || trails_.count(Key(entityId, trailId)))
    return 1;
  osg::ref_ptr<VaporTrail> added = new VaporTrail(trail, puff, textures);
  trails_[Key(entityId, trailId)] = added;
  group_->addChild(added.get());
  return 0;
}

void VaporTrailStorage::removeVaporTrailsForPlatform(kelData::ObjectId entityId)
{
  // Keys sort by entity first, so its trails are adjacent, starting at the lowest trail number.
  auto it = trails_.lower_bound(Key(entityId, 0));
  while (it != trails_.end() && it->first.first == entityId)
  {
    group_->removeChild(it->second.get());
    it = trails_.erase(it);
  }
}

void VaporTrailStorage::update(double time)
{
  osg::ref_ptr<ScenarioManager> scenario;
  scenario_.lock(scenario);
  for (const auto& [key, trail] : trails_)
  {
    const EntityNode* entity = scenario ? scenario->find(key.first) : nullptr;
    if (entity && entity->isVisible())
    {
      const osg::Matrixd body = entity->getLocator()->getLocatorMatrix();
      // With no body, as for a hidden or missing entity, the trail adds no puffs but the old ones
      // still fade.
      trail->update(time, &body);
    }
    else
      trail->update(time, nullptr);
  }
}

VaporTrail* VaporTrailStorage::trail(kelData::ObjectId entityId, uint32_t trailId) const
{
  const auto it = trails_.find(Key(entityId, trailId));
  return it == trails_.end() ? nullptr : it->second.get();
}

}
