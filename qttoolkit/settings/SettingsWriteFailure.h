#pragma once

#include <functional>
#include <string>

class QSettings;

namespace kelQt
{

// The saves of settings files, and the reason of those that fail.

/// A change to the settings of a file, made to the settings as the file holds them at the save; false when it cannot
/// be made to them.
using SettingsChange = std::function<bool(QSettings& settings)>;

/**
 * Saves `change` to the file of `settings`, in its format, as the settings class saves its own changes: under the
 * file's lock (kelCore::LockFile, which excludes the class's writers as well), the file is read, the change is made to
 * what it holds, and the result is written in its place through kelCore::AtomicFileWriter, by a rename or, in a file
 * that refuses to be replaced (one mounted over another), in place, so that of several processes saving the file at
 * once none loses what another saved. The new text is made before the lock is taken and made again where another
 * process wrote the file in between. Saves run on the window's thread: the lock is waited for two seconds at most,
 * after which the save fails with "another process holds its lock file <name>". `settings` itself is not changed. A
 * file that holds what the change leaves is not written again, also where the settings class may not write it; one
 * it may not write (isWritable) is not written at all, with the reason of whySettingsNotWritten. Every write of a
 * settings file goes this way, as Qt's own save of its settings waits for the lock without bound and loses what it
 * writes into a file that refuses to be replaced. True when the file holds the change (also where
 * the class dropped lines of the file it could not read); false when the file could not be read or written, or the
 * change not made, with `why`, where given, the system's text of the cause.
 */
bool saveSettings(const QSettings& settings, const SettingsChange& change, std::string* why = nullptr);

/// Saves `change` as saveSettings does and, where that fails, warns on the notification stream as every failed save of
/// settings does: "Could not write settings file <file>: <cause>". Whether the file holds the change.
bool saveSettingsOrWarn(const QSettings& settings, const SettingsChange& change);

/**
 * Why the settings could not be written to their file, for a write that failed or was refused: the settings class
 * tells only that it failed, so the file is opened for writing, without a change, and then a file of about the size
 * it would have written is tried beside it (kelCore::AtomicFileWriter::whyNotWritableBeside). The system's text of
 * the cause ("Permission denied", "No space left on device"); empty when such a file can be written there now.
 */
std::string whySettingsNotWritten(const QSettings& settings);

}
