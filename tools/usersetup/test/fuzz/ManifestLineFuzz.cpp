// Manifest lines of any text: each line is ignored or lists one path, never more paths than
// lines, and every listed path is absolute.
#include <cstdint>
#include <cstdlib>

#include <QDir>
#include <QMapIterator>
#include <QString>

#include "tools/usersetup/FileList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QStringList lines =
    QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size)).split(QLatin1Char('\n'));
  UserSetup::FileList list;
  for (const QString& line : lines)
    list.addLine(line, QStringLiteral("/opt/ORVANE"));
  if (list.size() > lines.size())
    std::abort();
  QMapIterator<QString, QString> entry = list.iterator();
  while (entry.hasNext())
  {
    entry.next();
    if (!QDir::isAbsolutePath(entry.key()) || !list.contains(entry.key()))
      std::abort();
  }
  return 0;
}
