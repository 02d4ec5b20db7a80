#pragma once

#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace kelQtTest {

/// The system time the log file tests run at (seconds since 1970).
inline const double NOW = 1700000000.0;

/// Writes a file of the given content and sets its modification time (seconds since 1970).
inline void makeFile(const QDir& directory, const QString& name, const QByteArray& content, double modified)
{
  const QString path = directory.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(content);
  file.close();
  const timespec times[2] = {{static_cast<time_t>(modified), 0}, {static_cast<time_t>(modified), 0}};
  ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

/// The whole content of a file, empty when it cannot be read.
inline QByteArray readFile(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}
