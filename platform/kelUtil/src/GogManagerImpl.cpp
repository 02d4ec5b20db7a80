/*
 * Keeps the GOG overlays that are loaded, in a finished and a provisional list, and draws them
 * below a parent group. Files and streams share one path that reads the shapes, stores the
 * overlay, adds it to the scene and then tells the observers; removal announces itself first and
 * takes the overlay out afterwards. An overlay with a host also gets an update callback that moves
 * it with that platform. Parent and scenario are only observed, so either may go away before the
 * manager does.
 */
#include "kelUtil/GogManagerImpl.h"

#include <algorithm>
#include <osg/NodeCallback>
#include "core/text/RegularFile.h"
#include "kelNotify/Notify.h"
#include "kelUtil/GogObject.h"
#include "kelUtil/GogReader.h"
#include "kelVis/EntityNode.h"
#include "kelVis/ScenarioManager.h"

namespace kelUtil
{

namespace
{

bool holds(const std::vector<std::shared_ptr<GogObject>>& list, const GogObject* gog)
{
  return std::any_of(list.begin(), list.end(), [gog](const std::shared_ptr<GogObject>& g) { return g.get() == gog; });
}

/// On each update, places an attached overlay on its platform, and hides it while the platform is
/// not drawn (or not in the scenario).
class HostFollower : public osg::NodeCallback
{
public:
  // Holds the overlay weakly, so that a callback sitting on its node does not keep the overlay
  // alive after the manager has dropped it.
  HostFollower(std::weak_ptr<GogObject> gog, kelVis::ScenarioManager* scenario)
    : gog_(std::move(gog)), scenario_(scenario) {}

  void operator()(osg::Node* node, osg::NodeVisitor* nv) override
  {
    const std::shared_ptr<GogObject> gog = gog_.lock();
    osg::ref_ptr<kelVis::ScenarioManager> scenario;
    if (gog && scenario_.lock(scenario))
    {
      // The host is looked up by id on each update instead of being remembered. A platform that
      // has been deleted is then simply not found, which hides the shapes, and one that appears
      // later is picked up.
      const kelVis::EntityNode* host = scenario->find(gog->hostId());
      const bool shown = host && host->isVisible();
      // The shapes are hidden, not the overlay's node, so that this callback keeps running.
      osg::Group* shapes = node->asGroup();
      for (unsigned i = 0; i < shapes->getNumChildren(); ++i)
        shapes->getChild(i)->setNodeMask(shown ? ~0u : 0u);
      if (shown)
      {
        osg::Vec3d position, orientation;
        host->getLocator()->getLocatorPositionOrientation(&position, &orientation);
        gog->followHost(position, orientation);
      }
    }
    // Runs in all cases: a node callback that does not traverse cuts off the callbacks nested
    // after it and the update of the node's children.
    traverse(node, nv);
  }

private:
  std::weak_ptr<GogObject> gog_;
  osg::observer_ptr<kelVis::ScenarioManager> scenario_;
};

}

GogManagerImpl::GogManagerImpl(osg::Group* parent, kelVis::ScenarioManager* scenario)
  : parent_(parent), scenario_(scenario)
{
}

// Takes the overlays out of the scene without telling the observers. An overlay someone else still
// holds lives on, but is no longer drawn.
GogManagerImpl::~GogManagerImpl()
{
  osg::ref_ptr<osg::Group> parent;
  if (parent_.lock(parent))
    for (const GogList* list : {&loaded_, &provisional_})
      for (const std::shared_ptr<GogObject>& gog : *list)
        parent->removeChild(gog->node());
}

// Searches finished overlays only, not provisional ones. File name and host must both match, so
// one file can be loaded once for each of several platforms. Nothing stops it being loaded twice
// for the same host; the earliest one is then found.
std::shared_ptr<GogObject> GogManagerImpl::find_(const std::string& fileName, uint64_t hostId) const
{
  for (const std::shared_ptr<GogObject>& gog : loaded_)
    if (gog->fileName() == fileName && gog->hostId() == hostId)
      return gog;
  return nullptr;
}

std::shared_ptr<GogObject> GogManagerImpl::getGog(const std::string& fileName) const
{
  // Host id 0 stands for an overlay attached to no platform.
  return find_(fileName, 0);
}

std::shared_ptr<GogObject> GogManagerImpl::getAttachedGog(const std::string& fileName, uint64_t hostId) const
{
  return find_(fileName, hostId);
}

// Turns a plain pointer into the shared one held here. Only addresses are compared and the
// argument is never dereferenced, so a pointer to an overlay already destroyed can be passed.
std::shared_ptr<GogObject> GogManagerImpl::getGogPtr(const GogObject* gog) const
{
  for (const GogList* list : {&loaded_, &provisional_})
    for (const std::shared_ptr<GogObject>& held : *list)
      if (held.get() == gog)
        return held;
  return nullptr;
}

// Appends to the caller's vector without clearing it, as does the provisional counterpart below.
void GogManagerImpl::getLoadedGogs(std::vector<std::shared_ptr<GogObject>>& gogs) const
{
  gogs.insert(gogs.end(), loaded_.begin(), loaded_.end());
}

void GogManagerImpl::getProvisionalGogs(std::vector<std::shared_ptr<GogObject>>& gogs) const
{
  gogs.insert(gogs.end(), provisional_.begin(), provisional_.end());
}

bool GogManagerImpl::isValidGog(const GogObject* gog) const
{
  return gog && (holds(loaded_, gog) || holds(provisional_, gog));
}

bool GogManagerImpl::isProvisionalGog(const GogObject* gog) const
{
  return gog && holds(provisional_, gog);
}

std::shared_ptr<GogObject> GogManagerImpl::loadGog(const std::string& fileName, bool finalized)
{
  return loadFile_(fileName, 0, finalized);
}

std::shared_ptr<GogObject> GogManagerImpl::loadAttachedGog(const std::string& fileName, uint64_t hostId, bool finalized)
{
  return loadFile_(fileName, hostId, finalized);
}

std::shared_ptr<GogObject> GogManagerImpl::loadGog(std::istream& in, uint64_t hostId)
{
  // A stream has no file name, so the overlay's name stays empty and a fixed text stands in for it
  // in messages. Overlays from streams are always finished, never provisional.
  return add_(in, std::string(), "GOG stream", hostId, true);
}

std::shared_ptr<GogObject> GogManagerImpl::loadFile_(const std::string& fileName, uint64_t hostId, bool finalized)
{
  kelCore::RegularFileStream in(fileName);
  if (!in.is_open())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << kelCore::cannotRead(fileName, in.error()) << "\n";
    return nullptr;
  }
  return add_(in, fileName, fileName, hostId, finalized);
}

// Stores nothing unless at least one shape was read. The observers are told last, when the overlay
// is already in its list and, if the parent still exists, in the scene, so they can query the
// manager about it from within the call.
std::shared_ptr<GogObject> GogManagerImpl::add_(std::istream& in, const std::string& fileName,
                                                const std::string& source, uint64_t hostId, bool finalized)
{
  const std::vector<GogShape> shapes = GogReader().read(in, source);
  if (shapes.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_WARN) << source << ": no GOG shape was read\n";
    return nullptr;
  }
  const std::shared_ptr<GogObject> gog = std::make_shared<GogObject>(fileName, hostId, shapes);
  (finalized ? loaded_ : provisional_).push_back(gog);
  // Only an overlay with a host needs to follow one, and without a scenario there is nowhere to
  // look the host up.
  if (hostId != 0 && scenario_.valid())
    gog->node()->addUpdateCallback(new HostFollower(gog, scenario_.get()));
  osg::ref_ptr<osg::Group> parent;
  if (parent_.lock(parent))
    parent->addChild(gog->node());
  tellObservers_([&gog](GogChangeObserver& observer) { observer.addGogs({gog}); });
  return gog;
}

// Returns 0 when the overlay was removed and 1 when the manager does not hold it, which includes
// null and an overlay already deleted.
int GogManagerImpl::deleteGog(const GogObject* gog)
{
  const std::shared_ptr<GogObject> held = getGogPtr(gog);
  if (!held)
    return 1;
  remove_({held});
  return 0;
}

void GogManagerImpl::deleteAllGogs()
{
  // Works on a copy because remove_ erases from both lists while it walks the one it was given;
  // passing a member list itself would invalidate that loop.
  GogList all = loaded_;
  all.insert(all.end(), provisional_.begin(), provisional_.end());
  if (!all.empty())
    remove_(all);
}

// Removes in three stages: observers hear of the overlays, then of each of their shapes, while
// everything is still listed and drawn; next the overlays leave the scene and the lists; finally
// observers get the plain pointers. The argument must not be one of the manager's own lists.
void GogManagerImpl::remove_(const GogList& gogs)
{
  // The list keeps the overlays alive until every observer has been told.
  tellObservers_([&gogs](GogChangeObserver& observer) { observer.aboutToRemoveGogs(gogs); });
  // Each overlay's shapes go with it, while they are still drawn.
  for (const std::shared_ptr<GogObject>& gog : gogs)
    for (const std::shared_ptr<kelVis::GOG::GogNodeInterface>& shape : gog->shapes())
      tellObservers_([&gog, &shape](GogChangeObserver& observer) { observer.aboutToRemoveShape(gog, shape); });
  osg::ref_ptr<osg::Group> parent;
  const bool drawn = parent_.lock(parent);
  std::vector<GogObject*> removed;
  for (const std::shared_ptr<GogObject>& gog : gogs)
  {
    if (drawn)
      parent->removeChild(gog->node());
    for (GogList* list : {&loaded_, &provisional_})
      list->erase(std::remove(list->begin(), list->end(), gog), list->end());
    // At the final notice these pointers are still alive through the caller's list, but isValidGog
    // already answers false for them.
    removed.push_back(gog.get());
  }
  tellObservers_([&removed](GogChangeObserver& observer) { observer.removedGogs(removed); });
}

// Walks a copy, so an observer may add or remove observers from within its call without
// invalidating the loop. The copy also keeps the observer being called alive if it removes itself.
// Searching the live list before each call skips one that an earlier observer has just removed;
// one that is added hears from the next notice on.
void GogManagerImpl::tellObservers_(const std::function<void(GogChangeObserver&)>& tell) const
{
  const std::vector<std::shared_ptr<GogChangeObserver>> observers = observers_;
  for (const std::shared_ptr<GogChangeObserver>& observer : observers)
    if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
      tell(*observer);
}

// Null is ignored, but a repeat is not: an observer added twice is told twice, and a single
// removal takes out both entries.
void GogManagerImpl::addGogObserver(std::shared_ptr<GogChangeObserver> observer)
{
  if (observer)
    observers_.push_back(observer);
}

void GogManagerImpl::removeGogObserver(std::shared_ptr<GogChangeObserver> observer)
{
  observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

}
