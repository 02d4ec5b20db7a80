/*
 * Links the items of a layer tree to the osgEarth layers behind them. connectSignals_ routes an
 * item's clicks, toggles, selection and opacity to the slots here, which reach the layer through
 * layerForNode_, addLayerToMap_ and removeLayerFromMap_. Opacity also flows back: while an item is
 * selected, a shared callback on its layer updates the item. Selected items are remembered, and
 * their extents are redrawn as outlines after a selection or setting change. The map node and
 * focus manager are observed, not owned, so they are locked before use.
 */
#include <algorithm>
#include <cmath>
#include <QBrush>
#include <QTimer>
#include <osg/Group>
#include <osgEarth/MapNode>
#include <osgEarth/SpatialReference>
#include <osgEarth/VisibleLayer>
#include "extensions/mapeditor/layers/BaseLayerIntegration.h"
#include "extensions/mapeditor/layers/LayerOutlines.h"
#include "kelNotify/Notify.h"
#include "kelUtil/RecenterEyeOnArea.h"
#include "kelVis/FocusManager.h"
#include "qttoolkit/settings/BoundBooleanSetting.h"

namespace Orvane::MapEditor
{

// The layer tree's item signals are connected by signature: the items' meta-object belongs to the host.

const QString BaseLayerIntegration::USERDATA_ERROR_STRING = "error";
const QString BaseLayerIntegration::OUTLINE_SETTING = "Map Editor/Layer Manager Outline";

namespace
{
/// Opacities closer than this are the same.
constexpr double OPACITY_TOLERANCE = 1e-6;
}

void OpacityUpdateCallback::setNodeResolver(const NodeResolver& resolver)
{
  // An empty resolver switches the callback off; the destructor relies on this.
  nodeResolver_ = resolver;
}

bool OpacityUpdateCallback::hasNodeResolver() const
{
  return static_cast<bool>(nodeResolver_);
}

void OpacityUpdateCallback::onOpacityChanged(osgEarth::VisibleLayer* layer)
{
  if (!nodeResolver_)
    return;
  Extensions::AbstractLayerItem* item = nodeResolver_(layer);
  // The tolerance absorbs the rounding between double and float: 0.3 in the two types differs by
  // about 1.2e-8 and counts as equal.
  if (!item || std::fabs(item->opacity() - layer->getOpacity()) < OPACITY_TOLERANCE)
    return;
  // The item's opacityChanged comes back with the same value and stops at the test above.
  item->setOpacity(layer->getOpacity());
}

const QBrush& BaseLayerIntegration::loadSuccessBrush()
{
  static const QBrush brush(Qt::black);
  return brush;
}

const QBrush& BaseLayerIntegration::loadErrorBrush()
{
  static const QBrush brush(Qt::darkGray);
  return brush;
}

BaseLayerIntegration::BaseLayerIntegration(kelQt::Settings& settings, QObject* parent)
  : QObject(parent),
    settings_(settings),
    opacityCallback_(new OpacityUpdateCallback),
    outlineSetting_(new kelQt::BoundBooleanSetting(this, settings, OUTLINE_SETTING,
      kelQt::Settings::MetaData::makeBoolean(false, tr("Draw outline borders for layers when selected."),
        kelQt::Settings::ADVANCED)))
{
  connect(outlineSetting_, &kelQt::BoundBooleanSetting::valueChanged, this, &BaseLayerIntegration::redrawOutlines_);
}

BaseLayerIntegration::~BaseLayerIntegration()
{
  // Layers can hold the shared callback longer than this object lives; without a resolver it
  // returns at once instead of calling into a destroyed object.
  opacityCallback_->setNodeResolver(OpacityUpdateCallback::NodeResolver());
  // The parent group has its own reference, which would keep the outlines in the scene.
  if (outlines_.valid() && outlines_->getNumParents() == 1)
    outlines_->getParent(0)->removeChild(outlines_.get());
}

void BaseLayerIntegration::setMapNode(osgEarth::MapNode* mapNode)
{
  // Holds the old node alive until processMapChange_ is done with it; null when there was none or
  // it is already gone.
  osg::ref_ptr<osgEarth::MapNode> previous;
  mapNode_.lock(previous);
  if (previous.get() == mapNode)
    return;
  // Stored first, so that processMapChange_ finds the new node in mapNode_ and gets the old one as
  // its argument.
  mapNode_ = mapNode;
  processMapChange_(previous.get());
}

void BaseLayerIntegration::setFocusManager(kelVis::FocusManager* focusManager)
{
  focusManager_ = focusManager;
}

void BaseLayerIntegration::createOutlineGroup(osg::Group* parent)
{
  if (outlines_.valid() || !parent)
    return;
  outlines_ = new LayerOutlines;
  parent->addChild(outlines_.get());
}

void BaseLayerIntegration::connectSignals_(Extensions::AbstractLayerItem* item)
{
  using Extensions::AbstractLayerItem;
  connect(item, &AbstractLayerItem::doubleClicked, this, &BaseLayerIntegration::centerOnLayer_);
  connect(item, &AbstractLayerItem::selectionChanged, this, &BaseLayerIntegration::showLatLonOutline_);
  connect(item, &AbstractLayerItem::toggled, this, &BaseLayerIntegration::addOrRemoveLayer_);
  connect(item, &AbstractLayerItem::rightClicked, this, &BaseLayerIntegration::rightClickedNode);
  if (!item->supportsOpacity())
    return;
  connect(item, &AbstractLayerItem::opacityChanged, this, &BaseLayerIntegration::setOpacity_);
  connect(item, &AbstractLayerItem::selectionChanged, this, &BaseLayerIntegration::attachOpacityListener_);
}

bool BaseLayerIntegration::nodeHasError_(const Extensions::AbstractLayerItem& item) const
{
  // Written by addOrRemoveLayer_; an item without the value counts as free of error.
  const QVariant error = item.userData(USERDATA_ERROR_STRING);
  return error.isValid() && error.toBool();
}

// Stores an extent under plain keys that extentFromVariant_ reads back; the two must use the same
// names.
QVariant BaseLayerIntegration::variantFromExtent_(const osgEarth::DataExtent& extent)
{
  QVariantMap map;
  if (const osgEarth::SpatialReference* srs = extent.getSRS())
  {
    map["hinit"] = QString::fromStdString(srs->getHorizInitString());
    map["vinit"] = QString::fromStdString(srs->getVertInitString());
  }
  map["west"] = extent.west();
  map["south"] = extent.south();
  // West 170 with a width of 20 gives 190, which becomes -170 in a geographic reference, so an
  // extent across the date line has east below west.
  map["east"] = extent.normalizeX(extent.west() + extent.width());
  map["north"] = extent.south() + extent.height();
  if (extent.description().isSet())
    map["desc"] = QString::fromStdString(extent.description().get());
  // Written only when set: the reader tests for the key, so level 0 stays distinct from no level.
  if (extent.minLevel().isSet())
    map["minlvl"] = extent.minLevel().get();
  if (extent.maxLevel().isSet())
    map["maxlvl"] = extent.maxLevel().get();
  return map;
}

QVariant BaseLayerIntegration::variantFromExtents_(const std::vector<osgEarth::DataExtent>& extents)
{
  QVariantList list;
  for (const osgEarth::DataExtent& extent : extents)
  {
    if (static_cast<size_t>(list.size()) == MAX_EXTENTS)
      break;
    list.append(variantFromExtent_(extent));
  }
  return list;
}

osgEarth::DataExtent BaseLayerIntegration::extentFromVariant_(const QVariant& variant)
{
  const QVariantMap map = variant.toMap();
  const osgEarth::SpatialReference* srs = osgEarth::SpatialReference::create(
    map.value("hinit").toString().toStdString(), map.value("vinit").toString().toStdString());
  const osgEarth::GeoExtent geoExtent(srs, map.value("west").toDouble(), map.value("south").toDouble(),
    map.value("east").toDouble(), map.value("north").toDouble());
  osgEarth::DataExtent extent = map.value("desc").isValid()
    ? osgEarth::DataExtent(geoExtent, map.value("desc").toString().toStdString())
    : osgEarth::DataExtent(geoExtent);
  if (map.value("minlvl").isValid())
    extent.minLevel() = map.value("minlvl").toUInt();
  if (map.value("maxlvl").isValid())
    extent.maxLevel() = map.value("maxlvl").toUInt();
  return extent;
}

void BaseLayerIntegration::extentsFromVariant_(const QVariant& variant, std::vector<osgEarth::DataExtent>& extents)
{
  // The caller's old contents go even when the variant holds no list, which then leaves the vector
  // empty.
  extents.clear();
  for (const QVariant& element : variant.toList())
    extents.push_back(extentFromVariant_(element));
}

std::vector<osgEarth::DataExtent> BaseLayerIntegration::itemExtents_(const Extensions::AbstractLayerItem& item,
  const QString& key)
{
  const QVariant extents = item.userData(key);
  // User data that is missing or of another type gives an empty vector.
  return extents.canConvert<std::vector<osgEarth::DataExtent>>() ? extents.value<std::vector<osgEarth::DataExtent>>()
                                                                  : std::vector<osgEarth::DataExtent>();
}

void BaseLayerIntegration::centerOnLayer_(Orvane::Extensions::AbstractLayerItem* item)
{
  osg::ref_ptr<kelVis::FocusManager> focusManager;
  if (!item || !focusManager_.lock(focusManager))
    return;
  std::vector<osgEarth::DataExtent> extents;
  // A nonzero result means there is no extent to go to, and the view stays where it is.
  if (addGeoExtent_(*item, extents) != 0)
    return;
  const std::vector<osgEarth::GeoExtent> area(extents.begin(), extents.end());
  kelUtil::RecenterEyeOnArea(focusManager.get()).centerOn(area, 0.0);
}

void BaseLayerIntegration::setOpacity_(double opacity, Orvane::Extensions::AbstractLayerItem* item)
{
  osgEarth::VisibleLayer* layer = item ? layerForNode_(*item) : nullptr;
  if (layer)
    layer->setOpacity(static_cast<float>(opacity));
}

void BaseLayerIntegration::showLatLonOutline_(bool selected, Orvane::Extensions::AbstractLayerItem* item)
{
  const auto found = std::find(selectedItems_.begin(), selectedItems_.end(), item);
  if (selected)
  {
    // An item is listed once, however often its selection is reported.
    if (found != selectedItems_.end())
      return;
    selectedItems_.emplace_back(item);
  }
  else
  {
    selectedItems_.erase(std::remove(selectedItems_.begin(), selectedItems_.end(), item), selectedItems_.end());
  }
  // Runs once control is back in the event loop, so selection changes made in the same turn are
  // seen together; with this object as context, the call lapses if it is destroyed first.
  if (outlines_.valid())
    QTimer::singleShot(0, this, &BaseLayerIntegration::redrawOutlines_);
}

void BaseLayerIntegration::attachOpacityListener_(bool selected, Orvane::Extensions::AbstractLayerItem* item)
{
  osgEarth::VisibleLayer* layer = item ? layerForNode_(*item) : nullptr;
  if (!layer)
    return;
  if (!selected)
  {
    // An unselected item is not kept up to date; the next selection copies the opacity anew.
    layer->removeCallback(opacityCallback_.get());
    return;
  }
  layer->addCallback(opacityCallback_.get());
  // Unblocked, setOpacity would send the value back to the layer it was just read from. The
  // earlier blocking state is restored afterwards, not simply switched off.
  const bool blocked = item->blockSignals(true);
  item->setOpacity(layer->getOpacity());
  item->blockSignals(blocked);
}

void BaseLayerIntegration::addOrRemoveLayer_(bool checked, Orvane::Extensions::AbstractLayerItem* item)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!item || !mapNode_.lock(mapNode) || !mapNode->getMap())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Invalid map, unable to modify layer.\n";
    return;
  }
  if (!checked)
  {
    removeLayerFromMap_(*item);
    return;
  }
  const int result = addLayerToMap_(*item);
  // Nonzero means failure, marked twice: by the dark gray text for the user and by the flag that
  // nodeHasError_ reads.
  item->setForeground(result != 0 ? loadErrorBrush() : loadSuccessBrush());
  item->setUserData(USERDATA_ERROR_STRING, result != 0);
}

void BaseLayerIntegration::redrawOutlines_()
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!outlines_.valid() || !mapNode_.lock(mapNode))
    return;
  // Cleared before the setting is tested, so switching outlines off removes those drawn.
  outlines_->clearOutlines();
  if (!outlineSetting_->value())
    return;
  std::vector<osgEarth::DataExtent> extents;
  bool purge = false;
  for (const QPointer<Extensions::AbstractLayerItem>& item : selectedItems_)
  {
    // The limit counts the extents of the selected items together, in the order of selection.
    if (extents.size() >= MAX_EXTENTS)
      break;
    // The item was deleted and its QPointer became null. Erasing waits until the loop is over,
    // since it would invalidate the loop's iterators.
    if (!item)
      purge = true;
    else
      addGeoExtent_(*item, extents);
  }
  if (!extents.empty())
    outlines_->addOutlines(*mapNode, extents, osgEarth::Color::Yellow);
  if (purge)
  {
    selectedItems_.erase(std::remove(selectedItems_.begin(), selectedItems_.end(), nullptr), selectedItems_.end());
  }
}

}
