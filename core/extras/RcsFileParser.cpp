/*
 * Releases a new pattern to the caller just when its load returns 0; otherwise the unique_ptr
 * deletes it.
 */
#include "core/extras/RcsFileParser.h"

#include <memory>
#include "core/extras/RCSLUT.h"

namespace kelCore
{

RCSLUT* RcsFileParser::loadRCSFile(const std::string& path)
{
  if (path.empty())
    return nullptr;
  auto pattern = std::make_unique<RCSLUT>();
  return pattern->loadRCSFile(path) == 0 ? pattern.release() : nullptr;
}

}
