/*
 * Gives a video a window owned by this object and feeds it from the pipeline's frame signal.
 */
#include "osgplugins/media/FFmpegGlWidgetMediaFile.h"

#include "osgplugins/media/ffmpeg/GlVideoWidgetSink.h"

namespace Ternelo2
{

FFmpegGlWidgetMediaFile::FFmpegGlWidgetMediaFile(QObject* parent)
  : FFmpegMediaFile(parent)
{
}

// Defaulted here, where the sink's type is complete, because unique_ptr needs that to delete it.
FFmpegGlWidgetMediaFile::~FFmpegGlWidgetMediaFile() = default;

QWidget* FFmpegGlWidgetMediaFile::outputWidget() const
{
  if (!widget_)
    return nullptr;
  widget_->setWindowTitle(title());
  return widget_.get();
}

void FFmpegGlWidgetMediaFile::attachOutput_(FFmpeg::PlaybackPipeline& pipeline)
{
  // Destroys the previous medium's window, so a pointer from outputWidget is not valid past the
  // next setMedia.
  widget_.reset();
  if (!pipeline.hasValidVideo())
    return;
  widget_ = std::make_unique<FFmpeg::GlVideoWidgetSink>();
  connect(&pipeline, &FFmpeg::PlaybackPipeline::videoFrameReady, widget_.get(), &FFmpeg::GlVideoWidgetSink::setFrame);
}

}
