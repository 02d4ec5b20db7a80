#pragma once

#include <string>
#include <vector>
#include "utils/files/DirectoryRecurse.h"

/// Collects the path of every file a directory walk offers, in the order offered; directories are left out.
class GetAllFiles : public UTILS::DirectoryRecurse::RecurseExecute
{
public:
  /// Keeps the path unless it names a directory; always goes on.
  int processFile(const std::string& path) override;
  const std::vector<std::string>& files() const { return files_; }

private:
  std::vector<std::string> files_;
};
