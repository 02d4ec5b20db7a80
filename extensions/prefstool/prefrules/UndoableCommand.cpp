/*
 * Runs a command exactly once on either path, because QUndoStack::push() itself calls redo().
 */
#include "extensions/prefstool/prefrules/UndoableCommand.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace Orvane::PrefRules
{

void runUndoable(QUndoStack* undoStack, std::unique_ptr<QUndoCommand> command)
{
  if (undoStack)
    undoStack->push(command.release());
  else
    command->redo();
}

}
