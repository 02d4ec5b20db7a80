/*
 * Decides whether a path lies below a directory by resolving its parent with realpath and
 * appending the last name unresolved, so a symbolic link is judged by where it sits and not by
 * where it points. A lookup that fails counts as outside. Deletion rests on that check, and each
 * entry of a tree passes through it again before it is removed.
 */
#include "plugins/common/tempfiles/SafeDelete.h"

#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include "utils/files/FileHelpers.h"

namespace
{
std::string canonical(const std::string& path)
{
  char buffer[PATH_MAX];
  return realpath(path.c_str(), buffer) == nullptr ? std::string() : std::string(buffer);
}

std::vector<std::string> entries(const std::string& directory)
{
  std::vector<std::string> names;
  DIR* dir = opendir(directory.c_str());
  if (dir == nullptr)
    return names;
  while (const dirent* entry = readdir(dir))
  {
    const std::string name = entry->d_name;
    if (name != "." && name != "..")
      names.push_back(name);
  }
  closedir(dir);
  return names;
}
}

bool InTempDirectory(const FX::FXString& path)
{
  return InDirectory(path, UTILS::fileTempDir());
}

bool InDirectory(const FX::FXString& path, const std::string& directory)
{
  if (directory.empty())
    return false;
  const std::string root = canonical(directory);
  struct stat status;
  if (root.empty() || path.empty() || lstat(path.text(), &status) != 0)
    return false;
  const std::string name = FX::FXPath::name(path).text();
  if (name.empty() || name == "." || name == "..")
    return false;
  const std::string pathDirectory = FX::FXPath::directory(path).text();
  const std::string parent = canonical(pathDirectory.empty() ? "." : pathDirectory);
  if (parent.empty())
    return false;
  // A root or parent of "/" already ends in a slash, so none is added. For /tmp/x/../y.dat the
  // parent is /tmp and the candidate /tmp/y.dat, which the prefix /tmp/ matches; /tmpfoo/y.dat
  // does not match.
  const std::string candidate = (parent == "/" ? "" : parent) + "/" + name;
  const std::string prefix = root == "/" ? root : root + "/";
  return candidate.compare(0, prefix.size(), prefix) == 0 && candidate.size() > prefix.size();
}

bool SafeDelete(const FX::FXString& path)
{
  if (!InTempDirectory(path))
    return false;
  struct stat status;
  if (lstat(path.text(), &status) != 0)
    return false;
  if (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
    return unlink(path.text()) == 0;
  if (!S_ISDIR(status.st_mode))
    return false;
  // The results for the children are not looked at: an entry left behind makes rmdir fail on the
  // non-empty directory, which turns the result false.
  for (const std::string& entry : entries(path.text()))
    SafeDelete(path + "/" + entry.c_str());
  return rmdir(path.text()) == 0;
}
