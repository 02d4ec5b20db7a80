/*
 * Loads a still image into a pixmap and shows it through a label. setMedia does all its work
 * before returning and play only calls show, so the time, sound and rate slots have nothing to do.
 * ImageFileWithLabel reads the pixmap and file name through the protected getters.
 */
#include "utils/qt/media/ImageFile.h"

#include <QFile>
#include <QImageReader>
#include "core/text/FileUtils.h"
#include "core/text/RegularFile.h"

namespace Ternelo2
{

ImageFile::ImageFile(QObject* parent)
  : MediaFile(parent)
{
}

ImageFile::~ImageFile() = default;

bool ImageFile::supportsFile(const QString& filename)
{
  std::string extension = kelCore::getExtension(filename.toStdString(), true);
  // Qt lists its formats without a dot, as in "png", so a leading dot would prevent a match.
  if (!extension.empty() && extension.front() == '.')
    extension.erase(0, 1);
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    if (format.toStdString() == extension)
      return true;
  return false;
}

void ImageFile::setMedia(const QUrl& url)
{
  status_ = 2;
  // The picture reader opens the file itself: what is no regular file (a FIFO would hold it) is refused here,
  // as a picture that does not load.
  const bool regular = kelCore::RegularFileStream(QFile::encodeName(url.toLocalFile()).toStdString()).is_open();
  pixmap_ = regular ? std::make_unique<QPixmap>(url.toLocalFile()) : std::make_unique<QPixmap>();
  // A refused file and one that fails to decode both leave a null pixmap and share this path.
  if (pixmap_->isNull())
  {
    filename_.clear();
    status_ = 8;
    emit error(RESOURCE_ERROR);
  }
  else
  {
    filename_ = url.fileName(QUrl::FullyDecoded);
    status_ = 3;
  }
  // Emitted after failure too, once the status is final, so directly connected slots see 3 or 8.
  emit loadingComplete();
}

QSize ImageFile::nativeSize() const
{
  return pixmap_ ? pixmap_->size() : QSize();
}

int ImageFile::seekTo(double, double)
{
  return 0;
}

void ImageFile::setPlaybackRate(double)
{
}

void ImageFile::setMuted(bool)
{
}

void ImageFile::setVolume(int)
{
}

void ImageFile::play()
{
  show();
}

void ImageFile::pause()
{
}

ImageFileWithLabel::ImageFileWithLabel(QObject* parent)
  : ImageFile(parent)
{
}

QWidget* ImageFileWithLabel::outputWidget() const
{
  if (!label_)
    return nullptr;
  label_->setWindowTitle(getFilename_());
  return label_;
}

void ImageFileWithLabel::show()
{
  // The pixmap pointer is null until the first setMedia; mediaPlaying is emitted even then, with a
  // null widget if no label is set.
  if (label_ && getPixmap_())
    label_->setPixmap(*getPixmap_());
  emit mediaPlaying(outputWidget());
}

}
