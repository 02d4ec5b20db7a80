/*
 * Passes searches to osgDB with busy_ set meanwhile, so a nested call returns empty instead of
 * recursing.
 */
#include "osgplugins/media/OsgFindDataFileSearch.h"

#include <osgDB/FileUtils>

namespace Ternelo2
{

std::string OsgFindDataFileSearch::findFile(const std::string& filename, SearchFileType)
{
  if (busy_)
    return "";
  busy_ = true;
  const std::string found = osgDB::findDataFile(filename, nullptr, osgDB::CASE_SENSITIVE);
  busy_ = false;
  return found;
}

}
