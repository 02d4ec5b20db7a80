#pragma once

#include <cstdint>
#include <string>

namespace FX
{
class FXRegistry;
class FXSettings;
}

namespace PIServer
{

// The server's two small settings files (the crash record and the plug-in
// registry) are read and written in the toolkit's settings format: a
// "[section]" line, then one "key=value" line per entry, a blank line after
// each section, values quoted where they need it.

/// The largest settings file that is read; a larger one is left unread, with an error, as no real registry grows so big.
inline constexpr uintmax_t MAX_SETTINGS_FILE_SIZE = 4 * 1024 * 1024;

/// Whether the text can be a key of an entry: the settings class refuses the empty key, and ends the process on it.
bool isSettingsKey(const std::string& key);
/// Adds the entries of the file, marked to be written back; a missing, unreadable or too large file adds nothing.
void readSettingsFile(FX::FXSettings& settings, const std::string& filename);
/// Replaces the file with the marked entries, whole or not at all; false when it could not be written (the file unchanged).
bool writeSettingsFile(FX::FXSettings& settings, const std::string& filename);
/// The per-user file of the toolkit's registry: ".foxrc" in the home folder, then the vendor's folder and the application's name.
std::string registryFileName(const FX::FXRegistry& registry);
/// Writes a changed registry to its per-user file the way writeSettingsFile does, creating its folders; a failure is
/// reported as an error naming the file and leaves the registry marked as changed. False when the file could not be written.
bool writeRegistry(FX::FXRegistry& registry);

}
