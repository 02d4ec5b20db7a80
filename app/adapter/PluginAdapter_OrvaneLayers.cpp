// The map layers that plug-ins read and change by id: names, visibility, opacity, cloud transparency,
// altitude, file names and the generic layer options, over the terrain manager that follows the scene's map node, with the
// in-memory layers shown in the host's layer tree.

#include "app/adapter/PluginAdapter_Orvane.h"

#include <algorithm>
#include <exception>
#include <sstream>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <osgEarth/ImageLayer>
#include "app/adapter/Support.h"
#include "pluginapi/ExtensionSignals.h"
#include "pluginapi/LayerManager.h"
#include "pluginapi/ServiceProvider.h"
#include "app/maplayers/LayerOptions.h"
#include "app/maplayers/LayerWrapper.h"
#include "app/maplayers/TerrainLayerIntegration.h"
#include "app/maplayers/TerrainManager.h"
#include "kelVis/AlphaColorFilter.h"
#include "kelVis/SceneManager.h"
#include "pluginserver/qthost/PluginServerQt.h"
#include "pluginserver/server/MinimalPluginServer.h"

namespace Orvane::Plugin {

/// What the layer calls work on. Made with the adapter: it takes the scene's map node at once and every
/// later one the extension signals announce, and shows the in-memory layers in the provider's layer tree
/// as soon as there is one. The map node is let go first when it goes.
class PluginAdapter_Orvane::MapLayers : public QObject
{
public:
  MapLayers(PIServer::MinimalPluginServer& server, Support* support)
  {
    // The options work on the terrain manager beside them in this object, so both are wired
    // together before any map node or layer manager arrives.
    layerOptions_.setConsole(server.getConsole());
    layerOptions_.setTerrainManager(&terrainManager_);
    // Only the Qt server has a main window to offer. With another server popupParent_ stays null.
    if (auto* qtServer = dynamic_cast<PIServer::PluginServerQt*>(&server))
      popupParent_ = qtServer->qtMainWindow();
    // Without support there is no provider. The terrain manager then exists with no map node,
    // focus manager or layer tree, and the layer calls can still be made.
    provider_ = support ? support->extensionServices() : nullptr;
    if (provider_)
    {
      if (Extensions::ExtensionSignals* announcer = provider_->extensionSignals())
      {
        // Passing this as the context object ends the connection when MapLayers is destroyed, so
        // the lambda cannot run on a dead object.
        connect(announcer, &Extensions::ExtensionSignals::mapNodeChanged, this,
          [this](osgEarth::MapNode* mapNode) { setMapNode_(mapNode); });
        // Listens for the layer manager only when there is none yet. One that already exists is
        // taken directly below.
        if (!provider_->layerManager())
          connect(announcer, &Extensions::ExtensionSignals::layerManagerInitialized, this,
            [this](Extensions::LayerManager& layerManager) { initLayerIntegration_(layerManager); });
      }
      if (std::shared_ptr<Extensions::LayerManager> layerManager = provider_->layerManager())
        initLayerIntegration_(*layerManager);
      terrainManager_.setFocusManager(provider_->focusManager());
      // The signal announces later changes only, so the map node that is already there has to be
      // fetched once by hand.
      if (kelVis::SceneManager* scene = provider_->sceneManager())
        setMapNode_(scene->getMapNode());
    }
  }

  // The destructor body runs before any member is destroyed, so the terrain manager gives up the
  // map node while the layer integration and the options still exist.
  ~MapLayers() override { setMapNode_(nullptr); }

  /// Hands the map node to the terrain manager, which wraps the layers already on its map.
  void setMapNode_(osgEarth::MapNode* mapNode) { terrainManager_.setMapNode(mapNode); }

  /// Shows the terrain manager's in-memory layers in the layer tree, in place of an earlier integration.
  void initLayerIntegration_(Extensions::LayerManager& layerManager)
  {
    // The provider's own layer manager is kept alive as long as it is shown in.
    std::shared_ptr<Extensions::LayerManager> held = provider_ ? provider_->layerManager() : nullptr;
    // A reference alone would not keep the manager alive, so the provider's shared pointer is held
    // too. It is held only when it points to the very object passed in; for any other manager
    // nothing is held, and its lifetime is up to its owner.
    layerManagerHeld_ = held.get() == &layerManager ? held : nullptr;
    layerIntegration_ = std::make_unique<TerrainLayerIntegration>(layerManager, nullptr);
    layerIntegration_->setTerrainManager(&terrainManager_);
    layerIntegration_->setPopupParent(popupParent_);
  }

  // Declared first, hence destroyed after the options and the integration, which both hold a
  // pointer to it. Keep it ahead of them.
  TerrainManager terrainManager_;
  LayerOptions layerOptions_;
  // Declared before layerIntegration_ so that on destruction the integration goes first and the
  // layer manager it shows in is released afterwards.
  std::shared_ptr<Extensions::LayerManager> layerManagerHeld_;
  std::unique_ptr<TerrainLayerIntegration> layerIntegration_;

private:
  Orvane::Extensions::ServiceProvider* provider_ = nullptr;
  // A QPointer turns null by itself when the main window is destroyed, so an integration made
  // later gets null rather than a dangling parent.
  QPointer<QWidget> popupParent_;
};

// MapLayers is defined in this source file, so it has to be made here. The shared pointer takes
// its deleter along at this point, which lets code that sees only the declaration release it.
std::shared_ptr<PluginAdapter_Orvane::MapLayers> PluginAdapter_Orvane::newMapLayers_(
  PIServer::MinimalPluginServer& server, Support* support)
{
  return std::make_shared<MapLayers>(server, support);
}

// Const, yet returns a changeable manager, since the constness of the adapter does not reach
// through the pointer. That is how the const helpers below can add and remove layers.
TerrainManager& PluginAdapter_Orvane::terrainManager_() const
{
  return mapLayers_->terrainManager_;
}

// Looks the layer up and runs work on it, turning a std::exception into an error message and the
// failure value. An unknown id is not a failure here: work receives a null pointer and has to
// answer for it. Result is deduced from failure, and what work returns is converted to it. For
// setTextureLayerActive() this gives 0 when done, 1 for an unknown id and 3 after an exception.
template <typename Result, typename Work>
Result PluginAdapter_Orvane::layerCall_(const char* operation, int layerId, Result failure, Work&& work) const
{
  try
  {
    return work(terrainManager_().layer(layerId));
  }
  catch (const std::exception& exception)
  {
    errorMsg_(std::string(operation) + "(): Exception during processing of layer ID " + std::to_string(layerId) +
      ".\n'" + exception.what() + "'.\n");
  }
  return failure;
}

// Shared by texture and altitude layers, which differ only in the elevation flag. What the terrain
// manager complains about is gathered in a stream and reported as one message.
int PluginAdapter_Orvane::addLayer_(bool elevation, int rasterSetId, const std::string& layerName,
  int* layerId) const
{
  int newLayerId = -1;
  std::ostringstream complaints;
  if (terrainManager_().loadRasterSet(elevation, rasterSetId, layerName, newLayerId, complaints) != 0)
  {
    errorMsg_(complaints.str());
    return 1;
  }
  // Written on success only, so a failed call leaves the caller's value alone. Null is accepted
  // from callers who do not need the id.
  if (layerId)
    *layerId = newLayerId;
  return 0;
}

int PluginAdapter_Orvane::addTextureLayer(int, int rasterSetId, const std::string& layerName, int* layerId)
{
  return addLayer_(false, rasterSetId, layerName, layerId);
}

int PluginAdapter_Orvane::addAltitudeLayer(int, int rasterSetId, const std::string& layerName, int* layerId)
{
  return addLayer_(true, rasterSetId, layerName, layerId);
}

int PluginAdapter_Orvane::removeLayer_(const char* operation, int layerId) const
{
  try
  {
    // The scene may be missing; the layer is then removed with a null map node.
    kelVis::SceneManager* scene = sceneManager_();
    return terrainManager_().removeLayer(layerId, scene ? scene->getMapNode() : nullptr);
  }
  catch (const std::exception& exception)
  {
    errorMsg_(std::string(operation) + "(): Exception during processing removal of layer ID " +
      std::to_string(layerId) + ".\n'" + exception.what() + "'.\n");
  }
  return 1;
}

// The id alone selects the layer. This call and removeAltitudeLayer() differ only in the name used
// in the error message.
int PluginAdapter_Orvane::removeTextureLayer(int, int layerId)
{
  return removeLayer_("removeTextureLayer", layerId);
}

int PluginAdapter_Orvane::removeAltitudeLayer(int, int layerId)
{
  return removeLayer_("removeAltitudeLayer", layerId);
}

int PluginAdapter_Orvane::getTerrainLayers(std::vector<int>& layerIds)
{
  terrainManager_().getLayers(layerIds);
  return 0;
}

// An empty string comes back for an unknown layer and after an exception, each with its own error
// message.
std::string PluginAdapter_Orvane::getLayerName(int layerId)
{
  return layerCall_("getLayerName", layerId, std::string(), [&](LayerWrapper* layer) {
    if (!layer)
      errorMsg_("getLayerName(): Invalid layer.\n");
    return layer ? layer->getName() : std::string();
  });
}

int PluginAdapter_Orvane::setTextureLayerActive(int, int layerId, bool active)
{
  return layerCall_("setTextureLayerActive", layerId, 3, [&](LayerWrapper* layer) {
    if (!layer)
    {
      errorMsg_("setTextureLayerActive(): Invalid layer.\n");
      return 1;
    }
    layer->setVisible(active);
    return 0;
  });
}

// False covers a hidden layer, an unknown id and an exception. Only the messages tell them apart.
bool PluginAdapter_Orvane::getTextureLayerActive(int layerId)
{
  return layerCall_("getTextureLayerActive", layerId, false, [&](LayerWrapper* layer) {
    if (!layer)
      errorMsg_("getTextureLayerActive(): Invalid layer.\n");
    return layer && layer->getVisible();
  });
}

// An unknown id is answered with 1 and no message, unlike setTextureLayerActive().
int PluginAdapter_Orvane::setAltitudeLayerActive(int, int layerId, bool active)
{
  return layerCall_("setAltitudeLayerActive", layerId, 3, [&](LayerWrapper* layer) {
    if (!layer)
      return 1;
    layer->setVisible(active);
    return 0;
  });
}

// Answers 0 when set, 1 for an unknown id or a layer that refuses the opacity, and 3 after an
// exception.
int PluginAdapter_Orvane::setTextureLayerOpacity(int layerId, double opacity)
{
  return layerCall_("setTextureLayerOpacity", layerId, 3, [&](LayerWrapper* layer) {
    if (!layer)
    {
      warningMsg_("setTextureLayerOpacity(): Layer ID not found.\n");
      return 1;
    }
    if (layer->setOpacity(opacity) != 0)
    {
      warningMsg_("setTextureLayerOpacity(): Unable to set opacity on layer.\n");
      return 1;
    }
    return 0;
  });
}

// An unknown id answers 1.0, the value of a fully opaque layer, with a warning. An exception
// answers -1.0, and a negative value from the layer itself is passed on after a warning.
double PluginAdapter_Orvane::getTextureLayerOpacity(int layerId)
{
  return layerCall_("getTextureLayerOpacity", layerId, -1.0, [&](LayerWrapper* layer) {
    if (!layer)
    {
      warningMsg_("getTextureLayerOpacity(): Layer ID not found.\n");
      return 1.0;
    }
    const double opacity = layer->getOpacity();
    if (opacity < 0.0)
      warningMsg_("getTextureLayerOpacity(): Unable to get opacity from layer.\n");
    return opacity;
  });
}

int PluginAdapter_Orvane::setTextureLayerCloudTransparency(int, int layerId, bool useCloudTransparency,
  int opaqueThreshold, int clearThreshold)
{
  const LayerWrapper* layer = terrainManager_().layer(layerId);
  if (!layer)
  {
    warningMsg_("setTextureLayerCloudTransparency(): Layer ID not found.\n");
    return 1;
  }
  osgEarth::ImageLayer* imageLayer = layer->asImageLayer();
  if (!imageLayer)
  {
    warningMsg_("setTextureLayerCloudTransparency(): Layer is not an image layer.\n");
    return 1;
  }
  // Support matters only for turning the filter on. Turning it off goes ahead on any hardware.
  if (useCloudTransparency && !kelVis::AlphaColorFilter::isSupported())
  {
    warningMsg_("setTextureLayerCloudTransparency(): Cloud transparency filter not supported on this hardware.\n");
    return 1;
  }
  // A filter from an earlier call is reused, so repeated calls change its settings instead of
  // stacking filters on the layer.
  osg::ref_ptr<kelVis::AlphaColorFilter> filter = kelVis::AlphaColorFilter::find(imageLayer);
  if (!filter)
  {
    // Turning off what was never turned on is a success and adds no filter.
    if (!useCloudTransparency)
      return 0;
    filter = new kelVis::AlphaColorFilter;
    imageLayer->addColorFilter(filter.get());
  }
  // Turning off keeps the filter on the layer, disabled, and still stores the thresholds given
  // with this call.
  filter->setEnabled(useCloudTransparency);
  // Thresholds run from 0 to 255 and become fractions: 51 gives 0.2. Values outside are clamped,
  // so 300 gives 1 and -5 gives 0.
  const auto fraction = [](int threshold) { return std::clamp(threshold / 255.0f, 0.0f, 1.0f); };
  // The clear threshold goes first and the opaque one second, the reverse of the parameter order.
  filter->setAlphaOffset(osg::Vec2f(fraction(clearThreshold), fraction(opaqueThreshold)));
  return 0;
}

int PluginAdapter_Orvane::setTextureLayerAltitude(int layerId, double altitude)
{
  LayerWrapper* layer = terrainManager_().layer(layerId);
  if (!layer)
  {
    warningMsg_("setTextureLayerAltitude(): Layer ID not found.\n");
    return 1;
  }
  // An in-memory overlay is raised by turning it into an image layer.
  if (!layer->supportsAltitude() || layer->setAltitude(altitude) != 0)
  {
    warningMsg_("setTextureLayerAltitude(): Layer is not an image layer.\n");
    return 1;
  }
  return 0;
}

double PluginAdapter_Orvane::getTextureLayerAltitude(int layerId)
{
  const LayerWrapper* layer = terrainManager_().layer(layerId);
  if (!layer)
  {
    warningMsg_("getTextureLayerAltitude(): Layer ID not found.\n");
    return -1.0;
  }
  // Asked before altitude() is read, so an unsupported layer answers -1.0 with a warning, as an
  // unknown id does.
  if (!layer->supportsAltitude())
  {
    warningMsg_("getTextureLayerAltitude(): Layer is not an image layer.\n");
    return -1.0;
  }
  return layer->altitude();
}

std::string PluginAdapter_Orvane::getTextureLayerFilenameOrUrl(int layerId)
{
  return layerCall_("getTextureLayerFilenameOrUrl", layerId, std::string(), [&](LayerWrapper* layer) {
    if (!layer)
      warningMsg_("getTextureLayerFilenameOrUrl(): Layer ID not found.\n");
    return layer ? layer->getFilenameOrUrl() : std::string();
  });
}

// The four option calls pass straight through to LayerOptions, which got the terrain manager and
// the console when MapLayers was made. The layer id is not checked here.
double PluginAdapter_Orvane::getLayerOption(int layerId, PIORVANE::LayerOptionName option)
{
  return mapLayers_->layerOptions_.getOption(layerId, option);
}

std::string PluginAdapter_Orvane::getLayerOptionString(int layerId, PIORVANE::LayerOptionName option)
{
  return mapLayers_->layerOptions_.getOptionString(layerId, option);
}

int PluginAdapter_Orvane::setLayerOption(int layerId, PIORVANE::LayerOptionName option, double value)
{
  return mapLayers_->layerOptions_.setOption(layerId, option, value);
}

int PluginAdapter_Orvane::setLayerOptionString(int layerId, PIORVANE::LayerOptionName option,
  const std::string& value)
{
  return mapLayers_->layerOptions_.setOptionString(layerId, option, value);
}

}
