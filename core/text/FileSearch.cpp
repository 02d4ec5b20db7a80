#include "core/text/FileSearch.h"

#include "core/text/RegularFile.h"

namespace kelCore
{

std::string FileSearch::refusalOf(const std::string& filename, SearchFileType)
{
  return refusalOfPresentFile(filename);
}

std::string NoSearchFileSearch::findFile(const std::string& filename, SearchFileType)
{
  // Only a regular file is found: a directory holds nothing a caller can read as one, and a FIFO would hold it.
  return RegularFileStream(filename).is_open() ? filename : "";
}

}
