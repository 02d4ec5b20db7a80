#include "app/maplayers/TerrainLayerIntegration.h"

#include <array>
#include <string>
#include <vector>
#include <gdal.h>
#include <cpl_error.h>
#include <QAction>
#include <QMessageBox>
#include <osg/Image>
#include <osgEarth/Bounds>
#include "pluginapi/AbstractLayerItem.h"
#include "pluginapi/LayerManager.h"
#include "app/maplayers/ImageRasterSet.h"
#include "app/maplayers/LayerWrapper.h"
#include "app/maplayers/TerrainManager.h"
#include "core/text/AtomicFileWriter.h"
#include "kelNotify/Notify.h"
#include "qttoolkit/widgets/FileDialog.h"
#include "qttoolkit/widgets/FormatTooltip.h"
#include "qttoolkit/widgets/WeightedMenuManager.h"
#include "utils/gdal/GdalDatasets.h"
#include "utils/gdal/GdalUsageConfig.h"

namespace Orvane::Plugin
{

namespace
{
/// The item value that leads from an item back to its layer.
const QString LAYER_ID_KEY = "id";
/// Weights of the groups and of the export entry.
constexpr int IMAGERY_WEIGHT = 200;
constexpr int IN_MEMORY_WEIGHT = 600;
constexpr int LAYER_WEIGHT = 0;
constexpr int EXPORT_WEIGHT = 100;
/// Bands of the GeoTIFF file: red, green, blue and alpha.
constexpr int BAND_COUNT = 4;

/// GDAL's report of the step that failed last.
std::string gdalFailure()
{
  const std::string message = CPLGetLastErrorMsg();
  return message.empty() ? "GDAL could not write the file." : message;
}

/// Writes the image over the bounds (degrees) as a four-band byte GeoTIFF file of that name, its last row first,
/// and closes it: empty, or GDAL's report when the file cannot be made or georeferenced, a row cannot be written
/// or the close fails.
std::string writeGeoTiff(const osg::Image& image, const osgEarth::Bounds& bounds, const std::string& fileName)
{
  const int width = image.s();
  const int height = image.t();
  const auto lock = GU::lockGdal();
  GDALAllRegister();
  CPLErrorReset();
  // A file that cannot be created cannot be georeferenced either.
  GDALDatasetH dataset =
    GDALCreate(GDALGetDriverByName("GTiff"), fileName.c_str(), width, height, BAND_COUNT, GDT_Byte, nullptr);
  if (!SetGeoInfo(bounds.xMin(), bounds.xMax(), bounds.yMin(), bounds.yMax(), dataset))
  {
    kelNotify::notify(kelNotify::NOTIFY_ERROR) << "Failed to set explicit boundaries exporting GeoTIFF.\n";
    const std::string cause = gdalFailure();
    GDALUtils::closeDataset(dataset);
    return cause;
  }

  std::array<std::vector<GByte>, BAND_COUNT> rows;
  for (std::vector<GByte>& row : rows)
    row.resize(static_cast<size_t>(width));
  std::string cause;
  // The image's first row is its southernmost, the file's its northernmost.
  for (int row = height - 1; row >= 0 && cause.empty(); --row)
  {
    for (int x = 0; x < width; ++x)
    {
      const osg::Vec4 color = image.getColor(x, height - 1 - row);
      for (int band = 0; band < BAND_COUNT; ++band)
        rows[band][x] = static_cast<GByte>(255.0f * color[band]);
    }
    for (int band = 0; band < BAND_COUNT && cause.empty(); ++band)
    {
      if (GDALRasterIO(GDALGetRasterBand(dataset, band + 1), GF_Write, 0, row, width, 1, rows[band].data(), width,
            1, GDT_Byte, 0, 0) != CE_None)
        cause = gdalFailure();
    }
  }
  // The close writes what GDAL still holds of the file.
  if (!GDALUtils::closeDataset(dataset) && cause.empty())
    cause = gdalFailure();
  return cause;
}

/// The wrapper's image raster set, or null when it is gone or of another kind.
const ImageRasterSet* imageRasterSet(const LayerWrapper& wrapper)
{
  return dynamic_cast<const ImageRasterSet*>(wrapper.rasterSet());
}
}

TerrainLayerIntegration::TerrainLayerIntegration(Extensions::LayerManager& layerManager, QObject* parent)
  : QObject(parent),
    layerManager_(layerManager)
{
}

TerrainLayerIntegration::~TerrainLayerIntegration() = default;

void TerrainLayerIntegration::setPopupParent(QWidget* parent)
{
  popupParent_ = parent;
}

void TerrainLayerIntegration::setTerrainManager(TerrainManager* terrainManager)
{
  terrainManager_ = terrainManager;
  if (!terrainManager)
    return;
  std::vector<int> ids;
  terrainManager->getLayers(ids);
  for (int id : ids)
    addLayerIfAcceptable_(terrainManager->layer(id));
  // A new layer is offered in a later turn of the event loop, once loading has handed the wrapper its raster
  // set; a wrapper released before then is skipped.
  connect(terrainManager, &TerrainManager::layerAdded, this, [this](LayerWrapper* wrapper) {
    const QPointer<LayerWrapper> guarded(wrapper);
    QMetaObject::invokeMethod(this, [this, guarded]() {
      if (guarded)
        addLayerIfAcceptable_(guarded.data());
    }, Qt::QueuedConnection);
  });
  connect(terrainManager, &TerrainManager::layerAboutToBeRemoved, this, &TerrainLayerIntegration::removeLayer_);
}

void TerrainLayerIntegration::addLayerIfAcceptable_(LayerWrapper* wrapper)
{
  if (!wrapper || !isAcceptable_(*wrapper))
    return;
  Extensions::AbstractLayerItem* root = getOrCreateRoot_();
  const QString name = QString::fromStdString(wrapper->getName());
  // A name that the group shows already is not shown twice.
  if (root->findChild(name))
    return;

  Extensions::AbstractLayerItem* item = root->addChild(name, LAYER_WEIGHT);
  item->setDeletable(false);
  item->setSupportsOpacity(wrapper->layerManagerOpacitySupport());
  item->setOpacity(wrapper->getOpacity());
  item->setCheckable(wrapper->layerManagerVisibilitySupport());
  if (wrapper->layerManagerVisibilitySupport())
    setCheckState_(*item, *wrapper);
  item->setUserData(LAYER_ID_KEY, wrapper->layerId());
  setToolTip_(*item, wrapper->toolTip());

  connect(item, &Extensions::AbstractLayerItem::toggled, wrapper, &LayerWrapper::setVisible);
  connect(item, &Extensions::AbstractLayerItem::opacityChanged, wrapper, &LayerWrapper::setOpacity);
  connect(item, &Extensions::AbstractLayerItem::doubleClicked, wrapper, &LayerWrapper::recenterView);
  connect(item, &Extensions::AbstractLayerItem::rightClicked, this, &TerrainLayerIntegration::addGeoTiffExport_);
  connect(wrapper, &LayerWrapper::opacityChanged, item, &Extensions::AbstractLayerItem::setOpacity);
  connect(wrapper, &LayerWrapper::visibilityChanged, item, &Extensions::AbstractLayerItem::setChecked);

  const QPointer<Extensions::AbstractLayerItem> guardedItem(item);
  connect(wrapper, &LayerWrapper::layerManagerVisibilitySupportChanged, wrapper, [guardedItem, wrapper](bool on) {
    if (!guardedItem)
      return;
    guardedItem->setCheckable(on);
    if (on)
      setCheckState_(*guardedItem, *wrapper);
  });
  connect(wrapper, &LayerWrapper::layerManagerOpacitySupportChanged, wrapper, [guardedItem](bool on) {
    if (guardedItem)
      guardedItem->setSupportsOpacity(on);
  });
  connect(wrapper, &LayerWrapper::toolTipChanged, wrapper, [guardedItem](const QString& toolTip) {
    if (guardedItem)
      setToolTip_(*guardedItem, toolTip);
  });
  connect(wrapper, &LayerWrapper::nameChanged, wrapper, [guardedItem, wrapper](const QString& newName) {
    if (!guardedItem)
      return;
    guardedItem->setText(newName);
    setToolTip_(*guardedItem, wrapper->toolTip());
  });
}

void TerrainLayerIntegration::removeLayer_(LayerWrapper* wrapper)
{
  if (!root_ || !wrapper)
    return;
  for (int index = 0; index < root_->childCount(); ++index)
  {
    Extensions::AbstractLayerItem* item = root_->child(index);
    const QVariant id = item->userData(LAYER_ID_KEY);
    if (id.isValid() && id.toInt() == wrapper->layerId())
    {
      layerManager_.removeItem(item);
      return;
    }
  }
}

void TerrainLayerIntegration::addGeoTiffExport_(kelQt::WeightedMenuManager* menu,
                                                Extensions::AbstractLayerItem* item)
{
  if (!menu || !item || !terrainManager_)
    return;
  const QVariant id = item->userData(LAYER_ID_KEY);
  if (!id.isValid())
    return;
  const LayerWrapper* wrapper = terrainManager_->layer(id.toInt());
  const ImageRasterSet* rasterSet = wrapper ? imageRasterSet(*wrapper) : nullptr;
  if (!rasterSet || !rasterSet->image() || !rasterSet->bounds().isValid())
    return;

  const osg::ref_ptr<const osg::Image> image = rasterSet->image();
  const osgEarth::Bounds bounds = rasterSet->bounds();
  auto* action = new QAction(tr("Export GeoTIFF..."), menu->topLevelMenu());
  connect(action, &QAction::triggered, this, [this, image, bounds]() { runExport_(*image, bounds); });
  menu->insertMenuAction(nullptr, EXPORT_WEIGHT, action);
}

bool TerrainLayerIntegration::isAcceptable_(const LayerWrapper& wrapper)
{
  return imageRasterSet(wrapper) && wrapper.supportsLayerManager();
}

Extensions::AbstractLayerItem* TerrainLayerIntegration::getOrCreateRoot_()
{
  if (root_)
    return root_;
  Extensions::AbstractLayerItem* imagery = layerManager_.topLevelItem()->getOrCreateChild(tr("Imagery"),
    IMAGERY_WEIGHT);
  root_ = imagery->getOrCreateChild(tr("In-Memory Map Layers"), IN_MEMORY_WEIGHT);
  root_->setToolTip(kelQt::formatTooltip(tr("In-Memory Map Layers"),
    tr("Map Layers of in-memory images, added by extensions or through the Plug-in API.")));
  root_->setDeletable(false);
  return root_;
}

void TerrainLayerIntegration::setToolTip_(Extensions::AbstractLayerItem& item, const QString& description)
{
  item.setToolTip(kelQt::formatTooltip(item.text(), description.isEmpty() ? tr("In-memory image layer.")
                                                                           : description));
}

void TerrainLayerIntegration::setCheckState_(Extensions::AbstractLayerItem& item, const LayerWrapper& wrapper)
{
  item.setCheckState(wrapper.getVisible() ? Qt::Checked : Qt::Unchecked);
}

void TerrainLayerIntegration::runExport_(const osg::Image& image, const osgEarth::Bounds& bounds)
{
  const QString fileName = kelQt::FileDialog::saveFile(popupParent_.data(), tr("Export GeoTIFF"), QString(),
    "GeoTIFF File (*.tiff, *.tif)\nAll Files (*)");
  if (fileName.isEmpty())
    return;
  const std::string error = exportGeoTiff_(image, bounds, fileName.toStdString());
  if (!error.empty())
    QMessageBox::critical(popupParent_.data(), tr("Export GeoTIFF"),
      tr("The GeoTIFF file %1 was not written.").arg(fileName) + "\n" + QString::fromStdString(error));
}

std::string TerrainLayerIntegration::exportGeoTiff_(const osg::Image& image, const osgEarth::Bounds& bounds,
                                                    const std::string& fileName)
{
  // GDAL writes the file by its name beside the chosen one, which it replaces only once GDAL closed it complete.
  kelCore::AtomicFileWriter::Replacement replacement(fileName);
  std::string error = replacement.openFailure();
  if (error.empty())
    error = writeGeoTiff(image, bounds, replacement.fileName());
  if (error.empty())
    replacement.commit(error);
  return error;
}


}
