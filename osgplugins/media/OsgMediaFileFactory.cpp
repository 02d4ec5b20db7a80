/*
 * Picks the media class by type and name, then creates, registers and loads the file in that
 * order.
 */
#include "osgplugins/media/OsgMediaFileFactory.h"

#include <QUrl>
#include "osgplugins/media/FFmpegOsgMultimediaFile.h"
#include "osgplugins/media/ImageFileWithVideoQuad.h"
#include "osgplugins/media/LoadProgressObserver.h"

namespace Ternelo2
{

MediaFile* OsgMediaFileFactory::loadMedia(const QString& filename, MediaParameters::FileType type)
{
  MediaFile* file = nullptr;
  if (type == MediaParameters::IMAGE || ImageFile::supportsFile(filename))
    file = new ImageFileWithVideoQuad;
  else
    file = new FFmpegOsgMultimediaFile;
  // The observer has to connect before setMedia, which can emit loadingComplete before it returns.
  if (observer_)
    observer_->watchFile(file);
  file->setMedia(QUrl::fromLocalFile(filename));
  return file;
}

}
