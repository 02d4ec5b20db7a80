/*
 * Appends folders derived from one environment variable to osgDB's process-wide data path;
 * repeated calls add nothing new.
 */
#include "kelExamples/SearchPaths.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <osgDB/Registry>

namespace kelExamples {

void configureSearchPaths()
{
  const char* top = std::getenv("ORVANE_DIR");
  // An empty value counts as unset; otherwise "/data" at the root would be added.
  if (!top || !*top)
    return;
  const std::string data = std::string(top) + "/data";
  osgDB::FilePathList& paths = osgDB::Registry::instance()->getDataFilePathList();
  for (const std::string& folder : {data, data + "/models", data + "/textures"})
    if (std::find(paths.begin(), paths.end(), folder) == paths.end())
      paths.push_back(folder);
}

}
