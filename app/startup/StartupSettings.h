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
 * Keeps a copy of the settings file as "<file>.bak" and clears the settings.
 * The copy is written under a temporary name and renamed over the old copy
 * only once it is complete, so that a failed copy never destroys the
 * previous one; when the copy fails the settings are kept and the failure is
 * reported at warning severity. A settings file that does not exist yet is
 * cleared without a copy. True when the settings were cleared.
 */
bool backUpAndClearSettings(QSettings& settings);

/**
 * Checks a settings file of the home before the program reads it, and writes it afresh when it
 * ends: a file that is not a settings file (kelQt::SettingsModel::damage) is copied whole to
 * "<file>.damaged", replacing an older copy, so that what it held survives the next write; then,
 * when a default file is given, the damaged file is replaced by the default, or removed when the
 * default cannot take its place, so that what the damaged file seems to hold is not read. Both go
 * through a temporary file renamed into place, as backUpAndClearSettings's copy does. The line that
 * names the file, the damage and the copy (or why no copy could be kept, in which case the file
 * stays as it is), and what became of the file when a default was given (with the reason when the
 * default could not take its place), is reported at error severity and returned; empty for a file
 * that is sound or missing.
 */
QString keepDamagedSettingsFile(const QString& file, const QString& defaultFile = QString());

/// Removes the keys that earlier versions wrote and nothing reads any more; absent keys are left alone.
void removeObsoleteSettings(QSettings& settings);

/**
 * The notification level of a run: info, so that debug output is off, unless
 * the console level of the settings (ZADezuri::NOTIFY_LEVEL_SETTING) asks for
 * more: debug info (6) or debug (7, also for any higher number). A lower or
 * unreadable level leaves info.
 */
kelNotify::NotifySeverity notifyLevel(const QSettings& settings);

} }
