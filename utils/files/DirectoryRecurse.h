#pragma once

#include <string>

namespace UTILS
{

/**
 * A walker over a directory tree that hands the path of every file matching
 * a wildcard pattern to a callback, which may stop the walk. The walker does
 * not own the callback.
 */
class DirectoryRecurse
{
public:
  /// What the walk does with each file it finds.
  class RecurseExecute
  {
  public:
    /// 0 goes on; any other value ends the walk and becomes its result.
    virtual int processFile(const std::string& path) = 0;
    virtual ~RecurseExecute() = default;
  };

  virtual ~DirectoryRecurse() = default;
  /// Walks the directory for the pattern; 0 when every callback went on, else the value that stopped it.
  virtual int recurse(const std::string& directory, const std::string& pattern, RecurseExecute* callback) = 0;
};

}
