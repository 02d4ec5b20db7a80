/*
 * Builds each track operation with make_unique and passes it on as a temporary unique_ptr, so
 * nothing made here stays owned by this function. A further operation needs its include and its
 * own addAction line.
 */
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
  actions.addAction(std::make_unique<MakeStationaryAction>(parent));
  actions.addAction(std::make_unique<DecimateAction>(parent));
  actions.addAction(std::make_unique<RemoveDuplicatePointsAction>(parent));
  // Its weight of 230 puts it ahead of TransformPlatformAction, whose weight is 237 and which is
  // therefore added last.
  actions.addAction(std::make_unique<VelocityAction>(parent));
  actions.addAction(std::make_unique<CalculateOriVelAction>(parent));
  actions.addAction(std::make_unique<GogExportAction>(parent));
  actions.addAction(std::make_unique<TransformPlatformAction>(parent));
}

}
