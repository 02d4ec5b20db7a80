/*
 * Gives a tool's hooks empty defaults, so a tool overrides what it needs; a null node adds no
 * drawing.
 */
#include "kelVis/ScenarioTool.h"

namespace kelVis {

void ScenarioTool::onInstall(ScenarioManager&) {}
void ScenarioTool::onUninstall(ScenarioManager&) {}
void ScenarioTool::onEntityAdd(ScenarioManager&, EntityNode*) {}
void ScenarioTool::onEntityRemove(ScenarioManager&, EntityNode*) {}
void ScenarioTool::onUpdate(ScenarioManager&, double) {}
osg::Node* ScenarioTool::getNode() const { return nullptr; }

}
