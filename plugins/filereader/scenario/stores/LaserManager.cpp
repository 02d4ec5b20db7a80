/*
 * Owns the lasers of a scenario in a map by id and keeps a name index beside it for lookups by
 * name. Creation fills index and map before the add callbacks run; deletion, the destructor and
 * the clean-up of moveLasers all go through removeEntry_, which tells the remove callbacks while
 * the laser still exists. Callbacks are held as plain pointers that the manager does not own, so
 * each must stay alive for as long as it is registered.
 */
#include "plugins/filereader/scenario/stores/LaserManager.h"

#include <algorithm>
#include <iostream>

namespace
{

// A null is ignored, so the loops that call the callbacks need no check. Duplicates are kept: a
// callback added twice is told twice.
template <class Callback>
void addCallback(std::vector<Callback*>& callbacks, Callback* callback)
{
  if (callback != nullptr)
    callbacks.push_back(callback);
}

// Takes out the first match only, so a callback added twice needs two removals. One that is not
// registered changes nothing.
template <class Callback>
void removeCallback(std::vector<Callback*>& callbacks, Callback* callback)
{
  const auto entry = std::find(callbacks.begin(), callbacks.end(), callback);
  if (entry != callbacks.end())
    callbacks.erase(entry);
}

}

LaserManager::LaserManager() : names_(false) {}

LaserManager::~LaserManager()
{
  // Each pass erases the first entry, even one without a laser, so the loop ends. It runs in the
  // destructor's body, while the index and the callback list still exist.
  while (!lasers_.empty())
    removeEntry_(lasers_.begin(), lasers_.begin()->second.get());
}

std::unique_ptr<Laser> LaserManager::newLaser_(const std::string& name, const uint64_t& id)
{
  return std::make_unique<Laser>(name, id);
}

bool LaserManager::createAndAddLaser_(const std::string& name, const uint64_t& id, Laser** laser)
{
  if (laser == nullptr)
  {
    std::cerr << "ERROR:  Unable to create laser because of NULL laser\n";
    return false;
  }
  // Checked before the factory is called, so a refused id makes no laser and leaves the caller's
  // pointer untouched.
  if (lasers_.count(id) != 0)
  {
    std::cerr << "Warining:  Unable to create laser because a laser already exists with the given id (" << id
              << ").\n";
    return false;
  }
  std::unique_ptr<Laser> made = newLaser_(name, id);
  *laser = made.get();
  if (*laser == nullptr)
  {
    std::cerr << "ERROR:  Unable to create laser.\n";
    return false;
  }
  names_.addString(name, id);
  lasers_[id] = std::move(made);
  // The laser is already filed, so a callback can find it by id. A callback must not add or remove
  // add callbacks here, as changing the vector would invalidate the running loop.
  for (AddLaserCallback* callback : addCallbacks_)
    callback->laserAdded(*laser);
  return true;
}

// The announced pointer is separate from the entry because deleteAndRemoveLaser_ passes on the
// pointer its caller gave, which is matched by id only. The name is read from the filed laser, so
// this has to happen before the erase that deletes it.
void LaserManager::removeEntry_(std::map<uint64_t, std::unique_ptr<Laser>>::iterator entry, Laser* announced)
{
  if (entry->second != nullptr)
  {
    for (RemoveLaserCallback* callback : removeCallbacks_)
      callback->laserRemoving(announced);
    names_.removeString(entry->second->getLaserName(), entry->first);
  }
  else
    std::cerr << "ERROR:  Unexpected NULL.\n";
  lasers_.erase(entry);
}

bool LaserManager::deleteAndRemoveLaser_(Laser* laser)
{
  if (laser == nullptr)
    return false;
  const auto entry = lasers_.find(laser->getLaserID());
  if (entry == lasers_.end())
  {
    std::cerr << "ERROR:  Unable to delete laser because a laser was not found with the given id ("
              << laser->getLaserID() << ").\n";
    return false;
  }
  removeEntry_(entry, laser);
  return true;
}

bool LaserManager::deleteAndRemoveLaser_(const uint64_t& id)
{
  const auto entry = lasers_.find(id);
  if (entry == lasers_.end())
    return false;
  return deleteAndRemoveLaser_(entry->second.get());
}

bool LaserManager::findLaser(const uint64_t& id, Laser** laser) const
{
  if (laser == nullptr)
  {
    std::cerr << "ERROR:  Unable to find laser because of NULL laser.\n";
    return false;
  }
  // A miss also sets the caller's pointer to null, so no earlier value is left in it.
  const auto entry = lasers_.find(id);
  *laser = entry == lasers_.end() ? nullptr : entry->second.get();
  return *laser != nullptr;
}

bool LaserManager::findLaser(const std::string& name, Laser** laser) const
{
  if (laser == nullptr)
  {
    std::cerr << "ERROR:  Unable to find laser because of NULL laser.\n";
    return false;
  }
  std::vector<uint64_t> ids;
  names_.getEntries(name, ids);
  if (ids.empty())
  {
    *laser = nullptr;
    return false;
  }
  // Goes through the lookup by id, so an indexed id without a laser in the map gives null and
  // false.
  return findLaser(ids.front(), laser);
}

bool LaserManager::findLaserId(const std::string& name, std::vector<uint64_t>& ids) const
{
  names_.getEntries(name, ids);
  return true;
}

bool LaserManager::renameLaser(const uint64_t& id, const std::string& name)
{
  if (lasers_.count(id) == 0)
    return false;
  names_.changeString(name, id);
  return true;
}

void LaserManager::update(const double& time)
{
  for (const auto& entry : lasers_)
    entry.second->update(time);
}

// For the pairs (1, 5), (2, 5), (3, 7), (3, 6) the sources become 5 from 2, 6 from 3 and 7 from 3.
// Laser 2 goes to 5 and laser 3 to 6; 7 finds its source already taken and gets no entry. Laser 1
// is left over and is removed. Pairs whose old id is unknown are skipped.
bool LaserManager::moveLasers(const std::vector<std::pair<uint64_t, uint64_t>>& moves)
{
  // The old id of each new id, the last pair naming the new id counting.
  std::map<uint64_t, uint64_t> sources;
  for (const auto& move : moves)
    if (lasers_.count(move.first) != 0)
      sources[move.second] = move.first;
  // A laser goes to one new id only: the least of those it is named for.
  std::map<uint64_t, std::unique_ptr<Laser>> moved;
  for (const auto& [to, from] : sources)
  {
    // Moving out leaves a null in the old entry. That null marks the laser as taken, both for
    // later new ids and for the removal loop below.
    std::unique_ptr<Laser>& source = lasers_.at(from);
    if (source)
      moved[to] = std::move(source);
  }
  // The manager owns its lasers: those that no longer have an entry are removed as by a deletion.
  for (auto entry = lasers_.begin(); entry != lasers_.end();)
  {
    // Taken before the removal, which invalidates the iterator of the erased entry but no other
    // iterator of the map.
    auto next = std::next(entry);
    if (entry->second)
      removeEntry_(entry, entry->second.get());
    entry = next;
  }
  // The old map, now holding only emptied entries, ends up in the local and goes away with it;
  // moved lasers are not announced to the remove callbacks.
  lasers_.swap(moved);
  return true;
}

void LaserManager::addCallbackAddLaserPost(AddLaserCallback* callback)
{
  addCallback(addCallbacks_, callback);
}

void LaserManager::removeCallbackAddLaserPost(AddLaserCallback* callback)
{
  removeCallback(addCallbacks_, callback);
}

// The manager's destructor also calls these, so a callback that ends before the manager has to be
// removed first.
void LaserManager::addCallbackRemoveLaserPre(RemoveLaserCallback* callback)
{
  addCallback(removeCallbacks_, callback);
}

void LaserManager::removeCallbackRemoveLaserPre(RemoveLaserCallback* callback)
{
  removeCallback(removeCallbacks_, callback);
}
