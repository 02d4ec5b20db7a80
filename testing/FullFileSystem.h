#pragma once

#include <cstddef>
#include <string>

#include "testing/ScratchDirectory.h"

namespace kelTest {

/**
 * A small file system of its own (a memory file system mounted in a scratch
 * directory), for tests of writers that must fail cleanly when the disk fills
 * part-way through a file. Mounting needs the right to mount; without it
 * mounted() is false and the test skips itself. Its size and the room that
 * fill() leaves are the test's to choose, so that a writer that works in
 * blocks can be given room for more than its first block and less than the
 * whole of what it writes.
 */
class FullFileSystem
{
public:
  /// The size by default: a few pages of memory.
  static constexpr size_t SMALL = 64 * 1024;
  /// The room that fill() leaves by default: one page.
  static constexpr size_t PAGE = 4096;

  /// Mounts a file system of `size` bytes whose fill() leaves `room` bytes, both whole pages; a failure to
  /// mount leaves mounted() false.
  explicit FullFileSystem(size_t size = SMALL, size_t room = PAGE);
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

  /// Fills the file system, leaving room for only the first room() bytes of a new file.
  void fill() const;
  /// The room that fill() leaves.
  size_t room() const { return room_; }
  /// Fills the file system to its last byte, so that a new file has room for none.
  void fillCompletely() const;

  /// Contents larger than the room that fill() leaves by default.
  static std::string tooLarge();

private:
  ScratchDirectory directory_;
  size_t room_;
  bool mounted_ = false;
  std::string reason_;
};

/// The whole contents of the file, "" when it cannot be read.
std::string readFile(const std::string& path);

}
