#pragma once

#include <string>
#include <vector>

namespace Quorra
{

/// Registers the paths with the temporary-file registry for the minutes, without deleting them when this is done.
void keepAsTemporaryFiles(const std::vector<std::string>& paths, int minutes);

}
