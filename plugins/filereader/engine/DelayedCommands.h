#pragma once

#include <cstddef>
#include <memory>
#include <vector>
#include "plugins/filereader/engine/CommandParser.h"

namespace FileReaderPlugin
{

/**
 * The consumer's commands of the lines whose first stage it runs: one per
 * prototype, written over by each line of that kind (CommandParser::cloneOver),
 * so that a line costs no allocation and its command stays in the consumer's
 * cache. Used by the consumer only.
 */
class DelayedCommands
{
public:
  DelayedCommands() = default;
  DelayedCommands(const DelayedCommands&) = delete;
  DelayedCommands& operator=(const DelayedCommands&) = delete;

  /// A fresh copy of the prototype, valid until the next copy of it; throws when the copy fails (the earlier
  /// command of its kind is then gone). Inline: the consumer asks for every line whose first stage it runs.
  CommandParser& copyOf(CommandParser& prototype)
  {
    if (last_ >= copies_.size() || copies_[last_].prototype != &prototype)
      find_(prototype);
    std::unique_ptr<CommandParser>& command = copies_[last_].command;
    // A copy that fails has already deleted the earlier command.
    command = prototype.cloneOver(std::move(command));
    return *command;
  }

private:
  /// Makes the place of the prototype's copy the one asked for last, adding an empty place when it has none.
  void find_(CommandParser& prototype);

  struct Copy
  {
    CommandParser* prototype;
    std::unique_ptr<CommandParser> command;
  };

  std::vector<Copy> copies_;
  /// The copy asked for last: lines come in runs of one keyword.
  size_t last_ = 0;
};

}
