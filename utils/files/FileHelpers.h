#pragma once

#include <cstddef>
#include <string>

namespace UTILS
{

// Small file-system chores. Paths are byte strings used as given; the separator
// is '/', and the splitting helpers also accept '\' and turn it into '/'.
// Nothing here writes to the notification streams: every failure is reported
// through the result.

/// True when the path begins with "./", "../", ".\" or "..\" (so "file" and "dir/file" are not relative by this test).
bool fileIsRelative(const std::string& path);

/// True when the path begins with '/' or '\', or its second character is ':'.
bool fileIsAbsolute(const std::string& path);

/// True when the path exists and is a regular file (symbolic links followed).
bool fileIsFile(const std::string& path);

/// True when the path exists and is a directory (symbolic links followed).
bool fileIsDirectory(const std::string& path);

/// True when a probe file can be created (exclusively) in the directory; the probe is removed again.
bool fileIsDirectoryWriteable(const std::string& path);

/// The path with every '\' turned into '/'.
std::string fileForwardSlashes(std::string path);

/// The path without trailing '/' characters, never removing its first character ("/" stays "/").
std::string fileNormalize(const std::string& path);

/// The text after the last separator ('\' counts as '/'); "" when the path ends in one.
std::string fileBaseName(const std::string& path);

/// The text before the last separator ('\' turned into '/'); a path without one, or of separators only, comes back whole.
std::string filePath(const std::string& path);

/// The name trimmed of white space, '/' made '-', blanks made '_', and the characters \ : * ? < > | ( ) & ; # " removed.
std::string validBaseName(const std::string& name);

/// The working directory of the process; "" when it cannot be read.
std::string getCurrentDirectory();

/// The temporary directory from TMPDIR, TMP or TEMP (the first that is set, even empty), else "/tmp"; "/" appended unless empty.
std::string fileTempDir();

/// Deletes the directory entry; 0 on success, -1 with errno set on failure.
int fileRemove(const std::string& path);

/// On this platform the same as fileRemove.
int fileRecycle(const std::string& path);

/// Line `lineNumber` (from 1) with trailing blanks, tabs and carriage returns removed; "" when there is no such line
/// or a line before it is longer than kelCore::MAX_LINE_LENGTH.
std::string fileGetLine(const std::string& path, int lineNumber);

/// The last line that is not empty after stripping, read from the end in growing windows of `blockSize` bytes; "" when
/// none, or when a line of the window is longer than kelCore::MAX_LINE_LENGTH.
std::string fileGetLastNonEmptyLine(const std::string& path, int blockSize);

/// Reads up to `size` bytes from the start of the file into `buffer`; false for bad arguments or an unreadable file.
bool readFileIntoBuffer(const std::string& path, size_t size, void* buffer);

/// Replaces the file whole with `size` bytes of `buffer`, or creates it; false for bad arguments or when the file
/// could not be written, which then keeps what it held.
bool writeBufferToFile(const std::string& path, size_t size, const void* buffer);

/// True when the first line of the text file holds a carriage return; false when the file cannot be opened.
bool hasWindowsLineEndings(const std::string& path);

/// A path in fileTempDir() of prefix ("tmpfile" when empty) + 8 random letters or digits + suffix that does not exist yet. The file is not created: create it exclusively (O_EXCL), since another process may take the name in between.
std::string getTempFileName(const std::string& prefix, const std::string& suffix);

/// first + second + n for the smallest n from 1 to 9999 that names neither a file nor a directory; "" when all are taken.
std::string fileFindNewFileName(const std::string& first, const std::string& second);

/// Creates the directory and every missing parent (mode 0775 under the umask); 0 on success or when it exists, -1 otherwise.
int makePath(const std::string& path);

}
