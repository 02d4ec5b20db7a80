/*
 * Keeps a branch of the layer tree in step with the time-stamped image layers of the current map.
 * Layers reported by the map only put their group's name into a set and start a timer; when it
 * fires, the named groups are rebuilt from the map and the branch is saved. In the other
 * direction, a group's stored earth-file text is turned back into layers, or its layers are taken
 * off the map. The time layer manager decides which group a layer belongs to, so it must be set
 * before a map is read. While code changes a group item to mirror the map, that item's signals are
 * blocked so that the change does not run the user's slots.
 */
#include "extensions/mapeditor/layers/TimedLayerIntegration.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <QAction>
#include <QBrush>
#include <QDateTime>
#include <osgEarth/Map>
#include <osgEarth/MapCallback>
#include <osgEarth/MapNode>
#include "core/time/Clock.h"
#include "core/time/OrdinalTimeFormatter.h"
#include "core/time/TimeStamp.h"
#include "kelNotify/Notify.h"
#include "kelVis/AlphaColorFilter.h"
#include "pluginapi/LayerManager.h"
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/view/TimestampedLayerManager.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"

namespace Orvane::MapEditor
{

const QString TIMED_LAYERS_SETTINGS_KEY = "Private/Timed Layers";

// These keys name values kept on tree items in memory. The settings keys further down name what is
// written out, so the two sets are separate even where their strings agree.
const QString TimedLayerIntegration::USERDATA_LAYER_KEY = "layer";
const QString TimedLayerIntegration::USERDATA_EXTENTS_KEY = "extents";
const QString TimedLayerIntegration::USERDATA_XML_KEY = "xml";
const QString TimedLayerIntegration::USERDATA_NAME_KEY = "name";
const QString TimedLayerIntegration::USERDATA_WEIGHT_KEY = "weight";
const QString TimedLayerIntegration::USERDATA_DATETIME_KEY = "datetime";

namespace
{

// Restoring looks values up by these same strings, so changing one leaves that part of earlier
// saved groups unread.
const QString SETTINGS_TEXT_KEY = "text";
const QString SETTINGS_XML_KEY = "xml";
const QString SETTINGS_EXTENTS_KEY = "extents";
const QString SETTINGS_OPACITY_KEY = "opacity";
const QString SETTINGS_LAYERS_KEY = "layers";
const QString SETTINGS_NAME_KEY = "name";
const QString SETTINGS_WEIGHT_KEY = "weight";
const QString SETTINGS_DATETIME_KEY = "datetime";

/// Appends the extents of the second list that are not yet in the first, in order of first appearance.
void mergeDataExtents(std::vector<osgEarth::DataExtent>& merged, const std::vector<osgEarth::DataExtent>& more)
{
  // Each candidate is compared with all extents kept so far, so repeats within the second list are
  // dropped too: {A, B} merged with {B, C, C} gives {A, B, C}.
  for (const osgEarth::DataExtent& extent : more)
  {
    if (std::find(merged.begin(), merged.end(), extent) == merged.end())
      merged.push_back(extent);
  }
}

bool sameOpacity(double a, double b)
{
  return std::abs(a - b) < 1e-6;
}

}

/// Tells the group of time-stamped layers coming into the map and leaving it.
class TimedLayerIntegration::MapListener : public osgEarth::MapCallback
{
public:
  explicit MapListener(TimedLayerIntegration* group) : group_(group) {}

  // Only marks the group, making its item if needed. The children are built later, so a batch of
  // added layers costs one rebuild.
  void onLayerAdded(osgEarth::Layer* layer, unsigned) override
  {
    auto* image = dynamic_cast<osgEarth::ImageLayer*>(layer);
    const kelQt::TimestampedLayerManager* manager = group_->timedLayerManager_.data();
    if (image && manager && manager->layerIsTimed(image))
      group_->addLayerChildToTree_(*image);
  }

  void onLayerRemoved(osgEarth::Layer* layer, unsigned) override
  {
    const auto* image = dynamic_cast<const osgEarth::ImageLayer*>(layer);
    const kelQt::TimestampedLayerManager* manager = group_->timedLayerManager_.data();
    if (!image || !manager)
      return;
    // The group name comes from the manager, not from the tree, so the rebuild depends on the
    // manager still knowing the layer when the map reports its removal.
    const std::string group = manager->getLayerTimeGroup(image);
    if (!group.empty())
      group_->markDirty_(group);
  }

private:
  // Not owned. The group takes the listener off the map in its destructor and whenever the map
  // changes, so this pointer is not used after the group is gone.
  TimedLayerIntegration* group_;
};

TimedLayerIntegration::TimedLayerIntegration(Extensions::LayerManager& layerManager, kelQt::Settings& settings,
  QObject* parent)
  : BaseLayerIntegration(settings, parent),
    layerManager_(layerManager),
    rootNode_(layerManager.topLevelItem()->addChild(tr("Timestamped Layers"), 500)),
    mapListener_(new MapListener(this)),
    timeFormatter_(std::make_unique<kelCore::OrdinalTimeFormatter>())
{
  // Registering the types by name lets Qt carry them as arguments of queued signals.
  qRegisterMetaType<osgEarth::ImageLayer*>("osgEarth::ImageLayer*");
  qRegisterMetaType<std::vector<osgEarth::DataExtent>>("std::vector<osgEarth::DataExtent>");
  // Several layers share one group item, so the resolver updates that item itself, taking the
  // alpha filter into account, and returns null in every case.
  opacityCallback_->setNodeResolver([this](osgEarth::VisibleLayer* layer) -> Extensions::AbstractLayerItem* {
    if (const auto* image = dynamic_cast<const osgEarth::ImageLayer*>(layer))
      processExternalOpacityChange(*image);
    return nullptr;
  });
  rootNode_->setDeletable(false);
  rootNode_->setToolTip(kelQt::formatTooltip(tr("Timestamped Layers"), tr("Layers whose display is managed by time stamp.")));
  connect(rootNode_, &Extensions::AbstractLayerItem::rightClicked, this, &TimedLayerIntegration::rightClickedNode);
  // A single shot of zero length fires once when control is back in the event loop. Starting it
  // again while it is pending still gives one timeout, so twenty layers added in a row lead to one
  // pass.
  dirtyTimer_.setSingleShot(true);
  dirtyTimer_.setInterval(0);
  connect(&dirtyTimer_, &QTimer::timeout, this, &TimedLayerIntegration::processDirtyGroups_);
  // Runs before a manager, clock or map has been set, so restoring must work from the settings
  // alone.
  restoreFromSettings_();
}

// The listener holds a plain pointer to this object and the map shares ownership of the listener,
// so it has to come off the map here. Saving needs no map, only the tree items.
TimedLayerIntegration::~TimedLayerIntegration()
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (mapNode_.lock(mapNode) && mapNode->getMap())
    mapNode->getMap()->removeMapCallback(mapListener_.get());
  saveToSettings_();
}

// Only the connection changes here; the tree is not rebuilt. processMapChange_ returns early
// without a manager, before it registers the listener, so the manager has to be in place when the
// map arrives.
void TimedLayerIntegration::setTimedLayerManager(kelQt::TimestampedLayerManager* manager)
{
  // The old manager may live on, and without this its layer changes would go on recolouring the
  // children.
  if (timedLayerManager_)
    disconnect(timedLayerManager_, nullptr, this, nullptr);
  timedLayerManager_ = manager;
  if (manager)
  {
    connect(manager, &kelQt::TimestampedLayerManager::currentTimedLayerChanged, this, &TimedLayerIntegration::activateLayer_);
  }
}

void TimedLayerIntegration::setClock(kelCore::Clock* clock)
{
  // A plain pointer that does not notice the clock's end: the owner must pass null here before
  // destroying the clock.
  clock_ = clock;
}

Extensions::AbstractLayerItem* TimedLayerIntegration::rootItem() const
{
  return rootNode_.data();
}

double TimedLayerIntegration::layerOpacity(const osgEarth::ImageLayer& layer)
{
  if (const kelVis::AlphaColorFilter* filter = kelVis::AlphaColorFilter::find(&layer))
  {
    // The filter's offset holds the threshold in x and the fully opaque value in y, so opacity is
    // 1 - x / y: (0.6, 0.8) gives 0.25. A zero y would divide by zero and is reported as opaque.
    const osg::Vec2f offset = filter->getAlphaOffset();
    return offset.y() == 0.f ? 1.0 : 1.0 - offset.x() / offset.y();
  }
  return layer.getOpacity();
}

void TimedLayerIntegration::setLayerOpacity(osgEarth::ImageLayer& layer, double opacity)
{
  if (kelVis::AlphaColorFilter* filter = kelVis::AlphaColorFilter::find(&layer))
  {
    // The opaque value stays as it is and only the threshold moves, the inverse of layerOpacity:
    // with 0.8 and an opacity of 0.25, x becomes 0.8 * 0.75 = 0.6.
    const float opaque = filter->getAlphaOffset().y();
    filter->setAlphaOffset(osg::Vec2f(opaque * (1.f - static_cast<float>(opacity)), opaque));
  }
  else
    layer.setOpacity(static_cast<float>(opacity));
}

void TimedLayerIntegration::processExternalOpacityChange(const osgEarth::ImageLayer& layer)
{
  if (!timedLayerManager_ || !rootNode_)
    return;
  // An empty name means that the layer is in no time group; it then has no item and nothing is
  // shown.
  const std::string group = timedLayerManager_->getLayerTimeGroup(&layer);
  Extensions::AbstractLayerItem* item = group.empty() ? nullptr : rootNode_->findChild(QString::fromStdString(group));
  const double opacity = layerOpacity(layer);
  if (!item || sameOpacity(opacity, item->opacity()))
    return;
  // Without the block, the item's opacityChanged would run setGroupOpacity_ and spread this one
  // layer's opacity over the whole group.
  const bool blocked = item->blockSignals(true);
  item->setOpacity(opacity);
  item->blockSignals(blocked);
}

// Leaves the previous map, resets the branch, then reads the new map if there is one. Groups
// without layers in the new map stay in the tree, unchecked, with their text, so they can still be
// put on it.
void TimedLayerIntegration::processMapChange_(osgEarth::MapNode* previous)
{
  if (previous && previous->getMap())
    previous->getMap()->removeMapCallback(mapListener_.get());
  // The keys are addresses of layers of the previous map and must not be matched against layers of
  // the new one.
  layerNodes_.clear();
  if (rootNode_)
  {
    rootNode_->forEachDescendant([](Extensions::AbstractLayerItem* item) {
      if (!item->isCheckable() || item->checkState() == Qt::Unchecked)
        return;
      // Unblocked, the unchecking would look like the user switching the group off and could act
      // on the new map.
      const bool blocked = item->blockSignals(true);
      item->setCheckState(Qt::Unchecked);
      item->setUserData(USERDATA_LAYER_KEY, QVariant());
      item->blockSignals(blocked);
    });
  }
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap() || !timedLayerManager_ || !rootNode_)
    return;
  // Referenced pointers keep the layers alive while the plain pointers gathered from them below
  // are in use.
  std::vector<osg::ref_ptr<osgEarth::ImageLayer>> imageLayers;
  mapNode->getMap()->getLayers(imageLayers);
  std::vector<osgEarth::ImageLayer*> timed;
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : imageLayers)
  {
    if (layer.valid() && !timedLayerManager_->getLayerTimeGroup(layer.get()).empty())
      timed.push_back(layer.get());
  }
  // Each existing group shows the opacity of its own first layer, whether or not a rebuild was pending.
  std::set<std::string> seen;
  for (osgEarth::ImageLayer* layer : timed)
  {
    const std::string name = timedLayerManager_->getLayerTimeGroup(layer);
    Extensions::AbstractLayerItem* group = rootNode_->findChild(QString::fromStdString(name));
    // Inserting into the set fails from the second layer of a group on, so with layers at 0.4 and
    // 0.9, in that order, the group shows 0.4.
    if (!group || !seen.insert(name).second)
      continue;
    removeAllChildren_(*group);
    const bool blocked = group->blockSignals(true);
    group->setOpacity(layerOpacity(*layer));
    group->blockSignals(blocked);
  }
  // Makes the items of groups that the tree does not have yet and marks every group found, so the
  // children appear with the next timer pass.
  for (osgEarth::ImageLayer* layer : timed)
    addLayerChildToTree_(*layer);
  // Registered after the existing layers have been read; from here on the listener reports the
  // changes.
  mapNode->getMap()->addMapCallback(mapListener_.get());
}

int TimedLayerIntegration::addLayerChildToTree_(osgEarth::ImageLayer& layer)
{
  if (!timedLayerManager_ || !rootNode_)
    return 1;
  const std::string group = timedLayerManager_->getLayerTimeGroup(&layer);
  const QString text = QString::fromStdString(group);
  // The layer's opacity is used only when it brings a new group. A layer joining an existing group
  // leaves the opacity shown there unchanged.
  if (!rootNode_->findChild(text))
    createGroupNode_(text, layerOpacity(layer));
  markDirty_(group);
  return 0;
}

void TimedLayerIntegration::markDirty_(const std::string& group)
{
  // The set drops repeats, so a group touched by many layers is rebuilt once per pass.
  dirtyGroups_.insert(group);
  dirtyTimer_.start();
}

void TimedLayerIntegration::processDirtyGroups_()
{
  // The names are moved out before the loop, so a group marked during a rebuild goes into the
  // member set and gets a pass of its own. The clear is needed because a moved-from set has no
  // guaranteed content.
  const std::set<std::string> groups = std::move(dirtyGroups_);
  dirtyGroups_.clear();
  for (const std::string& group : groups)
    processDirtyGroup_(group);
  // The record follows every change of the groups, so an abnormal end loses none of them.
  saveToSettings_();
}

// Layers come in map order and are held by reference. An empty result can mean no map or no
// manager as well as a group without layers, and callers treat these alike.
std::vector<osg::ref_ptr<osgEarth::ImageLayer>> TimedLayerIntegration::getLayersForGroup_(const std::string& group) const
{
  std::vector<osg::ref_ptr<osgEarth::ImageLayer>> layers;
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap() || !timedLayerManager_)
    return layers;
  std::vector<osg::ref_ptr<osgEarth::ImageLayer>> imageLayers;
  mapNode->getMap()->getLayers(imageLayers);
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : imageLayers)
  {
    if (layer.valid() && timedLayerManager_->getLayerTimeGroup(layer.get()) == group)
      layers.push_back(layer);
  }
  return layers;
}

// Rebuilds one group from what the map holds now, not from what was reported, so an addition and a
// removal in the same pass need no special order. A group whose item has gone in the meantime is
// skipped.
void TimedLayerIntegration::processDirtyGroup_(const std::string& name)
{
  Extensions::AbstractLayerItem* group = rootNode_ ? rootNode_->findChild(QString::fromStdString(name)) : nullptr;
  if (!group)
    return;
  const std::vector<osg::ref_ptr<osgEarth::ImageLayer>> layers = getLayersForGroup_(name);
  // Covers the whole rebuild, and both ways out restore the earlier state. Otherwise setting the
  // check mark would ask for layers that are already on the map.
  const bool blocked = group->blockSignals(true);
  if (layers.empty())
  {
    // Only the check mark goes. Text, extents and children stay, so the group can still be saved
    // and put back on the map.
    group->setCheckState(Qt::Unchecked);
    group->blockSignals(blocked);
    return;
  }
  group->setCheckState(Qt::Checked);
  // Taken while the layers are on the map: once they are removed, this text is what addLayerToMap_
  // rebuilds them from.
  group->setUserData(USERDATA_XML_KEY, QString::fromStdString(serializeTimedGroup_(name)));
  removeAllChildren_(*group);

  // A child's weight is its rank in time order, so children stay in time order across years.
  std::vector<std::pair<kelCore::TimeStamp, osgEarth::ImageLayer*>> timed;
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : layers)
  {
    const kelCore::TimeStamp time = timedLayerManager_->getLayerTime(layer.get());
    // A layer without a finite time gets no child, yet it stays part of the group's text and
    // follows the group's opacity.
    if (time != kelCore::INFINITE_TIME_STAMP)
      timed.emplace_back(time, layer.get());
  }
  // The stable sort leaves layers with equal times in map order, so their ranks do not change from
  // one rebuild to the next.
  std::stable_sort(timed.begin(), timed.end(),
    [](const auto& a, const auto& b) { return a.first < b.first; });
  // May match none of the children; then all of them are drawn dark grey.
  const osgEarth::ImageLayer* current = timedLayerManager_->getCurrentTimedLayer(name);
  std::vector<osgEarth::DataExtent> groupExtents;
  for (size_t rank = 0; rank < timed.size(); ++rank)
  {
    const kelCore::TimeStamp& time = timed[rank].first;
    osgEarth::ImageLayer* layer = timed[rank].second;
    const QString text = QString::fromStdString(timeFormatter_->toString(time, 1970, 0));
    Extensions::AbstractLayerItem* child =
      createLayerNode_(*group, text, QString::fromStdString(layer->getName()), static_cast<int>(rank));
    child->setUserData(USERDATA_LAYER_KEY, QVariant::fromValue(layer));
    // The cast drops what is below a millisecond: 12.3456 s becomes 12345 ms. "Jump to Time" goes
    // to this stored time, not to the layer's exact one.
    const auto msecs = static_cast<qint64>(1000.0 * time.secondsSinceRefYear(1970).toDouble());
    child->setUserData(USERDATA_DATETIME_KEY, QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC));
    // Lets activateLayer_ recolour this child without a rebuild when the current layer changes.
    layerNodes_[layer] = child;
    child->setForeground(QBrush(layer == current ? Qt::black : Qt::darkGray));
    const std::vector<osgEarth::DataExtent>& extents = layer->getDataExtents();
    child->setUserData(USERDATA_EXTENTS_KEY, QVariant::fromValue(extents));
    // The group's own extents are the union of its children's, each distinct extent once.
    mergeDataExtents(groupExtents, extents);
  }
  group->setUserData(USERDATA_EXTENTS_KEY, QVariant::fromValue(groupExtents));
  group->blockSignals(blocked);
}

// Returns the existing item of that name with its opacity updated, or makes a new one. Because
// names are looked up first, a restored group is used again when its layers show up on a map.
Extensions::AbstractLayerItem* TimedLayerIntegration::createGroupNode_(const QString& name, double opacity)
{
  if (Extensions::AbstractLayerItem* existing = rootNode_->findChild(name))
  {
    const bool blocked = existing->blockSignals(true);
    existing->setOpacity(opacity);
    existing->blockSignals(blocked);
    return existing;
  }
  Extensions::AbstractLayerItem* group = rootNode_->addChild(name, 0);
  group->setCheckable(true);
  group->setToolTip(kelQt::formatTooltip(name, tr("Grouping of timestamped image layers.  Only one child can be active at a time.")));
  group->setCheckState(Qt::Checked);
  group->setDeletable(true);
  group->setSupportsOpacity(true);
  group->setOpacity(opacity);
  // The connections come after the initial check mark and opacity, so setting those up runs none
  // of these slots.
  connectSignals_(group);
  connect(group, &Extensions::AbstractLayerItem::opacityChanged, this, &TimedLayerIntegration::setGroupOpacity_);
  // Removing a group by the user also updates the saved record, once the item is gone.
  connect(group, &QObject::destroyed, this, [this]() { saveToSettings_(); }, Qt::QueuedConnection);
  return group;
}

// Children only display: they cannot be checked, faded or deleted on their own, as these actions
// belong to the whole group.
Extensions::AbstractLayerItem* TimedLayerIntegration::createLayerNode_(Extensions::AbstractLayerItem& group,
  const QString& text, const QString& name, int weight)
{
  Extensions::AbstractLayerItem* child = group.addChild(text, weight);
  child->setDeletable(false);
  child->setSupportsOpacity(false);
  child->setCheckable(false);
  child->setToolTip(kelQt::formatTooltip(name,
    tr("Timed layer %1 under the group %2, at time %3.").arg(name, group.text(), text)));
  // Name and weight are kept on the item because saving reads them from there, with no layer at
  // hand.
  child->setUserData(USERDATA_NAME_KEY, name);
  child->setUserData(USERDATA_WEIGHT_KEY, weight);
  child->setForeground(QBrush(Qt::darkGray));
  using Extensions::AbstractLayerItem;
  connect(child, &AbstractLayerItem::doubleClicked, this, &TimedLayerIntegration::centerOnLayer_);
  connect(child, &AbstractLayerItem::selectionChanged, this, &TimedLayerIntegration::showLatLonOutline_);
  // Direct slots run in the order of connection, so "Jump to Time" is in the menu before the right
  // click is passed on.
  connect(child, &AbstractLayerItem::rightClicked, this, &TimedLayerIntegration::addToMenu_);
  connect(child, &AbstractLayerItem::rightClicked, this, &TimedLayerIntegration::rightClickedNode);
  return child;
}

void TimedLayerIntegration::removeAllChildren_(Extensions::AbstractLayerItem& group)
{
  const int count = group.childCount();
  for (int i = 0; i < count; ++i)
  {
    // Index 0 each time, because removing a child moves the next one to the front; counting
    // upwards would skip every second child.
    Extensions::AbstractLayerItem* child = group.child(0);
    // A child outlives its layer's map and keeps the address, which a later layer may have taken: only
    // the child's own entry goes.
    const auto entry = layerNodes_.find(layerForNode_(*child));
    if (entry != layerNodes_.end() && entry->second == child)
      layerNodes_.erase(entry);
    layerManager_.removeItem(child);
  }
}

void TimedLayerIntegration::activateLayer_(const osgEarth::ImageLayer* newLayer, const osgEarth::ImageLayer* oldLayer)
{
  // The old layer is handled first, so if both are the same layer it ends up black. Either may be
  // null or have no child, and is then passed over.
  for (const auto& [layer, black] : {std::pair(oldLayer, false), std::pair(newLayer, true)})
  {
    const auto found = layer ? layerNodes_.find(layer) : layerNodes_.end();
    if (found != layerNodes_.end() && found->second)
      found->second->setForeground(QBrush(black ? Qt::black : Qt::darkGray));
  }
}

// Reaches only layers on the map. For a group that is off the map the item alone keeps the value,
// and addLayerToMap_ applies it later.
void TimedLayerIntegration::setGroupOpacity_(double opacity, Extensions::AbstractLayerItem* groupNode)
{
  if (!groupNode)
    return;
  // A layer's change can come back to this same item through the resolver set in the constructor;
  // the item must not signal while its layers are being changed one by one.
  const bool blocked = groupNode->blockSignals(true);
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : getLayersForGroup_(groupNode->text().toStdString()))
    setLayerOpacity(*layer, opacity);
  groupNode->blockSignals(blocked);
}

void TimedLayerIntegration::addToMenu_(kelQt::WeightedMenuManager* menu, Extensions::AbstractLayerItem* node)
{
  if (!menu || !node || !clock_ || clock_->isLiveMode())
    return;
  const QDateTime when = node->userData(USERDATA_DATETIME_KEY).toDateTime();
  if (!when.isValid())
    return;
  const kelCore::TimeStamp time(1970, kelCore::Seconds(when.toMSecsSinceEpoch() / 1000.0));
  // Both ends count as inside: with a clock running from 100 s to 200 s, a layer at 200 s gets the
  // action and one at 201 s does not.
  if (clock_->startTime() > time || clock_->endTime() < time)
    return;
  // The menu is the action's parent, so the action is deleted along with it.
  auto* action = new QAction(tr("Jump to Time"), menu->topLevelMenu());
  connect(action, &QAction::triggered, this, [this, time]() {
    // Checked again because setClock may have been given null between opening the menu and
    // choosing the action.
    if (clock_)
      clock_->setTime(time);
  });
  menu->insertMenuAction(nullptr, 0, action);
}

int TimedLayerIntegration::addGeoExtent_(const Extensions::AbstractLayerItem& item,
  std::vector<osgEarth::DataExtent>& extents) const
{
  // Fails only when no extents were ever stored. A stored empty list succeeds and adds nothing.
  if (!item.userData(USERDATA_EXTENTS_KEY).isValid())
    return 1;
  const std::vector<osgEarth::DataExtent> own = itemExtents_(item, USERDATA_EXTENTS_KEY);
  extents.insert(extents.end(), own.begin(), own.end());
  return 0;
}

osgEarth::VisibleLayer* TimedLayerIntegration::layerForNode_(const Extensions::AbstractLayerItem& item) const
{
  const QVariant layer = item.userData(USERDATA_LAYER_KEY);
  // Gives null for items without a stored layer, such as group items and restored children.
  return layer.canConvert<osgEarth::ImageLayer*>() ? layer.value<osgEarth::ImageLayer*>() : nullptr;
}

// Gives the group's item, not the layer's child, so all layers of one group lead to the same item.
Extensions::AbstractLayerItem* TimedLayerIntegration::findNodeForLayer_(const osgEarth::VisibleLayer& layer) const
{
  const auto* image = dynamic_cast<const osgEarth::ImageLayer*>(&layer);
  if (!image || !timedLayerManager_ || !rootNode_)
    return nullptr;
  return rootNode_->findChild(QString::fromStdString(timedLayerManager_->getLayerTimeGroup(image)));
}

std::string TimedLayerIntegration::serializeTimedGroup_(const std::string& group) const
{
  const std::vector<osg::ref_ptr<osgEarth::ImageLayer>> layers = getLayersForGroup_(group);
  if (layers.empty())
    return std::string();
  // The writer takes a whole map node, so the group's live layers are put into a temporary map
  // that holds nothing else.
  osg::ref_ptr<osgEarth::Map> map = new osgEarth::Map;
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : layers)
    map->addLayer(layer.get());
  const osg::ref_ptr<osgEarth::MapNode> mapNode = new osgEarth::MapNode(map.get());
  // Time control is off while writing, so every layer is written with its own visibility.
  const bool timingWasActive = timedLayerManager_->timingActive();
  timedLayerManager_->setTimingActive(false);
  std::ostringstream text;
  kelQt::EarthFileText::write(mapNode.get(), text, kelQt::EarthFileText::Options());
  timedLayerManager_->setTimingActive(timingWasActive);
  // Takes the shared layers out of the temporary map before it is released; the caller's map still
  // holds them.
  map->clear();
  return text.str();
}

int TimedLayerIntegration::addLayerToMap_(Extensions::AbstractLayerItem& item)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap() || !item.isCheckable())
    return 1;
  const std::vector<osg::ref_ptr<osgEarth::Layer>> layers =
    kelQt::EarthFileText::deserializeLayers(item.userData(USERDATA_XML_KEY).toString().toStdString());
  // A text that gives back no layer leaves nothing to show: the group is marked failed, not loaded.
  if (layers.empty())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to deserialize the layers of time group: "
                                               << item.text().toStdString() << "\n";
    return 1;
  }
  osgEarth::Map& map = *mapNode->getMap();
  // Groups the additions into one map update. The group's children are not made here: the listener
  // marks the group and the timer pass builds them.
  map.beginUpdate();
  for (const osg::ref_ptr<osgEarth::Layer>& layer : layers)
    map.addLayer(layer.get());
  map.endUpdate();
  // Must follow the additions, as it finds the layers through the map. It puts the item's opacity
  // in place of the one written in the text.
  setGroupOpacity_(item.opacity(), &item);
  return 0;
}

int TimedLayerIntegration::removeLayerFromMap_(const Extensions::AbstractLayerItem& item)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap() || !item.isCheckable())
    return 1;
  // Collected before the first removal, and the references keep each layer alive until the update
  // has ended. No layer found counts as a failure.
  const std::vector<osg::ref_ptr<osgEarth::ImageLayer>> layers = getLayersForGroup_(item.text().toStdString());
  if (layers.empty())
    return 1;
  osgEarth::Map& map = *mapNode->getMap();
  map.beginUpdate();
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : layers)
    map.removeLayer(layer.get());
  map.endUpdate();
  return 0;
}

// Writes the whole list anew, so a group no longer in the tree drops out of the record.
void TimedLayerIntegration::saveToSettings_() const
{
  // If the tree has gone before this object, the last record is kept and not overwritten with an
  // empty one.
  if (!rootNode_)
    return;
  QVariantList groups;
  for (int i = 0; i < rootNode_->childCount(); ++i)
  {
    const Extensions::AbstractLayerItem* group = rootNode_->child(i);
    // A group just made has no children until its first rebuild, so it enters the record only
    // after that.
    if (nodeHasError_(*group) || group->childCount() == 0)
      continue;
    QVariantList children;
    for (int j = 0; j < group->childCount(); ++j)
    {
      const Extensions::AbstractLayerItem* child = group->child(j);
      QVariantMap saved;
      saved[SETTINGS_TEXT_KEY] = child->text();
      saved[SETTINGS_NAME_KEY] = child->userData(USERDATA_NAME_KEY);
      saved[SETTINGS_WEIGHT_KEY] = child->userData(USERDATA_WEIGHT_KEY);
      // The layer pointer is left out, as an address means nothing in a later run; name, time and
      // extents are enough to show the child.
      saved[SETTINGS_DATETIME_KEY] = child->userData(USERDATA_DATETIME_KEY);
      saved[SETTINGS_EXTENTS_KEY] = variantFromExtents_(itemExtents_(*child, USERDATA_EXTENTS_KEY));
      children.append(saved);
    }
    QVariantMap saved;
    saved[SETTINGS_TEXT_KEY] = group->text();
    saved[SETTINGS_XML_KEY] = group->userData(USERDATA_XML_KEY).toString();
    saved[SETTINGS_EXTENTS_KEY] = variantFromExtents_(itemExtents_(*group, USERDATA_EXTENTS_KEY));
    saved[SETTINGS_OPACITY_KEY] = group->opacity();
    saved[SETTINGS_LAYERS_KEY] = children;
    groups.append(saved);
  }
  settings_.setValue(TIMED_LAYERS_SETTINGS_KEY, groups);
}

void TimedLayerIntegration::restoreFromSettings_()
{
  for (const QVariant& element : settings_.value(TIMED_LAYERS_SETTINGS_KEY).toList())
  {
    const QVariantMap saved = element.toMap();
    const QString text = saved.value(SETTINGS_TEXT_KEY).toString();
    const QString xml = saved.value(SETTINGS_XML_KEY).toString();
    // The text is the lookup name and the xml is what the layers are rebuilt from, so a record
    // without either is of no use.
    if (text.isEmpty() || xml.isEmpty())
      continue;
    Extensions::AbstractLayerItem* group = createGroupNode_(text, saved.value(SETTINGS_OPACITY_KEY, 1.0).toDouble());
    group->setUserData(USERDATA_XML_KEY, xml);
    std::vector<osgEarth::DataExtent> extents;
    extentsFromVariant_(saved.value(SETTINGS_EXTENTS_KEY), extents);
    group->setUserData(USERDATA_EXTENTS_KEY, QVariant::fromValue(extents));
    // Restored children carry no layer and no entry in layerNodes_. They are replaced by bound
    // ones when the group is next rebuilt with layers on the map.
    for (const QVariant& layerElement : saved.value(SETTINGS_LAYERS_KEY).toList())
    {
      const QVariantMap layer = layerElement.toMap();
      Extensions::AbstractLayerItem* child = createLayerNode_(*group, layer.value(SETTINGS_TEXT_KEY).toString(),
        layer.value(SETTINGS_NAME_KEY).toString(), layer.value(SETTINGS_WEIGHT_KEY).toInt());
      child->setUserData(USERDATA_DATETIME_KEY, layer.value(SETTINGS_DATETIME_KEY).toDateTime());
      std::vector<osgEarth::DataExtent> layerExtents;
      extentsFromVariant_(layer.value(SETTINGS_EXTENTS_KEY), layerExtents);
      child->setUserData(USERDATA_EXTENTS_KEY, QVariant::fromValue(layerExtents));
    }
  }
}

}
