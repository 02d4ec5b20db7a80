#pragma once

#include <osg/Node>
#include <osg/Referenced>

namespace kelVis {

class EntityNode;
class ScenarioManager;

/// Something that works over the scenario's entities (the range tool, for one): installed on a
/// scenario manager, it hears of entities coming and going and of every update. An entity that is
/// removed is told (onEntityRemove) before its node is dropped; a tool that keeps nodes keeps them
/// as observers, so that nothing dangles.
class ScenarioTool : public osg::Referenced
{
public:
  /// The tool was added to the scenario manager.
  virtual void onInstall(ScenarioManager& scenario);
  /// The tool was removed from the scenario manager.
  virtual void onUninstall(ScenarioManager& scenario);
  /// An entity's node was made.
  virtual void onEntityAdd(ScenarioManager& scenario, EntityNode* entity);
  /// An entity is being removed; its node is still valid during the call.
  virtual void onEntityRemove(ScenarioManager& scenario, EntityNode* entity);
  /// The entities were updated to the store's time.
  virtual void onUpdate(ScenarioManager& scenario, double time);
  /// The tool's own drawing, hung under the scenario while it is installed; null for none.
  virtual osg::Node* getNode() const;

protected:
  ~ScenarioTool() override = default;
};

}
