#include "tools/usersetup/FileList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/text/LineReader.h"
#include "core/text/RegularFile.h"

namespace UserSetup
{

int FileList::loadFromShaFile(const QString& path)
{
  files_.clear();
  // Only a regular file is read, line by line within the bound: a FIFO or a file of zeros at the manifest's name
  // cannot hold the tool or fill its memory.
  kelCore::RegularFileStream in(QFile::encodeName(path).toStdString());
  if (!in)
    return 1;
  const QString manifestDir = QFileInfo(path).absolutePath();
  kelCore::LineReader lines(in);
  std::string line;
  while (lines.next(line))
  {
    if (!line.empty() && line.back() == '\r')
      line.pop_back();
    addLine(QString::fromUtf8(line.data(), static_cast<int>(line.size())), manifestDir);
  }
  return lines.tooLong() ? 1 : 0;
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
