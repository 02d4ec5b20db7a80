/*
 * Centres the focused view on entities chosen in the entity tree, if need be after moving the
 * clock to a time at which an inactive entity has data to show. Opening the context menu makes
 * updateCenterEnable_ judge the selection, switch the centre action on or off and leave the time
 * to move to in newTime_. A later request to centre on one entity sets the clock to that time and
 * then centres by force. Throughout, -1.0 stands for no time. The managers are locked before each
 * use, and nothing happens once a needed one is gone.
 */
#include "qttoolkit/entitylists/CenterEntity.h"

#include <vector>
#include <QMenu>
#include "core/time/Clock.h"
#include "core/time/TimeFormatterRegistry.h"
#include "core/time/TimeStamp.h"
#include "kelData/MemoryDataStore.h"
#include "kelVis/EntityNode.h"
#include "kelVis/View.h"
#include "qttoolkit/entitytree/EntityTreeComposite.h"

namespace kelQt {

namespace {

/// The last moment before a command that switches data draw off.
constexpr double BEFORE_SWITCH_OFF = 0.000001;

/// Whether the command sets data draw: its preferences, their common preferences and the flag are all present.
bool setsDataDraw(const kelData::CustomRenderingCommand& command)
{
  // Presence has to be tested at each level, because an unset flag would otherwise read as its
  // default and look like a command to switch drawing.
  return command.has_updateprefs() && command.updateprefs().has_commonprefs() &&
    command.updateprefs().commonprefs().has_datadraw();
}

// Means something only for a command that setsDataDraw() accepts; for others it yields the default
// value.
bool dataDrawOf(const kelData::CustomRenderingCommand& command)
{
  return command.updateprefs().commonprefs().datadraw();
}

}

CenterEntity::CenterEntity(kelVis::FocusManager& focusManager, kelVis::ScenarioManager& scenarioManager, QObject* parent)
  : QObject(parent),
    focusManager_(&focusManager),
    scenarioManager_(&scenarioManager)
{
}

CenterEntity::~CenterEntity() = default;

// Needed only for selections of several entities. Without this manager such a selection is
// ignored, while centring on a single entity still works.
void CenterEntity::setCentroidManager(kelVis::CentroidManager* centroidManager)
{
  centroidManager_ = centroidManager;
}

// Asks the focused view which node it would tether to for the entity and takes the entity node at
// or above that one. Returns null when a manager is gone or no view has the focus. The pointer
// does not keep the node alive, so callers use it at once and do not store it.
kelVis::EntityNode* CenterEntity::getViewCenterableNode(uint64_t id) const
{
  osg::ref_ptr<kelVis::ScenarioManager> scenario;
  osg::ref_ptr<kelVis::FocusManager> focus;
  if (!scenarioManager_.lock(scenario) || !focusManager_.lock(focus))
    return nullptr;
  const kelVis::View* view = focus->getFocusedView();
  if (!view)
    return nullptr;
  return kelVis::EntityNode::findAncestor(view->getModelNodeForTether(scenario->find(id)));
}

// Tethers the focused view to the entity. Unless force is set, a node that is inactive or hidden
// is left alone. centerOnEntity_ sets force because it may just have moved the clock for an entity
// that was inactive.
void CenterEntity::centerOnEntity(uint64_t id, bool force)
{
  osg::ref_ptr<kelVis::ScenarioManager> scenario;
  osg::ref_ptr<kelVis::FocusManager> focus;
  if (!scenarioManager_.lock(scenario) || !focusManager_.lock(focus))
    return;
  kelVis::EntityNode* node = getViewCenterableNode(id);
  if (!node)
    return;
  if (!force && !(node->isActive() && node->isVisible()))
    return;
  if (kelVis::View* view = focus->getFocusedView())
    view->tetherCamera(node);
}

// The one-argument form that bind() connects to a double click; it does not force.
void CenterEntity::centerOnEntity(uint64_t id)
{
  centerOnEntity(id, false);
}

void CenterEntity::centerOnSelection(const QList<uint64_t>& ids)
{
  if (ids.isEmpty())
    return;
  // A single entity is tethered and must be active and visible. Several go to the centroid manager
  // instead, without that test here.
  if (ids.size() == 1)
  {
    centerOnEntity(ids.front(), false);
    return;
  }
  osg::ref_ptr<kelVis::CentroidManager> centroids;
  osg::ref_ptr<kelVis::ScenarioManager> scenario;
  osg::ref_ptr<kelVis::FocusManager> focus;
  if (!centroidManager_.lock(centroids) || !scenarioManager_.lock(scenario) || !focusManager_.lock(focus))
    return;
  std::vector<kelVis::EntityNode*> nodes;
  for (const uint64_t id : ids)
  {
    // Ids that have no node in the scenario are left out of the centring.
    if (kelVis::EntityNode* node = scenario->find(id))
      nodes.push_back(node);
  }
  centroids->centerViewOn(nodes, focus->getFocusedView());
}

// The centre entity, the composite and the data store are kept by reference and must outlive this
// object.
BindCenterEntityToEntityTreeComposite::BindCenterEntityToEntityTreeComposite(CenterEntity& centerEntity,
  EntityTreeComposite& composite, kelData::DataStore& dataStore, QObject* parent)
  : QObject(parent),
    centerEntity_(centerEntity),
    composite_(composite),
    dataStore_(dataStore),
    timeFormatter_(std::make_unique<kelCore::TimeFormatterRegistry>(false)),
    timeFormat_(kelCore::TIMEFORMAT_ORDINAL),
    timePrecision_(3),
    newTime_(-1.0)
{
}

BindCenterEntityToEntityTreeComposite::~BindCenterEntityToEntityTreeComposite() = default;

// Call this once: each call adds another set of connections, and a second set would run the
// handlers twice for one signal.
void BindCenterEntityToEntityTreeComposite::bind(bool centerOnDoubleClick)
{
  connect(&composite_, &EntityTreeComposite::rightClickMenuRequested, this,
    &BindCenterEntityToEntityTreeComposite::updateCenterEnable_);
  // Goes through this object so that the clock can be moved before centring. Selections go
  // straight to the centre entity, because a time is only ever found for a single entity.
  connect(&composite_, &EntityTreeComposite::centerOnEntityRequested, this,
    &BindCenterEntityToEntityTreeComposite::centerOnEntity_);
  connect(&composite_, &EntityTreeComposite::centerOnSelectionRequested, &centerEntity_, &CenterEntity::centerOnSelection);
  if (!centerOnDoubleClick)
    return;
  // A double click does not force and does not touch the clock, so it has no effect on an inactive
  // entity.
  connect(&composite_, &EntityTreeComposite::itemDoubleClicked, &centerEntity_,
    QOverload<uint64_t>::of(&CenterEntity::centerOnEntity));
  // Otherwise a double click would expand the item as well as centre on it.
  composite_.setExpandsOnDoubleClick(false);
}

// Takes effect the next time updateCenterEnable_ builds its note.
void BindCenterEntityToEntityTreeComposite::setTimeFormat(kelCore::TimeFormat timeFormat)
{
  timeFormat_ = timeFormat;
}

void BindCenterEntityToEntityTreeComposite::setTimePrecision(unsigned int precision)
{
  timePrecision_ = precision;
}

void BindCenterEntityToEntityTreeComposite::updateCenterEnable_()
{
  // Cleared first, so that a time found for an earlier selection cannot move the clock for this
  // one.
  newTime_ = -1.0;
  const QList<uint64_t> ids = composite_.selectedItems();
  const QString inactive = tr("Inactive entity selected");
  if (ids.isEmpty())
  {
    composite_.setUseCenterAction(false, tr("No entities selected"));
    return;
  }
  for (const uint64_t id : ids)
  {
    const kelVis::EntityNode* node = centerEntity_.getViewCenterableNode(id);
    // One id without a node, or one that is active but hidden, switches the action off for the
    // whole selection. Inactive nodes get past this test and are judged below.
    if (!node || (node->isActive() && !node->isVisible()))
    {
      composite_.setUseCenterAction(false, inactive);
      return;
    }
    if (node->isActive())
      continue;
    // An inactive entity is acceptable only on its own, since the clock can move to just one time,
    // and only when there is a clock that may be moved.
    if (ids.size() > 1 || !movableClock_())
    {
      composite_.setUseCenterAction(false, inactive);
      return;
    }
    // Other object types leave newTime_ at -1.0 and are turned down just below.
    const kelData::ObjectType type = dataStore_.objectType(id);
    if (type == kelData::PLATFORM)
      newTime_ = getPlatformNearestTime_(id);
    else if (type == kelData::CUSTOM_RENDERING)
      newTime_ = getCustomRenderingNearestTime_(id);
    if (newTime_ == -1.0)
    {
      composite_.setUseCenterAction(false, inactive);
      return;
    }
  }
  QString note;
  // The note names a time only when centring would move the clock; for active entities it stays
  // empty.
  if (newTime_ != -1.0)
  {
    const int year = dataStore_.referenceYear();
    // newTime_ counts seconds relative to the data store's reference year, so both are needed for
    // a full time stamp.
    const kelCore::TimeStamp stamp(year, kelCore::Seconds(newTime_));
    note = "Time " + QString::fromStdString(
      timeFormatter_->toString(timeFormat_, stamp, year, static_cast<unsigned short>(timePrecision_)));
  }
  composite_.setUseCenterAction(true, note);
}

void BindCenterEntityToEntityTreeComposite::centerOnEntity_(uint64_t id)
{
  if (newTime_ != -1.0)
  {
    // Asked for again because the clock may have gone live or been locked since the menu opened.
    // In that case the time stays as it is and only the centring is done.
    if (kelCore::Clock* clock = movableClock_())
      clock->setTime(kelCore::TimeStamp(dataStore_.referenceYear(), kelCore::Seconds(newTime_)));
  }
  centerEntity_.centerOnEntity(id, true);
}

// Returns the clock bound to the data store, or null when the store is not a memory store, has no
// clock, or has one that is in live mode or has its controls disabled.
kelCore::Clock* BindCenterEntityToEntityTreeComposite::movableClock_() const
{
  const auto* memoryStore = dynamic_cast<const kelData::MemoryDataStore*>(&dataStore_);
  kelCore::Clock* clock = memoryStore ? memoryStore->boundClock() : nullptr;
  if (!clock || clock->controlsDisabled() || clock->isLiveMode())
    return nullptr;
  return clock;
}

// Finds the time of the platform's update closest to the data store's current time, or -1.0 when
// it has no updates or its preferences hide it. Moving the clock could not make a hidden platform
// appear.
double BindCenterEntityToEntityTreeComposite::getPlatformNearestTime_(uint64_t id) const
{
  {
    // The inner block ends the transaction before the updates are read; the preferences are not
    // used beyond it.
    kelData::DataStore::Transaction txn;
    const kelData::PlatformPrefs* prefs = dataStore_.platformPrefs(id, &txn);
    if (!prefs || !prefs->commonprefs().draw() || !prefs->commonprefs().datadraw())
      return -1.0;
  }
  const kelData::DataStore::PlatformUpdateSlice* slice = dataStore_.platformUpdateSlice(id);
  if (!slice || slice->numItems() == 0)
    return -1.0;
  const double time = dataStore_.updateTime();
  // The iterator stands between the updates up to and including the current time and those after
  // it, so peeking each way gives the two candidates.
  const auto iterator = slice->upper_bound(time);
  const kelData::PlatformUpdate* next = iterator.peekNext();
  const kelData::PlatformUpdate* previous = iterator.peekPrevious();
  // The slice is not empty, so when nothing follows there must be an update before.
  if (!next)
    return previous->time();
  if (!previous)
    return next->time();
  // A tie goes to the earlier update. At time 10, updates at 8 and 12 give 8, while updates at 8
  // and 11 give 11.
  return (time - previous->time() > next->time() - time) ? next->time() : previous->time();
}

// Finds the time closest to now at which the commands have data draw on, or -1.0. Unlike for
// platforms, the data draw preference is not tested here, because commands switch it over time and
// are searched instead.
double BindCenterEntityToEntityTreeComposite::getCustomRenderingNearestTime_(uint64_t id) const
{
  {
    kelData::DataStore::Transaction txn;
    const kelData::CustomRenderingPrefs* prefs = dataStore_.customRenderingPrefs(id, &txn);
    if (!prefs || !prefs->commonprefs().draw())
      return -1.0;
  }
  const kelData::DataStore::CustomRenderingCommandSlice* slice = dataStore_.customRenderingCommandSlice(id);
  if (!slice || slice->numItems() == 0)
    return -1.0;
  const double time = dataStore_.updateTime();
  const double earlier = getCustomRenderingEarlierTime_(time, *slice);
  const double later = getCustomRenderingLaterTime_(time, *slice);
  // When only one direction yields a time, that one is used; when neither does, the result is
  // -1.0.
  if (earlier == -1.0)
    return later;
  if (later == -1.0)
    return earlier;
  // At time 10, with 7.999999 before and 15 after, the distances are 2.000001 and 5, so the
  // earlier time wins. It also wins a tie.
  return (time - earlier > later - time) ? later : earlier;
}

// Walks back from the current time to the last command that sets data draw, skipping those that do
// not. If it switched drawing on, drawing is still on and the current time itself is returned. If
// it switched drawing off at 8, the result is 7.999999, just before the switch.
double BindCenterEntityToEntityTreeComposite::getCustomRenderingEarlierTime_(double time,
  const kelData::DataStore::CustomRenderingCommandSlice& slice)
{
  auto iterator = slice.upper_bound(time);
  while (const kelData::CustomRenderingCommand* command = iterator.previous())
  {
    if (setsDataDraw(*command))
      return dataDrawOf(*command) ? time : command->time() - BEFORE_SWITCH_OFF;
  }
  return -1.0;
}

// Walks forward to the first later command that sets data draw. If it switches drawing on, its own
// time is the answer. If it switches drawing off, drawing is taken to be on until then, so the
// current time is returned.
double BindCenterEntityToEntityTreeComposite::getCustomRenderingLaterTime_(double time,
  const kelData::DataStore::CustomRenderingCommandSlice& slice)
{
  auto iterator = slice.upper_bound(time);
  while (const kelData::CustomRenderingCommand* command = iterator.next())
  {
    if (setsDataDraw(*command))
      return dataDrawOf(*command) ? command->time() : time;
  }
  return -1.0;
}

}
