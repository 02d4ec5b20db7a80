/*
 * Keeps the projectors of a scenario in two maps that must agree: one owns each projector under
 * its id, the other points to the same object under its name. Creation fills both and deletion
 * empties both, so a pointer handed out by creation or a search is good only until that projector
 * is deleted. Texture matrices and notifications are passed on through the name map, time updates
 * through the id map.
 */
#include "plugins/filereader/scenario/ProjectorManager.h"

#include <iostream>
#include "plugins/filereader/scenario/Projector.h"

ProjectorManager::ProjectorManager() = default;

ProjectorManager::~ProjectorManager()
{
  // Each pass removes the lowest id through the normal deletion, which erases an entry even when
  // its projector is null, so the loop ends.
  while (!byId_.empty())
    deleteAndRemoveProjector(byId_.begin()->first);
}

std::unique_ptr<Projector> ProjectorManager::_NewProjector(const std::string& name, const uint64_t& id)
{
  return std::make_unique<Projector>(name, id);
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
  // The counter moves on only after both maps are filled. Ids run 1, 2, 3; deleting 3 still makes
  // the next one 4.
  std::unique_ptr<Projector>& made = byId_[nextId_];
  made = _NewProjector(name, nextId_);
  *projector = made.get();
  byName_[name] = *projector;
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
    // The name is read from the projector itself, so its index entry must go before the erase
    // below destroys the object; otherwise a dangling pointer would stay in the name map.
    const auto named = byName_.find(entry->second->getProjectorName());
    if (named != byName_.end())
      byName_.erase(named);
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
  *projector = entry == byId_.end() ? nullptr : entry->second.get();
  return *projector != nullptr;
}

bool ProjectorManager::updateTextureMatricies(const double* referencePosition)
{
  for (const auto& entry : byName_)
    entry.second->updateTextureMatricies(referencePosition);
  return true;
}

void ProjectorManager::selectableNameNotification(const std::string& name, const void* selectable)
{
  for (const auto& entry : byName_)
    entry.second->selectableNameNotification(name, selectable);
}

void ProjectorManager::selectableDeleteNotification(const void* selectable)
{
  for (const auto& entry : byName_)
    entry.second->selectableDeleteNotification(selectable);
}

void ProjectorManager::update(const double& time)
{
  for (const auto& entry : byId_)
    if (entry.second)
      entry.second->update(time);
}
