/*
 * Presents an osgEarth map to Qt views as a tree: one "Map" row, under it four groups, and in each
 * group the layers of that kind. bindTo rebuilds the rows from the map and registers a
 * MapListener, which passes later additions, removals and moves on to layerAdded_, layerRemoved_
 * and layerMoved_. Each layer with a row also gets a listener for its kind that turns visibility
 * and, except for elevation, opacity changes into signals. MapReindexer translates a layer into
 * its row among the layers of its kind. Listeners point back to the model unowned, so detach_ must
 * remove them before the model goes or changes maps.
 */
#include <algorithm>
#include <QColor>
#include <osgEarth/ElevationLayer>
#include <osgEarth/FeatureModelLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/TileLayerCallback>
#include <osgEarth/VisibleLayer>
#include "qttoolkit/console/ResourceInitializer.h"
#include "qttoolkit/mapdata/MapDataModel.h"

namespace kelQt {

namespace
{

/// The kind a layer is shown under; -1 for null and for layers that are not drawn.
int kindOf(const osgEarth::Layer* layer)
{
  // The specific classes are tested before VisibleLayer, which they derive from; the other way
  // round every one of them would be reported as OTHER.
  if (dynamic_cast<const osgEarth::ImageLayer*>(layer))
    return MapDataModel::IMAGE;
  if (dynamic_cast<const osgEarth::ElevationLayer*>(layer))
    return MapDataModel::ELEVATION;
  if (dynamic_cast<const osgEarth::FeatureModelLayer*>(layer))
    return MapDataModel::FEATURE;
  if (dynamic_cast<const osgEarth::VisibleLayer*>(layer))
    return MapDataModel::OTHER;
  return -1;
}

/// The layers of the class in the map's order; nothing for a null map.
template <class T>
std::vector<osg::ref_ptr<T>> layersOf(osgEarth::Map* map)
{
  std::vector<osg::ref_ptr<T>> layers;
  if (map)
    map->getLayers(layers);
  return layers;
}

/// The position of the layer in the list; -1 when it is not there.
template <class T>
int positionIn(const std::vector<osg::ref_ptr<T>>& layers, const osgEarth::Layer* layer)
{
  // Compares addresses, so two layers with the same name or settings stay distinct.
  const auto it = std::find_if(layers.begin(), layers.end(),
    [layer](const osg::ref_ptr<T>& each) { return each.get() == layer; });
  return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

}

// ---------------------------------------------------------------------------------------------------

MapReindexer::MapReindexer(osgEarth::Map* map)
  : map_(map)
{
}

MapReindexer::~MapReindexer() = default;

int MapReindexer::layerTypeIndex(osgEarth::ImageLayer* layer) const
{
  osg::ref_ptr<osgEarth::Map> map;
  // The position counts image layers only. In a map of image, elevation, image, the last layer has
  // map index 2 but type index 1. Locking holds the map for the length of the call, and a map that
  // is gone gives -1.
  return map_.lock(map) ? positionIn(layersOf<osgEarth::ImageLayer>(map.get()), layer) : -1;
}

int MapReindexer::layerTypeIndex(osgEarth::ElevationLayer* layer) const
{
  osg::ref_ptr<osgEarth::Map> map;
  return map_.lock(map) ? positionIn(layersOf<osgEarth::ElevationLayer>(map.get()), layer) : -1;
}

int MapReindexer::layerTypeIndex(osgEarth::FeatureModelLayer* layer) const
{
  osg::ref_ptr<osgEarth::Map> map;
  return map_.lock(map) ? positionIn(layersOf<osgEarth::FeatureModelLayer>(map.get()), layer) : -1;
}

int MapReindexer::otherLayerTypeIndex(osgEarth::VisibleLayer* layer) const
{
  osg::ref_ptr<osgEarth::Map> map;
  if (!map_.lock(map))
    return -1;
  std::vector<osg::ref_ptr<osgEarth::VisibleLayer>> layers;
  // A plain query for VisibleLayer would also return the image, elevation and feature layers, so
  // the filtered list is searched.
  getOtherLayers(map.get(), layers);
  return positionIn(layers, layer);
}

void MapReindexer::getLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::ImageLayer>>& layers)
{
  layers = layersOf<osgEarth::ImageLayer>(map);
}

void MapReindexer::getLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::ElevationLayer>>& layers)
{
  layers = layersOf<osgEarth::ElevationLayer>(map);
}

void MapReindexer::getLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::FeatureModelLayer>>& layers)
{
  layers = layersOf<osgEarth::FeatureModelLayer>(map);
}

void MapReindexer::getOtherLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::VisibleLayer>>& layers)
{
  // The caller's list is emptied first, so a null map leaves it empty and not with old content.
  layers.clear();
  for (const auto& layer : layersOf<osgEarth::VisibleLayer>(map))
  {
    if (kindOf(layer.get()) == MapDataModel::OTHER)
      layers.push_back(layer);
  }
}

// ---------------------------------------------------------------------------------------------------

/// Tells the model of the map's layer list changes.
class MapDataModel::MapListener : public osgEarth::MapCallback
{
public:
  explicit MapListener(MapDataModel* model) : model_(model) {}
  // The index given by the map is ignored because it counts layers of all kinds; layerAdded_ works
  // out the row within the group itself.
  void onLayerAdded(osgEarth::Layer* layer, unsigned) override { model_->layerAdded_(layer); }
  void onLayerRemoved(osgEarth::Layer* layer, unsigned) override { model_->layerRemoved_(layer); }
  void onLayerMoved(osgEarth::Layer* layer, unsigned oldIndex, unsigned newIndex) override
  {
    model_->layerMoved_(layer, oldIndex, newIndex);
  }

private:
  MapDataModel* model_;
};

// Announces image layer changes as signals of the model. The callbacks deliver a VisibleLayer, so
// the cast recovers the type the signal needs, and a layer of another type is passed over.
class MapDataModel::ImageLayerListener : public osgEarth::TileLayerCallback
{
public:
  explicit ImageLayerListener(MapDataModel* model) : model_(model) {}
  void onVisibleChanged(osgEarth::VisibleLayer* layer) override
  {
    if (auto* image = dynamic_cast<osgEarth::ImageLayer*>(layer))
      emit model_->imageLayerVisibleChanged(image);
  }
  void onOpacityChanged(osgEarth::VisibleLayer* layer) override
  {
    if (auto* image = dynamic_cast<osgEarth::ImageLayer*>(layer))
      emit model_->imageLayerOpacityChanged(image);
  }

private:
  MapDataModel* model_;
};

/// Elevation opacity is not announced.
class MapDataModel::ElevationLayerListener : public osgEarth::TileLayerCallback
{
public:
  explicit ElevationLayerListener(MapDataModel* model) : model_(model) {}
  void onVisibleChanged(osgEarth::VisibleLayer* layer) override
  {
    if (auto* elevation = dynamic_cast<osgEarth::ElevationLayer*>(layer))
      emit model_->elevationLayerVisibleChanged(elevation);
  }

private:
  MapDataModel* model_;
};

class MapDataModel::FeatureModelLayerListener : public osgEarth::VisibleLayerCallback
{
public:
  explicit FeatureModelLayerListener(MapDataModel* model) : model_(model) {}
  void onVisibleChanged(osgEarth::VisibleLayer* layer) override
  {
    if (auto* feature = dynamic_cast<osgEarth::FeatureModelLayer*>(layer))
      emit model_->featureLayerVisibleChanged(feature);
  }
  void onOpacityChanged(osgEarth::VisibleLayer* layer) override
  {
    if (auto* feature = dynamic_cast<osgEarth::FeatureModelLayer*>(layer))
      emit model_->featureLayerOpacityChanged(feature);
  }

private:
  MapDataModel* model_;
};

class MapDataModel::OtherLayerListener : public osgEarth::VisibleLayerCallback
{
public:
  explicit OtherLayerListener(MapDataModel* model) : model_(model) {}
  // No cast is needed, as the signals for this group take the VisibleLayer itself.
  void onVisibleChanged(osgEarth::VisibleLayer* layer) override { emit model_->otherLayerVisibleChanged(layer); }
  void onOpacityChanged(osgEarth::VisibleLayer* layer) override { emit model_->otherLayerOpacityChanged(layer); }

private:
  MapDataModel* model_;
};

// ---------------------------------------------------------------------------------------------------

MapDataModel::Item::~Item() = default;

namespace
{

using MapDataItems = std::vector<std::unique_ptr<MapDataModel::Item>>;

MapDataModel::Item* mapDataItemAt(const MapDataItems& items, int row)
{
  // The size is cast to int so that a negative row is compared as a negative number; row -1 gives
  // null.
  return row >= 0 && row < static_cast<int>(items.size()) ? items[row].get() : nullptr;
}

MapDataItems::const_iterator findMapDataItem(const MapDataItems& items, const MapDataModel::Item* item)
{
  return std::find_if(items.begin(), items.end(),
    [item](const std::unique_ptr<MapDataModel::Item>& held) { return held.get() == item; });
}

int rowOfMapDataItem(const MapDataItems& items, const MapDataModel::Item* item)
{
  const auto found = findMapDataItem(items, item);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

}

MapItem::MapItem() = default;

MapItem::~MapItem() = default;

QString MapItem::name() const
{
  return QObject::tr("Map");
}

QVariant MapItem::color() const
{
  return QVariant();
}

int MapItem::layerTypeRole() const
{
  return MapDataModel::NO_LAYER_TYPE;
}

QVariant MapItem::layerPtr() const
{
  return QVariant();
}

Qt::ItemFlags MapItem::flags() const
{
  // Enabled but not selectable, like the groups; only layer rows can be selected.
  return Qt::ItemIsEnabled;
}

MapDataModel::Item* MapItem::parent() const
{
  return nullptr;
}

int MapItem::rowCount() const
{
  return children_.size();
}

MapDataModel::Item* MapItem::childAt(int row) const
{
  return mapDataItemAt(children_, row);
}

int MapItem::rowOfChild(const MapDataModel::Item* child) const
{
  return rowOfMapDataItem(children_, child);
}

void MapItem::insertChild(std::unique_ptr<MapDataModel::Item> child, int row)
{
  // The row must lie between 0 and the current child count, since nothing here checks it.
  // Ownership of the child passes to this item.
  children_.insert(children_.begin() + row, std::move(child));
}

std::unique_ptr<MapDataModel::Item> MapItem::takeChild(const MapDataModel::Item*)
{
  // The groups stay for the lifetime of the root, so nothing is ever handed out here.
  return nullptr;
}

GroupItem::GroupItem(MapDataModel::Item* parent, const QString& name)
  : parent_(parent),
    name_(name)
{
}

GroupItem::~GroupItem() = default;

QString GroupItem::name() const
{
  return name_;
}

QVariant GroupItem::color() const
{
  return QVariant();
}

int GroupItem::layerTypeRole() const
{
  return MapDataModel::NO_LAYER_TYPE;
}

QVariant GroupItem::layerPtr() const
{
  return QVariant();
}

Qt::ItemFlags GroupItem::flags() const
{
  return Qt::ItemIsEnabled;
}

MapDataModel::Item* GroupItem::parent() const
{
  return parent_;
}

int GroupItem::rowCount() const
{
  return children_.size();
}

MapDataModel::Item* GroupItem::childAt(int row) const
{
  return mapDataItemAt(children_, row);
}

int GroupItem::rowOfChild(const MapDataModel::Item* child) const
{
  return rowOfMapDataItem(children_, child);
}

void GroupItem::insertChild(std::unique_ptr<MapDataModel::Item> child, int row)
{
  children_.insert(children_.begin() + row, std::move(child));
}

std::unique_ptr<MapDataModel::Item> GroupItem::takeChild(const MapDataModel::Item* child)
{
  const auto found = findMapDataItem(children_, child);
  if (found == children_.end())
    return nullptr;
  // The item is moved out before its slot is erased, as erasing first would destroy it. The slot
  // is reached by position because found is a const iterator, from which a unique_ptr cannot be
  // moved.
  std::unique_ptr<MapDataModel::Item> taken = std::move(children_[found - children_.begin()]);
  children_.erase(found);
  return taken;
}

LayerItem::LayerItem(MapDataModel::Item* parent, osgEarth::VisibleLayer* layer)
  : parent_(parent),
    layer_(layer)
{
}

QString LayerItem::name() const
{
  return QString::fromStdString(layer_->getName());
}

QVariant LayerItem::color() const
{
  const osgEarth::Status& status = layer_->getStatus();
  // A layer that was merely closed keeps the view's normal colour, which an invalid variant stands
  // for. It is recognised by both the code and the exact message; any other status that is not OK
  // turns the text grey.
  if (status.isOK() || (status.code() == osgEarth::Status::ResourceUnavailable && status.message() == "Layer closed"))
    return QVariant();
  return QColor(Qt::gray);
}

QVariant LayerItem::layerPtr() const
{
  // The pointer becomes a Layer* before it becomes a void*, because data() casts it back to Layer*
  // and rowOfLayer_ compares it with a void* made from a Layer*. Going to void* straight from
  // another class could give a different address.
  return QVariant::fromValue(static_cast<void*>(static_cast<osgEarth::Layer*>(layer_)));
}

Qt::ItemFlags LayerItem::flags() const
{
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

MapDataModel::Item* LayerItem::parent() const
{
  return parent_;
}

int LayerItem::rowCount() const
{
  return 0;
}

MapDataModel::Item* LayerItem::childAt(int) const
{
  return nullptr;
}

int LayerItem::rowOfChild(const MapDataModel::Item*) const
{
  return -1;
}

// A layer row has no children; a child passed in is not kept and is destroyed with the parameter.
void LayerItem::insertChild(std::unique_ptr<MapDataModel::Item>, int)
{
}

std::unique_ptr<MapDataModel::Item> LayerItem::takeChild(const MapDataModel::Item*)
{
  return nullptr;
}

ImageLayerItem::ImageLayerItem(MapDataModel::Item* parent, osgEarth::ImageLayer* layer)
  : LayerItem(parent, layer)
{
}

int ImageLayerItem::layerTypeRole() const
{
  return MapDataModel::IMAGE;
}

ElevationLayerItem::ElevationLayerItem(MapDataModel::Item* parent, osgEarth::ElevationLayer* layer)
  : LayerItem(parent, layer)
{
}

int ElevationLayerItem::layerTypeRole() const
{
  return MapDataModel::ELEVATION;
}

FeatureModelLayerItem::FeatureModelLayerItem(MapDataModel::Item* parent, osgEarth::FeatureModelLayer* layer)
  : LayerItem(parent, layer)
{
}

int FeatureModelLayerItem::layerTypeRole() const
{
  return MapDataModel::FEATURE;
}

OtherLayerItem::OtherLayerItem(MapDataModel::Item* parent, osgEarth::VisibleLayer* layer)
  : LayerItem(parent, layer)
{
}

int OtherLayerItem::layerTypeRole() const
{
  return MapDataModel::OTHER;
}

// ---------------------------------------------------------------------------------------------------

MapDataModel::MapDataModel(QObject* parent)
  : QAbstractItemModel(parent),
    mapItem_(std::make_unique<MapItem>()),
    mapListener_(new MapListener(this))
{
  // Comes before the icons, whose ":/" paths name Qt resources.
  ResourceInitializer::initialize();
  imageIcon_ = QIcon(":/kelQt/images/Globe.png");
  elevationIcon_ = QIcon(":/kelQt/images/Image.png");
  featureIcon_ = QIcon(":/kelQt/images/Building Corporation.png");
  // Each group goes in at the row equal to its enum value, and group_ later finds it by that
  // value. These four lines must therefore follow the order of the enum, or a row would lie beyond
  // the end when it is inserted.
  mapItem_->insertChild(std::make_unique<GroupItem>(mapItem_.get(), QObject::tr("Image")), IMAGE);
  mapItem_->insertChild(std::make_unique<GroupItem>(mapItem_.get(), QObject::tr("Elevation")), ELEVATION);
  mapItem_->insertChild(std::make_unique<GroupItem>(mapItem_.get(), QObject::tr("Model")), FEATURE);
  mapItem_->insertChild(std::make_unique<GroupItem>(mapItem_.get(), QObject::tr("Other")), OTHER);
}

MapDataModel::~MapDataModel()
{
  // The map and layer listeners hold a plain pointer to this model, so they have to go before it
  // does.
  detach_();
}

void MapDataModel::bindTo(osgEarth::Map* map)
{
  osg::ref_ptr<osgEarth::Map> bound;
  const bool alive = map_.lock(bound);
  // Binding the living map that is already bound changes nothing, which also keeps the map
  // callback from being registered twice.
  if ((alive && bound.get() == map) || (!alive && !map))
    return;
  // Must run while map_ still refers to the old map, because that is where the map callback is
  // taken off.
  detach_();
  beginResetModel();
  for (int kind = IMAGE; kind <= OTHER; ++kind)
  {
    Item* group = group_(static_cast<MapChildren>(kind));
    // Takes the first child until none is left; the returned pointer is dropped at once, which
    // deletes the item. The group items themselves stay.
    while (const Item* first = group->childAt(0))
      group->takeChild(first);
  }
  map_ = map;
  fill_();
  endResetModel();
  // Registered once the rows stand, so the callbacks that follow apply to a filled model.
  if (map)
    map->addMapCallback(mapListener_.get());
}

osgEarth::Map* MapDataModel::map() const
{
  osg::ref_ptr<osgEarth::Map> map;
  // The local reference ends on return, so the pointer does not keep the map alive; null means no
  // map is bound or the bound one is gone.
  return map_.lock(map) ? map.get() : nullptr;
}

QModelIndex MapDataModel::layerIndex(const osgEarth::Layer* layer) const
{
  const int kind = kindOf(layer);
  // Null and layers that are not drawn have no row, hence no index.
  if (kind < 0)
    return QModelIndex();
  const int row = rowOfLayer_(static_cast<MapChildren>(kind), layer);
  if (row < 0)
    return QModelIndex();
  return createIndex(row, 0, group_(static_cast<MapChildren>(kind))->childAt(row));
}

QModelIndex MapDataModel::index(int row, int column, const QModelIndex& parent) const
{
  // hasIndex checks row and column against rowCount and columnCount, so the code below deals only
  // with positions that exist.
  if (!hasIndex(row, column, parent))
    return QModelIndex();
  if (!parent.isValid())
    return createIndex(row, column, mapItem_.get());
  // Each index carries the item of its own row, not that of its parent, so the parent's item is
  // asked for the child.
  Item* child = static_cast<Item*>(parent.internalPointer())->childAt(row);
  return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex MapDataModel::parent(const QModelIndex& index) const
{
  if (!index.isValid())
    return QModelIndex();
  Item* parent = static_cast<Item*>(index.internalPointer())->parent();
  if (!parent)
    return QModelIndex();
  // A group's parent is the map row, which is always row 0. The remaining case is a layer, whose
  // parent is a group; that group's row is its place under the map item.
  if (parent == mapItem_.get())
    return createIndex(0, 0, mapItem_.get());
  return createIndex(mapItem_->rowOfChild(parent), 0, parent);
}

int MapDataModel::rowCount(const QModelIndex& parent) const
{
  // The "Map" row is there even when no map is bound; its groups are then empty.
  if (!parent.isValid())
    return 1;
  // Only column 0 has children, as is usual for Qt tree models.
  if (parent.column() != 0)
    return 0;
  return static_cast<Item*>(parent.internalPointer())->rowCount();
}

int MapDataModel::columnCount(const QModelIndex&) const
{
  return 1;
}

QVariant MapDataModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return tr("Map Data");
  return QVariant();
}

Qt::ItemFlags MapDataModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::NoItemFlags;
  return static_cast<Item*>(index.internalPointer())->flags();
}

QVariant MapDataModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid())
    return QVariant();
  const Item* item = static_cast<Item*>(index.internalPointer());
  switch (role)
  {
  case Qt::DisplayRole:
    return item->name();
  case Qt::DecorationRole:
    // Every branch of the inner switch returns, so control cannot run on into the foreground case.
    // The map and group rows end in the default and have no icon.
    switch (item->layerTypeRole())
    {
    case IMAGE:
      return imageIcon_;
    case ELEVATION:
      return elevationIcon_;
    case FEATURE:
      return featureIcon_;
    case OTHER:
      return otherIcon_;
    default:
      return QVariant();
    }
  case Qt::ForegroundRole:
    return item->color();
  case LAYER_POINTER_ROLE:
    return item->layerPtr();
  case LAYER_TYPE_ROLE:
    return item->layerTypeRole();
  case LAYER_MAP_INDEX_ROLE:
  {
    // Gives the position in the map's whole layer list, which can differ from the row. With
    // elevation, image, image, the last layer is row 1 of its group but has map index 2. Map and
    // group rows have no layer pointer and yield an invalid variant, as does a layer the map no
    // longer holds.
    const QVariant pointer = item->layerPtr();
    osgEarth::Map* bound = map();
    if (!pointer.isValid() || !bound)
      return QVariant();
    osgEarth::LayerVector layers;
    bound->getLayers(layers);
    const int position = positionIn(layers, static_cast<osgEarth::Layer*>(pointer.value<void*>()));
    return position < 0 ? QVariant() : QVariant(static_cast<unsigned>(position));
  }
  default:
    return QVariant();
  }
}

void MapDataModel::refreshText()
{
  for (int kind = IMAGE; kind <= OTHER; ++kind)
  {
    const Item* group = group_(static_cast<MapChildren>(kind));
    // An empty group has no last row: rowCount() - 1 would be -1 and give an invalid index.
    if (group->rowCount() == 0)
      continue;
    const QModelIndex parent = groupIndex_(static_cast<MapChildren>(kind));
    // The empty role list tells views that any role may have changed, so colours and icons are
    // fetched again along with the names.
    emit dataChanged(index(0, 0, parent), index(group->rowCount() - 1, 0, parent), QVector<int>());
  }
}

MapDataModel::Item* MapDataModel::group_(MapChildren kind) const
{
  return mapItem_->childAt(kind);
}

QModelIndex MapDataModel::groupIndex_(MapChildren kind) const
{
  return createIndex(kind, 0, group_(kind));
}

int MapDataModel::rowOfLayer_(MapChildren kind, const osgEarth::Layer* layer) const
{
  // The const is cast away only to build a comparable void*; nothing is written through it. The
  // search runs over the rows held here and not over the map, so it still finds a layer the map
  // has already dropped.
  const QVariant pointer = QVariant::fromValue(static_cast<void*>(const_cast<osgEarth::Layer*>(layer)));
  const Item* group = group_(kind);
  for (int row = 0; row < group->rowCount(); ++row)
  {
    if (group->childAt(row)->layerPtr() == pointer)
      return row;
  }
  return -1;
}

void MapDataModel::addRow_(MapChildren kind, osgEarth::VisibleLayer* layer, int row)
{
  // Does not tell the views about the row: the caller must be between beginInsertRows and
  // endInsertRows or inside a model reset. The kind has to match the layer's real class, because
  // the static casts below do not check it.
  Item* group = group_(kind);
  switch (kind)
  {
  case IMAGE:
    group->insertChild(std::make_unique<ImageLayerItem>(group, static_cast<osgEarth::ImageLayer*>(layer)), row);
    break;
  case ELEVATION:
    group->insertChild(std::make_unique<ElevationLayerItem>(group, static_cast<osgEarth::ElevationLayer*>(layer)), row);
    break;
  case FEATURE:
    group->insertChild(
      std::make_unique<FeatureModelLayerItem>(group, static_cast<osgEarth::FeatureModelLayer*>(layer)), row);
    break;
  case OTHER:
    group->insertChild(std::make_unique<OtherLayerItem>(group, layer), row);
    break;
  }
  listenTo_(kind, layer);
}

void MapDataModel::listenTo_(MapChildren kind, osgEarth::VisibleLayer* layer)
{
  // The reference keeps the new listener alive until the table and the layer hold it.
  osg::ref_ptr<osgEarth::LayerCallback> listener;
  switch (kind)
  {
  case IMAGE:
    listener = new ImageLayerListener(this);
    break;
  case ELEVATION:
    listener = new ElevationLayerListener(this);
    break;
  case FEATURE:
    listener = new FeatureModelLayerListener(this);
    break;
  case OTHER:
    listener = new OtherLayerListener(this);
    break;
  }
  // A listener added before is replaced, so that the layer's changes are not announced twice.
  stopListening_(kind, layer);
  // The table remembers which listener belongs to the layer, since removeCallback needs that same
  // object later.
  listeners_[kind][layer] = Listening{layer, listener};
  layer->addCallback(listener.get());
}

void MapDataModel::stopListening_(MapChildren kind, const osgEarth::Layer* layer)
{
  // The layer pointer serves only as a key and is not followed. The layer is reached through the
  // stored reference, and if it is already gone only the entry is erased.
  const auto it = listeners_[kind].find(layer);
  if (it == listeners_[kind].end())
    return;
  osg::ref_ptr<osgEarth::Layer> alive;
  if (it->second.layer.lock(alive))
    alive->removeCallback(it->second.listener.get());
  listeners_[kind].erase(it);
}

void MapDataModel::fill_()
{
  // Relies on bindTo having emptied the groups, set map_ and opened the reset. The added signals
  // are not emitted for these layers; views learn of them from the reset.
  osgEarth::Map* bound = map();
  if (!bound)
    return;
  // Walked from last to first, each layer inserted at row 0, which leaves the rows in map order.
  const auto fillGroup = [this](MapChildren kind, const auto& layers) {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it)
      addRow_(kind, it->get(), 0);
  };
  fillGroup(IMAGE, layersOf<osgEarth::ImageLayer>(bound));
  fillGroup(ELEVATION, layersOf<osgEarth::ElevationLayer>(bound));
  fillGroup(FEATURE, layersOf<osgEarth::FeatureModelLayer>(bound));
  std::vector<osg::ref_ptr<osgEarth::VisibleLayer>> others;
  MapReindexer::getOtherLayers(bound, others);
  fillGroup(OTHER, others);
}

void MapDataModel::detach_()
{
  // Every layer listened to is freed of its listener, also one that left a map that is gone meanwhile:
  // its listener would otherwise call a model that no longer exists.
  for (auto& table : listeners_)
  {
    for (auto& entry : table)
    {
      osg::ref_ptr<osgEarth::Layer> alive;
      if (entry.second.layer.lock(alive))
        alive->removeCallback(entry.second.listener.get());
    }
    table.clear();
  }
  // A map that is gone gives null here and needs no unregistering. map_ itself is left alone;
  // bindTo overwrites it afterwards.
  if (osgEarth::Map* bound = map())
    bound->removeMapCallback(mapListener_.get());
}

void MapDataModel::layerAdded_(osgEarth::Layer* layer)
{
  const int kind = kindOf(layer);
  if (kind < 0)
    return;
  // The map is asked for the row, so the layer must already be in its list when the callback
  // arrives. An image inserted at map index 2 behind an image and an elevation layer gets row 1.
  const MapReindexer reindexer(map());
  int row = -1;
  switch (kind)
  {
  case IMAGE:
    row = reindexer.layerTypeIndex(static_cast<osgEarth::ImageLayer*>(layer));
    break;
  case ELEVATION:
    row = reindexer.layerTypeIndex(static_cast<osgEarth::ElevationLayer*>(layer));
    break;
  case FEATURE:
    row = reindexer.layerTypeIndex(static_cast<osgEarth::FeatureModelLayer*>(layer));
    break;
  default:
    row = reindexer.otherLayerTypeIndex(static_cast<osgEarth::VisibleLayer*>(layer));
    break;
  }
  // The layer is not in the bound map, so there is no place to show it.
  if (row < 0)
    return;
  auto* visible = static_cast<osgEarth::VisibleLayer*>(layer);
  beginInsertRows(groupIndex_(static_cast<MapChildren>(kind)), row, row);
  addRow_(static_cast<MapChildren>(kind), visible, row);
  endInsertRows();
  // The signals follow endInsertRows, so a receiver that calls layerIndex already finds the new
  // row.
  switch (kind)
  {
  case IMAGE:
    emit imageLayerAdded(static_cast<osgEarth::ImageLayer*>(layer));
    break;
  case ELEVATION:
    emit elevationLayerAdded(static_cast<osgEarth::ElevationLayer*>(layer));
    break;
  case FEATURE:
    emit featureLayerAdded(static_cast<osgEarth::FeatureModelLayer*>(layer));
    break;
  default:
    emit otherLayerAdded(visible);
    break;
  }
}

void MapDataModel::layerRemoved_(osgEarth::Layer* layer)
{
  const int kind = kindOf(layer);
  if (kind < 0)
    return;
  // Comes before the row lookup, so the listener is taken off even when the layer has no row.
  stopListening_(static_cast<MapChildren>(kind), layer);
  const int row = rowOfLayer_(static_cast<MapChildren>(kind), layer);
  if (row < 0)
    return;
  Item* group = group_(static_cast<MapChildren>(kind));
  beginRemoveRows(groupIndex_(static_cast<MapChildren>(kind)), row, row);
  // The item goes after the views have heard of its row's removal.
  const std::unique_ptr<Item> removed = group->takeChild(group->childAt(row));
  endRemoveRows();
}

void MapDataModel::layerMoved_(osgEarth::Layer* layer, unsigned oldIndex, unsigned newIndex)
{
  const int kind = kindOf(layer);
  if (kind < 0)
    return;
  const int row = rowOfLayer_(static_cast<MapChildren>(kind), layer);
  if (row < 0)
    return;
  // The row moves one place, up or down, however far the layer moved in the map.
  Item* group = group_(static_cast<MapChildren>(kind));
  const QModelIndex parent = groupIndex_(static_cast<MapChildren>(kind));
  Item* item = group->childAt(row);
  if (newIndex < oldIndex)
  {
    // Row 0 cannot go higher: the destination stays 0, beginMoveRows refuses a move onto itself
    // and the method returns. endMoveRows may only follow a begin that was accepted.
    const int destination = std::max(row - 1, 0);
    if (!beginMoveRows(parent, row, row, parent, destination))
      return;
    group->insertChild(group->takeChild(item), destination);
  }
  else
  {
    // For a move down, Qt wants the row before which the item will stand, counted while it is
    // still in its old place. Moving row 1 of 4 down by one therefore passes 3. For the last row,
    // 3, the value is capped at 4, which Qt refuses as no move.
    if (!beginMoveRows(parent, row, row, parent, std::min(row + 2, group->rowCount())))
      return;
    std::unique_ptr<Item> moved = group->takeChild(item);
    // Here the item has already been taken out, so its new place is row + 1 and not row + 2: row 1
    // of 4 leaves three rows and is inserted at 2. Taking it in a separate statement makes sure
    // rowCount() is read afterwards.
    group->insertChild(std::move(moved), std::min(row + 1, group->rowCount()));
  }
  endMoveRows();
}

}
