#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace kelTest {

/**
 * One state in which a settings file stands at its name, or the look at the name itself fails (through a
 * link at the name, so that a reader of a fixed name meets it), and the settings reader leaves it unread,
 * with the reason the reader names: a failed look is no missing file. `OF_THE_BOUND`, the largest file
 * the reader takes, is the one row it reads. A test lists the rows it walks and keeps its own checks of what the reader did.
 * Rows whose mode refuses the owner need a process that does not pass by file modes
 * (`needsModeRefusal`, `SkippedModeRows`). The rows are constants, set before any code runs.
 */
struct UnreadableFile
{
  /// The row's name, for the trace of its checks and the line that names skipped rows.
  const char* what;
  /// The bytes of the file: 0 for the content as given, else the content padded with line feeds to this size.
  uintmax_t size;
  /// Whether a folder stands at the name instead of a file.
  bool folder;
  /// The mode of the file or folder while the reader looks at it.
  mode_t mode;
  /// What the reader names as the reason it left the file unread; "" where it reads the file.
  const char* reason;
  /// Where a symbolic link stands at the name instead, what it leads to ("" for the link's own name);
  /// null for no link.
  const char* link = nullptr;

  /// Whether the reader reads the file in this state.
  bool isRead() const { return *reason == '\0'; }
  /// Whether the row needs the file's mode to refuse the process: the owner may not read it.
  bool needsModeRefusal() const;
  /// Removes whatever stands at `path`, puts the row's file with `content` (or its folder or link) there,
  /// makes the folders above it where they are missing, and gives it the row's mode. Returns the bytes
  /// the file holds, "" for a folder or link. A file that cannot be written fails the running test.
  std::string put(const std::string& path, const std::string& content) const;
  /// Whether `path` still holds what `put` put there: the file's `bytes`, the folder or the link as it was.
  bool leftAsPut(const std::string& path, const std::string& bytes) const;
  /// Gives the file or folder at `path` back to its owner (mode 0700), so that a test can read and remove it.
  static void openToOwner(const std::string& path);

  /// Exactly the settings reader's bound in size: the one row that is read.
  static const UnreadableFile OF_THE_BOUND;
  /// One byte over the settings reader's bound.
  static const UnreadableFile OVER_THE_BOUND;
  /// Mode 0000: no one may read or write it.
  static const UnreadableFile CLOSED_TO_EVERY_READER;
  /// Mode 0200: the owner may write it but not read it.
  static const UnreadableFile OPEN_ONLY_FOR_WRITING;
  /// A folder at the file's name.
  static const UnreadableFile NO_REGULAR_FILE;
  /// A symbolic link to itself: the look at the name fails, as at every loop of links.
  static const UnreadableFile LINK_TO_ITSELF;
  /// A link to a name below a regular file (the reading program's own), where no file can be.
  static const UnreadableFile BELOW_A_REGULAR_FILE;
  /// A link to a name longer than any name a folder holds.
  static const UnreadableFile NAME_TOO_LONG;
};

}
