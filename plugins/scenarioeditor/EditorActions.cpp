/*
 * Builds the copy, paste, merge and deletion actions as unique_ptrs for the manager, with the
 * track actions added before the deletion; the merge and the deletion also get the manager's
 * parent widget.
 */
#include "plugins/scenarioeditor/EditorActions.h"

#include "plugins/scenarioeditor/clipboard/ClipboardActions.h"
#include "plugins/scenarioeditor/scenariotools/MergeAction.h"
#include "plugins/scenarioeditor/scenariotools/NewScenario.h"
#include "plugins/scenarioeditor/shell/ActionManager.h"
#include "plugins/scenarioeditor/trackops/TrackActions.h"

namespace QtSep
{

void addEditorActions(ActionManager& actions)
{
  actions.addAction(std::make_unique<CopyAction>());
  actions.addAction(std::make_unique<PasteAction>());
  actions.addAction(std::make_unique<MergeAction>(actions.parentWidget()));
  addTrackActions(actions);
  actions.addAction(std::make_unique<DeleteScenarioAction>(actions.parentWidget()));
}

}
