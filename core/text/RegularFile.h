#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>

namespace kelCore
{

// Reading a file that a user or a plug-in names. Only a regular file is read: a FIFO, a device or a
// folder is refused before it is opened (and once it is open, if one took the file's place in between),
// and the open never waits for a FIFO's writer, so a named pipe cannot hold the reader and a device such
// as /dev/zero cannot fill its memory. Paths are byte strings, handed to the system as they are.

/// The reason given for a file that holds more than its reader takes: "Larger than N bytes".
std::string largerThan(std::size_t maxBytes);

/// The sentence that refuses a named file which could not be opened or read, for a box or a console line:
/// "<path> is not a regular file." for what is no regular file, "Cannot read file <path>: <reason>." otherwise.
std::string cannotRead(const std::string& path, const std::string& error);

/// Whether nothing stands at the name: the look at it finds no such name, as at a dangling link. A look
/// that fails otherwise (a loop of links, a name below a file, a name too long, a folder closed to the
/// process) finds no missing file, which a reader then refuses with its reason rather than read as empty.
bool isMissing(const std::string& path);

/// The sentence of `cannotRead` for what stands at the path and cannot be read as a regular file (a folder,
/// a FIFO, a device, a file the user may not read); empty where the file can be read or nothing stands
/// there. A search that passes over what it cannot read tells the user so with this, not that the file is
/// missing.
std::string refusalOfPresentFile(const std::string& path);

/// Hands the named regular file's bytes to `take` block by block, until the file ends or `take` returns
/// false. False with the reason in `error` when the file cannot be opened or read, or is no regular file.
bool readRegularFile(const std::string& path, const std::function<bool(const char* bytes, std::size_t count)>& take,
  std::string& error);

/// The named regular file's bytes, when it holds at most `maxBytes`: a larger file is refused before any
/// of it is read. False with the reason in `error` (and `bytes` empty) otherwise.
bool readRegularFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error);

/// The bytes of a stream that a plug-in or a caller hands over, from where it stands to its end, when they are at
/// most `maxBytes`: no more than one byte past the bound is read, and a larger stream is refused with
/// `largerThan`. False with the reason in `error` (and `bytes` empty) otherwise.
bool readStream(std::istream& in, std::size_t maxBytes, std::string& bytes, std::string& error);

/// An input stream over a regular file that a user or a plug-in names, opened as `readRegularFile` opens it,
/// for readers that take the file in records or line by line: its lines are read with `readLine`, which bounds
/// them (core/text/LineReader.h). Where the file cannot be opened or is no regular file, the stream starts
/// failed, `is_open()` is false and `error()` gives the reason ("Not a regular file", or the system's).
class RegularFileStream : public std::istream
{
public:
  explicit RegularFileStream(const std::string& path);
  ~RegularFileStream() override;
  RegularFileStream(const RegularFileStream&) = delete;
  RegularFileStream& operator=(const RegularFileStream&) = delete;

  /// Whether the file was opened.
  bool is_open() const;
  /// Why the file was not opened; empty when it was.
  const std::string& error() const;

private:
  std::unique_ptr<std::streambuf> buffer_;
  std::string error_;
};

}
