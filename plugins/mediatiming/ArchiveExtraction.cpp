#include "plugins/mediatiming/ArchiveExtraction.h"

#include <vector>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "plugins/common/zip/izipfile.h"

namespace Quorra
{
namespace
{

/// A name that would land outside the directory: absolute, on a drive, or with a ".." component.
bool leavesDirectory(const QString& name)
{
  const QString slashed = QString(name).replace('\\', '/');
  return slashed.startsWith('/') || (slashed.size() > 1 && slashed[1] == ':') || slashed.split('/').contains("..");
}

/// The name of the current member; false when the archive cannot tell it.
bool currentMemberName(zip::izipfile& archive, QByteArray& name)
{
  unz_file_info info;
  if (unzGetCurrentFileInfo(archive.handle(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
    return false;
  name.resize(static_cast<int>(info.size_filename));
  return unzGetCurrentFileInfo(archive.handle(), &info, name.data(), info.size_filename, nullptr, 0, nullptr, 0) ==
         UNZ_OK;
}

/// Copies the current member into the file; the file is removed when the copy fails.
bool copyCurrentMember(zip::izipfile& archive, const QString& path)
{
  QFile out(path);
  bool copied = unzOpenCurrentFile(archive.handle()) == UNZ_OK && out.open(QIODevice::WriteOnly);
  std::vector<char> buffer(1 << 16);
  while (copied)
  {
    const int count = unzReadCurrentFile(archive.handle(), buffer.data(), static_cast<unsigned>(buffer.size()));
    if (count <= 0)
    {
      copied = count == 0;
      break;
    }
    copied = out.write(buffer.data(), count) == count;
  }
  // Closing the member checks its checksum once it was read to its end.
  copied = unzCloseCurrentFile(archive.handle()) == UNZ_OK && copied && out.flush();
  out.close();
  if (!copied)
    QFile::remove(path);
  return copied;
}

}

bool extractArchive(const QString& archive, const QString& directory, QStringList& written)
{
  zip::izipfile zip(QFile::encodeName(archive).toStdString());
  if (!zip.isOk() || !QDir().mkpath(directory))
    return false;
  int next = unzGoToFirstFile(zip.handle());
  while (next == UNZ_OK)
  {
    QByteArray rawName;
    if (!currentMemberName(zip, rawName))
      return false;
    const QString name = QFile::decodeName(rawName);
    if (!leavesDirectory(name))
    {
      const QString path = QDir(directory).filePath(name);
      if (name.endsWith('/'))
      {
        if (!QDir().mkpath(path))
          return false;
      }
      else
      {
        if (!QDir().mkpath(QFileInfo(path).path()) || !copyCurrentMember(zip, path))
          return false;
        written.append(path);
      }
    }
    next = unzGoToNextFile(zip.handle());
  }
  return next == UNZ_END_OF_LIST_OF_FILE;
}

}
