#pragma once

#include <string>

namespace kelTest {

/// A fresh directory under the temporary directory, removed with everything in it when the object goes.
class ScratchDirectory
{
public:
  /// Creates the directory; a failure to create it fails the running test.
  ScratchDirectory();
  /// Removes the directory and its content, even where a test took away its write permission.
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  /// The directory, without a trailing '/'.
  const std::string& path() const { return path_; }

  /// The path of `name` inside the directory.
  std::string file(const std::string& name) const;

  /// Writes `contents` as the file `name` (bytes as given) and returns its path.
  std::string write(const std::string& name, const std::string& contents) const;

private:
  std::string path_;
};

}
