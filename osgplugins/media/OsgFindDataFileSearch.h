#pragma once

#include <string>
#include "core/text/FileSearch.h"

namespace Ternelo2
{

/// Finds media files on the scene graph's data file path; a search that comes back into itself finds nothing.
class OsgFindDataFileSearch : public kelCore::FileSearch
{
public:
  std::string findFile(const std::string& filename, SearchFileType type) override;

private:
  bool busy_ = false;
};

}
