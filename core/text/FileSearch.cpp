#include "core/text/FileSearch.h"

#include <sys/stat.h>

#include <fstream>

namespace kelCore
{

std::string NoSearchFileSearch::findFile(const std::string& filename, SearchFileType)
{
  // A directory opens for reading here like a file, but it holds nothing a caller can read as one.
  struct stat status;
  if (stat(filename.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
    return "";
  std::ifstream file(filename);
  return file.is_open() ? filename : "";
}

}
