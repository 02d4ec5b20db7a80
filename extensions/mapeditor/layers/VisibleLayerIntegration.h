#pragma once

#include <functional>
#include <map>
#include <vector>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <osg/ref_ptr>
#include <osgEarth/DataExtent>
#include <osgEarth/VisibleLayer>
#include "extensions/mapeditor/layers/BaseLayerIntegration.h"

namespace Orvane::Extensions { class LayerManager; }

Q_DECLARE_METATYPE(osgEarth::VisibleLayer*)

namespace Orvane::MapEditor
{

/**
 * A group of the host's layer tree that mirrors the visible layers of one kind on the map: every layer
 * that the acceptance function accepts gets a checked item, and items are unchecked when their layer
 * leaves the map. Checking an item puts its layer on the map again from the layer's saved earth-file
 * text; unchecking takes it off. The items (name, layer text, extents, opacity) are saved in the settings
 * when the group is destroyed and restored, unchecked, when its settings key is set. GUI thread only.
 */
class VisibleLayerIntegration : public BaseLayerIntegration
{
  Q_OBJECT

public:
  typedef std::function<std::vector<osgEarth::DataExtent>(const osgEarth::VisibleLayer&)> ExtentsFunction;
  typedef std::function<bool(const osgEarth::VisibleLayer&)> AcceptanceFunction;

  /// Item user-data keys: the bound layer, its extents, its earth-file text and the group's mark.
  static const QString USERDATA_LAYER_KEY;
  static const QString USERDATA_EXTENTS_KEY;
  static const QString USERDATA_XML_KEY;
  static const QString USERDATA_IS_MAPEDITOR;
  /// Keys of one saved item.
  static const QString SETTINGS_TEXT_KEY;
  static const QString SETTINGS_XML_KEY;
  static const QString SETTINGS_EXTENTS_KEY;
  static const QString SETTINGS_OPACITY_KEY;

  VisibleLayerIntegration(kelQt::Settings& settings, QObject* parent);
  /// Leaves the map and saves the items.
  ~VisibleLayerIntegration() override;

  /// Finds or makes the group's item under the manager's top item, not deletable, with a tool tip.
  void createRootItem(Extensions::LayerManager& manager, const QString& name, int weight, const QString& description);
  /// Whether items carry opacity to and from their layers; set before the settings key.
  void setSupportsOpacity(bool supports);
  void setExtentsFromLayerFunction(const ExtentsFunction& function);
  void setAcceptableLayerFunction(const AcceptanceFunction& function);
  /// Uses the key for the saved items; restores them when the group's item exists and has no children.
  void setSettingsKey(const QString& key);

public slots:
  /// Renames bound items after their layers.
  void updateLayerNames();

protected:
  void processMapChange_(osgEarth::MapNode* previous) override;
  int addLayerToMap_(Extensions::AbstractLayerItem& item) override;
  int removeLayerFromMap_(const Extensions::AbstractLayerItem& item) override;
  int addGeoExtent_(const Extensions::AbstractLayerItem& item, std::vector<osgEarth::DataExtent>& extents) const override;
  osgEarth::VisibleLayer* layerForNode_(const Extensions::AbstractLayerItem& item) const override;
  Extensions::AbstractLayerItem* findNodeForLayer_(const osgEarth::VisibleLayer& layer) const override;

  /// The group's item in the layer tree, or null before createRootItem.
  Extensions::AbstractLayerItem* rootItem() const;

private:
  class MapListener;

  void restoreFromSettings_();
  void saveToSettings_() const;
  /// Marks the item as standing for the map's layer, without announcing the check.
  void setNodeLayer_(Extensions::AbstractLayerItem& item, osgEarth::VisibleLayer& layer);
  /// Binds the layer to its item, made checked when there is none.
  void createNodeForExistingLayer_(osgEarth::VisibleLayer& layer);
  /// Unchecks and unbinds the item without announcing it.
  void unbind_(Extensions::AbstractLayerItem& item) const;
  void layerAdded_(osgEarth::Layer* layer);
  void layerRemoved_(osgEarth::Layer* layer);

  QString settingsKey_;
  bool supportsOpacity_ = false;
  ExtentsFunction extentsFunction_;
  AcceptanceFunction acceptanceFunction_;
  QPointer<Extensions::AbstractLayerItem> root_;
  std::map<const osgEarth::VisibleLayer*, QPointer<Extensions::AbstractLayerItem>> layers_;
  osg::ref_ptr<MapListener> mapListener_;
};

}
