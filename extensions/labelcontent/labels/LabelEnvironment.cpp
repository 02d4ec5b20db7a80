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
    sources_{*provider.dataStore(), *provider.clock(), nullptr}
{
  UTILS::UnitRegistry* registry = provider.unitRegistry();
  if (registry == nullptr)
    return;
  units_.setReferenceYear(registry->referenceYear());
  sources_.datumConvert = registry->datumConvert();
  units_.setDatumConvert(sources_.datumConvert);
  connect(registry, &UTILS::UnitRegistry::referenceYearChanged, this, [this](int year) { units_.setReferenceYear(year); });
  connect(registry, &UTILS::UnitRegistry::datumConvertChanged, this, [this](UTILS::DatumConvertPtr convert) {
    units_.setDatumConvert(convert);
  });
}

LabelEnvironment::~LabelEnvironment() = default;

} }
