#pragma once

#include <string>
#include <utility>
#include "core/text/FileSearch.h"

namespace kelTest {

/// A file search that finds every name in one folder, whether or not the file is there.
class FolderSearch : public kelCore::FileSearch
{
public:
  explicit FolderSearch(std::string folder) : folder_(std::move(folder)) {}
  std::string findFile(const std::string& name, SearchFileType) override { return folder_ + "/" + name; }

private:
  std::string folder_;
};

}
