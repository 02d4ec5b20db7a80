#pragma once

#include <string>
#include <unistd.h>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QString>

namespace kelQtTest {

/// Writes every byte to the descriptor, failing the test on an error.
inline void writeAll(int descriptor, const std::string& bytes)
{
  size_t done = 0;
  while (done < bytes.size())
  {
    const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
    ASSERT_GT(written, 0);
    done += static_cast<size_t>(written);
  }
}

/// What a descriptor of this process refers to, such as "pipe:[1234]".
inline std::string descriptorTarget(int descriptor)
{
  return QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor)).toStdString();
}

/// Kernel id of a thread of this process whose name begins with the prefix, 0 when there is none.
/// The system keeps the first 15 characters of a thread's name.
inline pid_t threadNamed(const QByteArray& prefix)
{
  for (const QString& task : QDir("/proc/self/task").entryList(QDir::NoDotAndDotDot | QDir::Dirs))
  {
    QFile comm("/proc/self/task/" + task + "/comm");
    if (comm.open(QIODevice::ReadOnly) && comm.readAll().startsWith(prefix))
      return task.toInt();
  }
  return 0;
}

}
