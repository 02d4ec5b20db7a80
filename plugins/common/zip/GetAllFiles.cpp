/*
 * Gathers a walk's paths that are not directories, those stat fails on included.
 */
#include "plugins/common/zip/GetAllFiles.h"

#include <sys/stat.h>

int GetAllFiles::processFile(const std::string& path)
{
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
    files_.push_back(path);
  return 0;
}
