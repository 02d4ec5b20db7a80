/*
 * Buffers an entity's delays and timed generic data and writes them to the format as their time
 * comes. A queued delay passes from delays_ through writeDelay_ into lastDelays_, whether written
 * or not, and configure moves it back into delays_ so that the next file can open with it. Generic
 * data wait in generics_ until a close and are split at the window's end. Removal walks down the
 * tree of hosted entities, each child leaving its host's list before it closes.
 */
#include <algorithm>
#include "plugins/filewriter/format/FileFormat.h"
#include "plugins/filewriter/streaming/Delay.h"
#include "plugins/filewriter/streaming/Entity.h"

namespace FileWriterLib
{

namespace
{
/// The scenario header version that live logging writes.
constexpr int SCENARIO_HEADER_VERSION = 24;
}

Entity::Entity(FileFormat& format, unsigned long uniqueId, unsigned long mapIndex,
  DOVeri::PIScenarioObjectType_t type)
  : format_(format), uniqueId_(uniqueId), mapIndex_(mapIndex), type_(type)
{
}

Entity::~Entity() = default;

void Entity::losingChild(ChildEntity* child)
{
  const auto found = std::find(children_.begin(), children_.end(), child);
  if (found != children_.end())
    children_.erase(found);
}

void Entity::addChild(ChildEntity* child)
{
  children_.push_back(child);
}

void Entity::addDelay(std::unique_ptr<Delay> delay)
{
  if (ignoringTopLevelHost())
    return;
  if (!active())
  {
    delays_.push_back(std::move(delay));
    return;
  }
  // In an active entity a delay timed before the start goes no further: with a start of 10, one at
  // 8 is dropped, while one at -1 is kept. One later than endTime() stays queued for a later call.
  if (delay->time() == -1.0 || delay->time() >= startTime())
    delays_.push_back(std::move(delay));
  writeDelay_(startTime(), endTime());
}

void Entity::addGeneric(std::unique_ptr<GenericDataDelay> delay)
{
  if (!ignoringTopLevelHost())
    generics_.push_back(std::move(delay));
}

void Entity::updateInitial(std::unique_ptr<Delay> delay)
{
  recordLastState_(std::move(delay));
}

void Entity::recordLastState_(std::unique_ptr<Delay> delay)
{
  const auto found = lastDelays_.find(delay->key());
  if (found == lastDelays_.end())
    lastDelays_.emplace(delay->key(), std::move(delay));
  else if (delay->time() >= found->second->time())
    found->second = std::move(delay);
}

void Entity::configure(double t, bool keepActive)
{
  if (!keepActive)
    active_ = false;
  for (auto& last : lastDelays_)
  {
    if (last.second->time() != -1.0)
      last.second->setTime(t);
    delays_.push_back(std::move(last.second));
  }
  // The loop moved the pointers out, so the map holds nulls that recordLastState_ would
  // dereference; writing the queued delays fills it again.
  lastDelays_.clear();
  for (ChildEntity* child : children_)
    child->configure(t, keepActive);
}

void Entity::startTransition(double t)
{
  inTransition_ = true;
  transitionTime_ = t;
}

void Entity::endTransition()
{
  inTransition_ = false;
}

bool Entity::lessThan_(const std::unique_ptr<Delay>& a, const std::unique_ptr<Delay>& b)
{
  return a->time() < b->time();
}

void Entity::writeDelay_(double t0, double t1)
{
  if (delays_.empty())
    return;
  // The stable sort keeps arrival order among equal times, so the later arrival is recorded last;
  // -1 sorts ahead of times from 0 up.
  std::stable_sort(delays_.begin(), delays_.end(), lessThan_);
  auto next = delays_.begin();
  for (; next != delays_.end() && (*next)->time() <= t1; ++next)
  {
    Delay& delay = **next;
    if ((delay.time() == -1.0 || delay.time() >= t0) && !delay.shouldFilter(getLastDelay_(delay.key())))
      delay.write(t0, t1);
    // Recorded only after the filter has compared it with the previous state, and even when it was
    // not written, so a delay from before t0 still counts as a last state.
    recordLastState_(std::move(*next));
  }
  delays_.erase(delays_.begin(), next);
}

Delay* Entity::getLastDelay_(const std::string& key) const
{
  const auto found = lastDelays_.find(key);
  return found == lastDelays_.end() ? nullptr : found->second.get();
}

void Entity::writeGeneric_(double t0, double t1)
{
  std::vector<std::unique_ptr<GenericDataDelay>> kept;
  for (std::unique_ptr<GenericDataDelay>& generic : generics_)
  {
    if (generic->time() >= t1)
    {
      kept.push_back(std::move(generic));
      continue;
    }
    if (t0 > generic->time() + generic->duration())
      continue;
    // For a window of 10 to 20, an item at 5 lasting 20 is first trimmed to start at 10 and last
    // 15; below, it is written lasting 10, and a remainder of 5 waits at 20.
    if (t0 > generic->time())
    {
      generic->setDuration(generic->duration() - (t0 - generic->time()));
      generic->setTime(t0);
    }
    if (generic->time() + generic->duration() > t1)
    {
      // Taken before the duration is shortened, since the item's end is derived from it.
      const double rest = generic->time() + generic->duration() - t1;
      generic->setDuration(t1 - generic->time());
      auto remainder = std::make_unique<GenericDataDelay>(*generic);
      remainder->setTime(t1);
      remainder->setDuration(rest);
      kept.push_back(std::move(remainder));
    }
    generic->write(t0, t1);
  }
  generics_ = std::move(kept);
}

double Entity::transitionOrScenarioTime_() const
{
  return inTransition_ ? transitionTime_ : format_.scenarioTime();
}

ChildEntity::ChildEntity(FileFormat& format, unsigned long uniqueId, unsigned long mapIndex, Entity& host,
  DOVeri::PIScenarioObjectType_t type)
  : Entity(format, uniqueId, mapIndex, type), host_(host)
{
}

void ChildEntity::remove(double t, std::vector<Entity*>& removed)
{
  host_.losingChild(this);
  close(startTime_, t);
  // A copy is walked because each child's remove calls losingChild on this entity, which erases
  // from children_.
  const std::vector<ChildEntity*> children = children_;
  for (ChildEntity* child : children)
  {
    removed.push_back(child);
    child->remove(t, removed);
  }
}

void ChildEntity::configure(double t, bool keepActive)
{
  Entity::configure(t, keepActive);
  if (!keepActive)
  {
    startTime_ = -1.0;
    lastDataTime_ = -1.0;
  }
}

Scenario::Scenario(FileFormat& format, unsigned long uniqueId)
  : Entity(format, uniqueId, uniqueId, DOVeri::PI_OBJECT_NONE)
{
}

void Scenario::close(double t0, double t1)
{
  writeDelay_(t0, t1);
  writeGeneric_(t0, t1);
  for (ChildEntity* child : children_)
    child->close(startTime_, t1);
}

void Scenario::remove(double t, std::vector<Entity*>& removed)
{
  if (active_)
    close(startTime_, t);
  const std::vector<ChildEntity*> children = children_;
  for (ChildEntity* child : children)
  {
    removed.push_back(child);
    child->remove(endTime(), removed);
  }
}

void Scenario::configure(double t, bool keepActive)
{
  Entity::configure(t, keepActive);
  startTime_ = -1.0;
}

bool Scenario::pending(double, double) const
{
  return !delays_.empty();
}

void Scenario::writeHeader(double t)
{
  // Nothing queued is written here; delays held until now go out with the next addDelay or close.
  active_ = true;
  startTime_ = t;
  format_.writeScenarioHeader(SCENARIO_HEADER_VERSION);
}

}
