#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <osg/ref_ptr>
#include <osgEarth/DataExtent>
#include <osgEarth/ImageLayer>
#include "extensions/mapeditor/layers/BaseLayerIntegration.h"

namespace kelCore { class Clock; class OrdinalTimeFormatter; }
namespace kelQt { class TimestampedLayerManager; }
namespace Orvane::Extensions { class LayerManager; }

Q_DECLARE_METATYPE(osgEarth::ImageLayer*)

namespace Orvane::MapEditor
{

/// The settings key of the saved time groups.
extern const QString TIMED_LAYERS_SETTINGS_KEY;

/**
 * The "Timestamped Layers" group of the host's layer tree: one checkable item per time group of the
 * map's time-stamped image layers, with one child per layer of the group in time order, the group's
 * current layer drawn black and the others dark grey. Checking a group puts its layers on the map again
 * from the group's earth-file text, unchecking takes them off; the group's opacity applies to all of its
 * layers. A child's context menu offers "Jump to Time". Changes of the map are gathered until control
 * returns to the event loop and each touched group is rebuilt once. The groups and their children are
 * saved in the settings whenever a group is rebuilt or removed and when the integration goes, and are
 * shown again by the next instance. GUI thread only.
 */
class TimedLayerIntegration : public BaseLayerIntegration
{
  Q_OBJECT

public:
  /// Item user-data keys.
  static const QString USERDATA_LAYER_KEY;
  static const QString USERDATA_EXTENTS_KEY;
  static const QString USERDATA_XML_KEY;
  static const QString USERDATA_NAME_KEY;
  static const QString USERDATA_WEIGHT_KEY;
  static const QString USERDATA_DATETIME_KEY;

  TimedLayerIntegration(Extensions::LayerManager& layerManager, kelQt::Settings& settings, QObject* parent);
  /// Leaves the map and saves the groups.
  ~TimedLayerIntegration() override;

  /// The manager whose time groups and current layers the tree shows; held weakly, null for none.
  void setTimedLayerManager(kelQt::TimestampedLayerManager* manager);
  /// The clock that "Jump to Time" sets; not owned.
  void setClock(kelCore::Clock* clock);
  /// Shows the layer's opacity on its group item unless they already agree within 1e-6.
  void processExternalOpacityChange(const osgEarth::ImageLayer& layer);

  /// The "Timestamped Layers" item.
  Extensions::AbstractLayerItem* rootItem() const;
  /// The opacity of the layer: from its alpha colour filter when it has one, else its own.
  static double layerOpacity(const osgEarth::ImageLayer& layer);
  /// Sets the layer's opacity: its alpha colour filter's clear threshold when it has one, else its own.
  static void setLayerOpacity(osgEarth::ImageLayer& layer, double opacity);

private slots:
  void processDirtyGroups_();
  void setGroupOpacity_(double opacity, Orvane::Extensions::AbstractLayerItem* groupNode);
  void addToMenu_(kelQt::WeightedMenuManager* menu, Orvane::Extensions::AbstractLayerItem* node);
  void activateLayer_(const osgEarth::ImageLayer* newLayer, const osgEarth::ImageLayer* oldLayer);

protected:
  void processMapChange_(osgEarth::MapNode* previous) override;
  int addLayerToMap_(Extensions::AbstractLayerItem& item) override;
  int removeLayerFromMap_(const Extensions::AbstractLayerItem& item) override;
  int addGeoExtent_(const Extensions::AbstractLayerItem& item, std::vector<osgEarth::DataExtent>& extents) const override;
  osgEarth::VisibleLayer* layerForNode_(const Extensions::AbstractLayerItem& item) const override;
  Extensions::AbstractLayerItem* findNodeForLayer_(const osgEarth::VisibleLayer& layer) const override;

private:
  class MapListener;

  Extensions::AbstractLayerItem* createGroupNode_(const QString& name, double opacity);
  Extensions::AbstractLayerItem* createLayerNode_(Extensions::AbstractLayerItem& group, const QString& text,
    const QString& name, int weight);
  void removeAllChildren_(Extensions::AbstractLayerItem& group);
  /// Makes the layer's group item if needed and marks the group for rebuilding; 1 without a manager.
  int addLayerChildToTree_(osgEarth::ImageLayer& layer);
  /// Marks the group for rebuilding when control returns to the event loop.
  void markDirty_(const std::string& group);
  std::vector<osg::ref_ptr<osgEarth::ImageLayer>> getLayersForGroup_(const std::string& group) const;
  void processDirtyGroup_(const std::string& group);
  std::string serializeTimedGroup_(const std::string& group) const;
  void saveToSettings_() const;
  void restoreFromSettings_();

  Extensions::LayerManager& layerManager_;
  QPointer<Extensions::AbstractLayerItem> rootNode_;
  kelCore::Clock* clock_ = nullptr;
  QPointer<kelQt::TimestampedLayerManager> timedLayerManager_;
  std::map<const osgEarth::VisibleLayer*, QPointer<Extensions::AbstractLayerItem>> layerNodes_;
  osg::ref_ptr<MapListener> mapListener_;
  std::unique_ptr<kelCore::OrdinalTimeFormatter> timeFormatter_;
  QTimer dirtyTimer_;
  std::set<std::string> dirtyGroups_;
};

}
