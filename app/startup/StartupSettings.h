#pragma once

#include <QString>
#include "kelNotify/NotifySeverity.h"

class QSettings;

namespace Orvane { namespace Startup {

// What the start-up does to the settings file before the main window reads it.

/// The last calendar year the program's time values can hold.
constexpr int LATEST_SUPPORTED_YEAR = 2037;

/// The name of the lock file that a closing instance holds on the settings file.
QString shutdownLockFileName(const QSettings& settings);

/**
 * Keeps a copy of the settings file as "<file>.bak" and clears the settings,
 * saved into the file as every settings write is (kelQt::saveSettingsOrWarn).
 * The copy is written under a temporary name and renamed over the old copy
 * only once it is complete, so that a failed copy never destroys the
 * previous one; when the copy fails the settings are kept and the failure is
 * reported at warning severity, as a failed save of the cleared settings is.
 * A settings file that does not exist yet is cleared without a copy. True
 * when the settings were cleared.
 */
bool backUpAndClearSettings(const QSettings& settings);

/// What the start-up found in a settings file of the home, and did with it.
struct HomeFileCheck
{
  /// The line that names the file, what is wrong with it and what became of it; empty for a file that is sound
  /// or missing.
  QString line;
  /// The file that the program reads in the home file's place for this session and never writes: the
  /// installation's default, where the home file cannot be read or the default could not take the place of a
  /// damaged one; empty otherwise.
  QString sessionFile;
  /// Whether the file is damaged and could not be renamed: it is left as it is and the start ends, so that what
  /// it seems to hold is neither read as the user's choices nor written over.
  bool endsStart = false;
  /// Whether the file is there but could not be read and nothing is read in its place: the session goes without
  /// what it holds.
  bool nothingRead = false;
};

/**
 * Checks a settings file of the home before the program reads it, and writes it afresh when it
 * ends. A file that is not a settings file (kelQt::SettingsModel::damage) is renamed within its
 * folder to the first free name of "<file>.damaged", "<file>.damaged-2", … "<file>.damaged-999",
 * so that it keeps every byte and its mode, takes no room on a full disk, and no earlier kept file
 * is replaced; the program then goes on as in a new home: when a default file is given, the default
 * is copied into the file's place through a temporary file renamed into place, or, when it cannot
 * be, read in its place for the session. When the damaged file cannot be renamed, it stays as it is
 * and the check ends the start; a link whose damaged file cannot be renamed is itself renamed
 * instead, where it can be, and the file is written afresh in its place. A file that is there but cannot be read (no regular file, too large,
 * closed to the process) is named with the reason and left as it is, and a given default is read in
 * its place for the session. The line is returned; the caller reports it.
 */
HomeFileCheck keepDamagedSettingsFile(const QString& file, const QString& defaultFile = QString());

/// Removes the keys that earlier versions wrote and nothing reads any more from the settings file (saved as
/// kelQt::saveSettingsOrWarn saves); a file that holds none of them is left as it is.
void removeObsoleteSettings(const QSettings& settings);

/**
 * The notification level of a run: info, so that debug output is off, unless
 * the console level of the settings (ZADezuri::NOTIFY_LEVEL_SETTING) asks for
 * more: debug info (6) or debug (7, also for any higher number). A lower or
 * unreadable level leaves info.
 */
kelNotify::NotifySeverity notifyLevel(const QSettings& settings);

} }
