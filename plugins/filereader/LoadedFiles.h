#pragma once

#include <set>
#include <string>
#include <tuple>
#include <sys/types.h>

namespace FileReaderPlugin
{

/**
 * The files read into the host's scenario, each known by its device and inode, and by its size and time of change as
 * it was read: a file is known by any of its names (another path to it, a link) and whatever the scenario is named
 * after (File > Export names it after the export), while a new file that the system gave the number of one removed
 * since, or a file written anew since it was read, is none of them. A name at which no file stands names none of them.
 * The time of change is that of the file's status (st_ctime), which every write moves and no tool sets back, unlike
 * the time of modification that a copy or an archive gives the file; a rename, a new link or a change of mode
 * moves it as well, after which the file counts as another.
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
  /// The device, the inode, the size, and the time of the last change of the status in seconds and nanoseconds.
  using Identity = std::tuple<dev_t, ino_t, off_t, time_t, long>;
  /// The identity of the file at the name; false when no file stands there.
  static bool identify(const std::string& name, Identity& identity);

  std::set<Identity> files_;
};

}
