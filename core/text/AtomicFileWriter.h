#pragma once

#include <string>

namespace kelCore
{

/**
 * Replaces a file as a whole or not at all. The contents go to a new file in the
 * target's folder, which is flushed to the disk and then renamed over the target;
 * when any step fails the new file is removed and the target keeps what it held.
 * A target that is a symbolic link has the file it points to replaced, and a
 * replaced file keeps its permissions. A target that is no regular file (a
 * device, a pipe) cannot be replaced and is written in place.
 */
class AtomicFileWriter
{
public:
  /// Replaces `path` with `contents`; false, with `error` naming the file and the cause, when it could not.
  bool write(const std::string& path, const std::string& contents, std::string& error) const;
};

}
