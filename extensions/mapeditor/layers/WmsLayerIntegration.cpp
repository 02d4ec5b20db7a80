/*
 * Keeps a tree group of WMS servers in step with the WMS image layers on the map. An address from
 * the settings, the add-server dialog or a map layer becomes a pending row and a background query,
 * whose answer fills the row with layer items. Putting an item's layer on the map does not bind
 * the two directly: the map's callback does, through layers_ and the item's user data. Those
 * bindings are raw pointers, so they are dropped when the layer leaves the map or the map is
 * replaced.
 */
#include <set>
#include <QAction>
#include <QBrush>
#include <QFont>
#include <QUrl>
#include <osgEarth/Map>
#include <osgEarth/MapCallback>
#include <osgEarth/MapNode>
#include "core/text/StringUtils.h"
#include "extensions/mapeditor/layers/WmsLayerIntegration.h"
#include "kelNotify/Notify.h"
#include "pluginapi/LayerManager.h"
#include "qttoolkit/settings/Settings.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane::MapEditor
{

// A string list of server addresses, read in the constructor and written back whole in the
// destructor.
const QString WmsLayerIntegration::WMS_SERVERS_SETTINGS_KEY = "Private/WMS Server URLs";

namespace
{

// User-data keys of a layer item. Address, name, title and format are set for layers with a name,
// the four bounds only together, and the layer only while the item is bound to one on the map.
const QString USERDATA_ADDRESS = "address";
const QString USERDATA_NAME = "name";
const QString USERDATA_TITLE = "title";
const QString USERDATA_FORMAT = "imgFormat";
const QString USERDATA_WEST = "westD";
const QString USERDATA_EAST = "eastD";
const QString USERDATA_SOUTH = "southD";
const QString USERDATA_NORTH = "northD";
const QString USERDATA_LAYER = "layer";
/// The weight of the group under the tree's top item.
constexpr int WMS_WEIGHT = 400;
/// The weight of "Add WMS Server..." in the layer manager's add menu.
constexpr int ADD_SERVER_WEIGHT = 100;

const QColor BRUSH_COLOR_PENDING(64, 64, 64, 255);
const QColor BRUSH_COLOR_FAILED(Qt::darkRed);

/// Runs on a worker thread: touches nothing but its arguments, and gives up once the flag is set.
WmsLayerIntegration::CapabilitiesResult readServer(const QString& address, const std::atomic<bool>& cancelled)
{
  WmsLayerIntegration::CapabilitiesResult result;
  result.address = address;
  // Null capabilities mean failure, and addWmsAddressNode_ then logs the reason held in why.
  result.capabilities = osgEarth::WMS::CapabilitiesReader::read(
    osgEarth::URI(WmsLayerIntegration::capabilitiesAddress(address.toStdString())), nullptr, &cancelled, &result.why);
  return result;
}

// Null when the item is not bound: a value never set or cleared is an invalid QVariant, which
// converts to nothing.
osgEarth::WMSImageLayer* boundLayer(const Extensions::AbstractLayerItem& item)
{
  const QVariant layer = item.userData(USERDATA_LAYER);
  return layer.canConvert<osgEarth::WMSImageLayer*>() ? layer.value<osgEarth::WMSImageLayer*>() : nullptr;
}

/// The WMS image layers of the map, in map order.
std::vector<osg::ref_ptr<osgEarth::WMSImageLayer>> wmsLayers(const osgEarth::Map& map)
{
  std::vector<osg::ref_ptr<osgEarth::WMSImageLayer>> layers;
  map.getLayers(layers);
  return layers;
}

/// Reports a layer the map refused, as the base marks its item.
void reportFailure(const char* what, const osgEarth::WMSImageLayer& layer)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Image layer \"" << layer.getName() << "\" could not be " << what
                                             << ".\n";
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Source: " << layer.getStatus().codeName()
                                             << " | Message: " << layer.getStatus().message() << "\n";
}

}

/// Tells the group of WMS image layers coming into the map and leaving it.
class WmsLayerIntegration::MapListener : public osgEarth::MapCallback
{
public:
  explicit MapListener(WmsLayerIntegration* group) : group_(group) {}
  void onLayerAdded(osgEarth::Layer* layer, unsigned) override { group_->layerAdded_(layer); }
  void onLayerRemoved(osgEarth::Layer* layer, unsigned) override { group_->layerRemoved_(layer); }

private:
  // Not owned. The map can outlive the group, so the group must take the listener off the map
  // before it goes, as its destructor does.
  WmsLayerIntegration* group_;
};

WmsLayerIntegration::WmsLayerIntegration(Extensions::LayerManager& manager, kelQt::Settings& settings, QObject* parent)
  : BaseLayerIntegration(settings, parent),
    addServerAction_(new QAction(tr("Add WMS Server..."), this)),
    root_(manager.topLevelItem()->getOrCreateChild(tr("WMS"), WMS_WEIGHT)),
    mapListener_(new MapListener(this))
{
  qRegisterMetaType<osgEarth::WMSImageLayer*>("osgEarth::WMSImageLayer*");
  // A layer of another kind casts to null, which is no key of layers_, so it resolves to no item.
  opacityCallback_->setNodeResolver([this](osgEarth::VisibleLayer* layer) -> Extensions::AbstractLayerItem* {
    const auto found = layers_.find(dynamic_cast<osgEarth::WMSImageLayer*>(layer));
    return found == layers_.end() ? nullptr : found->second.data();
  });
  root_->setDeletable(false);
  root_->setToolTip(kelQt::formatTooltip(tr("WMS"), tr("Layers that use Web Map Service (WMS) for image download and display.")));
  connect(root_, &Extensions::AbstractLayerItem::rightClicked, this, &WmsLayerIntegration::rightClickedNode);
  // Stays disabled until setAddServerDialog supplies a dialog to show.
  addServerAction_->setEnabled(false);
  connect(addServerAction_, &QAction::triggered, this, &WmsLayerIntegration::showAddLayerGui_);
  manager.addAction(ADD_SERVER_WEIGHT, addServerAction_);
  for (const QString& address : settings_.value(WMS_SERVERS_SETTINGS_KEY).toStringList())
    queryWmsAddress_(address);
}

WmsLayerIntegration::~WmsLayerIntegration()
{
  // The queries' threads are joined as the members go, the flag still alive: the transfers end at once.
  closing_ = true;
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (mapNode_.lock(mapNode) && mapNode->getMap())
    mapNode->getMap()->removeMapCallback(mapListener_.get());
  // Every row is saved whatever its state, so a server that failed or came from a map layer is
  // queried again next time. The row's text is the address itself.
  QStringList addresses;
  for (int i = 0; root_ && i < root_->childCount(); ++i)
    addresses << root_->child(i)->text();
  settings_.setValue(WMS_SERVERS_SETTINGS_KEY, addresses);
}

// Joins the parameters according to what the address already holds: one without a query continues
// with "?SERVICE=WMS", one ending in "?map=a" with "&SERVICE=WMS". Unlike a replaced query, the
// server's own parameters survive. The version is the default of the image layer options.
std::string WmsLayerIntegration::capabilitiesAddress(const std::string& address)
{
  return address + (address.find('?') == std::string::npos ? "?" : "&") + "SERVICE=WMS&VERSION=" +
    osgEarth::WMS::WMSImageLayerOptions().wmsVersion.get() + "&REQUEST=GetCapabilities";
}

// Returns the message to show, or an empty string when the address is accepted. Strict parsing and
// the scheme test refuse a bare "host/wms" as well as "ftp" addresses.
QString WmsLayerIntegration::addressRefusal(const QString& address)
{
  const QString trimmed = address.trimmed();
  if (trimmed.isEmpty())
    return tr("No WMS server address was given. Type the address of the server or choose a predefined one.");
  const QUrl url(trimmed, QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
    return tr("\"%1\" is not the address of a WMS server. An address starts with http:// or https:// and names the server, as in https://maps.example.com/wms.").arg(trimmed);
  return QString();
}

void WmsLayerIntegration::setPopupParent(QWidget* parent)
{
  popupParent_ = parent;
}

void WmsLayerIntegration::setAddServerDialog(AddServerDialog dialog)
{
  addServerDialog_ = std::move(dialog);
  addServerAction_->setEnabled(static_cast<bool>(addServerDialog_));
}

void WmsLayerIntegration::showAddLayerGui_()
{
  if (!addServerDialog_)
    return;
  // The dialog runs its own event loop, in which the group may be replaced and destroyed.
  const AddServerDialog dialog = addServerDialog_;
  // Becomes null if the group is destroyed while the dialog is open. The function called is a
  // local copy for the same reason, as the member would go with the group.
  const QPointer<WmsLayerIntegration> self(this);
  const std::optional<QString> address = dialog(popupParent_.data());
  if (self && address)
    queryWmsAddress_(*address);
}

Extensions::AbstractLayerItem* WmsLayerIntegration::rootItem() const
{
  return root_.data();
}

void WmsLayerIntegration::setAbandonedQueryObserver_(AbandonedQueryObserver observer)
{
  abandonedQueryObserver_ = std::move(observer);
}

// Makes or reuses the server's row and starts its query. A result of 0 means only that the query
// was started; whether the server answered shows later in the row's format. A result of 1 means
// that no query was made.
int WmsLayerIntegration::queryWmsAddress_(const QString& givenAddress)
{
  if (!root_)
    return 1;
  // The saved list is checked again: one saved before the add-server dialog checked its addresses may hold
  // an empty one, which would make a blank row.
  const QString refusal = addressRefusal(givenAddress);
  if (!refusal.isEmpty())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to query the WMS server: " << refusal.toStdString() << "\n";
    return 1;
  }
  const QString address = givenAddress.trimmed();
  Extensions::AbstractLayerItem* item = root_->getOrCreateChild(address, 0);
  // A server queried again keeps its one connection.
  connect(item, &Extensions::AbstractLayerItem::rightClicked, this, &WmsLayerIntegration::rightClickedNode,
    Qt::UniqueConnection);
  item->setDeletable(true);
  item->setToolTip(kelQt::formatTooltip(tr("WMS Server"),
    tr("Web Map Service server, located at %1.<p><ul><li>Black: Loaded<li>Gray Italics: Pending<li>Red: Failed</ul>")
      .arg(address)));
  formatItem_(*item, STATUS_PENDING);
  // The first function does the slow reading and leaves the tree alone; the second takes the
  // result and fills the row. The address is captured by value because the query outlasts this
  // call.
  queries_.run(
    [this, address] {
      CapabilitiesResult result = readServer(address, closing_);
      // Once the group is closing the result goes to the observer, if one is set, before it is
      // returned.
      if (closing_ && abandonedQueryObserver_)
        abandonedQueryObserver_(result);
      return result;
    },
    [this](const CapabilitiesResult& result) { addWmsAddressNode_(result); });
  return 0;
}

int WmsLayerIntegration::addWmsAddressNode_(const CapabilitiesResult& result)
{
  // The row is looked up again by address, not kept as a pointer, because it can be deleted while
  // the query runs. The late answer is then dropped.
  Extensions::AbstractLayerItem* item = root_ ? root_->findChild(result.address) : nullptr;
  if (!item)
    return 1;
  formatItem_(*item, result.capabilities.valid() ? STATUS_LOADED : STATUS_FAILED);
  if (!result.capabilities.valid())
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to get WMS Capabilities: " << result.address.toStdString()
                                               << ": " << result.why << "\n";
    return 1;
  }
  const QString format = chooseImageFormat_(*result.capabilities);
  const osgEarth::WMS::LayerList& layers = result.capabilities->getLayers();
  // The sibling count tells addLayerToTree_ whether a top layer stands alone and can be left out
  // as a wrapper.
  for (const osg::ref_ptr<osgEarth::WMS::Layer>& layer : layers)
    addLayerToTree_(result.address, format, *item, *layer, layers.size());
  return 0;
}

// Adds or refreshes the item of one layer and then those of its sublayers. Items are found by
// title under their parent, so a repeated query updates the existing ones.
void WmsLayerIntegration::addLayerToTree_(const QString& address, const QString& imageFormat,
  Extensions::AbstractLayerItem& parent, osgEarth::WMS::Layer& layer, unsigned long siblingCount)
{
  // A lone unnamed layer only wraps its sublayers: they stand in its place.
  if (layer.getName().empty() && !layer.getLayers().empty() && siblingCount == 1)
  {
    // A server with one unnamed top layer over 12 sublayers gets 12 items directly under its row.
    // An unnamed layer with siblings keeps an item of its own, as a heading.
    for (const osg::ref_ptr<osgEarth::WMS::Layer>& sublayer : layer.getLayers())
      addLayerToTree_(address, imageFormat, parent, *sublayer, layer.getLayers().size());
    return;
  }
  const QString title = QString::fromStdString(layer.getTitle());
  Extensions::AbstractLayerItem* item = parent.findChild(title);
  const bool created = !item;
  if (created)
    item = parent.addChild(title, 0);
  item->setToolTip(kelQt::formatTooltip(title, QString::fromStdString(layer.getAbstract())));
  item->setDeletable(false);

  // The start values are inside out, so if the call leaves them untouched the test below fails
  // (-180 is not above 180) and no bounds are stored.
  double west = 180, south = 90, east = -180, north = -90;
  layer.getLatLonExtents(west, south, east, north);
  if (east > west && north > south)
  {
    item->setUserData(USERDATA_WEST, west);
    item->setUserData(USERDATA_EAST, east);
    item->setUserData(USERDATA_SOUTH, south);
    item->setUserData(USERDATA_NORTH, north);
  }

  // In WMS only a layer with a name can be requested, so an unnamed one gets no check box and no
  // request data.
  if (!layer.getName().empty())
  {
    const QString name = QString::fromStdString(layer.getName());
    item->setCheckable(true);
    item->setSupportsOpacity(true);
    item->setOpacity(1.0);
    item->setUserData(USERDATA_ADDRESS, address);
    item->setUserData(USERDATA_NAME, name);
    item->setUserData(USERDATA_TITLE, title);
    item->setUserData(USERDATA_FORMAT, imageFormat);
    osg::ref_ptr<osgEarth::MapNode> mapNode;
    if (mapNode_.lock(mapNode) && mapNode->getMap())
    {
      // Catches layers that reached the map before this answer did, when there was no item to
      // bind.
      for (const osg::ref_ptr<osgEarth::WMSImageLayer>& mapLayer : wmsLayers(*mapNode->getMap()))
      {
        // Both texts must match exactly: a map layer that requests "a,b" is bound to neither the
        // item "a" nor the item "b".
        if (mapLayer->getURL().full() == address.toStdString() && mapLayer->getLayers() == layer.getName())
          bind_(*item, mapLayer.get());
      }
    }
    // Only a new item is connected, so a repeated query does not connect the same item twice.
    if (created)
      connectSignals_(item);
  }

  for (const osg::ref_ptr<osgEarth::WMS::Layer>& sublayer : layer.getLayers())
    addLayerToTree_(address, imageFormat, *item, *sublayer, layer.getLayers().size());
}

// Prefers PNG, then either kind of TIFF, both returned as "tiff". With neither on offer the
// library's suggestion is used.
QString WmsLayerIntegration::chooseImageFormat_(osgEarth::WMS::Capabilities& capabilities) const
{
  const std::vector<std::string>& formats = capabilities.getFormats();
  if (containsImageFormat_(formats, "png"))
    return "png";
  if (containsImageFormat_(formats, "tiff") || containsImageFormat_(formats, "geotiff"))
    return "tiff";
  return QString::fromStdString(capabilities.suggestExtension());
}

// Compares only the start of each entry, so "image/png; mode=8bit" and "image/png8" both count as
// "png". The size test keeps shorter entries out.
bool WmsLayerIntegration::containsImageFormat_(const std::vector<std::string>& formats, const std::string& format) const
{
  const std::string prefix = "image/" + format;
  return std::any_of(formats.begin(), formats.end(), [&prefix](const std::string& entry) {
    return entry.size() >= prefix.size() && kelCore::caseCompare(entry.substr(0, prefix.size()), prefix) == 0;
  });
}

// Shows the state of a server's query on its row. The font is written back only when its slant has
// to change, and a loaded row gets an empty brush in place of the pending or failed colour.
void WmsLayerIntegration::formatItem_(Extensions::AbstractLayerItem& item, QueryStatus status) const
{
  QFont font = item.font();
  switch (status)
  {
  case STATUS_PENDING:
    item.setForeground(QBrush(BRUSH_COLOR_PENDING));
    if (font.style() == QFont::StyleNormal)
    {
      font.setItalic(true);
      item.setFont(font);
    }
    break;
  case STATUS_FAILED:
  case STATUS_LOADED:
    item.setForeground(status == STATUS_FAILED ? QBrush(BRUSH_COLOR_FAILED) : QBrush());
    if (font.style() != QFont::StyleNormal)
    {
      font.setItalic(false);
      item.setFont(font);
    }
    break;
  }
}

// Makes the item show a layer that is already on the map, and records the pair in both directions:
// the item's user data leads to the layer, layers_ leads back to the item.
void WmsLayerIntegration::bind_(Extensions::AbstractLayerItem& item, osgEarth::WMSImageLayer* layer)
{
  // Mirroring the map: the check must not put the layer on the map a second time.
  const bool blocked = item.blockSignals(true);
  item.setCheckState(Qt::Checked);
  // Taken from the layer, since the map's state wins over what the item showed. It is set while
  // signals are blocked, like the check.
  item.setOpacity(layer->getOpacity());
  item.blockSignals(blocked);
  item.setUserData(USERDATA_LAYER, QVariant::fromValue(layer));
  layers_[layer] = &item;
}

// Moves the group from the previous map to the current one: stop listening, undo the old bindings,
// query the servers of the new map's layers, bind the items that exist already, then listen again.
void WmsLayerIntegration::processMapChange_(osgEarth::MapNode* previous)
{
  if (previous && previous->getMap())
    previous->getMap()->removeMapCallback(mapListener_.get());
  // The keys point at layers of the map just left, which may no longer exist.
  layers_.clear();
  if (!root_)
    return;
  root_->forEachDescendant([](Extensions::AbstractLayerItem* item) {
    if (!item->isCheckable() || item->checkState() == Qt::Unchecked)
      return;
    // Blocked so that unchecking is not taken for a request to remove a layer from the map.
    const bool blocked = item->blockSignals(true);
    item->setCheckState(Qt::Unchecked);
    item->blockSignals(blocked);
    item->setUserData(USERDATA_LAYER, QVariant());
  });
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  if (!mapNode_.lock(mapNode) || !mapNode->getMap())
    return;
  const std::vector<osg::ref_ptr<osgEarth::WMSImageLayer>> layers = wmsLayers(*mapNode->getMap());
  // A set, so that several layers of one server cause one query.
  std::set<std::string> addresses;
  for (const osg::ref_ptr<osgEarth::WMSImageLayer>& layer : layers)
    addresses.insert(layer->getURL().full());
  for (const std::string& address : addresses)
    queryWmsAddress_(QString::fromStdString(address));
  // Binds items left from an earlier answer of the same server. Where there are none yet,
  // addLayerToTree_ binds the layer when the answer arrives.
  for (const osg::ref_ptr<osgEarth::WMSImageLayer>& layer : layers)
  {
    if (Extensions::AbstractLayerItem* item = findNodeForLayer_(*layer))
      bind_(*item, layer.get());
  }
  mapNode->getMap()->addMapCallback(mapListener_.get());
}

// Builds a layer from the item's user data and puts it on the map; returns 0 on success and 1
// otherwise. It does not bind the item: adding the layer calls the listener, and layerAdded_ does
// that.
int WmsLayerIntegration::addLayerToMap_(Extensions::AbstractLayerItem& item)
{
  const QVariant address = item.userData(USERDATA_ADDRESS);
  const QVariant name = item.userData(USERDATA_NAME);
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  // Headings and server rows carry no address or name data, so they stop here.
  if (!address.isValid() || !name.isValid() || !mapNode_.lock(mapNode) || !mapNode->getMap())
    return 1;
  osg::ref_ptr<osgEarth::WMSImageLayer> layer = new osgEarth::WMSImageLayer;
  layer->setName(item.userData(USERDATA_TITLE).toString().toStdString());
  layer->setTransparent(true);
  layer->setURL(osgEarth::URI(address.toString().toStdString()));
  layer->setLayers(name.toString().toStdString());
  // Set before the layer is added, because bind_ copies the layer's opacity back to the item: an
  // item at 0.5 stays at 0.5.
  layer->setOpacity(static_cast<float>(item.opacity()));
  const QString format = item.userData(USERDATA_FORMAT).toString();
  if (!format.isEmpty())
    layer->setFormat(format.toStdString());
  // Opened before it is added, so that a layer that cannot be opened never reaches the map.
  if (layer->open().isError())
  {
    reportFailure("opened", *layer);
    return 1;
  }
  mapNode->getMap()->addLayer(layer.get());
  if (layer->getStatus().isError())
  {
    reportFailure("created", *layer);
    return 1;
  }
  return 0;
}

// Only takes the layer off the map. The resulting callback runs layerRemoved_, which unchecks the
// item and clears its binding.
int WmsLayerIntegration::removeLayerFromMap_(const Extensions::AbstractLayerItem& item)
{
  osg::ref_ptr<osgEarth::MapNode> mapNode;
  // Holds a reference through the removal, as the map may release the last other one and the item
  // holds only a raw pointer.
  const osg::ref_ptr<osgEarth::WMSImageLayer> layer = boundLayer(item);
  if (!mapNode_.lock(mapNode) || !mapNode->getMap() || !layer.valid())
    return 1;
  mapNode->getMap()->removeLayer(layer.get());
  return 0;
}

int WmsLayerIntegration::addGeoExtent_(const Extensions::AbstractLayerItem& item,
  std::vector<osgEarth::DataExtent>& extents) const
{
  bool isNumber = false;
  const double west = item.userData(USERDATA_WEST).toDouble(&isNumber);
  // The four bounds are stored together or not at all, so testing one is enough. Without them
  // nothing is appended and the result is 1.
  if (!isNumber)
    return 1;
  extents.push_back(osgEarth::DataExtent(osgEarth::GeoExtent(osgEarth::SpatialReference::create("wgs84"), west,
    item.userData(USERDATA_SOUTH).toDouble(), item.userData(USERDATA_EAST).toDouble(),
    item.userData(USERDATA_NORTH).toDouble())));
  return 0;
}

osgEarth::VisibleLayer* WmsLayerIntegration::layerForNode_(const Extensions::AbstractLayerItem& item) const
{
  return boundLayer(item);
}

// Finds the server's row by the layer's full URL, then the item below it by the layer's WMS name.
// Null for another kind of layer, an unknown server or one whose layers are not listed yet.
Extensions::AbstractLayerItem* WmsLayerIntegration::findNodeForLayer_(const osgEarth::VisibleLayer& layer) const
{
  const auto* wms = dynamic_cast<const osgEarth::WMSImageLayer*>(&layer);
  Extensions::AbstractLayerItem* server =
    wms && root_ ? root_->findChild(QString::fromStdString(wms->getURL().full())) : nullptr;
  if (!server)
    return nullptr;
  Extensions::AbstractLayerItem* found = nullptr;
  const QString name = QString::fromStdString(wms->getLayers());
  server->forEachDescendant([&found, &name](Extensions::AbstractLayerItem* item) {
    // The walk visits every descendant, so the test on found keeps the first match when a name
    // occurs more than once.
    if (!found && item->userData(USERDATA_NAME).toString() == name)
      found = item;
  });
  return found;
}

// Called through the listener for every layer that joins the map, whether an item or something
// else put it there. Layers of other kinds are ignored.
void WmsLayerIntegration::layerAdded_(osgEarth::Layer* layer)
{
  auto* wms = dynamic_cast<osgEarth::WMSImageLayer*>(layer);
  if (!wms || !root_)
    return;
  const QString address = QString::fromStdString(wms->getURL().full());
  Extensions::AbstractLayerItem* server = root_->findChild(address);
  if (!server)
  {
    // Bound when the capabilities arrive.
    queryWmsAddress_(address);
    return;
  }
  const QString name = QString::fromStdString(wms->getLayers());
  // While the server's query is pending its row has no items to match. The layer is then bound by
  // addLayerToTree_, which looks through the map itself.
  server->forEachDescendant([this, wms, &name](Extensions::AbstractLayerItem* item) {
    if (item->userData(USERDATA_NAME).toString() == name)
      bind_(*item, wms);
  });
}

void WmsLayerIntegration::layerRemoved_(osgEarth::Layer* layer)
{
  // A layer of another kind casts to null and is not found, just like a WMS layer that was never
  // bound.
  const auto found = layers_.find(dynamic_cast<osgEarth::WMSImageLayer*>(layer));
  if (found == layers_.end())
    return;
  // Null when the item was deleted before its layer left the map. The entry below still has to go.
  if (Extensions::AbstractLayerItem* item = found->second)
  {
    // The layer is already off the map, so the uncheck must not ask for its removal again.
    const bool blocked = item->blockSignals(true);
    item->setCheckState(Qt::Unchecked);
    item->blockSignals(blocked);
    item->setUserData(USERDATA_LAYER, QVariant());
  }
  // Erased so that no key is left pointing at a layer that may be destroyed, whose address a later
  // layer could reuse.
  layers_.erase(found);
}

}
