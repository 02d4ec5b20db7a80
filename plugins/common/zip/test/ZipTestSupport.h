#pragma once

#include <string>
#include <utility>
#include <vector>
#include "plugins/common/zip/ozipfile.h"

namespace ZipTest
{

/// Members of an archive to write: name and content.
typedef std::vector<std::pair<std::string, std::string>> Members;

/// Writes the archive with the members in the order given.
inline void writeZip(const std::string& path, const Members& members)
{
  zip::ozipfile archive(path);
  for (const auto& [name, content] : members)
  {
    archive.openInZip(name);
    if (!content.empty())
      archive.write(content.data(), static_cast<unsigned int>(content.size()));
    archive.closeInZip();
  }
  archive.close();
}

}
