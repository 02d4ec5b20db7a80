/*
 * Looks at the disk afresh for each name added or asked about, and compares the identities found,
 * not the names.
 */
#include "plugins/filereader/LoadedFiles.h"

#include <sys/stat.h>

namespace FileReaderPlugin
{

bool LoadedFiles::identify(const std::string& name, Identity& identity)
{
  struct stat status {};
  // stat follows symbolic links, so a link yields its target's identity.
  if (::stat(name.c_str(), &status) != 0)
    return false;
  identity = {status.st_dev, status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
  return true;
}

bool LoadedFiles::contains(const std::string& name) const
{
  Identity identity;
  return identify(name, identity) && files_.count(identity) != 0;
}

void LoadedFiles::add(const std::string& name)
{
  Identity identity;
  if (identify(name, identity))
    files_.insert(identity);
}

void LoadedFiles::clear()
{
  files_.clear();
}

}
