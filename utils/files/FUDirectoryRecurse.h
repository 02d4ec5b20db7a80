#pragma once

#include <string>
#include "utils/files/DirectoryRecurse.h"

namespace UTILS
{

/// Whether a walk passes over the hidden entries, those whose names begin with a dot.
enum class HiddenEntries
{
  SKIPPED,
  INCLUDED
};

/**
 * Walks a directory depth first: first every file of the directory whose name
 * matches the wildcard pattern as the toolkit's directory listing matches it
 * ("*.asi,*.dat" or "*.asi|*.dat" for either; a back-slash escapes nothing),
 * each as directory + "/" + name, in the order of the directory listing; then each sub-directory, completely, one after another.
 * Files and sub-directories whose names begin with a dot are passed over
 * unless `hidden` includes them. Links to directories are followed, but each
 * real directory is walked once only, so links back up the tree neither
 * repeat nor endlessly extend the walk. A directory that cannot be read lists
 * nothing.
 */
int recurse(const std::string& directory, const std::string& pattern, DirectoryRecurse::RecurseExecute* callback,
  HiddenEntries hidden = HiddenEntries::SKIPPED);

/// The directory walker of the file system: recurse of its arguments.
class FUDirectoryRecurse : public DirectoryRecurse
{
public:
  /// A walker that passes over hidden entries or, for a walk that must see every file, includes them.
  explicit FUDirectoryRecurse(HiddenEntries hidden = HiddenEntries::SKIPPED);

  int recurse(const std::string& directory, const std::string& pattern, RecurseExecute* callback) override;

private:
  HiddenEntries hidden_;
};

}
