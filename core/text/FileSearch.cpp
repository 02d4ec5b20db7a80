#include "core/text/FileSearch.h"

#include <fstream>

namespace kelCore
{

std::string NoSearchFileSearch::findFile(const std::string& filename, SearchFileType)
{
  std::ifstream file(filename);
  return file.is_open() ? filename : "";
}

}
