#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace FileReaderPlugin
{

class CommandParser;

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
  /// command of its kind is then gone).
  CommandParser& copyOf(CommandParser& prototype);

private:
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
