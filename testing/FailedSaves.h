#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace kelTest {

/**
 * Checks shared by the tests of savers that replace a file whole or not at all. A save under test
 * writes the file at the path it is given and answers whether it reported success; each check runs
 * it in a scratch folder of its own.
 */
using Save = std::function<bool(const std::string& path)>;

/// Saves over an old file while the process may write files of `limit` bytes only (a few by default,
/// more for a save that writes a smaller input file of its own first), so that the new file's writes
/// fail part-way: the save reports the failure, and the old file stays byte for byte with no other
/// file beside it.
void expectSaveFailingPartWayKeepsTheOldFile(const std::string& name, const Save& save, size_t limit = 16);

/// Saves over an old file in a folder that takes no new file (mode 0555): the save reports the
/// failure and the old file stays byte for byte. Root is not bound by the folder's mode: a test
/// skips itself as root before calling this.
void expectSaveIntoAClosedFolderKeepsTheOldFile(const std::string& name, const Save& save);

/// The permissions of saved files: a new file gets exactly those the file-creation mask leaves of 0666
/// (0644 under 022, 0664 under 002, 0666 under 0, never the temporary file's own), a replaced file keeps
/// its own whatever the mask (0604 and 0640 under 002 among them), its set-group-ID bit too (02640); the
/// save learns the mask without changing it.
void expectSavedFilePermissions(const std::string& name, const Save& save);

/// Saves over a file of mode 0600 a few thousand times under the mask 022 while another thread looks at
/// every file in the folder: no file there, the new file of a save included, ever has a permission for
/// the group or others, so no other user can open the new contents while they are written.
void expectReplacedPrivateFileNeverOpenToOthers(const std::string& name, const Save& save);

}
