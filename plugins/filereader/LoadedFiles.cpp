#include "plugins/filereader/LoadedFiles.h"

#include <sys/stat.h>

namespace FileReaderPlugin
{

bool LoadedFiles::contains(const std::string& name) const
{
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0 && files_.count({status.st_dev, status.st_ino}) != 0;
}

void LoadedFiles::add(const std::string& name)
{
  struct stat status {};
  if (::stat(name.c_str(), &status) == 0)
    files_.insert({status.st_dev, status.st_ino});
}

void LoadedFiles::clear()
{
  files_.clear();
}

}
