#pragma once

#include <set>
#include <string>
#include <utility>
#include <sys/types.h>

namespace FileReaderPlugin
{

/**
 * The files read into the host's scenario, each known by its device and inode: a file is known by any of its names
 * (another path to it, a link) and whatever the scenario is named after (File > Export names it after the export).
 * A name at which no file stands names none of them.
 */
class LoadedFiles
{
public:
  /// Whether the file at the name is one of those read.
  bool contains(const std::string& name) const;
  /// Adds the file at the name; nothing when no file stands there.
  void add(const std::string& name);
  /// Forgets every file, as the scenario they were read into is gone.
  void clear();

private:
  using Identity = std::pair<dev_t, ino_t>;
  std::set<Identity> files_;
};

}
