#pragma once

#include <memory>

class QUndoCommand;
class QUndoStack;

namespace Orvane::PrefRules
{

/// Runs an edit of the rules: onto the undo stack, which takes it and runs it; without a stack it
/// runs once and is dropped.
void runUndoable(QUndoStack* undoStack, std::unique_ptr<QUndoCommand> command);

}
