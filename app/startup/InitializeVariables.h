#pragma once

#include <string>

namespace ORVANE
{

// Environment initialisation of the main program: derives the installation
// directory from the executable's own location (or, when that does not look
// like an installation, from the user's ORVANE_DIR), prepares the user's home
// data, applies the user environment file and sets every variable through
// which the rest of the system finds its files (ORVANE_DIR, ORVANE_HOME,
// PATH, ORVANE_COMMON, ORVANE_DIR_DATA, ORVANE_SDK_FILE_PATH,
// ORVANE_DIR_DEMOS, PYTHONHOME, PYTHONPATH, ORVANE_FONTPATH, ORVANE_TERRAIN,
// GDAL_DATA, GDAL_DRIVER_PATH, QT_PLUGIN_PATH). Reports on standard error.
// Must run before any other thread of the process starts.

/// The absolute path of the running executable with single forward slashes; empty when it cannot be read.
std::string getExecutableFilename();

/// The executable's path up to, not including, its last slash; the whole text when it holds none.
std::string getExecutablePath();

/// Derives the environment: 0 when the installation directory holds the required font files, 1 when it does not (every step still runs).
int initializeVariables();

/// The same as initializeVariables(); the arguments are not used.
int initializeVariables(int argc, char** argv, const char* applicationName);

/// Makes getExecutableFilename read the symbolic link at `path` instead of "/proc/self/exe"; an empty path restores it. For tests.
void setExecutableLinkPath(const std::string& path);

}
