#pragma once

#include <string>
#include <vector>
#include <QCoreApplication>
#include <QStringList>
#include <QPointer>
#include <osg/ref_ptr>

class QAction;
class QObject;
class QWidget;
namespace osgEarth { class Layer; class Map; }
namespace Orvane { namespace Extensions { class ServiceProvider; } }

namespace Orvane { namespace MapEditor {

class LoadLayerDialog;

/// The kinds of layer that the add-layer menus offer: image, elevation and model.
const std::vector<int>& addLayerKinds();
/// The menu entry "Add <kind> Layer..." with its icon and tool tip, the kind as its data; not connected.
QAction* createAddLayerAction(int layerType, QObject* parent);

/**
 * Adds map layers with the fewest questions: each image or elevation file the user picks becomes a
 * layer of the current map, its kind chosen from the file's extension and its options left at their
 * defaults. It also opens the load-layer dialog for a kind of layer. The map is always reached through
 * the provider's scene manager, never kept.
 */
class AddLayerManager
{
  Q_DECLARE_TR_FUNCTIONS(Orvane::MapEditor::AddLayerManager)

public:
  explicit AddLayerManager(Orvane::Extensions::ServiceProvider& provider);
  virtual ~AddLayerManager();

  /// Opens a load-layer dialog for the layer kind (a MapDataModel::MapChildren value) without waiting for
  /// it, closing the one opened before; the dialog deletes itself when closed. Returns 0.
  int showLoadLayerDialog(int layerType, QWidget* parent);
  /// Asks for image files, the dialog remembering its folder under the settings key, and adds them;
  /// returns the number of files that failed (1 when there is no map, after saying so).
  int quickAddImageLayer(const QString& directoryKey, QWidget* parent);
  /// As quickAddImageLayer, for elevation files.
  int quickAddElevationLayer(const QString& directoryKey, QWidget* parent);

  /// Adds each file as an image layer under the wait cursor; when some fail, says how many in a box
  /// over the parent. Returns the number of files that failed.
  int addImageFiles(const QStringList& files, QWidget* parent);
  /// As addImageFiles, for elevation layers.
  int addElevationFiles(const QStringList& files, QWidget* parent);

private:
  /// Makes a layer for a file path; null when none can be made.
  using LayerMaker = osg::ref_ptr<osgEarth::Layer> (*)(const std::string& path);

  /// Asks for files with the title and filter and adds them with the maker.
  int quickAdd_(const QString& title, const std::string& filter, LayerMaker makeLayer, const char* action,
    const QString& directoryKey, QWidget* parent);
  /// Adds the files under the wait cursor and reports the failures in a box over the parent.
  int addFiles_(const QStringList& files, LayerMaker makeLayer, const char* action, QWidget* parent) const;
  /// Adds one layer per file in one batch of map changes; a file without a layer, a layer that does not
  /// open, or an exception counts as a failure and is reported; `refused` gets "<file>: <why>" for each file
  /// without a layer or whose layer does not open. Returns the failures (1 without a map).
  int addFileLayers_(const QStringList& files, LayerMaker makeLayer, const char* action, QStringList& refused) const;
  /// The current map; null when the scene has no map node or the node no map.
  osgEarth::Map* map_() const;

  Orvane::Extensions::ServiceProvider& provider_;
  QPointer<LoadLayerDialog> loadLayerDialog_;
};

} }
