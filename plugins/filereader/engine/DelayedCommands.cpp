#include "plugins/filereader/engine/DelayedCommands.h"

#include <algorithm>
#include "plugins/filereader/engine/CommandParser.h"

namespace FileReaderPlugin
{

CommandParser& DelayedCommands::copyOf(CommandParser& prototype)
{
  if (last_ >= copies_.size() || copies_[last_].prototype != &prototype)
  {
    const auto found = std::find_if(copies_.begin(), copies_.end(),
                                    [&prototype](const Copy& copy) { return copy.prototype == &prototype; });
    last_ = static_cast<size_t>(found - copies_.begin());
    if (found == copies_.end())
      copies_.push_back({&prototype, nullptr});
  }
  std::unique_ptr<CommandParser>& command = copies_[last_].command;
  // A copy that fails has already deleted the earlier command.
  command.reset(prototype.cloneOver(command.release()));
  return *command;
}

}
