/*
 * Shows a video in the scene by copying each frame into the image of a quad. Every setMedia brings
 * a new quad, so a node fetched earlier from outputNode gets no further frames.
 */
#include "osgplugins/media/FFmpegOsgMultimediaFile.h"

#include <cstring>
#include "osgplugins/media/ffmpeg/Frame.h"

extern "C" {
#include <libavutil/frame.h>
}

namespace Ternelo2
{

FFmpegOsgMultimediaFile::FFmpegOsgMultimediaFile(QObject* parent)
  : FFmpegMediaFile(parent)
{
  setProcessAudio(false);
}

void FFmpegOsgMultimediaFile::attachOutput_(FFmpeg::PlaybackPipeline& pipeline)
{
  // A file without pictures gets an empty quad.
  const QSize size = pipeline.size().isValid() ? pipeline.size() : QSize(0, 0);
  quad_ = new VideoQuad(size.width(), size.height());
  // The frames' first row is their top row.
  quad_->setFlipVertical(true);
  connect(&pipeline, &FFmpeg::PlaybackPipeline::videoFrameReady, this, &FFmpegOsgMultimediaFile::setFrame_);
}

void FFmpegOsgMultimediaFile::setFrame_(std::shared_ptr<FFmpeg::Frame> frame)
{
  if (!quad_)
    return;
  const AVFrame* picture = frame->avFrame();
  const auto bytes = static_cast<size_t>(picture->linesize[0]) * static_cast<size_t>(picture->height);
  // The image takes ownership of its pixels and frees them with delete[], so it needs a copy of
  // the frame's bytes.
  auto* buffer = new unsigned char[bytes];
  std::memcpy(buffer, picture->data[0], bytes);
  osg::ref_ptr<osg::Image> fresh = new osg::Image;
  fresh->setOrigin(osg::Image::TOP_LEFT);
  fresh->setImage(picture->width, picture->height, 1, GL_RGB, GL_BGRA, GL_UNSIGNED_BYTE, buffer,
                  osg::Image::USE_NEW_DELETE, 1, 0);
  // Swapping the contents keeps the quad's image object, so a texture that was given it shows the
  // new frame. The old pixels go with fresh.
  quad_->image()->swap(*fresh);
  quad_->image()->dirty();
}

}
