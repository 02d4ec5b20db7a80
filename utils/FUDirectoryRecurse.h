#pragma once

#include <string>
#include "utils/DirectoryRecurse.h"

namespace UTILS
{

/**
 * Walks a directory depth first: first every non-hidden file of the
 * directory whose name matches the wildcard pattern (as directory + "/" +
 * name, in the order of the directory listing), then each sub-directory whose
 * name does not begin with a dot, completely, one after another. Links to
 * directories are followed, but each real directory is walked once only, so
 * links back up the tree neither repeat nor endlessly extend the walk. A
 * directory that cannot be read lists nothing.
 */
int recurse(const std::string& directory, const std::string& pattern, DirectoryRecurse::RecurseExecute* callback);

/// The directory walker of the file system: recurse of its arguments.
class FUDirectoryRecurse : public DirectoryRecurse
{
public:
  int recurse(const std::string& directory, const std::string& pattern, RecurseExecute* callback) override;
};

}
