/*
 * Ties the items of one tree branch to visible layers on the map, matching them by layer name.
 * Layers reported by the map pass an acceptance function and are bound to an item, which then
 * holds the layer's address, extents and earth-file text, while a table leads from the address
 * back to the item. When the layer or the map goes, the item is unbound but keeps its text, from
 * which the layer can be built again. Setting the settings key restores saved items, so the root
 * item and the opacity support need to be set first.
 */
#include "extensions/mapeditor/layers/VisibleLayerIntegration.h"

#include <osgEarth/Map>
#include <osgEarth/MapCallback>
#include <osgEarth/MapNode>
#include "kelNotify/Notify.h"
#include "pluginapi/LayerManager.h"
#include "qttoolkit/mapdata/EarthFileText.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane::MapEditor
{

const QString VisibleLayerIntegration::USERDATA_LAYER_KEY = "layer";
const QString VisibleLayerIntegration::USERDATA_EXTENTS_KEY = "extents";
const QString VisibleLayerIntegration::USERDATA_XML_KEY = "xml";
const QString VisibleLayerIntegration::USERDATA_IS_MAPEDITOR = "mapeditor";
const QString VisibleLayerIntegration::SETTINGS_TEXT_KEY = "text";
const QString VisibleLayerIntegration::SETTINGS_XML_KEY = "xml";
const QString VisibleLayerIntegration::SETTINGS_EXTENTS_KEY = "extents";
const QString VisibleLayerIntegration::SETTINGS_OPACITY_KEY = "opacity";

namespace
{

/// Reports a layer that could not be opened or put on the map, as the base marks its item.
void reportFailure(const char* what, const osgEarth::VisibleLayer& layer)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Visible layer \"" << layer.getName() << "\" could not be " << what
                                             << ".\n";
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Source: " << layer.getStatus().codeName()
                                             << " | Message: " << layer.getStatus().message() << "\n";
}

}

/// Tells the group of visible layers coming into the map and leaving it.
class VisibleLayerIntegration::MapListener : public osgEarth::MapCallback
{
public:
  explicit MapListener(VisibleLayerIntegration* group) : group_(group) {}
  void onLayerAdded(osgEarth::Layer* layer, unsigned) override { group_->layerAdded_(layer); }
  void onLayerRemoved(osgEarth::Layer* layer, unsigned) override { group_->layerRemoved_(layer); }

private:
  // Not owned. The destructor and each map change take the listener off the map, so it does not
  // outlive its use of this pointer.
  VisibleLayerIntegration* group_;
};

VisibleLayerIntegration::VisibleLayerIntegration(kelQt::Settings& settings, QObject* parent)
  : BaseLayerIntegration(settings, parent),
    mapListener_(new MapListener(this))
{
  qRegisterMetaType<osgEarth::VisibleLayer*>("osgEarth::VisibleLayer*");
  qRegisterMetaType<std::vector<osgEarth::DataExtent>>("std::vector<osgEarth::DataExtent>");
  // Looks up by address, so a layer that is not bound gives null, and so does one whose item has
  // been deleted, because the table holds guarded pointers.
  opacityCallback_->setNodeResolver([this](osgEarth::VisibleLayer* layer) -> Extensions::AbstractLayerItem* {
    const auto found = layers_.find(layer);
    return found == layers_.end() ? nullptr : found->second.data();
  });
}

// The map may outlive this object and would go on calling the listener, so that is removed first.
// The items are then saved from the tree.
VisibleLayerIntegration::~VisibleLayerIntegration()
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (mapNode_.lock(mapNode) && mapNode->getMap())
    mapNode->getMap()->removeMapCallback(mapListener_.get());
  saveToSettings_();
}

void VisibleLayerIntegration::createRootItem(Extensions::LayerManager& manager, const QString& name, int weight,
  const QString& description)
{
  // An existing branch of this name is reused, so it may already have children, and setSettingsKey
  // then restores nothing into it.
  root_ = manager.topLevelItem()->getOrCreateChild(name, weight);
  connect(root_, &Extensions::AbstractLayerItem::rightClicked, this, &VisibleLayerIntegration::rightClickedNode);
  root_->setDeletable(false);
  root_->setToolTip(kelQt::formatTooltip(name, description));
}

void VisibleLayerIntegration::setSupportsOpacity(bool supports)
{
  // Read when items are created, bound or saved; items already in the tree are not revised. Set it
  // before the settings key so that restored items get their opacity.
  supportsOpacity_ = supports;
}

void VisibleLayerIntegration::setExtentsFromLayerFunction(const ExtentsFunction& function)
{
  // Optional: without it, a bound item stores an empty list of extents.
  extentsFunction_ = function;
}

void VisibleLayerIntegration::setAcceptableLayerFunction(const AcceptanceFunction& function)
{
  // Without this function no layer from the map is bound, neither those already there nor those
  // added later. It is not applied to the map again when set, so it belongs before the map.
  acceptanceFunction_ = function;
}

void VisibleLayerIntegration::setSettingsKey(const QString& key)
{
  settingsKey_ = key;
  // Restores only into an empty branch, so a later change of key cannot mix saved items with those
  // already shown. Without a root item nothing is read.
  if (root_ && root_->childCount() == 0)
    restoreFromSettings_();
}

Extensions::AbstractLayerItem* VisibleLayerIntegration::rootItem() const
{
  return root_.data();
}

// Layers are found again by item text, so after a rename the item must follow or findNodeForLayer_
// would miss it.
void VisibleLayerIntegration::updateLayerNames()
{
  if (!root_)
    return;
  root_->forEachDescendant([this](Extensions::AbstractLayerItem* item) {
    const osgEarth::VisibleLayer* layer = layerForNode_(*item);
    if (!layer || !item->userData(USERDATA_IS_MAPEDITOR).isValid())
      return;
    const QString name = QString::fromStdString(layer->getName());
    // An unchanged name is not written, which spares the item a needless update.
    if (item->text() != name)
      item->setText(name);
  });
}

void VisibleLayerIntegration::restoreFromSettings_()
{
  if (settingsKey_.isEmpty())
    return;
  for (const QVariant& element : settings_.value(settingsKey_).toList())
  {
    const QVariantMap saved = element.toMap();
    const QString text = saved.value(SETTINGS_TEXT_KEY).toString();
    const QString xml = saved.value(SETTINGS_XML_KEY).toString();
    // Without a name the item could not be matched to its layer, and without the xml the layer
    // could not be built.
    if (text.isEmpty() || xml.isEmpty())
      continue;
    Extensions::AbstractLayerItem* item = root_->getOrCreateChild(text, 0);
    item->setDeletable(true);
    item->setCheckable(true);
    // No layer stands behind a restored item yet; checking it builds one from the stored text.
    item->setCheckState(Qt::Unchecked);
    item->setSupportsOpacity(supportsOpacity_);
    if (supportsOpacity_)
      item->setOpacity(saved.value(SETTINGS_OPACITY_KEY, 1.0).toDouble());
    std::vector<osgEarth::DataExtent> extents;
    extentsFromVariant_(saved.value(SETTINGS_EXTENTS_KEY), extents);
    item->setUserData(USERDATA_EXTENTS_KEY, QVariant::fromValue(extents));
    item->setUserData(USERDATA_XML_KEY, xml);
    item->setUserData(USERDATA_IS_MAPEDITOR, true);
    // Connected after the state above is set, so restoring is not taken for the user's doing.
    connectSignals_(item);
  }
}

void VisibleLayerIntegration::saveToSettings_() const
{
  // Without a key there is nowhere to write, and without the tree the earlier record is left as it
  // is.
  if (settingsKey_.isEmpty() || !root_)
    return;
  QVariantList list;
  for (int i = 0; i < root_->childCount(); ++i)
  {
    const Extensions::AbstractLayerItem* item = root_->child(i);
    if (nodeHasError_(*item))
      continue;
    QVariantMap saved;
    saved[SETTINGS_TEXT_KEY] = item->text();
    saved[SETTINGS_EXTENTS_KEY] = variantFromExtents_(itemExtents_(*item, USERDATA_EXTENTS_KEY));
    saved[SETTINGS_XML_KEY] = item->userData(USERDATA_XML_KEY);
    if (supportsOpacity_)
      saved[SETTINGS_OPACITY_KEY] = item->opacity();
    list.append(saved);
  }
  settings_.setValue(settingsKey_, list);
}

// Makes the item stand for this layer, replacing any earlier binding. The caller must have put the
// layer on the map, since the item is shown as checked.
void VisibleLayerIntegration::setNodeLayer_(Extensions::AbstractLayerItem& item, osgEarth::VisibleLayer& layer)
{
  // Drops the earlier layer's table entry. If a second layer named "Roads" takes over the item,
  // removing the first one later finds no entry and leaves the item checked.
  if (const osgEarth::VisibleLayer* previous = layerForNode_(item))
    layers_.erase(previous);
  // Unblocked, the check mark would ask for a layer that is already on the map.
  const bool blocked = item.blockSignals(true);
  item.setCheckState(Qt::Checked);
  if (supportsOpacity_)
    item.setOpacity(layer.getOpacity());
  item.setUserData(USERDATA_LAYER_KEY, QVariant::fromValue(&layer));
  item.setUserData(USERDATA_EXTENTS_KEY, QVariant::fromValue(
    extentsFunction_ ? extentsFunction_(layer) : std::vector<osgEarth::DataExtent>()));
  // Written now because the layer may be gone by the time the item is checked again or saved.
  item.setUserData(USERDATA_XML_KEY, QString::fromStdString(kelQt::EarthFileText::serializeLayer(layer)));
  item.setUserData(USERDATA_IS_MAPEDITOR, true);
  layers_[&layer] = &item;
  item.blockSignals(blocked);
}

// Needs a root item, which both callers check before calling.
void VisibleLayerIntegration::createNodeForExistingLayer_(osgEarth::VisibleLayer& layer)
{
  Extensions::AbstractLayerItem* item = findNodeForLayer_(layer);
  if (!item)
  {
    item = root_->getOrCreateChild(QString::fromStdString(layer.getName()), 0);
    item->setDeletable(true);
    item->setCheckable(true);
    item->setCheckState(Qt::Checked);
    item->setSupportsOpacity(supportsOpacity_);
    // Only a new item is connected here; one found by name already has its connections, and a
    // second set would run each slot twice.
    connectSignals_(item);
  }
  setNodeLayer_(*item, layer);
}

// Text, extents and the marker stay, so the item can be checked again. The table entry is left to
// the caller.
void VisibleLayerIntegration::unbind_(Extensions::AbstractLayerItem& item) const
{
  const bool blocked = item.blockSignals(true);
  item.setCheckState(Qt::Unchecked);
  item.setUserData(USERDATA_LAYER_KEY, QVariant());
  item.blockSignals(blocked);
}

void VisibleLayerIntegration::processMapChange_(osgEarth::MapNode* previous)
{
  if (previous && previous->getMap())
    previous->getMap()->removeMapCallback(mapListener_.get());
  // The addresses belong to the previous map's layers and must not be matched with new ones.
  layers_.clear();
  if (root_)
  {
    root_->forEachDescendant([this](Extensions::AbstractLayerItem* item) {
      // Leaves alone items in the branch that do not carry this class's marker, as the branch can
      // be shared.
      if (item->isCheckable() && item->checkState() != Qt::Unchecked && item->userData(USERDATA_IS_MAPEDITOR).isValid())
        unbind_(*item);
    });
  }
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap())
    return;
  if (acceptanceFunction_ && root_)
  {
    std::vector<osg::ref_ptr<osgEarth::VisibleLayer>> visibleLayers;
    mapNode->getMap()->getLayers(visibleLayers);
    for (const osg::ref_ptr<osgEarth::VisibleLayer>& layer : visibleLayers)
    {
      if (layer.valid() && acceptanceFunction_(*layer))
        createNodeForExistingLayer_(*layer);
    }
    for (const osg::ref_ptr<osgEarth::VisibleLayer>& layer : visibleLayers)
    {
      Extensions::AbstractLayerItem* item = layer.valid() ? findNodeForLayer_(*layer) : nullptr;
      if (item)
        setNodeLayer_(*item, *layer);
    }
  }
  // Registered even without an acceptance function, because layerAdded_ checks for one at each
  // call.
  mapNode->getMap()->addMapCallback(mapListener_.get());
}

void VisibleLayerIntegration::layerAdded_(osgEarth::Layer* layer)
{
  auto* visible = dynamic_cast<osgEarth::VisibleLayer*>(layer);
  if (!acceptanceFunction_ || !root_ || !visible || !acceptanceFunction_(*visible))
    return;
  if (Extensions::AbstractLayerItem* item = findNodeForLayer_(*visible))
    setNodeLayer_(*item, *visible);
  else
    createNodeForExistingLayer_(*visible);
}

void VisibleLayerIntegration::layerRemoved_(osgEarth::Layer* layer)
{
  // A layer of another kind casts to null, which is not in the table since only real layers are
  // entered. Layers that were never bound end here too.
  const auto found = layers_.find(dynamic_cast<osgEarth::VisibleLayer*>(layer));
  if (found == layers_.end())
    return;
  // The item may have been deleted while its layer stayed on the map; then only the entry goes.
  if (found->second)
    unbind_(*found->second);
  layers_.erase(found);
}

// Builds a fresh layer from the item's text. A failure before the layer is added leaves the map
// untouched.
int VisibleLayerIntegration::addLayerToMap_(Extensions::AbstractLayerItem& item)
{
  const QVariant xml = item.userData(USERDATA_XML_KEY);
  if (!xml.isValid() || xml.toString().isEmpty())
    return 1;
  const osg::ref_ptr<osgEarth::VisibleLayer> layer = kelQt::EarthFileText::deserializeLayer(xml.toString().toStdString());
  if (!layer)
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to deserialize layer: " << item.text().toStdString() << "\n";
    return 1;
  }
  // Set before the layer is opened and added, so it first appears with the opacity shown on the
  // item and not the one in the text.
  if (supportsOpacity_)
    layer->setOpacity(static_cast<float>(item.opacity()));
  if (layer->open().isError())
  {
    reportFailure("opened", *layer);
    return 1;
  }
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap())
    return 1;
  // The item is not bound here: adding the layer runs the listener, and layerAdded_ finds the item
  // by the layer's name.
  mapNode->getMap()->addLayer(layer.get());
  if (layer->getStatus().isError())
  {
    reportFailure("created", *layer);
    return 1;
  }
  return 0;
}

int VisibleLayerIntegration::removeLayerFromMap_(const Extensions::AbstractLayerItem& item)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  // The reference keeps the layer alive through the removal, during which layerRemoved_ unbinds
  // the item.
  const osg::ref_ptr<osgEarth::VisibleLayer> layer = layerForNode_(item);
  if (!mapNode_.lock(mapNode) || !mapNode->getMap() || !layer)
    return 1;
  mapNode->getMap()->removeLayer(layer.get());
  return 0;
}

int VisibleLayerIntegration::addGeoExtent_(const Extensions::AbstractLayerItem& item,
  std::vector<osgEarth::DataExtent>& extents) const
{
  // An item without stored extents is a failure; one with an empty list succeeds and adds nothing.
  if (!item.userData(USERDATA_EXTENTS_KEY).isValid())
    return 1;
  const std::vector<osgEarth::DataExtent> own = itemExtents_(item, USERDATA_EXTENTS_KEY);
  extents.insert(extents.end(), own.begin(), own.end());
  return 0;
}

osgEarth::VisibleLayer* VisibleLayerIntegration::layerForNode_(const Extensions::AbstractLayerItem& item) const
{
  const QVariant layer = item.userData(USERDATA_LAYER_KEY);
  // Null once unbind_ has cleared the value, and for restored items not yet bound.
  return layer.canConvert<osgEarth::VisibleLayer*>() ? layer.value<osgEarth::VisibleLayer*>() : nullptr;
}

// The name is the only link from a layer to its item, so layers of the same name share one item.
Extensions::AbstractLayerItem* VisibleLayerIntegration::findNodeForLayer_(const osgEarth::VisibleLayer& layer) const
{
  return root_ ? root_->findChild(QString::fromStdString(layer.getName())) : nullptr;
}

}
