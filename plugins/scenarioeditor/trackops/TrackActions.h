#pragma once

namespace QtSep
{

class ActionManager;

/// Gives the manager the seven track operations, in the order of their weights, over its parent widget.
void addTrackActions(ActionManager& actions);

}
