#pragma once

#include <cerrno>
#include <functional>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>
#include "core/text/LockFile.h"
#include "testing/NotifyCapture.h"
#include "testing/RefusedRenames.h"
#include "testing/ScratchDirectory.h"

namespace kelTest {

/// A write of the application's default settings (QSettings()) that the code under test makes, and the setting it
/// changes.
struct SettingsWrite
{
  /// What writes, for a failure's message.
  std::string name;
  /// Makes the write.
  std::function<void()> write;
  QString key;
  /// What the file holds under the key before the write, and after it; an invalid value where it holds no such key.
  QVariant before;
  QVariant after;
  /// Whether the write leaves the file's other settings as they were; one that clears the file leaves none.
  bool keepsOthers = true;
};

namespace settingsWrites {

/// The setting of no write, which every write leaves as it is.
inline const QString KEPT = QStringLiteral("Kept Elsewhere/Untouched");

/// Writes the settings file with the setting of no write and the key's value before the write, through a file of
/// another name, so that the settings class of this process holds nothing it read of the file itself.
inline void seed(const QString& file, const SettingsWrite& row)
{
  const QString seeded = file + ".seed";
  {
    QSettings settings(seeded, QSettings::IniFormat);
    settings.setValue(KEPT, QStringLiteral("as before"));
    if (row.before.isValid())
      settings.setValue(row.key, row.before);
  }
  QFile::remove(file);
  EXPECT_TRUE(QFile::rename(seeded, file));
}

/// The value under the key as the next start reads it, from a copy of its own.
inline QVariant nextStartValue(const QString& file, const QString& key)
{
  static int copies = 0;
  const QString copy = file + QStringLiteral(".next-start-%1").arg(++copies);
  EXPECT_TRUE(QFile::copy(file, copy));
  const QVariant value = QSettings(copy, QSettings::IniFormat).value(key);
  QFile::remove(copy);
  return value;
}

/// The value as text, a list's joined, so that a list of one and its text compare alike, as the file holds them.
inline std::string text(const QVariant& value)
{
  if (!value.isValid())
    return "<none>";
  return (value.userType() == QMetaType::QStringList ? value.toStringList().join('\n') : value.toString())
    .toStdString();
}

inline std::string bytesOf(const QString& file)
{
  QFile in(file);
  return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string();
}

}

/**
 * Checks that each write goes the one way of every settings write (kelQt::saveSettings), in the states in which the
 * settings class's own save fails:
 * - into a file that refuses to be replaced by a rename (a file mounted over another; RefusedRenames), the file holds
 *   what the write leaves, and the setting of no write as it was (unless the write clears the file), as the next
 *   start reads them;
 * - while another holds the file's lock, the write gives up after the save's bound and leaves the file byte for
 *   byte as it was, with the warning of every failed save of settings ("Could not write settings file <file>:
 *   another process holds its lock file <file>.lock"), where the class waits for the lock for half a minute and
 *   then takes it over.
 * Each write runs over a settings file of its own, in a scratch folder that the application's default settings are
 * kept in from then on.
 */
inline void expectSettingsWrittenTheOneWay(const std::vector<SettingsWrite>& writes)
{
  const ScratchDirectory folder;
  int round = 0;
  for (const SettingsWrite& row : writes)
    for (const bool lockHeld : {false, true})
    {
      SCOPED_TRACE(row.name + (lockHeld ? ", while another holds the lock" : ", into a file refusing renames"));
      // A folder of its own each time: the settings class of this process keeps what it read of a file by its name.
      const QString home = QString::fromStdString(folder.file(std::to_string(++round)));
      ASSERT_TRUE(QDir().mkpath(home));
      for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, home);
      const QString file = QSettings().fileName();
      ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
      settingsWrites::seed(file, row);
      const std::string name = QFile::encodeName(file).toStdString();
      const std::string before = settingsWrites::bytesOf(file);
      NotifyCapture notices;
      if (lockHeld)
      {
        const kelCore::LockFile holder(name, 0);
        ASSERT_TRUE(holder.held()) << holder.error();
        row.write();
      }
      else
      {
        const RefusedRenames busy({name}, EBUSY);
        row.write();
      }

      std::vector<std::string> warnings;
      for (const NotifyCapture::Message& message : notices.messages())
        if (message.severity == kelNotify::NOTIFY_WARN && message.text.rfind("Could not write", 0) == 0)
          warnings.push_back(message.text);
      if (lockHeld)
      {
        EXPECT_EQ(std::vector<std::string>{"Could not write settings file " + name +
                    ": another process holds its lock file " + name + ".lock"},
          warnings);
        EXPECT_EQ(before, settingsWrites::bytesOf(file)) << "the file is left as it was";
        continue;
      }
      EXPECT_EQ(std::vector<std::string>{}, warnings);
      EXPECT_EQ(settingsWrites::text(row.after), settingsWrites::text(settingsWrites::nextStartValue(file, row.key)));
      EXPECT_EQ(row.keepsOthers ? "as before" : "<none>",
        settingsWrites::text(settingsWrites::nextStartValue(file, settingsWrites::KEPT)));
    }
}

}
