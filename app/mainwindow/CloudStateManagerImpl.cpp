/*
 * Keeps one checkable action in step with two sources of clouds, the map's image layers and a sky
 * model. A flag stands for each source, and the check mark is on when either is set. The user's
 * trigger runs setDrawClouds_, which changes the layers, sets both flags and emits drawClouds,
 * while reports from outside only touch a flag and refresh the mark. The map is held weakly and
 * locked for each use.
 */
#include "app/mainwindow/CloudStateManagerImpl.h"

#include <algorithm>
#include <vector>
#include <QAction>
#include <osgEarth/ImageLayer>
#include <osgEarth/Map>
#include <osgEarth/MapNode>
#include "pluginapi/ServiceProvider.h"
#include "kelVis/AlphaColorFilter.h"
#include "qttoolkit/settings/Action.h"
#include "qttoolkit/settings/ActionRegistry.h"
#include "qttoolkit/widgets/FormatTooltip.h"

namespace Orvane { namespace Gui {

namespace {

/// Whether the layer carries an enabled alpha colour filter.
bool isCloudLayer(const osgEarth::ImageLayer& layer)
{
  for (const osg::ref_ptr<osgEarth::ColorFilter>& filter : layer.getColorFilters())
  {
    // The cast gives null for filters of other kinds, which are passed over.
    const auto* alpha = dynamic_cast<const kelVis::AlphaColorFilter*>(filter.get());
    if (alpha && alpha->getEnabled())
      return true;
  }
  return false;
}

std::vector<osg::ref_ptr<osgEarth::ImageLayer>> cloudLayers(const osgEarth::Map& map)
{
  std::vector<osg::ref_ptr<osgEarth::ImageLayer>> layers;
  map.getLayers(layers);
  // The map hands out all its image layers; those without an enabled alpha filter are dropped and
  // the rest keep their order.
  layers.erase(std::remove_if(layers.begin(), layers.end(),
    [](const osg::ref_ptr<osgEarth::ImageLayer>& layer) { return !isCloudLayer(*layer); }), layers.end());
  return layers;
}

}

CloudStateManagerImpl::CloudStateManagerImpl(kelQt::ActionRegistry& registry)
{
  auto* action = new QAction(QIcon(":/orvane/images/32/Cloud.png"), tr("Cloud Texture"), &registry);
  action->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_C));
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  action->setCheckable(true);
  action->setChecked(false);
  action->setToolTip(kelQt::formatTooltip(tr("Toggle Draw Clouds"), tr("Toggle drawing the cloud layers on the map.")));
  // Bound to triggered and not to toggled: setChecked does not send triggered, so a refresh of the
  // check mark cannot come back here and change layers.
  connect(action, &QAction::triggered, this, &CloudStateManagerImpl::setDrawClouds_);
  action_ = registry.registerAction("Display", "Cloud Texture", action);
}

CloudStateManagerImpl::~CloudStateManagerImpl() = default;

void CloudStateManagerImpl::addToMenu(Extensions::ServiceProvider& services)
{
  QMenu* display = services.getOrCreateMenu(nullptr, 500, tr("Display"));
  services.insertMenuAction(display, 660, action_);
}

void CloudStateManagerImpl::setSkyModelDrawClouds(bool draw)
{
  skyModel_ = draw;
  checkCurrentState_();
}

void CloudStateManagerImpl::setMapNode(osgEarth::MapNode* mapNode)
{
  map_ = mapNode ? mapNode->getMap() : nullptr;
  osg::ref_ptr<osgEarth::Map> map;
  // Locking fails when no map was given or the map has been deleted since; on success the local
  // reference keeps it alive during the loop.
  if (!map_.lock(map))
    return;
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : cloudLayers(*map))
  {
    if (layer->getVisible())
    {
      cloudLayers_ = true;
      break;
    }
  }
  checkCurrentState_();
}

void CloudStateManagerImpl::setDrawClouds_(bool draw)
{
  osg::ref_ptr<osgEarth::Map> map;
  if (!map_.lock(map))
    return;
  for (const osg::ref_ptr<osgEarth::ImageLayer>& layer : cloudLayers(*map))
  {
    // A hidden layer is closed as well, so it has to be opened again before it is shown; one that
    // is already open is left as it is.
    if (!draw)
      layer->close();
    else if (!layer->isOpen())
      layer->open();
    layer->setVisible(draw);
  }
  // Both follow the user's choice, so that a later refresh of the check mark keeps it.
  cloudLayers_ = draw;
  skyModel_ = draw;
  emit drawClouds(draw);
}

void CloudStateManagerImpl::checkCurrentState_()
{
  QAction* action = action_ ? action_->action() : nullptr;
  const bool wanted = cloudLayers_ || skyModel_;
  // With one flag set and the other not, the mark stays on.
  if (action && action->isChecked() != wanted)
    action->setChecked(wanted);
}

} }
