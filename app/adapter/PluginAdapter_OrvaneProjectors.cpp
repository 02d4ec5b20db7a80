// The adapter's projector call: an entity accepts a projector's image, or drops it.

#include "app/adapter/PluginAdapter_Orvane.h"

#include "kelVis/ProjectorNode.h"
#include "kelVis/ScenarioManager.h"
#include "kelVis/SceneManager.h"

namespace Orvane::Plugin {

int PluginAdapter_Orvane::setEntityAcceptsProjector(unsigned long entityId, unsigned long projectorId, bool accept)
{
  kelVis::SceneManager* scene = sceneManager_();
  // A missing scene and a missing scenario manager end in the same configuration error.
  kelVis::ScenarioManager* scenario = scene ? scene->getScenarioManager() : nullptr;
  if (!scenario)
  {
    errorMsg_("setEntityAcceptsProjector(): Invalid internal configuration.\n");
    return 1;
  }
  kelVis::EntityNode* entity = scenario->find(entityId);
  if (!entity)
  {
    errorMsg_("setEntityAcceptsProjector(): Invalid Entity ID.\n");
    return 1;
  }
  // Both ids are resolved before anything is changed, so a call with a bad id leaves the entity's
  // projectors as they were. The projector must exist for dropping its image too, not only for
  // accepting it.
  kelVis::ProjectorNode* projector = scenario->find<kelVis::ProjectorNode>(projectorId);
  if (!projector)
  {
    errorMsg_("setEntityAcceptsProjector(): Invalid Projector ID.\n");
    return 1;
  }
  if (accept)
    entity->acceptProjector(projector);
  else
    entity->removeProjector(projector);
  return 0;
}

}
