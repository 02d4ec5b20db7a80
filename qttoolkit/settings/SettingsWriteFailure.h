#pragma once

#include <string>

class QSettings;

namespace kelQt
{

/**
 * Why the settings could not be written to their file, for a sync that failed: the settings class tells only
 * that it failed, so a file of about the size it would have written is tried beside it
 * (kelCore::AtomicFileWriter::whyNotWritableBeside). The system's text of the cause ("No space left on device");
 * empty when such a file can be written there now.
 */
std::string whySettingsNotWritten(const QSettings& settings);

}
