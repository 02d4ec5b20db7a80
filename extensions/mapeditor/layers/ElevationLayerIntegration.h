#pragma once

#include <set>
#include <string>
#include <QPointer>
#include <QString>
#include <osg/ref_ptr>
#include "extensions/mapeditor/layers/VisibleLayerIntegration.h"
#include "utils/units/Units.h"

class QAction;
class QWidget;
namespace kelQt { class BoundDoubleSetting; class ColorGradient; }
namespace osgEarth { class ElevationLayer; class GDALDEMLayer; class MapNode; }
namespace Orvane::Extensions { class GradientManager; }
namespace UTILS { class UnitContext; }

namespace Orvane::MapEditor
{

/**
 * The "Elevation" group of the host's layer tree: the map's elevation layers, each of which can get a
 * colour relief and a hill shade of GDAL's DEM processing as child items. A DEM layer is a temporary
 * image layer of the map that reads its heights from its own copy of the elevation layer; its item shows
 * and hides it. All colour reliefs share one colour file in GDAL's in-memory files, written from the
 * gradient "Color Relief" of the host's gradient manager over the elevation range of two settings, and
 * rewritten (the reliefs reopened) whenever the gradient or the range changes. GUI thread only.
 */
class ElevationLayerIntegration : public VisibleLayerIntegration
{
  Q_OBJECT

public:
  /// Item user-data keys of a DEM child: its layer and the extents copied from its elevation item.
  static const QString USERDATA_ELI_LAYER;
  static const QString USERDATA_ELI_EXTENTS;
  /// The gradient of the colour reliefs in the gradient manager.
  static const QString GRADIENT_NAME;
  /// The colour file of the colour reliefs.
  static const char GDAL_INMEM_COLOR_GRADIENT[];
  /// The hill shade's shader function, which makes black fragments transparent.
  static const char HILLSHADE_NAME[];
  static const char HILLSHADE_SOURCE[];
  /// The string user value of a DEM layer that names its kind, which is also its item's text.
  static const char DEM_TYPE_KEY[];
  static const char COLOR_RELIEF_TYPE[];
  static const char HILL_SHADE_TYPE[];
  /// The settings of the elevation range, in metres.
  static const QString MIN_ELEVATION_SETTING;
  static const QString MAX_ELEVATION_SETTING;

  /// Builds the group "Elevation" under the manager's top item and restores its saved items.
  ElevationLayerIntegration(Extensions::LayerManager& manager, kelQt::Settings& settings, QObject* parent);
  /// Drops the colour file.
  ~ElevationLayerIntegration() override;

  /// Uses the manager's "Color Relief" gradient and follows its changes; held weakly.
  void setGradientManager(Extensions::GradientManager* gradientManager);
  /// The action that opens the gradient manager, offered on colour-relief items; held weakly.
  void setShowGradientManagerAction(QAction* action);
  /// The parent of the group's dialogs; held weakly.
  void setPopupParent(QWidget* parent);
  /// The altitude units of the gradient key and the range dialog; held weakly.
  void setUnitContext(UTILS::UnitContext* unitContext);

  /// The colour file's text for the gradient's stops over the range: one line per stop, then the line of
  /// the lowest heights. A maximum not above the minimum stands for one metre above it.
  static std::string colorFileText(const kelQt::ColorGradient& gradient, double minimum, double maximum);

protected:
  void processMapChange_(osgEarth::MapNode* previous) override;

  /// Puts a colour relief or a hill shade of the elevation item's layer on the map, under the item.
  void addColorRelief_(Extensions::AbstractLayerItem& item);
  void addHillShade_(Extensions::AbstractLayerItem& item);

private slots:
  void addColorizeOptions_(kelQt::WeightedMenuManager* menu, Orvane::Extensions::AbstractLayerItem* item);
  void addGradientOptions_(kelQt::WeightedMenuManager* menu, Orvane::Extensions::AbstractLayerItem* item);
  void toggleDemLayer_(bool checked, Orvane::Extensions::AbstractLayerItem* item);
  void removeDemLayer_(Orvane::Extensions::AbstractLayerItem* item);
  void checkForUpdatedReliefGradient_(const QString& name);
  void rebuildGradient_();
  void showGradientInKey_();
  void rebuildGradientKeyIfVisible_();
  /// Edits the elevation range in a modal dialog, in the altitude units; OK stores it.
  void showMinMaxEditor_();

private:
  /// The DEM layer of the elevation item's layer, made from a copy of it; null when there is none.
  osg::ref_ptr<osgEarth::GDALDEMLayer> newDemLayer_(Extensions::AbstractLayerItem& item, const char* type);
  /// A new elevation layer from the layer's earth-file text; null when it does not come back as one.
  static osg::ref_ptr<osgEarth::ElevationLayer> cloneLayer_(osgEarth::ElevationLayer& layer);
  /// The item of the DEM layer under the parent, replacing an item of the same kind; null without a kind.
  Extensions::AbstractLayerItem* addDemChild_(Extensions::AbstractLayerItem& parent, osgEarth::GDALDEMLayer& layer);
  /// Takes the DEM item's layer off the node's map when there is one, and forgets the item and its layer.
  void removeDemLayerFrom_(Extensions::AbstractLayerItem* item, osgEarth::MapNode* mapNode);
  /// The altitude units of the unit context, metres without one.
  UTILS::UnitType_t altitudeUnits_() const;
  /// Writes the colour file; false (reported) when GDAL could not take it.
  bool populateGradientFile_();
  static bool writeGdalFile_(const std::string& name, const std::string& text);

  Extensions::LayerManager& layerManager_;
  QPointer<Extensions::GradientManager> gradientManager_;
  QPointer<QAction> showGradientManagerAction_;
  QPointer<QWidget> popupParent_;
  QPointer<UTILS::UnitContext> unitContext_;
  std::set<Extensions::AbstractLayerItem*> demItems_;
  bool gradientFileWritten_ = false;
  kelQt::BoundDoubleSetting* minElevationSetting_;
  kelQt::BoundDoubleSetting* maxElevationSetting_;
};

}
