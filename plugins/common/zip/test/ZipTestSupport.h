#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>
#include "plugins/common/zip/izipfile.h"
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

/**
 * Flips a bit of the member's stored checksum wherever the archive holds it
 * (the member's local header and its central directory entry), so that the
 * member still opens and reads but its bytes no longer match: the number of
 * places changed; 0 when the member does not open.
 */
inline int alterChecksum(const std::string& path, const std::string& member)
{
  unz_file_info info;
  {
    zip::izipfile archive(path);
    if (!archive.openInZip(member) ||
        unzGetCurrentFileInfo(archive.handle(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      return 0;
  }
  const uLong crc = info.crc;
  const std::string stored{static_cast<char>(crc), static_cast<char>(crc >> 8), static_cast<char>(crc >> 16),
                           static_cast<char>(crc >> 24)};
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  int changed = 0;
  for (size_t at = bytes.find(stored); at != std::string::npos; at = bytes.find(stored, at + stored.size()))
  {
    bytes[at] = static_cast<char>(bytes[at] ^ 1);
    ++changed;
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return changed;
}

}
