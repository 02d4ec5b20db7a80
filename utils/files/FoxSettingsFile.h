#pragma once

#include <string>

namespace FX
{
class FXSettings;
}

namespace UTILS
{

// Small settings files in the toolkit's settings format: a "[section]" line, then one
// "key=value" line per entry, a blank line after each section, values quoted where they need it.

/// Whether the text can be a key of an entry: the settings class refuses the empty key, and ends the process on it.
bool isSettingsKey(const std::string& key);
/// Adds the entries of the file, marked to be written back; a missing, unreadable or too large file (over
/// kelCore::MAX_SETTINGS_FILE_BYTES) adds nothing.
/// False when the file is there but was left unread (no regular file, too large, or it could not be looked at or
/// opened), with an error that names the file and the reason, so that a caller does not write it over as if it
/// were empty.
bool readSettingsFile(FX::FXSettings& settings, const std::string& filename);
/// Replaces the file with the marked entries, whole or not at all; false when it could not be written (the file
/// unchanged), with `cause`, where given, the system's text of the reason when one is known.
bool writeSettingsFile(FX::FXSettings& settings, const std::string& filename, std::string* cause = nullptr);

}
