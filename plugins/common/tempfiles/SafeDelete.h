#pragma once

#include <fox-1.6/fx.h>
#include <string>

/// True when the path names an existing entry inside the temporary directory: the canonical path of
/// its directory, followed by its name, lies below the canonical temporary directory on a "/"
/// boundary. The temporary directory itself, a path that does not exist and a path that only
/// contains the directory's name elsewhere (/var/tmp/x beside /tmp) are outside.
bool InTempDirectory(const FX::FXString& path);

/// True when the path names an existing entry below the directory, in the same sense: the canonical path
/// of its directory, followed by its name, lies below the canonical directory on a "/" boundary.
bool InDirectory(const FX::FXString& path, const std::string& directory);

/// Removes a file, a symbolic link (never its target) or a directory tree inside the temporary
/// directory; false when the path is outside, missing, or something was not removed.
bool SafeDelete(const FX::FXString& path);
