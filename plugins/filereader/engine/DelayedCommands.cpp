/*
 * Finds or adds a prototype's place in a linear search by address, the slower path behind copyOf.
 */
#include "plugins/filereader/engine/DelayedCommands.h"

#include <algorithm>

namespace FileReaderPlugin
{

void DelayedCommands::find_(CommandParser& prototype)
{
  const auto found = std::find_if(copies_.begin(), copies_.end(),
                                  [&prototype](const Copy& copy) { return copy.prototype == &prototype; });
  // If none was found, this is the index that push_back fills.
  last_ = static_cast<size_t>(found - copies_.begin());
  if (found == copies_.end())
    copies_.push_back({&prototype, nullptr});
}

}
