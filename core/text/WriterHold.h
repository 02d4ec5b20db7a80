#pragma once

#include <string>

namespace kelCore
{

/**
 * The hold that a writer keeps on a file it writes for long while it writes it, as a live log does on its file: the
 * system's lock of the whole file (flock) on a descriptor of its own, which another program's look (isHeld) sees, and
 * which goes with the writer, also where it is killed. A writer that finds the file held leaves it to the one that
 * holds it. The new file of a replacement of a numbered name (AtomicFileWriter) is held by the same lock.
 */
class WriterHold
{
public:
  /// Takes the hold of `file`, made empty where there is none, without waiting and without changing what it holds;
  /// not held where another writer holds it or it cannot be opened.
  explicit WriterHold(const std::string& file);
  /// Lets the file go.
  ~WriterHold();
  WriterHold(const WriterHold&) = delete;
  WriterHold& operator=(const WriterHold&) = delete;

  /// Whether the hold was taken.
  bool held() const { return fd_ >= 0; }
  /// Why the hold was not taken: the system's cause (EWOULDBLOCK where another writer holds the file); 0 while held.
  int error() const { return error_; }

  /// Whether a writer, of this program or another, holds the file now.
  static bool isHeld(const std::string& file);

  /// What a writer that leaves a file to the writer that holds it says of that file.
  static constexpr const char* HELD_BY_ANOTHER = "another writer holds that file while it writes it";

private:
  int fd_ = -1;
  int error_ = 0;
};

}
