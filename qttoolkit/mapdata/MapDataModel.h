#pragma once

#include <map>
#include <memory>
#include <vector>
#include <QAbstractItemModel>
#include <QIcon>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/Map>

namespace osgEarth
{
class ElevationLayer;
class FeatureModelLayer;
class ImageLayer;
class Layer;
class VisibleLayer;
}

namespace kelQt {

/**
 * Answers where a layer stands among the layers of its own kind in one map, which it watches without
 * keeping alive. Every query gives -1 once the map is gone or when the layer is not there.
 */
class MapReindexer
{
public:
  explicit MapReindexer(osgEarth::Map* map);
  virtual ~MapReindexer();

  int layerTypeIndex(osgEarth::ImageLayer* layer) const;
  int layerTypeIndex(osgEarth::ElevationLayer* layer) const;
  int layerTypeIndex(osgEarth::FeatureModelLayer* layer) const;
  /// Among the visible layers that are neither image, elevation nor feature model layers.
  int otherLayerTypeIndex(osgEarth::VisibleLayer* layer) const;

  /// The map's layers of the class in map order; nothing for a null map.
  static void getLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::ImageLayer>>& layers);
  static void getLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::ElevationLayer>>& layers);
  static void getLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::FeatureModelLayer>>& layers);
  /// The map's visible layers that are neither image, elevation nor feature model layers, in map order.
  static void getOtherLayers(osgEarth::Map* map, std::vector<osg::ref_ptr<osgEarth::VisibleLayer>>& layers);

private:
  osg::observer_ptr<osgEarth::Map> map_;
};

/**
 * An item model of the layers of one map: a "Map" item over four fixed groups ("Image", "Elevation",
 * "Model", "Other") with one row per visible layer of that kind, in map order. It follows the map through
 * a map callback and one callback per layer, and re-emits the layers' visibility and opacity changes as
 * signals typed by kind. Map and layer changes must reach it on the thread that owns it.
 */
class MapDataModel : public QAbstractItemModel
{
  Q_OBJECT

public:
  /// The kinds of layer, also the rows of their groups under the map item.
  enum MapChildren
  {
    IMAGE = 0,
    ELEVATION,
    FEATURE,
    OTHER
  };

  /// The value of LAYER_TYPE_ROLE of the map item and the groups.
  static const int NO_LAYER_TYPE = 4;
  /// The layer's address as void*.
  static const int LAYER_POINTER_ROLE = Qt::UserRole;
  /// The layer's kind (MapChildren), or NO_LAYER_TYPE.
  static const int LAYER_TYPE_ROLE = Qt::UserRole + 1;
  /// The layer's position in the bound map's complete layer list, as unsigned int.
  static const int LAYER_MAP_INDEX_ROLE = Qt::UserRole + 2;

  class Item;
  class MapListener;
  class ImageLayerListener;
  class ElevationLayerListener;
  class FeatureModelLayerListener;
  class OtherLayerListener;

  explicit MapDataModel(QObject* parent = nullptr);
  ~MapDataModel() override;

  /// Binds to the map, or unbinds for null; rebuilds the rows in one model reset.
  void bindTo(osgEarth::Map* map);
  /// The bound map while it lives, else null.
  osgEarth::Map* map() const;
  /// The index of the layer's row; invalid for null, a layer that is not visible, or one without row.
  QModelIndex layerIndex(const osgEarth::Layer* layer) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

public slots:
  /// Tells views that every layer row may have new data (names above all).
  void refreshText();

signals:
  void imageLayerVisibleChanged(osgEarth::ImageLayer* layer);
  void imageLayerOpacityChanged(osgEarth::ImageLayer* layer);
  void imageLayerAdded(osgEarth::ImageLayer* layer);
  void elevationLayerVisibleChanged(osgEarth::ElevationLayer* layer);
  void elevationLayerAdded(osgEarth::ElevationLayer* layer);
  void featureLayerVisibleChanged(osgEarth::FeatureModelLayer* layer);
  void featureLayerOpacityChanged(osgEarth::FeatureModelLayer* layer);
  void featureLayerAdded(osgEarth::FeatureModelLayer* layer);
  void otherLayerVisibleChanged(osgEarth::VisibleLayer* layer);
  void otherLayerOpacityChanged(osgEarth::VisibleLayer* layer);
  void otherLayerAdded(osgEarth::VisibleLayer* layer);

private:
  /// The group item of the kind.
  Item* group_(MapChildren kind) const;
  QModelIndex groupIndex_(MapChildren kind) const;
  /// The row of the layer in the group; -1 when it has none.
  int rowOfLayer_(MapChildren kind, const osgEarth::Layer* layer) const;
  /// Gives the layer its row at the position in its group and a listener.
  void addRow_(MapChildren kind, osgEarth::VisibleLayer* layer, int row);
  /// Creates the layer's listener of its kind, keeps it and adds it to the layer.
  void listenTo_(MapChildren kind, osgEarth::VisibleLayer* layer);
  /// Fills the groups from the bound map.
  void fill_();
  /// Takes the listener off the layer and out of its kind's table.
  void stopListening_(MapChildren kind, const osgEarth::Layer* layer);
  /// Takes every listener off the bound map and the layers it was added to.
  void detach_();

  void layerAdded_(osgEarth::Layer* layer);
  void layerRemoved_(osgEarth::Layer* layer);
  void layerMoved_(osgEarth::Layer* layer, unsigned oldIndex, unsigned newIndex);

  std::unique_ptr<Item> mapItem_;
  QIcon imageIcon_;
  QIcon elevationIcon_;
  QIcon featureIcon_;
  QIcon otherIcon_;
  osg::observer_ptr<osgEarth::Map> map_;
  osg::ref_ptr<MapListener> mapListener_;
  /// The listener the model added to a layer, and the layer, watched so that a layer that outlives
  /// the map can still be freed of it.
  struct Listening
  {
    osg::observer_ptr<osgEarth::Layer> layer;
    osg::ref_ptr<osgEarth::LayerCallback> listener;
  };
  /// One table per kind.
  std::map<const osgEarth::Layer*, Listening> listeners_[4];
};

/// A node of the model's tree.
class MapDataModel::Item
{
public:
  virtual ~Item();
  virtual QString name() const = 0;
  /// The text colour; invalid for the view's normal colour.
  virtual QVariant color() const = 0;
  /// The layer kind (MapChildren), or NO_LAYER_TYPE.
  virtual int layerTypeRole() const = 0;
  /// The layer's address as void*; invalid without layer.
  virtual QVariant layerPtr() const = 0;
  virtual Qt::ItemFlags flags() const = 0;
  virtual Item* parent() const = 0;
  virtual int rowCount() const = 0;
  /// The child at the row; null outside the rows.
  virtual Item* childAt(int row) const = 0;
  /// The row of the child; -1 when absent.
  virtual int rowOfChild(const Item* child) const = 0;
  /// Inserts the child at the row.
  virtual void insertChild(std::unique_ptr<Item> child, int row) = 0;
  /// Takes the child out and hands it over; null when it is not a child.
  virtual std::unique_ptr<Item> takeChild(const Item* child) = 0;
};

/// The top item "Map", which owns the four groups.
class MapItem : public MapDataModel::Item
{
public:
  MapItem();
  ~MapItem() override;
  QString name() const override;
  QVariant color() const override;
  int layerTypeRole() const override;
  QVariant layerPtr() const override;
  Qt::ItemFlags flags() const override;
  MapDataModel::Item* parent() const override;
  int rowCount() const override;
  MapDataModel::Item* childAt(int row) const override;
  int rowOfChild(const MapDataModel::Item* child) const override;
  void insertChild(std::unique_ptr<MapDataModel::Item> child, int row) override;
  /// Null: the groups are fixed.
  std::unique_ptr<MapDataModel::Item> takeChild(const MapDataModel::Item* child) override;

private:
  std::vector<std::unique_ptr<MapDataModel::Item>> children_;
};

/// A group of the layers of one kind, which owns their items.
class GroupItem : public MapDataModel::Item
{
public:
  GroupItem(MapDataModel::Item* parent, const QString& name);
  ~GroupItem() override;
  QString name() const override;
  QVariant color() const override;
  int layerTypeRole() const override;
  QVariant layerPtr() const override;
  Qt::ItemFlags flags() const override;
  MapDataModel::Item* parent() const override;
  int rowCount() const override;
  MapDataModel::Item* childAt(int row) const override;
  int rowOfChild(const MapDataModel::Item* child) const override;
  void insertChild(std::unique_ptr<MapDataModel::Item> child, int row) override;
  std::unique_ptr<MapDataModel::Item> takeChild(const MapDataModel::Item* child) override;

private:
  MapDataModel::Item* parent_;
  QString name_;
  std::vector<std::unique_ptr<MapDataModel::Item>> children_;
};

/// The row of one layer, which it points to without keeping it alive; it has no children.
class LayerItem : public MapDataModel::Item
{
public:
  /// The layer's name.
  QString name() const override;
  /// Grey for a layer in error; a layer that is merely closed keeps the normal colour.
  QVariant color() const override;
  QVariant layerPtr() const override;
  Qt::ItemFlags flags() const override;
  MapDataModel::Item* parent() const override;
  int rowCount() const override;
  MapDataModel::Item* childAt(int row) const override;
  int rowOfChild(const MapDataModel::Item* child) const override;
  void insertChild(std::unique_ptr<MapDataModel::Item> child, int row) override;
  std::unique_ptr<MapDataModel::Item> takeChild(const MapDataModel::Item* child) override;

protected:
  LayerItem(MapDataModel::Item* parent, osgEarth::VisibleLayer* layer);

private:
  MapDataModel::Item* parent_;
  osgEarth::VisibleLayer* layer_;
};

class ImageLayerItem : public LayerItem
{
public:
  ImageLayerItem(MapDataModel::Item* parent, osgEarth::ImageLayer* layer);
  int layerTypeRole() const override;
};

class ElevationLayerItem : public LayerItem
{
public:
  ElevationLayerItem(MapDataModel::Item* parent, osgEarth::ElevationLayer* layer);
  int layerTypeRole() const override;
};

class FeatureModelLayerItem : public LayerItem
{
public:
  FeatureModelLayerItem(MapDataModel::Item* parent, osgEarth::FeatureModelLayer* layer);
  int layerTypeRole() const override;
};

class OtherLayerItem : public LayerItem
{
public:
  OtherLayerItem(MapDataModel::Item* parent, osgEarth::VisibleLayer* layer);
  int layerTypeRole() const override;
};

}
