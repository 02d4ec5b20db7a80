/*
 * Turns chosen files into layers of the current map and builds the menu entries for adding layers.
 * The image and elevation methods differ in the maker function, the guard text and, for the quick
 * variants, the dialog's title and filter. They meet in addFiles_, which handles the cursor and
 * the message box, and then in addFileLayers_, which changes the map. Failures come back up as a
 * count, while the known reasons go to the error stream and into a list for the box.
 */
#include "extensions/mapeditor/AddLayerManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QFileInfo>
#include <QMessageBox>
#include <osgEarth/ElevationLayer>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "core/text/FilePatterns.h"
#include "core/text/FileUtils.h"
#include "extensions/mapeditor/LoadLayerDialog.h"
#include "extensions/mapeditor/layers/LayerMaker.h"
#include "kelNotify/Notify.h"
#include "kelUtil/LayerFactory.h"
#include "kelVis/SceneManager.h"
#include "pluginapi/ServiceProvider.h"
#include "qttoolkit/console/GuardedBlock.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "utils/qt/ScopedOverrideCursor.h"

namespace Orvane { namespace MapEditor {

namespace {

/// An image layer for the file, its kind by the file's extension (lower-cased).
osg::ref_ptr<osgEarth::Layer> newImageLayerByExtension(const std::string& path)
{
  // The extension keeps its dot and is lower-cased, so "World.MBTiles" compares as ".mbtiles".
  // Whatever matches neither test, a name without an extension included, goes to the GDAL maker.
  const std::string extension = kelCore::getExtension(path, true);
  const kelUtil::LayerFactory factory;
  if (extension == ".db")
    return factory.newDbImageLayer(path);
  if (extension == ".mbtiles")
    return factory.newMbTilesImageLayer(path);
  return factory.newGdalImageLayer(path);
}

/// An elevation layer for the file, its kind by the file's extension (lower-cased).
osg::ref_ptr<osgEarth::Layer> newElevationLayerByExtension(const std::string& path)
{
  // The tests are the same as for images, so whether a ".db" file becomes imagery or elevation
  // depends only on which method the caller used.
  const std::string extension = kelCore::getExtension(path, true);
  const kelUtil::LayerFactory factory;
  if (extension == ".db")
    return factory.newDbElevationLayer(path);
  if (extension == ".mbtiles")
    return factory.newMbTilesElevationLayer(path);
  return factory.newGdalElevationLayer(path);
}

// Handed down unchanged to runGuarded, once for each file of an image batch.
const char* const IMAGE_ACTION = "adding layer in MapEditorWindow::addImageFileLayers_()";
const char* const ELEVATION_ACTION = "adding layer in MapEditorWindow::addElevationFileLayers_()";

/// Writes the file and why it gave no layer to the error stream, and keeps the same for the box.
void reportUnloadable(const std::string& path, const std::string& reason, QStringList& refused)
{
  kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Unable to load file: " << path << ": " << reason << "\n";
  refused.append(QString::fromStdString(path + ": " + reason));
}

}

const std::vector<int>& addLayerKinds()
{
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // Each value is also an index into the icons of createAddLayerAction, so a new kind needs an
  // icon there too.
  static const std::vector<int> kinds{0, 1, 2};
  return kinds;
}

QAction* createAddLayerAction(int layerType, QObject* parent)
{
  // Indexed directly by layerType, which must therefore be 0, 1 or 2.
  static const char* const icons[] = {":/kelQt/images/Globe.png", ":/kelQt/images/Image.png",
    ":/kelQt/images/Building Corporation.png"};
  const QString name = LayerMaker::layerTypeName(layerType);
  auto* action = new QAction(QIcon(QLatin1String(icons[layerType])), AddLayerManager::tr("Add %1 Layer...").arg(name), parent);
  action->setToolTip(kelQt::formatTooltip(AddLayerManager::tr("Add %1 Layer").arg(name),
    AddLayerManager::tr("Load %1 layer into the map after configuring the loading options.").arg(name)));
  action->setData(layerType);
  return action;
}

AddLayerManager::AddLayerManager(Orvane::Extensions::ServiceProvider& provider)
  : provider_(provider)
{
}

AddLayerManager::~AddLayerManager() = default;

int AddLayerManager::showLoadLayerDialog(int layerType, QWidget* parent)
{
  // A dialog that was closed has deleted itself and left the QPointer null, and deleting null does
  // nothing; one still open is destroyed here, so at most one exists.
  delete loadLayerDialog_.data();
  loadLayerDialog_ = new LoadLayerDialog(map_(), parent);
  loadLayerDialog_->setAttribute(Qt::WA_DeleteOnClose);
  loadLayerDialog_->setLayerType(layerType);
  loadLayerDialog_->show();
  return 0;
}

int AddLayerManager::quickAddImageLayer(const QString& directoryKey, QWidget* parent)
{
  return quickAdd_(tr("Load Image Files"), kelCore::FILEBASED_IMAGE_LAYER_FILE_PATTERNS, &newImageLayerByExtension,
    IMAGE_ACTION, directoryKey, parent);
}

int AddLayerManager::quickAddElevationLayer(const QString& directoryKey, QWidget* parent)
{
  return quickAdd_(tr("Load Elevation Files"), kelCore::FILEBASED_ELEVATION_LAYER_FILE_PATTERNS,
    &newElevationLayerByExtension, ELEVATION_ACTION, directoryKey, parent);
}

int AddLayerManager::addImageFiles(const QStringList& files, QWidget* parent)
{
  return addFiles_(files, &newImageLayerByExtension, IMAGE_ACTION, parent);
}

int AddLayerManager::addElevationFiles(const QStringList& files, QWidget* parent)
{
  return addFiles_(files, &newElevationLayerByExtension, ELEVATION_ACTION, parent);
}

int AddLayerManager::quickAdd_(const QString& title, const std::string& filter, LayerMaker makeLayer,
  const char* action, const QString& directoryKey, QWidget* parent)
{
  // Checked before the file dialog opens, so that nobody picks files that have nowhere to go. This
  // counts as a failure (1), whereas cancelling the dialog below returns 0.
  if (!map_())
  {
    QMessageBox::critical(parent, tr("No Map Found"), tr("Internal error encountered.  No map is present."));
    return 1;
  }
  const QStringList files = kelQt::FileDialog::loadFiles(parent, title, directoryKey, QString::fromStdString(filter));
  if (files.isEmpty())
    return 0;
  return addFiles_(files, makeLayer, action, nullptr);
}

int AddLayerManager::addFiles_(const QStringList& files, LayerMaker makeLayer, const char* action, QWidget* parent) const
{
  int failures = 0;
  QStringList refused;
  {
    // The inner block limits the wait cursor to the loading, so it is gone before the message box
    // waits for the user.
    const UTILS::ScopedOverrideCursor waitCursor(Qt::WaitCursor, nullptr);
    // Lets the cursor appear before the loading blocks the event loop.
    QCoreApplication::processEvents();
    failures = addFileLayers_(files, makeLayer, action, refused);
  }
  // The count can exceed the listed reasons, because a file whose loading threw is counted but
  // adds nothing to `refused`. With one file that threw and one that did not open, the box says 2
  // and lists one line.
  if (failures != 0)
    QMessageBox::critical(parent, tr("Unable to Load Layer(s)"),
      tr("Unable to load %1 of the selected layer(s).  See the console for details.").arg(failures) +
        (refused.isEmpty() ? QString() : "\n\n" + refused.join(QLatin1Char('\n'))));
  return failures;
}

int AddLayerManager::addFileLayers_(const QStringList& files, LayerMaker makeLayer, const char* action,
  QStringList& refused) const
{
  osgEarth::Map* map = map_();
  if (!map)
    return 1;
  // Groups the additions until endUpdate, which must be reached on every path from here; that is
  // why the work on each file runs inside the guard.
  map->beginUpdate();
  // Successes are counted instead of failures, so a file whose work is cut short by an exception
  // needs no handling of its own: 5 files with 3 opened give 2 failures.
  int successes = 0;
  for (const QString& file : files)
  {
    kelQt::runGuarded(action, [&] {
      const std::string path = file.toStdString();
      const osg::ref_ptr<osgEarth::Layer> layer = makeLayer(path);
      if (!layer)
      {
        reportUnloadable(path, "no layer reads files of its kind", refused);
        // Leaves only the lambda, so the loop goes on with the next file.
        return;
      }
      // Named after its file, so that the layer lists show it.
      if (layer->getName().empty())
        layer->setName(QFileInfo(file).fileName().toStdString());
      map->addLayer(layer.get());
      // An image or elevation layer that cannot read its file fails alike; it stays in the map.
      if (const osgEarth::Status status = layer->open(); status.isError())
        reportUnloadable(path, status.message().empty() ? "the file cannot be read" : status.message(), refused);
      else
        ++successes;
    });
  }
  map->endUpdate();
  return files.size() - successes;
}

osgEarth::Map* AddLayerManager::map_() const
{
  kelVis::SceneManager* scene = provider_.sceneManager();
  osgEarth::MapNode* mapNode = scene ? scene->getMapNode() : nullptr;
  return mapNode ? mapNode->getMap() : nullptr;
}

} }
