#include "kelVis/Picker.h"

#include <algorithm>
#include "kelVis/PlatformNode.h"
#include "kelVis/ScenarioManager.h"

namespace kelVis {

Picker::Picker(ScenarioManager* scenario)
  : scenario_(scenario)
{
}

Picker::~Picker() = default;

PlatformNode* Picker::pickedPlatform() const
{
  osg::ref_ptr<ScenarioManager> scenario;
  EntityNode* picked = picked_.get();
  return picked && scenario_.lock(scenario) ? scenario->getHostPlatform(picked) : nullptr;
}

void Picker::addCallback(Callback* callback)
{
  if (callback && std::find(callbacks_.begin(), callbacks_.end(), callback) == callbacks_.end())
    callbacks_.push_back(callback);
}

void Picker::removeCallback(Callback* callback)
{
  callbacks_.erase(std::remove(callbacks_.begin(), callbacks_.end(), callback), callbacks_.end());
}

void Picker::setPicked_(EntityNode* entity)
{
  if (entity == picked_.get())
    return;
  picked_ = entity;
  const std::vector<osg::ref_ptr<Callback>> callbacks = callbacks_;
  for (const osg::ref_ptr<Callback>& callback : callbacks)
    callback->pickChanged(entity);
}

}
