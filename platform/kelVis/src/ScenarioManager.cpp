#include "kelVis/ScenarioManager.h"

namespace kelVis {

ScenarioManager::ScenarioManager() = default;
ScenarioManager::~ScenarioManager() = default;

}
