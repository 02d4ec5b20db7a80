#pragma once

#include <QString>

namespace kelQt {

/// Checks and creation of the per-user directories of the application. GUI thread or any thread
/// that has no other use of the same directories at the time.
class FileUtilities
{
public:
  /// Creates the directory (with missing parents) and checks that a subdirectory can be made in it;
  /// the directory itself stays created. Reports nothing beyond the result.
  static bool isPathWritable(const QString& path);

  /// Builds and creates HOME/.config/ORGANIZATION/relativePath ("ORVANE SDK" without an organisation
  /// name) and writes its cleaned native form to `path`. Returns 0 on success, 1 when it is not
  /// writable and 2 without a home directory (`path` empty in both), 3 when `relativePath` is not
  /// relative (`path` untouched). `flag` has no effect.
  static int createHomePath(const QString& relativePath, bool flag, QString& path);
};

}
