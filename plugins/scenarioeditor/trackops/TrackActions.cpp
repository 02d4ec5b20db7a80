#include "plugins/scenarioeditor/trackops/TrackActions.h"

#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/trackops/CalculateOriVelAction.h"
#include "plugins/scenarioeditor/trackops/DecimateAction.h"
#include "plugins/scenarioeditor/trackops/GogExportAction.h"
#include "plugins/scenarioeditor/trackops/MakeStationaryAction.h"
#include "plugins/scenarioeditor/trackops/RemoveDuplicatePointsAction.h"
#include "plugins/scenarioeditor/trackops/TransformPlatformAction.h"
#include "plugins/scenarioeditor/trackops/VelocityAction.h"

namespace QtSep
{

void addTrackActions(ActionManager& actions)
{
  QWidget* parent = actions.parentWidget();
  actions.addAction(new MakeStationaryAction(parent));
  actions.addAction(new DecimateAction(parent));
  actions.addAction(new RemoveDuplicatePointsAction(parent));
  actions.addAction(new VelocityAction(parent));
  actions.addAction(new CalculateOriVelAction(parent));
  actions.addAction(new GogExportAction(parent));
  actions.addAction(new TransformPlatformAction(parent));
}

}
