#pragma once

#include <functional>
#include <vector>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <osg/observer_ptr>
#include <osg/ref_ptr>
#include <osgEarth/DataExtent>
#include <osgEarth/VisibleLayerCallback>
#include "pluginapi/AbstractLayerItem.h"

class QBrush;
namespace kelQt { class BoundBooleanSetting; class Settings; class WeightedMenuManager; }
namespace kelVis { class FocusManager; }
namespace osg { class Group; }
namespace osgEarth { class MapNode; class VisibleLayer; }

/// The extents of an item travel in its user data as this type.
Q_DECLARE_METATYPE(std::vector<osgEarth::DataExtent>)

namespace Orvane::MapEditor
{

class LayerOutlines;

/// Carries a layer's opacity changes back to the layer tree's item that the resolver gives for it.
class OpacityUpdateCallback : public osgEarth::VisibleLayerCallback
{
public:
  typedef std::function<Extensions::AbstractLayerItem*(osgEarth::VisibleLayer*)> NodeResolver;

  void setNodeResolver(const NodeResolver& resolver);
  bool hasNodeResolver() const;
  /// Gives the layer's item the layer's opacity unless they already agree within 1e-6.
  void onOpacityChanged(osgEarth::VisibleLayer* layer) override;

private:
  NodeResolver nodeResolver_;
};

/**
 * The base of every group of map layers in the host's layer tree: it wires each layer item's signals,
 * puts the item's layer on the map or takes it off when the item is checked or unchecked, carries
 * opacity both ways, outlines the extents of the selected items in yellow, centres the view on an item's
 * extents at a double click, and converts extents to and from the form in which groups save them. The
 * groups say which layer an item stands for. GUI thread only.
 */
class BaseLayerIntegration : public QObject
{
  Q_OBJECT

public:
  /// The item user-data key of the flag that the last attempt to put the item's layer on the map failed.
  static const QString USERDATA_ERROR_STRING;
  /// The text brushes of items whose layer was put on the map, or could not be.
  static const QBrush& loadSuccessBrush();
  static const QBrush& loadErrorBrush();
  /// The setting that switches the outlines of selected items on.
  static const QString OUTLINE_SETTING;
  /// At most this many extents are outlined, and saved per item.
  static const size_t MAX_EXTENTS = 4;

  BaseLayerIntegration(kelQt::Settings& settings, QObject* parent);
  ~BaseLayerIntegration() override;

  /// Uses the map node (null for none); the group rebuilds its items for the new map.
  void setMapNode(osgEarth::MapNode* mapNode);
  /// The focus manager of the view that double clicks centre; held weakly.
  void setFocusManager(kelVis::FocusManager* focusManager);
  /// Puts the outlines into the group, on the first call only.
  void createOutlineGroup(osg::Group* parent);

signals:
  /// An item's context menu is being built; receivers add their entries to the menu.
  void rightClickedNode(kelQt::WeightedMenuManager* menu, Orvane::Extensions::AbstractLayerItem* node = nullptr);

protected:
  /// The map node changed; previous is the one used before, or null.
  virtual void processMapChange_(osgEarth::MapNode* previous) = 0;
  /// Puts the item's layer on the map; 0 on success.
  virtual int addLayerToMap_(Extensions::AbstractLayerItem& item) = 0;
  /// Takes the item's layer off the map; 0 on success.
  virtual int removeLayerFromMap_(const Extensions::AbstractLayerItem& item) = 0;
  /// Appends the item's extents; 0 on success.
  virtual int addGeoExtent_(const Extensions::AbstractLayerItem& item, std::vector<osgEarth::DataExtent>& extents) const = 0;
  /// The layer the item stands for, or null.
  virtual osgEarth::VisibleLayer* layerForNode_(const Extensions::AbstractLayerItem& item) const = 0;
  /// The item of the layer, or null.
  virtual Extensions::AbstractLayerItem* findNodeForLayer_(const osgEarth::VisibleLayer& layer) const = 0;

  /// Wires the signals of an item that stands for a layer.
  void connectSignals_(Extensions::AbstractLayerItem* item);
  /// Whether the last attempt to put the item's layer on the map failed.
  bool nodeHasError_(const Extensions::AbstractLayerItem& item) const;

  static QVariant variantFromExtent_(const osgEarth::DataExtent& extent);
  /// At most the first MAX_EXTENTS extents.
  static QVariant variantFromExtents_(const std::vector<osgEarth::DataExtent>& extents);
  static osgEarth::DataExtent extentFromVariant_(const QVariant& variant);
  static void extentsFromVariant_(const QVariant& variant, std::vector<osgEarth::DataExtent>& extents);
  /// The extents that the item holds in its user data under `key`; none when it holds none.
  static std::vector<osgEarth::DataExtent> itemExtents_(const Extensions::AbstractLayerItem& item, const QString& key);

  kelQt::Settings& settings_;
  osg::observer_ptr<osgEarth::MapNode> mapNode_;
  osg::ref_ptr<OpacityUpdateCallback> opacityCallback_;

protected slots:
  void centerOnLayer_(Orvane::Extensions::AbstractLayerItem* item);
  void setOpacity_(double opacity, Orvane::Extensions::AbstractLayerItem* item);
  void showLatLonOutline_(bool selected, Orvane::Extensions::AbstractLayerItem* item);
  void attachOpacityListener_(bool selected, Orvane::Extensions::AbstractLayerItem* item);
  void addOrRemoveLayer_(bool checked, Orvane::Extensions::AbstractLayerItem* item);
  void redrawOutlines_();

private:
  std::vector<QPointer<Extensions::AbstractLayerItem>> selectedItems_;
  osg::ref_ptr<LayerOutlines> outlines_;
  osg::observer_ptr<kelVis::FocusManager> focusManager_;
  kelQt::BoundBooleanSetting* outlineSetting_;
};

}
