#pragma once

#include <memory>
#include <string>

namespace UTILS
{
class FUTempFileManager;
}

namespace Quorra
{

/// A private folder (mode 0700) in the temporary directory, made and registered by the temporary-file
/// manager, to unpack an archive into. Unless it is kept, it goes with this object, with what it holds;
/// a kept folder stays for its minutes from when it was kept, and the next clean after deletes it.
class TemporaryFolder
{
public:
  /// Makes the folder, registered for `minutes`; its path is empty when none could be made.
  explicit TemporaryFolder(int minutes);
  /// Deletes the folder unless it was kept.
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  /// The folder's path; empty when none could be made.
  const std::string& path() const { return path_; }
  /// Keeps the folder when this object goes, for its minutes from now.
  void keep();

private:
  std::unique_ptr<UTILS::FUTempFileManager> manager_;
  const int minutes_;
  std::string path_;
  bool kept_ = false;
};

}
