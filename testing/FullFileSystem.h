#pragma once

#include <string>

#include "testing/ScratchDirectory.h"

namespace kelTest {

/**
 * A small file system of its own (a memory file system mounted in a scratch
 * directory), for tests of writers that must fail cleanly when the disk fills
 * part-way through a file. Mounting needs the right to mount; without it
 * mounted() is false and the test skips itself.
 */
class FullFileSystem
{
public:
  /// Mounts the file system; a failure to mount leaves mounted() false.
  FullFileSystem();
  /// Unmounts the file system.
  ~FullFileSystem();
  FullFileSystem(const FullFileSystem&) = delete;
  FullFileSystem& operator=(const FullFileSystem&) = delete;

  /// Whether the file system is mounted.
  bool mounted() const { return mounted_; }
  /// Why the file system could not be mounted, for the message of a skipped test.
  const std::string& reason() const { return reason_; }

  /// The mounted directory, without a trailing '/'.
  const std::string& path() const { return directory_.path(); }
  /// The path of `name` inside the file system.
  std::string file(const std::string& name) const { return directory_.file(name); }
  /// Writes `contents` as the file `name` and returns its path.
  std::string write(const std::string& name, const std::string& contents) const { return directory_.write(name, contents); }

  /// Fills the file system, leaving room for only the first few thousand bytes of a new file.
  void fill() const;
  /// Fills the file system to its last byte, so that a new file has room for none.
  void fillCompletely() const;

  /// Contents larger than the room that fill() leaves.
  static std::string tooLarge();

private:
  ScratchDirectory directory_;
  bool mounted_ = false;
  std::string reason_;
};

/// The whole contents of the file, "" when it cannot be read.
std::string readFile(const std::string& path);

}
