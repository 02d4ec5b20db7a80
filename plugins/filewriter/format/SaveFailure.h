#pragma once

#include <string>

namespace FileWriterLib
{

/// The first line a writer tells for a file it could not make, before the line with the reason: "Unable to save
/// file, check file permissions." where the system's cause may be the file's or a folder's permissions (a refusal,
/// a read-only file system, or no cause given), else "Unable to save file." (a missing folder, a name below a file),
/// each ending in a line feed.
std::string saveFailureHeading(int cause);

/// Warns of each new file that a save (or an archive export) beside `name`, in its folder, left under the name
/// "<file>.unfinished" (or "-2", "-3" and on) when the program ended before the save was complete, as what it is:
/// such a file holds what the save wrote, cut short, and the file it was to replace holds what it held before;
/// or, where the save was writing it into a file that cannot be replaced by a new file in place (its mark says so),
/// it holds the complete new file, and the file it was to replace may be cut short; once a later save has written the
/// file it was to replace whole, it is an older copy of it, told as such and kept. A live HDF5 log's file of that name
/// is its own to tell, as it holds its run up to a flush.
void tellUnfinishedSaves(const std::string& name);

}
