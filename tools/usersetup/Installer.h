#pragma once

#include <QString>

#include "app/startup/UserEnvironmentFile.h"

namespace UserSetup
{

/**
 * The single steps of a per-user installation: the search path, the user environment variables,
 * the menu and desktop shortcuts and the removal of the stored settings. Every operation answers
 * the number of its failures (0 when all went well) and reports on the notification streams. The
 * stop flag, owned by the creator, ends a settings removal before its next entry.
 */
class Installer
{
public:
  explicit Installer(bool& stop);
  virtual ~Installer();

  int addToPath();
  int setOrvaneUserDir(const QString& dir);
  int setOrvaneTerrain(const QString& terrain);
  int createDesktopShortcuts();
  /// Removes the menu shortcuts first, so that a second run leaves one file per entry.
  int createStartMenuShortcuts();
  int deleteStartMenuItems();
  /// Always 0.
  int deleteDesktopShortcuts();
  /// Removes the FOX registry folder of the program's organisation; 1 when a file stays behind
  /// (0 after a stop).
  int clearFoxRegistry();
  /// Removes the program's settings folder, with its user environment file and home data; 1
  /// when a file stays behind (0 after a stop).
  int clearQtSettings();
  /// Nothing is left of the older edition's registry to clear: 0.
  int clearOrvane10FoxRegistry();

private:
  /// Writes the variable, or removes it when the value is empty.
  int setEnvironmentVariable_(UserHome::UserEnvironmentFile::Variable variable, const QString& value) const;
  /// Deletes the directory tree depth first, stopping at the first file that cannot be removed (1)
  /// or when the stop flag is set (0); 0 when it is gone or was never there.
  int removeDirectory_(const QString& path) const;
  /// Announces the removal of the directory tree and removes it.
  int remDirWithOutputStatement_(const QString& label, const QString& path) const;

  bool& stop_;
};

/// The organisation folder of the program's settings, below ".config" and ".foxrc" in the home directory.
extern const char* const ORGANIZATION_NAME;

/// The start of the progress message written for each file a settings removal deletes, followed
/// by the file's path and a line feed.
extern const QString FILE_DELETION_PREFIX;

}
