#pragma once

#include <functional>
#include <string>
#include <QDeadlineTimer>

class QSettings;
class QString;

namespace kelQt
{

class Settings;

// The saves of settings files, and the reason of those that fail.

/// How long the saves of settings files wait at most while another process holds a file's lock, in milliseconds:
/// each save on its own, or all the saves of a SettingsSaveBatch together. A writer holds the lock for the read and
/// write of one small file and a stale lock is taken over at once, so live writers let go well within it; saves run
/// on the window's thread, which stays still for the wait, so it is kept short of the time after which a window that
/// does not answer is taken as hung.
constexpr int SETTINGS_LOCK_WAIT = 2000;

/// A change to the settings of a file, made to the settings as the file holds them at the save; false when it cannot
/// be made to them.
using SettingsChange = std::function<bool(QSettings& settings)>;

/**
 * Saves `change` to the file of `settings`, in its format, as the settings class saves its own changes: under the
 * file's lock (kelCore::LockFile, which excludes the class's writers as well), the file is read, the change is made to
 * what it holds, and the result is written in its place through kelCore::AtomicFileWriter, by a rename or, in a file
 * that refuses to be replaced (one mounted over another), in place, so that of several processes saving the file at
 * once none loses what another saved. The new text is made before the lock is taken and made again where another
 * process wrote the file in between. Saves run on the window's thread: the lock is waited for two seconds at most
 * (SETTINGS_LOCK_WAIT, shared by the saves of a SettingsSaveBatch that stands), after which the save fails with
 * "another process holds its lock file <name>". `settings` itself is not changed. A
 * file that holds what the change leaves is not written again, also where the settings class may not write it; one
 * it may not write (isWritable) is not written at all, with the reason of whySettingsNotWritten. Every write of a
 * settings file goes this way, as Qt's own save of its settings waits for the lock without bound and loses what it
 * writes into a file that refuses to be replaced. True when the file holds the change (also where
 * the class dropped lines of the file it could not read); false when the file could not be read or written, or the
 * change not made, with `why`, where given, the system's text of the cause.
 */
bool saveSettings(const QSettings& settings, const SettingsChange& change, std::string* why = nullptr);

/// Saves `change` as saveSettings does and, where that fails, warns on the notification stream as every failed save of
/// settings does: "Could not write settings file <file>: <cause>", and on standard error as well while a
/// SettingsSaveBatch stands. Whether the file holds the change.
bool saveSettingsOrWarn(const QSettings& settings, const SettingsChange& change);

/// Saves what `settings` holds under `name` into their file at once, as saveSettingsOrWarn saves, so that a remembered
/// setting outlasts a program that is killed before it saves the rest. `name` is the key's full path in the file, as
/// settings over the file itself name it (a SettingsModel, not a group of one). Whether the file holds it; settings
/// without a file have nowhere to keep it: true.
bool saveValueOrWarn(const Settings& settings, const QString& name);

/**
 * The saves of settings files of this thread in a stretch where the user sees no console: the start before its console
 * is shown, the close after which it is gone. While the batch stands, its saves wait for the locks of their files
 * SETTINGS_LOCK_WAIT at most in all, each as long as the waits before it left: once that is spent each later save
 * tries the lock of its file once and fails at once where another process still holds it, so that a close is not held
 * for the wait of each save in turn. The warning of each save that fails goes to standard error as well as to the
 * notification stream. A batch made while another stands stands for it until it ends.
 */
class SettingsSaveBatch
{
public:
  /// A batch whose saves wait for the locks `waitMilliseconds` at most in all.
  explicit SettingsSaveBatch(int waitMilliseconds = SETTINGS_LOCK_WAIT);
  ~SettingsSaveBatch();
  SettingsSaveBatch(const SettingsSaveBatch&) = delete;
  SettingsSaveBatch& operator=(const SettingsSaveBatch&) = delete;

  /// How many times the saves of the batch found the lock of their file held by another process and waited for it.
  int waits() const { return waits_; }

private:
  friend bool saveSettings(const QSettings& settings, const SettingsChange& change, std::string* why);
  friend bool saveSettingsOrWarn(const QSettings& settings, const SettingsChange& change);

  /// The batch that stands on this thread; null where none does.
  static SettingsSaveBatch* standing_();
  /// The bound of a save's wait, from now: what the waits before it left.
  QDeadlineTimer bound_() const;
  /// Counts a save's wait of `milliseconds`, which the waits after it go without; a wait that the lock outlasted
  /// spends all that was left.
  void waited_(qint64 milliseconds, bool outlasted);

  /// What the waits of the batch have left, in milliseconds.
  qint64 left_;
  int waits_ = 0;
  /// The batch that stood when this one was made, which stands again once it ends.
  SettingsSaveBatch* const outer_;
};

/**
 * Why the settings could not be written to their file, for a write that failed or was refused: the settings class
 * tells only that it failed, so the file is opened for writing, without a change, and then a file of about the size
 * it would have written is tried beside it (kelCore::AtomicFileWriter::whyNotWritableBeside). The system's text of
 * the cause ("Permission denied", "No space left on device"); empty when such a file can be written there now.
 */
std::string whySettingsNotWritten(const QSettings& settings);

}
