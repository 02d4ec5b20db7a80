/*
 * Walks a directory tree and files a path under the first collection that accepts its suffix. The
 * constructor creates the collections in enum order and gives them their default extensions;
 * recursiveCollect then offers them the entries one by one and emits a signal on a hit. The cancel
 * flag stays set until reset, which also drops the files but keeps the extensions.
 */
#include "plugins/mediatiming/FilenameCollector.h"

#include <QDirIterator>
#include <QFileInfo>

namespace Quorra
{

void FileCollection::addExtension(const QString& extension)
{
  extensions_.insert(extension.toLower());
}

FileCollection& FileCollection::operator<<(const QString& extension)
{
  addExtension(extension);
  return *this;
}

void FileCollection::setExtensions(const QStringList& extensions)
{
  extensions_.clear();
  for (const QString& extension : extensions)
    addExtension(extension);
}

bool FileCollection::collect(const QString& extension, const QString& path)
{
  if (extensions_.count(extension) == 0)
    return false;
  files_.append(path);
  // The key is the last directory name alone, so a/cam1/x.mp4 and b/cam1/y.mp4 share the group
  // cam1.
  groupedFiles_[QFileInfo(path).dir().dirName()].append(path);
  return true;
}

void FileCollection::clearFiles()
{
  files_.clear();
  groupedFiles_.clear();
}

FilenameCollector::FilenameCollector(QObject* parent)
  : QObject(parent)
{
  // collection() indexes this vector by enum value, so the objects must be created in that order
  // and before they are filled below.
  for (int type = IMAGE_FILES; type <= SETTINGS_FILES; ++type)
    collections_.push_back(std::make_unique<FileCollection>());
  images() << "tif" << "tiff" << "gif" << "jpg" << "jpeg" << "png" << "bmp";
  audio() << "au" << "aiff" << "aifc" << "audio" << "wav" << "m4a" << "wma" << "mp3";
  video() << "avi" << "wmv" << "mov" << "mpg" << "mpeg" << "m1v" << "mp2" << "mpa" << "mpe" << "mp4" << "mpv"
          << "asx" << "asf";
  orvaneFiles() << "asi";
  rltSettings() << "rlt";
}

FilenameCollector::~FilenameCollector() = default;

void FilenameCollector::recursiveCollect(const QString& directory)
{
  QDirIterator entries(directory, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  while (entries.hasNext())
  {
    if (canceled_)
      return;
    const QString path = entries.next();
    const QString suffix = entries.fileInfo().suffix().toLower();
    for (const auto& collection : collections_)
    {
      if (collection->collect(suffix, path))
      {
        emit fileCollected(path);
        break;
      }
    }
  }
}

void FilenameCollector::reset()
{
  canceled_ = false;
  for (const auto& collection : collections_)
    collection->clearFiles();
}

}
