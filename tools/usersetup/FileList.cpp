#include "tools/usersetup/FileList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace UserSetup
{

int FileList::loadFromShaFile(const QString& path)
{
  files_.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return 1;
  const QString manifestDir = QFileInfo(path).absolutePath();
  QTextStream in(&file);
  QString line;
  while (in.readLineInto(&line))
    addLine(line, manifestDir);
  return 0;
}

void FileList::addLine(const QString& line, const QString& manifestDir)
{
  const int space = line.indexOf(QLatin1Char(' '));
  if (space < 0)
    return;
  const QString path = line.mid(space + 2);
  files_.insert(QDir::isAbsolutePath(path) ? path : manifestDir + QLatin1Char('/') + path, line.left(space));
}

bool FileList::contains(const QString& absolutePath) const
{
  return files_.contains(absolutePath);
}

int FileList::size() const
{
  return files_.size();
}

QMapIterator<QString, QString> FileList::iterator() const
{
  return QMapIterator<QString, QString>(files_);
}

}
