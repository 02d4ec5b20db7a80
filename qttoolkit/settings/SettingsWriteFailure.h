#pragma once

#include <string>

class QSettings;

namespace kelQt
{

// The writes of settings files that the settings class cannot write on its own, and the reason of those no one can.

/**
 * Writes the settings to their file: the settings class's own write, which replaces the file by a rename only,
 * and, where that fails, the same text through kelCore::AtomicFileWriter, which writes a file that refuses to be
 * replaced (one mounted over another) in place. True when the file holds the settings; false when the class found
 * the file changed into one it cannot read (a format error, which the status tells), or when neither could write
 * it, with `why`, where given, the system's text of the cause.
 */
bool syncSettings(QSettings& settings, std::string* why = nullptr);

/**
 * Why the settings could not be written to their file, for a write that failed or was refused: the settings class
 * tells only that it failed, so the file is opened for writing, without a change, and then a file of about the size
 * it would have written is tried beside it (kelCore::AtomicFileWriter::whyNotWritableBeside). The system's text of
 * the cause ("Permission denied", "No space left on device"); empty when such a file can be written there now.
 */
std::string whySettingsNotWritten(const QSettings& settings);

}
