#pragma once

#include <unzip.h>
#include <string>

namespace zip
{

/// Reads one zip archive: members are located by exact name, or reached by a walk of the handle, and read decompressed.
class izipfile
{
public:
  /// Opens the archive at once; never throws. isOk tells whether it opened: what is no regular file does not.
  explicit izipfile(const std::string& path);
  /// Closes an open member and the archive.
  virtual ~izipfile();
  izipfile(const izipfile&) = delete;
  izipfile& operator=(const izipfile&) = delete;
  /// Takes over the other reader's archive and open member; the other is left closed.
  izipfile(izipfile&& other) noexcept;
  /// Closes this reader's archive, then takes over the other's.
  izipfile& operator=(izipfile&& other) noexcept;

  bool isOk() const;
  bool fileInZipIsOpen() const;
  /// Locates the member by its exact name (case included) and opens it; false when the archive is not open, a member is open already, or the member is missing.
  bool openInZip(const std::string& name);
  /// Opens the member a walk of the handle stands on; false when the archive is not open, a member is open already, or the walk stands on none.
  bool openCurrentInZip();
  /// Reads up to count decompressed bytes of the open member: the count read, 0 at its end, negative on an error (-1 with no member open).
  int read(void* buffer, unsigned int count);
  /// Ends the open member; false when none is open or the library failed, as for a member read to its end
  /// whose checksum does not match. The member counts as closed either way.
  bool closeInZip();
  /// Ends the open member and closes the archive; false when the archive was not open or closing it failed.
  bool close();
  /// The minizip handle, for walking the members and reading their information; null when not open.
  unzFile handle() const;

private:
  unzFile file_ = nullptr;
  bool memberOpen_ = false;
};

}
