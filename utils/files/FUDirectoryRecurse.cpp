#include "utils/files/FUDirectoryRecurse.h"

#include <dirent.h>
#include <fox-1.6/fx.h>
#include <set>
#include <sys/stat.h>
#include <vector>
#include "core/text/FileUtils.h"

namespace UTILS
{

namespace
{

/// The entries of the directory in listing order, files and sub-directories apart; "." and ".." never,
/// other names beginning with a dot as `hidden` says.
void listDirectory(const std::string& directory, HiddenEntries hidden, std::vector<std::string>& files,
  std::vector<std::string>& directories)
{
  DIR* listing = opendir(directory.c_str());
  if (!listing)
    return;
  while (const dirent* entry = readdir(listing))
  {
    const std::string name = entry->d_name;
    if (name.empty() || name == "." || name == ".." || (name[0] == '.' && hidden == HiddenEntries::SKIPPED))
      continue;
    struct stat status;
    if (stat((directory + "/" + name).c_str(), &status) != 0)
      continue;
    (S_ISDIR(status.st_mode) ? directories : files).push_back(name);
  }
  closedir(listing);
}

/// The walk of recurse(); `walked` holds the real paths of the directories walked so far, so that
/// links to a directory already walked (a link back to a parent above all) do not walk it again.
int walk(const std::string& directory, const std::string& pattern, DirectoryRecurse::RecurseExecute* callback,
  HiddenEntries hidden, std::set<std::string>& walked)
{
  if (!walked.insert(kelCore::realPath(directory)).second)
    return 0;
  std::vector<std::string> files;
  std::vector<std::string> directories;
  listDirectory(directory, hidden, files, directories);
  for (const std::string& name : files)
  {
    // The toolkit's matching, as its directory listing does it: alternatives apart by ',' or '|', and a
    // back-slash is an ordinary character.
    if (!FX::FXPath::match(pattern.c_str(), name.c_str()))
      continue;
    if (const int result = callback->processFile(directory + "/" + name))
      return result;
  }
  for (const std::string& name : directories)
    if (const int result = walk(directory + "/" + name, pattern, callback, hidden, walked))
      return result;
  return 0;
}

}

int recurse(const std::string& directory, const std::string& pattern, DirectoryRecurse::RecurseExecute* callback,
  HiddenEntries hidden)
{
  std::set<std::string> walked;
  return walk(directory, pattern, callback, hidden, walked);
}

FUDirectoryRecurse::FUDirectoryRecurse(HiddenEntries hidden) : hidden_(hidden) {}

int FUDirectoryRecurse::recurse(const std::string& directory, const std::string& pattern, RecurseExecute* callback)
{
  return UTILS::recurse(directory, pattern, callback, hidden_);
}

}
