/*
 * Wires up what a group of labels shares from the host's services. Members are built in the order
 * of their declaration: the unit context comes before the formatter that points to it, and the
 * registry bridge comes last, so that it is destroyed before the context it writes to. Without a
 * scene manager the map, attach point and scenario are null.
 */
#include <osgEarth/MapNode>
#include "kelVis/SceneManager.h"
#include "kelVis/View.h"
#include "pluginapi/ServiceProvider.h"
#include "utils/qt/UnitRegistry.h"
#include "extensions/labelcontent/labels/LabelEnvironment.h"

namespace Orvane { namespace LabelContent {

namespace {

/// The map of the scene manager's map node, or none.
const osgEarth::Map* mapOf(const kelVis::SceneManager* scene)
{
  return scene && scene->getMapNode() ? scene->getMapNode()->getMap() : nullptr;
}

}

LabelEnvironment::LabelEnvironment(const Orvane::Extensions::ServiceProvider& provider, const std::string& timerName)
  : formatter_(&units_),
    statsTimer_(provider.mainView(), timerName, kelVis::StatsTimer::RECORD_ALWAYS),
    elevation_(std::make_unique<kelVis::ElevationQueryProxy>(mapOf(provider.sceneManager()),
      provider.sceneManager() ? provider.sceneManager()->getOrCreateAttachPoint("Map Callbacks") : nullptr)),
    sources_{*provider.dataStore(), *provider.clock(),
      provider.sceneManager() ? provider.sceneManager()->getScenario() : nullptr, provider.datumConvert()}
{
  // Without a registry there is no bridge, and the context keeps its own year and time settings.
  if (const UTILS::UnitRegistry* registry = provider.unitRegistry())
    registry_ = std::make_unique<UnitRegistryBridge>(*registry, units_, UnitRegistryBridge::YEAR_DATUM_AND_TIME);
}

LabelEnvironment::~LabelEnvironment() = default;

} }
