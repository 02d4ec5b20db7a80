#pragma once

#include <fox-1.6/fx.h>

/// True when the path names an existing entry inside the temporary directory: the canonical path of
/// its directory, followed by its name, lies below the canonical temporary directory on a "/"
/// boundary. The temporary directory itself, a path that does not exist and a path that only
/// contains the directory's name elsewhere (/var/tmp/x beside /tmp) are outside.
bool InTempDirectory(const FX::FXString& path);

/// Removes a file, a symbolic link (never its target) or a directory tree inside the temporary
/// directory; false when the path is outside, missing, or something was not removed.
bool SafeDelete(const FX::FXString& path);
