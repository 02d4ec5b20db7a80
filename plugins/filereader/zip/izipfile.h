#pragma once

#include <unzip.h>
#include <string>

namespace zip
{

/// Reads one zip archive: members are located by exact name and read decompressed.
class izipfile
{
public:
  /// Opens the archive at once; never throws. isOk tells whether it opened.
  explicit izipfile(const std::string& path);
  /// Closes an open member and the archive.
  virtual ~izipfile();
  izipfile(const izipfile&) = delete;
  izipfile& operator=(const izipfile&) = delete;

  bool isOk() const;
  /// Locates the member by its exact name (case included) and opens it; false when the archive is not open, a member is open already, or the member is missing.
  bool openInZip(const std::string& name);
  /// Reads up to count decompressed bytes of the open member: the count read, 0 at its end, negative on an error (-1 with no member open).
  int read(void* buffer, unsigned int count);
  /// The minizip handle, for walking the members and reading their information; null when not open.
  unzFile handle() const;

private:
  unzFile file_ = nullptr;
  bool memberOpen_ = false;
};

}
