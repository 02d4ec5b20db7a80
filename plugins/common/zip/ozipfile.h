#pragma once

#include <zip.h>
#include <string>

namespace zip
{

/// Writes a new zip archive, one deflated member after the other.
class ozipfile
{
public:
  /// Creates the archive at the path, replacing a file there; isOk tells whether that worked.
  explicit ozipfile(const std::string& path);
  /// Closes the archive when close was not called.
  virtual ~ozipfile();
  ozipfile(const ozipfile&) = delete;
  ozipfile& operator=(const ozipfile&) = delete;
  /// Takes over the other writer's archive and open member; the other is left closed.
  ozipfile(ozipfile&& other) noexcept;
  /// Finishes this writer's archive, then takes over the other's.
  ozipfile& operator=(ozipfile&& other) noexcept;

  bool isOk() const;
  /// Starts a member of that name, deflated at the default level and dated now; false when the archive is not open or a member is open.
  bool openInZip(const std::string& name);
  /// Adds the bytes to the open member; false when none is open or the write failed.
  bool write(const void* buffer, unsigned int count);
  /// Ends the open member; false when none is open or it could not be finished. The member counts as closed
  /// either way.
  bool closeInZip();
  /// Ends the open member and writes the archive's directory; false when the archive was not open or its
  /// directory could not be written.
  bool close();

private:
  zipFile file_ = nullptr;
  bool memberOpen_ = false;
};

}
