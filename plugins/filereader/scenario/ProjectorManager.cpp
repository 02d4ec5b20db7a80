#include "plugins/filereader/scenario/ProjectorManager.h"

#include <iostream>
#include "plugins/filereader/scenario/Projector.h"

ProjectorManager::~ProjectorManager()
{
  while (!byId_.empty())
    deleteAndRemoveProjector(byId_.begin()->first);
}

Projector* ProjectorManager::_NewProjector(const std::string& name, const uint64_t& id)
{
  return new Projector(name, id);
}

bool ProjectorManager::createAndAddProjector(const std::string& name, Projector** projector)
{
  if (name.empty() || !projector)
  {
    std::cerr << "ERROR:  Unable to create projector because of insufficient arguments.\n";
    return false;
  }
  if (byName_.count(name))
  {
    std::cerr << "ERROR:  Unable to create projector because a projector already exists with the given name ("
              << name << ").\n";
    return false;
  }
  *projector = _NewProjector(name, nextId_);
  byName_[name] = *projector;
  byId_[nextId_] = *projector;
  ++nextId_;
  return true;
}

bool ProjectorManager::deleteAndRemoveProjector(const uint64_t& id)
{
  const auto entry = byId_.find(id);
  if (entry == byId_.end())
  {
    std::cerr << "ERROR:  Unable to delete projector because a projector was not found with the given id (" << id
              << ").\n";
    return false;
  }
  if (entry->second)
  {
    const auto named = byName_.find(entry->second->getProjectorName());
    if (named != byName_.end())
      byName_.erase(named);
    delete entry->second;
  }
  else
    std::cerr << "ERROR:  Unexpected NULL.\n";
  byId_.erase(entry);
  return true;
}

bool ProjectorManager::findProjector(const std::string& name, Projector** projector) const
{
  if (name.empty() || !projector)
  {
    std::cerr << "ERROR:  Unable to find projector because of insufficient arguments.\n";
    return false;
  }
  const auto entry = byName_.find(name);
  *projector = entry == byName_.end() ? nullptr : entry->second;
  return *projector != nullptr;
}

bool ProjectorManager::findProjector(const uint64_t& id, Projector** projector) const
{
  if (!projector)
  {
    std::cerr << "ERROR:  Unable to find projector because of insufficient arguments.\n";
    return false;
  }
  const auto entry = byId_.find(id);
  *projector = entry == byId_.end() ? nullptr : entry->second;
  return *projector != nullptr;
}

void ProjectorManager::update(const double& time)
{
  for (const auto& entry : byId_)
    if (entry.second)
      entry.second->update(time);
}
