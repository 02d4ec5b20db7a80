#pragma once

namespace QtSep
{

class ActionManager;

/// Gives the manager the actions of the editor's parts beyond its shell, in the manager's order: copy and
/// paste, the merge, the track operations and the scenario's deletion.
void addEditorActions(ActionManager& actions);

}
