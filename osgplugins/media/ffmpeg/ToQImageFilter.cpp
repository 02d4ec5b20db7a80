#include "osgplugins/media/ffmpeg/ToQImageFilter.h"

#include "osgplugins/media/ffmpeg/Frame.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace FFmpeg
{

ToQImageFilter::ToQImageFilter(QObject* parent)
  : QObject(parent)
{
}

void ToQImageFilter::createImage(std::shared_ptr<Frame> frame)
{
  if (!enabled_)
    return;
  const AVFrame* picture = frame->avFrame();
  // BGRA bytes in memory are 32-bit RGB words on a little-endian machine.
  const QImage view(picture->data[0], picture->width, picture->height, picture->linesize[0], QImage::Format_RGB32);
  emit imageReady(QSharedPointer<QImage>::create(view.copy()));
}

}
