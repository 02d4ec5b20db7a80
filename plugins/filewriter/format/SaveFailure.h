#pragma once

#include <string>

namespace FileWriterLib
{

/// The first line a writer tells for a file it could not make, before the line with the reason: "Unable to save
/// file, check file permissions." where the system's cause may be the file's or a folder's permissions (a refusal,
/// a read-only file system, or no cause given), else "Unable to save file." (a missing folder, a name below a file),
/// each ending in a line feed.
std::string saveFailureHeading(int cause);

}
