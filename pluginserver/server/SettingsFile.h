#pragma once

#include <string>

namespace FX
{
class FXRegistry;
}

namespace PIServer
{

// The server's two small settings files (the crash record and the plug-in registry) are read and
// written in the toolkit's settings format with the UTILS settings-file calls (utils/files/FoxSettingsFile.h).

/// The per-user file of the toolkit's registry: ".foxrc" in the home folder, then the vendor's folder and the application's name.
std::string registryFileName(const FX::FXRegistry& registry);
/// Writes a changed registry to its per-user file the way UTILS::writeSettingsFile does, creating its folders; a failure is
/// reported as an error naming the file and leaves the registry marked as changed. False when the file could not be written.
bool writeRegistry(FX::FXRegistry& registry);

}
